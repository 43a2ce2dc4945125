#include "kolbex/dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <type_traits>

#include "kolbex/texts.h"

namespace kolbex {
namespace {

// The window is laid out in twips, 15 to the pixel at the standard 96 dpi.
QRect twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Puts a control at its place. Where the font in use needs more room than
// the layout gives a caption, the control grows to the right and down so
// that no text is cut off; it never shrinks. Text boxes keep their size
// (their numbers fit, and their size hint asks for room for long texts).
template <typename W>
W* place(W* w, const char* name, const QRect& where) {
  w->setObjectName(QString::fromLatin1(name));
  QSize size = where.size();
  if constexpr (!std::is_base_of_v<QLineEdit, W>) size = size.expandedTo(w->sizeHint());
  w->setGeometry(QRect(where.topLeft(), size));
  return w;
}

}  // namespace

LevelSelectionDialog::LevelSelectionDialog(const SurchargeChoiceRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromUtf8(kCaption));
  QFont f(QStringLiteral("Noto Sans CJK JP"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(twips(0, 0, 4560, 2730).size());

  // The message is two sentences and wraps. When the longer sentence does
  // not fit on one line of the laid-out width, the label widens about the
  // window's middle (and grows down) instead of cutting off its last line.
  auto* message = new QLabel(QString::fromUtf8(kMessage), this);
  message->setObjectName(QStringLiteral("Label1"));
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QRect area = twips(653, 180, 3255, 375);
  int longest = 0;
  for (const QString& sentence : QString::fromUtf8(kMessage).split(QLatin1Char(' ')))
    longest = std::max(longest, message->fontMetrics().horizontalAdvance(sentence) + 2);
  if (longest > area.width()) {
    area.setWidth(std::min(longest, width()));
    area.moveLeft((width() - area.width()) / 2);
  }
  area.setHeight(std::max(area.height(), message->heightForWidth(area.width())));
  message->setGeometry(area);
  auto* level = place(new QLabel(QString::fromUtf8(level_text(request.level)), this), "Label2",
                      twips(660, 780, 1335, 195));
  level->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  largest_ = place(new QRadioButton(QString::fromUtf8(kLargestLabel), this), "Option1_0",
                   twips(1073, 1140, 855, 315));
  place(new QRadioButton(QString::fromUtf8(kSmallestLabel), this), "Option1_1", twips(1073, 1500, 855, 315));
  largest_->setChecked(true);

  const double values[2] = {request.largest, request.smallest};
  const char* text_names[2] = {"Text1_0", "Text1_1"};
  const char* unit_names[2] = {"Label3_0", "Label3_1"};
  for (int i = 0; i < 2; ++i) {
    auto* box = place(new QLineEdit(QString::fromUtf8(surcharge_text(values[i])), this), text_names[i],
                      twips(2033, 1140 + 360 * i, 1095, 270));
    box->setEnabled(false);
    box->setCursorPosition(0);
    place(new QLabel(QString::fromUtf8(kUnitLabel), this), unit_names[i], twips(3240, 1200 + 360 * i, 555, 195));
  }

  apply_all_ = place(new QCheckBox(QString::fromUtf8(kApplyAllLabel), this), "Check1", twips(503, 1920, 3555, 195));

  auto* ok = place(new QPushButton(QString::fromUtf8(kOkLabel), this), "Command1", twips(1643, 2280, 1275, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

SurchargeChoiceReply LevelSelectionDialog::reply() const {
  return SurchargeChoiceReply{largest_->isChecked() ? SurchargeChoiceReply::kLargest : SurchargeChoiceReply::kSmallest,
                              apply_all_->isChecked() ? 1 : 0};
}

void LevelSelectionDialog::centre_on_screen() {
  QScreen* s = screen();
  if (!s) return;
  const QRect g = s->geometry();
  move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

}  // namespace kolbex
