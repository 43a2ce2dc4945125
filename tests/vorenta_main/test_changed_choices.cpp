// A choice the screens hide or grey out in a new state, and which the
// calculation refuses there, never stays chosen out of the engineer's
// reach: it falls back to the first choice offered, and the status bar says
// so. The mode switch, the pile form, New and Open in either mode.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form2.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
#include "platform/text.h"
#include "screens/completed_state_screen.h"
#include "screens/sheet_pile_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;

using ChangedChoices = MainWindowTest;

constexpr Integer kArai = 3;   // 荒井・横井の提案式
constexpr Integer kDirect = 0; // 直接入力

std::string StatusText(app::Form1& f) { return f.stv_gm->Panel(1).Text(); }

Integer ApparentRule() { return Module1::Design.CompletedStateConditions.ApparentSeismicRule; }

// A copy of the template with one line of the file replaced.
fs::path EditedCopy(const fs::path& copy, std::size_t line, const std::string& was, const std::string& now) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes(copy));
  std::size_t at = 0;
  for (std::size_t n = 0; n < line; ++n) at = text.find("\r\n", at) + 2;
  EXPECT_EQ(text.substr(at, was.size() + 2), was + "\r\n");
  text.replace(at, was.size(), now);
  vkstest::write_bytes(copy, platform::utf8_to_cp932(text));
  return copy;
}

// Lines of the template: 2 the mode, 7 the seismic rules, 18 the sheet pile.
constexpr const char* kSeismicLine = "0,0.1,0,0,0,3,0,0,0,0,0";
constexpr const char* kPileLine = "0,2,0,200,0,0,0,0,0,0,0,0.5";

TEST_F(ChangedChoices, NewInRiverModeTakesTheDirectValueAndRunsOnceOneIsGiven) {
  RealPrograms programs(program());

  doubles->settings.sections["Settings"] = {{"CalMode", "1"}};
  auto f = start();
  ASSERT_EQ(Module1::CalMode, 1);
  // The template's Arai-Yokoi formula has no place in river mode.
  EXPECT_EQ(ApparentRule(), kDirect);
  EXPECT_TRUE(f->CompletedScreen().opt_gm4(2).Value());
  EXPECT_FALSE(f->CompletedScreen().opt_gm4(13).Value());
  EXPECT_EQ(StatusText(*f), kRiverApparentSeismicNote);
  // Nothing to save: New is New in either mode.
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));

  // 計算 with the direct value still 0.00: no save question, and the
  // earth-pressure program refuses the seismic case with no seismic
  // increment under water (its own box); no result summary.
  ASSERT_EQ(Module1::Design.CompletedStateConditions.ApparentSeismicCoefficient, 0.0);
  f->run_Click();
  EXPECT_FALSE(LastRunCompleted(program()));
  EXPECT_FALSE(fs::exists(program() / "GAIRYOK.DAT"));
  EXPECT_TRUE(f->form.Enabled());

  // With a direct value entered, 計算 runs the earth pressures and the
  // embedment to the result summary of the completed state.
  Module1::Design.CompletedStateConditions.ApparentSeismicCoefficient = 0.2;
  f->LoadAllScreens();
  doubles->boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No);
  bool summary = false;
  doubles->forms.Expect("Form2", [&](QWidget&) {
    summary = true;
    EXPECT_EQ(Module2::ResultDialogMode, 1);
    Form2::Open()->Command1->Press();
    return 0;
  });
  f->run_Click();
  EXPECT_TRUE(summary);
  EXPECT_TRUE(LastRunCompleted(program()));
  EXPECT_TRUE(f->form.Enabled());
}

TEST_F(ChangedChoices, TheModeSwitchTakesTheFormulaItHidesAndPortModeGivesItBack) {
  auto f = start();
  CompletedStateScreen& c = f->CompletedScreen();
  ASSERT_EQ(ApparentRule(), kArai);
  EXPECT_EQ(StatusText(*f), "");

  f->mode_menu_Click(1);
  EXPECT_EQ(ApparentRule(), kDirect);
  EXPECT_TRUE(c.opt_gm4(2).Value());
  EXPECT_TRUE(c.txt_gm4(4).Enabled()) << "the direct value takes input";
  EXPECT_EQ(StatusText(*f), kRiverApparentSeismicNote);
  // Back in port mode the formula the engineer had is chosen again, and
  // the status bar says so.
  f->mode_menu_Click(0);
  EXPECT_EQ(ApparentRule(), kArai);
  EXPECT_TRUE(c.opt_gm4(13).Visible());
  EXPECT_TRUE(c.opt_gm4(13).Value());
  EXPECT_FALSE(c.txt_gm4(4).Enabled());
  EXPECT_EQ(StatusText(*f), kPortApparentSeismicNote);

  // A choice made on the screen in river mode stands, stored or not yet.
  f->mode_menu_Click(1);
  f->opt_menu(1).SetValue(true);
  ASSERT_EQ(f->tab_no, 1);
  c.opt_gm4(3).SetValue(true);
  f->SetHintText("");
  f->mode_menu_Click(0);
  EXPECT_TRUE(c.opt_gm4(3).Value());
  EXPECT_EQ(StatusText(*f), "");
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(ApparentRule(), 1);

  // On the completed-state screen the option just chosen counts, before
  // the screen is stored: it is the one river mode takes away and port
  // mode gives back.
  c.opt_gm4(13).SetValue(true);
  ASSERT_EQ(ApparentRule(), 1) << "not stored yet";
  f->mode_menu_Click(1);
  EXPECT_TRUE(c.opt_gm4(2).Value());
  EXPECT_EQ(StatusText(*f), kRiverApparentSeismicNote);
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(ApparentRule(), kDirect);
  // A rule river mode keeps says nothing.
  f->SetHintText("");
  f->mode_menu_Click(1);
  EXPECT_EQ(StatusText(*f), "");
  f->mode_menu_Click(0);
  EXPECT_TRUE(c.opt_gm4(13).Value());
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(ApparentRule(), kArai);
}

// Port, river and port again: the formula is back, and 計算 runs the
// earth pressures and the embedment to the result summary with it, where
// it stopped at the direct value of 0.00 before.
TEST_F(ChangedChoices, AfterARoundTripThroughRiverModeTheRunTakesTheFormulaBack) {
  RealPrograms programs(program());
  auto f = start();
  f->mode_menu_Click(1);
  f->mode_menu_Click(0);
  ASSERT_EQ(ApparentRule(), kArai);
  // Nothing to save: the round trip changed nothing.
  bool summary = false;
  doubles->forms.Expect("Form2", [&](QWidget&) {
    summary = true;
    Form2::Open()->Command1->Press();
    return 0;
  });
  f->run_Click();
  EXPECT_TRUE(summary);
  EXPECT_TRUE(LastRunCompleted(program()));
  EXPECT_TRUE(f->form.Enabled());
}

TEST_F(ChangedChoices, APileFormWithoutSyw430TakesTheFirstMaterial) {
  struct Case {
    int form;
    const char* caption;
    bool keeps;
  };
  const Case cases[] = {{0, "Ｕ形矢板", false}, {1, "Z形矢板", false}, {3, "鋼管矢板指定", false},
                        {17, "ハット形矢板", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    SheetPileScreen& p = f->PileScreen();
    f->opt_menu(3).SetValue(true);
    p.opt_gm8(2).SetValue(true);  // 矢板任意指定 offers SYW430
    d.boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
    p.opt_gm8(18).SetValue(true);
    f->SetHintText("");
    if (!k.keeps) d.boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");  // the material changes
    p.opt_gm8(k.form).SetValue(true);
    EXPECT_EQ(p.opt_gm8(18).Enabled(), k.keeps);
    EXPECT_EQ(p.opt_gm8(18).Value(), k.keeps);
    EXPECT_EQ(p.opt_gm8(9).Value(), !k.keeps);
    EXPECT_EQ(StatusText(*f), k.keeps ? "" : MaterialFallbackNote(k.caption));
    ASSERT_TRUE(f->StoreAllScreens());
    EXPECT_EQ(Module1::Design.SheetPileConditions.SteelGrade, k.keeps ? 2 : 0);
    Module1::SessionReady = 0;
  }
}

TEST_F(ChangedChoices, OpenFallsBackWhereTheFileHoldsAChoiceNotOfferedAndAsksToSave) {
  auto f = start();
  // A U-type pile of SYW430 (a file written elsewhere).
  const fs::path pile = EditedCopy(project_copy("syw430.qm3"), 18, kPileLine, "0,2,2,200,0,0,0,0,0,0,0,0.5");
  doubles->files.ExpectOpen(pile);
  f->file_open_Click();
  ASSERT_EQ(f->ProjectPath(), pile.string());
  EXPECT_TRUE(f->PileScreen().opt_gm8(9).Value());
  EXPECT_FALSE(f->PileScreen().opt_gm8(18).Value());
  EXPECT_EQ(Module1::Design.SheetPileConditions.SteelGrade, 0);
  EXPECT_EQ(StatusText(*f), MaterialFallbackNote("Ｕ形矢板"));
  // Open changed the project: closing asks.
  doubles->boxes.Expect(kCloseChangedQuestion, BoxAnswer::No, "保存確認");
  EXPECT_TRUE(f->form.Unload());
  f.reset();

  // A river project of the Arai-Yokoi formula, and the pile as well.
  auto g = start();
  fs::path river = EditedCopy(project_copy("river.qm3"), 2, "0", "1");
  river = EditedCopy(river, 18, kPileLine, "1,2,2,200,0,0,0,0,0,0,0,0.5");
  ASSERT_EQ(Module1::CalMode, 0);
  doubles->files.ExpectOpen(river);
  g->file_open_Click();
  EXPECT_EQ(Module1::CalMode, 1);
  EXPECT_EQ(ApparentRule(), kDirect);
  EXPECT_TRUE(g->CompletedScreen().opt_gm4(2).Value());
  EXPECT_EQ(StatusText(*g), std::string(kRiverApparentSeismicNote) + "　" + MaterialFallbackNote("Z形矢板"));
  ASSERT_TRUE(g->StoreAllScreens());
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges()[0], kFilesDiffer);

  // A project the screens keep as it is: nothing said, nothing to save.
  doubles->boxes.Expect(kUnsavedQuestion, BoxAnswer::No, "保存確認");
  doubles->files.ExpectOpen(EditedCopy(project_copy("plain.qm3"), 7, kSeismicLine, "0,0.1,0,0,0,0,0.15,0,0,0,0"));
  g->file_open_Click();
  EXPECT_EQ(StatusText(*g), "");
  ASSERT_TRUE(g->StoreAllScreens());
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace maintest
