// The input grid: lock rules, drop-down columns, masks, EndEdit and
// LastDataRow, set up the way the grid procedures do it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTableView>
#include <QWidget>

#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "qt_doubles.h"

namespace pq = platform::qt;

namespace {

// A small soil-layer-like layout: No | level (#0.00) | soil (list) | K (#0.0).
class GridTest : public ::testing::Test {
 protected:
  vkstest::ScriptedBoxes boxes;
  pq::ServicesScope scope{vkstest::BoxesOnly(boxes)};
  void SetUp() override {
    g.SetRedraw(false);
    g.Clear();
    g.SetRows(6);
    g.SetCols(4);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeight(0, 800);
    for (int c = 0; c < 4; ++c) g.SetColWidth(c, 900);
    g.SetRowText(0, "No\t層上限の標高(m)\t土質\tK値");
    g.SetColFormat(1, "#0.00");
    g.SetColFormat(3, "#0.0");
    g.SetGridStyle(4);
    g.SetColAlign(0, 4);
    g.SetColAlign(2, 4);
    g.SetColEditKind(2, 1);
    g.SetColList(2, "砂質土|粘性土");
    g.AddLockRule(3, 2, "粘性土");
    g.SetColFlag(true, 0);
    g.SetGridKey("Dosou");
    g.SetRowText(g.FixedRows() + 0, "1\t2.00\t砂質土\t10.0");
    g.SetRowText(g.FixedRows() + 1, "2\t-3.50\t粘性土\t0.0");
    g.SetRedraw(true);
    w.show();
  }
  QWidget w;
  pq::Grid g{&w};
};

}  // namespace

TEST_F(GridTest, RowTextFillsFromColumnZero) {
  EXPECT_EQ(g.CellText(0, 1), "層上限の標高(m)");
  EXPECT_EQ(g.CellText(2, 0), "2");
  EXPECT_EQ(g.CellText(2, 2), "粘性土");
  EXPECT_EQ(g.RowText(1), "1\t2.00\t砂質土\t10.0");
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(g.RowHeight(0), 800);
  EXPECT_THROW(g.CellText(6, 0), std::out_of_range);
  EXPECT_THROW(g.SetColFormat(4, "#0"), std::out_of_range);
}

TEST_F(GridTest, LockRuleFollowsTheCellItWatches) {
  EXPECT_TRUE(g.CellTakesInput(1, 3));
  EXPECT_FALSE(g.CellTakesInput(2, 3));  // 粘性土: K takes no input
  EXPECT_FALSE(g.TypeCell(2, 3, "5"));
  EXPECT_EQ(g.CellText(2, 3), "0.0");  // and keeps its text

  ASSERT_TRUE(g.TypeCell(2, 2, "砂質土"));
  EXPECT_TRUE(g.TypeCell(2, 3, "5"));
  EXPECT_EQ(g.CellText(2, 3), "5.0");

  g.AddLockRule(1, 2, "砂質土");  // rules add up
  EXPECT_FALSE(g.CellTakesInput(1, 1));
  EXPECT_FALSE(g.CellTakesInput(1, 0));  // running number never takes input
}

TEST_F(GridTest, DropDownColumnTakesOnlyItsChoices) {
  EXPECT_FALSE(g.TypeCell(1, 2, "礫"));
  EXPECT_EQ(g.CellText(1, 2), "砂質土");

  QWidget* editor = g.OpenEditor(1, 2);
  auto* combo = qobject_cast<QComboBox*>(editor);
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "粘性土");
  EXPECT_EQ(combo->currentIndex(), 0);
  combo->setCurrentIndex(1);
  g.EndEdit();
  EXPECT_EQ(g.CellText(1, 2), "粘性土");
  EXPECT_FALSE(g.CellTakesInput(1, 3));
}

// A drop-down cell in a column narrower than its choices opens wide enough
// to read them, closed and in its list.
TEST_F(GridTest, DropDownOfANarrowColumnShowsItsChoicesWhole) {
  g.Move(0, 0, 6000, 3000);
  g.SetColWidth(2, 600);
  g.SetColList(2, "砂質土|粘性土|固化材");
  auto* combo = qobject_cast<QComboBox*>(g.OpenEditor(1, 2));
  ASSERT_NE(combo, nullptr);
  QApplication::processEvents();
  EXPECT_GE(combo->width(), combo->sizeHint().width());
  EXPECT_TRUE(g.view()->viewport()->rect().contains(combo->geometry()));
  combo->showPopup();
  QApplication::processEvents();
  QAbstractItemView* list = combo->view();
  EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
  combo->hidePopup();
  g.EndEdit();
  EXPECT_EQ(g.CellText(1, 2), "砂質土");
}

TEST_F(GridTest, TypedNumbersGoThroughTheColumnMask) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"-0.125", "-0.13"}, {"", ""}, {" 7", "7.00"}, {"+.5", "0.50"}, {"1E2", "100.00"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(g.TypeCell(3, 1, c.typed));
    EXPECT_EQ(g.CellText(3, 1), c.shown) << c.typed;
  }
  g.SetCellText(3, 1, "1.5");  // code writes texts as they are
  EXPECT_EQ(g.CellText(3, 1), "1.5");
}

// A text that is not a number as a whole is refused, named by the grid's
// caption, the row and the column's heading; the cell keeps its text and
// becomes current. Text and list columns take any text of theirs.
TEST_F(GridTest, ATypedTextThatIsNotANumberIsRefusedAndTheCellKept) {
  g.SetCaption("陸側土層");
  for (const char* typed : {"12abc", "abc", "1.2.3", "1 2"}) {
    boxes.Expect(std::string("「陸側土層 2行目 層上限の標高(m)」に入力された「") + typed +
                     "」は数値ではありません。数値を入力してください。",
                 pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_FALSE(g.TypeCell(2, 1, typed));
    EXPECT_EQ(g.CellText(2, 1), "-3.50");
  }
  EXPECT_EQ(g.view()->currentIndex().row(), 1);
  EXPECT_EQ(g.view()->currentIndex().column(), 1);
  // Left in the cell's editor: refused when the edit ends.
  auto* edit = qobject_cast<QLineEdit*>(g.OpenEditor(1, 1));
  ASSERT_NE(edit, nullptr);
  edit->setText("l8");
  boxes.Expect("「陸側土層 1行目 層上限の標高(m)」に入力された「l8」は数値ではありません。数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  g.EndEdit();
  EXPECT_EQ(g.CellText(1, 1), "2.00");
}

// Numbers typed with the input method on: full-width digits, point, signs,
// exponent letters and blanks, and the "ー" and "。" its kana modes give for
// "-" and ".", are the number they spell; a full-width comma is no point.
TEST_F(GridTest, FullWidthNumbersAreTakenAsTheNumberTheySpell) {
  struct Case {
    const char* typed;
    const char* shown;  // "#0.00"
  } cases[] = {
      {"１０．２", "10.20"}, {"－３", "-3.00"},      {"−３", "-3.00"},    {"ー３．５", "-3.50"},
      {"１０。２", "10.20"}, {"＋１Ｅ２", "100.00"}, {"２ｅ－１", "0.20"}, {"　７　", "7.00"},
      {"　", " "},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(g.TypeCell(3, 1, c.typed)) << c.typed;
    EXPECT_EQ(g.CellText(3, 1), c.shown) << c.typed;
  }
  boxes.Expect("「3行目 層上限の標高(m)」に入力された「１，５」は数値ではありません。数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(g.TypeCell(3, 1, "１，５"));
  // Cells that keep what is typed keep the number in half-width forms.
  g.SetMaskDisplayOnly(true);
  ASSERT_TRUE(g.TypeCell(3, 1, "－１２３４．５６７８"));
  EXPECT_EQ(g.CellText(3, 1), "-1234.5678");
}

// A cell that keeps its text shows its number with the mask's decimals, or
// with every decimal it holds when it holds more: it shows what it holds.
TEST_F(GridTest, WithMaskDisplayOnlyCellsKeepTheirWholeTextAndShowIt) {
  g.SetMaskDisplayOnly(true);
  g.Clear();  // the setting outlives Clear
  EXPECT_TRUE(g.MaskDisplayOnly());
  g.SetColFormat(1, "#0.00");
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"1234.5678", "1234.5678"}, {"-0.125", "-0.125"}, {"", ""},      {" 7", "7.00"},
               {"2.5", "2.50"},            {"1E-3", "0.001"},   {"1.50", "1.50"}};
  const QAbstractItemModel* m = g.view()->model();
  for (const auto& c : cases) {
    ASSERT_TRUE(g.TypeCell(3, 1, c.typed));
    EXPECT_EQ(g.CellText(3, 1), c.typed);
    EXPECT_EQ(m->data(m->index(3 - g.FixedRows(), 1), Qt::DisplayRole).toString().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(m->data(m->index(3 - g.FixedRows(), 1), Qt::EditRole).toString().toStdString(), c.typed);
  }
}

TEST_F(GridTest, EndEditCommitsTheOpenEditAndLastDataRowCountsIt) {
  EXPECT_EQ(g.LastDataRow(), 2);
  auto* edit = qobject_cast<QLineEdit*>(g.OpenEditor(4, 1));
  ASSERT_NE(edit, nullptr);
  edit->setText("3.14159");
  EXPECT_EQ(g.LastDataRow(), 2);  // still in edit
  g.EndEdit();
  EXPECT_EQ(g.CellText(4, 1), "3.14");
  EXPECT_EQ(g.LastDataRow(), 4);
  g.EndEdit();  // nothing open: nothing happens
  EXPECT_EQ(g.CellText(4, 1), "3.14");
}

TEST_F(GridTest, LastDataRowOfAnEmptyGridReadsNothing) {
  g.Clear();
  EXPECT_EQ(g.LastDataRow() - g.FixedRows() + 1, 0);
  g.SetCellText(3, 0, "3");   // a running number alone is no data
  g.SetCellText(2, 1, "  ");  // nor are blanks
  EXPECT_EQ(g.LastDataRow(), 0);
  g.SetCellText(5, 3, "1");
  EXPECT_EQ(g.LastDataRow(), 5);
}

TEST_F(GridTest, ClearDropsTheLayoutButKeepsColumnSwitches) {
  g.SetColEditable(3, false);
  g.Clear();
  EXPECT_EQ(g.CellText(1, 1), "");
  EXPECT_EQ(g.ColEditKind(2), 0);
  EXPECT_EQ(g.ColList(2), "");
  EXPECT_EQ(g.ColFormat(1), "");
  g.SetCellText(1, 2, "粘性土");
  EXPECT_TRUE(g.CellTakesInput(1, 1));
  EXPECT_FALSE(g.CellTakesInput(1, 3));  // ColEditable survives, the lock rule does not
  g.SetColEditable(3, true);
  EXPECT_TRUE(g.CellTakesInput(1, 3));
}

TEST_F(GridTest, GridEnabledAndColEditableStopInput) {
  g.SetGridEnabled(false);
  EXPECT_FALSE(g.CellTakesInput(1, 1));
  EXPECT_FALSE(g.TypeCell(1, 1, "9"));
  g.SetGridEnabled(true);
  g.SetColEditable(1, false);
  EXPECT_FALSE(g.TypeCell(1, 1, "9"));
  EXPECT_EQ(g.CellText(1, 1), "2.00");
}

TEST_F(GridTest, ColumnNoteShowsInTheHintPanel) {
  pq::StatusBar stv(&w, 2);
  g.SetColNote(1, "土層上限の標高を入力します。");
  g.SetHintPanel(&stv.Panel(1));
  g.SetCurrentCell(1, 1);
  EXPECT_EQ(stv.Panel(1).Text(), "");  // hints are off
  g.SetShowHints(true);
  g.SetCurrentCell(2, 2);
  g.SetCurrentCell(2, 1);
  EXPECT_EQ(stv.Panel(1).Text(), "土層上限の標高を入力します。");
}

TEST_F(GridTest, FocusInItsCellEditorStaysWithTheGrid) {
  pq::TextBox txt(&w);
  std::vector<std::string> events;
  g.GotFocus = [&] { events.push_back("grid got"); };
  g.LostFocus = [&] { events.push_back("grid lost"); };
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  txt.SetFocus();
  QApplication::processEvents();
  events.clear();
  g.view()->setFocus();
  QApplication::processEvents();
  QWidget* editor = g.OpenEditor(3, 1);
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(events, std::vector<std::string>{"grid got"});
  txt.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"grid got", "grid lost"}));
}

// Keys go to the current cell. A click on the cell already current opens
// its editor once a double click's time has passed, a double click at once;
// a key in a cell that takes no input leaves everything where it was (the
// grid does not look for a row beginning with the key).
TEST_F(GridTest, AClickOnTheCurrentCellEditsItAndKeysNeverMoveTheCurrentCell) {
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTableView* view = g.view();
  const auto at = [&](int row, int col) { return view->visualRect(view->model()->index(row - 1, col)).center(); };
  const auto editor_of = [&](int row, int col) { return view->indexWidget(view->model()->index(row - 1, col)); };

  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(1, 1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(1, 1));
  EXPECT_EQ(editor_of(1, 1), nullptr);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  ASSERT_NE(editor_of(1, 1), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(editor_of(1, 1), nullptr);

  // A double click on the current cell: its second press comes as a double
  // click event.
  g.SetCurrentCell(2, 1);
  QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(2, 1));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(2, 1));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at(2, 1), view->viewport()->mapToGlobal(at(2, 1)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &dbl);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(2, 1));
  QWidget* editor = editor_of(2, 1);
  ASSERT_NE(editor, nullptr);
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  EXPECT_EQ(editor_of(2, 1), editor);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // Row 2's K is locked; row 1's reads "10.0".
  g.SetCurrentCell(2, 3);
  for (char key : {'1', '-', ' '}) {
    QTest::keyClick(view, key);
    EXPECT_EQ(view->currentIndex().row(), 1) << key;
    EXPECT_EQ(view->currentIndex().column(), 3) << key;
    EXPECT_EQ(editor_of(2, 3), nullptr);
  }
  EXPECT_EQ(g.CellText(2, 3), "0.0");
  EXPECT_EQ(g.CellText(1, 3), "10.0");
}

// Delete empties the current cell as typing an empty text into it does; a
// cell that takes no input, a drop-down cell (it takes only its choices)
// and the running number stay.
TEST_F(GridTest, DeleteEmptiesTheCurrentCellWhereItTakesInput) {
  struct Case {
    int row, col;
    const char* after;
  } cases[] = {{1, 1, ""}, {1, 3, ""}, {2, 1, ""}, {2, 3, "0.0"}, {1, 2, "砂質土"}, {2, 0, "2"}};
  for (const auto& c : cases) {
    g.SetCurrentCell(c.row, c.col);
    QTest::keyClick(g.view(), Qt::Key_Delete);
    EXPECT_EQ(g.CellText(c.row, c.col), c.after) << c.row << "," << c.col;
    EXPECT_EQ(g.view()->indexWidget(g.view()->currentIndex()), nullptr);  // no editor opened
  }
  EXPECT_EQ(g.LastDataRow(), 2);  // the soil cells are left
}

// A row the user gives its first text is numbered at once by its place; an
// empty text makes no row. Without the running-number flag column 0 is not
// written (the wave grids name their rows there).
TEST_F(GridTest, ARowIsNumberedWithItsFirstTypedText) {
  ASSERT_TRUE(g.TypeCell(4, 3, "5"));
  EXPECT_EQ(g.CellText(4, 0), "4");
  ASSERT_TRUE(g.TypeCell(3, 1, ""));
  EXPECT_EQ(g.CellText(3, 0), "");
  ASSERT_TRUE(g.TypeCell(3, 2, "粘性土"));
  EXPECT_EQ(g.CellText(3, 0), "3");
  g.SetColFlag(false, 0);
  ASSERT_TRUE(g.TypeCell(5, 1, "1"));
  EXPECT_EQ(g.CellText(5, 0), "");
}

namespace {

// The cell's editor with the focus, once the refusal has given it back.
QLineEdit* OpenEditorOf(pq::Grid& g) {
  // The entry ends by a queued call, then the editor opens again.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  return qobject_cast<QLineEdit*>(g.view()->indexWidget(g.view()->currentIndex()));
}

}  // namespace

// A typo ended by Return or Tab is refused, and stays where it was typed:
// the cell stays current (Tab does not move on) with its editor open again,
// the typo selected and the focus in it; the cell keeps its value. Typed
// over, the entry is taken and Tab moves on; Escape gives the typo up.
TEST_F(GridTest, ARefusedEntryEndedByReturnOrTabStaysInItsCellEditor) {
  g.SetCaption("陸側土層");
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const std::string message =
      "「陸側土層 1行目 層上限の標高(m)」に入力された「2.5x」は数値ではありません。数値を入力してください。";
  for (Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
    SCOPED_TRACE(end == Qt::Key_Tab ? "Tab" : "Return");
    g.SetCurrentCell(1, 1);
    g.view()->setFocus();
    QTest::keyClicks(g.view(), "2");  // opens the editor with the key
    QTest::keyClicks(QApplication::focusWidget(), ".5x");
    boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    QTest::keyClick(QApplication::focusWidget(), end);
    QLineEdit* editor = OpenEditorOf(g);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(g.view()->currentIndex(), g.view()->model()->index(0, 1));
    EXPECT_EQ(editor->text().toStdString(), "2.5x");
    EXPECT_EQ(editor->selectedText().toStdString(), "2.5x");
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(editor));
    EXPECT_EQ(g.CellText(1, 1), "2.00");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(g.CellText(1, 1), "2.00");
    EXPECT_EQ(g.view()->indexWidget(g.view()->currentIndex()), nullptr);
  }
  // Typed over: taken, and Tab moves on to the next cell.
  g.SetCurrentCell(1, 1);
  g.view()->setFocus();
  QTest::keyClicks(g.view(), "4");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(g.CellText(1, 1), "4.00");
  EXPECT_EQ(g.view()->currentIndex(), g.view()->model()->index(0, 2));
  EXPECT_EQ(boxes.shown().size(), 2u);
}

// A paste longer than a text column holds is cut to what it holds with a
// word; into a number column it is refused whole with a message, since a
// cut number is another number. What fits is taken as it is.
TEST_F(GridTest, APasteLongerThanTheCellIsCutInATextColumnAndRefusedInANumberColumn) {
  g.SetCaption("外力");
  g.SetCellText(0, 2, "名称");
  g.SetColEditKind(2, 0);
  g.SetColMaxLength(2, 6);
  g.SetColMaxLength(1, 8);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const auto paste = [this](int row, int col, const QString& text) {
    QApplication::clipboard()->setText(text);
    auto* editor = qobject_cast<QLineEdit*>(g.OpenEditor(row, col));
    EXPECT_NE(editor, nullptr);
    if (!editor) return;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  };
  boxes.Expect("「外力 3行目 名称」は6文字までです。貼り付けた文字列のうち、入りきらない後ろの部分は入力しませんでした。",
               pq::BoxAnswer::Ok);
  paste(3, 2, "係船柱の牽引力と防舷材");
  EXPECT_EQ(g.CellText(3, 2), "係船柱の牽引");
  paste(4, 2, "牽引力");
  EXPECT_EQ(g.CellText(4, 2), "牽引力");

  boxes.Expect("「外力 1行目 層上限の標高(m)」に貼り付けた「-12345.678」は長すぎます。8文字までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  paste(1, 1, "-12345.678");
  EXPECT_EQ(g.CellText(1, 1), "2.00");
  paste(1, 1, "-1234.5");
  EXPECT_EQ(g.CellText(1, 1), "-1234.50");
  EXPECT_EQ(boxes.shown().size(), 2u);
}
