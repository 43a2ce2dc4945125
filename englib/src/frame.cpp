#include "englib/frame.h"

#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "englib/messages.h"
#include "platform/box.h"
#include "platform/numeric.h"

namespace englib {
namespace {

namespace fs = std::filesystem;

std::string g_title;

struct HeldFile {
  fs::path held;
  fs::path target;
};
// The files held by the run under way; none outside a run.
std::vector<HeldFile>* g_held = nullptr;

void remove_quietly(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
}

// The commit step of a run that ended well: every held file is renamed into
// place, in the order the run first asked for it. A file the run began and
// then dropped (never closed, so its held name is gone) has no place in this
// run's report: an earlier run's file of that name goes too. When a rename
// fails, the files already put in place are taken away again with the rest,
// so the run leaves no part of its report.
int put_held_files_in_place(const std::vector<HeldFile>& held) {
  for (std::size_t i = 0; i < held.size(); ++i) {
    const HeldFile& f = held[i];
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(f.held, ec))) {
      remove_quietly(f.target);
      continue;
    }
    fs::rename(f.held, f.target, ec);
    if (!ec) continue;
    for (std::size_t j = 0; j < i; ++j) remove_quietly(held[j].target);
    for (std::size_t j = i; j < held.size(); ++j) remove_quietly(held[j].held);
    show_error(-1, "印字用ファイル(" + f.target.string() + ")に書き込めません.");
    return 1;
  }
  return 0;
}

}  // namespace

const std::string& program_title() { return g_title; }

fs::path hold_until_run_ends(const fs::path& target) {
  if (!g_held) return target;
  for (const HeldFile& f : *g_held)
    if (f.target == target) return f.held;
  fs::path held = target;
  held += ".run~";
  g_held->push_back({held, target});
  return held;
}

int run_batch_program(std::string_view title, void (*driver)()) {
  g_title = std::string(title);
  platform::force_c_numeric();
  std::vector<HeldFile> held;
  std::vector<HeldFile>* const outer = g_held;
  g_held = &held;
  int code = 0;
  try {
    driver();
  } catch (const BatchExit& e) {
    code = e.code;
  } catch (const std::exception& e) {
    show_error(-1, std::string("(ERROR)-") + e.what());
    code = 1;
  }
  g_held = outer;
  if (code == 0) return put_held_files_in_place(held);
  for (const HeldFile& f : held) remove_quietly(f.held);
  return code;
}

void exit_program(int code) { throw BatchExit{code}; }

void fatal_error(int code, std::string_view text) {
  show_error(code, text);
  exit_program(1);
}

void fatal_wave_error(int code, std::string_view text) {
  show_wave_error(code, text);
  exit_program(1);
}

void ask_or_exit(std::string_view caption, std::string_view text) {
  if (!platform::yes_no_box(caption, text, platform::BoxIcon::Exclamation)) exit_program(1);
}

}  // namespace englib
