// The window of the level selection dialog, built in-process and drawn off
// screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "kolbex/dialog.h"
#include "kolbex/texts.h"

namespace {

template <typename W>
W* control(const QWidget& dlg, const char* name) {
  W* w = dlg.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

std::string text_of(const QWidget& dlg, const char* name) {
  if (auto* l = dlg.findChild<QLabel*>(QString::fromLatin1(name))) return l->text().toStdString();
  if (auto* e = dlg.findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text().toStdString();
  if (auto* b = dlg.findChild<QAbstractButton*>(QString::fromLatin1(name))) return b->text().toStdString();
  ADD_FAILURE() << "no control " << name;
  return {};
}

TEST(KolbexTexts, DisplayMasksRoundHalfAwayFromZeroOnTheWrittenDigits) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {12.5, 3, "12.500"},       {30.1, 4, "30.1000"},       {10.0, 4, "10.0000"},
      {0.0, 3, "0.000"},         {0.25, 3, "0.250"},         {1234567.5, 3, "1234567.500"},
      {30.12345, 4, "30.1235"},  // the double just below 30.12345 still shows as written
      {2.0005, 3, "2.001"},      {-12.3456, 3, "-12.346"},   {-2.0005, 3, "-2.001"},
      {9999.99995, 4, "10000.0000"}, {0.99996, 4, "1.0000"}, {-0.00004, 4, "0.0000"},
      {1e-7, 4, "0.0000"},       {-999.9, 4, "-999.9000"},
  };
  for (const Case& c : cases) EXPECT_EQ(kolbex::format_fixed(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(kolbex::level_text(-3.25), "-3.250 m 面");
}

TEST(KolbexDialog, ShowsTheQuestionAsLaidOut) {
  kolbex::LevelSelectionDialog dlg({12.5, 30.1, 10.0});
  EXPECT_EQ(dlg.windowTitle().toStdString(), "換算上載荷重の選択");
  EXPECT_EQ(dlg.size(), QSize(304, 182));  // 4560 x 2730 twips
  EXPECT_EQ(text_of(dlg, "Label1"),
            "上載荷重の換算は収束しませんでした。 下の値のうち、どちらかを選択してください。");
  EXPECT_EQ(text_of(dlg, "Label2"), "12.500 m 面");
  EXPECT_EQ(text_of(dlg, "Option1_0"), "最大値");
  EXPECT_EQ(text_of(dlg, "Option1_1"), "最小値");
  EXPECT_EQ(text_of(dlg, "Text1_0"), "30.1000");
  EXPECT_EQ(text_of(dlg, "Text1_1"), "10.0000");
  EXPECT_EQ(text_of(dlg, "Label3_0"), "kN/m2");
  EXPECT_EQ(text_of(dlg, "Label3_1"), "kN/m2");
  EXPECT_EQ(text_of(dlg, "Check1"), "全ての結果に対して上の設定を有効にする");
  EXPECT_EQ(text_of(dlg, "Command1"), "OK");

  EXPECT_TRUE(control<QRadioButton>(dlg, "Option1_0")->isChecked());
  EXPECT_FALSE(control<QCheckBox>(dlg, "Check1")->isChecked());
  EXPECT_FALSE(control<QLineEdit>(dlg, "Text1_0")->isEnabled());
  EXPECT_FALSE(control<QLineEdit>(dlg, "Text1_1")->isEnabled());
  EXPECT_TRUE(control<QPushButton>(dlg, "Command1")->isDefault());

  // Every control but the message stands where laid out (twips / 15).
  struct Place {
    const char* name;
    int left, top;
  };
  for (const Place& p : {Place{"Label2", 44, 52}, Place{"Option1_0", 71, 76}, Place{"Option1_1", 71, 100},
                         Place{"Text1_0", 135, 76}, Place{"Text1_1", 135, 100}, Place{"Label3_0", 216, 80},
                         Place{"Label3_1", 216, 104}, Place{"Check1", 33, 128}, Place{"Command1", 109, 152}}) {
    EXPECT_EQ(control<QWidget>(dlg, p.name)->pos(), QPoint(p.left, p.top)) << p.name;
  }
}

TEST(KolbexDialog, CloseBoxOkAndEnterAnswerWithTheSelection) {
  {  // closed untouched
    kolbex::LevelSelectionDialog dlg({12.5, 30.1, 10.0});
    dlg.show();
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(kolbex::reply_text(dlg.reply()), "1\n0\n");
  }
  {  // the smallest, for all, then OK
    kolbex::LevelSelectionDialog dlg({12.5, 30.1, 10.0});
    dlg.show();
    control<QRadioButton>(dlg, "Option1_1")->click();
    control<QCheckBox>(dlg, "Check1")->click();
    EXPECT_FALSE(control<QRadioButton>(dlg, "Option1_0")->isChecked());
    control<QPushButton>(dlg, "Command1")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(kolbex::reply_text(dlg.reply()), "2\n1\n");
  }
  {  // Enter presses the default button
    kolbex::LevelSelectionDialog dlg({12.5, 30.1, 10.0});
    dlg.show();
    control<QCheckBox>(dlg, "Check1")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(kolbex::reply_text(dlg.reply()), "1\n0\n");
  }
}

// Writes the dialog as the user sees it to kolbex-dialog.png in the build
// folder, for a look by eye; every text must fit its control.
TEST(KolbexDialog, Screenshot) {
  kolbex::LevelSelectionDialog dlg({12.5, 30.1, 10.0});
  dlg.show();
  QApplication::processEvents();

  auto* message = control<QLabel>(dlg, "Label1");
  EXPECT_LE(message->heightForWidth(message->width()), message->height());
  for (const char* name : {"Label2", "Label3_0", "Label3_1"}) {
    auto* l = control<QLabel>(dlg, name);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << name;
    EXPECT_LE(l->fontMetrics().height(), l->height()) << name;
  }
  for (const char* name : {"Option1_0", "Option1_1", "Check1", "Command1"}) {
    auto* b = control<QAbstractButton>(dlg, name);
    EXPECT_LE(b->sizeHint().width(), b->width()) << name;
    EXPECT_LE(b->fontMetrics().height(), b->height()) << name;
  }
  for (const char* name : {"Text1_0", "Text1_1"}) {
    auto* e = control<QLineEdit>(dlg, name);
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), e->width() - 8) << name;
  }

  // Grown controls stay inside the window and clear of each other.
  const QList<QWidget*> all = dlg.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* a : all) {
    EXPECT_TRUE(dlg.rect().contains(a->geometry())) << a->objectName().toStdString();
    for (QWidget* b : all) {
      if (a < b) {
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->objectName().toStdString() << " / " << b->objectName().toStdString();
      }
    }
  }

  const QString png = QString::fromUtf8(VKS_BINARY_DIR "/kolbex-dialog.png");
  QPixmap shot = dlg.grab();
  ASSERT_TRUE(shot.save(png, "PNG"));
  EXPECT_EQ(QPixmap(png).size(), QSize(304, 182) * shot.devicePixelRatio());
}

}  // namespace
