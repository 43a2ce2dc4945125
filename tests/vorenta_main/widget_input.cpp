#include "widget_input.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace maintest {

namespace pq = platform::qt;

void ShowActive(QWidget* window) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void ShowTabOf(pq::TabStrip& tab, const pq::Grid& grid) {
  for (int t = 0; t < tab.Tabs(); ++t)
    if (tab.Page(t)->isAncestorOf(grid.widget())) tab.ClickTab(t);
  QApplication::processEvents();
}

namespace {

// Clicks the cell, scrolled into view first, as the user does.
struct Clicked {
  QModelIndex index;
  QPoint at;
};
Clicked ClickCell(pq::Grid& g, int row, int col) {
  QTableView* view = g.view();
  const QModelIndex index = view->model()->index(row - g.FixedRows(), col);
  view->scrollTo(index);
  QApplication::processEvents();
  const QPoint at = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  return {index, at};
}

}  // namespace

void ClickAndType(pq::Grid& g, int row, int col, const char* keys, int delay_ms, int clicks) {
  QTableView* view = g.view();
  const auto [index, at] = ClickCell(g, row, col);
  ASSERT_EQ(view->currentIndex(), index);
  if (clicks == 2) QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (delay_ms > 0) QTest::qWait(delay_ms);
  if (static_cast<unsigned char>(keys[0]) >= 0x80) {
    QInputMethodEvent composing(QString::fromUtf8(keys), {});
    QApplication::sendEvent(QApplication::focusWidget(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8(keys));
    QApplication::sendEvent(QApplication::focusWidget(), &committed);
  } else {
    // Each key goes where the focus is at that moment, as typed keys do.
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  }
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

void ClickTwiceAndType(pq::Grid& g, int row, int col, const char* keys, int delay_ms) {
  ClickAndType(g, row, col, keys, delay_ms, 2);
}

void GiveUpTypo() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, Qt::Key_Escape);
  QApplication::processEvents();
}

void ClickAndDelete(pq::Grid& g, int row, int col) {
  const QModelIndex index = ClickCell(g, row, col).index;
  ASSERT_EQ(g.view()->currentIndex(), index);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  QApplication::processEvents();
}

void ClickAndType(pq::TextBox& box, const char* keys) {
  QLineEdit* edit = box.edit();
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, keys);
}

}  // namespace maintest
