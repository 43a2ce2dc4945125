#pragma once
// The input tests' fixture: a complete calculation input every batch program
// can compute with ("quay_sand.dat"), loaded through a batch program on the
// frame (calinput_probe), with lines added or slots replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "test_support.h"

namespace calinput_fixture {

inline const std::filesystem::path kProbe = std::filesystem::path(VKS_TEST_BIN) / "calinput_probe";
inline const std::filesystem::path kFixture = std::filesystem::path(VKS_FIXTURES) / "quay_sand.dat";

// Writes `utf8` as "CAL_FILE.DAT" in the current folder and loads it.
inline vkstest::RunResult load(const std::string& utf8) {
  vkstest::write_cp932("CAL_FILE.DAT", utf8);
  return vkstest::run_capture(kProbe, {"load"});
}

// The fixture without the lines of `dropped` tags, and after it `more` (a
// later line of a one-line record wins).
inline std::string usable(const std::string& more, std::initializer_list<std::string_view> dropped = {}) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kFixture));
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = std::min(text.find('\n', at), text.size() - 1) + 1;
    const std::string_view line(text.data() + at, next - at);
    bool drop = false;
    for (std::string_view tag : dropped) drop = drop || line.substr(0, tag.size()) == tag;
    if (!drop) kept += line;
    at = next;
  }
  return kept + more;
}

// A swdat line of the fixture with the situations (slot 6), the stages
// (slot 13) and the mode (slot 16) given.
inline std::string swdat(int situations, int stages, int mode) {
  return "swdat, 1 , 1 , 1 , 1 , 2 , " + std::to_string(situations) + " , 1 , 1 , 111 , 1 , 1 , 2 , " +
         std::to_string(stages) + " , 1 , 1 , " + std::to_string(mode) + " \r\n";
}

// The numeric fields of a line after its tag (a quoted field takes no slot).
// Returns the positions in `fields` (split at the commas) of slot 1, 2, ...
inline std::vector<std::size_t> numeric_positions(const std::vector<std::string>& fields) {
  std::vector<std::size_t> at;
  for (std::size_t i = 1; i < fields.size(); ++i)
    if (fields[i].empty() || fields[i][0] != '"') at.push_back(i);
  return at;
}

// A line split at the commas outside quotes.
inline std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> fields;
  bool quoted = false;
  std::string field;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

inline std::string joined_fields(const std::vector<std::string>& fields) {
  std::string s = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) s += "," + fields[i];
  return s;
}

// `line` with numeric slot `slot` (1 ..) set to `value` (blank slots added
// up to it), or with its quoted text set for slot 0.
inline std::string with_slot(const std::string& line, int slot, const std::string& value) {
  std::vector<std::string> fields = split_fields(line);
  if (slot == 0) {
    for (std::size_t i = 1; i < fields.size(); ++i)
      if (!fields[i].empty() && fields[i][0] == '"') {
        fields[i] = "\"" + value + "\"";
        return joined_fields(fields);
      }
    return line;
  }
  std::vector<std::size_t> at = numeric_positions(fields);
  while (static_cast<int>(at.size()) < slot) {
    fields.push_back(" ");
    at.push_back(fields.size() - 1);
  }
  fields[at[static_cast<std::size_t>(slot - 1)]] = " " + value + " ";
  return joined_fields(fields);
}

// The fixture's line of a record without texts, with the slots given
// replaced (slot n is the n-th field after the tag).
inline std::string fixture_line(std::string_view tag, std::initializer_list<std::pair<int, std::string>> slots) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kFixture));
  const std::size_t at = text.find("\n" + std::string(tag) + ",");
  if (at == std::string::npos) throw std::runtime_error("no " + std::string(tag) + " line in the fixture");
  std::string line = text.substr(at + 1, text.find_first_of("\r\n", at + 1) - at - 1);
  for (const auto& [slot, value] : slots) line = with_slot(line, slot, value);
  return line + "\r\n";
}

inline std::string joken(std::initializer_list<std::pair<int, std::string>> slots) {
  return fixture_line("joken", slots);
}

// An input that must load without a word.
struct PassCase {
  const char* what;
  std::string file;
};

inline void expect_all_pass(std::initializer_list<PassCase> cases) {
  vkstest::ScratchDir dir;
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = load(c.file);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
}

}  // namespace calinput_fixture
