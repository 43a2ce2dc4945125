// UPLARK stand-in: the outside updater. The front end starts it without an
// argument at start-up (when the user asked for the check) and with
// "/update" from the Help menu, and waits for its exit code: 3 asks the
// front end to end so that it can be replaced. This stand-in finds no newer
// version and ends at once with 0, unless the headless answers
// (VKS_HEADLESS_ANSWERS) give it "update": then it acts as if a newer
// version were being installed and ends with 3.
//
// The updater keeps "UPLARK.inf" in the program folder; the front end reads
// its seventh line, the name of the update-history document. The stand-in
// writes that file when it is missing and never changes an existing one.
#include <filesystem>
#include <system_error>

#include "platform/box.h"
#include "platform/process.h"
#include "platform/text.h"

namespace {

constexpr int kNoNewerVersion = 0;
constexpr int kEndTheFrontEnd = 3;

void ensure_info_file() {
  const std::filesystem::path info = platform::program_folder() / "UPLARK.inf";
  std::error_code ec;
  if (std::filesystem::exists(info, ec)) return;
  platform::TextFileWriter out(info, platform::LineEnd::CrLf);
  out.line("[UPLARK]");
  out.line("version=1.0.0");
  out.line("source=");
  out.line("checked=");
  out.line("result=最新版です");
  out.line("history:");
  out.line("更新履歴.txt");
  out.commit(platform::Durability::RenameOnly);  // the check itself does not depend on the file
}

}  // namespace

int main() {
  ensure_info_file();
  return platform::next_headless_answer() == "update" ? kEndTheFrontEnd : kNoNewerVersion;
}
