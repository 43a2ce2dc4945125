#include "designrules/wave_length.h"

#include <cmath>

namespace designrules {

std::optional<double> dispersion_wave_length(double period, double depth) {
  if (!std::isfinite(period) || !std::isfinite(depth)) return std::nullopt;
  if (period < 0.001 || depth < 0.001) return 0.0;
  constexpr double kTwoPi = 6.28318530717958;
  const double L0 = period * period * 9.8 / kTwoPi;
  // F(L) = L/L0 - tanh(2πh/L) rises monotonically from -1 (L -> 0) to
  // F(L0) >= 0, so the root is unique and bracketed by (0, L0]. A Newton step
  // that leaves the bracket is replaced by halving the bracket. tanh and cosh
  // come from the library, which saturate instead of overflowing when the
  // depth is large against L0 (deep water, L -> L0).
  double lo = 0, hi = L0, L = L0;
  constexpr int kMaxSteps = 200;
  for (int i = 0; i < kMaxSteps; ++i) {
    const double k = kTwoPi * depth / L;
    const double ch = std::cosh(k);
    const double F = L / L0 - std::tanh(k);
    if (F == 0) return L;
    (F > 0 ? hi : lo) = L;
    const double dF = 1.0 / L0 + k / (L * ch * ch);
    double next = L - F / dF;
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    const double rel = std::fabs((next - L) / next);
    L = next;
    if (!std::isfinite(L)) break;
    if (rel <= 0.000001) return L;
  }
  return std::nullopt;
}

}  // namespace designrules
