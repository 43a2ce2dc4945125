// KOLBEX: the level selection dialog. The earth-pressure calculator starts
// it when the surcharge conversion does not settle at a layer; it reads the
// question from "KOLBEX.DAT" in the current folder, lets the user choose the
// largest or the smallest value (and whether that holds for every later
// layer), writes the answer over the question and ends with exit code 0.
// A question it cannot read, or an answer it cannot write, is reported in an
// "error" box and ends it with exit code 1, leaving no answer behind.
//
// With no display no window opens: the question is written to stderr as one
// line and the answer comes from the headless answer list
// (VKS_HEADLESS_ANSWERS): "max", "min", "max-all" or "min-all"; with no
// answer given, the dialog's starting choice (the largest, not for all).
#include <QApplication>
#include <cstdio>
#include <string>

#include "kolbex/dialog.h"
#include "kolbex/texts.h"
#include "platform/box.h"
#include "platform/numeric.h"

namespace {

constexpr const char* kRequestMalformed = "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)の内容が正しくありません.";

bool answer_headless(const kolbex::SurchargeChoiceRequest& request, kolbex::SurchargeChoiceReply& reply) {
  std::string prompt = kolbex::headless_prompt(request) + "\n";
  std::fwrite(prompt.data(), 1, prompt.size(), stderr);
  std::fflush(stderr);
  const std::string answer = platform::next_headless_answer();
  if (kolbex::parse_headless_answer(answer, reply)) return true;
  platform::error_box("error", "(ERROR)-KOLBEX: 応答 \"" + answer + "\" は max, min, max-all, min-all のいずれでもありません.");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  platform::force_c_numeric();
  kolbex::SurchargeChoiceRequest request;
  switch (kolbex::read_request(kolbex::kExchangeFileName, request)) {
    case kolbex::ReadStatus::Ok: break;
    case kolbex::ReadStatus::Missing: platform::error_box("error", kolbex::kFileCannotOpen); return 1;
    case kolbex::ReadStatus::Malformed: platform::error_box("error", kRequestMalformed); return 1;
  }

  kolbex::SurchargeChoiceReply reply;
  if (!platform::display_available()) {
    if (!answer_headless(request, reply)) return 1;
  } else {
    QApplication app(argc, argv);
    platform::force_c_numeric();
    kolbex::LevelSelectionDialog dialog(request);
    dialog.centre_on_screen();
    dialog.exec();  // OK, the close box and Esc all answer with the selection
    reply = dialog.reply();
  }

  if (!kolbex::write_reply(kolbex::kExchangeFileName, reply)) {
    platform::error_box("error", kolbex::kFileCannotWrite);
    return 1;
  }
  return 0;
}
