// The run with the real batch programs of the program folder: the main
// window on the template project, the result dialog played by a script.
// The stability report builder is left out of the scratch program folder,
// so the run ends where it would start, with its message; every file
// written up to that point is checked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form2.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/runtime.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;

using RunWithPrograms = MainWindowTest;

std::vector<std::string> Lines(const fs::path& p) {
  std::vector<std::string> out;
  std::string text = vkstest::read_bytes(p), line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return out;
}

TEST_F(RunWithPrograms, TheTemplateRunsUpToTheMissingReportBuilder) {
  // The programs and shipped tables of the built program folder; the
  // fixture's own factor template stays.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(VKS_PROGRAM_DIR))
    if (!fs::exists(program() / e.path().filename()) && e.path().filename() != "STIBOR")
      fs::copy(e.path(), program() / e.path().filename(), fs::copy_options::copy_symlinks, ec);
  platform::qt::PosixProcessRunner runner;
  platform::qt::Services real;
  real.processes = &runner;
  platform::qt::ServicesScope scope(real);
  ::setenv("VKS_HEADLESS_ANSWERS", "", 1);

  auto f = start();
  const auto& design = Module1::Design.DesignConditions;
  ASSERT_NE(design.CheckCompleted, 0) << "the template studies the completed state";

  double proposed_depth = 0, proposed_length = 0, calculated_depth = 0;
  doubles->forms.Expect("Form2", [&](QWidget&) {
    Form2& d = *Form2::Open();
    EXPECT_EQ(Module2::ResultDialogMode, 1);
    calculated_depth = Module2::CalculatedEmbedmentDepth;
    proposed_depth = platform::qt::Val(d.txt_gm1(0).Text());
    proposed_length = platform::qt::Val(d.txt_gm1(1).Text());
    // One metre deeper and one longer than proposed: no question.
    d.txt_gm1(0).SetText(platform::qt::format_mask(proposed_depth - 1, "###0.000"));
    d.txt_gm1(1).SetText(platform::qt::format_mask(proposed_length + 1, "###0.000"));
    d.Command1->Press();
    return 0;
  });
  doubles->boxes.Expect("プログラム「STIBOR.EXE」を起動できません。計算を中断します。", BoxAnswer::Ok);
  f->run_Click();

  EXPECT_TRUE(f->form.Enabled());
  EXPECT_FALSE(LastRunCompleted(program()));
  EXPECT_EQ(proposed_depth, calculated_depth);
  // The input of the run, twice, and the run information.
  EXPECT_EQ(vkstest::read_bytes(program() / "CAL.DAT"), vkstest::read_bytes(program() / "CAL_FILE.DAT"));
  EXPECT_EQ(vkstest::read_bytes(program() / "KOUYAITA.APD"), vkstest::read_bytes(program() / "EDT_KYT.DAT"));
  EXPECT_EQ(vkstest::read_bytes(program() / "PCYAITA.APD"), vkstest::read_bytes(program() / "EDT_PCYT.DAT"));
  EXPECT_EQ(vkstest::read_bytes(program() / kRunInfoFile), RunInfoBytes("無題", Module1::ProjectTitle));
  // The programs' files up to the report builder of the earth pressures.
  for (const char* name : {"GAIRYOK.DAT", "NENRTFU.DAT", "KEKKA1.DAT", "KEKKA2.DAT", "SJOKEN.DAT", "NEIRE.PRN",
                           "NEIRE_CM.PRN", "OK_YAITA.DAT"})
    EXPECT_TRUE(fs::exists(program() / name)) << name;
  EXPECT_EQ(Lines(program() / "GAIRYOK.DAT").at(0).substr(0, 1), "0");
  bool pages = false;
  for (const auto& e : fs::directory_iterator(program()))
    pages = pages || e.path().extension() == ".PDT";
  EXPECT_TRUE(pages) << "the earth-pressure report pages";
  // The adopted values, in the file and in the project.
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, std::stod(platform::qt::format_mask(proposed_depth - 1, "###0.000")));
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, std::stod(platform::qt::format_mask(proposed_length + 1, "###0.000")));
  EXPECT_EQ(Lines(program() / kAdoptedValuesFile),
            (std::vector<std::string>{platform::qt::format_mask(Module1::Design.AdoptedEmbedmentDepth, "###0.000"),
                                      platform::qt::format_mask(Module1::Design.AdoptedPileLength, "###0.000")}));
  // The project now differs from its snapshot only in the adopted values.
  f->StoreAllScreens();
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges()[0], kOnlyAdoptedValuesDiffer);
  ::unsetenv("VKS_HEADLESS_ANSWERS");
}

}  // namespace
}  // namespace maintest
