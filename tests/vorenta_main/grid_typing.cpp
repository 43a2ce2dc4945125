/*
 * Plays a user's mouse and keyboard on a grid through Qt events. ShowActive comes first so that
 * the window can hold the focus, ShowTabOf then makes the grid's page current, and ClickAndType
 * clicks a cell and sends the text to the widget with the focus at that moment.
 */
#include "grid_typing.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputMethodEvent>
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

void ClickAndType(pq::Grid& g, int row, int col, const char* keys, int delay_ms, int clicks) {
  QTableView* view = g.view();
  // row counts the fixed rows and the model does not: with one fixed row, row 3 is model row 2.
  const QModelIndex index = view->model()->index(row - g.FixedRows(), col);
  view->scrollTo(index);
  QApplication::processEvents();
  const QPoint at = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(view->currentIndex(), index);
  if (clicks == 2) QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (delay_ms > 0) QTest::qWait(delay_ms);
  // The first byte picks the path for the whole text. The cast is needed because a signed char
  // never reaches 0x80.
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
  // Outlasts the double-click time, so a click on the next cell cannot pair with this one.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
}

void ClickTwiceAndType(pq::Grid& g, int row, int col, const char* keys, int delay_ms) {
  ClickAndType(g, row, col, keys, delay_ms, 2);
}

}  // namespace maintest
