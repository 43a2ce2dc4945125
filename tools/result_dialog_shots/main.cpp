// result-dialog-shots OUT_DIR: the result summary dialog over the fixture
// result files, once for steel piles in port mode deciding the completed
// state, once for PC piles in river mode viewing the construction stage,
// written as result-dialog-steel-port.png and result-dialog-pc-river.png;
// then the question OK asks over the deciding dialog when the adopted pile
// does not reach from the pile top down to the adopted toe, written as
// result-dialog-pile-too-short.png; last the refusal of "abc" typed into
// the depth box when the deciding dialog is closed by its close box, drawn
// over the dialog (result-dialog-typo-refused.png), and the dialog still
// open after the refusal was answered (result-dialog-typo-kept-open.png).
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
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

// `over` drawn in the middle of `under`, each with its caption.
QPixmap BoxOverWindow(QWidget* under_window, QWidget* over_window) {
  const QPixmap under = shots::WithTitle(under_window);
  const QPixmap over = shots::WithTitle(over_window);
  QPixmap shot = under;
  QPainter p(&shot);
  const QPoint at((under.width() - over.width()) / 2, (under.height() - over.height()) / 2);
  p.fillRect(QRect(at + QPoint(4, 4), over.size()), QColor(0, 0, 0, 60));
  p.drawPixmap(at, over);
  p.setPen(QColor(90, 90, 90));
  p.drawRect(QRect(at, over.size() - QSize(1, 1)));
  p.end();
  return shot;
}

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
    saved = shots::SavePng(BoxOverWindow(dialog.form.window(), box), png, "result-dialog-shots");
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

// The deciding dialog shown modally as the run shows it, "abc" typed into
// the depth box and the dialog closed by its close box: the refusal is
// drawn over the dialog and answered OK, and the dialog, still open with
// the value before the typo back in the box, is drawn once more. It is
// then hidden without being unloaded, so no "CAL_NEI.DAT" is written.
bool ShootTypoRefusal(const fs::path& refused_png, const fs::path& kept_png) {
  using namespace vorenta;
  pq::QtMessageBoxes real_boxes;
  pq::QtModalForms real_forms;
  pq::Services real;
  real.boxes = &real_boxes;
  real.forms = &real_forms;
  pq::ServicesScope scope(real);
  Module1::CalMode = 0;
  Module1::Design.SheetPileConditions.PileType = 0;
  Module1::Design.HeightConditions.PileTop = 2.0;
  Module1::Design.AdoptedEmbedmentDepth = Module1::Design.AdoptedPileLength = 0;
  bool refused = false, kept = false, saved = true;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    app::Form2* dialog = app::Form2::Open();
    if (!box || !dialog || refused) return;
    refused = true;
    QApplication::processEvents();
    saved = shots::SavePng(BoxOverWindow(dialog->form.window(), box), refused_png, "result-dialog-shots") && saved;
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == QMessageBox::AcceptRole) b->click();
  });
  QTimer::singleShot(0, [&] {
    app::Form2* dialog = app::Form2::Open();
    if (!dialog) return;
    QLineEdit* depth = dialog->txt_gm1(0).edit();
    depth->setFocus();
    depth->selectAll();
    depth->insert("abc");
    poll.start(20);
    dialog->form.window()->windowHandle()->close();
    poll.stop();
    QApplication::processEvents();
    kept = dialog->form.window()->isVisible();
    if (kept) saved = shots::SavePng(shots::WithTitle(dialog->form.window()), kept_png, "result-dialog-shots") && saved;
    dialog->form.Hide();
  });
  app::ShowResultDialog(1, nullptr);
  if (!refused) std::fprintf(stderr, "result-dialog-shots: the typo was not refused\n");
  if (!kept) std::fprintf(stderr, "result-dialog-shots: the dialog closed after refusing the typo\n");
  return refused && kept && saved;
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
  if (!ShootTypoRefusal(out / "result-dialog-typo-refused.png", out / "result-dialog-typo-kept-open.png")) rc = 1;
  return rc;
}
