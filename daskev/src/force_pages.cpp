// Force, virtual-seabed and dynamic-water pages of the earth-pressure
// document.
#include <cmath>

#include "daskev/page_util.h"
#include "daskev/pressure_pages.h"

namespace daskev {
namespace {

std::size_t su(int s) { return static_cast<std::size_t>(s); }

const englib::RecordList<englib::OtherForceRecord, englib::kMaxOtherForces>& other_force_input(
    const EarthPressurePass& d) {
  return d.s == 0 ? d.in.etcjo : d.in.etcjs;
}

const grulen::OtherForce& other_force(const EarthPressurePass& d, int i) {
  check_capacity(i + 1, grulen::kMaxOtherForceRows, "その他外力");
  return d.p.other_forces[static_cast<std::size_t>(i)];
}

const grulen::ForceSegment& piece(const std::array<grulen::ForceSegment, grulen::kMaxForcePieces>& pieces, int i) {
  check_capacity(i + 1, grulen::kMaxForcePieces, "水平力の分割");
  return pieces[static_cast<std::size_t>(i)];
}

// Shape, width and height of a force piece: "1/2x" marks a triangle.
void piece_fields(ReportFile& f, const grulen::ForceSegment& p) {
  if (p.shape == 0) f.field(1, "1/2x");
  f.fieldf(2, "%8.3lfx", p.width);
  f.fieldf(3, "%6.3lf", p.height);
  f.fieldf(4, "%8.3lf", p.force);
}

void kh_design_line(ReportFile& f, const EarthPressurePass& d, const char* format) {
  f.fieldf(99, format, d.set.seismic_factor, d.body.common[2], d.body.common[3]);
}

}  // namespace

bool dynamic_pages_apply(const EarthPressurePass& d) {
  return d.s == 1 && d.in.nirt.hydrodynamic_pressure == 1 && d.in.joken.lwl > d.dl;
}

int write_active_passive_comparison(ReportFile& f, const EarthPressurePass& d) {
  const int n = pageutil::active_table_count(d);
  f.block(2 * n + 6);
  f.heading(2, "主働・受働土圧の突き合わせ");
  f.place(0, "D_TUKI1.PFM");
  f.place(0, "D_TUKI2.PFM");
  f.repeat_head("D_TUKI2.PFM");
  pageutil::walk_pressure_segments(d, [&](int, const grulen::ActivePressureLevel& a, double next_level,
                                          const grulen::PassivePressureLevel* p) {
    const double at = a.adopted_top + a.residual_water_top;
    const double ab = a.adopted_bottom + a.residual_water_bottom;
    f.place(0, "D_TUKI3.PFM");
    f.fieldf(0, "%6.2lf", a.level);
    f.fieldf(1, "%6.2lf", next_level);
    f.fieldf(2, "%8.3lf", at);
    f.fieldf(3, "%8.3lf", ab);
    if (!p) {
      f.field(4, "────");
      f.field(5, "────");
      f.fieldf(6, "%8.3lf", at);
      f.fieldf(7, "%8.3lf", ab);
    } else {
      f.fieldf(4, "%8.3lf", p->adopted_top);
      f.fieldf(5, "%8.3lf", p->adopted_bottom);
      f.fieldf(6, "%8.3lf", at - p->adopted_top);
      f.fieldf(7, "%8.3lf", ab - p->adopted_bottom);
    }
  });
  pageutil::close_table(f);
  return 0;
}

int write_other_forces(ReportFile& f, const EarthPressurePass& d) {
  const auto& input = other_force_input(d);
  const int n = input.count;
  if (n == 0) return 1;
  f.block(n + 7);
  f.heading(2, "その他外力");
  f.place(0, "ETC_GAIT.PFM");
  f.place(0, "ETC_GAI1.PFM");
  for (int i = 0; i < n; ++i) {
    const auto& row = input.rows[static_cast<std::size_t>(i)];
    const auto& force = other_force(d, i);
    f.place(0, "ETC_GAI2.PFM");
    f.fieldf(0, "%4d", i + 1);
    f.fieldf(1, "%-20s", row.name.c_str());
    f.fieldf(2, "%8.3lf", row.force);
    f.fieldf(4, "%8.2lf", d.set.other_force_factor);
    f.fieldf(5, "%8.3lf", force.force);
    f.fieldf(3, "%8.3lf", force.level);
  }
  f.spacer();
  return 0;
}

int write_virtual_seabed_forces(ReportFile& f, const EarthPressurePass& d) {
  const auto& v = d.p.seabed;
  const std::size_t s = su(d.s);
  const bool river = d.in.swdat.mode != 0;
  int form = v.upper_level[s] == v.lower_level[s] ? 1 : 0;
  if (d.in.add1.virtual_seabed_rule == 1) form = 2;
  f.block(form == 0 ? 35 : form == 1 ? 19 : 6);
  f.heading(2, river ? "仮想地盤面より上の水平力とそのモーメントの算定" : "仮想海底面より上の水平力とそのモーメントの算定");
  f.spacer();
  // The subheading carries its own line end: one empty line follows it.
  f.heading(3, river ? "仮想地盤面の計算\n" : "仮想海底面の計算\n");
  f.place(0, form == 0 ? "KASOU2.PFM" : form == 1 ? "KASOU1.PFM" : "KASOU4.PFM");
  f.field(77, river ? "地盤面" : "海底面");
  if (form == 0) {
    f.fieldf(0, "%7.3lf", v.upper_level[s]);
    f.fieldf(1, "%7.3lf", v.lower_level[s]);
  } else {
    f.fieldf(0, "%7.3lf", v.level[s]);
  }
  if (form == 2) return 0;
  f.field(2, v.active_upper[s] >= v.passive_upper[s] ? " ＞ " : " ＜ ");
  f.field(3, v.active_lower[s] >= v.passive_lower[s] ? " ＞ " : " ＜ ");
  f.fieldf(4, "%8.3lf", v.active_upper[s]);
  f.fieldf(5, "%8.3lf", v.passive_upper[s]);
  f.fieldf(6, "%8.3lf", v.active_lower[s]);
  f.fieldf(7, "%8.3lf", v.passive_lower[s]);
  if (form == 0) {
    f.fieldf(8, "%6.2lf", v.upper_level[s]);
    f.fieldf(9, "%6.2lf", v.upper_level[s] - v.lower_level[s]);
    f.fieldf(10, "%7.3lf", v.level[s]);
  }
  return 0;
}

int write_force_moments(ReportFile& f, const EarthPressurePass& d) {
  const std::size_t s = su(d.s);
  const int n = d.p.earth_piece_count[s];
  f.block(n + 6);
  f.heading(3, "土圧・水圧の作用位置、合力の計算");
  f.spacer();
  f.place(0, "MOMENT1.PFM");
  f.repeat_head("MOMENT1.PFM");
  for (int i = 0; i < n; ++i) {
    const auto& p = piece(d.p.earth_pieces, i);
    f.place(0, "MOMENT2.PFM");
    f.fieldf(0, "%4d", i + 1);
    piece_fields(f, p);
    f.fieldf(5, "%6.3lf", p.arm);
    f.fieldf(6, "%10.3lf", p.moment);
  }
  f.place(0, "MOMENT3.PFM");
  f.fieldf(0, "%8.3lf", d.p.totals.earth_force[s]);
  f.fieldf(1, "%10.3lf", d.p.totals.earth_moment[s]);
  pageutil::close_table(f);
  return 0;
}

int write_dynamic_water_pressure(ReportFile& f, const EarthPressurePass& d) {
  if (!dynamic_pages_apply(d)) return 0;
  const auto& w = d.p.water;
  const double dl = d.dl;
  const double vs = d.p.seabed.level[su(d.s)];
  const double lwl = d.in.joken.lwl;
  f.heading(3, "動水圧の合力及び、作用位置を計算");
  f.place(0, "DOSUI_GO.PFM", "DOSUI_GO.PZK");
  if (d.in.add3.pressure_by_tables == 1) {
    f.spacer();
    kh_design_line(f, d, "      kh$Sd$Z = γ$Skh$Z・kh$Sk$Z = %6.2lf×%8.2lf        = %8.2lf");
    f.spacer();
  }
  if (w.above_flag == 0) {
    f.place(0, "DOSUI_G1.PFM", "DOSUI_G1.PZK");
  } else {
    f.place(0, "DOSUI_G2.PFM", "DOSUI_G2.PZK");
    f.fieldf(10, "%6.2lf", lwl - d.in.tjkn1.superstructure_top);
    f.fieldf(11, "%8.3lf", w.force_above);
    f.fieldf(12, "%8.3lf", w.arm_above);
    f.fieldf(13, "%8.3lf", w.top_level - dl);
    f.fieldf(14, "%8.3lf", (w.top_level - dl + w.arm_above) + (dl - vs));
  }
  f.field(77, d.in.swdat.mode != 0 ? "設計河床面" : "設計海底面");
  f.fieldf(0, "%6.*lf", d.in.add3.seismic_decimals, d.body.common[3]);
  f.fieldf(1, "%6.2lf", d.in.joken.water_unit_weight);
  f.fieldf(2, "%6.2lf", lwl - dl);
  f.fieldf(3, "%6.2lf", lwl - dl);
  f.fieldf(4, "%8.3lf", w.force);
  f.fieldf(5, "%8.3lf", w.arm);
  f.fieldf(6, "%8.3lf", dl);
  f.field(8, vs < 0 ? " + " : " - ");
  f.fieldf(7, "%8.3lf", std::fabs(vs));
  f.fieldf(9, "%8.3lf", (dl - vs) + w.arm);
  return 0;
}

int write_all_forces(ReportFile& f, const EarthPressurePass& d) {
  const std::size_t s = su(d.s);
  const auto& input = other_force_input(d);
  const int b = input.count;
  const bool dynamic = dynamic_pages_apply(d);
  if (d.s == 0 && b == 0) return 0;
  if (d.s == 1 && !(b > 0 || dynamic)) return 0;
  const auto& w = d.p.water;
  const double vs = d.p.seabed.level[s];
  int c = b;
  // The dynamic rows count whenever the dynamic pressure acts, written or not.
  if (d.s == 1 && d.in.nirt.hydrodynamic_pressure == 1) c += w.above_flag == 0 ? 1 : 2;
  f.block(c + 7);
  f.heading(3, "全外力の作用位置、合力の計算");
  f.spacer();
  f.place(0, "GAI_MTM1.PFM");
  for (int i = 0; i < b; ++i) {
    const auto& force = other_force(d, i);
    f.place(0, "GAI_MTM2.PFM");
    f.fieldf(0, "%4d", i + 1);
    f.fieldf(1, "%-20s", input.rows[static_cast<std::size_t>(i)].name.c_str());
    f.fieldf(2, "%8.3lf", force.force);
    f.fieldf(3, "%6.3lf", force.arm);
    f.fieldf(4, "%10.3lf", force.moment);
  }
  if (dynamic) {
    f.place(0, "GAI_MTM2.PFM");
    f.field(0, "──");
    f.field(1, w.above_flag == 0 ? "動水圧" : "動水圧１");
    f.fieldf(2, "%8.3lf", w.force);
    f.fieldf(3, "%6.3lf", (d.dl - vs) + w.arm);
    f.fieldf(4, "%10.3lf", w.moment);
    if (w.above_flag == 1) {
      f.place(0, "GAI_MTM2.PFM");
      f.field(0, "──");
      f.field(1, "動水圧２");
      f.fieldf(2, "%8.3lf", -w.force_above);
      f.fieldf(3, "%6.3lf", (w.top_level - d.dl + w.arm_above) + (d.dl - vs));
      f.fieldf(4, "%10.3lf", -w.moment_above);
    }
  }
  f.place(0, "GAI_MTM2.PFM");
  f.field(0, "──");
  f.field(1, "土圧・水圧");
  f.fieldf(2, "%8.3lf", d.p.totals.earth_force[s]);
  f.field(3, "───");
  f.fieldf(4, "%10.3lf", d.p.totals.earth_moment[s]);
  f.place(0, "GAI_MTM3.PFM");
  f.fieldf(0, "%8.3lf", d.p.totals.total_force[s]);
  f.fieldf(1, "%10.3lf", d.p.totals.total_moment[s]);
  f.spacer();
  return 0;
}

int write_h0(ReportFile& f, const EarthPressurePass& d) {
  const std::size_t s = su(d.s);
  f.place(0, "H0.PFM");
  f.fieldf(0, "%8.3lf", d.p.totals.total_moment[s]);
  f.fieldf(1, "%8.3lf", d.p.totals.total_force[s]);
  f.fieldf(2, "%6.3lf", d.p.totals.action_height[s]);
  return 0;
}

int write_divided_dynamic_water_pressure(ReportFile& f, const EarthPressurePass& d) {
  if (!dynamic_pages_apply(d)) return 0;
  const auto& w = d.p.water;
  const bool direct = d.in.add3.pressure_by_tables == 1;
  const int n = w.point_count;
  check_capacity(n, grulen::kMaxWaterPoints, "動水圧の分割点");
  f.block(n + (direct ? 20 : 18));
  f.heading(2, "分割後の動水圧及び、水平力の算定");
  f.place(0, "DOSUI_B1.PFM", "DOSUI_B1.PZK");
  if (direct) {
    f.spacer();
    kh_design_line(f, d, "  kh$Sd$Z = γ$Skh$Z・kh$Sk$Z = %6.2lf×%8.2lf        = %8.2lf");
    f.spacer();
  }
  f.heading(3, "動水圧の算定");
  f.spacer();
  f.place(0, "DOSUI_B2.PFM");
  for (int i = 0; i < n; ++i) {
    f.place(0, "DOSUI_B3.PFM");
    f.fieldf(0, "%6.2lf", w.depth[static_cast<std::size_t>(i)]);
    f.fieldf(1, "%6.2lf", d.in.joken.lwl - d.dl);
    f.fieldf(2, "%6.*lf", d.in.add3.seismic_decimals, d.body.common[3]);
    f.fieldf(3, "%8.2lf", d.in.joken.water_unit_weight);
    f.fieldf(4, "%8.3lf", w.pressure[static_cast<std::size_t>(i)]);
  }
  f.spacer();
  const int m = w.segment_count;
  f.block(m + 5);
  f.heading(3, "水平力の算定");
  f.spacer();
  f.place(0, "DOSUI_S1.PFM");
  for (int i = 0; i < m; ++i) {
    const auto& p = piece(d.p.water_pieces, i);
    f.place(0, "DOSUI_S2.PFM");
    f.fieldf(0, "%4d", i + 1);
    piece_fields(f, p);
  }
  f.spacer();
  return 0;
}

}  // namespace daskev
