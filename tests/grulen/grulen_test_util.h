#pragma once
// Helpers of the calculator tests.
#include <cstdlib>
#include <string>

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

}  // namespace testutil
