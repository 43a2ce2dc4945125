#pragma once
// Helpers of the calculator tests.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/checks.h"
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

// How often `part` occurs in `text`.
inline std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

inline const std::filesystem::path kFixtureDir = std::filesystem::path(VKS_SOURCE_DIR) / "tests/grulen/fixtures";

// Writes fixture `name` as "CAL_FILE.DAT" into the current folder with each
// (from, to) text replaced once.
inline void write_fixture_input(const char* name,
                                const std::vector<std::pair<std::string, std::string>>& edits = {}) {
  std::string text = vkstest::read_bytes(kFixtureDir / name);
  text = vkstest::edited(std::move(text), edits);
  vkstest::write_bytes("CAL_FILE.DAT", text);
}

// The same with the quay fixture.
inline void write_quay_input(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
  write_fixture_input("quay_clay.dat", edits);
}

// The input of a fixture with the tables of its cases.
struct CaseFixture {
  englib::CalInput in;
  englib::LayerTable land_input, sea_input, land, sea;
  grulen::CaseState state;
};

// Reads fixture `name`; `change` may alter the input as read before its
// switches are normalised. Throws when the fixture cannot be read.
inline std::unique_ptr<CaseFixture> read_case_fixture(
    const char* name, const std::function<void(englib::CalInput&)>& change = {}) {
  englib::set_input_defaults();
  englib::reset_input_lists();
  auto f = std::make_unique<CaseFixture>();
  if (englib::read_input_records(kFixtureDir / name, f->land_input, f->sea_input) != 0) {
    throw std::runtime_error(std::string("fixture not read: ") + name);
  }
  f->in = englib::cal_input;
  if (change) change(f->in);
  grulen::normalize_switch_inputs(f->in);
  return f;
}

}  // namespace testutil
