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
  HeldKind kind;
};
// The files held by the run under way; none outside a run.
std::vector<HeldFile>* g_held = nullptr;

void remove_quietly(const fs::path& p) {
  std::error_code ec;
  fs::remove(p, ec);
}

// Where an earlier run's file waits while this run's files take their
// places: beside its own place, so that putting it back is a rename too.
fs::path kept_aside(const fs::path& target) {
  fs::path p = target;
  p += ".old~";
  return p;
}

std::string cannot_write_text(const HeldFile& f) {
  if (f.kind == HeldKind::Result) return "(ERROR)-計算結果ファイル(" + f.target.string() + ")に書き込めません.";
  return "印字用ファイル(" + f.target.string() + ")に書き込めません.";
}

// What the commit did to one place, so that it can be undone.
struct PlaceState {
  bool earlier_aside = false;  // the earlier run's file waits under its kept-aside name
  bool placed = false;         // this run's file stands in the place
};

// Undoes the commit of the first `count` places (the last one perhaps only
// half done): this run's files go, the earlier ones come back.
void undo_commit(const std::vector<HeldFile>& held, const std::vector<PlaceState>& state, std::size_t count) {
  for (std::size_t j = count; j-- > 0;) {
    if (state[j].placed) remove_quietly(held[j].target);
    if (state[j].earlier_aside) {
      std::error_code ec;
      fs::rename(kept_aside(held[j].target), held[j].target, ec);
    }
  }
  for (const HeldFile& f : held) remove_quietly(f.held);
}

// The commit step of a run that ended well: every held file is renamed into
// place, in the order the run first asked for it. A file the run began and
// then dropped (never closed, so its held name is gone) has no place in this
// run's results: an earlier run's file of that name goes too.
//
// The earlier run's files stay until every rename has succeeded: each is
// first moved aside (a folder standing in the place is no earlier file and
// stays, so the rename onto it fails). When any step fails, what was done is
// undone, so the folder holds the earlier run's files exactly as before and
// nothing of this run.
int put_held_files_in_place(const std::vector<HeldFile>& held) {
  std::vector<PlaceState> state(held.size());
  for (std::size_t i = 0; i < held.size(); ++i) {
    const HeldFile& f = held[i];
    // (A name that does not exist is no failure: status reports it in its
    // own error code, which is not looked at.)
    std::error_code none;
    std::error_code ec;
    const fs::file_status earlier = fs::symlink_status(f.target, none);
    if (fs::exists(earlier) && !fs::is_directory(earlier)) {
      fs::rename(f.target, kept_aside(f.target), ec);
      if (!ec) state[i].earlier_aside = true;
    }
    if (!ec && fs::exists(fs::symlink_status(f.held, none))) {
      fs::rename(f.held, f.target, ec);
      if (!ec) state[i].placed = true;
    }
    if (ec) {
      undo_commit(held, state, i + 1);
      show_error(-1, cannot_write_text(f));
      return 1;
    }
  }
  for (std::size_t i = 0; i < held.size(); ++i)
    if (state[i].earlier_aside) remove_quietly(kept_aside(held[i].target));
  return 0;
}

}  // namespace

const std::string& program_title() { return g_title; }

fs::path hold_until_run_ends(const fs::path& target, HeldKind kind) {
  if (!g_held) return target;
  for (const HeldFile& f : *g_held)
    if (f.target == target) return f.held;
  fs::path held = target;
  held += ".run~";
  g_held->push_back({held, target, kind});
  return held;
}

bool place_taken_by_folder(const fs::path& target) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(target, ec));
}

void remove_when_run_ends(const fs::path& target) {
  if (!g_held) return;
  remove_quietly(hold_until_run_ends(target, HeldKind::Result));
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
