// A batch program built on the frame, for the tests. Its first argument
// picks what the driver does: "error60" a fatal numbered error, "text" a
// fatal error with its own text, "ask" a question that may end the program,
// "throw" an unexpected exception, "prgsw" reads PRG_SW.DAT and returns its
// value as the exit code, "commit" writes the held files A.PDT, B.PDT and
// C.DAT (a result file) and drops D.PDT, anything else returns normally.
// Further arguments reach into the frame's own steps on the folder:
// "kill=N" kills the process just before its N-th step (counted from 1,
// from the start of the process), "fail=STEP:FILE" makes each step STEP
// about FILE fail.
#include <signal.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "englib/frame.h"
#include "englib/runinfo.h"
#include "platform/text.h"

namespace {
std::string g_mode;
long g_kill_at = 0;
long g_steps = 0;
std::vector<std::string> g_failing;

bool on_step(std::string_view step, const std::filesystem::path& file) {
  if (++g_steps == g_kill_at) ::kill(::getpid(), SIGKILL);
  for (const std::string& f : g_failing)
    if (f == std::string(step) + ":" + file.string()) return false;
  return true;
}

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
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("kill=", 0) == 0) g_kill_at = std::stol(arg.substr(5));
    if (arg.rfind("fail=", 0) == 0) g_failing.push_back(arg.substr(5));
  }
  englib::set_folder_step_hook(on_step);
  return englib::run_batch_program("テスト", driver);
}
