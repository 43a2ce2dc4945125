// KUBRIN stand-in: the virtual-seabed selection program that the
// earth-pressure calculator starts when several levels could be the
// virtual seabed. It reads the candidates from "KUBRIN.DAT", lets the user
// pick one and writes the choice back: the 0-based index on the first line,
// the chosen level on the second. Cancel writes nothing, so the request
// stays in the file and the calculator sees no answer.
//
// Without a display the answer comes from the headless seam
// (VKS_HEADLESS_ANSWERS, one answer per run):
//   none left, or "yes"  the first candidate;
//   "cancel" or "no"     no answer (the file is left as it is);
//   a number n           candidate n as the list numbers it, counting
//                        from 1 (written as index n - 1, unchecked, so a
//                        test can hand the calculator an index it must
//                        refuse);
//   any other text       written as it is on the first line.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

#include "grulen/kubrin.h"
#include "platform/box.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace {

bool is_number(const std::string& s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

int write_choice(const grulen::SeabedChoiceRequest& r, int index) {
  const double level = index >= 0 && index < static_cast<int>(r.levels.size()) ? r.levels[index] : 0.0;
  return platform::write_file_atomic(grulen::kKubrinFile, grulen::seabed_reply_text(index, level),
                                     platform::Durability::RenameOnly)
             ? 0
             : 1;
}

int headless(const grulen::SeabedChoiceRequest& r) {
  std::string a = platform::next_headless_answer();
  if (a.empty() || a == "yes") return write_choice(r, 0);
  if (a == "cancel" || a == "no") return 0;
  if (is_number(a)) return write_choice(r, platform::c_atoi(a) - 1);
  return platform::write_file_atomic(grulen::kKubrinFile, a + "\n", platform::Durability::RenameOnly) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  grulen::SeabedChoiceRequest request;
  if (!grulen::read_seabed_request(grulen::kKubrinFile, request) || request.levels.empty()) {
    std::fputs("KUBRIN: KUBRIN.DAT holds no candidates\n", stderr);
    return 1;
  }
  if (!platform::display_available()) return headless(request);

  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QString::fromUtf8("仮想海底面の選択"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QString::fromUtf8(request.situation == 0 ? "常時の仮想海底面を選択してください。"
                                                                        : "地震時の仮想海底面を選択してください。")));
  auto* list = new QListWidget;
  for (std::size_t i = 0; i < request.levels.size(); ++i) {
    list->addItem(QString::fromStdString(platform::cformat("%d:  %8.3lf m", static_cast<int>(i + 1), request.levels[i])));
  }
  list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return 0;
  return write_choice(request, list->currentRow());
}
