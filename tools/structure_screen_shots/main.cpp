// structure-screen-shots TEMPLATE OUT_DIR: loads the project file TEMPLATE
// (the shipped "新規.qm3") onto the ground-surface, soil-layer and
// other-forces screens and writes one picture per tab:
// OUT_DIR/ground-screen-tab0..2.png (陸側-直線形状, 陸側-任意形状, 海側),
// soil-screen-tab0..3.png (陸側土層, 海側土層, 陸側-任意土圧, 海側-任意土圧)
// and other-forces-screen.png. The same pictures of the river model of the
// file tests, with the arbitrary ground shape chosen and the design values
// of the sea-side earth pressures on show, follow as *-sample-tab*.png and
// other-forces-screen-sample.png.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "fixture_models.h"
#include "platform/qt/controls.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/soil_layer_screen.h"
#include "shot_support.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

using shots::ShotHost;

bool Save(const QPixmap& picture, const fs::path& file) { return shots::SavePng(picture, file, "structure-screen-shots"); }

// Every tab of one screen's tab control, the unavailable ones too.
bool SaveTabs(pq::Form& form, pq::TabStrip& tab, const fs::path& out, const std::string& stem) {
  for (int i = 0; i < tab.Tabs(); ++i) {
    tab.SetTab(i);
    QApplication::processEvents();
    if (!Save(form.window()->grab(), out / (stem + "-tab" + std::to_string(i) + ".png"))) return false;
  }
  return true;
}

// The three screens on their own windows, loaded from Module1::Design.
bool DrawScreens(const fs::path& out, const std::string& suffix) {
  ShotHost host;
  auto window = [](const char* caption) {
    auto form = std::make_unique<pq::Form>(caption);
    form->SetSizePx(pq::twips_to_px(12000), pq::twips_to_px(8100));
    return form;
  };

  auto ground_form = window("地表面");
  vorenta::GroundSurfaceScreen ground(ground_form->client(), host);
  ground.tab_gm(4).Move(120, 120, 11600, 7700);
  ground.ApplyCalMode(vorenta::Module1::CalMode);
  ground.set_tihyou_jk();
  ground_form->Show();
  const int ground_tab = ground.tab_gm(4).Tab();
  if (!SaveTabs(*ground_form, ground.tab_gm(4), out, "ground-screen" + suffix)) return false;
  ground.tab_gm(4).SetTab(ground_tab);

  auto soil_form = window("土層");
  vorenta::SoilLayerScreen soil(soil_form->client(), host);
  soil.tab_gm(5).Move(120, 120, 11600, 7700);
  soil.set_dosou_jk();
  soil_form->Show();
  if (!SaveTabs(*soil_form, soil.tab_gm(5), out, "soil-screen" + suffix)) return false;

  auto forces_form = window("他外力");
  vorenta::OtherForcesScreen forces(forces_form->client(), host);
  forces.tab_gm(6).Move(120, 120, 11600, 7700);
  forces.set_gairyoku_jk();
  forces_form->Show();
  QApplication::processEvents();
  return Save(forces_form->window()->grab(), out / ("other-forces-screen" + suffix + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: structure-screen-shots TEMPLATE OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();

  if (!shots::LoadProject(argv[1], "structure-screen-shots")) return 1;
  const fs::path out(argv[2]);
  if (!DrawScreens(out, "")) return 1;

  // The river model: arbitrary earth pressures by input; here also the
  // arbitrary ground shape, both states examined, and on the sea side the
  // design values shown with their variable state taken from the
  // characteristic values.
  vorenta::DesignData sample = fixtures::river_model();
  sample.CompletedStateConditions.GroundShape = 1;
  sample.CompletedStateConditions.CheckVariable = 1;
  sample.GroundSurface.Arbitrary.PointCount = 4;
  sample.ArbitraryPressureView[1] = 1;
  sample.UseCharacteristicForVariable[1] = 1;
  vorenta::Module1::Design = sample;
  vorenta::Module1::CalMode = 1;
  return DrawScreens(out, "-sample") ? 0 : 1;
}
