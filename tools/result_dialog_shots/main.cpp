// result-dialog-shots OUT_DIR: the result summary dialog over the fixture
// result files, once for steel piles in port mode deciding the completed
// state, once for PC piles in river mode viewing the construction stage,
// written as result-dialog-steel-port.png and result-dialog-pc-river.png.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/design_data.h"
#include "main/form2.h"
#include "main/main_globals.h"
#include "platform/qt/services.h"
#include "shot_support.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

struct Shot {
  const char* file;
  vorenta::Integer mode, pile_type, cal_mode;
  std::array<vorenta::Integer, 5> tides;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: result-dialog-shots OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  const fs::path out = fs::absolute(argv[1]);
  shots::PrintedBoxes boxes;
  pq::Services replacement;
  replacement.boxes = &boxes;
  pq::ServicesScope scope(replacement);
  fs::current_path(SHOT_FIXTURES);

  using namespace vorenta;
  const Shot shots[] = {
      {"result-dialog-steel-port.png", 1, 0, 0, {1, 1, 1, 1, 0}},
      {"result-dialog-pc-river.png", -2, 5, 1, {0, 1, 1, 0, 0}},
  };
  Module2::ConstructionAdoptedEmbedmentDepth = -13;
  Module2::ConstructionAdoptedPileLength = 18;
  int rc = 0;
  for (const Shot& s : shots) {
    Module1::CalMode = s.cal_mode;
    Module1::Design.SheetPileConditions.PileType = s.pile_type;
    Module1::Design.ConstructionStageConditions.CheckTide = s.tides;
    Module2::ResultDialogMode = s.mode;
    app::Form2 dialog;
    dialog.Form_Load();
    dialog.form.Show();
    QApplication::processEvents();
    const fs::path png = out / s.file;
    if (!dialog.form.window()->grab().save(QString::fromStdString(png.string()), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", png.string().c_str());
      rc = 1;
    } else {
      std::printf("%s\n", png.string().c_str());
    }
    dialog.form.Hide();
  }
  return rc;
}
