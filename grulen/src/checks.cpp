#include "grulen/checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "englib/frame.h"

namespace grulen {
namespace {

constexpr const char* kWarningCaption = "waring";

bool levels_fall_strictly(const englib::LayerTable& table) {
  for (int i = 0; i + 1 < table.count; ++i) {
    if (!(table.rows[i].top_level > table.rows[i + 1].top_level)) return false;
  }
  return true;
}

}  // namespace

void normalize_switch_inputs(englib::CalInput& in) {
  if (in.swdat.ground_shape == 2) in.joken.land_slope_angle = 0.0;
  in.tugit = englib::TugitRecord{1.0, 1.0, 1.0};
  if (in.swdat.situations == 1) {
    in.joken.land_surcharge[1] = 0.0;
    in.add3.sea_surcharge[1] = 0.0;
  } else if (in.swdat.situations == 2) {
    in.joken.land_surcharge[0] = 0.0;
    in.add3.sea_surcharge[0] = 0.0;
  }
  if (in.add3.pressure_by_tables == 1) {
    in.swdat.ground_shape = 1;
    in.swdat.clay_near_seabed_rule = 2;
    in.add3.liquefaction = 0;
  }
  if (in.swdat.ground_shape == 2 && in.swdat.surcharge_method == 2) in.swdat.clay_near_seabed_rule = 2;
}

void check_calculation_inputs(const englib::CalInput& in, int s, int k, const PartialFactorSet& set,
                              const englib::LayerTable& land, double dl, CaseRows& rows) {
  if (in.swdat.mode == 1 && in.neire.apparent_seismic_rule == 3) {
    englib::fatal_error(-1, "(ERROR)-河川モードの場合、見かけの震度式に荒井・横井の提案式は選択できません.");
  }
  if (in.swdat.ground_shape == 2) {
    // Ranges may be entered in any order: only ranges that really share a
    // stretch of ground overlap.
    std::vector<englib::JosaiRecord> ranges(in.josai.rows.begin(), in.josai.rows.begin() + in.josai.count);
    std::sort(ranges.begin(), ranges.end(),
              [](const auto& a, const auto& b) { return a.start_x < b.start_x; });
    double reach = 0.0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      if (i > 0 && reach > ranges[i].start_x) englib::fatal_error(28);
      reach = i == 0 ? ranges[i].end_x : std::max(reach, ranges[i].end_x);
    }
    const double first_top = land.count > 0 ? land.rows[0].top_level : 0.0;
    for (int p = 0; p < in.tikei.count; ++p) {
      if (in.tikei.rows[p].y < first_top) {
        englib::fatal_error(
            -1, "(ERROR)-地表面を構成するy座標は、陸側土層第１層目の高さ以上である必要があります.");
      }
    }
  }

  rows.clay_straddles_dl = 0;
  if (in.swdat.clay_near_seabed_rule != 2) {
    for (int i = 0; i + 1 < land.count; ++i) {
      if (land.rows[i].soil_type == 1 && land.rows[i].top_level > dl && land.rows[i + 1].top_level < dl) {
        rows.clay_straddles_dl = 1;
        break;
      }
    }
  }

  if (in.swdat.ground_shape == 2) {
    if (s == 0 && in.add2.clay_collapse_angle_persistent[0] < 0.01) {
      englib::ask_or_exit(kWarningCaption,
                          "粘性土崩壊角既定値(常時)に0.0が設定されています．\n\n"
                          "このまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\n"
                          "このまま続行しますか？");
    } else if (s == 1 && in.add2.clay_collapse_angle_variable[0] < 0.01) {
      englib::ask_or_exit(kWarningCaption,
                          "粘性土崩壊角既定値(地震時)に0.0が設定されています．\n\n"
                          "このまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\n"
                          "このまま続行しますか？");
    }
  }
  if (s == 0 && in.joken.water_unit_weight < 0.001) {
    englib::ask_or_exit(kWarningCaption,
                        "水の単位体積重量に0.0が設定されています．\n\n"
                        "計算を続行した場合、残留水圧が作用しません．\n\n"
                        "このまま続行しますか？");
  }
  if (in.add3.liquefaction == 1 && s == 1 && k == 1) {
    // Each factor on its own must be 1.0: factors that cancel out in a
    // product would still change the soil parameters.
    const double factors[] = {set.tan_phi_factor, set.cohesion_factor, set.unit_weight_factor,
                              set.surcharge_factor[1], set.wall_friction_factor[1]};
    for (double f : factors) {
      if (std::fabs(f - 1.0) >= 0.001) {
        englib::fatal_error(-1, "(ERROR)-液状化を考慮する場合、部分係数は1.0である必要があります.");
      }
    }
  }
}

void check_level_order(const englib::CalInput& in, const englib::LayerTable& land,
                       const englib::LayerTable& sea, double dl) {
  if (!levels_fall_strictly(land)) englib::fatal_error(17);
  if (!levels_fall_strictly(sea)) englib::fatal_error(18);
  if (land.count > 0 && land.rows[0].top_level > in.tjkn1.superstructure_top) englib::fatal_error(24);
  if (sea.count > 0 && sea.rows[0].top_level < dl) englib::fatal_error(25);
  const double lower = in.joken.calculation_lower_limit;
  if (land.count > 0 && !(lower < land.rows[land.count - 1].top_level)) {
    englib::fatal_error(-1, "(ERROR)-計算範囲下限高が陸側最終土層標高と等しいか高く設定されています.");
  }
  if (sea.count > 0 && !(lower < sea.rows[sea.count - 1].top_level)) {
    englib::fatal_error(-1, "(ERROR)-計算範囲下限高が海側最終土層標高と等しいか高く設定されています.");
  }

  if (in.add3.pressure_by_tables == 1) {
    const int studied = in.swdat.situations;
    std::vector<int> situations;
    if (studied == 1 || studied == 3) situations.push_back(0);
    if (studied == 2 || studied == 3) situations.push_back(1);
    // Characteristic tables: ndat1/ndat2 land, ndat3/ndat4 sea. A table
    // without rows is reported by the case that needs it.
    auto table = [&](int side, int s) -> const englib::NdatTable& { return in.ndat[side * 2 + s]; };
    for (int s : situations) {
      const auto& t = table(0, s);
      if (t.count > 0 && t.rows[0].level[0] != in.joken.land_layer_top) {
        englib::fatal_error(-1, "(ERROR)-任意土圧データの開始位置が地表面天端高さではありません.");
      }
    }
    for (int s : situations) {
      const auto& t = table(1, s);
      if (t.count > 0 && sea.count > 0 && t.rows[0].level[0] != sea.rows[0].top_level) {
        englib::fatal_error(-1, "(ERROR)-任意土圧データの開始位置が受働側土層第１層目の高さではありません.");
      }
    }
    for (int side : {0, 1}) {
      for (int s : situations) {
        const auto& t = table(side, s);
        if (t.count > 0 && t.rows[t.count - 1].level[1] != lower) {
          englib::fatal_error(-1, "(ERROR)-任意土圧データの終了位置が最終土層下限高さではありません.");
        }
      }
    }
  }

  if (in.swdat.ground_shape == 2) {
    const double top = in.joken.land_layer_top;
    bool shaped = false;
    for (int p = 0; p < in.tikei.count; ++p) {
      if (std::fabs(in.tikei.rows[p].y - top) >= 0.0001) shaped = true;
    }
    const auto& fill = in.morid;
    if (shaped) {
      if (fill.count == 0) englib::fatal_error(64);
      if (!(fill.rows[fill.count - 1].top_level > top)) englib::fatal_error(26);
      for (int i = 0; i + 1 < fill.count; ++i) {
        if (!(fill.rows[i].top_level > fill.rows[i + 1].top_level)) englib::fatal_error(27);
      }
      for (int p = 0; p < in.tikei.count; ++p) {
        if (in.tikei.rows[p].y > fill.rows[0].top_level) englib::fatal_error(66);
      }
    } else if (fill.count > 0) {
      englib::fatal_error(65);
    }
  }
}

}  // namespace grulen
