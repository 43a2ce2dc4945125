// The driver on a result set of the sample input made by GRULEN then NEMRAT:
// the displacement case of the persistent situation is written, and the
// stress case, whose partial-factor and section pages this build does not
// write, ends the run with a fatal message and leaves no file of its own.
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

TEST(StiborDriver, ChangDisplacementCaseThenRefusesWhatIsNotBuilt) {
  vkstest::ScratchDir dir;
  make_result_set();
  EXPECT_EQ(run_driver(), 1);

  ASSERT_TRUE(fs::exists("JD131CYN.PDT"));
  EXPECT_FALSE(fs::exists("JD130CYN.PDT"));
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes("JD131CYN.PDT"));
  const std::string title = "完成時-永続状態:変位量・根入れ長(ﾁｬﾝ)\n";
  EXPECT_EQ(text.substr(0, title.size()), title);
  for (const char* heading : {"\n$M2 変位量・根入れ長の検討\n", "\n$M3 矢板変位量\n", "\n$M3 矢板の根入れ長\n"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
}

TEST(StiborDriver, MissingResultFileIsFatal) {
  vkstest::ScratchDir dir;
  make_result_set();
  fs::remove("NEIRE_TL.PRN");
  EXPECT_EQ(run_driver(), 1);
  EXPECT_FALSE(fs::exists("JD131CYN.PDT"));
}

}  // namespace
