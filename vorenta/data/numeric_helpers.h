#pragma once
// Small numeric and text helpers that the screens, the unit conversion of old
// projects, the sheet-pile lists and the calculation input writer share.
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

// x rounded to n decimals under the given rule (0 rule A, else rule B):
// the calculation's rounding (designrules/rounding.h), so a zero result is
// +0.0 as there. A value or scale without a finite result throws
// NumericError.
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
// as the calculation rounds (under RoundingMode, or the rule given):
// kind 3 the C-type constant Kc from the average N, any other kind the
// S-type constant Ks from the rate at which N increases; 0 when N is below
// 0.0001. The relations are the calculation's own (designrules).
double ConvertNToCoefficient(Integer kind, double N);
double ConvertNToCoefficient(Integer kind, double N, Integer rule);

// The method code the calculation input carries for a K method of the
// soil grids (SoilLayer::KMethod, 0 直接入力 .. 7 N→kh(相関式)): the
// codes of designrules/subgrade.h, 1 .. 8. The one place the front end's
// numbering meets the calculation's.
Integer SubgradeMethodCode(Integer k_method);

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
