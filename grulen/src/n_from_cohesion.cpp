#include "grulen/n_from_cohesion.h"

#include "englib/frame.h"
#include "grulen/guard.h"
#include "grulen/subgrade.h"

namespace grulen {
namespace {

constexpr int kNValueZero = 23;  // "(ERROR)-計算したＮ値が 0.0 になりました."
constexpr const char* kLiquefyingLayer =
    "(ERROR)-土層が液状化する場合、粘着力からＮ値は計算できません。";

}  // namespace

void set_layer_n_from_cohesion(englib::LayerRow& layer, const englib::LayerRow& next,
                               double reference_level, double divisor, int liquefaction_switch) {
  if (layer.subgrade_method == 1) return;
  if (layer.soil_type == 0 || layer.soil_type == 3) return;
  if (layer.n_value > 0) return;
  if (liquefaction_switch == 1 && layer.liquefies == 1) englib::fatal_error(-1, kLiquefyingLayer);

  const double mid = (layer.top_level + next.top_level) * 0.5;
  layer.mid_cohesion =
      round_checked((reference_level - mid) * layer.cohesion_increase + layer.cohesion, 3, "粘着力");
  const double n = finite_or_fatal(
      compute_n_from_cohesion(layer.cohesion, layer.cohesion_increase, layer.top_level,
                              next.top_level, reference_level, divisor),
      "Ｎ値");
  layer.n_value = n;
  if (n < 0.00001) englib::fatal_error(kNValueZero);
  layer.n_from_cohesion = 1;
}

}  // namespace grulen
