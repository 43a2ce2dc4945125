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

// Rows of the pressure tables: the dump carries 35 of each.
int active_table_count(const EarthPressurePass& d);
const grulen::ActivePressureLevel& active_level(const EarthPressurePass& d, int i);
const grulen::PassivePressureLevel& passive_level(const EarthPressurePass& d, int i);
int seabed_index(const EarthPressurePass& d);  // active_seabed_level_index

}  // namespace daskev::pageutil
