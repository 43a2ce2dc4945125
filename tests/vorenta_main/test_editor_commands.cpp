// The commands that open the table editors from the main window: what is
// stored before, what the dialog is given, and what is reloaded after.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "screens/sheet_pile_screen.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/steel_pile_editor.h"
#include "tables/pile_catalog.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using Trace = std::vector<std::string>;
namespace pq = platform::qt;

using EditorCommands = MainWindowTest;

// The list line that shows the catalogue row named `name`, or -1.
int LineOf(SheetPileScreen& s, bool steel, const std::string& name) {
  // A list line and a catalogue row are different numbers, so each line is mapped to its row
  // before the names are compared. Callers pass the line, not the row, to SetSelected.
  pq::ListBox& list = steel ? s.lst_gm10(0) : s.lst_gm11(0);
  for (int line = 0; line < list.ListCount(); ++line) {
    const int row = steel ? s.SteelRowOfLine(line) : s.PcRowOfLine(line);
    const std::string& n = steel ? basNYaita::SteelPiles[row].Name : basNYaita::PcPiles[row].Name;
    if (n == name) return line;
  }
  return -1;
}

// Removes U-A, keeps U-B and adds U-C in one OK, then checks that the choice followed the pile's
// number and not its place in the list.
TEST_F(EditorCommands, SteelEditorKeepsTheChosenPileByNumberAndTheListShowsTheNewTable) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  // The rows go straight into the global catalogue, so the lists show them only after
  // FillPileLists below.
  for (auto [no, name] : {std::pair<Integer, const char*>{1, "U-A"}, {2, "U-B"}}) {
    SteelPileRow r;
    r.No = no;
    r.Name = name;
    r.I = 10000;
    r.Z = 1000;
    r.UserFlag = 1;
    basNYaita::SteelPiles.Append(r);
  }
  f->FillPileLists();
  f->opt_menu(3).SetValue(true);
  SheetPileScreen& s = f->PileScreen();
  s.lst_gm10(0).SetSelected(LineOf(s, true, "U-B"), true);
  // Set after the preparation, so the trace holds only what the editor command does.
  Trace trace;
  f->OperationTrace = &trace;

  // Queued before the click, because the dialog opens and closes inside edit_kyit_Click and this
  // handler plays the user meanwhile.
  doubles->forms.Expect("frmAPDKouYaita", [&](QWidget&) {
    // The choice was stored before the dialog opened.
    EXPECT_EQ(Module1::Design.SelectedUserSteelPiles.Count, 1);
    EXPECT_EQ(Module1::Design.SelectedUserSteelPiles.Id[0], 2);
    auto* d = editors::frmAPDKouYaita::Open();
    // EXPECT with a return stands in for ASSERT, which cannot be used in a lambda that returns a
    // value.
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    pq::Grid& g = *d->zubflg;
    // Data rows start at FixedRows(), so +0 is U-A, +1 is U-B and +2 is the free row that takes
    // U-C.
    EXPECT_EQ(g.CellText(g.FixedRows() + 1, 1), "U-B");
    for (int c = 1; c < g.Cols(); ++c) g.SetCellText(g.FixedRows(), c, "");  // U-A removed
    g.SetCellText(g.FixedRows() + 2, 1, "U-C");                              // and U-C added
    g.SetCellText(g.FixedRows() + 2, 2, "20000");
    g.SetCellText(g.FixedRows() + 2, 3, "1500");
    d->cmdHelp_Click();
    d->cmdOk_Click();
    EXPECT_TRUE(d->Confirmed());
    return 0;
  });
  f->edit_kyit_Click();
  // The screen is stored before the dialog and loaded after it; the other order would overwrite
  // the choice with the old design.
  EXPECT_EQ(trace, (Trace{"put_yaita_jk", "set_yaita_jk"}));
  EXPECT_EQ(LineOf(s, true, "U-A"), -1);
  // The lines are looked up again because the list has been refilled and U-B may have moved.
  const int b = LineOf(s, true, "U-B"), c = LineOf(s, true, "U-C");
  ASSERT_GE(b, 0);
  ASSERT_GE(c, 0);
  EXPECT_TRUE(s.lst_gm10(0).Selected(b));
  EXPECT_FALSE(s.lst_gm10(0).Selected(c));
  // U-C does not take U-A's number 1, removed in the same OK.
  EXPECT_EQ(basNYaita::SteelPiles[s.SteelRowOfLine(c)].No, 3);
  EXPECT_EQ(basNYaita::SteelPiles[s.SteelRowOfLine(c)].I, 20000);
  // The dialog was given the program folder.
  ASSERT_EQ(doubles->shell.opened.size(), 1u);
  EXPECT_EQ(doubles->shell.opened[0], program() / "help" / "鋼矢板データの追加.htm");
}

// Cancel must leave the catalogue as it was, yet the screen is still stored and loaded around the
// dialog, and the choice survives that.
TEST_F(EditorCommands, PcEditorClosedByCancelStillReloadsTheScreen) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  PcPileRow r;
  r.No = 4;
  r.Name = "PC-U";
  r.UserFlag = 1;
  basNYaita::PcPiles.Append(r);
  f->FillPileLists();
  SheetPileScreen& s = f->PileScreen();
  s.lst_gm11(0).SetSelected(LineOf(s, false, "PC-U"), true);
  // A full copy, so the comparison after Cancel covers the whole catalogue and not just the edited
  // row.
  const PcPileCatalog before = basNYaita::PcPiles;
  Trace trace;
  f->OperationTrace = &trace;
  doubles->forms.Expect("frmAPDPCYaita", [&](QWidget&) {
    auto* d = editors::frmAPDPCYaita::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    // Typed only into the dialog's grid, in the second data row; Cancel must drop it.
    d->zubflg->SetCellText(d->zubflg->FixedRows() + 1, 1, "PC-NEW");
    d->cmdCancel_Click();
    return 0;
  });
  f->edit_pyit_Click();
  EXPECT_EQ(trace, (Trace{"put_yaita_jk", "set_yaita_jk"}));
  EXPECT_EQ(basNYaita::PcPiles, before);
  EXPECT_TRUE(s.lst_gm11(0).Selected(LineOf(s, false, "PC-U")));
  EXPECT_EQ(Module1::Design.SelectedUserPcPiles.Id[0], 4);
}

// Storing the screen comes first and can fail: 99999 is above the limit of 32767, so the command
// stops at the message and no dialog opens.
TEST_F(EditorCommands, ARefusedSheetPileEntryOpensNoEditor) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  f->opt_menu(3).SetValue(true);
  f->PileScreen().txt_gm8(1).SetText("99999");
  doubles->boxes.Expect("「ヤング係数（kN/mm2）」の値は -32768 ～ 32767 の範囲で入力してください。",
                        pq::BoxAnswer::Ok, "確認");
  f->edit_kyit_Click();
  EXPECT_TRUE(doubles->forms.shown().empty());
}

// A factor of 0 takes a load or a resistance out of the checks (γa = 0
// makes every stress 0): OK refuses an empty, zero or negative factor by
// its name, the dialog stays with the box focused and the project keeps its
// factors; a valid factor is then taken.
TEST_F(EditorCommands, TheFactorDialogRefusesEmptyZeroAndNegativeFactorsByName) {
  struct Case {
    int box;
    const char* text;
    const char* name;
    // Points into the global design itself, so the same pointer reads the factor before and after
    // the dialog.
    double* cell;
  };
  auto& pf = Module1::Design.PartialFactors.Values;
  const Case cases[] = {
      {30, "", "完成時 変動状態 γa 構造解析係数", &pf[10][2]},
      {34, "0", "施工時 γa 構造解析係数", &Module1::Design.ConstructionPartialFactors[3]},
      {23, "-1", "完成時 永続状態 γks,γkc・γkch 横抵抗定数・横方向地盤反力係数", &pf[8][1]},
      {37, " 0.00 ", "合成応力 γa 構造解析係数 永続状態", &Module1::Design.CombinedStressFactors[2]},
  };
  auto f = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read after start(), so it is the factor the loaded project holds.
    const double before = *c.cell;
    doubles->forms.Expect("frmGamma", [&](QWidget& window) {
      auto* d = editors::frmGamma::Open();
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      d->txt_gmm(c.box).SetText(c.text);
      // Queued before OK is pressed, since the message appears during that click.
      doubles->boxes.Expect(std::string("部分係数「") + c.name + "」には0より大きい値を入力してください。",
                            pq::BoxAnswer::Ok, "エラー");
      d->cmdOk_Click();
      EXPECT_FALSE(d->Confirmed());
      EXPECT_EQ(window.focusWidget(), static_cast<QWidget*>(d->txt_gmm(c.box).edit()));
      EXPECT_EQ(*c.cell, before);
      // The same dialog is still open, so the second OK tests that a refusal does not block a
      // corrected entry. No further message is queued for it.
      d->txt_gmm(c.box).SetText("1.25");
      d->cmdOk_Click();
      EXPECT_TRUE(d->Confirmed());
      return 0;
    });
    f->Command1_Click();
    EXPECT_EQ(*c.cell, 1.25);
  }
}

// The button's dialog is cancelled and the menu's is confirmed, both with 1.5 in box 4, so only
// the way of closing differs.
TEST_F(EditorCommands, ButtonAndMenuShowTheSameFactorDialogAndOnlyOkChangesTheFactors) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  Trace trace;
  f->OperationTrace = &trace;
  std::vector<std::string> first, second;
  // Reads the boxes before anything is typed, so each list is what the dialog showed on opening.
  // It may return null, which both handlers check.
  auto texts = [](std::vector<std::string>& out) {
    auto* d = editors::frmGamma::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return d;
    for (int k = 0; k < editors::kFactorBoxes; ++k) out.push_back(d->txt_gmm(k).Text());
    return d;
  };
  // The handlers share one form name and are meant for the openings in order: this one for the
  // button, the next for the menu.
  doubles->forms.Expect("frmGamma", [&](QWidget&) {
    if (auto* d = texts(first)) {
      d->txt_gmm(4).SetText("1.5");
      d->cmdCancel_Click();
    }
    return 0;
  });
  doubles->forms.Expect("frmGamma", [&](QWidget&) {
    if (auto* d = texts(second)) {
      d->txt_gmm(4).SetText("1.5");
      d->cmdOk_Click();
    }
    return 0;
  });
  // Box 4 edits this factor: 1.1 from the template, still 1.1 after Cancel and 1.5 after OK.
  const double before = Module1::Design.PartialFactors.Values[1][1];
  f->Command1_Click();
  EXPECT_EQ(Module1::Design.PartialFactors.Values[1][1], before);
  f->edit_Ganma_Click();
  // Equal lists also show that the cancelled 1.5 did not linger until the second opening.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[4], "1.10");  // the template of the fixture
  EXPECT_EQ(Module1::Design.PartialFactors.Values[1][1], 1.5);
  EXPECT_TRUE(trace.empty());  // nothing stored or loaded around it
}

}  // namespace
}  // namespace maintest
