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

// The fixture's line of a record without texts, with the slots given
// replaced (slot n is the n-th field after the tag).
inline std::string fixture_line(std::string_view tag, std::initializer_list<std::pair<int, std::string>> slots) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kFixture));
  const std::size_t at = text.find("\n" + std::string(tag) + ",");
  if (at == std::string::npos) throw std::runtime_error("no " + std::string(tag) + " line in the fixture");
  const std::string line = text.substr(at + 1, text.find_first_of("\r\n", at + 1) - at - 1);
  std::vector<std::string> fields;
  for (std::size_t from = 0;;) {
    const std::size_t comma = line.find(',', from);
    fields.push_back(line.substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  for (const auto& [slot, value] : slots) fields.at(static_cast<std::size_t>(slot)) = " " + value + " ";
  std::string out = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) out += "," + fields[i];
  return out + "\r\n";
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
