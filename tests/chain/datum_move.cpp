#include "datum_move.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "englib/inputdomain.h"
#include "platform/numeric.h"

namespace chaintest {

namespace {

// The slots the declaration gives as levels ("any: a level; ..."), by tag.
std::set<std::pair<std::string, int>> level_slots() {
  std::set<std::pair<std::string, int>> slots;
  for (const englib::InputField& f : englib::input_fields()) {
    const englib::FieldDomain& d = englib::field_domain(f);
    if (d.kind != englib::FieldDomain::Kind::kAny || !std::string_view(d.reason).starts_with("a level")) continue;
    for (const std::string_view tag : englib::field_tags(f)) slots.emplace(std::string(tag), f.slot);
  }
  return slots;
}

// A level as the file holds it: no padding, no trailing zeros.
std::string level_text(double v) {
  std::string s = platform::cformat("%.6f", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}


}  // namespace

InputLines moved_up(const InputLines& input, double metres) {
  static const std::set<std::pair<std::string, int>> kLevels = level_slots();
  InputLines moved = input;
  for (std::string& line : moved.lines()) {
    std::vector<std::string> fields = fields_of(line);
    int slot = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) {
      const std::size_t first = fields[i].find_first_not_of(' ');
      if (first != std::string::npos && fields[i][first] == '"') continue;  // a quoted field takes no slot
      ++slot;
      // An empty field is read as 0, a level like any other.
      if (!kLevels.contains({fields[0], slot})) continue;
      fields[i] = " " + level_text(platform::c_atof(fields[i]) + metres) + " ";
    }
    std::string joined = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) joined += "," + fields[i];
    line = joined;
  }
  return moved;
}

}  // namespace chaintest
