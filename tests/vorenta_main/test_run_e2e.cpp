// The run with the real batch programs of the program folder: the main
// window on the template project with both stages studied, the result
// dialog played by a script.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form2.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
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

TEST_F(RunWithPrograms, TheTemplateRunsBothStagesToTheEnd) {
  // The programs and shipped tables of the built program folder; the
  // fixture's own factor template stays.
  RealPrograms programs(program());

  auto f = start();
  const auto& design = Module1::Design.DesignConditions;
  ASSERT_NE(design.CheckCompleted, 0) << "the template studies the completed state";
  Module1::Design.DesignConditions.CheckConstruction = 1;
  // H.W.L. examined with a wave of 2 m (3.6 m highest), 8 s, the water
  // depth for breaking at -8 m.
  auto& cs = Module1::Design.ConstructionStageConditions;
  cs.CheckTide[1] = 1;
  cs.HbInput = 1;
  cs.Hb = {-8, -8, -8, -8};
  auto& wave = Module1::Design.GodaWaves[1];
  wave.H13 = 2.0;
  wave.Hmax = 3.6;
  wave.Period = 8.0;
  f->LoadAllScreens();
  // Studying the construction stage too is a change: not saved before the run.
  doubles->boxes.Expect("検討条件が更新されています。保存しますか？", BoxAnswer::No);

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
  // The construction stage shows what it found and decides nothing.
  doubles->forms.Expect("Form2", [&](QWidget&) {
    EXPECT_EQ(Module2::ResultDialogMode, 2);
    Form2::Open()->Command1->Press();
    return 0;
  });
  f->run_Click();

  EXPECT_TRUE(f->form.Enabled());
  EXPECT_TRUE(LastRunCompleted(program()));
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
  EXPECT_EQ(Lines(program() / "GAIRYOK.DAT").at(0).substr(0, 1), "1") << "the construction stage's forces, last";
  // The reports of both stages: earth pressures, wave pressures, the case
  // reports of Chang's method and the two summaries.
  for (const char* name : {"JD000JKN.PDT", "JD131CYN.PDT", "JD130CYN.PDT", "JD231CYN.PDT", "JD230CYN.PDT",
                           "JD999MTM.PDT", "JW000JKN.PDT", "JW999MTM.PDT", "WAV_DATA.PRN", "HENI_Z.PZK",
                           "ZM_JMT00.PZK"})
    EXPECT_TRUE(fs::exists(program() / name)) << name;
  for (const char* name : {"JW131CYN.PDT", "JW130CYN.PDT", "ZM_JMT02.PZK"})
    EXPECT_TRUE(fs::exists(program() / name)) << name;
  // The adopted values, in the file and in the project.
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, std::stod(platform::qt::format_mask(proposed_depth - 1, "###0.000")));
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, std::stod(platform::qt::format_mask(proposed_length + 1, "###0.000")));
  EXPECT_EQ(Lines(program() / kAdoptedValuesFile),
            (std::vector<std::string>{platform::qt::format_mask(Module1::Design.AdoptedEmbedmentDepth, "###0.000"),
                                      platform::qt::format_mask(Module1::Design.AdoptedPileLength, "###0.000")}));
  // The project differs from its snapshot beyond the adopted values: the
  // construction stage was switched on and not saved.
  f->StoreAllScreens();
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges()[0], kFilesDiffer);
}

}  // namespace
}  // namespace maintest
