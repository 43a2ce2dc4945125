// Earth-pressure and residual-water-pressure pages of the earth-pressure
// document.
#include <algorithm>

#include "daskev/page_util.h"
#include "daskev/pressure_pages.h"

namespace daskev {
namespace {

using pageutil::close_table;
using pageutil::deg;
using pageutil::r;

// The rule for cohesive layers between DL and DL - 10 m.
int dl_rule(const EarthPressurePass& d) { return d.in.swdat.clay_near_seabed_rule; }
int clay_choice_variable(const EarthPressurePass& d) { return d.in.swdat.clay_formula_variable; }

double bottom_of(const grulen::ActiveLayerRow& row) { return row.level - row.thickness; }
double bottom_of(const grulen::PassiveLayerRow& row) { return row.level - row.thickness; }

// Cohesive land layers that reach below DL from above DL - 10 m.
int zone_count(const EarthPressurePass& d) {
  const auto& rows = d.t.active_layer_rows;
  int z = 0;
  for (int i = pageutil::active_first(d); i <= rows.count - 2; ++i) {
    const auto& row = pageutil::active_row(d, i);
    if (row.soil_type == 1 && bottom_of(row) <= d.dl - 0.0001 && row.level > d.dl - 10) ++z;
  }
  return z;
}

bool top_in_zone(const EarthPressurePass& d, const grulen::ActiveLayerRow& row) {
  return dl_rule(d) == 4 && d.dl - 10 < row.level && row.level <= d.dl;
}
bool bottom_in_zone(const EarthPressurePass& d, const grulen::ActiveLayerRow& row) {
  const double b = r(bottom_of(row), 3);
  return (dl_rule(d) == 1 || dl_rule(d) == 4) && d.dl - 10 <= b && b < d.dl;
}

void soil_constant_head(ReportFile& f, const char* pfm, double slope, double delta, double psi) {
  f.place(0, pfm);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) f.repeat_head(pfm);
    f.fieldf(99, "%5.1lf", slope);
    f.fieldf(98, "%5.1lf", delta);
    f.fieldf(97, "%5.1lf", psi);
  }
}

// Friction angle and cohesion of a layer on the soil-constant pages.
template <typename Row>
void soil_strength_fields(ReportFile& f, const Row& row) {
  if (row.soil_type == 1) {
    f.field(3, "───");
    f.fieldf(4, "%8.3lf", row.cohesion[0]);
    f.fieldf(5, "%8.3lf", row.cohesion[1]);
  } else if (row.soil_type == 2) {
    f.fieldf(3, "%6.1lf", r(deg(row.friction_angle), 1));
    f.fieldf(4, "%8.3lf", row.cohesion[0]);
    f.fieldf(5, "%8.3lf", row.cohesion[1]);
  } else {
    f.fieldf(3, "%6.1lf", r(deg(row.friction_angle), 1));
    f.field(4, "────");
    f.field(5, "────");
  }
}

template <typename Row>
void layer_extent_fields(ReportFile& f, const Row& row) {
  f.fieldf(0, "%6.2lf", row.level);
  f.fieldf(1, "%6.2lf", bottom_of(row));
  f.fieldf(2, "%6.2lf", row.thickness);
}

// The two formula values of a cohesive layer end on the variable-state page.
void variable_clay_end(ReportFile& f, const EarthPressurePass& d, bool in_zone, int field1, int field2, int mark,
                       double part1, double part2) {
  if (in_zone) {
    f.field(field1, "────");
    f.field(field2, "────");
    f.field(mark, "※");
    return;
  }
  switch (clay_choice_variable(d)) {
    case 1:
      f.fieldf(field1, "%8.3lf", part1);
      f.fieldf(field2, "%8.3lf", part2);
      break;
    case 2:
      f.fieldf(field1, "%8.3lf", part1);
      f.field(field2, "────");
      break;
    default:
      f.field(field1, "────");
      f.fieldf(field2, "%8.3lf", part2);
      break;
  }
}

}  // namespace

void write_active_soil_constants(ReportFile& f, const EarthPressurePass& d) {
  const int c = d.t.active_layer_rows.count;
  const int g = pageutil::active_first(d);
  const int m12 = dl_rule(d);
  const int z = m12 == 4 ? zone_count(d) : 0;
  f.block(3 * (c - g) + 5 + (d.s == 1 && m12 == 4 && z > 0 ? 2 : 0));
  f.heading(2, "主働土圧の算定");
  f.spacer();
  f.heading(3, "土質定数");
  f.spacer();
  soil_constant_head(f, d.s == 0 ? "JO_DTT1.PFM" : "JS_DTT1.PFM", d.in.joken.land_slope_angle,
                     d.body.land.wall_friction_factored, d.in.cstm1.wall_inclination);
  for (int i = g; i <= c - 2; ++i) {
    const auto& row = pageutil::active_row(d, i);
    f.place(0, d.s == 0 ? "JO_DTT2.PFM" : "JS_DTT2.PFM");
    layer_extent_fields(f, row);
    soil_strength_fields(f, row);
    f.fieldf(6, "%8.3lf", row.unit_weight);
    f.fieldf(7, "%8.3lf", r(row.thickness * row.unit_weight, 3));
    if (d.s != 1) continue;
    const int digits = d.in.add3.seismic_decimals;
    f.fieldf(8, "%6.*lf", digits, row.seismic_coefficient[0]);
    f.fieldf(10, "%6.1lf", deg(row.seismic_angle[0]));
    const double b = r(bottom_of(row), 3);
    const bool shown = b >= d.in.joken.residual_water_level || (m12 != 1 && m12 != 4) || row.soil_type != 1 ||
                       b >= d.dl || b < d.dl - 10;
    if (shown || b <= d.dl - 10) {
      f.fieldf(9, "%6.*lf", digits, row.seismic_coefficient[1]);
      f.fieldf(11, "%6.1lf", deg(row.seismic_angle[1]));
    } else {
      f.field(9, "───");
      f.field(11, "───");
      if (m12 == 4) f.field(99, "※");
    }
  }
  close_table(f);
  if (d.s == 1 && m12 == 4 && z > 0) {
    f.place(0, "JS_DLMSG.PFM");
    f.field(77, pageutil::seabed_word(d.in));
  }
}

void write_active_pressure_coefficients(ReportFile& f, const EarthPressurePass& d) {
  const int c = d.t.active_layer_rows.count;
  const int g = pageutil::active_first(d);
  const int m12 = dl_rule(d);
  const int z = m12 != 2 ? zone_count(d) : 0;
  const bool notes = d.s == 1 && m12 != 2 && z > 0;
  f.block(2 * (c - g) + 3 + (notes ? 2 : 0));
  f.heading(3, "土圧係数及び、土圧強度の算定");
  f.spacer();
  const char* head = d.s == 0 ? "JO_DTK1.PFM" : "JS_DTK1.PFM";
  f.place(0, head);
  f.repeat_head(head);
  for (int i = g; i <= c - 2; ++i) {
    const auto& row = pageutil::active_row(d, i);
    const auto& pr = pageutil::active_pressure(d, i);
    f.place(0, d.s == 0 ? "JO_DTK2.PFM" : "JS_DTK2.PFM");
    f.fieldf(0, "%6.2lf", row.level);
    f.fieldf(1, "%6.2lf", bottom_of(row));
    f.fieldf(2, "%8.3lf", row.overburden[0]);
    f.fieldf(3, "%8.3lf", row.overburden[1]);
    f.fieldf(4, "%8.2lf", r(row.surcharge[0], 2));
    f.fieldf(5, "%8.2lf", r(row.surcharge[1], 2));
    const double angle_top = r(deg(row.collapse_angle_top), 1);
    const double angle_bottom = r(deg(row.collapse_angle_bottom), 1);
    if (d.s == 0) {
      if (row.soil_type == 1) {
        f.field(14, "───");
        f.field(15, "───");
        f.field(6, "────");
        f.field(7, "────");
        const int choice = d.in.nirt.clay_formula_persistent;
        if (choice == 0 || choice == 1) {
          f.fieldf(8, "%8.3lf", pr.part1_top);
          f.fieldf(9, "%8.3lf", pr.part1_bottom);
        } else {
          f.field(8, "────");
          f.field(9, "────");
        }
        if (choice == 1) {
          f.field(10, "────");
          f.field(11, "────");
        } else {
          f.fieldf(10, "%8.3lf", pr.part2_top);
          f.fieldf(11, "%8.3lf", pr.part2_bottom);
        }
      } else if (row.soil_type == 2) {
        f.fieldf(14, "%6.1lf", angle_top);
        f.fieldf(15, "%6.1lf", angle_bottom);
        f.field(6, "────");
        f.field(7, "────");
        f.fieldf(8, "%8.3lf", pr.part1_top);
        f.fieldf(9, "%8.3lf", pr.part1_bottom);
        f.fieldf(10, "%8.3lf", pr.part2_top);
        f.fieldf(11, "%8.3lf", pr.part2_bottom);
      } else {
        f.fieldf(14, "%6.1lf", angle_top);
        f.fieldf(15, "%6.1lf", angle_bottom);
        f.fieldf(6, "%8.4lf", pr.ka_top);
        f.fieldf(7, "%8.4lf", pr.ka_bottom);
        for (int n = 8; n <= 11; ++n) f.field(n, "────");
      }
      f.fieldf(12, "%8.3lf", pr.intensity_top);
      f.fieldf(13, "%8.3lf", pr.intensity_bottom);
    } else {
      if (row.soil_type == 1) {
        f.fieldf(6, "%6.1lf", angle_top);
        f.field(8, "────");
        variable_clay_end(f, d, top_in_zone(d, row), 10, 12, 98, pr.part1_top, pr.part2_top);
        f.fieldf(7, "%6.1lf", angle_bottom);
        f.field(9, "────");
        variable_clay_end(f, d, bottom_in_zone(d, row), 11, 13, 99, pr.part1_bottom, pr.part2_bottom);
      } else if (row.soil_type == 2) {
        f.fieldf(6, "%6.1lf", angle_top);
        f.fieldf(7, "%6.1lf", angle_bottom);
        f.field(8, "────");
        f.field(9, "────");
        f.fieldf(10, "%8.3lf", pr.part1_top);
        f.fieldf(12, "%8.3lf", pr.part2_top);
        f.fieldf(11, "%8.3lf", pr.part1_bottom);
        f.fieldf(13, "%8.3lf", pr.part2_bottom);
      } else {
        f.fieldf(6, "%6.1lf", angle_top);
        f.fieldf(7, "%6.1lf", angle_bottom);
        f.fieldf(8, "%8.4lf", pr.ka_top);
        f.fieldf(9, "%8.4lf", pr.ka_bottom);
        for (int n = 10; n <= 13; ++n) f.field(n, "────");
      }
      f.fieldf(14, "%8.3lf", pr.intensity_top);
      f.fieldf(15, "%8.3lf", pr.intensity_bottom);
    }
  }
  close_table(f);
  if (notes) {
    if (m12 == 1) {
      f.place(0, "JS_10MSG.PFM");
      write_pressure_at_seabed(f, d, z, 1);
    } else if (m12 == 3) {
      if (d.in.add2.compare_clay_top_near_seabed == 1) write_pressure_at_seabed(f, d, z, 0);
    } else {
      f.place(0, "JS_HKMSG.PFM");
      write_pressure_at_seabed(f, d, z, 2);
    }
  }

  // Layers whose intensity changes sign within them.
  int negative = 0;
  for (int i = g; i <= c - 1; ++i)
    if (pageutil::active_row(d, i).zero_flag == 1) ++negative;
  if (negative > 0) {
    f.block(negative + 3);
    f.place(0, "FU_DAT1.PFM");
    for (int i = g; i <= c - 1; ++i) {
      const auto& row = pageutil::active_row(d, i);
      if (row.zero_flag != 1) continue;
      f.place(0, "FU_DAT2.PFM");
      f.fieldf(0, "%7.2lf", row.level);
      f.fieldf(1, "%7.2lf", bottom_of(row));
      f.fieldf(2, "%7.2lf", row.zero_level);
    }
    f.spacer();
  }
}

void write_pressure_at_seabed(ReportFile& f, const EarthPressurePass& d, int count, int mode) {
  const int c = d.t.active_layer_rows.count;
  const int g = pageutil::active_first(d);
  const int clay = clay_choice_variable(d);
  const bool show_a = clay == 1 || clay == 2;
  const bool show_b = clay == 1 || clay == 3;
  struct Values {
    double level, overburden, surcharge, cohesion, a, b;
  };
  auto values = [](const grulen::ActiveLayerRow& row, const grulen::ActiveLayerPressure& pr, int m) {
    if (m == 0)
      return Values{row.level, row.dl_overburden[0], r(row.surcharge[0], 2), row.dl_cohesion[0], pr.dl_part1,
                    pr.dl_part2};
    return Values{bottom_of(row), row.dl_overburden[1], r(row.surcharge[1], 2), row.dl_cohesion[1],
                  pr.part1_bottom, pr.part2_bottom};
  };
  auto larger = [](const Values& v) { return v.a > v.b ? v.a : v.b; };
  const bool river = d.in.swdat.mode != 0;
  const int m12 = dl_rule(d);
  if (m12 == 1 || m12 == 3) {
    f.block(count + 4);
    f.place(0, "JS_TOK1.PFM");
    if (mode == 0)
      f.field(99, river ? "(河床面位置での土圧強度)" : "(海底面位置での土圧強度)");
    else
      f.field(99, river ? "(河床面下－１０ｍ位置での土圧強度)" : "(海底面下－１０ｍ位置での土圧強度)");
  } else {
    f.block(2 * count + 4);
    f.place(0, "JS_TOK4.PFM");
    f.field(77, pageutil::seabed_word(d.in));
  }
  for (int i = g; i <= c - 2; ++i) {
    const auto& row = pageutil::active_row(d, i);
    if (!(row.soil_type == 1 && r(bottom_of(row), 3) < d.dl && row.level > d.dl - 10)) continue;
    const auto& pr = pageutil::active_pressure(d, i);
    if (m12 == 1 || m12 == 3) {
      const Values v = values(row, pr, mode);
      f.place(0, "JS_TOK2.PFM");
      f.fieldf(0, "%6.2lf", v.level);
      f.fieldf(1, "%8.3lf", v.overburden);
      f.fieldf(2, "%8.3lf", v.surcharge);
      f.fieldf(3, "%8.3lf", v.cohesion);
      if (show_a) f.fieldf(4, "%8.3lf", v.a); else f.field(4, "────");
      if (show_b) f.fieldf(5, "%8.3lf", v.b); else f.field(5, "────");
      f.fieldf(6, "%8.3lf", larger(v));
    } else {
      f.place(0, "JS_TOK5.PFM");
      for (int m = 0; m < 2; ++m) {
        const Values v = values(row, pr, m);
        const int n = 7 * m;
        f.fieldf(n, "%6.2lf", v.level);
        f.fieldf(n + 1, "%8.3lf", v.overburden);
        f.fieldf(n + 2, "%8.3lf", v.surcharge);
        f.fieldf(n + 3, "%8.3lf", v.cohesion);
        if (show_a) f.fieldf(n + 4, "%8.3lf", v.a); else f.field(n + 4, "────");
        if (show_b) f.fieldf(n + 5, "%8.3lf", v.b); else f.field(n + 5, "────");
        f.fieldf(n + 6, "%8.3lf", larger(v));
      }
    }
  }
  f.spacer();
}

void write_passive_soil_constants(ReportFile& f, const EarthPressurePass& d) {
  const int c = d.t.passive_layer_rows.count;
  const int g = pageutil::passive_first(d);
  f.block(3 * (c - g - 1) + 8);
  f.heading(2, "受働土圧の算定");
  f.spacer();
  f.heading(3, "土質定数");
  f.spacer();
  // The sea side is seen from the other way: slope and wall angle negated
  // (a zero stays a plain zero on the page).
  soil_constant_head(f, d.s == 0 ? "JO_DTT1.PFM" : "JS_DTT1.PFM", -d.in.joken.seabed_slope_angle + 0.0,
                     d.body.sea.wall_friction_factored, -d.in.cstm1.wall_inclination + 0.0);
  for (int i = g; i <= c - 2; ++i) {
    const auto& row = pageutil::passive_row(d, i);
    f.place(0, d.s == 0 ? "JO_DTT2.PFM" : "JS_DTT2.PFM");
    layer_extent_fields(f, row);
    soil_strength_fields(f, row);
    f.fieldf(6, "%8.3lf", row.unit_weight);
    f.fieldf(7, "%8.3lf", r(row.thickness * row.unit_weight, 3));
    if (d.s == 1) {
      const int digits = d.in.add3.seismic_decimals;
      f.fieldf(8, "%6.*lf", digits, row.seismic_coefficient[0]);
      f.fieldf(9, "%6.*lf", digits, row.seismic_coefficient[1]);
      f.fieldf(10, "%6.1lf", r(deg(row.seismic_angle[0]), 1));
      f.fieldf(11, "%6.1lf", r(deg(row.seismic_angle[1]), 1));
    }
  }
  close_table(f);
}

void write_passive_pressure_coefficients(ReportFile& f, const EarthPressurePass& d) {
  const int c = d.t.passive_layer_rows.count;
  const int g = pageutil::passive_first(d);
  f.block(2 * (c - g) + 3);
  f.heading(3, "土圧係数及び、土圧強度の算定");
  f.spacer();
  f.place(0, "JU_DTP1.PFM");
  f.repeat_head("JU_DTP1.PFM");
  for (int i = g; i <= c - 2; ++i) {
    const auto& row = pageutil::passive_row(d, i);
    const auto& pr = pageutil::passive_pressure(d, i);
    f.place(0, "JU_DTP2.PFM");
    f.fieldf(0, "%6.2lf", row.level);
    f.fieldf(1, "%6.2lf", bottom_of(row));
    f.fieldf(2, "%8.3lf", row.overburden[0]);
    f.fieldf(3, "%8.3lf", row.overburden[1]);
    f.fieldf(10, "%8.2lf", row.surcharge[0]);
    f.fieldf(11, "%8.2lf", row.surcharge[1]);
    // Cohesive and c-phi layers resist by S + w + 2c: no angle, no Kp.
    if (row.soil_type == 1 || row.soil_type == 2) {
      f.field(8, "───");
      f.field(9, "───");
      f.field(4, "────");
      f.field(5, "────");
    } else {
      f.fieldf(8, "%6.1lf", r(deg(row.collapse_angle_top), 1));
      f.fieldf(9, "%6.1lf", r(deg(row.collapse_angle_bottom), 1));
      f.fieldf(4, "%8.4lf", pr.kp_top);
      f.fieldf(5, "%8.4lf", pr.kp_bottom);
    }
    f.fieldf(6, "%8.3lf", pr.intensity_top);
    f.fieldf(7, "%8.3lf", pr.intensity_bottom);
  }
  close_table(f);
}

namespace {

template <typename RowT, typename Intensity>
void direct_pressure(ReportFile& f, const char* heading, const char* symbol, const RowT& rows, int g,
                     Intensity intensity) {
  const int c = rows.count;
  f.block(3 * (c - g - 1) + 5);
  f.heading(2, heading);
  f.spacer();
  f.place(0, "NDATS1.PFM");
  f.field(98, symbol);
  f.repeat_head("NDATS1.PFM");
  f.field(98, symbol);
  for (int i = g; i <= c - 2; ++i) {
    check_capacity(i + 1, grulen::kMaxRows, "土層行");
    const auto& row = rows.rows[static_cast<std::size_t>(i)];
    f.place(0, "NDATS2.PFM");
    layer_extent_fields(f, row);
    auto [top, bottom] = intensity(i);
    f.fieldf(3, "%8.3lf", top);
    f.fieldf(4, "%8.3lf", bottom);
  }
  close_table(f);
}

}  // namespace

void write_direct_active_pressure(ReportFile& f, const EarthPressurePass& d) {
  direct_pressure(f, "主働土圧", "Ｐ$Sa$Z", d.t.active_layer_rows, pageutil::active_first(d), [&](int i) {
    const auto& p = pageutil::active_pressure(d, i);
    return std::pair{p.intensity_top, p.intensity_bottom};
  });
}

void write_direct_passive_pressure(ReportFile& f, const EarthPressurePass& d) {
  direct_pressure(f, "受働土圧", "Ｐ$Sp$Z", d.t.passive_layer_rows, pageutil::passive_first(d), [&](int i) {
    const auto& p = pageutil::passive_pressure(d, i);
    return std::pair{p.intensity_top, p.intensity_bottom};
  });
}

int write_residual_water_pressure(ReportFile& f, const EarthPressurePass& d) {
  const double pw = d.p.totals.residual_water_pressure;
  const bool direct = d.in.add3.pressure_by_tables == 1;
  f.block(direct && pw > 0 ? 6 : 4);
  f.heading(2, "残留水圧強度");
  if (!(pw > 0)) {
    f.place(0, "RWL_KYO2.PFM");
    return 1;
  }
  if (direct) {
    f.spacer();
    f.spacer();
    f.fieldf(99, "  RWL$Sd$Z = γ$SRWL$Z・RWL$Sk$Z = %6.2lf×%8.2lf(m)  = %8.2lf(m)", d.set.residual_water_factor,
             d.body.common[0], d.body.common[1]);
  }
  f.place(0, "RWL_KYO1.PFM");
  f.fieldf(0, "%7.3lf", d.in.joken.water_unit_weight);
  f.fieldf(1, "%7.3lf", d.body.common[1]);
  f.fieldf(3, "%7.3lf", d.in.joken.lwl);
  f.fieldf(2, "%7.3lf", pw);
  return 0;
}

void write_active_pressure_summary(ReportFile& f, const EarthPressurePass& d) {
  const int c = d.t.active_layer_rows.count;
  const int top = d.t.rows.superstructure_top_row;
  f.block(2 * (c - 1 - top) + 4);
  f.heading(2, "主働土圧強度・残留水圧強度のまとめ");
  f.spacer();
  f.place(0, "KYO_MTM1.PFM");
  for (int i = std::max(top, 0); i <= c - 2; ++i) {
    const auto& row = pageutil::active_row(d, i);
    const auto& pr = pageutil::active_pressure(d, i);
    f.place(0, "KYO_MTM2.PFM");
    f.fieldf(0, "%6.2lf", row.level);
    f.fieldf(1, "%6.2lf", bottom_of(row));
    f.fieldf(2, "%8.3lf", pr.intensity_top);
    f.fieldf(3, "%8.3lf", pr.intensity_bottom);
    f.fieldf(4, "%8.3lf", pr.residual_water_top);
    f.fieldf(5, "%8.3lf", pr.residual_water_bottom);
    f.fieldf(6, "%8.3lf", pr.intensity_top + pr.residual_water_top);
    f.fieldf(7, "%8.3lf", pr.intensity_bottom + pr.residual_water_bottom);
  }
  f.spacer();
}

void write_pressure_summary(ReportFile& f, const EarthPressurePass& d, int no_residual_water) {
  const int n = pageutil::active_table_count(d);
  const bool water = no_residual_water == 0;
  f.block(2 * n + 3);
  f.heading(2, "土圧強度・残留水圧強度のまとめ");
  f.spacer();
  f.place(0, "E_MTM1.PFM");
  f.field(98, water ? "主働土圧＋残留水圧＋受働側動的圧力" : "     主働土圧＋受働側動的圧力");
  f.repeat_head("E_MTM1.PFM");
  pageutil::walk_pressure_segments(d, [&](int, const grulen::ActivePressureLevel& a, double next_level,
                                          const grulen::PassivePressureLevel* p) {
    f.place(0, "E_MTM2.PFM");
    f.fieldf(0, "%6.2lf", a.level);
    f.fieldf(1, "%6.2lf", next_level);
    f.fieldf(2, "%8.3lf", a.adopted_top);
    f.fieldf(5, "%8.3lf", a.adopted_bottom);
    if (water) {
      f.fieldf(3, "＋%8.3lf", a.residual_water_top);
      f.fieldf(12, "＋%8.3lf", a.front_flow_dynamic_top);
      f.fieldf(6, "＋%8.3lf", a.residual_water_bottom);
      f.fieldf(13, "＋%8.3lf", a.front_flow_dynamic_bottom);
    } else {
      f.fieldf(3, "＋%8.3lf", a.front_flow_dynamic_top);
      f.field(12, "          ");
      f.fieldf(6, "＋%8.3lf", a.front_flow_dynamic_bottom);
      f.field(13, "          ");
    }
    const double sum_top = a.adopted_top + a.residual_water_top + a.front_flow_dynamic_top;
    const double sum_bottom = a.adopted_bottom + a.residual_water_bottom + a.front_flow_dynamic_bottom;
    f.fieldf(4, "%8.3lf", sum_top);
    f.fieldf(7, "%8.3lf", sum_bottom);
    if (!p) {
      f.field(8, "────");
      f.field(9, "────");
      f.fieldf(10, "%8.3lf", sum_top);
      f.fieldf(11, "%8.3lf", sum_bottom);
    } else {
      f.fieldf(8, "%8.3lf", p->adopted_top);
      f.fieldf(9, "%8.3lf", p->adopted_bottom);
      f.fieldf(10, "%8.3lf", sum_top - p->adopted_top);
      f.fieldf(11, "%8.3lf", sum_bottom - p->adopted_bottom);
    }
  });
  close_table(f);
}

}  // namespace daskev
