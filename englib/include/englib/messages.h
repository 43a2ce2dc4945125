#pragma once
// The numbered message texts of the batch programs and the error box.
#include <array>
#include <string_view>

namespace englib {

extern const std::array<const char*, 81> error_messages;        // codes 0 to 80
extern const std::array<const char*, 7> wave_error_messages;    // codes 0 to 6
extern const std::array<const char*, 5> input_error_messages;   // codes 0 to 4

// Error box titled "error" (OK, stop icon, topmost) with row `code` of
// error_messages, or the caller's text for any code outside 0 to 80.
// Returns 0 once the box is closed; ending the program is the caller's.
int show_error(int code, std::string_view text = {});

// The same with wave_error_messages (codes 0 to 6).
int show_wave_error(int code, std::string_view text = {});

// The same box with row `code` of input_error_messages (codes 0 to 4).
int show_input_error(int code);

}  // namespace englib
