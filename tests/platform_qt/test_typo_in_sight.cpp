// A refused typo stays where the user can see it: a click on another tab of
// the same tab strip ends the entry on the page on show first and, while
// that entry is refused, the tab stays with the typo selected in its box or
// its cell's editor; Escape in a box gives the typo up and shows the value
// the box holds, as Escape in a cell's editor does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "qt_doubles.h"

namespace pq = platform::qt;

namespace {

class TypoInSight : public ::testing::Test {
 protected:
  void SetUp() override {
    w.resize(600, 400);
    tab.Move(0, 0, 9000, 6000);
    years.Move(300, 300, 1200, 300);
    pq::WatchNumberBox(years, "電気防食有効年数（年）");
    pq::LimitNumberBox(years, [] { return pq::NumberRange{1, 0, 150}; });
    // As a screen's box: its leaving checks what was typed.
    years.LostFocus = [this] { pq::CheckNumberBox(years); };
    years.SetText("50.0");
    grid.Move(300, 900, 6000, 1500);
    grid.SetRows(3);
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRowText(0, "No\t標高(m)");
    grid.SetCaption("土層");
    grid.SetColFormat(1, "#0.00");
    grid.SetRowText(1, "1\t2.00");
    pq::GiveUpEntryOnEscape(&w);  // as the main window
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    tab.SetTab(1);
  }
  void click_tab(int index) {
    QTest::mouseClick(tab.bar(), Qt::LeftButton, {}, tab.bar()->tabRect(index).center());
    QApplication::processEvents();
  }
  vkstest::ScriptedBoxes boxes;
  pq::ServicesScope scope{vkstest::BoxesOnly(boxes)};
  QWidget w;
  pq::TabStrip tab{&w, {"矢板", "腐食"}};
  pq::TextBox years{tab.Page(1)};
  pq::Grid grid{tab.Page(1)};
};

// A typo (no number, or a number beyond the box's range) and then a click
// on the other tab, with the mouse or as ClickTab: the refusal is shown, the
// tab on show stays, and the user is back in the box with the typo selected.
// Mended, the same click changes the tab.
TEST_F(TypoInSight, AClickOnAnotherTabIsHeldBackWhileTheBoxOnShowRefuses) {
  struct Case {
    const char* way;
    std::function<void()> click;
    const char* typo;
    const char* refusal;
  };
  const Case cases[] = {
      {"mouse", [this] { click_tab(0); }, "1x",
       "「電気防食有効年数（年）」に入力された「1x」は数値ではありません。数値を入力してください。"},
      {"ClickTab", [this] { tab.ClickTab(0); }, "150.9",
       "「電気防食有効年数（年）」に入力された「150.9」は範囲外です。0.0 から 150.0 までの数値を入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    tab.SetTab(1);
    years.SetFocus();
    years.edit()->selectAll();
    QTest::keyClicks(years.edit(), c.typo);
    boxes.Expect(c.refusal, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    c.click();
    EXPECT_EQ(tab.Tab(), 1);
    EXPECT_TRUE(tab.Page(1)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(years.edit()));
    EXPECT_EQ(years.edit()->selectedText().toStdString(), c.typo);

    QTest::keyClicks(years.edit(), "149.7");
    c.click();
    EXPECT_EQ(tab.Tab(), 0);
    EXPECT_DOUBLE_EQ(pq::NumberBoxValue(years), 149.7);
  }
  EXPECT_EQ(boxes.shown().size(), 2u);
}

// A typo left in a cell's editor: the click on the other tab is held back,
// and the cell's editor opens again with the typo selected.
TEST_F(TypoInSight, AClickOnAnotherTabIsHeldBackWhileACellOnShowRefuses) {
  auto* editor = qobject_cast<QLineEdit*>(grid.OpenEditor(1, 1));
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  editor->selectAll();
  QTest::keyClicks(editor, "l8");
  boxes.Expect("「土層 1行目 標高(m)」に入力された「l8」は数値ではありません。数値を入力してください。", pq::BoxAnswer::Ok,
               pq::kNotANumberCaption);
  click_tab(0);
  EXPECT_EQ(tab.Tab(), 1);
  auto* again = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->selectedText().toStdString(), "l8");
  EXPECT_EQ(grid.CellText(1, 1), "2.00");

  QTest::keyClicks(again, "3.5");
  click_tab(0);
  EXPECT_EQ(tab.Tab(), 0);
  EXPECT_EQ(grid.CellText(1, 1), "3.50");
}

// Escape in a box of the main window whose text is not the value it holds
// gives the entry up: the value held shows again, selected, and nothing is
// refused; the key goes no further. With nothing typed it goes on to the
// window. In a dialog's box Escape is the dialog's.
TEST_F(TypoInSight, EscapeInABoxGivesTheTypoUpAndShowsTheValueHeld) {
  struct EscapeCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) ++count;
      return false;
    }
  } window_escapes;
  w.installEventFilter(&window_escapes);
  years.SetFocus();
  const int refusals = pq::NotANumberRefusals();
  for (const char* typed : {"1x", "149.7"}) {
    SCOPED_TRACE(typed);
    years.edit()->selectAll();
    QTest::keyClicks(years.edit(), typed);
    QTest::keyClick(years.edit(), Qt::Key_Escape);
    EXPECT_EQ(years.Text(), "50.0");
    EXPECT_EQ(years.edit()->selectedText().toStdString(), "50.0");
    EXPECT_TRUE(pq::CheckNumberBox(years));
  }
  // After its refusal, the typo left in the box is given up the same way.
  years.edit()->selectAll();
  QTest::keyClicks(years.edit(), "200");
  boxes.Expect("「電気防食有効年数（年）」に入力された「200」は範囲外です。0.0 から 150.0 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(pq::CheckNumberBox(years));
  QTest::keyClick(years.edit(), Qt::Key_Escape);
  EXPECT_EQ(years.Text(), "50.0");
  EXPECT_EQ(pq::NotANumberRefusals(), refusals + 1);
  EXPECT_EQ(window_escapes.count, 0);

  QTest::keyClick(years.edit(), Qt::Key_Escape);
  EXPECT_EQ(years.Text(), "50.0");
  EXPECT_EQ(window_escapes.count, 1);

  QWidget dialog;
  pq::TextBox depth(&dialog);
  pq::WatchNumberBox(depth, "施工根入れ深度");
  depth.SetText("-16.000");
  dialog.installEventFilter(&window_escapes);
  dialog.show();
  depth.edit()->selectAll();
  QTest::keyClicks(depth.edit(), "abc");
  QTest::keyClick(depth.edit(), Qt::Key_Escape);
  EXPECT_EQ(depth.Text(), "abc");
  EXPECT_EQ(window_escapes.count, 2);
}

}  // namespace
