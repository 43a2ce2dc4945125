#pragma once
// Small numeric and text helpers that the screens, the unit conversion of old
// projects, the sheet-pile lists and the calculation input writer share.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/design_data.h"

namespace vorenta {

// An arithmetic failure of a helper (no finite result). The calculation input
// writer turns it into its own failure message; a screen reports it likewise.
class NumericError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text without the blanks (code 32) at both ends, as list fields and
// file texts are written.
std::string_view TrimBlanks(std::string_view text);

// A fixed-length text field as its box shows it: without the blanks that
// pad it on the right. A box showing the padding would take a text typed
// after it beyond the field's length, where it is cut off when stored.
std::string_view WithoutPadding(std::string_view text);

namespace basMarume {

// The rule for exact halves: 0 halves go to the even neighbour (JIS Z 8401
// rule A), any other value halves go up (rule B). A copy of
// DesignConditions.RoundingRule: whoever stores that rule stores this too.
inline Integer RoundingMode = 0;

// x rounded to n decimals under the given rule (0 rule A, else rule B).
// The scaled fraction counts as an exact half within 0.4999..0.5001; outside
// that band a half-up step with an addend fourteen orders below the leading
// digit carries values a few binary units short of a half (1.005 × 100 =
// 100.49999999999999) over it.
double RoundDecimal(double x, double n, Integer rule);

// The same under RoundingMode. The result is also stored into x, as the
// screens expect of this operation; a temporary can be passed as well.
double RoundDecimal(double& x, double n);
double RoundDecimal(double&& x, double n);

// Common logarithm (x > 0).
double Log10(double x);

}  // namespace basMarume

namespace Module2 {

// Wave length (m) of a wave of period T (s) in water of depth h (m) by the
// linear dispersion relation L = L0 tanh(2πh / L), solved by Newton's method
// from the deep-water length L0 = gT²/2π; unrounded. 0 when T or h is below
// 0.001. Throws NumericError when the iteration does not settle.
double ComputeWaveLength(double T, double h);

// Horizontal-resistance constant from an N value, rounded to 1 decimal
// (RoundDecimal under RoundingMode): kind 3 the C-type constant
// Kc = 540 N^0.648, any other kind the S-type constant Ks = 592 N^0.654;
// 0 when N is below 0.0001.
double ConvertNToCoefficient(Integer kind, double N);
double ConvertNToCoefficient(Integer kind, double N, Integer rule);

// The subgrade coefficient the earth-pressure and wave calculators work
// out of a layer's N value alone, by K method (the codes of
// SoilLayer::KMethod), rounded as they round it: 1 k=1500N, 1500 N to 2
// decimals; 2 N→kh図(横山), the chart's straight line in log-log scale
// through N 1 → 2000 and N 50 → 100000; 3 N→kc図, Kc = 540 N^0.648;
// 6 N→kh図(福岡･宇都), 6910 N^0.406; 7 N→kh(相関式), 3910 N^0.733; the
// charts and formulas to 1 decimal and 0 for N below 0.0001. Nothing for
// 0 直接入力 (the coefficient is typed), 4 道示 N→k and 5 道示 E0→k (they
// take the loading width and α as well) and for any other code.
std::optional<double> CoefficientFromN(Integer method, double N);
std::optional<double> CoefficientFromN(Integer method, double N, Integer rule);

// E0 = 2800 N to 1 decimal, the deformation modulus 道示 N→k takes from an
// N value.
double DeformationModulusFromN(double N);
double DeformationModulusFromN(double N, Integer rule);

// Whether the calculators work a layer's N value out of its cohesion at
// mid-layer instead of taking the one given (from levels and switches
// beyond the layer): for every K method but 直接入力 on a cohesive layer
// (粘性土 or ｃ－φ) whose N value is not above 0.
bool NValueFromCohesion(Integer soil_type, Integer method, double N);

// Common logarithm (x > 0).
double Log10(double x);

}  // namespace Module2

namespace basCLength {

// Number of bytes of the text in code page 932 (a double-byte character
// counts 2, half-width kana 1).
int ByteLength(std::string_view text);

}  // namespace basCLength

namespace basAddSpace {

// Pads the text, without its blanks at both ends, to `width` bytes of code
// page 932 into `result`: align 1 puts the text left, any other value right.
// A text wider than the field gives `width` blanks.
void PadText(std::string_view text, Integer width, Integer align, std::string& result);

}  // namespace basAddSpace

}  // namespace vorenta
