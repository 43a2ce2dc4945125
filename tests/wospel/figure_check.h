#pragma once
// Reads a generated figure back and tells whether every command stays on
// its page: "46 65" is a full page (3900 x 5900), "46 31" a half page
// (3900 x 3100). A text counts half its height a byte wide.
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"

namespace wospeltest {

// The commands that leave the page, one text each; empty when none does.
inline std::vector<std::string> commands_off_page(const std::string& file) {
  std::vector<std::string> lines;
  std::vector<std::string> off;
  if (!platform::read_text_lines(file, lines) || lines.size() < 2) return {"unreadable " + file};
  const int width = 3900;
  const int height = lines[1] == "46 65" ? 5900 : lines[1] == "46 31" ? 3100 : -1;
  if (height < 0) return {"size line " + lines[1]};
  auto inside = [&](int x, int y) { return x >= 0 && x <= width && y >= 0 && y <= height; };
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.empty()) continue;
    std::istringstream in(l.substr(1));
    std::vector<int> v;
    int n;
    while (in >> n) v.push_back(n);
    bool ok = true;
    switch (l[0]) {
      case 'L': case 'Q': case 'Y':
        ok = v.size() >= 4 && inside(v[0], v[1]) && inside(v[2], v[3]);
        break;
      case 'P':
        ok = v.size() >= 6 && inside(v[0], v[1]) && inside(v[2], v[3]) && inside(v[4], v[5]);
        break;
      case 'K': {
        const std::string text = i + 1 < lines.size() ? lines[i + 1] : "";
        const int bytes = static_cast<int>(platform::cp932_size(text));
        ok = v.size() >= 4 && inside(v[0], v[1]) && v[0] + bytes * v[3] / 2 <= width && v[1] - v[3] >= 0;
        ++i;  // the text line
        break;
      }
      default:
        ok = false;
    }
    if (!ok) off.push_back(l);
  }
  return off;
}

}  // namespace wospeltest
