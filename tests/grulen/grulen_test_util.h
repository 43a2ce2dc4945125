#pragma once
// Helpers of the calculator tests.
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "englib/calinput.h"
#include "test_support.h"

namespace testutil {

// Answers every Yes/No question of the headless boxes with `answer` while
// it lives (the box counts the questions it has asked, so the list repeats
// the answer far beyond any test's questions).
class AnswerAll {
 public:
  explicit AnswerAll(const char* answer) {
    std::string list = answer;
    for (int i = 0; i < 2000; ++i) list += std::string(",") + answer;
    setenv("VKS_HEADLESS_ANSWERS", list.c_str(), 1);
  }
  ~AnswerAll() { unsetenv("VKS_HEADLESS_ANSWERS"); }
};

// A soil layer row of a side's list.
inline englib::LayerRow layer(double top, int type, double wet = 18, double sub = 10, double sat = 20) {
  englib::LayerRow r;
  r.top_level = top;
  r.soil_type = type;
  r.wet_unit_weight = wet;
  r.submerged_unit_weight = sub;
  r.saturated_unit_weight = sat;
  r.subgrade_method = 1;
  return r;
}

inline englib::LayerTable table_of(std::initializer_list<englib::LayerRow> rows) {
  englib::LayerTable t;
  for (const auto& r : rows) t.rows[t.count++] = r;
  return t;
}

inline const std::filesystem::path kGrulen = std::filesystem::path(VKS_PROGRAM_DIR) / "GRULEN";

// Writes the quay fixture as "CAL_FILE.DAT" into the current folder with
// each (from, to) text replaced once.
inline void write_quay_input(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
  std::string text = vkstest::read_bytes(std::filesystem::path(VKS_SOURCE_DIR) /
                                         "tests/grulen/fixtures/quay_clay.dat");
  for (const auto& [from, to] : edits) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("not in the fixture: " + from);
    text.replace(at, from.size(), to);
  }
  vkstest::write_bytes("CAL_FILE.DAT", text);
}

}  // namespace testutil
