#include "data/numeric_helpers.h"

#include <cmath>

#include "designrules/rounding.h"
#include "designrules/subgrade.h"
#include "platform/text.h"

namespace vorenta {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view WithoutPadding(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

namespace basMarume {

double RoundDecimal(double x, double n, Integer rule) {
  // The calculation's own rule, so a screen shows what the run works with;
  // only a value without a finite result is the front end's failure.
  if (!std::isfinite(x) || !std::isfinite(n)) throw NumericError("RoundDecimal: value is not finite");
  if (!std::isfinite(std::fabs(x) * std::pow(10.0, n))) throw NumericError("RoundDecimal: value out of range");
  return designrules::round_digits(x, n, rule);
}

double RoundDecimal(double& x, double n) {
  x = RoundDecimal(x, n, RoundingMode);
  return x;
}

double RoundDecimal(double&& x, double n) { return RoundDecimal(x, n, RoundingMode); }

double Log10(double x) { return std::log(x) / std::log(10.0); }

}  // namespace basMarume

namespace Module2 {

double ComputeWaveLength(double T, double h) {
  if (!std::isfinite(T) || !std::isfinite(h)) throw NumericError("ComputeWaveLength: input is not finite");
  if (T < 0.001 || h < 0.001) return 0;
  constexpr double kTwoPi = 6.28318530717958;
  const double L0 = T * T * 9.8 / kTwoPi;
  // F(L) = L/L0 - tanh(2πh/L) rises monotonically from -1 (L -> 0) to
  // F(L0) >= 0, so the root is unique and bracketed by (0, L0]. A Newton step
  // that leaves the bracket is replaced by halving the bracket. tanh and cosh
  // come from the library, which saturate instead of overflowing when the
  // depth is large against L0 (deep water, L -> L0).
  double lo = 0, hi = L0, L = L0;
  constexpr int kMaxSteps = 200;
  for (int i = 0; i < kMaxSteps; ++i) {
    const double k = kTwoPi * h / L;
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
  throw NumericError("ComputeWaveLength: the wave length does not converge");
}

double ConvertNToCoefficient(Integer kind, double N, Integer rule) {
  if (!std::isfinite(N)) throw NumericError("ConvertNToCoefficient: value is not finite");
  const double c = kind == 3 ? designrules::kc_from_n(N, rule) : designrules::ks_from_n_rate(N, rule);
  if (!std::isfinite(c)) throw NumericError("ConvertNToCoefficient: value out of range");
  return c;
}

double ConvertNToCoefficient(Integer kind, double N) {
  return ConvertNToCoefficient(kind, N, basMarume::RoundingMode);
}

Integer SubgradeMethodCode(Integer k_method) { return k_method + 1; }

double Log10(double x) { return std::log(x) / std::log(10.0); }

}  // namespace Module2

namespace basCLength {

int ByteLength(std::string_view text) { return static_cast<int>(platform::cp932_size(text)); }

}  // namespace basCLength

namespace basAddSpace {

void PadText(std::string_view text, Integer width, Integer align, std::string& result) {
  const std::string_view t = TrimBlanks(text);
  const int d = width - basCLength::ByteLength(t);
  if (d < 0) {
    result.assign(width > 0 ? width : 0, ' ');
    return;
  }
  if (align == 1)
    result = std::string(t) + std::string(d, ' ');
  else
    result = std::string(d, ' ') + std::string(t);
}

}  // namespace basAddSpace

}  // namespace vorenta
