#include "data/numeric_helpers.h"

#include <cmath>
#include <optional>

#include "designrules/rounding.h"
#include "designrules/subgrade.h"
#include "designrules/wave_length.h"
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
  // The solution the input check of the batch programs holds the written
  // length to.
  const std::optional<double> L = designrules::dispersion_wave_length(T, h);
  if (!L) throw NumericError("ComputeWaveLength: the wave length does not converge");
  return *L;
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
