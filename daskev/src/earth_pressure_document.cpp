// The earth-pressure document "JD%d%d2DAT.PDT" of one state and kind of
// values: its frame, the design-value blocks and the seismic coefficients
// of every layer of the variable state.
#include <cmath>
#include <vector>

#include "daskev/earth_pressure_document.h"
#include "daskev/load_figure.h"
#include "daskev/page_util.h"
#include "daskev/pressure_figure.h"

namespace daskev {
namespace {

using pageutil::deg;

bool direct_mode(const englib::CalInput& in) { return in.add3.pressure_by_tables == 1; }

void factor_row(ReportFile& f, const char* symbol, const char* name, double factor) {
  f.place(0, "DGANMA1.PFM");
  f.field(0, symbol);
  f.field(1, name);
  f.fieldf(2, "%8.2lf", factor);
}

// Which table of seismic coefficients a record prints.
enum class SeismicTable { TwoTerm, Surcharge, Standard };
SeismicTable table_of(const grulen::ApparentSeismicRecord& a) {
  return a.formula == 3 ? SeismicTable::TwoTerm : a.formula == 2 ? SeismicTable::Surcharge : SeismicTable::Standard;
}

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool in_zone_top(int i, const grulen::ApparentSeismicRecord& a) {
  const double t = a.layer_level[u(i)][0];
  return a.dl_rule == 4 && a.soil_type[u(i)] == 1 && a.dl - 10 < t && (t < a.dl || std::fabs(t - a.dl) < 0.001);
}
bool in_zone_bottom(int i, const grulen::ApparentSeismicRecord& a) {
  const double b = a.layer_level[u(i)][1];
  return (a.dl_rule == 1 || a.dl_rule == 4) && a.soil_type[u(i)] == 1 && a.dl - 10 < b && b < a.dl;
}

// The layers of the record a page may list, checked against its arrays.
void check_layers(const grulen::ApparentSeismicRecord& a) {
  check_capacity(a.layer_count, grulen::kMaxRows, "見かけの震度の土層");
}

// Dash decisions of one row of a seismic table.
struct RowDashes {
  bool water = false;  // the water products of the surcharge form
  bool top_coefficient = false, top_angle = false;
  bool bottom_coefficient = false, bottom_angle = false;
};

RowDashes land_dashes(int i, const grulen::ApparentSeismicRecord& a) {
  const int g = a.water_layer;
  const bool air = i < g;
  const bool water_top = i == g && a.water_mode == 2 && table_of(a) != SeismicTable::Surcharge;
  RowDashes d;
  d.water = air;
  d.top_coefficient = air || water_top || in_zone_top(i, a);
  d.top_angle = !air && in_zone_top(i, a);
  d.bottom_coefficient = air || in_zone_bottom(i, a);
  d.bottom_angle = !air && in_zone_bottom(i, a);
  return d;
}

RowDashes sea_dashes(int i, const grulen::ApparentSeismicRecord& a) {
  const int g = a.water_layer;
  const bool air = i < g;
  const bool water_top = i == g && a.water_mode == 2 && table_of(a) != SeismicTable::Surcharge;
  const bool no_angle = a.soil_type[u(i)] != 0 && a.soil_type[u(i)] != 3;
  RowDashes d;
  d.water = air || no_angle;
  d.top_coefficient = air || water_top || no_angle;
  d.top_angle = no_angle;
  d.bottom_coefficient = air || no_angle;
  d.bottom_angle = no_angle;
  return d;
}

void coefficient_field(ReportFile& f, int n, bool dash, const grulen::ApparentSeismicRecord& a, double v) {
  if (dash) f.field(n, "───"); else f.fieldf(n, "%6.*lf", a.digits, v);
}
void angle_field(ReportFile& f, int n, bool dash, double radians) {
  if (dash) f.field(n, "───"); else f.fieldf(n, "%6.1lf", deg(radians));
}

void seismic_table(ReportFile& f, const grulen::ApparentSeismicRecord& a, bool sea) {
  check_layers(a);
  const int n = a.layer_count;
  const SeismicTable table = table_of(a);
  f.heading(3, sea ? "受働側" : "主働側");
  f.spacer();
  const char* head = table == SeismicTable::TwoTerm ? "ARAYOKO1.PFM" : table == SeismicTable::Surcharge ? "NIKEN1.PFM"
                                                                                                        : "HYOJN1.PFM";
  f.place(0, head);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) f.repeat_head(head);
    f.fieldf(98, "%6.*lf", a.digits, a.air_coefficient);
    if (table == SeismicTable::TwoTerm) f.fieldf(97, "%8.3lf", n > 0 ? a.wet_weight_sum[u(n - 1)] : 0.0);
  }
  for (int i = std::max(a.ground_layer, 0); i < n; ++i) {
    const RowDashes d = sea ? sea_dashes(i, a) : land_dashes(i, a);
    const auto& level = a.layer_level[u(i)];
    const bool air = i < a.water_layer;
    if (table == SeismicTable::TwoTerm) {
      f.place(0, "ARAYOKO2.PFM");
      f.fieldf(0, "%6.2lf", level[0]);
      f.fieldf(1, "%6.2lf", level[1]);
      f.fieldf(2, "%6.2lf", a.thickness[u(i)]);
      f.fieldf(3, "%8.3lf", a.saturated_unit_weight[u(i)]);
      f.fieldf(4, "%8.3lf", a.unit_weight[u(i)]);
      if (air) {
        f.field(5, "────");
        f.field(6, "────");
      } else {
        f.fieldf(5, "%8.3lf", a.saturated_weight_sum[u(i)]);
        f.fieldf(6, "%8.3lf", a.submerged_weight_sum[u(i)]);
      }
      f.fieldf(7, "%8.2lf", a.surcharge[u(i)][1]);
      coefficient_field(f, 8, d.top_coefficient, a, a.coefficient[u(i)][0]);
      angle_field(f, 10, d.top_angle, a.angle[u(i)][0]);
      coefficient_field(f, 9, d.bottom_coefficient, a, a.coefficient[u(i)][1]);
      angle_field(f, 11, d.bottom_angle, a.angle[u(i)][1]);
    } else if (table == SeismicTable::Surcharge) {
      f.place(0, "NIKEN2.PFM");
      f.fieldf(0, "%6.2lf", level[0]);
      f.fieldf(1, "%6.2lf", level[1]);
      f.fieldf(2, "%6.2lf", a.thickness[u(i)]);
      f.fieldf(3, "%8.3lf", a.unit_weight[u(i)]);
      f.fieldf(4, "%8.3lf", a.effective_overburden[u(i)][0]);
      f.fieldf(5, "%8.3lf", a.effective_overburden[u(i)][1]);
      f.fieldf(6, "%8.2lf", a.surcharge[u(i)][0]);
      f.fieldf(7, "%8.2lf", a.surcharge[u(i)][1]);
      if (d.water) {
        f.field(8, "────");
        f.field(10, "───");
      } else {
        f.fieldf(8, "%8.3lf", a.water_unit_weight * a.depth_below_water[u(i)][0]);
        coefficient_field(f, 10, d.top_coefficient, a, a.coefficient[u(i)][0]);
      }
      angle_field(f, 12, d.top_angle, a.angle[u(i)][0]);
      if (d.water) {
        f.field(9, "────");
        f.field(11, "───");
      } else {
        f.fieldf(9, "%8.3lf", a.water_unit_weight * a.depth_below_water[u(i)][1]);
        coefficient_field(f, 11, d.bottom_coefficient, a, a.coefficient[u(i)][1]);
      }
      angle_field(f, 13, d.bottom_angle, a.angle[u(i)][1]);
    } else {
      f.place(0, "HYOJN2.PFM");
      f.fieldf(0, "%6.2lf", level[0]);
      f.fieldf(1, "%6.2lf", level[1]);
      f.fieldf(2, "%6.2lf", a.thickness[u(i)]);
      f.fieldf(3, "%8.3lf", a.saturated_unit_weight[u(i)]);
      coefficient_field(f, 4, d.top_coefficient, a, a.coefficient[u(i)][0]);
      angle_field(f, 6, d.top_angle, a.angle[u(i)][0]);
      coefficient_field(f, 5, d.bottom_coefficient, a, a.coefficient[u(i)][1]);
      angle_field(f, 7, d.bottom_angle, a.angle[u(i)][1]);
    }
  }
  if (table == SeismicTable::TwoTerm) {
    f.place(0, "ARAYOKO3.PFM");
    f.end_repeat();
    f.end_table();
  } else {
    pageutil::close_table(f);
  }
}

// Cohesive layers reaching below DL from above DL - 10 m.
bool interpolated_layer(int i, const grulen::ApparentSeismicRecord& a) {
  const auto& level = a.layer_level[u(i)];
  return a.soil_type[u(i)] == 1 && level[1] < a.dl && level[0] > a.dl - 10;
}

std::vector<LoadLevelRow> load_rows(const grulen::PressureLevelList& list) {
  std::vector<LoadLevelRow> rows;
  for (int i = 0; i < list.count && i < grulen::kMaxLevelEntries; ++i) {
    const auto& e = list.rows[u(i)];
    rows.push_back({e.level, e.value_top, e.value_bottom});
  }
  return rows;
}

}  // namespace

void write_partial_factors(ReportFile& f, const EarthPressurePass& d) {
  const auto& set = d.set;
  const std::size_t s = u(d.s);
  f.block(d.s == 0 ? 11 : 12);
  f.heading(2, "部分係数及び設計用値");
  f.spacer();
  f.heading(3, "土圧、残留水圧計算用部分係数");
  f.spacer();
  factor_row(f, "tanφ'", "せん断抵抗角φの正接", set.tan_phi_factor);
  factor_row(f, "c'", "粘着力", set.cohesion_factor);
  factor_row(f, "w", "単位体積重量", set.unit_weight_factor);
  factor_row(f, "δ", "壁面摩擦角", set.wall_friction_factor[s]);
  factor_row(f, "q", "上載荷重", set.surcharge_factor[s]);
  factor_row(f, "RWL", "残留水位", set.residual_water_factor);
  if (d.s == 1) factor_row(f, "kh", "照査用震度", set.seismic_factor);
  f.spacer();
}

void write_layer_design_values(ReportFile& f, const EarthPressurePass& d, const grulen::PartialFactorPrintRecord& rec,
                               int side) {
  const std::size_t s = u(d.s);
  const englib::CalInput& in = d.in;
  const bool numbered = side == 0 && in.swdat.ground_shape == 2 && in.swdat.surcharge_method == 2;
  check_capacity(rec.surcharge_count, 25, "上載荷重の設計用値");
  check_capacity(rec.layer_count, 25, "設計用値の土層");
  const int b = (side == 1 || in.swdat.ground_shape == 1 || in.swdat.surcharge_method == 1) ? 1
                                                                                               : rec.surcharge_count + 1;
  f.block(b + 4);
  f.heading(3, side == 0 ? "主働側土層に関する設計用値" : "受働側土層に関する設計用値");
  f.spacer();
  f.spacer(2);
  f.fieldf(99, "  δ$Sd$Z = γ$Sδ$Z・δ$Sk$Z = %6.2lf×%8.1lf(°)    = %8.1lf(°)", d.set.wall_friction_factor[s],
           rec.wall_friction_input, rec.wall_friction_factored);
  const double factor = d.set.surcharge_factor[s];
  if (numbered) {
    f.spacer(2);
    f.fieldf(99, "  q$Sd%d$Z = γ$Sq$Z ・q$Sk%d$Z = %6.2lf×%8.2lf(kN/m$U2$Z) = %8.2lf(kN/m$U2$Z)", 1, 1, factor,
             rec.surcharge_unfactored[0][0], rec.surcharge_factored[0][0]);
    for (int i = 0; i < rec.surcharge_count; ++i) {
      f.spacer(2);
      f.fieldf(99, "  q$Sd%d$Z = γ$Sq$Z ・q$Sk%d$Z = %6.2lf×%8.2lf(kN/m$U2$Z) = %8.2lf(kN/m$U2$Z)", i + 2, i + 2,
               factor, rec.surcharge_unfactored[u(i)][1], rec.surcharge_factored[u(i)][1]);
    }
  } else if (rec.surcharge_count > 0) {
    f.spacer(2);
    f.fieldf(99, "  q$Sd $Z = γ$Sq$Z ・q$Sk $Z = %6.2lf×%8.2lf(kN/m$U2$Z) = %8.2lf(kN/m$U2$Z)", factor,
             rec.surcharge_unfactored[0][1], rec.surcharge_factored[0][1]);
  }
  f.spacer(2);

  const int first = std::max(rec.first_layer_row, 0);
  const int n = rec.layer_count;
  f.block(3 * (n - first) + 3);
  f.place(0, "SVALUE01.PFM");
  for (int i = first; i < n; ++i) {
    f.place(0, "SVALUE02.PFM");
    f.fieldf(0, "%1.2lf", rec.levels[u(i)][0]);
    f.fieldf(1, "%1.2lf", rec.levels[u(i)][1]);
    const int type = rec.soil_type[u(i)];
    if (type == 0 || type == 3) {
      f.fieldf(2, "%1.1lf", rec.friction_angle_input[u(i)]);
      f.fieldf(3, "%1.4lf", rec.tan_phi_factored[u(i)]);
      f.fieldf(4, "%1.1lf", rec.friction_angle_factored[u(i)]);
      for (int k = 5; k <= 8; ++k) f.field(k, " ────");
    } else {
      f.field(2, " ───");
      f.field(3, " ────");
      f.field(4, " ───");
      f.fieldf(5, "%1.3lf", rec.cohesion_input[u(i)][0]);
      f.fieldf(6, "%1.3lf", rec.cohesion_input[u(i)][1]);
      f.fieldf(7, "%1.3lf", rec.cohesion_factored[u(i)][0]);
      f.fieldf(8, "%1.3lf", rec.cohesion_factored[u(i)][1]);
    }
  }
  f.spacer();
  f.block((n - first) + 3);
  f.place(0, "SVALUE03.PFM");
  for (int i = first; i < n; ++i) {
    f.place(0, "SVALUE04.PFM");
    f.fieldf(0, "%1.2lf ～%7.2lf", rec.levels[u(i)][0], rec.levels[u(i)][1]);
    for (int w = 0; w < 3; ++w) {
      f.fieldf(2 + 2 * w, "%1.3lf", rec.unit_weight_input[u(i)][u(w)]);
      f.fieldf(3 + 2 * w, "%1.3lf", rec.unit_weight_factored[u(i)][u(w)]);
    }
  }
  f.spacer();
}

void write_residual_water_design_values(ReportFile& f, const EarthPressurePass& d) {
  f.block(4);
  f.heading(3, "残留水位に関する設計用値");
  f.spacer();
  f.spacer(2);
  f.fieldf(99, "  RWL$Sd$Z = γ$SRWL$Z・RWL$Sk$Z = %6.2lf×%8.2lf(m)  = %8.2lf(m)", d.set.residual_water_factor,
           d.body.common[0], d.body.common[1]);
  f.spacer(2);
}

void write_seismic_design_values(ReportFile& f, const EarthPressurePass& d) {
  f.block(4);
  f.heading(3, "照査用震度に関する設計用値");
  f.spacer();
  f.spacer(2);
  f.fieldf(99, "  kh$Sd$Z = γ$Skh$Z・kh$Sk$Z = %6.2lf×%8.2lf        = %8.2lf", d.set.seismic_factor,
           d.body.common[2], d.body.common[3]);
  f.spacer(2);
}

void write_design_value_blocks(ReportFile& f, const EarthPressurePass& d) {
  write_partial_factors(f, d);
  write_layer_design_values(f, d, d.body.land, 0);
  write_layer_design_values(f, d, d.body.sea, 1);
  write_residual_water_design_values(f, d);
  if (d.s == 1) write_seismic_design_values(f, d);
}

void write_active_layer_seismic_coefficients(ReportFile& f, const EarthPressurePass& d) {
  const auto& a = d.land_seismic;
  check_layers(a);
  const int rows = a.layer_count - a.ground_layer;
  f.block(3 * rows + (a.formula == 3 ? 9 : 8));
  f.heading(2, "各層毎の震度及び、地震合成角");
  f.spacer();
  seismic_table(f, a, false);
  if (a.dl_rule == 3 || a.dl_rule == 4) {
    int count = 0;
    for (int i = std::max(a.ground_layer, 0); i < a.layer_count; ++i)
      if (interpolated_layer(i, a)) ++count;
    if (count > 0) write_seismic_interpolation(f, d, count);
  }
}

void write_passive_layer_seismic_coefficients(ReportFile& f, const EarthPressurePass& d) {
  const auto& a = d.sea_seismic;
  check_layers(a);
  f.block(3 * (a.layer_count - a.ground_layer) + (a.formula == 3 ? 7 : 6));
  seismic_table(f, a, true);
}

void write_seismic_interpolation(ReportFile& f, const EarthPressurePass& d, int count) {
  const auto& a = d.land_seismic;
  if (a.dl_rule != 3 && a.dl_rule != 4) return;
  const char* word = pageutil::seabed_word(d.in);
  if (a.dl_rule == 3) {
    f.block(count + 3);
    f.place(0, "HOKAN01.PFM");
  } else {
    f.block(count + 4);
    f.place(0, a.formula == 3 ? "HOKAN11.PFM" : a.formula == 2 ? "HOKAN21.PFM" : "HOKAN31.PFM");
  }
  f.field(77, word);
  for (int i = std::max(a.ground_layer, 0); i < a.layer_count; ++i) {
    if (!interpolated_layer(i, a)) continue;
    const auto& level = a.layer_level[u(i)];
    const auto& dl = a.dl_coefficient[u(i)];
    if (a.dl_rule == 3) {
      f.place(0, "HOKAN02.PFM");
      f.fieldf(0, "%6.2lf～%6.2lf", level[0], level[1]);
      f.fieldf(2, "%8.*lf", a.digits, dl[0]);
      if (level[0] > a.dl && level[1] < a.dl)
        f.field(3, "─────");
      else
        f.fieldf(3, "%10.*lf", a.digits, a.coefficient[u(i)][0]);
      if (std::fabs(level[1] - (a.dl - 10)) < 0.001)
        f.field(4, "─────");
      else
        f.fieldf(4, "%10.*lf", a.digits, a.coefficient[u(i)][1]);
    } else if (a.formula == 3) {
      f.place(0, "HOKAN12.PFM");
      f.fieldf(0, "%6.2lf～%6.2lf", level[0], level[1]);
      f.fieldf(2, "%6.2lf", a.thickness_at_dl[u(i)]);
      f.fieldf(3, "%8.3lf", a.saturated_weight_sum_at_dl[u(i)]);
      f.fieldf(4, "%8.3lf", a.submerged_weight_sum_at_dl[u(i)]);
      f.fieldf(5, "%6.*lf", a.digits, dl[0]);
      f.fieldf(6, "%6.1lf", deg(a.dl_angle[u(i)][0]));
    } else if (a.formula == 2) {
      f.place(0, "HOKAN22.PFM");
      f.fieldf(0, "%6.2lf～%6.2lf", level[0], level[1]);
      f.fieldf(2, "%8.3lf", a.effective_overburden_at_dl[u(i)][0]);
      f.fieldf(3, "%8.3lf", a.water_unit_weight * a.depth_below_water_at_dl[u(i)][0]);
      f.fieldf(4, "%6.*lf", a.digits, dl[0]);
      f.fieldf(5, "%6.1lf", deg(a.dl_angle[u(i)][0]));
    } else {
      f.place(0, "HOKAN32.PFM");
      f.fieldf(0, "%6.2lf～%6.2lf", level[0], level[1]);
      f.fieldf(2, "%8.3lf", a.saturated_unit_weight[u(i)]);
      f.fieldf(3, "%6.*lf", a.digits, dl[0]);
      f.fieldf(4, "%6.1lf", deg(a.dl_angle[u(i)][0]));
    }
  }
  f.spacer();
}

int write_earth_pressure_document(const EarthPressurePass& d) {
  const englib::CalInput& in = d.in;
  const bool direct = direct_mode(in);
  ReportFile f = open_report_file(report_format("JD%d%d2DAT.PDT", d.s + 1, d.k));
  f.title(report_title(kCompletedStage, kStateNames[d.s],
                       d.k == 0 ? "土圧及び残留水圧(特性値)" : "土圧及び残留水圧(設計用値)"));
  f.header();
  if (d.k == 0) {
    if (in.swdat.ground_shape == 1 || direct) {
      if (direct) {
        f.heading(0, d.s == 0 ? "永続状態" : "レベル１地震動に関する変動状態");
        f.spacer();
      }
      f.heading(1, "外力の算出(特性値)");
      f.spacer();
    }
  } else {
    f.heading(1, "外力の算出(設計用値)");
    f.spacer();
    if (!direct) write_design_value_blocks(f, d);
  }
  if (d.s == 1 && !direct) {
    write_active_layer_seismic_coefficients(f, d);
    write_passive_layer_seismic_coefficients(f, d);
  }
  if (!direct) {
    write_active_soil_constants(f, d);
    write_active_pressure_coefficients(f, d);
    write_passive_soil_constants(f, d);
    write_passive_pressure_coefficients(f, d);
  } else {
    write_direct_active_pressure(f, d);
    write_direct_passive_pressure(f, d);
  }
  const int r = write_residual_water_pressure(f, d);

  std::vector<double> levels;
  for (int i = 0; i < pageutil::active_table_count(d); ++i) levels.push_back(pageutil::active_level(d, i).level);
  write_pressure_figure(f, d.s, d.k, PressureFigureInput{in, d.t, d.p.totals.residual_water_pressure, levels});

  if (d.s == 1 && in.add3.liquefaction == 1) {
    write_flow_pressure_heading(f);
    write_flow_pressure_side(f, d, d.areas.land_layers);
    write_flow_pressure_side(f, d, d.areas.sea_layers);
    write_flow_pressure_comparison(f, d, d.areas.land_table, d.areas.sea_table);
    write_pressure_summary(f, d, r);
  } else {
    if (r == 0) write_active_pressure_summary(f, d);
    write_active_passive_comparison(f, d);
  }
  write_other_forces(f, d);
  write_virtual_seabed_forces(f, d);
  write_force_moments(f, d);
  write_dynamic_water_pressure(f, d);
  write_all_forces(f, d);
  write_h0(f, d);

  const std::size_t s = u(d.s);
  const std::vector<LoadLevelRow> active = load_rows(d.p.active_list);
  const std::vector<LoadLevelRow> passive = load_rows(d.p.passive_list);
  const std::vector<LoadLevelRow> net = load_rows(d.p.net_list);
  std::vector<std::array<double, 2>> centroids;
  for (int i = 0; i < d.p.earth_piece_count[s] && i < grulen::kMaxForcePieces; ++i)
    centroids.push_back({d.p.earth_pieces[u(i)].centroid_x, d.p.earth_pieces[u(i)].centroid_level});
  const LoadFigureInput load{in,
                             d.s,
                             d.dl,
                             active,
                             passive,
                             net,
                             centroids,
                             d.p.seabed.level[s],
                             d.p.seabed.upper_level[s],
                             d.p.seabed.lower_level[s],
                             d.p.totals.total_force[s],
                             d.p.totals.action_height[s],
                             d.p.water.above_flag,
                             d.p.water.top_level,
                             d.p.water.seabed_pressure};
  write_load_figure(f, d.s, d.k, load);
  write_divided_dynamic_water_pressure(f, d);
  f.close();
  return 0;
}

}  // namespace daskev
