// The program entry: the single-instance check, the start-up switches of the
// settings and the updater's run.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "main/main_globals.h"
#include "main/startup_files.h"
#include "main/sub_main.h"
#include "main_fixture.h"
#include "platform/text.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using basSubMain::StartDecision;
using platform::qt::BoxAnswer;
using platform::qt::BoxIcon;

using ProgramStart = MainWindowTest;

TEST_F(ProgramStart, ASecondInstanceIsRefusedBeforeAnythingElse) {
  doubles->instance.running = true;
  doubles->settings.sections["Settings"]["VerCheckFlag"] = "True";
  doubles->boxes.Expect("このアプリケーションは既に起動しています。", BoxAnswer::Ok, "ロードエラー");
  EXPECT_EQ(basSubMain::PrepareStart(), StartDecision::Refused);
  ASSERT_EQ(doubles->boxes.shown().size(), 1u);
  EXPECT_EQ(doubles->boxes.shown()[0].icon, BoxIcon::Stop);
  EXPECT_FALSE(basSubMain::VerCheckFlag);              // the settings were not read
  EXPECT_TRUE(doubles->processes.started().empty());  // nor the updater run
}

TEST_F(ProgramStart, TheUpdaterRunsOnlyWhenAskedAndOnlyItsCodeThreeEndsTheProgram) {
  struct Case {
    const char* flag;
    int exit_code;
    bool runs;
    StartDecision want;
  };
  const Case cases[] = {
      {nullptr, 3, false, StartDecision::ShowMainWindow},  // first start: no setting
      {"False", 3, false, StartDecision::ShowMainWindow},
      {"True", 0, true, StartDecision::ShowMainWindow},
      {"True", 1, true, StartDecision::ShowMainWindow},
      {"True", 2, true, StartDecision::ShowMainWindow},
      {"true", 3, true, StartDecision::EndedByUpdater},
      {"True", 3, true, StartDecision::EndedByUpdater},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag ? c.flag : "(none)") + " / exit " + std::to_string(c.exit_code));
    vkstest::AllDoubles d(program());
    if (c.flag) d.settings.sections["Settings"]["VerCheckFlag"] = c.flag;
    d.processes.Set("UPLARK.exe", {c.exit_code, 3});
    EXPECT_EQ(basSubMain::PrepareStart(), c.want);
    EXPECT_EQ(basSubMain::VerCheckFlag, c.runs);
    if (c.runs) {
      ASSERT_EQ(d.processes.started(), std::vector<std::string>{"UPLARK.exe"});
      EXPECT_TRUE(d.processes.arguments()[0].empty());
      EXPECT_GT(d.processes.polls(), 3);  // waited while it ran
    } else {
      EXPECT_TRUE(d.processes.started().empty());
    }
    EXPECT_EQ(fs::current_path(), program());
  }
}

TEST_F(ProgramStart, AnUpdaterThatCannotStartIsReportedAndTheProgramStarts) {
  doubles->settings.sections["Settings"]["VerCheckFlag"] = "True";
  doubles->processes.Set("UPLARK.exe", {.missing = true});
  doubles->boxes.Expect(basSubMain::kUpdaterFailedMessage, BoxAnswer::Ok);
  EXPECT_EQ(basSubMain::PrepareStart(), StartDecision::ShowMainWindow);
}

TEST(SettingTexts, BooleansAndModes) {
  for (auto [text, want] : std::initializer_list<std::pair<const char*, bool>>{
           {"True", true}, {"TRUE", true}, {"-1", true}, {"False", false}, {"", false}, {"0", false}, {"yes", false}})
    EXPECT_EQ(SettingAsBoolean(text), want) << text;
  EXPECT_EQ(SettingAsInteger("1"), 1);
  EXPECT_EQ(SettingAsInteger(""), 0);
  EXPECT_EQ(SettingAsInteger("x"), 0);
}

TEST(StartupFiles, FirstItemByListInputRules) {
  EXPECT_EQ(FirstListItem("\"1.0.0\""), "1.0.0");
  EXPECT_EQ(FirstListItem("  2.1 , note"), "2.1");
  EXPECT_EQ(FirstListItem("\"3,0\",x"), "3,0");
  EXPECT_EQ(FirstListItem("4.0"), "4.0");
  EXPECT_EQ(FirstListItem(""), "");
}

TEST_F(ProgramStart, TheWaterWeightsComeFromTheirFileAndABrokenFileChangesNothing) {
  ASSERT_TRUE(Module6::ReadFuryokuFile(program()));
  EXPECT_EQ(Module1::BuoyancyPort, 10.1);
  EXPECT_EQ(Module1::BuoyancyPortClay, 10.1);
  EXPECT_EQ(Module1::BuoyancyRiver, 9.8);
  EXPECT_EQ(Module1::BuoyancyRiverClay, 9.8);
  vkstest::write_cp932(program() / "Furyoku.dat", "見出し\n\"砂\",10.3\n\"粘土\",10.4\n見出し\n\"砂\",9.9\n");
  EXPECT_FALSE(Module6::ReadFuryokuFile(program()));  // a line short
  vkstest::write_cp932(program() / "Furyoku.dat", "見出し\n\"砂\",10.3\n\"粘土\",abc\n見出し\n\"砂\",9.9\n\"粘土\",9.9\n");
  EXPECT_FALSE(Module6::ReadFuryokuFile(program()));
  EXPECT_EQ(Module1::BuoyancyPort, 10.1);
  vkstest::write_cp932(program() / "Furyoku.dat", "見出し, a\n\"砂\",10.3\n\"粘土\",10.4\n見出し\n\"砂\",9.9\n\"粘土\",9.7\n");
  ASSERT_TRUE(Module6::ReadFuryokuFile(program()));
  EXPECT_EQ(Module1::BuoyancyPortClay, 10.4);
  EXPECT_EQ(Module1::BuoyancyRiverClay, 9.7);
}

}  // namespace
}  // namespace maintest

namespace maintest {
namespace {

// The updater stand-in finds no newer version and keeps its information
// file, whose seventh line names the update history.
TEST(UpdaterStandIn, EndsWithZeroAndKeepsItsInformationFile) {
  vkstest::ScratchDir dir;
  const fs::path exe = dir.path() / "UPLARK";
  fs::copy_file(fs::path(VKS_PROGRAM_DIR) / "UPLARK", exe);
  EXPECT_EQ(vkstest::run_capture(exe).exit_code, 0);
  std::vector<std::string> lines;
  ASSERT_TRUE(platform::read_text_lines(dir.path() / "UPLARK.inf", lines));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[6], "更新履歴.txt");
  vkstest::write_bytes(dir.path() / "UPLARK.inf", "kept\n");
  EXPECT_EQ(vkstest::run_capture(exe, {"/update"}).exit_code, 0);
  EXPECT_EQ(vkstest::read_bytes(dir.path() / "UPLARK.inf"), "kept\n");
}

}  // namespace
}  // namespace maintest
