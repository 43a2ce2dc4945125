// pile-screen-shots TEMPLATE OUT_DIR: reads the project file TEMPLATE (the
// shipped "新規.qm3") and the sheet-pile tables of its folder, loads the
// sheet-pile screen and writes OUT_DIR/pile-screen-tab0.png (矢板),
// pile-screen-tab1.png (矢板任意) and pile-screen-tab4.png (腐食). Tab 矢板任意
// is drawn with "矢板任意指定" chosen, so that its list can be opened.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "screens/sheet_pile_screen.h"
#include "tables/pile_catalog.h"
#include "shot_support.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

using shots::ShotHost;

// A material change would ask for a box; the pictures need none.
class NoBoxes : public pq::MessageBoxes {
 public:
  pq::BoxAnswer Show(const pq::BoxRequest&) override { return pq::BoxAnswer::Ok; }
};

bool Save(pq::Form& form, const fs::path& file) {
  QApplication::processEvents();
  return shots::SavePng(form.window()->grab(), file, "pile-screen-shots");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pile-screen-shots TEMPLATE OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  NoBoxes boxes;
  pq::Services replacement;
  replacement.boxes = &boxes;
  pq::ServicesScope scope(replacement);

  const fs::path project = fs::absolute(argv[1]);
  const fs::path out = fs::absolute(argv[2]);
  if (!shots::LoadProject(project, "pile-screen-shots")) return 1;
  vorenta::Module1::LastMaterialOption = -1;
  using vorenta::basNYaita::PcPiles;
  using vorenta::basNYaita::SteelPiles;
  for (const auto& r : {vorenta::basNYaita::ReadSteelPileTables(project.parent_path(), SteelPiles),
                        vorenta::basNYaita::ReadPcPileTables(project.parent_path(), PcPiles)})
    if (r.refused()) {
      std::fprintf(stderr, "pile-screen-shots: %s\n", r.message.c_str());
      return 1;
    }

  ShotHost host;
  pq::Form form("矢板");
  form.SetSizePx(pq::twips_to_px(12000), pq::twips_to_px(8100));
  vorenta::SheetPileScreen screen(form.client(), host);
  screen.tab_gm(3).Move(120, 120, 11600, 7700);
  screen.FillSteelPileList();
  screen.FillPcPileList();
  screen.set_yaita_jk();
  form.Show();

  pq::TabStrip& tab = screen.tab_gm(3);
  tab.SetTab(vorenta::kPileTab);
  if (!Save(form, out / "pile-screen-tab0.png")) return 1;
  tab.SetTab(vorenta::kCorrosionTab);
  if (!Save(form, out / "pile-screen-tab4.png")) return 1;
  // The list tab opens with "矢板任意指定"; the first sections are chosen to
  // show how a chosen line looks.
  screen.opt_gm8(2).SetValue(true);
  for (int line = 0; line < 3 && line < screen.lst_gm10(0).ListCount(); ++line)
    screen.lst_gm10(0).SetSelected(line, true);
  tab.SetTab(vorenta::kSteelListTab);
  return Save(form, out / "pile-screen-tab1.png") ? 0 : 1;
}
