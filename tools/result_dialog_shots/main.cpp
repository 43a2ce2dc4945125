// result-dialog-shots OUT_DIR: the result summary dialog over the fixture
// result files, once for steel piles in port mode deciding the completed
// state, once for PC piles in river mode viewing the construction stage,
// written as result-dialog-steel-port.png and result-dialog-pc-river.png;
// then the question OK asks over the deciding dialog when the adopted pile
// does not reach from the pile top down to the adopted toe, written as
// result-dialog-pile-too-short.png.
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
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

// The deciding dialog with the pile top at +5.000 and the calculated toe
// -15.500 and length 20.000 adopted: 20.500 m are needed, so OK asks. The
// question is drawn over the dialog, each with its caption, and answered
// No, which leaves the dialog open (no "CAL_NEI.DAT" is written).
bool ShootPileTooShort(const fs::path& png) {
  using namespace vorenta;
  pq::QtMessageBoxes real_boxes;
  pq::Services real;
  real.boxes = &real_boxes;
  pq::ServicesScope scope(real);
  Module1::CalMode = 0;
  Module1::Design.SheetPileConditions.PileType = 0;
  Module1::Design.HeightConditions.PileTop = 5.0;
  Module1::Design.AdoptedEmbedmentDepth = Module1::Design.AdoptedPileLength = 0;
  Module2::ResultDialogMode = 1;
  app::Form2 dialog;
  dialog.Form_Load();
  dialog.form.Show();
  QApplication::processEvents();
  bool saved = false, asked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || asked) return;
    asked = true;
    QApplication::processEvents();
    const QPixmap under = shots::WithTitle(dialog.form.window());
    const QPixmap over = shots::WithTitle(box);
    QPixmap shot = under;
    QPainter p(&shot);
    const QPoint at((under.width() - over.width()) / 2, (under.height() - over.height()) / 2);
    p.fillRect(QRect(at + QPoint(4, 4), over.size()), QColor(0, 0, 0, 60));
    p.drawPixmap(at, over);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(QRect(at, over.size() - QSize(1, 1)));
    p.end();
    saved = shots::SavePng(shot, png, "result-dialog-shots");
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QMessageBox::NoRole) b->click();
  });
  poll.start(20);
  dialog.Command1->Press();
  poll.stop();
  if (!asked) std::fprintf(stderr, "result-dialog-shots: the pile-length question was not asked\n");
  dialog.form.Hide();
  return saved;
}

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
  if (!ShootPileTooShort(out / "result-dialog-pile-too-short.png")) rc = 1;
  return rc;
}
