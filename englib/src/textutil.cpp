#include "englib/textutil.h"

namespace englib {

int skip_dollar_lines(std::string& buffer, platform::LineReader& in) {
  std::string line;
  while (in.next(line)) {
    buffer = line;
    if (buffer.empty() || buffer[0] != '$') break;
  }
  return 0;
}

int strip_newline(std::string& text) {
  std::size_t p = text.find_first_of("\r\n");
  if (p != std::string::npos) text.erase(p);
  return 0;
}

}  // namespace englib
