// The retention of a user section after corrosion (矢板の低減率) is a share
// of the section: above 100 % it is refused, before the batch programs
// would refuse it, and the screen stays on show. It is checked only where
// the run takes it, as the batch programs check it: the user sections of
// 矢板任意指定 in a study of the completed state. Anywhere else an older
// project may hold any retention in boxes that cannot be edited: the
// screens switch, Save saves it and the run starts.
#include <gtest/gtest.h>

#include <functional>

#include "data/design_data.h"
#include "main_fixture.h"
#include "screens/sheet_pile_screen.h"
#include "tables/pile_catalog.h"

namespace maintest {
namespace {

using namespace vorenta;
using platform::qt::BoxAnswer;
using Program = vkstest::ScriptedProcesses::Program;

constexpr int kPileScreen = 3;
constexpr Integer kChosenSections = 2;  // 矢板任意指定
constexpr Integer kUPile = 0;

std::string Refusal(const char* field) {
  return std::string("「") + field + "」の値は 1 ～ 100 の範囲で入力してください。";
}

// A user steel section, numbered 1, in the catalogue and in its list.
void AddUserSection(app::Form1& f) {
  basNYaita::SteelPiles.Append(SteelPileRow{1, "追加矢板", 1000, 20000, 0, 400, 100, 1});
  f.PileScreen().FillSteelPileList();
}

// The study and the sections the run takes the retention for.
void RetentionInUse(DesignData& d, bool user_section = true) {
  d.DesignConditions.CheckCompleted = 1;
  d.SheetPileConditions.PileType = kChosenSections;
  d.SelectedUserSteelPiles = {};
  if (user_section) {
    d.SelectedUserSteelPiles.Id[0] = 1;
    d.SelectedUserSteelPiles.Count = 1;
  }
}

using RetentionRatio = MainWindowTest;

TEST_F(RetentionRatio, ARetentionOutsideZeroToHundredPercentIsRefusedOnTheSheetPileScreen) {
  struct Case {
    int mode;      // 0 port, 1 river
    int box;       // txt_gm12(8) 海中部, (9) 海底泥層中
    const char* typed;
    const char* refused;  // the field named, nullptr when taken
    Integer stored;
  };
  const Case cases[] = {
      {0, 8, "101", "矢板の低減率（%） 海中部", 0},
      {0, 9, "200", "矢板の低減率（%） 海底泥層中", 0},
      {0, 8, "-5", "矢板の低減率（%） 海中部", 0},
      {0, 8, "100", nullptr, 100},
      {0, 9, "0", "矢板の低減率（%） 海底泥層中", 0},  // nothing left carries nothing
      {0, 9, "1", nullptr, 1},
      {0, 9, "75", nullptr, 75},
      {1, 8, "150", "矢板の低減率（%） 海中部", 0},
      // River design uses only the first rate; the second is hidden there.
      {1, 9, "150", nullptr, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.box << " " << c.typed);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    if (c.mode == 1) f->mode_menu_Click(1);
    AddUserSection(*f);
    RetentionInUse(Module1::Design);
    Module1::Design.CorrosionConditions.ReductionRate = {50, 50, 0};
    f->LoadAllScreens();
    f->opt_menu(kPileScreen).SetValue(true);
    ASSERT_TRUE(f->PileScreen().txt_gm12(c.box).Enabled() || c.mode == 1);
    Integer& rate = Module1::Design.CorrosionConditions.ReductionRate[c.box - 8];
    rate = 0;
    f->PileScreen().txt_gm12(c.box).SetText(c.typed);
    if (c.refused) d.boxes.Expect(Refusal(c.refused), BoxAnswer::Ok, "確認");
    f->opt_menu(0).SetValue(true);
    EXPECT_EQ(f->tab_no, c.refused ? kPileScreen : 0);
    EXPECT_EQ(rate, c.stored);
    EXPECT_EQ(d.boxes.shown().size(), c.refused ? 1u : 0u);
  }
}

// An older project holding 150 % where the run does not take it: a U-type
// pile, the chosen sections without a user section, or a user section in a
// study of the construction stage alone (which does not corrode). The
// screens switch, Save saves the value as it is, and 計算 starts the input
// check. With a user section in the completed state the same project is
// refused at each of them, naming the box, which the user can edit there.
TEST_F(RetentionRatio, OnlyARetentionTheRunTakesIsChecked) {
  struct Case {
    const char* what;
    std::function<void(DesignData&)> design;
    bool refused;
  };
  const Case cases[] = {
      {"U-type pile", [](DesignData& d) { d.SheetPileConditions.PileType = kUPile; }, false},
      {"no user section", [](DesignData& d) { RetentionInUse(d, false); }, false},
      {"construction stage only",
       [](DesignData& d) {
         RetentionInUse(d);
         d.DesignConditions.CheckCompleted = 0;
         d.DesignConditions.CheckConstruction = 1;
       },
       false},
      {"user section, completed state", [](DesignData& d) { RetentionInUse(d); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    d.processes.Set("PRAVEL.EXE", Program{1});  // the run ends at the input check
    auto f = start();
    const fs::path p = project_copy("P.qm3");
    d.files.ExpectOpen(p);
    f->file_open_Click();
    AddUserSection(*f);
    c.design(Module1::Design);
    Module1::Design.CorrosionConditions.ReductionRate = {150, 150, 0};
    f->LoadAllScreens();
    const std::string refusal = Refusal("矢板の低減率（%） 海中部");

    f->opt_menu(kPileScreen).SetValue(true);
    if (c.refused) d.boxes.Expect(refusal, BoxAnswer::Ok, "確認");
    f->opt_menu(0).SetValue(true);
    EXPECT_EQ(f->tab_no, c.refused ? kPileScreen : 0);
    if (c.refused) {
      // The box named is there to be edited.
      EXPECT_TRUE(f->PileScreen().tab_gm(kPileScreen).TabEnabled(kCorrosionTab));
      EXPECT_TRUE(f->PileScreen().txt_gm12(8).Enabled());
      d.boxes.Expect(refusal, BoxAnswer::Ok, "確認");
    }
    EXPECT_EQ(f->file_save_Click(), !c.refused);
    if (!c.refused) {
      // The line of the corrosion rates ends in the two retentions.
      EXPECT_NE(vkstest::read_bytes(p).find(",150,150\r\n"), std::string::npos);
    }

    if (c.refused) d.boxes.Expect(refusal, BoxAnswer::Ok, "確認");
    f->run_Click();
    EXPECT_EQ(d.processes.started(), c.refused ? std::vector<std::string>{} : std::vector<std::string>{"PRAVEL.EXE"});
    EXPECT_EQ(Module1::Design.CorrosionConditions.ReductionRate[0], 150);
    EXPECT_EQ(d.boxes.shown().size(), c.refused ? 3u : 0u);
  }
}

}  // namespace
}  // namespace maintest
