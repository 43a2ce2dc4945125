// basic-screen-shots TEMPLATE OUT_DIR: loads the project file TEMPLATE (the
// shipped "新規.qm3"), shows it on the basic-conditions screen inside a
// window with a status bar, and writes one picture per tab:
// OUT_DIR/basic-screen-tab0.png (設計条件), -tab1.png (根入れ部条件) and
// -tab2.png (高さ条件). The status bar carries the hint of the clay-divisor
// field on the first tab and of the numerator field on the second.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "screens/basic_conditions_screen.h"
#include "shot_support.h"

namespace pq = platform::qt;

namespace {

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: basic-screen-shots TEMPLATE OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();

  if (!shots::LoadProject(argv[1], "basic-screen-shots")) return 1;

  pq::Form form("Quorvane5(部分係数法) - 新規");
  form.SetSizePx(pq::twips_to_px(12000), pq::twips_to_px(8600));
  pq::StatusBar stv(form.client(), 2);
  form.SetStatusBar(stv);
  shots::ShotHost host(&stv.Panel(1));
  vorenta::BasicConditionsScreen screen(form.client(), host);
  screen.tab_gm(0).Move(120, 120, 11600, 7700);
  screen.set_sekkei_jk();
  form.Show();

  const std::filesystem::path out(argv[2]);
  for (int tab = 0; tab < 3; ++tab) {
    screen.tab_gm(0).SetTab(tab);
    stv.Panel(1).SetText("");
    if (tab == 0) screen.txt_gm1_GotFocus(10);
    if (tab == 1) screen.txt_gm1_GotFocus(12);
    QApplication::processEvents();
    const auto file = out / ("basic-screen-tab" + std::to_string(tab) + ".png");
    if (!form.window()->grab().save(QString::fromStdString(file.string()), "PNG")) {
      std::fprintf(stderr, "basic-screen-shots: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}
