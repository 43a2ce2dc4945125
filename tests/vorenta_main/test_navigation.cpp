// The screen switcher, the input menu, the tabs of a screen and the toolbar.
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/runtime.h"
#include "schematic/schematic_screen.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
using Trace = std::vector<std::string>;

using Navigation = MainWindowTest;

TEST_F(Navigation, TheSwitcherStoresTheScreenLeftAndLoadsTheScreenEntered) {
  auto f = start();
  Trace trace;
  f->OperationTrace = &trace;
  struct Step {
    int enter;
    Trace want;
  };
  const Step steps[] = {
      {3, {"put_sekkei_jk", "set_yaita_jk"}},
      {7, {"put_yaita_jk", "set_mosikizu_jk"}},
      {3, {"set_yaita_jk"}},  // the schematic stores nothing
      {6, {"put_yaita_jk", "set_gairyoku_jk"}},
      {5, {"put_gairyoku_jk", "set_dosou_jk"}},
      {0, {"put_dosou_jk", "set_sekkei_jk"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.enter);
    trace.clear();
    f->opt_menu(s.enter).SetValue(true);  // as the user's click
    EXPECT_EQ(trace, s.want);
    EXPECT_EQ(f->tab_no, s.enter);
    for (int i = 0; i < kScreenCount; ++i) {
      EXPECT_EQ(f->tab_gm(i).Visible(), i == s.enter) << i;
      EXPECT_EQ(f->tab_gm(i).Enabled(), i == s.enter) << i;
    }
  }
  // The menu entry is the button's click.
  trace.clear();
  f->inp_menu_Click(2);
  EXPECT_TRUE(f->opt_menu(2).Value());
  EXPECT_EQ(trace, (Trace{"put_sekkei_jk", "set_sekouji_jk"}));
}

// The schematic's prompt to pick a corner belongs to the schematic: it goes
// from the status bar when the user moves to another screen.
TEST_F(Navigation, LeavingTheSchematicClearsItsPrompt) {
  auto f = start();
  f->opt_menu(7).SetValue(true);
  f->Schematic().opt_dgm18(0).SetValue(true);  // 拡大: pick the box
  ASSERT_EQ(f->stv_gm->Panel(1).Text(), kPromptPickStart);
  f->opt_menu(5).SetValue(true);
  EXPECT_EQ(f->stv_gm->Panel(1).Text(), "");
}

// A hint or note speaks of the screen, the tab or the pile form it was
// given on, and goes from the status bar with it.
TEST_F(Navigation, HintsGoWithTheScreenTabOrPileFormTheyWereGivenOn) {
  auto f = start();
  const std::string n_value_note =
      "N値が0.0の場合、土層中心の粘着力からＮ値を計算します。道路橋式の場合は、Ｃ→E0で計算します。";
  auto status = [&] { return f->stv_gm->Panel(1).Text(); };
  // The N-value column of a soil grid: its note shows while a cell of it is
  // current.
  auto into_n_value_column = [&](platform::qt::Grid& grid) {
    f->SetHintText("");
    QTableView* view = grid.view();
    view->setCurrentIndex(view->model()->index(0, 0));
    view->setCurrentIndex(view->model()->index(0, 9));
    ASSERT_EQ(status(), n_value_note);
  };
  f->opt_menu(5).SetValue(true);
  SoilLayerScreen& soil = f->SoilScreen();
  soil.tab_gm(5).SetTab(1);  // 海側土層, as the user's click
  into_n_value_column(*soil.zubflg_gm16);
  soil.tab_gm(5).SetTab(0);
  EXPECT_EQ(status(), "");
  soil.tab_gm(5).SetTab(1);
  into_n_value_column(*soil.zubflg_gm16);
  f->opt_menu(6).SetValue(true);
  EXPECT_EQ(status(), "");

  // 矢板任意指定 of SYW430, then 鋼管矢板指定 without it: the note says so
  // while that form is chosen, not once the user chooses another form or
  // opens another tab.
  SheetPileScreen& p = f->PileScreen();
  f->opt_menu(3).SetValue(true);
  for (bool by_tab : {false, true}) {
    SCOPED_TRACE(by_tab ? "tab" : "pile form");
    p.opt_gm8(2).SetValue(true);
    doubles->boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
    p.opt_gm8(18).SetValue(true);
    doubles->boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
    p.opt_gm8(3).SetValue(true);
    ASSERT_EQ(status(), MaterialFallbackNote("鋼管矢板指定"));
    if (by_tab) p.tab_gm(3).SetTab(kPipeTab);
    else p.opt_gm8(2).SetValue(true);
    EXPECT_EQ(status(), "");
    p.tab_gm(3).SetTab(kPileTab);
  }
  Module1::SessionReady = 0;
}

// Tab in a soil grid goes cell by cell along the row, then on to the next
// row's first data cell, never to the running number; Shift+Tab goes back
// the same way. The sea-side grid is wider than its view, where a step onto
// the running number scrolled the whole row away.
TEST_F(Navigation, TabInTheSoilGridsGoesFromCellToCell) {
  auto f = start();
  f->form.Show();
  f->opt_menu(5).SetValue(true);
  for (int side : {1, 0}) {
    SCOPED_TRACE(side == 0 ? "land" : "sea");
    f->SoilScreen().tab_gm(5).SetTab(side);
    platform::qt::Grid& grid = side == 0 ? *f->SoilScreen().zubflg_gm15 : *f->SoilScreen().zubflg_gm16;
    QTableView* view = grid.view();
    const int last = grid.Cols() - 1;
    auto press = [&](Qt::Key key) {
      // In the cell's editor when one is open, as the user types.
      QWidget* target = view->indexWidget(view->currentIndex());
      QKeyEvent event(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      QApplication::sendEvent(target ? target : view, &event);
      const QModelIndex at = view->currentIndex();
      return std::make_pair(at.row() + grid.FixedRows(), at.column());
    };
    grid.SetCurrentCell(2, 1);
    EXPECT_EQ(press(Qt::Key_Tab), std::make_pair(2, 2));
    grid.SetCurrentCell(2, last - 1);
    EXPECT_EQ(press(Qt::Key_Tab), std::make_pair(2, last));
    EXPECT_EQ(press(Qt::Key_Tab), std::make_pair(3, 1));
    EXPECT_EQ(press(Qt::Key_Backtab), std::make_pair(2, last));
    // From an open editor, as after typing a value.
    ASSERT_NE(grid.OpenEditor(2, 1), nullptr);
    EXPECT_EQ(press(Qt::Key_Tab), std::make_pair(2, 2));
    ASSERT_NE(grid.OpenEditor(3, last), nullptr);  // a row without a layer: every cell takes input
    EXPECT_EQ(press(Qt::Key_Tab), std::make_pair(4, 1));
  }
  Module1::SessionReady = 0;
}

TEST_F(Navigation, CommandsStoreAndLoadTheScreensInTheirOrder) {
  auto f = start();
  Trace trace;
  f->OperationTrace = &trace;
  f->opt_menu(3).SetValue(true);
  trace.clear();
  ASSERT_TRUE(f->file_new_Click());  // nothing changed: no question
  EXPECT_EQ(trace, (Trace{"put_sekkei_jk", "put_kanseiji_jk", "put_sekouji_jk", "put_yaita_jk", "put_tihyou_jk",
                          "put_dosou_jk", "put_gairyoku_jk", "set_sekkei_jk", "set_kanseiji_jk", "set_sekouji_jk",
                          "set_yaita_jk", "set_tihyou_jk", "set_dosou_jk", "set_gairyoku_jk",
                          // selecting screen 0 again runs the switcher; screen 3 is already hidden
                          "set_sekkei_jk"}));
  EXPECT_EQ(f->tab_no, 0);
  EXPECT_TRUE(f->tab_gm(0).Visible());
  EXPECT_FALSE(f->tab_gm(3).Visible());

  // Save stores only the screen on show (untitled, it goes on as Save As,
  // which stores it once more).
  f->opt_menu(6).SetValue(true);
  trace.clear();
  doubles->files.ExpectSave(work() / "x.qm3");
  ASSERT_TRUE(f->file_save_Click());
  EXPECT_EQ(trace, (Trace{"put_gairyoku_jk", "put_gairyoku_jk"}));
  trace.clear();
  ASSERT_TRUE(f->file_save_Click());
  EXPECT_EQ(trace, (Trace{"put_gairyoku_jk"}));
}

TEST_F(Navigation, TheEditOfTheScreenLeftReachesTheDesignData) {
  auto f = start();
  edit_title(*f, "切替の確認");
  f->opt_menu(7).SetValue(true);
  EXPECT_EQ(Module1::ProjectTitle.substr(0, 15), "切替の確認");
  EXPECT_GT(f->Schematic().lists().MseCount, 0);  // the sketch of the template
}

TEST_F(Navigation, TheSheetPileScreenShowsTheTemplatePileAndKeepsARefusedEntryOnShow) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  ASSERT_EQ(Module1::Design.SheetPileConditions.USubtype, 2);  // the template's 広幅型
  f->opt_menu(3).SetValue(true);
  EXPECT_TRUE(f->PileScreen().opt_gm8(13).Value());
  EXPECT_FALSE(f->PileScreen().opt_gm8(7).Value());
  EXPECT_FALSE(f->PileScreen().opt_gm8(8).Value());
  EXPECT_GT(f->PileScreen().lst_gm10(0).ListCount(), 0);  // the catalogue is listed
  f->opt_menu(0).SetValue(true);  // stored on the way out
  const fs::path saved = work() / "矢板.qm3";
  doubles->files.ExpectSave(saved);
  ASSERT_TRUE(f->file_add_Click());
  EXPECT_EQ(vkstest::read_bytes(saved), vkstest::read_bytes(program() / "新規.qm3"));

  // A Young's modulus that is no whole number in range: the screen says so
  // and stays on show, and neither the switch nor the save goes on.
  f->opt_menu(3).SetValue(true);
  f->PileScreen().txt_gm8(1).SetText("99999");
  Trace trace;
  f->OperationTrace = &trace;
  const std::string refused = "「ヤング係数（kN/mm2）」の値は -32768 ～ 32767 の範囲で入力してください。";
  doubles->boxes.Expect(refused, platform::qt::BoxAnswer::Ok, "確認");
  f->opt_menu(5).SetValue(true);
  EXPECT_EQ(trace, (Trace{"put_yaita_jk"}));
  EXPECT_EQ(f->tab_no, 3);
  EXPECT_TRUE(f->opt_menu(3).Value());
  EXPECT_FALSE(f->opt_menu(5).Value());
  for (int i = 0; i < kScreenCount; ++i) EXPECT_EQ(f->tab_gm(i).Visible(), i == 3) << i;
  trace.clear();
  doubles->boxes.Expect(refused, platform::qt::BoxAnswer::Ok, "確認");
  const std::string before = vkstest::read_bytes(saved);
  EXPECT_FALSE(f->file_save_Click());
  EXPECT_EQ(trace, (Trace{"put_yaita_jk"}));
  EXPECT_EQ(vkstest::read_bytes(saved), before);
  EXPECT_EQ(doubles->boxes.shown().size(), 2u);
}

// A screen chosen from the ﾃﾞｰﾀ入力 menu takes the focus on its first input:
// typing goes there, and Space is no click on a screen button that would
// switch back.
TEST_F(Navigation, AScreenChosenFromTheMenuTakesTheFocusOnItsFirstInput) {
  auto f = start();
  QWidget* window = f->form.window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  f->BasicScreen().txt_gm1(0).edit()->setFocus();
  int entered = 0;
  for (int screen : {1, 2, 3, 4, 5, 6, 7, 0, 5}) {
    SCOPED_TRACE(screen);
    if (!f->inp_menu(screen).Enabled()) continue;  // a stage the template does not study
    ++entered;
    f->inp_menu(screen).Trigger();
    ASSERT_EQ(f->tab_no, screen);
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    const platform::qt::TabStrip& tab = f->tab_gm(screen);
    EXPECT_TRUE(tab.Page(tab.Tab())->isAncestorOf(focus)) << focus->metaObject()->className();
    EXPECT_TRUE(focus->isVisible());
    for (int i = 0; i < kScreenCount; ++i) EXPECT_NE(focus, f->opt_menu(i).widget()) << i;
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(f->tab_no, screen);
    // In a grid the space began an entry over the cell: Escape takes it
    // back, as the user would, so the next switch finds the cell as it was.
    if (qobject_cast<QAbstractItemView*>(focus)) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  EXPECT_GE(entered, 7);
  // The title box of 基本条件 is its first input.
  f->inp_menu(0).Trigger();
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(f->BasicScreen().txt_gm1(0).edit()));
  window->hide();
}

// 他外力 and 土層 open on a grid: chosen from the ﾃﾞｰﾀ入力 menu, the focus is
// in the grid's first cell that takes input, not in its running number,
// and what is typed lands there.
TEST_F(Navigation, AGridScreenChosenFromTheMenuTakesKeysInItsFirstInputCell) {
  auto f = start();
  QWidget* window = f->form.window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  struct Case {
    int screen;
    std::function<platform::qt::Grid&(Form1&)> grid;
  };
  const Case cases[] = {
      {6, [](Form1& g) -> platform::qt::Grid& { return g.ForcesScreen().zubflg_sonota_gairyoku(0); }},
      {5, [](Form1& g) -> platform::qt::Grid& { return *g.SoilScreen().zubflg_gm15; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    f->inp_menu(0).Trigger();
    platform::qt::Grid& grid = c.grid(*f);
    f->inp_menu(c.screen).Trigger();
    ASSERT_EQ(f->tab_no, c.screen);
    ASSERT_TRUE(grid.CellTakesInput(1, 1));
    ASSERT_FALSE(grid.CellTakesInput(1, 0));  // the running number
    ASSERT_EQ(window->focusWidget(), static_cast<QWidget*>(grid.view()));
    const QModelIndex current = grid.view()->currentIndex();
    EXPECT_EQ(current.row() + grid.FixedRows(), 1);
    EXPECT_EQ(current.column(), 1);
    QTest::keyClick(QApplication::focusWidget(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor commits once the key is through
    EXPECT_EQ(grid.CellText(1, 1).substr(0, 1), "7");  // as the column's mask writes it
    // The row emptied again: a row half typed would stop the next switch.
    grid.SetCellText(1, 1, "");
  }
  Module1::SessionReady = 0;
  window->hide();
}

// Every tab of the data screens has its ﾍﾙﾌﾟ in the same place, bottom
// right (the third tab of 完成時 a little higher, where its frames end).
TEST_F(Navigation, EveryHelpButtonOfTheDataScreensStandsBottomRight) {
  auto f = start();
  std::vector<platform::qt::ControlArray<platform::qt::CommandButton>*> arrays = {
      &f->BasicScreen().cmdHelp, &f->CompletedScreen().cmdHelp, &f->ConstructionScreen().cmdHelp,
      &f->PileScreen().cmdHelp,  &f->SurfaceScreen().cmdHelp,   &f->SoilScreen().cmdHelp,
      &f->ForcesScreen().cmdHelp};
  int buttons = 0;
  for (auto* array : arrays) {
    for (int i : array->Indexes()) {
      SCOPED_TRACE(i);
      const QRect r = (*array)(i).widget()->geometry();  // in its tab's frame
      EXPECT_GE(r.left(), platform::qt::twips_to_px(9900));
      EXPECT_GE(r.top(), platform::qt::twips_to_px(6500));
      ++buttons;
    }
  }
  EXPECT_EQ(buttons, 22);
}

TEST_F(Navigation, TheGroundSurfaceScreenOpensOnTheTabOfTheGroundShape) {
  auto f = start();
  for (int shape : {0, 1, 0}) {
    SCOPED_TRACE(shape);
    f->CompletedScreen().opt_gm3(shape).SetValue(true);  // 直線形状 / 盛土形状
    f->opt_menu(4).SetValue(true);
    EXPECT_EQ(f->tab_gm(4).Tab(), shape);
    auto frames = f->SubFrames(4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frames[static_cast<std::size_t>(i)]->Visible(), i == shape) << i;
    f->tab_gm(4).ClickTab(2);  // the user leaves it on another tab
    EXPECT_TRUE(frames[2]->Visible());
    f->opt_menu(0).SetValue(true);
  }
}

TEST_F(Navigation, ATabChangeShowsItsSubFrameAndMovesNoData) {
  auto f = start();
  f->opt_menu(5).SetValue(true);
  Trace trace;
  f->OperationTrace = &trace;
  // 海側土層: the pressure tabs are open only for entered earth pressures.
  f->tab_gm(5).ClickTab(1);
  auto frames = f->SubFrames(5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frames[static_cast<std::size_t>(i)]->Visible(), i == 1) << i;
  EXPECT_TRUE(trace.empty());
}

TEST_F(Navigation, TheToolbarRunsItsCommandsAndItsSeparatorsNothing) {
  auto f = start();
  Trace trace;
  f->OperationTrace = &trace;
  f->Toolbar1_ButtonClick(4);
  f->Toolbar1_ButtonClick(7);
  EXPECT_TRUE(trace.empty());
  // Button 3 is Save: an untitled project asks for a name.
  doubles->files.ExpectSave(std::nullopt);
  f->Toolbar1->PressButton(3);
  EXPECT_EQ(trace, (Trace{"put_sekkei_jk", "put_sekkei_jk"}));
  // Button 1 is New.
  trace.clear();
  f->Toolbar1->PressButton(1);
  EXPECT_EQ(trace.size(), 14u);
}

TEST_F(Navigation, TheBasicScreenSwitchesTheEntriesOfOtherScreens) {
  auto f = start();
  // The template examines the completed state only.
  EXPECT_TRUE(f->opt_menu(1).Enabled());
  EXPECT_TRUE(f->inp_menu(1).Enabled());
  EXPECT_FALSE(f->opt_menu(2).Enabled());
  EXPECT_FALSE(f->inp_menu(2).Enabled());
  EXPECT_TRUE(f->k_kekka->Enabled());
  EXPECT_FALSE(f->s_kekka->Enabled());
  f->BasicScreen().chk_gm1(1).SetValue(1);
  EXPECT_TRUE(f->opt_menu(2).Enabled());
  EXPECT_TRUE(f->s_kekka->Enabled());
}

}  // namespace
}  // namespace maintest

