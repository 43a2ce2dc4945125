#include "grulen/layers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "grulen/guard.h"
#include "platform/numeric.h"

namespace grulen {
namespace {

using englib::LayerRow;
using englib::LayerTable;

constexpr const char* kLandRows = "陸側の土層";
constexpr const char* kSeaRows = "海側の土層";
constexpr const char* kProfilePoints = "地表面形状の点";
constexpr double kSurfaceRowTop = 999.99;

static_assert(kMaxProfilePoints >= 1 + englib::kMaxTikeiPoints + 2 * englib::kMaxJosaiRows + 1,
              "the profile holds every point the input can give");

double r3(double v, const char* step) { return round_checked(v, 3, step); }

// Cohesion at level z of a clay or c-phi layer.
double cohesion_at(const LayerRow& row, double z, double reference_level) {
  return designrules::cohesion_at_level(row.cohesion, row.cohesion_increase, z, reference_level);
}

// A side's list holds the layers typed and the rows the calculation adds
// (the rows above the ground, boundaries at the water level, the seabed,
// DL - 10 m, the ground and superstructure tops, and the closing row at the
// lower limit of the calculation range). Past its capacity the message
// counts in the engineer's terms: the layers typed and what is added.
void require_layer_room(const LayerTable& table, int n, const char* what) {
  if (table.count + n <= englib::kMaxLayerRows) return;
  const int typed = (what == kLandRows ? englib::land_layer_input : englib::sea_layer_input).count;
  englib::fatal_error(-1, platform::cformat("(ERROR)-%sが多すぎます.入力した%d層に、計算で加わる行(海底面・水位などの"
                                            "境界と計算範囲下限)を合わせると上限の%d行を超えます.%sを減らしてください.",
                                            what, typed, englib::kMaxLayerRows, what));
}

// Opens a gap of n rows at `at` (rows from `at` on move down by n).
void open_rows(LayerTable& table, int at, int n, const char* what) {
  require_layer_room(table, n, what);
  for (int i = table.count - 1; i >= at; --i) table.rows[i + n] = table.rows[i];
  table.count += n;
}

void add_profile_point(SurfaceProfile& profile, double x, double level) {
  require_capacity(profile.count + 1, kMaxProfilePoints, kProfilePoints);
  profile.points[profile.count++] = SurfaceProfilePoint{x, level, {0.0, 0.0}};
}

// Level on the line through (x0, y0) and (x1, y1) at x; two equal x give no
// line and are refused.
double level_on_line(double x0, double y0, double x1, double y1, double x) {
  if (x1 == x0) {
    englib::fatal_error(-1, "(ERROR)-地表面形状の延長に必要な異なる２点がありません.");
  }
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

bool strictly_between(double v, double a, double b) {
  return std::min(a, b) < v && v < std::max(a, b);
}

// Shared part of the boundary insertion of both sides. Returns the row the
// level falls in, or -1 when it lies outside the layers.
int find_span(const LayerTable& table, double level) {
  for (int i = 0; i + 1 < table.count; ++i) {
    if (table.rows[i].top_level >= level && level > table.rows[i + 1].top_level) return i;
  }
  return -1;
}

void split_row(LayerTable& table, int i, double level, double reference_level, const char* what) {
  open_rows(table, i + 1, 1, what);
  table.rows[i + 1] = table.rows[i];
  table.rows[i + 1].top_level = level;
  const int type = table.rows[i].soil_type;
  if (type == 1 || type == 2) {
    const double c = r3(cohesion_at(table.rows[i], level, reference_level), "粘着力");
    table.rows[i].cohesion_bottom = c;
    table.rows[i + 1].cohesion_top = c;
  }
}

}  // namespace

void reset_calculation_counters(CaseTables& t, LayerTable& land, LayerTable& sea) {
  land.count = 0;
  sea.count = 0;
  t.active_layer_rows.count = 0;
  t.passive_layer_rows.count = 0;
  t.surface_profile.count = 0;
  t.rows = CaseRows{};
  // The counts of the pressure tables, level lists and force pieces are
  // reset here as those stages are added.
}

void clear_calculation_tables(CaseTables& t, LayerTable& land, LayerTable& sea) {
  for (LayerTable* table : {&land, &sea}) {
    for (LayerRow& row : table->rows) {
      row.top_level = row.wet_unit_weight = row.submerged_unit_weight = row.saturated_unit_weight = 0;
      row.soil_type = 0;
      row.friction_angle = row.cohesion = row.cohesion_increase = 0;
      row.subgrade_method = 1;
      row.n_value = row.subgrade_coefficient = 0;
      row.cohesion_top = row.cohesion_bottom = 0;
      row.n_from_cohesion = 0;
    }
  }
  t.surface_profile.points = {};
  clear_active_layer_rows(t.active_layer_rows);
  clear_passive_layer_rows(t.passive_layer_rows);
  t.active_layer_pressures = {};
  t.passive_layer_pressures = {};
  // The pressure tables, level lists, force pieces, other forces, totals and
  // virtual-seabed data of the later stages are cleared here with them.
}

void clear_active_layer_rows(ActiveRowTable& rows) {
  for (ActiveLayerRow& r : rows.rows) {
    ActiveLayerRow kept;
    kept.dl_seismic_angle = r.dl_seismic_angle;
    kept.dl_seismic_coefficient = r.dl_seismic_coefficient;
    kept.seismic_coefficient_kind = r.seismic_coefficient_kind;
    kept.zero_flag = r.zero_flag;
    kept.zero_level = r.zero_level;
    kept.dl_span_code = r.dl_span_code;
    kept.liquefied = r.liquefied;
    kept.slurry_unit_weight = r.slurry_unit_weight;
    r = kept;
  }
}

void clear_passive_layer_rows(PassiveRowTable& rows) {
  for (PassiveLayerRow& r : rows.rows) {
    PassiveLayerRow kept;  // kh_method 1
    kept.collapse_angle_top = r.collapse_angle_top;
    kept.collapse_angle_bottom = r.collapse_angle_bottom;
    kept.e0_input = r.e0_input;
    kept.mid_cohesion = r.mid_cohesion;
    kept.liquefied = r.liquefied;
    kept.slurry_unit_weight = r.slurry_unit_weight;
    r = kept;
  }
}

void get_state_range(const englib::CalInput& in, int& first, int& end) {
  first = 0;
  end = 2;
  if (in.swdat.situations == 1) end = 1;
  if (in.swdat.situations == 2) first = 1;
}

void append_lower_limit_level(const englib::CalInput& in, LayerTable& land, LayerTable& sea) {
  for (auto [table, what] : {std::pair{&land, kLandRows}, std::pair{&sea, kSeaRows}}) {
    require_layer_room(*table, 1, what);
    table->rows[table->count].top_level = in.joken.calculation_lower_limit;
    ++table->count;
  }
}

void build_surface_profile(const englib::CalInput& in, SurfaceProfile& profile) {
  if (in.swdat.ground_shape != 2) return;
  const auto& ranges = in.josai;
  const auto& ground = in.tikei;

  // The ends of every surcharge range, nearest the wall first: the profile
  // must not depend on the order in which the ranges are given.
  std::vector<double> ends;
  for (int r = 0; r < ranges.count; ++r) {
    ends.push_back(ranges.rows[r].start_x);
    ends.push_back(ranges.rows[r].end_x);
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

  add_profile_point(profile, 0.0, in.joken.land_layer_top);
  SurfaceProfilePoint prev = profile.points[0];

  auto add_between = [&](double x_at, double gx, double gy) {
    const double level = level_on_line(prev.x, prev.level, gx, gy, x_at);
    add_profile_point(profile, x_at, level);
    prev = profile.points[profile.count - 1];
  };
  for (int p = 0; p < ground.count; ++p) {
    const double gx = ground.rows[p].x;
    const double gy = ground.rows[p].y;
    if (std::fabs(gx - prev.x) < 0.0001 && std::fabs(gy - prev.level) < 0.0001) continue;
    // The range ends inside the segment, in the segment's own direction.
    if (gx >= prev.x) {
      for (double x_at : ends)
        if (strictly_between(x_at, prev.x, gx)) add_between(x_at, gx, gy);
    } else {
      for (auto e = ends.rbegin(); e != ends.rend(); ++e)
        if (strictly_between(*e, prev.x, gx)) add_between(*e, gx, gy);
    }
    add_profile_point(profile, gx, gy);
    prev = profile.points[profile.count - 1];
  }

  // Ranges that reach beyond the last ground point continue the line
  // through the last two ground points.
  if (ground.count > 0) {
    const auto& first = ground.rows[0];
    const auto& last = ground.rows[ground.count - 1];
    std::vector<double> beyond;
    for (int r = 0; r < ranges.count; ++r) {
      const auto& range = ranges.rows[r];
      if (!(first.x > range.start_x || last.x < range.end_x)) continue;
      for (double x_at : {range.start_x, range.end_x})
        if (x_at > last.x) beyond.push_back(x_at);
    }
    std::sort(beyond.begin(), beyond.end());
    beyond.erase(std::unique(beyond.begin(), beyond.end()), beyond.end());
    for (double x_at : beyond) {
      if (ground.count < 2) {
        englib::fatal_error(-1, "(ERROR)-地表面形状の延長に必要な異なる２点がありません.");
      }
      const auto& before = ground.rows[ground.count - 2];
      add_profile_point(profile, x_at, level_on_line(before.x, before.y, last.x, last.y, x_at));
    }
  }

  for (int r = 0; r < ranges.count; ++r) {
    const auto& range = ranges.rows[r];
    for (int p = 0; p < profile.count; ++p) {
      SurfaceProfilePoint& point = profile.points[p];
      if (range.start_x <= point.x && point.x < range.end_x) point.surcharge = range.surcharge;
    }
  }
}

void extend_surface_profile(const englib::CalInput& in, SurfaceProfile& profile) {
  if (in.swdat.ground_shape != 2 || profile.count == 0) return;
  const SurfaceProfilePoint last = profile.points[profile.count - 1];
  add_profile_point(profile, last.x + in.cstm1.dummy_ground_length, last.level);
}

void compute_layer_cohesion(const englib::CalInput& in, LayerTable& land, LayerTable& sea) {
  const double reference = in.tjkn1.cohesion_reference_level;
  for (LayerTable* table : {&land, &sea}) {
    for (int i = 0; i + 1 < table->count; ++i) {
      LayerRow& row = table->rows[i];
      if (row.soil_type != 1 && row.soil_type != 2) continue;
      const double top = cohesion_at(row, row.top_level, reference);
      const double bottom = cohesion_at(row, table->rows[i + 1].top_level, reference);
      if (top < 0.0 || bottom < 0.0) englib::fatal_error(61);
      row.cohesion_top = r3(top, "粘着力");
      row.cohesion_bottom = r3(bottom, "粘着力");
    }
  }
}

void insert_surface_layers(const englib::CalInput& in, LayerTable& land) {
  const bool straight = in.swdat.ground_shape == 1;
  const int n = straight ? 1 : in.morid.count;
  open_rows(land, 0, n, kLandRows);
  if (straight) {
    land.rows[0] = land.rows[1];
    land.rows[0].liquefies = 0;
  } else {
    for (int i = 0; i < n; ++i) {
      const englib::MoridRecord& m = in.morid.rows[i];
      LayerRow row;
      row.top_level = m.top_level;
      row.wet_unit_weight = m.wet_unit_weight;
      row.submerged_unit_weight = m.submerged_unit_weight;
      row.saturated_unit_weight = m.saturated_unit_weight;
      row.soil_type = 0;
      row.subgrade_method = 1;
      row.n_value = 1.0;
      row.subgrade_coefficient = 1.0;
      land.rows[i] = row;
    }
  }
  if (land.count > 0) land.rows[0].top_level = kSurfaceRowTop;
}

int insert_active_boundary_level(LayerTable& land, double level, int type,
                                 double cohesion_reference_level) {
  const int i = find_span(land, level);
  if (i < 0) {
    switch (type) {
      case kBoundaryDl: englib::fatal_error(19);
      case kBoundaryWater: englib::fatal_error(20);
      case kBoundaryGroundTop: englib::fatal_error(21);
      case kBoundarySuperstructure: englib::fatal_error(75);
      default: return -1;
    }
  }
  if (std::fabs(level - land.rows[i].top_level) < 0.0001 ||
      std::fabs(level - land.rows[i + 1].top_level) < 0.0001) {
    return 0;
  }
  if (type == kBoundaryDl10 && land.rows[i].soil_type != 1) return 0;
  split_row(land, i, level, cohesion_reference_level, kLandRows);
  return 0;
}

int insert_passive_boundary_level(LayerTable& sea, double level, int type,
                                  double cohesion_reference_level) {
  const int i = find_span(sea, level);
  if (i < 0) {
    if (type == kBoundaryDl) englib::fatal_error(22);
    return -1;
  }
  if (std::fabs(level - sea.rows[i].top_level) < 0.0001 ||
      std::fabs(level - sea.rows[i + 1].top_level) < 0.0001) {
    return 0;
  }
  split_row(sea, i, level, cohesion_reference_level, kSeaRows);
  return 0;
}

int find_active_layer_index(const LayerTable& land, double level) {
  for (int i = 0; i < land.count; ++i) {
    if (std::fabs(land.rows[i].top_level - level) < 0.0001) return i;
  }
  return -1;
}

int find_passive_layer_index(const LayerTable& sea, double level) {
  return find_active_layer_index(sea, level);
}

void fill_layer_rows(const englib::CalInput& in, int s, const PartialFactorSet& set, double dl,
                     const LayerTable& land, const LayerTable& sea, CaseTables& t) {
  const CaseRows& idx = t.rows;
  const double reference = in.tjkn1.cohesion_reference_level;
  const double d10 = dl - 10.0;
  const int dl_rule = in.swdat.clay_near_seabed_rule;
  auto wall_friction = [&](const std::array<double, 2>& input) {
    return Pair{to_radians(round_checked(set.wall_friction_factor[0] * input[0], 1, "壁面摩擦角")),
                to_radians(round_checked(set.wall_friction_factor[1] * input[1], 1, "壁面摩擦角"))};
  };

  ActiveRowTable& active = t.active_layer_rows;
  double running = 0.0;
  double overburden_at_dl = 0.0;
  bool have_dl = false;
  for (int i = 0; i + 1 < land.count; ++i) {
    const LayerRow& cell = land.rows[i];
    ActiveLayerRow& row = active.rows[i];
    row.level = cell.top_level;
    row.thickness = r3(cell.top_level - land.rows[i + 1].top_level, "土層厚");
    row.unit_weight = i < idx.residual_water_row ? cell.wet_unit_weight : cell.submerged_unit_weight;
    row.saturated_weight = cell.saturated_unit_weight;
    row.ground_slope = to_radians(in.joken.land_slope_angle);
    row.soil_type = cell.soil_type;
    row.friction_angle = to_radians(cell.friction_angle);
    row.wall_friction = wall_friction(in.add1.wall_friction_active);
    row.wall_angle = to_radians(in.cstm1.wall_inclination);

    row.layer_wedge_angle = 0;
    row.wedge_angle_case = -1;
    row.seismic_angle = row.seismic_coefficient = row.surcharge_load = row.embankment_weight =
        row.wedge_width = row.surcharge = row.surface_hit_x = row.surface_hit_level = Pair{};
    row.cohesion = {cell.cohesion_top, cell.cohesion_bottom};

    row.overburden = {0.0, 0.0};
    if (i >= idx.ground_top_row) {
      const double bottom = r3(running + row.thickness * row.unit_weight, "有効上載圧");
      row.overburden = {running, bottom};
      running = bottom;
      const double row_bottom = row.level - row.thickness;
      if (!have_dl && (std::fabs(row.level - dl) < 0.001 || row_bottom < dl)) {
        overburden_at_dl = r3(row.overburden[0] + (row.level - dl) * row.unit_weight, "有効上載圧");
        have_dl = true;
      }
    }
  }
  for (int i = std::max(idx.ground_top_row, 0); i + 1 < land.count; ++i) {
    ActiveLayerRow& row = active.rows[i];
    if (row.soil_type != 1 || !(d10 < row.level && row.level <= dl)) continue;
    if (dl_rule == 1) {
      row.dl_overburden = {row.overburden[0],
                           r3(row.overburden[0] + row.unit_weight * (row.level - d10), "有効上載圧")};
    } else {
      row.dl_overburden = {overburden_at_dl, r3(overburden_at_dl + row.unit_weight * 10.0, "有効上載圧")};
    }
    if (s != 1) continue;
    const LayerRow& cell = land.rows[i];
    const double c10 = cohesion_at(cell, d10, reference);
    if (dl_rule == 1) {
      if (c10 < 0.0) englib::fatal_error(61);
      row.dl_cohesion = {row.cohesion[0], r3(c10, "粘着力")};
    } else if ((dl_rule == 3 && in.add2.compare_clay_top_near_seabed != 0) || dl_rule == 4) {
      const double c_dl = cohesion_at(cell, dl, reference);
      if (c_dl < 0.0) englib::fatal_error(-1, "(ERROR)-DL位置の土圧計算に使用する粘着力Ｃが－値になりました.");
      if (c10 < 0.0) englib::fatal_error(-1, "(ERROR)-DL-10m位置の土圧計算に使用する粘着力Ｃが－値になりました.");
      row.dl_cohesion = {r3(c_dl, "粘着力"), r3(c10, "粘着力")};
    }
  }
  if (land.count > 0) active.rows[land.count - 1].level = land.rows[land.count - 1].top_level;
  active.count = land.count;

  PassiveRowTable& passive = t.passive_layer_rows;
  running = 0.0;
  for (int j = 0; j + 1 < sea.count; ++j) {
    const LayerRow& cell = sea.rows[j];
    PassiveLayerRow& row = passive.rows[j];
    row.level = cell.top_level;
    row.thickness = r3(cell.top_level - sea.rows[j + 1].top_level, "土層厚");
    row.unit_weight = j < idx.passive_water_row ? cell.wet_unit_weight : cell.submerged_unit_weight;
    row.saturated_weight = cell.saturated_unit_weight;
    row.ground_slope = -to_radians(in.joken.seabed_slope_angle);
    row.soil_type = cell.soil_type;
    row.friction_angle = to_radians(cell.friction_angle);
    row.wall_friction = wall_friction(in.add1.wall_friction_passive);
    row.wall_angle = -to_radians(in.cstm1.wall_inclination);
    row.seismic_angle = row.seismic_coefficient = row.surcharge = Pair{};
    row.cohesion = {cell.cohesion_top, cell.cohesion_bottom};
    row.overburden = {0.0, 0.0};
    if (j >= idx.passive_dl_row) {
      const double bottom = r3(running + row.thickness * row.unit_weight, "有効上載圧");
      row.overburden = {running, bottom};
      running = bottom;
    }
  }
  if (sea.count > 0) passive.rows[sea.count - 1].level = sea.rows[sea.count - 1].top_level;
  passive.count = sea.count;
}

int test_strings_equal(const std::string& a, const std::string& b) {
  return b.compare(0, a.size(), a) == 0 && a.size() <= b.size() ? 1 : 0;
}

void take_next_token(std::string& line, std::string& token) {
  std::size_t p = 0;
  while (p < line.size() && line[p] == ' ') ++p;
  const std::size_t start = p;
  if (p < line.size() && line[p] == '\'') {
    const std::size_t close = line.find_first_of("'\n", p + 1);
    if (close == std::string::npos || line[close] != '\'') {
      englib::fatal_error(-1, "(ERROR)-対応する ' が検索できません.");
    }
    p = close + 1;
  } else {
    while (p < line.size() && line[p] != ' ' && line[p] != '\n') ++p;
  }
  token = line.substr(start, p - start);
  if (!token.empty() && test_strings_equal(token, "-") == 1) return;
  line.erase(0, p);
}

}  // namespace grulen
