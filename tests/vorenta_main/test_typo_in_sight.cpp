// A refused typo stays in sight on the main window: a click on another tab
// of the screen on show is held back while the box typed into refuses, as a
// change of screen is, so that no typo is left on a hidden tab for Save or
// 計算 to refuse later; Escape in a box gives the typo up. A paste too long
// for a number cell is refused whole, as a number box refuses it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest/QTest>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/basic_conditions_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

using TypoInSight = MainWindowTest;

constexpr int kSheetPileScreen = 3;

// "1x" typed into 耐用年数 on the tab 腐食 of the sheet-pile screen, then a
// click on the tab 矢板: the refusal is shown and the tab 腐食 stays on show,
// with the focus back in the box and "1x" selected. Typed over, the click
// changes the tab and the life is stored.
TEST_F(TypoInSight, AClickOnAnotherTabOfTheScreenWaitsForTheTypo) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  f->opt_menu(kSheetPileScreen).SetValue(true);
  pq::TabStrip& tabs = f->tab_gm(kSheetPileScreen);
  tabs.ClickTab(kCorrosionTab);
  ASSERT_EQ(tabs.Tab(), kCorrosionTab);
  pq::TextBox& life = f->PileScreen().txt_gm12(7);
  QLineEdit* edit = life.edit();
  ClickAndType(life, "1x");
  doubles->boxes.Expect("「" + pq::NumberBoxField(life) + "」に入力された「1x」は数値ではありません。数値を入力してください。",
                        BoxAnswer::Ok, pq::kNotANumberCaption);
  QTabBar* bar = tabs.bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kPileTab).center());
  QApplication::processEvents();
  EXPECT_EQ(tabs.Tab(), kCorrosionTab);
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(edit));
  EXPECT_EQ(edit->selectedText().toStdString(), "1x");

  QTest::keyClicks(edit, "60");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kPileTab).center());
  QApplication::processEvents();
  EXPECT_EQ(tabs.Tab(), kPileTab);
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_DOUBLE_EQ(Module1::Design.CorrosionConditions.ServiceLife, 60);
  Module1::SessionReady = 0;
  window->hide();
}

// "1O.1" typed into 水の単位体積重量, then Escape: the box shows the weight it
// holds again, selected, and leaving it refuses nothing.
TEST_F(TypoInSight, EscapeInABoxGivesTheTypoUp) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  pq::TextBox& water = f->BasicScreen().txt_gm1(1);
  QLineEdit* edit = water.edit();
  const std::string held = water.Text();
  const double stored = Module1::Design.DesignConditions.WaterUnitWeight;
  ClickAndType(water, "1O.1");
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(water.Text(), held);
  EXPECT_EQ(edit->selectedText().toStdString(), held);
  QTest::keyClick(edit, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_NE(window->focusWidget(), static_cast<QWidget*>(edit));
  EXPECT_TRUE(doubles->boxes.shown().empty());
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, stored);
  Module1::SessionReady = 0;
  window->hide();
}

// 「陸側土層」row 1, γ湿潤 ("#0.000"): a pasted 12.3456789012 is more than the
// cell's ten characters and is refused whole (taken, it became 12.346); the
// layer keeps its weight. A paste that fits is taken.
TEST_F(TypoInSight, APasteTooLongForANumberCellIsRefusedWhole) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  f->opt_menu(5).SetValue(true);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  ShowTabOf(f->tab_gm(5), land);
  constexpr int kWetWeightCol = 3;
  const std::string weight = land.CellText(1, kWetWeightCol);
  const auto paste = [&land](const char* text) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    auto* editor = qobject_cast<QLineEdit*>(land.OpenEditor(1, kWetWeightCol));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  };
  doubles->boxes.Expect(
      "「陸側土層 1行目 単位体積重量[湿潤](kN/m3)」に貼り付けた「12.3456789012」は長すぎます。10文字までの数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  paste("12.3456789012");
  EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);
  paste("18.5");
  EXPECT_EQ(land.CellText(1, kWetWeightCol), "18.500");
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
  Module1::SessionReady = 0;
  window->hide();
}

}  // namespace
}  // namespace maintest
