#include "daskev/page_util.h"

#include "englib/frame.h"
#include "platform/numeric.h"

namespace daskev::pageutil {
namespace {

[[noreturn]] void missing_row(const char* table, int i) {
  englib::fatal_error(-1, platform::cformat("(ERROR)-%sの行(%d)がありません.", table, i));
}

int checked(int i, int count, int capacity, const char* table) {
  if (i < 0 || i >= capacity || i >= count) missing_row(table, i);
  return i;
}

}  // namespace

int active_first(const EarthPressurePass& d) { return d.t.rows.ground_top_row; }
int passive_first(const EarthPressurePass& d) { return d.t.rows.passive_dl_row; }

const grulen::ActiveLayerRow& active_row(const EarthPressurePass& d, int i) {
  const auto& t = d.t.active_layer_rows;
  return t.rows[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxRows, "主働側土層"))];
}
const grulen::ActiveLayerPressure& active_pressure(const EarthPressurePass& d, int i) {
  const auto& t = d.t.active_layer_rows;
  return d.t.active_layer_pressures[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxRows, "主働側土層"))];
}
const grulen::PassiveLayerRow& passive_row(const EarthPressurePass& d, int i) {
  const auto& t = d.t.passive_layer_rows;
  return t.rows[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxRows, "受働側土層"))];
}
const grulen::PassiveLayerPressure& passive_pressure(const EarthPressurePass& d, int i) {
  const auto& t = d.t.passive_layer_rows;
  return d.t.passive_layer_pressures[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxRows, "受働側土層"))];
}

int active_table_count(const EarthPressurePass& d) {
  const int n = d.p.active_table.count;
  if (n > grulen::kMaxTableRows)
    englib::fatal_error(-1, platform::cformat("(ERROR)-主働側土圧強度表の行数(%d)が上限の%d行を超えています.", n,
                                              grulen::kMaxTableRows));
  return n;
}
const grulen::ActivePressureLevel& active_level(const EarthPressurePass& d, int i) {
  const auto& t = d.p.active_table;
  return t.rows[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxTableRows, "主働側土圧強度表"))];
}
const grulen::PassivePressureLevel& passive_level(const EarthPressurePass& d, int i) {
  const auto& t = d.p.passive_table;
  return t.rows[static_cast<std::size_t>(checked(i, t.count, grulen::kMaxTableRows, "受働側土圧強度表"))];
}
int seabed_index(const EarthPressurePass& d) { return d.t.rows.active_seabed_level_index; }

}  // namespace daskev::pageutil
