// A typed text that is not a number as a whole is refused where it was
// typed, in the main window's text boxes and grid cells alike: a box names
// the field, the value held before stays, and a command that stores it
// stops. Numbers in any of their written forms are taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QtTest/QTest>
#include <functional>
#include <set>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/basic_conditions_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/soil_layer_screen.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

constexpr int kSoilScreen = 5;
constexpr int kTopCol = 1;        // 層上限の標高(m)
constexpr int kWetWeightCol = 3;  // 単位体積重量[湿潤](kN/m3)

// Types `text` over the whole text of a box, as the user does after the box
// selected its text on getting the focus.
void Type(pq::TextBox& box, const std::string& text) {
  box.edit()->selectAll();
  box.edit()->insert(QString::fromStdString(text));
}

using NumberEntry = MainWindowTest;

// 「陸側土層」row 1, γ湿潤: "l8" (a letter l) is refused, the cell keeps its
// value and the layer its place, typed directly or left open in the cell's
// editor when the user switches screens.
TEST_F(NumberEntry, ALetterInASoilCellIsRefusedAndTheLayerKept) {
  auto f = start();
  f->opt_menu(kSoilScreen).SetValue(true);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  const std::string top = land.CellText(1, 1), weight = land.CellText(1, kWetWeightCol);
  ASSERT_EQ(top, "3.00");
  const std::string message =
      "「陸側土層 1行目 単位体積重量[湿潤](kN/m3)」に入力された「l8」は数値ではありません。数値を入力してください。";

  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(land.TypeCell(1, kWetWeightCol, "l8"));
  EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);

  // Left in the open editor: the switch stores the screen, which refuses
  // the text and keeps the screen on show.
  auto* editor = qobject_cast<QLineEdit*>(land.OpenEditor(1, kWetWeightCol));
  ASSERT_NE(editor, nullptr);
  editor->setText("l8");
  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  f->opt_menu(0).SetValue(true);
  EXPECT_EQ(f->tab_no, kSoilScreen);
  EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);

  // Away and back: the layer is there with its weight.
  f->opt_menu(0).SetValue(true);
  ASSERT_EQ(f->tab_no, 0);
  f->opt_menu(kSoilScreen).SetValue(true);
  EXPECT_EQ(land.CellText(1, 1), top);
  EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].TopElevation, 3.0);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].UnitWeight[0], std::stod(weight));
}

// 水の単位体積重量: "1O.1" (a letter O) is refused on leaving the box, and
// when Save stores it without the box losing the focus, Save stops with the
// text left in the box.
TEST_F(NumberEntry, ALetterInTheWaterWeightIsRefusedAndTheValueKept) {
  auto f = start();
  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  pq::TextBox& water = f->BasicScreen().txt_gm1(1);
  const std::string before = water.Text();
  const double stored = Module1::Design.DesignConditions.WaterUnitWeight;
  const std::string message =
      "「水の単位体積重量（kN/m3）」に入力された「1O.1」は数値ではありません。数値を入力してください。";

  Type(water, "1O.1");
  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  water.LostFocus();
  EXPECT_EQ(water.Text(), "1O.1");  // left for the user to correct
  EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, stored);

  const std::string file = vkstest::read_bytes(p);
  Type(water, "1O.1");
  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(f->file_save_Click());
  EXPECT_EQ(water.Text(), "1O.1");  // kept for the user to correct
  EXPECT_EQ(vkstest::read_bytes(p), file);
  EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, stored);

  // A number no Double holds would be stored as 0.
  Type(water, "1e400");
  doubles->boxes.Expect(
      "「水の単位体積重量（kN/m3）」に入力された「1e400」は数値ではありません。数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  water.LostFocus();
  EXPECT_EQ(water.Text(), "1e400");
  water.SetText(before);
}

// "1O.1" typed into 水の単位体積重量 and the box left by a command that stores
// it: a click on a screen button, the ﾃﾞｰﾀ入力 menu, Save on the toolbar or
// in the menu. The command stops at the refusal, and the user is back in
// the box with the text typed selected, to correct it; the value before
// stays in the design and the project. Corrected, the same command goes on.
TEST_F(NumberEntry, ARefusalAtASwitchOrSaveLeavesTheTypoSelectedInItsBox) {
  auto f = start();
  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  QWidget* window = f->form.window();
  ShowActive(window);
  pq::TextBox& water = f->BasicScreen().txt_gm1(1);
  QLineEdit* edit = water.edit();
  const double stored = Module1::Design.DesignConditions.WaterUnitWeight;
  const std::string message =
      "「水の単位体積重量（kN/m3）」に入力された「1O.1」は数値ではありません。数値を入力してください。";
  QToolBar* toolbar = f->Toolbar1->toolbar();
  QWidget* save_button = toolbar->widgetForAction(toolbar->actions().at(2));  // 上書き保存
  struct Case {
    const char* command;
    std::function<void()> leave;
    int screen_after;  // once the entry is corrected
  };
  const Case cases[] = {
      {"screen button", [&] { QTest::mouseClick(f->opt_menu(1).widget(), Qt::LeftButton); }, 1},
      {"input menu", [&] { f->inp_menu(1).Trigger(); }, 1},
      {"toolbar Save", [&] { QTest::mouseClick(save_button, Qt::LeftButton); }, 0},
      {"menu Save", [&] { f->file_save->Trigger(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string file = vkstest::read_bytes(p);
    f->inp_menu(0).Trigger();
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_EQ(window->focusWidget(), static_cast<QWidget*>(edit));
    edit->selectAll();
    QTest::keyClicks(edit, "1O.1");
    const std::size_t boxes = doubles->boxes.shown().size();
    doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
    c.leave();
    QApplication::processEvents();
    EXPECT_EQ(doubles->boxes.shown().size(), boxes + 1) << "refused once";
    EXPECT_EQ(f->tab_no, 0);
    EXPECT_EQ(water.Text(), "1O.1");
    EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(edit));
    EXPECT_EQ(edit->selectedText().toStdString(), "1O.1");
    EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, stored);
    EXPECT_EQ(vkstest::read_bytes(p), file);

    // The selected typo is typed over, and the command goes on.
    QTest::keyClicks(window->focusWidget(), "10.2");
    c.leave();
    QApplication::processEvents();
    EXPECT_EQ(doubles->boxes.shown().size(), boxes + 1);
    EXPECT_EQ(f->tab_no, c.screen_after);
    EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, 10.2);
    Module1::Design.DesignConditions.WaterUnitWeight = stored;
    f->LoadAllScreens();
  }
  Module1::SessionReady = 0;
  window->hide();
}

// "l8" left in the editor of 陸側土層 row 1, γ湿潤, when a screen button is
// clicked: the switch stops at the refusal, and once it has the cell's
// editor is open again with "l8" selected; the layer keeps its weight.
// Typed over and entered, the switch goes on with the new weight.
TEST_F(NumberEntry, ACellRefusedAtASwitchHasItsEditorOpenAgainWithTheTypo) {
  auto f = start();
  QWidget* window = f->form.window();
  ShowActive(window);
  f->inp_menu(kSoilScreen).Trigger();
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  const std::string weight = land.CellText(1, kWetWeightCol);
  QTableView* view = land.view();
  const QModelIndex cell = view->model()->index(1 - land.FixedRows(), kWetWeightCol);
  land.SetCurrentCell(1, kWetWeightCol);
  view->setFocus();
  // Each key where the focus is: the first opens the cell's editor.
  for (char k : {'l', '8'}) QTest::keyClick(QApplication::focusWidget(), k);
  ASSERT_NE(view->indexWidget(cell), nullptr);
  doubles->boxes.Expect(
      "「陸側土層 1行目 単位体積重量[湿潤](kN/m3)」に入力された「l8」は数値ではありません。数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  QTest::mouseClick(f->opt_menu(0).widget(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
  EXPECT_EQ(f->tab_no, kSoilScreen);
  EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);
  EXPECT_EQ(view->currentIndex(), cell);
  auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), "l8");
  EXPECT_EQ(editor->selectedText().toStdString(), "l8");
  EXPECT_EQ(window->focusWidget(), static_cast<QWidget*>(editor));

  QTest::keyClicks(editor, "18");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(std::stod(land.CellText(1, kWetWeightCol)), 18.0);
  QTest::mouseClick(f->opt_menu(0).widget(), Qt::LeftButton);
  EXPECT_EQ(f->tab_no, 0);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].UnitWeight[0], 18.0);
  Module1::SessionReady = 0;
  window->hide();
}

// Every written form of a number is taken, in a text box and in a grid cell;
// blanks around it do not count.
TEST_F(NumberEntry, NumbersInAnyWrittenFormAreTaken) {
  struct Case {
    const char* typed;
    double value;
    const char* shown;  // the box's mask "###0.00", the cell's "#0.00"
  };
  const Case cases[] = {
      {"1.5", 1.5, "1.50"}, {"-.5", -0.5, "-0.50"}, {"+3", 3, "3.00"},
      {"5.", 5, "5.00"},    {"1E2", 100, "100.00"}, {" 2 ", 2, "2.00"},
  };
  auto f = start();
  f->opt_menu(kSoilScreen).SetValue(true);
  // 粘着基準高: a level the field holds every number of.
  pq::TextBox& level = f->BasicScreen().txt_gm2(10);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(level, c.typed);
    level.LostFocus();
    EXPECT_EQ(level.Text(), c.shown);
    EXPECT_TRUE(land.TypeCell(1, kTopCol, c.typed));
    EXPECT_EQ(land.CellText(1, kTopCol), c.shown);
    // Stored without leaving the box: the typed text itself.
    Type(level, c.typed);
    ASSERT_TRUE(f->StoreAllScreens());
    EXPECT_DOUBLE_EQ(Module1::Design.HeightConditions.CohesionReferenceLevel, c.value);
    EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].TopElevation, c.value);
  }
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

// Numbers typed with the input method on are the numbers they spell, in a
// text box and in a grid cell alike: full-width digits, point, signs,
// exponent and blanks, and the "ー" and "。" its kana modes give for "-" and
// "."; the box and the cell show the number, and the store takes it. The
// cell gets its text from the input method as the view receives it, with a
// composition or committed at once.
TEST_F(NumberEntry, FullWidthNumbersAreStoredAsTheNumbersTheySpell) {
  struct Case {
    const char* typed;
    double value;
    const char* shown;  // the box's mask "###0.00", the cell's "#0.00"
  };
  const Case cases[] = {
      {"１０．２", 10.2, "10.20"}, {"－３", -3, "-3.00"},   {"−０．５", -0.5, "-0.50"}, {"ー１．５", -1.5, "-1.50"},
      {"＋１Ｅ２", 100, "100.00"}, {"　２　", 2, "2.00"},  {"１０。２", 10.2, "10.20"},
  };
  auto f = start();
  f->opt_menu(kSoilScreen).SetValue(true);
  pq::TextBox& water = f->BasicScreen().txt_gm1(1);
  // 粘着基準高: a level the field holds every number of.
  pq::TextBox& level = f->BasicScreen().txt_gm2(10);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  QTableView* view = land.view();
  for (const Case& c : cases) {
    for (bool composed : {true, false}) {
      SCOPED_TRACE(std::string(c.typed) + (composed ? " composed" : " committed"));
      Type(level, c.typed);
      level.LostFocus();
      EXPECT_EQ(level.Text(), c.shown);

      land.SetCurrentCell(1, kTopCol);
      const QString typed = QString::fromStdString(c.typed);
      if (composed) {
        QInputMethodEvent preedit(typed, {});
        QApplication::sendEvent(view, &preedit);
      }
      QInputMethodEvent commit;
      commit.setCommitString(typed);
      QApplication::sendEvent(view, &commit);
      land.EndEdit();
      EXPECT_EQ(land.CellText(1, kTopCol), c.shown);

      // Stored without leaving the box: the typed text itself.
      Type(level, c.typed);
      ASSERT_TRUE(f->StoreAllScreens());
      EXPECT_DOUBLE_EQ(Module1::Design.HeightConditions.CohesionReferenceLevel, c.value);
      EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].TopElevation, c.value);
    }
  }
  EXPECT_TRUE(doubles->boxes.shown().empty());
  // A full-width comma is no decimal point.
  Type(water, "１０．２");
  water.LostFocus();
  Type(water, "１０，２");
  doubles->boxes.Expect(
      "「水の単位体積重量（kN/m3）」に入力された「１０，２」は数値ではありません。数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  water.LostFocus();
  EXPECT_EQ(water.Text(), "１０，２");
  // The value held is the one taken before.
  doubles->boxes.Expect(
      "「水の単位体積重量（kN/m3）」に入力された「１０，２」は数値ではありません。数値を入力してください。",
      BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_DOUBLE_EQ(pq::NumberBoxValue(water), 10.2);
}

// Every text box of the screens is a number box named by its captions, but
// the title, the tide name and the never-shown list entry of the other
// forces; no two boxes share a name.
TEST_F(NumberEntry, EveryNumberBoxOfTheScreensIsNamedByItsCaptions) {
  auto f = start();
  std::set<const QLineEdit*> texts = {f->BasicScreen().txt_gm1(0).edit(), f->BasicScreen().txt_gm2(4).edit()};
  for (int i : f->ForcesScreen().txt_gm17.Indexes()) texts.insert(f->ForcesScreen().txt_gm17(i).edit());
  std::set<std::string> names;
  int boxes = 0;
  for (const QLineEdit* edit : f->form.window()->findChildren<QLineEdit*>()) {
    if (texts.count(edit)) {
      EXPECT_EQ(pq::NumberBoxField(edit), "");
      continue;
    }
    const std::string name = pq::NumberBoxField(edit);
    EXPECT_NE(name, "");
    EXPECT_TRUE(names.insert(name).second) << name;
    ++boxes;
  }
  EXPECT_GE(boxes, 80);
  // As the river mode words them.
  EXPECT_TRUE(names.count("陸側土層 チャンの方式（道示） BH：矢板壁の場合の換算載荷幅(m)"));
  f->mode_menu_Click(1);
  EXPECT_EQ(pq::NumberBoxField(f->BasicScreen().txt_gm2(8)), "設計河床面高（m） 完成時[永続状態]");
}

}  // namespace
}  // namespace maintest
