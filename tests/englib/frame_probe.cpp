// A batch program built on the frame, for the tests. Its one argument picks
// what the driver does: "error60" a fatal numbered error, "text" a fatal
// error with its own text, "ask" a question that may end the program,
// "throw" an unexpected exception, "prgsw" reads PRG_SW.DAT and returns its
// value as the exit code, "commit" writes the held files A.PDT, B.PDT and
// C.DAT (a result file) and drops D.PDT, anything else returns normally.
#include <stdexcept>
#include <string>

#include "englib/frame.h"
#include "englib/runinfo.h"
#include "platform/text.h"

namespace {
std::string g_mode;

void driver() {
  if (g_mode == "error60") englib::fatal_error(60);
  if (g_mode == "text") englib::fatal_error(-1, "自前のテキスト");
  if (g_mode == "ask") englib::ask_or_exit("waring", "計算を続けますか？");
  if (g_mode == "throw") throw std::runtime_error("unexpected");
  if (g_mode == "commit") {
    for (const char* name : {"A.PDT", "B.PDT"})
      platform::write_file_atomic(englib::hold_until_run_ends(name), std::string("new ") + name,
                                  platform::Durability::RenameOnly);
    platform::write_file_atomic(englib::hold_until_run_ends("C.DAT", englib::HeldKind::Result), "new C.DAT",
                                platform::Durability::RenameOnly);
    englib::remove_when_run_ends("D.PDT");
  }
  if (g_mode == "prgsw") {
    englib::read_prg_sw();
    englib::exit_program(englib::prg_switch);
  }
}
}  // namespace

int main(int argc, char** argv) {
  g_mode = argc > 1 ? argv[1] : "";
  return englib::run_batch_program("テスト", driver);
}
