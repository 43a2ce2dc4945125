/*
 * Turns the layer pressures of both wall sides into level-by-level tables, adds residual and
 * dynamic water pressure, and selects the pressures to adopt under liquefaction.
 * build_pressure_tables cuts land and sea layers at common levels and keeps the liquefaction
 * segments beside the tables; it reads the zero flags from find_zero_pressure_level and the total
 * from compute_residual_water_pressure, so both must come first. Clamping belongs after the tables
 * are built, because the crossings are interpolated from negative values.
 * complete_pressure_columns then combines the finished tables with the flow pressures. Dynamic
 * water pressure is computed separately and added to the running totals.
 */
#include "grulen/water.h"

#include <cmath>

#include "grulen/forces.h"
#include "grulen/guard.h"
#include "grulen/liquefaction.h"

namespace grulen {

namespace {

// A level closer than this to an existing one is not inserted, which prevents sliver rows and
// makes a repeated insertion harmless.
constexpr double kInsertTolerance = 0.001;
constexpr double kLookupTolerance = 0.0001;

constexpr int kSandy = 0;
constexpr int kCohesive = 1;
constexpr int kCPhi = 2;
constexpr int kSolidified = 3;

// The tables and the segment areas of the liquefaction pressure, by name
// in the overflow messages.
constexpr const char* kActiveTableRows = "主働側土圧強度表の行";
constexpr const char* kPassiveTableRows = "受働側土圧強度表の行";
constexpr const char* kActiveSegments = "液状化土圧の主働側区間";
constexpr const char* kPassiveSegments = "液状化土圧の受働側区間";

double r3(double v, const char* step) { return round_checked(v, 3, step); }

// Level of the boundary below row r; the closing row has none and closes at
// its own level.
template <typename Rows>
double bottom_level(const Rows& rows, int r) {
  // The closing row therefore gets a height of zero, which lets the walk in build_pressure_tables
  // treat it like any other row.
  return r + 1 < rows.count ? rows.rows[r + 1].level : rows.rows[r].level;
}

// The pressures of the closing row are 0 whatever the buffer holds.
template <typename Rows, typename Pressures>
Pair layer_values(const Rows& rows, const Pressures& pr, int r) {
  if (r >= rows.count - 1) return {0.0, 0.0};
  return {pr[r].intensity_top, pr[r].intensity_bottom};
}

// Copies area row `from` into the next segment row of `to` with the given
// levels; the closing row has no area row of its own.
void append_area_row(const LiquefactionArea& from, int row, const Pair& levels, LiquefactionArea& to,
                     const char* what) {
  // The count grows even when the source has no such row, so segment indexes keep pace with the
  // table rows appended beside them. The caller takes the surplus closing entry off again.
  const int n = to.row_count;
  if (row < from.row_count) {
    require_capacity(n + 1, kMaxAreaRows, what);
    copy_liquefaction_row(row, from, n, to);
    // Written after the copy so that the cut levels stand, not those of the uncut layer.
    to.row_level[n] = levels;
  }
  to.row_count = n + 1;
}

}  // namespace

void compute_residual_water_pressure(const englib::CalInput& in, double rwf, CaseTables& t,
                                     PassTables& p) {
  const double lwl = in.joken.lwl;
  const double pw = (rwf - lwl) * in.joken.water_unit_weight;
  // A residual level below lwl gives no pressure instead of a negative one. With rwf 1.5, lwl 0
  // and a unit weight of 10, the result is 15.
  p.totals.residual_water_pressure = pw >= 0 ? r3(pw, "残留水圧") : 0.0;
  const double w = p.totals.residual_water_pressure;
  const int rw = t.rows.residual_water_row;
  auto& rows = t.active_layer_rows;
  // The total is already stored at this point, so it is available even when no row starts at the
  // residual water level.
  if (rw < 0) return;
  const double top = rows.rows[rw].level;
  for (int i = rw; i < rows.count - 1; ++i) {
    double c = i == rw ? 0.0 : w;
    // Pressure grows linearly from 0 at the residual water row to w at lwl and stays at w below.
    // With top 1.5, lwl 0 and w 15, a boundary at 0.5 gets 15 * 1.0 / 1.5 = 10. The division
    // happens only for a level between lwl and top, so the divisor is positive.
    if (rows.rows[i].level > lwl) c = c * (top - rows.rows[i].level) / (top - lwl);
    t.active_layer_pressures[i].residual_water_top = r3(c, "残留水圧");
    c = w;
    if (rows.rows[i + 1].level > lwl) c = w * (top - rows.rows[i + 1].level) / (top - lwl);
    t.active_layer_pressures[i].residual_water_bottom = r3(c, "残留水圧");
  }
}

// Marks where earth pressure passes through zero inside a layer. zero_flag ends as 0 when the
// layer does not qualify, -1 when it does but no crossing level can be given, and 1 when
// zero_level holds the crossing. The pressures must still carry their negative values: clamped to
// 0 and 30, a c-phi layer with -10 and 30 would report its top as the crossing.
void find_zero_pressure_level(double dl, int first_row, int count, ActiveRowTable& rows,
                              const std::array<ActiveLayerPressure, kMaxRows>& pressures) {
  for (int i = first_row < 0 ? 0 : first_row; i < count; ++i) {
    ActiveLayerRow& r = rows.rows[i];
    const ActiveLayerPressure& q = pressures[i];
    r.zero_flag = 0;
    if (r.soil_type == kSandy || r.soil_type == kSolidified) continue;
    if (r.soil_type == kCohesive) {
      // For cohesive soil the part1 pair decides: it has to be negative at the top, and part2 must
      // not be positive at both ends.
      if ((q.part2_top > 0 && q.part2_bottom > 0) || q.part1_top >= 0) continue;
      r.zero_flag = -1;
      // Without a positive bottom value the part1 line does not cross zero. This also keeps the
      // divisor t - b below zero.
      if (q.part1_bottom < 0.0001) continue;
      if (q.intensity_top < 0.0001 && q.intensity_bottom < 0.0001) continue;
      r.zero_flag = 1;
      const double bottom = r.level - r.thickness;
      double span = r.thickness, base = bottom;
      // Here the bottom value belongs to dl - 10 and not to the layer bottom, so the line is
      // stretched over the matching span: from the layer top for code 1, otherwise over the 10 m
      // below dl.
      if (std::fabs(bottom - dl) >= 0.001 && bottom <= dl && r.dl_span_code != 0 && r.dl_span_code != 3) {
        span = r.dl_span_code == 1 ? r.level - (dl - 10.0) : 10.0;
        base = dl - 10.0;
      }
      const double t = q.part1_top, b = q.part1_bottom;
      // Measures up from the base. With level 0, thickness 4, t = -10 and b = 30, the crossing
      // lies 30 * 4 / 40 = 3 above -4, at -1.
      r.zero_level = finite_or_fatal(b * (-span / (t - b)) + base, "土圧ゼロ点");
    } else if (r.soil_type == kCPhi) {
      // Unlike cohesive soil, the sign may change in either direction here; the same formula
      // covers both.
      if (q.intensity_top > 0 && q.intensity_bottom > 0) continue;
      r.zero_flag = -1;
      if (q.intensity_top < 0.0001 && q.intensity_bottom < 0.0001) continue;
      r.zero_flag = 1;
      const double t = q.intensity_top, b = q.intensity_bottom;
      r.zero_level = finite_or_fatal(b * (-r.thickness / (t - b)) + (r.level - r.thickness), "土圧ゼロ点");
    }
  }
}

// Trims two segments with a common top to the shallower bottom and interpolates the pressure at
// the cut. Returns 0 when the active segment ends there, 1 when the passive one does and -1 when
// both do; the caller advances the side or sides that ended.
int align_segment_levels(Pair& al, Pair& pl, Pair& av, Pair& pv) {
  if (al[1] > pl[1]) {
    // The pressure has to be computed before pl[1] is overwritten, since the slope needs the full
    // segment. For levels -2 to -6 with 20 to 60, a cut at -3 gives 20 + 40 * 1 / 4 = 30.
    pv[1] = r3(pv[0] + (pv[1] - pv[0]) * (pl[0] - al[1]) / (pl[0] - pl[1]), "土圧強度");
    pl[1] = al[1];
    return 0;
  }
  if (al[1] < pl[1]) {
    av[1] = r3(av[0] + (av[1] - av[0]) * (al[0] - pl[1]) / (al[0] - al[1]), "土圧強度");
    al[1] = pl[1];
    return 1;
  }
  return -1;
}

namespace {

// The shared part of the two insertions; `top`/`bottom` pick the value
// columns, `move` shifts the fields that move with a level.
template <typename Table, typename Top, typename Bottom, typename Move>
int insert_level(Table& tb, double level, const char* what, Top top, Bottom bottom, Move move) {
  int i = -1;
  for (int r = 0; r < tb.count - 1; ++r) {
    if (tb.rows[r].level >= level && level >= tb.rows[r + 1].level) { i = r; break; }
  }
  if (i < 0) return -1;
  if (std::fabs(level - tb.rows[i].level) < kInsertTolerance ||
      std::fabs(level - tb.rows[i + 1].level) < kInsertTolerance) {
    return -1;
  }
  require_capacity(tb.count + 1, Table::kCapacity, what);
  auto& ri = tb.rows[i];
  const double v = r3((bottom(ri) - top(ri)) * (ri.level - level) / (ri.level - tb.rows[i + 1].level) + top(ri),
                      "土圧強度");
  // Runs from the end upwards so that no row is overwritten before it has been moved; the closing
  // row moves as well.
  for (int r = tb.count - 1; r >= i + 1; --r) move(tb.rows[r], tb.rows[r + 1]);
  auto& n = tb.rows[i + 1];
  n.level = level;
  top(n) = v;
  // The lower part takes the old bottom value before the next line replaces it in the upper part.
  bottom(n) = bottom(tb.rows[i]);
  bottom(tb.rows[i]) = v;
  tb.count += 1;
  return i;
}

}  // namespace

int insert_active_pressure_level(ActivePressureTable& table, double level) {
  const int i = insert_level(
      table, level, kActiveTableRows, [](ActivePressureLevel& r) -> double& { return r.earth_top; },
      [](ActivePressureLevel& r) -> double& { return r.earth_bottom; },
      [&](const ActivePressureLevel& from, ActivePressureLevel& to) {
        to.level = from.level;
        to.earth_top = from.earth_top;
        to.earth_bottom = from.earth_bottom;
        to.residual_water_top = from.residual_water_top;
        to.residual_water_bottom = from.residual_water_bottom;
      });
  if (i >= 0) {
    // The water columns are copied, not interpolated. build_pressure_tables overwrites them
    // through apply_residual_water_pressure once its insertions are done.
    table.rows[i + 1].residual_water_top = table.rows[i].residual_water_top;
    table.rows[i + 1].residual_water_bottom = table.rows[i].residual_water_bottom;
  }
  return i;
}

int insert_passive_pressure_level(PassivePressureTable& table, double level) {
  return insert_level(
      table, level, kPassiveTableRows, [](PassivePressureLevel& r) -> double& { return r.passive_top; },
      [](PassivePressureLevel& r) -> double& { return r.passive_bottom; },
      [](const PassivePressureLevel& from, PassivePressureLevel& to) {
        to.level = from.level;
        to.passive_top = from.passive_top;
        to.passive_bottom = from.passive_bottom;
      });
}

void build_pressure_tables(const englib::CalInput& in, double dl, double rwl, CaseTables& t,
                           LiquefactionAreas& areas, PassTables& p) {
  const auto& land = t.active_layer_rows;
  const auto& sea = t.passive_layer_rows;
  auto& at = p.active_table;
  auto& pt = p.passive_table;
  LiquefactionArea& A = areas.land_layers;
  LiquefactionArea& C = areas.sea_layers;
  LiquefactionArea& B = areas.land_table;
  LiquefactionArea& D = areas.sea_table;
  // Tables and areas are rebuilt from empty, so rows of an earlier pass do not add to the new
  // ones.
  at.count = 0;
  pt.count = 0;
  B.row_count = B.first_row = 0;
  D.row_count = D.first_row = 0;

  auto append_active = [&](double level, const Pair& v) {
    require_capacity(at.count + 1, kMaxTableRows, kActiveTableRows);
    ActivePressureLevel& r = at.rows[at.count++];
    // The row may hold values from an earlier pass; clearing it also resets the water, flow and
    // adopted columns.
    r = ActivePressureLevel{};
    r.level = level;
    r.earth_top = v[0];
    r.earth_bottom = v[1];
  };
  auto append_passive = [&](double level, const Pair& v) {
    require_capacity(pt.count + 1, kMaxTableRows, kPassiveTableRows);
    PassivePressureLevel& r = pt.rows[pt.count++];
    r = PassivePressureLevel{};
    r.level = level;
    r.passive_top = v[0];
    r.passive_bottom = v[1];
  };

  // Rows above DL: the land side alone.
  int a = t.rows.superstructure_top_row < 0 ? 0 : t.rows.superstructure_top_row;
  // Stops at the first layer whose bottom is below dl. With boundaries 2, 0, -4, -8 and dl -4, the
  // first two layers are appended and the walk below starts with the one from -4.
  for (; a < land.count - 1 && land.rows[a + 1].level >= dl; ++a) {
    append_area_row(A, a, {land.rows[a].level, land.rows[a + 1].level}, B, kActiveSegments);
    append_active(land.rows[a].level, layer_values(land, t.active_layer_pressures, a));
  }

  // From DL down both sides, cut at each other's boundaries.
  int ps = t.rows.passive_dl_row < 0 ? 0 : t.rows.passive_dl_row;
  Pair al{land.rows[a].level, bottom_level(land, a)};
  Pair av = layer_values(land, t.active_layer_pressures, a);
  Pair pl{sea.rows[ps].level, bottom_level(sea, ps)};
  Pair pv = layer_values(sea, t.passive_layer_pressures, ps);
  // Each turn appends one piece of equal extent to both sides. Layers 0/-3/-8 on land and 0/-5/-8
  // at sea give pieces starting at 0, -3 and -5, and then the closing rows at -8. The loop ends
  // once either side has passed its closing row.
  while (true) {
    const int e = align_segment_levels(al, pl, av, pv);
    append_area_row(A, a, al, B, kActiveSegments);
    append_area_row(C, ps, pl, D, kPassiveSegments);
    append_active(al[0], av);
    append_passive(pl[0], pv);
    // Keeps the cut bottoms, which become the tops of the remaining pieces on the side that did
    // not advance.
    const Pair al0 = al, av0 = av, pl0 = pl, pv0 = pv;
    if (e == 0 || e == -1) ++a;
    if (e == 1 || e == -1) ++ps;
    if (a > land.count - 1 || ps > sea.count - 1) break;
    if (e == 0) {
      al = {land.rows[a].level, bottom_level(land, a)};
      av = layer_values(land, t.active_layer_pressures, a);
      // The rest of the sea layer starts at the cut with the interpolated value, while its bottom
      // is read afresh because the trimming overwrote it.
      pl = {pl0[1], bottom_level(sea, ps)};
      pv = {pv0[1], layer_values(sea, t.passive_layer_pressures, ps)[1]};
    } else if (e == 1) {
      al = {al0[1], bottom_level(land, a)};
      av = {av0[1], layer_values(land, t.active_layer_pressures, a)[1]};
      pl = {sea.rows[ps].level, bottom_level(sea, ps)};
      pv = layer_values(sea, t.passive_layer_pressures, ps);
    } else {
      al = {land.rows[a].level, bottom_level(land, a)};
      av = layer_values(land, t.active_layer_pressures, a);
      pl = {sea.rows[ps].level, bottom_level(sea, ps)};
      pv = layer_values(sea, t.passive_layer_pressures, ps);
    }
  }
  // The last turn appended a closing row of no height. The tables keep it, but it is not a
  // segment, so the areas drop it.
  B.row_count -= 1;
  D.row_count -= 1;
  B.side = A.side;
  D.side = C.side;

  const double lwl = in.joken.lwl;
  insert_active_pressure_level(at, lwl);
  insert_passive_pressure_level(pt, lwl);
  insert_liquefaction_level(B, lwl, kActiveSegments);
  insert_liquefaction_level(D, lwl, kPassiveSegments);

  // Zero-pressure levels: rounded once, and that value goes into every
  // table, so the segment areas stay row for row with the tables.
  const int first = t.rows.superstructure_top_row < 0 ? 0 : t.rows.superstructure_top_row;
  for (int i = first; i < land.count; ++i) {
    ActiveLayerRow& r = t.active_layer_rows.rows[i];
    if (r.zero_flag != 1) continue;
    const double z = round_checked(r.zero_level, 2, "土圧ゼロ点");
    // Rounding can push the crossing out of a thin margin: 1.996 becomes 2.00, above a layer top
    // of 1.998. Such a level is not inserted and the unrounded value stays in the row.
    if (!(r.level - r.thickness <= z && z <= r.level)) continue;
    r.zero_level = z;
    insert_active_pressure_level(at, z);
    insert_passive_pressure_level(pt, z);
    insert_liquefaction_level(B, z, kActiveSegments);
    insert_liquefaction_level(D, z, kPassiveSegments);
  }

  insert_active_pressure_level(at, dl);
  insert_liquefaction_level(B, dl, kActiveSegments);

  // Searched after the last insertion into this table, since each insertion shifts the rows below
  // it. If no level matches, the index stays one past the end.
  t.rows.active_seabed_level_index = at.count;
  for (int i = 0; i < at.count; ++i) {
    if (std::fabs(at.rows[i].level - dl) < kLookupTolerance) {
      t.rows.active_seabed_level_index = i;
      break;
    }
  }
  t.rows.passive_seabed_level_index = 0;

  // Comes after the insertions so that the split rows also get water values for their own levels.
  apply_residual_water_pressure(in, rwl, p.totals.residual_water_pressure, at);

  B.first_row = insert_liquefaction_level(B, in.joken.land_layer_top, kActiveSegments);
  D.first_row = insert_liquefaction_level(D, dl, kPassiveSegments);
}

// Overwrites the water columns of the table with 0 above rwl, a linear rise down to lwl and pw
// below that. The closing row is left alone.
void apply_residual_water_pressure(const englib::CalInput& in, double rwl, double pw,
                                   ActivePressureTable& table) {
  const double lwl = in.joken.lwl;
  for (int i = 0; i < table.count - 1; ++i) {
    ActivePressureLevel& r = table.rows[i];
    if (r.level > rwl) {
      r.residual_water_top = r.residual_water_bottom = 0;
      continue;
    }
    double c = pw;
    // Reached only for levels above lwl and not above rwl, so rwl - lwl is positive.
    if (r.level > lwl) c = r3(pw * (rwl - r.level) / (rwl - lwl), "残留水圧");
    r.residual_water_top = c;
    // Each row hands its top value to the bottom of the row above, which keeps the pressure
    // continuous. This also replaces the 0 given to a row that starts above rwl when the next one
    // lies at or below it.
    if (i > 0) table.rows[i - 1].residual_water_bottom = c;
    // The last segment has no following row to supply its bottom, so its own top value is
    // repeated.
    if (i + 1 == table.count - 1) r.residual_water_bottom = c;
  }
}

// Cuts negative earth pressure to zero in the layer rows and in the table. In the table, a
// crossing inserted as its own level confines the cut to the negative part; clamping one end of an
// undivided segment would change the slope of its positive part too.
void clamp_negative_pressures(int first_row, int count,
                              std::array<ActiveLayerPressure, kMaxRows>& pressures,
                              ActivePressureTable& table) {
  for (int i = first_row < 0 ? 0 : first_row; i < count && i < kMaxRows; ++i) {
    if (pressures[i].intensity_top < 0) pressures[i].intensity_top = 0;
    if (pressures[i].intensity_bottom < 0) pressures[i].intensity_bottom = 0;
  }
  for (int i = 0; i < table.count; ++i) {
    if (table.rows[i].earth_top < 0) table.rows[i].earth_top = 0;
    if (table.rows[i].earth_bottom < 0) table.rows[i].earth_bottom = 0;
  }
}

namespace {

// The flow and adopted columns of one table row from its own pair (earth
// or passive) and segment i of its area. The closing row (no segment) and
// rows beyond the area take their own pair and no flow, so nothing of an
// earlier pass stays in them. `prefer` picks between the own and the flow
// value of a liquefied segment.
template <typename Row, typename Prefer>
void adopt_row(Row& r, double own_top, double own_bottom, const LiquefactionArea& area, int i, bool segment,
               bool liquefaction, Prefer prefer) {
  r.adopted_top = own_top;
  r.adopted_bottom = own_bottom;
  const bool in_area = segment && i < kMaxAreaRows;
  // The flow columns are filled even where the segment is not liquefied or the switch is off; just
  // the adopted values depend on those conditions.
  r.flow_top = in_area ? area.flow_total[i][0] : 0.0;
  r.flow_bottom = in_area ? area.flow_total[i][1] : 0.0;
  if (liquefaction && in_area && area.liquefied[i] != 0) {
    r.adopted_top = prefer(r.adopted_top, r.flow_top);
    r.adopted_bottom = prefer(r.adopted_bottom, r.flow_bottom);
  }
}

}  // namespace

void complete_pressure_columns(const englib::CalInput& in, const LiquefactionAreas& areas,
                               PassTables& p) {
  const bool liquefaction = in.add3.liquefaction == 1;
  const LiquefactionArea& B = areas.land_table;
  const LiquefactionArea& D = areas.sea_table;
  auto& at = p.active_table;
  auto& pt = p.passive_table;
  auto larger = [](double a, double b) { return a < b ? b : a; };
  auto smaller = [](double a, double b) { return a > b ? b : a; };
  for (int i = 0; i < at.count; ++i) {
    ActivePressureLevel& r = at.rows[i];
    // On the active side the larger of earth and flow pressure is adopted, on the passive side the
    // smaller, so liquefaction can raise the load and lower the resistance but not the reverse.
    adopt_row(r, r.earth_top, r.earth_bottom, B, i, i < at.count - 1, liquefaction, larger);
    r.front_flow_dynamic_top = r.front_flow_dynamic_bottom = 0;
    r.reserved_top = r.reserved_bottom = 0;
  }
  // The dynamic part of the sea-side flow pressure acts on the wall from
  // the front; like the other flow columns only with liquefaction on.
  if (liquefaction) {
    for (int i = 0; i < D.row_count && i < kMaxAreaRows; ++i) {
      for (int j = 0; j < at.count - 1; ++j) {
        // Matched by level because the land table starts above the sea rows and the indexes
        // differ. A sea segment without a land row at its top level adds nothing.
        if (std::fabs(at.rows[j].level - D.row_level[i][0]) < kLookupTolerance) {
          at.rows[j].front_flow_dynamic_top = D.flow_dynamic[i][0];
          at.rows[j].front_flow_dynamic_bottom = D.flow_dynamic[i][1];
          break;
        }
      }
    }
  }
  for (int i = 0; i < pt.count; ++i) {
    PassivePressureLevel& r = pt.rows[i];
    adopt_row(r, r.passive_top, r.passive_bottom, D, i, i < pt.count - 1, liquefaction, smaller);
  }
}

void compute_dynamic_water_pressure(const englib::CalInput& in, int s, double vs, double kh,
                                    PassTables& p) {
  const double lwl = in.joken.lwl;
  const double dl = in.joken.design_seabed[1];
  // Outside situation 1, with the switch off or with no water above the seabed, the function
  // leaves the tables and totals as they are.
  if (s != 1 || in.nirt.hydrodynamic_pressure != 1 || !(lwl > dl)) return;
  DynamicWaterTable& w = p.water;
  const double gw = in.joken.water_unit_weight;
  const double H = lwl - dl;
  const double h2 = in.tjkn1.superstructure_top - dl;
  // The pressure at depth y is 7/8 * kh * gw * sqrt(H * y); integrating it from the surface gives
  // the 7/12 and the power 1.5 used for the forces, with the resultant 0.4 of the height above the
  // lower end.
  const double c = 7.0 / 12.0 * kh * gw;
  // When the water reaches or covers the wall top, the share above the wall is taken off the
  // full-depth force. With H = 10 and h2 = 6 the upper 4 m carry 4^1.5 / 10^1.5, about a quarter.
  if (H >= h2) {
    w.above_flag = 1;
    w.force_above = r3(c * std::sqrt(H) * std::pow(H - h2, 1.5), "動水圧");
    w.arm_above = r3(0.4 * (H - h2), "動水圧");
    // The arm is built up from the wall top to the seabed and then to vs, the level the moments
    // refer to.
    w.moment_above = r3(((w.arm_above + h2) + (dl - vs)) * w.force_above, "動水圧");
    p.totals.total_force[s] -= w.force_above;
    p.totals.total_moment[s] -= w.moment_above;
  } else {
    w.above_flag = 0;
  }
  w.force = r3(c * std::sqrt(H) * std::pow(H, 1.5), "動水圧");
  w.arm = r3(0.4 * H, "動水圧");
  w.moment = r3(((dl - vs) + w.arm) * w.force, "動水圧");
  // These totals are added to, not set, so a second call for the same pass would count the water
  // twice.
  p.totals.total_force[s] += w.force;
  p.totals.total_moment[s] += w.moment;
  w.seabed_pressure = r3(0.875 * kh * gw * std::sqrt(H * H), "動水圧");
  w.step = 0.5;

  double length = H, y = 0;
  w.top_level = lwl;
  if (H >= h2) {
    w.top_level = in.tjkn1.superstructure_top;
    // The points then start at the wall top, already H - h2 below the water surface.
    length = h2;
    y = H - h2;
  }
  // Counts half-metre steps, one more for a remainder, and one for the starting point. A length of
  // 3.2 gives 6 + 1 + 1 = 8 points.
  int n = static_cast<int>(std::floor(length / 0.5));
  if (length - n * 0.5 > 0.001) n += 1;
  if (n > 0) n += 1;
  require_capacity(n, kMaxWaterPoints, "動水圧の計算点");
  w.point_count = n;
  for (int i = 0; i < n; ++i) {
    w.depth[i] = y;
    w.pressure[i] = r3(0.875 * kh * gw * std::sqrt(H * y), "動水圧");
    y += 0.5;
    // Holds the last point at the seabed when the final step is shorter than 0.5.
    if (y > H) y = H;
  }

  DynamicWaterTotals& dt = p.water_totals;
  dt.force[s] = 0;
  dt.moment[s] = 0;
  int counter = 0;
  for (int i = 1; i < n; ++i) {
    double top = w.top_level - (i - 1) * 0.5;
    double bottom = w.top_level - i * 0.5;
    // The levels are recomputed from the step number, so the short last strip has to be cut off at
    // dl here as well.
    if (top <= dl) top = dl;
    if (bottom <= dl) bottom = dl;
    // The four corners of one strip: the wall line at 0 and the pressure, first at the top and
    // then at the bottom.
    const double x[4] = {0, w.pressure[i - 1], 0, w.pressure[i]};
    const double yl[4] = {top, top, bottom, bottom};
    split_force_segment(s, kPieceDynamicWater, x, yl, vs, counter, p);
  }
  w.segment_count = counter;
  dt.total_force[s] = dt.force[s];
  dt.total_moment[s] = dt.moment[s];
  // Without any force there is no point of action, and the division is avoided.
  dt.action_height[s] = dt.force[s] == 0 ? 0.0 : r3(dt.moment[s] / dt.force[s], "作用高さ");
}

}  // namespace grulen
