// Flow earth pressure pages of liquefied layers (variable state).
#include "daskev/page_util.h"
#include "daskev/pressure_pages.h"

namespace daskev {
namespace {

const char* soil_word(int type) {
  switch (type) {
    case 0: return "砂質土";
    case 1: return "粘性土";
    case 2: return "ｃ－φ";
    default: return "固化材";
  }
}

// The rows an area lists, checked against what an area holds.
int area_rows(const grulen::LiquefactionArea& a) {
  check_capacity(a.row_count, grulen::kMaxAreaRows, "液状化土圧の土層");
  return a.row_count;
}

}  // namespace

int write_flow_pressure_heading(ReportFile& f) {
  f.heading(2, "液状化層の流動土圧の算定");
  f.place(0, "EKI_DAT.PFM", "EKI_DAT.PZK");
  return 0;
}

int write_flow_pressure_side(ReportFile& f, const EarthPressurePass& d, const grulen::LiquefactionArea& x) {
  const bool sea = x.side != 0;
  const int first = sea ? d.t.rows.passive_dl_row : d.t.rows.ground_top_row;
  const int n = area_rows(x);
  const int digits = d.in.add3.seismic_decimals;
  f.block((n - first) * 3 + (sea ? 10 : 8));
  f.heading(3, sea ? "受働側" : "主働側");
  f.spacer();
  f.place(0, sea ? "E_JDAT1.PFM" : "E_SDAT1.PFM");
  if (sea) f.fieldf(96, "%5.1lf", x.water_unit_weight[0]);
  f.fieldf(99, "%4.1lf", x.flow_coefficient[0]);
  f.fieldf(98, "%5.*lf", digits, x.seismic_coefficient[0]);
  f.fieldf(97, "%6.2lf", x.liquefied_thickness);
  if (sea) f.fieldf(95, "%6.2lf", x.water_head);
  const char* head = sea ? "E_JDAT2.PFM" : "E_SDAT2.PFM";
  f.place(0, head);
  f.repeat_head(head);
  for (int i = first; i < n; ++i) {
    if (i < 0) continue;
    const std::size_t u = static_cast<std::size_t>(i);
    const bool liquefied = x.liquefied[u] == 1;
    f.place(0, sea ? "E_JDAT3.PFM" : "E_SDAT3.PFM");
    f.fieldf(0, "%6.2lf", x.row_level[u][0]);
    f.fieldf(1, "%6.2lf", x.row_level[u][1]);
    f.field(2, soil_word(x.soil_type[u]));
    if (liquefied) f.field(3, " ○ ");
    f.fieldf(4, "%8.3lf", x.unit_weight[u]);
    if (!sea) {
      if (liquefied)
        f.fieldf(5, "%8.3lf", x.slurry_unit_weight[u]);
      else
        f.field(5, "────");
    }
    f.fieldf(6, "%8.3lf", x.overburden[u][0] + x.surcharge[u][0]);
    f.fieldf(7, "%8.3lf", x.overburden[u][1] + x.surcharge[u][1]);
    if (liquefied) {
      if (sea) {
        f.fieldf(13, "%6.2lf", x.depth_below_water[u][0]);
        f.fieldf(14, "%6.2lf", x.depth_below_water[u][1]);
      }
      f.fieldf(9, "%6.2lf", x.depth_below_liquefied_top[u][0]);
      f.fieldf(10, "%6.2lf", x.depth_below_liquefied_top[u][1]);
      f.fieldf(11, "%8.3lf", x.flow_total[u][0]);
      f.fieldf(12, "%8.3lf", x.flow_total[u][1]);
      if (sea) {
        f.fieldf(15, "%8.3lf", x.flow_dynamic[u][0]);
        f.fieldf(16, "%8.3lf", x.flow_dynamic[u][1]);
      }
    } else if (sea) {
      f.field(13, "───");
      f.field(14, "───");
      f.field(9, "───");
      f.field(10, "───");
      f.field(11, "────");
      f.field(12, "────");
      f.field(15, "────");
      f.field(16, "────");
    } else {
      f.field(8, "───");
      f.field(9, "───");
      f.field(10, "───");
      f.field(11, "────");
      f.field(12, "────");
    }
  }
  pageutil::close_table(f);
  return 0;
}

int write_flow_pressure_comparison(ReportFile& f, const EarthPressurePass& d, const grulen::LiquefactionArea& b,
                                   const grulen::LiquefactionArea& dd) {
  const int n = pageutil::active_table_count(d);
  f.block(2 * n + 8);
  f.heading(2, "通常土圧と流動土圧との比較");
  f.place(0, "E_TUKI1.PFM");
  f.place(0, "E_TUKI2.PFM");
  f.repeat_head("E_TUKI2.PFM");
  int i = 0;
  pageutil::walk_pressure_segments(d, [&](int j, const grulen::ActivePressureLevel& a, double next_level,
                                          const grulen::PassivePressureLevel* p) {
    f.place(0, "E_TUKI3.PFM");
    f.fieldf(0, "%6.2lf", a.level);
    f.fieldf(1, "%6.2lf", next_level);
    f.fieldf(2, "%8.3lf", a.earth_top);
    f.fieldf(3, "%8.3lf", a.earth_bottom);
    check_capacity(j + 1, grulen::kMaxAreaRows, "液状化土圧の主働側区間");
    if (b.liquefied[static_cast<std::size_t>(j)] == 1) {
      f.fieldf(4, "%8.3lf", a.flow_top);
      f.fieldf(5, "%8.3lf", a.flow_bottom);
    } else {
      f.field(4, "────");
      f.field(5, "────");
    }
    f.fieldf(6, "%8.3lf", a.adopted_top);
    f.fieldf(7, "%8.3lf", a.adopted_bottom);
    if (!p) return;
    check_capacity(i + 1, grulen::kMaxAreaRows, "液状化土圧の受働側区間");
    f.fieldf(8, "%8.3lf", p->passive_top);
    f.fieldf(9, "%8.3lf", p->passive_bottom);
    if (dd.liquefied[static_cast<std::size_t>(i++)] == 1) {
      f.fieldf(10, "%8.3lf", p->flow_top);
      f.fieldf(11, "%8.3lf", p->flow_bottom);
    } else {
      f.field(10, "────");
      f.field(11, "────");
    }
    f.fieldf(12, "%8.3lf", p->adopted_top);
    f.fieldf(13, "%8.3lf", p->adopted_bottom);
  });
  pageutil::close_table(f);
  return 0;
}

}  // namespace daskev
