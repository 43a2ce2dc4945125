#include "main/splash_about.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "data/design_data.h"
#include "main/main_globals.h"
#include "platform/qt/runtime.h"

namespace pq = platform::qt;

namespace vorenta {

namespace {

constexpr const char* kVersionPrefix = "ﾊﾞｰｼﾞｮﾝ ";

}  // namespace

QPixmap ProgramPicture(int size) {
  QPixmap pm(size, size);
  pm.fill(QColor(235, 242, 250));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = size / 32.0;
  // Land behind the wall, water and seabed in front of it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 140, 95));
  p.drawPolygon(QPolygon({QPoint(int(17 * u), int(9 * u)), QPoint(size, int(9 * u)), QPoint(size, size),
                          QPoint(int(17 * u), size)}));
  p.setBrush(QColor(110, 160, 215));
  p.drawRect(QRectF(0, 13 * u, 15 * u, 11 * u));
  p.setBrush(QColor(150, 120, 80));
  p.drawRect(QRectF(0, 24 * u, 17 * u, 8 * u));
  // The sheet pile.
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(QRectF(15 * u, 6 * u, 2 * u, 24 * u));
  return pm;
}

// ---- frmSplash ----

frmSplash::frmSplash() : picture(form.client()), lblVersion(form.client()), lblProductName(form.client()) {
  form.window()->setObjectName("frmSplash");
  form.window()->setWindowFlags(Qt::SplashScreen);
  form.SetSizePx(360, 150);
  picture.Move(300, 300, 1440, 1440);
  picture.SetPicture(ProgramPicture(96));
  lblProductName.Move(2100, 450, 3200, 450);
  lblVersion.Move(2100, 1050, 3200, 360);
  QFont big = lblProductName.label()->font();
  big.setPointSize(14);
  big.setBold(true);
  lblProductName.label()->setFont(big);
  form.KeyPress = [this](int key) { Form_KeyPress(key); };
}

void frmSplash::Form_Load() {
  lblVersion.SetCaption(kVersionPrefix + Module1::ProgramVersion);
  lblProductName.SetCaption(kAppTitle);
}

void frmSplash::Form_KeyPress(int) { Unload(); }

void frmSplash::Unload() { form.Unload(); }

// ---- frmAbout ----

frmAbout::frmAbout()
    : lblVersion(form.client()),
      picIcon(form.client()),
      lblContact(form.client(), kAboutContact),
      lblHours(form.client(), kAboutContactHours),
      cmdOk(form.client(), "OK") {
  form.window()->setObjectName("frmAbout");
  picIcon.Move(240, 240, 720, 720);
  picIcon.SetPicture(ProgramPicture(48));
  lblTitle.Add(0, form.client(), kAppTitle);
  lblTitle.Add(1, form.client(), "for Windows");
  QFont big = lblTitle(0).label()->font();
  big.setPointSize(12);
  big.setBold(true);
  lblTitle(0).label()->setFont(big);
  // The labels beside the picture stand one under the other, each as high
  // as its face needs, so that the large title is not cut.
  int top = 240;
  for (pq::Label* l : {&lblTitle(0), &lblTitle(1), &lblVersion}) {
    const int height = std::max(300, pq::px_to_twips(l->label()->sizeHint().height()));
    l->Move(1200, top, 5100, height);
    top += height + 60;
  }
  // The contact texts wrap within the box's width rather than run out of
  // sight.
  top = std::max(top, 1500);
  for (pq::Label* l : {&lblContact, &lblHours}) {
    l->label()->setWordWrap(true);
    const int height = std::max(300, pq::px_to_twips(l->label()->heightForWidth(pq::twips_to_px(6100))));
    l->Move(240, top, 6100, height);
    top += height + 120;
  }
  // No web address is shown: the program has no page of its own to name.
  cmdOk.Move(5040, top + 120, 1300, 420);
  form.SetFixedDialogSizePx(pq::twips_to_px(6600), pq::twips_to_px(top + 120 + 420 + 300));
  cmdOk.Click = [this] { cmdOk_Click(); };
}

void frmAbout::Form_Load() {
  form.SetCaption(std::string(kAppTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
  lblVersion.SetCaption(kVersionPrefix + Module1::ProgramVersion);
}

void frmAbout::cmdOk_Click() { form.Unload(); }

}  // namespace vorenta
