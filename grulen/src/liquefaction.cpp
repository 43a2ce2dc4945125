#include "grulen/liquefaction.h"

#include <cmath>

#include "grulen/guard.h"

namespace grulen {

namespace {

template <typename Rows>
void fill_area(const Rows& rows, int first_row, int side, double flow_coefficient,
               const englib::CalInput& in, LiquefactionArea& a) {
  const int n = rows.count - 1;
  require_capacity(n, kMaxAreaRows, side == 0 ? "液状化土圧の陸側土層" : "液状化土圧の海側土層");
  for (int i = 0; i < n; ++i) {
    const auto& r = rows.rows[i];
    a.row_level[i] = {r.level, r.level - r.thickness};
    a.thickness[i] = r.thickness;
    a.unit_weight[i] = r.unit_weight;
    a.soil_type[i] = r.soil_type;
    a.friction_angle[i] = r.friction_angle;
    a.wall_friction_angle[i] = r.wall_friction[1];
    a.cohesion[i] = r.cohesion;
    a.overburden[i] = r.overburden;
    a.surcharge[i] = {round_checked(r.surcharge[0], 2, "上載荷重"),
                      round_checked(r.surcharge[1], 2, "上載荷重")};
    a.liquefied[i] = r.liquefied;
    a.slurry_unit_weight[i] = r.slurry_unit_weight;
    a.flow_coefficient[i] = flow_coefficient;
    a.seismic_coefficient[i] = in.neire.design_seismic_coefficient;
    a.water_unit_weight[i] = in.joken.water_unit_weight;
  }
  a.side = side;
  a.first_row = first_row;
  a.row_count = n;
}

}  // namespace

void fill_land_layer_area(const englib::CalInput& in, const ActiveRowTable& rows, int first_row,
                          LiquefactionArea& area) {
  fill_area(rows, first_row, 0, in.add3.liquefied_k_land, in, area);
}

void fill_sea_layer_area(const englib::CalInput& in, const PassiveRowTable& rows, int first_row,
                         LiquefactionArea& area) {
  fill_area(rows, first_row, 1, in.add3.liquefied_k_sea, in, area);
}

void set_liquefied_range_depths(LiquefactionArea& a, double lwl) {
  int j = -1, i = -1;
  for (int r = a.first_row; r < a.row_count; ++r)
    if (a.liquefied[r] != 0) { j = r; break; }
  for (int r = a.row_count - 1; r >= a.first_row && r >= 0; --r)
    if (a.liquefied[r] != 0) { i = r; break; }
  if (j < 0 || i < 0) return;
  const double top = a.row_level[j][0];
  a.water_head = lwl - a.row_level[i][1];
  a.liquefied_thickness = top - a.row_level[i][1];
  for (int r = j; r <= i; ++r) {
    if (a.liquefied[r] == 0) continue;
    a.depth_below_water[r] = {lwl - a.row_level[r][0], lwl - a.row_level[r][1]};
    a.depth_below_liquefied_top[r] = {top - a.row_level[r][0], top - a.row_level[r][1]};
  }
}

void compute_liquefaction_pressure(LiquefactionArea& a) {
  for (int r = a.first_row; r < a.row_count; ++r) {
    if (r < 0) continue;
    const double kh = a.seismic_coefficient[r];
    for (int e = 0; e < 2; ++e) {
      const double stat = (a.overburden[r][e] + a.surcharge[r][e]) * a.flow_coefficient[r];
      a.flow_static[r][e] = finite_or_fatal(stat, "液状化土圧");
      if (a.side == 0) {
        const double dyn = (0.875 * kh * a.slurry_unit_weight[r]) *
                           std::sqrt(a.liquefied_thickness * a.depth_below_liquefied_top[r][e]);
        a.flow_dynamic[r][e] = finite_or_fatal(dyn, "液状化土圧");
        a.flow_total[r][e] = round_checked(stat + dyn, 3, "液状化土圧");
      } else {
        const double dyn =
            (0.875 * kh * a.water_unit_weight[r]) * std::sqrt(a.water_head * a.depth_below_water[r][e]) +
            (0.875 * kh * a.unit_weight[r]) *
                std::sqrt(a.liquefied_thickness * a.depth_below_liquefied_top[r][e]);
        a.flow_dynamic[r][e] = round_checked(dyn, 3, "液状化土圧");
        a.flow_total[r][e] = round_checked(stat, 3, "液状化土圧");
      }
    }
  }
}

void copy_liquefaction_row(int s, const LiquefactionArea& from, int t, LiquefactionArea& to) {
  to.row_level[t] = from.row_level[s];
  to.thickness[t] = from.thickness[s];
  to.unit_weight[t] = from.unit_weight[s];
  to.soil_type[t] = from.soil_type[s];
  to.friction_angle[t] = from.friction_angle[s];
  to.wall_friction_angle[t] = from.wall_friction_angle[s];
  to.cohesion[t] = from.cohesion[s];
  to.overburden[t] = from.overburden[s];
  to.surcharge[t] = from.surcharge[s];
  to.liquefied[t] = from.liquefied[s];
  to.depth_below_water[t] = from.depth_below_water[s];
  to.depth_below_liquefied_top[t] = from.depth_below_liquefied_top[s];
  to.seismic_coefficient[t] = from.seismic_coefficient[s];
  to.slurry_unit_weight[t] = from.slurry_unit_weight[s];
  to.water_unit_weight[t] = from.water_unit_weight[s];
  to.flow_coefficient[t] = from.flow_coefficient[s];
  to.flow_dynamic[t] = from.flow_dynamic[s];
  to.flow_static[t] = from.flow_static[s];
  to.flow_total[t] = from.flow_total[s];
  to.water_head = from.water_head;
  to.liquefied_thickness = from.liquefied_thickness;
}

int insert_liquefaction_level(LiquefactionArea& a, double level, const char* what) {
  int i = -1;
  for (int r = 0; r < a.row_count; ++r) {
    if (a.row_level[r][0] >= level && level >= a.row_level[r][1]) { i = r; break; }
  }
  if (i < 0) return a.row_count + 1;
  if (std::fabs(level - a.row_level[i][0]) < 0.001) return i;
  if (std::fabs(level - a.row_level[i][1]) < 0.001) return i + 1;
  require_capacity(a.row_count + 1, kMaxAreaRows, what);
  for (int r = a.row_count - 1; r >= i; --r) copy_liquefaction_row(r, a, r + 1, a);
  a.row_level[i][1] = level;
  a.row_level[i + 1][0] = level;
  a.row_count += 1;
  return i + 1;
}

void compute_table_area_pressure(LiquefactionArea& a, double lwl) {
  double sum = 0;
  for (int i = a.first_row; i < a.row_count; ++i) {
    if (i < 0) continue;
    a.thickness[i] = a.row_level[i][0] - a.row_level[i][1];
    const double bottom = sum + round_checked(a.thickness[i] * a.unit_weight[i], 3, "有効上載圧");
    a.overburden[i] = {sum, bottom};
    sum = bottom;
  }
  set_liquefied_range_depths(a, lwl);
  compute_liquefaction_pressure(a);
}

}  // namespace grulen
