#pragma once
// Runtime helpers of the front end: display masks, reading numbers from
// texts, whole-number tests and fixed-length texts. Everything here works in
// the C locale, whatever locale the desktop has set.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::qt {

// Writes `value` through a display mask such as "###0.00", "#0.000" or "#0":
// at least one digit before the point, exactly as many decimals as the mask
// has zeros after the point, rounded half away from zero on the number's
// 15-significant-digit decimal value (so 2.675 shows as "2.68", as typed), no
// digit grouping, a leading minus when the shown number is not zero. The count
// of '#' places does not limit the digits. An empty mask writes the number in
// its shortest form ("1.5", "12").
std::string format_mask(double value, std::string_view mask);

// As format_mask, but never with fewer decimals than the value holds at 15
// significant digits: the mask gives the fewest decimals shown. A field
// whose mask shows fewer decimals than it stores shows what it stores
// ("2.5" through "#0" is "2.5", 12 through "#0.0" is "12.0").
std::string format_mask_keeping(double value, std::string_view mask);

// The number at the start of `text`: blanks (space, tab, line ends) are
// skipped anywhere, then an optional sign, digits with at most one decimal
// point, and an optional exponent ("E" or "D"); reading stops at the first
// other character. A text without a number gives 0. Never reads "inf", "nan"
// or hexadecimal forms.
double Val(std::string_view text);

// True when `text`, blanks around it aside, is one whole number as Val reads
// it: an optional sign, digits with at most one decimal point, an optional
// exponent ("12", "-1.5", ".5", "2E-3"); false for "", "12a", "1 2", "1.2.3",
// "inf". A text that passes gives its number by Val.
bool is_number_text(std::string_view text);

// True when `text`, blanks around it aside, is an optional sign followed by
// decimal digits only ("12", "-3", " 7 "); false for "", "1.0", "1e2", "12a".
bool is_whole_number(std::string_view text);

// True when `value` has no fractional part.
bool is_whole_number(double value);

// A 16-bit Integer from a Double the way the front end converts: rounded half
// to even, then held to -32768..32767.
int to_integer16(double value);

// A fixed-length text field: `text` (UTF-8) cut to `length` characters or
// padded with blanks on the right to exactly `length` characters.
std::string fixed_text(std::string_view text, std::size_t length);

// Number of characters (code points) of a UTF-8 text.
std::size_t char_count(std::string_view utf8);

// Twips (1/1440 inch) and pixels at 15 twips to a pixel.
constexpr int kTwipsPerPixel = 15;
int twips_to_px(int twips);
int px_to_twips(int px);

}  // namespace platform::qt
