// The front end's writer feeding the batch programs: the calculation input
// written from the new-project template (with its shipped partial factors)
// runs every batch program of both stages to a normal end, in the order of a
// calculation started from the main window. (The file tests' rich fixture models are made
// for round trips, not to be physically consistent walls: GRULEN rightly
// refuses them.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "template_input.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;

void copy_tables() {
  vkstest::copy_program_tables(kProgramDir);
  fs::copy_file(kProgramDir / "PRG_SW.DAT", "PRG_SW.DAT");
}

// The calculation input of the template, with the construction stage
// studied or not; studied, it examines H.W.L. with a wave of 2 m (3.6 m
// highest), 8 s, the water depth for breaking at -8 m, unless `no_tide` (as
// the template ships: no tide level examined, no wave).
void write_template_input(bool construction, bool no_tide = false) {
  chaintest::TemplateChoice c;
  c.construction = construction;
  c.examine_hwl = !no_tide;
  chaintest::write_template_input(c);
  copy_tables();
}

}  // namespace

TEST(FrontEndThenBatchPrograms, TemplateProjectRunsTheCompletedState) {
  vkstest::ScratchDir dir;
  write_template_input(false);
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
  for (const char* f : {"GAIRYOK.DAT", "NEIRE.PRN", "KEKKA2.DAT", "CAL_NEI.DAT", "SJOKEN.DAT", "JD000JKN.PDT",
                        "JD131CYN.PDT", "JD130CYN.PDT", "JD999MTM.PDT"})
    EXPECT_TRUE(fs::exists(f)) << f;
}

// The construction stage runs on what the completed state adopted.
TEST(FrontEndThenBatchPrograms, TemplateProjectRunsBothStages) {
  vkstest::ScratchDir dir;
  write_template_input(true);
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR", "HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"});
  for (const char* f : {"JD999MTM.PDT", "WAV_DATA.PRN", "JW000JKN.PDT", "JW131CYN.PDT", "JW999MTM.PDT"})
    EXPECT_TRUE(fs::exists(f)) << f;
}

// The template with the construction stage switched on and nothing more
// examines no tide level: the wave calculator refuses it, and writes no
// result a later step could take for the construction stage's.
TEST(FrontEndThenBatchPrograms, AConstructionStageWithoutATideLevelIsRefused) {
  vkstest::ScratchDir dir;
  write_template_input(true, true);
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT"});
  const auto r = vkstest::run_capture(kProgramDir / "HUVRAX");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-どこか１潮位Levelは、「検討する」を指定してください.\n");
  EXPECT_FALSE(fs::exists("WAV_DATA.PRN"));
}
