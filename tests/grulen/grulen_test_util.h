#pragma once
// Helpers of the calculator tests.
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "englib/calinput.h"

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

}  // namespace testutil
