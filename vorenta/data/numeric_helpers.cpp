#include "data/numeric_helpers.h"

#include <cmath>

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
  if (x == 0) return 0;
  if (!std::isfinite(x) || !std::isfinite(n)) throw NumericError("RoundDecimal: value is not finite");
  const bool negative = x < 0;
  const double scale = std::pow(10.0, n);
  double a = std::fabs(x) * scale;
  if (!std::isfinite(a)) throw NumericError("RoundDecimal: value out of range");

  double r;
  const double c = std::trunc(a);
  const double f = a - c;
  if (rule == 0 && f > 0.4999 && f < 0.5001) {
    // Parity on the double itself: the integer part may exceed any int width.
    r = std::fmod(c, 2.0) == 0 ? c : c + 1;
  } else {
    const double carry = a > 0 ? std::pow(10.0, std::floor(std::log10(a)) - 14) : 0.0;
    r = std::trunc(a + 0.5 + carry);
  }
  r /= scale;
  return negative ? -r : r;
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
  if (N < 0.0001) return 0;
  const double c = kind == 3 ? 540.0 * std::pow(N, 0.648) : 592.0 * std::pow(N, 0.654);
  return basMarume::RoundDecimal(c, 1, rule);
}

double ConvertNToCoefficient(Integer kind, double N) {
  return ConvertNToCoefficient(kind, N, basMarume::RoundingMode);
}

std::optional<double> CoefficientFromN(Integer method, double N, Integer rule) {
  if (method == 1) return basMarume::RoundDecimal(1500.0 * N, 2, rule);
  if (method == 3) return ConvertNToCoefficient(3, N, rule);
  if (method != 2 && method != 6 && method != 7) return std::nullopt;
  if (N < 0.0001) return 0.0;
  double k = 0;
  if (method == 2) {
    // log k runs linearly in log N from (1, 2000) to (50, 100000).
    k = std::pow(10.0, std::log10(2000.0) + (std::log10(100000.0) - std::log10(2000.0)) * std::log10(N) /
                                                 std::log10(50.0));
  } else if (method == 6) {
    k = 6910.0 * std::pow(N, 0.406);
  } else {
    k = 3910.0 * std::pow(N, 0.733);
  }
  return basMarume::RoundDecimal(k, 1, rule);
}

std::optional<double> CoefficientFromN(Integer method, double N) {
  return CoefficientFromN(method, N, basMarume::RoundingMode);
}

double DeformationModulusFromN(double N, Integer rule) { return basMarume::RoundDecimal(2800.0 * N, 1, rule); }

double DeformationModulusFromN(double N) { return DeformationModulusFromN(N, basMarume::RoundingMode); }

bool NValueFromCohesion(Integer soil_type, Integer method, double N) {
  return method != 0 && (soil_type == 1 || soil_type == 2) && !(N > 0);
}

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
