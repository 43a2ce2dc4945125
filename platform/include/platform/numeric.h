#pragma once
// Numbers are read and printed with the C locale, whatever locale the user
// or a GUI toolkit has set: a report must never show "1,5" for 1.5.
#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

// Sets LC_NUMERIC to "C" for the process. Call after a toolkit that sets the
// locale from the environment has started.
void force_c_numeric();

// The text-to-double conversion of the input files: leading blanks are
// skipped, conversion stops at the first character that is not part of the
// number, and a text without a number gives 0.
double c_atof(std::string_view text);

// The decimal text-to-integer conversion: leading blanks, an optional sign,
// digits up to the first other character; 0 when there are none. Values
// beyond the int range saturate.
int c_atoi(std::string_view text);

// The whole text is one number and nothing else: an optional sign, digits
// with at most one point (one digit at least), then an optional exponent
// "E" or "e" with its digits; with `d_exponent` also "D" or "d", as a typed
// entry may carry it. No blank is allowed anywhere.
bool is_number_text(std::string_view text, bool d_exponent = false);

// printf-style formatting in the C locale.
std::string cformat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vcformat(const char* fmt, va_list ap);

}  // namespace platform
