#pragma once
// Small line helpers shared by the readers of the batch programs.
#include <string>

#include "platform/text.h"

namespace englib {

// Reads lines into `buffer` until the end of the file or a line whose first
// character is not "$"; that line stays in the buffer (at the end of the
// file, the last line read). Returns 0.
int skip_dollar_lines(std::string& buffer, platform::LineReader& in);

// Cuts the text at its first line feed or carriage return. Returns 0.
int strip_newline(std::string& text);

}  // namespace englib
