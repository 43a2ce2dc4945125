// Layout of the screens where options and captions crowded each other: a
// button of a framed group starts below the frame's top edge and shows its
// whole caption, and no text box covers a caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>

#include "fixture_models.h"
#include "hosted_screen.h"
#include "screens/completed_state_screen.h"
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

}  // namespace
