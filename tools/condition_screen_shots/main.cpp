// condition-screen-shots TEMPLATE OUT_DIR: loads the project file TEMPLATE
// (the shipped "新規.qm3") in port mode onto the completed-state and the
// construction-stage screens and writes one picture per tab:
// OUT_DIR/completed-screen-tab0.png .. tab2.png (完成時, 変動状態１,
// 変動状態２) and construction-screen-tab0.png .. tab2.png (施工時, 合田式,
// 黒田/広井(森平)). The mouse is moved over "地表面形状" before the first
// completed-state tab and over "土圧強度式" before the third, so that their
// explanatory pictures show. The five pictures of the image list are also
// written as condition-picture1.png .. 5.png.
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "screens/completed_state_screen.h"
#include "screens/condition_pictures.h"
#include "screens/construction_stage_screen.h"
#include "shot_support.h"

namespace pq = platform::qt;

namespace {

void MoveMouseOver(pq::Frame& frame) {
  const QPointF at(5, 5);
  QMouseEvent move(QEvent::MouseMove, at, frame.widget()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(frame.widget(), &move);
}

bool Save(const QPixmap& picture, const std::filesystem::path& file) {
  return shots::SavePng(picture, file, "condition-screen-shots");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: condition-screen-shots TEMPLATE OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();

  if (!shots::LoadProject(argv[1], "condition-screen-shots")) return 1;

  shots::ShotHost host;
  pq::Form completed_form("完成時");
  completed_form.SetSizePx(pq::twips_to_px(12000), pq::twips_to_px(8100));
  vorenta::CompletedStateScreen completed(completed_form.client(), host);
  completed.tab_gm(1).Move(120, 120, 11600, 7700);
  completed.ApplyCalMode(0);
  completed.set_kanseiji_jk();
  completed_form.Show();

  pq::Form construction_form("施工時");
  construction_form.SetSizePx(pq::twips_to_px(12000), pq::twips_to_px(8100));
  vorenta::ConstructionStageScreen construction(construction_form.client(), host);
  construction.tab_gm(2).Move(120, 120, 11600, 7700);
  construction.set_sekouji_jk();
  construction_form.Show();

  const std::filesystem::path out(argv[2]);
  for (int tab = 0; tab < 3; ++tab) {
    completed.tab_gm(1).SetTab(tab);
    if (tab == 0) MoveMouseOver(completed.fra_gm3(1));
    if (tab == 2) MoveMouseOver(completed.fra_gm4(6));
    QApplication::processEvents();
    if (!Save(completed_form.window()->grab(), out / ("completed-screen-tab" + std::to_string(tab) + ".png")))
      return 1;
  }
  for (int tab = 0; tab < 3; ++tab) {
    construction.tab_gm(2).SetTab(tab);
    QApplication::processEvents();
    if (!Save(construction_form.window()->grab(), out / ("construction-screen-tab" + std::to_string(tab) + ".png")))
      return 1;
  }
  for (int n = 1; n <= vorenta::condition_pictures::kListCount; ++n)
    if (!Save(vorenta::condition_pictures::ExplanatoryPicture(n), out / ("condition-picture" + std::to_string(n) + ".png")))
      return 1;
  return 0;
}
