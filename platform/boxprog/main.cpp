// VKSBOX: shows one message box for a program that does not load the GUI
// toolkit itself. Arguments: kind ("ok" or "yesno"), icon, caption, text.
// Exit code 0 for OK or Yes, 1 for No, 2 for a wrong call.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  QApplication app(argc, argv);
  const bool yesno = std::strcmp(argv[1], "yesno") == 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (!std::strcmp(argv[2], "stop")) icon = QMessageBox::Critical;
  else if (!std::strcmp(argv[2], "question")) icon = QMessageBox::Question;
  else if (!std::strcmp(argv[2], "exclamation")) icon = QMessageBox::Warning;
  else if (!std::strcmp(argv[2], "information")) icon = QMessageBox::Information;

  QMessageBox box(icon, QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]));
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  QPushButton* yes = nullptr;
  if (yesno) {
    yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
  } else {
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  }
  box.exec();
  if (!yesno) return 0;
  return box.clickedButton() == yes ? 0 : 1;
}
