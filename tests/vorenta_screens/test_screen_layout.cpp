// Layout of the screens where options and captions crowded each other: a
// button of a framed group starts below the frame's top edge and shows its
// whole caption, and no text box covers a caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>
#include <QTextLayout>

#include "fixture_models.h"
#include "hosted_screen.h"
#include "platform/qt/grid.h"
#include "screens/completed_state_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/soil_layer_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;

// The group box with a caption that holds `w`; borderless untitled frames in
// between only group their buttons.
QGroupBox* TitledFrameOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* box = qobject_cast<QGroupBox*>(p); box && !box->title().isEmpty()) return box;
  return nullptr;
}

// Every problem of the buttons inside `page`, one line each.
std::string CrowdedButtons(QWidget* page) {
  std::string problems;
  for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
    if (b->isHidden()) continue;
    const std::string name = b->text().toStdString();
    if (b->sizeHint().width() > b->width()) problems += "caption cut: " + name + "\n";
    if (QGroupBox* frame = TitledFrameOf(b)) {
      // The frame's top edge runs under its caption.
      const int top = b->mapTo(frame, QPoint(0, 0)).y();
      if (top <= QFontMetrics(frame->font()).height()) problems += "on the top edge: " + name + "\n";
      for (QLineEdit* e : b->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (!e->isHidden() && e->geometry().intersects(b->geometry())) problems += "under a text box: " + name + "\n";
    }
  }
  return problems;
}

TEST(ScreenLayout, VariableSituationTwoKeepsItsButtonsClearOfTheFrameEdges) {
  for (Integer mode : {0, 1}) {
    HostedScreen<CompletedStateScreen, &CompletedStateScreen::set_kanseiji_jk> s(fixtures::port_model());
    s.screen.ApplyCalMode(mode);
    s.screen.set_kanseiji_jk();
    EXPECT_EQ(CrowdedButtons(s.screen.fra_sgm2(2).widget()), "") << "mode " << mode;
  }
}

TEST(ScreenLayout, SoilTabsShowTheUnitsOfTheDirectGroundConstants) {
  Module1::Design = fixtures::port_model();
  QWidget parent;
  FakeHost host;
  SoilLayerScreen screen(&parent, host);
  screen.set_dosou_jk();
  for (int side : {0, 1}) {
    SCOPED_TRACE(side == 0 ? "land" : "sea");
    platform::qt::OptionButton& direct = side == 0 ? screen.opt_gm15(6) : screen.opt_gm16(6);
    EXPECT_NE(direct.widget()->property("text").toString().indexOf("Kc：kN/m2.5 , Ks：kN/m3.5"), -1);
    EXPECT_EQ(CrowdedButtons(screen.fra_sgm6(side).widget()), "");
  }
}

// Each other-force grid shows its five rows and all its columns inside its
// frame, with nothing to scroll.
TEST(ScreenLayout, OtherForceGridsShowEveryRowAndColumn) {
  Module1::Design = fixtures::port_model();
  QWidget parent;
  FakeHost host;
  OtherForcesScreen screen(&parent, host);
  screen.set_gairyoku_jk();
  parent.resize(900, 700);
  parent.show();
  QApplication::processEvents();
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    platform::qt::Grid& grid = screen.zubflg_sonota_gairyoku(k);
    QTableView* view = grid.view();
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(screen.fra_gm17(k).widget()->rect().contains(grid.widget()->geometry()));
  }
}

// The lines a header text of the grid is drawn in: wrapped at the width of
// its column as the grid's header draws it (2 px spared each side).
std::vector<QString> HeaderLines(QTableView* view, int col) {
  QHeaderView* header = view->horizontalHeader();
  const QString text = view->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
  QTextLayout layout(text, header->font());
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(wrap);
  std::vector<QString> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(header->sectionSize(col) - 4);
    lines.push_back(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

// The embankment and surcharge grids of 陸側-任意形状 show every row and
// column inside their frames with nothing to scroll, and each header shows
// in the two lines its row holds, broken nowhere inside a run of Latin
// letters, digits and signs ("永続状態" / "(kN/m2)", never "(kN/" / "m2)").
TEST(ScreenLayout, EmbankmentAndSurchargeGridsShowTheirRowsAndHeadersWhole) {
  Module1::Design = fixtures::port_model();
  QWidget parent;
  FakeHost host;
  GroundSurfaceScreen screen(&parent, host);
  screen.set_tihyou_jk();
  screen.tab_gm(4).SetTab(1);
  parent.resize(900, 700);
  parent.show();
  QApplication::processEvents();
  const std::pair<platform::qt::Grid*, int> grids[] = {{screen.zubflg_nini_dso.get(), 3},
                                                       {screen.zubflg_nini_w.get(), 4}};
  for (auto [grid, frame] : grids) {
    SCOPED_TRACE(grid->GridKey());
    QTableView* view = grid->view();
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(screen.fra_gm13(frame).widget()->rect().contains(grid->widget()->geometry()));
    auto latin = [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; };
    for (int col = 0; col < grid->Cols(); ++col) {
      const std::vector<QString> lines = HeaderLines(view, col);
      SCOPED_TRACE(view->model()->headerData(col, Qt::Horizontal).toString().toStdString());
      EXPECT_LE(lines.size(), 2u);
      for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(latin(lines[i].back()) && latin(lines[i + 1].front()))
            << lines[i].toStdString() << " / " << lines[i + 1].toStdString();
    }
  }
  // The frames keep clear of each other and of the ground points beside them.
  for (int a : {2, 3, 4, 5})
    for (int b : {2, 3, 4, 5})
      if (a < b) {
        EXPECT_FALSE(screen.fra_gm13(a).widget()->geometry().intersects(screen.fra_gm13(b).widget()->geometry()))
            << a << " " << b;
      }
}

}  // namespace
