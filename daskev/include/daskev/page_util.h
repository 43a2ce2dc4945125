#pragma once
// Small helpers of the earth-pressure pages: rounding and angle conversion
// as the pages print them, and checked access to the rows of the dumped
// tables (a row index outside what the tables hold ends the program with a
// message instead of printing whatever lies there).
#include <string>

#include "daskev/pressure_pages.h"
#include "englib/rounding.h"

namespace daskev::pageutil {

inline double deg(double radians) { return radians * 180 / 3.141592653589793; }
inline double r(double x, int decimals) { return englib::round_digits(x, decimals); }

// "海底面", or "河床面" in river mode.
inline const char* seabed_word(const englib::CalInput& in) { return in.swdat.mode != 0 ? "河床面" : "海底面"; }

int active_first(const EarthPressurePass& d);   // ground_top_row
int passive_first(const EarthPressurePass& d);  // passive_dl_row
const grulen::ActiveLayerRow& active_row(const EarthPressurePass& d, int i);
const grulen::ActiveLayerPressure& active_pressure(const EarthPressurePass& d, int i);
const grulen::PassiveLayerRow& passive_row(const EarthPressurePass& d, int i);
const grulen::PassiveLayerPressure& passive_pressure(const EarthPressurePass& d, int i);

// Rows of the pressure tables, as many as the dump carries of each.
int active_table_count(const EarthPressurePass& d);
const grulen::ActivePressureLevel& active_level(const EarthPressurePass& d, int i);
const grulen::PassivePressureLevel& passive_level(const EarthPressurePass& d, int i);
int seabed_index(const EarthPressurePass& d);  // active_seabed_level_index

// Walks the segments of the active pressure table (row j down to row j + 1)
// and pairs each segment from the design seabed on with the next row of the
// passive table; above it the passive row is null.
template <typename Visit>
void walk_pressure_segments(const EarthPressurePass& d, Visit visit) {
  const int n = active_table_count(d);
  int i = 0;
  for (int j = 0; j + 1 < n; ++j) {
    const grulen::PassivePressureLevel* passive = j < seabed_index(d) ? nullptr : &passive_level(d, i++);
    visit(j, active_level(d, j), active_level(d, j + 1).level, passive);
  }
}

// The end of a table with a repeating head: spacer, "$H", "$F".
inline void close_table(ReportFile& f) {
  f.spacer();
  f.end_repeat();
  f.end_table();
}

}  // namespace daskev::pageutil
