#pragma once
// Helpers of the embedment-calculator tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/candidates.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "test_support.h"

namespace nemrat_test {

// Runs f, which must end the program: returns what its box printed
// ("error: text\n" without a display) and checks exit code 1.
template <typename F>
std::string fatal_text(F&& f) {
  testing::internal::CaptureStderr();
  int code = -1;
  try {
    f();
  } catch (const englib::BatchExit& e) {
    code = e.code;
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1) << "the call did not end the program";
  return err;
}

// A fresh input and fresh run values: the completed state, pile kind `kind`.
inline void reset_run(int kind = 1) {
  englib::cal_input = englib::CalInput{};
  englib::cal_input.joken.pile_kind = kind;
  nemrat::stage = 0;
  nemrat::kind_flag = nemrat::kind_flag_of(kind);
  nemrat::pile_candidates.clear();
  nemrat::design_values = nemrat::DesignValues{};
  nemrat::corrosion = nemrat::CorrosionAllowances{};
  nemrat::gairyok_work = nemrat::GairyokWork{};
}

// Copies shipped files from the program folder into the current folder.
inline void copy_shipped(std::initializer_list<const char*> names) {
  for (const char* n : names)
    std::filesystem::copy_file(std::filesystem::path(VKS_PROGRAM_DIR) / n, n,
                               std::filesystem::copy_options::overwrite_existing);
}

inline std::filesystem::path fixture(const char* name) {
  return std::filesystem::path(VKS_SOURCE_DIR) / "tests/nemrat/fixtures" / name;
}

}  // namespace nemrat_test
