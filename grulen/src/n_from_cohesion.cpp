#include "grulen/n_from_cohesion.h"

#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "grulen/guard.h"

namespace grulen {
namespace {

constexpr int kNValueZero = 23;  // "(ERROR)-計算したＮ値が 0.0 になりました."
constexpr const char* kLiquefyingLayer =
    "(ERROR)-土層が液状化する場合、粘着力からＮ値は計算できません。";

}  // namespace

void set_layer_n_from_cohesion(englib::LayerRow& layer, const englib::LayerRow& next,
                               double reference_level, double divisor, int liquefaction_switch) {
  if (!designrules::n_from_cohesion_applies(layer.soil_type, layer.subgrade_method, layer.n_value)) return;
  if (liquefaction_switch == 1 && layer.liquefies == 1) englib::fatal_error(-1, kLiquefyingLayer);

  const int rule = englib::round_half_up;
  layer.mid_cohesion = finite_or_fatal(
      designrules::cohesion_at_mid_layer(layer.cohesion, layer.cohesion_increase, layer.top_level,
                                         next.top_level, reference_level, rule),
      "粘着力");
  const double n = finite_or_fatal(
      designrules::n_from_cohesion(layer.cohesion, layer.cohesion_increase, layer.top_level, next.top_level,
                                   reference_level, divisor, rule),
      "Ｎ値");
  layer.n_value = n;
  if (n < 0.00001) englib::fatal_error(kNValueZero);
  layer.n_from_cohesion = 1;
}

}  // namespace grulen
