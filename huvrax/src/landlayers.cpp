#include "huvrax/landlayers.h"

#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "grulen/guard.h"
#include "grulen/layers.h"
#include "grulen/subgrade.h"
#include "grulen/types.h"

namespace huvrax {
namespace {

constexpr int kLandReversed = 17;
constexpr int kLandStartsBelowSeabed = 74;
constexpr const char* kLowerLimitAboveLastLayer =
    "(ERROR)-計算範囲下限高が陸側最終土層標高と等しいか高く設定されています.";
constexpr const char* kCoefficientZero = "(ERROR)-K値が0.0となっています.";

bool levels_fall(const englib::LayerTable& t) {
  for (int i = 0; i + 1 < t.count; ++i) {
    if (!(t.rows[i].top_level > t.rows[i + 1].top_level)) return false;
  }
  return true;
}

}  // namespace

void check_wave_layer_levels(const englib::CalInput& in, const englib::LayerTable& land) {
  const double seabed = in.tjkn1.construction_seabed;
  // The pile stands in open water in this stage: no sea layer reaches a
  // result, so their order and start are no reason to stop (the completed
  // state checks them where it uses them).
  if (!levels_fall(land)) englib::fatal_error(kLandReversed);
  if (land.count > 0 && land.rows[0].top_level < seabed) englib::fatal_error(kLandStartsBelowSeabed);
  // The closing row at the lower limit must lie below the last layer, or
  // the last layer would get a negative thickness.
  if (land.count > 0 && !(in.joken.calculation_lower_limit < land.rows[land.count - 1].top_level)) {
    englib::fatal_error(-1, kLowerLimitAboveLastLayer);
  }
}

void insert_wave_boundary_level(const englib::CalInput& in, englib::LayerTable& land,
                                double level) {
  grulen::insert_active_boundary_level(land, level, grulen::kBoundaryDl,
                                       in.tjkn1.cohesion_reference_level);
}

void fill_wave_layer_rows(const englib::LayerTable& land, WaveLayerTable& table) {
  table = WaveLayerTable{};
  const int last = land.count - 1;
  for (int i = 0; i < last; ++i) {
    const englib::LayerRow& layer = land.rows[i];
    WaveLayerRow& row = table.rows[i];
    row.level = layer.top_level;
    row.thickness = layer.top_level - land.rows[i + 1].top_level;
    row.soil_type = layer.soil_type;
    row.friction_angle = grulen::to_radians(layer.friction_angle);
  }
  if (last >= 0) table.rows[last].level = land.rows[last].top_level;
  table.count = land.count;
}

void compute_wave_subgrade_coefficients(const englib::CalInput& in, double ground_constant_factor,
                                        const englib::LayerTable& land, WaveLayerTable& table) {
  const int situations = in.swdat.situations;
  const bool check[2] = {situations == 1 || situations == 3, situations == 2 || situations == 3};
  grulen::SubgradeGroups groups;
  for (int i = 0; i + 1 < table.count; ++i) {
    const englib::LayerRow& layer = land.rows[i];
    WaveLayerRow& row = table.rows[i];
    row.kh_method = layer.subgrade_method;
    for (int col = 0; col < 2; ++col) {
      row.kh_input[col] = layer.n_value;
      row.n_from_cohesion[col] = layer.n_from_cohesion;
      row.kh_raw[col] = layer.subgrade_coefficient;
      row.e0_input[col] = layer.deformation_modulus;
      row.mid_cohesion[col] = layer.mid_cohesion;
      row.kh_factor[col] = ground_constant_factor;

      const grulen::SubgradeSource src{row.kh_method,   row.kh_input[col],
                                       row.n_from_cohesion[col], row.kh_raw[col],
                                       row.e0_input[col], row.mid_cohesion[col]};
      row.kh_raw[col] = grulen::compute_kh_by_method(src, col, in.nirt.land_loading_width,
                                                     in.nirt.land_alpha[col], row.e0[col], groups);
      row.kh_design[col] = grulen::round_checked(row.kh_factor[col] * row.kh_raw[col], 1, "Kh値");
      if (designrules::embedment_takes_layer_coefficients(in.swdat.embedment_method) && check[col] &&
          row.kh_design[col] < 0.0001) {
        englib::fatal_error(-1, kCoefficientZero);
      }
      row.kh_reduced[col] = grulen::reduced_coefficient(row.kh_design[col], in.nirt.land_three_quarter);
    }
  }
  grulen::check_subgrade_groups(groups);
}

}  // namespace huvrax
