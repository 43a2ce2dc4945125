// The driver on a result set of the sample input made by GRULEN then NEMRAT.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "englib/frame.h"
#include "platform/text.h"
#include "stibor/stibor.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;

void make_result_set() {
  vkstest::write_bytes("CAL_FILE.DAT", vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT"));
  for (const char* f : {"KOKENSW.DAT", "CGATA.MST", "SGATA.MST", "YAITA.D01", "YAITA.D02", "YAITA.D03",
                        "YAITA.D04", "YAITA.D05", "YAITA.C01", "YAITA.C02"})
    fs::copy_file(kProgramDir / f, f);
  for (const char* program : {"GRULEN", "NEMRAT"}) {
    const auto r = vkstest::run_capture(kProgramDir / program);
    ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
}

int run_driver() {
  try {
    stibor::run_stability_report();
  } catch (const englib::BatchExit& e) {
    return e.code;
  }
  return 0;
}

TEST(StiborDriver, RefusesWhatIsNotBuiltWithoutAPartialReport) {
  vkstest::ScratchDir dir;
  make_result_set();
  EXPECT_EQ(run_driver(), 1);
  EXPECT_FALSE(fs::exists("JD131CYN.PDT"));
}

TEST(StiborDriver, MissingResultFileIsFatal) {
  vkstest::ScratchDir dir;
  make_result_set();
  fs::remove("NEIRE_TL.PRN");
  EXPECT_EQ(run_driver(), 1);
  EXPECT_FALSE(fs::exists("JD131CYN.PDT"));
}

}  // namespace
