// The user's reach from the main window: fixed dialogs without minimize or
// maximize buttons, a paste longer than 業務名称 holds, a refused typo that
// stays where it was typed, and a quit with a row typed partly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "data/design_data.h"
#include "data/numeric_helpers.h"
#include "main/form2.h"
#include "main/settlement_dlg.h"
#include "main/splash_about.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/basic_conditions_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/steel_pile_editor.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

using EntryAndLeaving = MainWindowTest;

// The result summary, the partial-factor and pile editors, the settlement
// dialog and the about box are dialogs of fixed size: a title bar with the
// close box only, as the platform's fixed dialogs have.
TEST_F(EntryAndLeaving, TheFixedDialogsHaveNoMinimizeOrMaximizeButton) {
  auto f = start();
  struct Case {
    const char* name;
    std::function<QWidget*()> window;
  };
  std::unique_ptr<Form2> result;
  std::unique_ptr<editors::frmGamma> factors;
  std::unique_ptr<editors::frmAPDKouYaita> steel;
  std::unique_ptr<editors::frmAPDPCYaita> pc;
  std::unique_ptr<settlement_Dlg> settlement;
  std::unique_ptr<frmAbout> about;
  const Case cases[] = {
      {"result summary", [&] { return (result = std::make_unique<Form2>())->form.window(); }},
      {"partial factors", [&] { return (factors = std::make_unique<editors::frmGamma>())->form.window(); }},
      {"steel piles", [&] { return (steel = std::make_unique<editors::frmAPDKouYaita>())->form.window(); }},
      {"PC piles", [&] { return (pc = std::make_unique<editors::frmAPDPCYaita>())->form.window(); }},
      {"settlement", [&] { return (settlement = std::make_unique<settlement_Dlg>())->form.window(); }},
      {"about", [&] { return (about = std::make_unique<frmAbout>())->form.window(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = c.window();
    w->setParent(f->form.window(), w->windowFlags() | Qt::Window);  // as shown modally
    w->winId();  // the flags the window system is given
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
  }
  // The main window keeps both.
  f->form.window()->winId();
  EXPECT_TRUE(f->form.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// A title of 40 characters pasted into 業務名称 (Max:32文字) is cut to its
// first 32, with a word that says so; the project keeps those 32. A title
// that fits is pasted whole without a word.
TEST_F(EntryAndLeaving, ATitleLongerThanTheFieldIsCutWithAWordNotThrownAway) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  pq::TextBox& title = f->BasicScreen().txt_gm1(0);
  const auto paste = [&](const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::mouseClick(title.edit(), Qt::LeftButton);
    QTest::keyClick(title.edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(title.edit(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  };
  const std::string first32 = "〇〇港岸壁改良工事　自立矢板式係船岸の詳細設計業務　第一工区その";
  ASSERT_EQ(QString::fromStdString(first32).size(), 32);
  doubles->boxes.Expect(
      "「業務名称」は32文字までです。貼り付けた文字列のうち、入りきらない後ろの部分は入力しませんでした。",
      BoxAnswer::Ok);
  paste(first32 + "二（変更設計）");
  EXPECT_EQ(title.Text(), first32);
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(std::string(WithoutPadding(Module1::ProjectTitle)), first32);

  paste("短い業務名");
  EXPECT_EQ(title.Text(), "短い業務名");
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
  Module1::SessionReady = 0;
  window->hide();
}

// "1O.1" (a letter O) typed into 水の単位体積重量 and the box left by Tab: the
// refusal is shown, and the typo stays in its box, selected, with the focus
// there (the next box never gets it); the design keeps its value. Typed
// over, Tab moves on.
TEST_F(EntryAndLeaving, ATypoLeftByTabStaysSelectedInItsBox) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  pq::TextBox& water = f->BasicScreen().txt_gm1(1);
  QLineEdit* edit = water.edit();
  const double stored = Module1::Design.DesignConditions.WaterUnitWeight;
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_EQ(window->focusWidget(), static_cast<QWidget*>(edit));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "1O.1");
  doubles->boxes.Expect(
      "「水の単位体積重量（kN/m3）」に入力された「1O.1」は数値ではありません。数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  QTest::keyClick(edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(water.Text(), "1O.1");
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(edit));
  EXPECT_EQ(edit->selectedText().toStdString(), "1O.1");
  EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, stored);

  QTest::keyClicks(window->focusWidget(), "10.2");
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(water.Text(), "10.20");
  EXPECT_NE(window->focusWidget(), static_cast<QWidget*>(edit));
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
  Module1::SessionReady = 0;
  window->hide();
}

// A soil row typed partly (a level and φ, no γ湿潤) when the engineer quits:
// no refusal stands in the way, only the question any unsaved change gets.
// No leaves; Cancel stays with the row as typed; Yes saves, which refuses
// the row as ever, and the window stays open.
TEST_F(EntryAndLeaving, AQuitWithARowTypedPartlyAsksAsAnyChangeAndOnlySaveRefuses) {
  constexpr int kSoilScreen = 5;
  struct Case {
    const char* name;
    BoxAnswer answer;
    bool closes;
  };
  const Case cases[] = {
      {"no leaves", BoxAnswer::No, true},
      {"cancel stays", BoxAnswer::Cancel, false},
      {"yes: save refuses and the window stays", BoxAnswer::Yes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    const fs::path saved = project_copy(std::string(c.name) + ".qm3");
    d.files.ExpectOpen(saved);
    f->file_open_Click();
    QWidget* window = f->form.window();
    ShowActive(window);
    f->opt_menu(kSoilScreen).SetValue(true);
    pq::Grid& land = *f->SoilScreen().zubflg_gm15;
    ShowTabOf(f->tab_gm(kSoilScreen), land);
    const int row = land.LastDataRow() + 1;
    ClickAndType(land, row, 1, "-8", 0, 1);
    ClickAndType(land, row, 5, "35", 0, 1);
    const std::string file = vkstest::read_bytes(saved);

    d.boxes.Expect(kCloseChangedQuestion, c.answer, "保存確認");
    if (c.answer == BoxAnswer::Yes)
      d.boxes.Expect("「陸側土層 " + std::to_string(row) + "行目」に「単位体積重量[湿潤](kN/m3)」が入力されていません。"
                     "入力するか、この行を使わないときは行の値をすべて消してください。",
                     BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_EQ(f->form.Unload(), c.closes);
    EXPECT_EQ(d.boxes.shown().size(), c.answer == BoxAnswer::Yes ? 2u : 1u);
    EXPECT_EQ(vkstest::read_bytes(saved), file);
    if (!c.closes) {
      EXPECT_EQ(land.CellText(row, 1), "-8.00");
      EXPECT_EQ(land.CellText(row, 5), "35.0");
    }
    Module1::SessionReady = 0;
    window->hide();
  }
}

}  // namespace
}  // namespace maintest
