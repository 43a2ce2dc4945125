#include "englib/frame.h"

#include <cstdio>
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
FolderStepHook g_step_hook = nullptr;

// Every change the frame makes to the folder asks here first (see
// set_folder_step_hook): false makes the step fail.
bool step(std::string_view what, const fs::path& file) { return !g_step_hook || g_step_hook(what, file); }

// The run's list of what it did to the folder, kept in the folder itself so
// that the next run can finish or undo the work of a run that was killed:
//   H target          the run was given target's held name (target.run~)
//   U target undo     target held an earlier file; undo is about to be made
//                     as a second name of it (a hard link, or a whole copy)
//   F target          target held no earlier file
//   D target          the run dropped target: it goes after the commit
//   W target          the run is about to empty target, a work file it
//                     replaces whole before it ends
//   C                 every file of the run is in place (the commit point)
// Each line is written before the step it announces. The file is removed
// when the run has ended and nothing of its own is left.
const fs::path kJournal = "VKSHELD.JNL~";
constexpr std::string_view kJournalHead = "vks held files 1";

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path q = p;
  q += std::string(suffix);
  return q;
}
fs::path held_name(const fs::path& target) { return with_suffix(target, ".run~"); }
// Where write_file_atomic and the undo copy write before their rename.
fs::path unfinished_name(const fs::path& p) { return with_suffix(p, ".tmp~"); }

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}
// Two names of one file: an undo copy whose place was never taken.
bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}
bool is_folder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(p, ec));
}

// Removes a file of the frame's own; a name already gone counts as removed,
// and a folder is never the frame's, so it stays.
bool remove_file(const fs::path& p) {
  if (!present(p) || is_folder(p)) return true;
  if (!step("remove", p)) return false;
  std::error_code ec;
  fs::remove(p, ec);
  return !ec;
}

bool rename_file(std::string_view what, const fs::path& from, const fs::path& to) {
  if (!step(what, to)) return false;
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

class Journal {
 public:
  Journal() = default;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal() { close(); }

  // A run inside a run (a test's) keeps no journal of its own: the outer
  // run's stands for the folder.
  void keep(bool kept) { kept_ = kept; }
  bool kept() const { return kept_; }

  // Appends one line; the journal is created with its first line.
  bool add(char tag, const fs::path& target = {}, const fs::path& undo = {}) {
    if (!kept_) return true;
    if (!step("journal", target.empty() ? kJournal : target)) return false;
    std::string line(1, tag);
    if (!target.empty()) line += '\t' + target.string();
    if (!undo.empty()) line += '\t' + undo.string();
    line += '\n';
    if (!file_) {
      file_ = std::fopen(kJournal.c_str(), "wb");
      if (!file_) return false;
      line.insert(0, std::string(kJournalHead) + '\n');
    }
    // Flushed line by line: a killed process loses nothing it has written.
    return std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0;
  }

  void close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  bool kept_ = true;
  std::FILE* file_ = nullptr;
};

struct HeldFile {
  fs::path held;
  fs::path target;
  HeldKind kind;
};

struct Run {
  std::vector<HeldFile> held;
  std::vector<fs::path> work;  // work files the journal names
  Journal journal;
};
// The run under way; none outside a run.
Run* g_run = nullptr;

std::string cannot_write_text(const fs::path& target, HeldKind kind) {
  if (kind == HeldKind::Result) return "(ERROR)-計算結果ファイル(" + target.string() + ")に書き込めません.";
  return "印字用ファイル(" + target.string() + ")に書き込めません.";
}

// A name for the undo copy of target that nothing in the folder has: an
// engineer's own file of the name stays untouched.
fs::path free_undo_name(const fs::path& target) {
  fs::path undo = with_suffix(target, ".undo~");
  for (int n = 2; present(undo) || present(unfinished_name(undo)); ++n) {
    if (n > 99) return {};
    undo = with_suffix(target, ".undo" + std::to_string(n) + "~");
  }
  return undo;
}

// A second name for the earlier file, so that it stays in its place until
// the rename of the run's file replaces it: a hard link, or, on a file
// system without them, a whole copy written beside and renamed.
bool make_undo_copy(const fs::path& target, const fs::path& undo) {
  std::error_code ec;
  if (step("link", undo)) {
    fs::create_hard_link(target, undo, ec);
    if (!ec) return true;
  }
  const fs::path part = unfinished_name(undo);
  if (!step("copy", undo)) return false;
  fs::copy_file(target, part, ec);
  if (!ec && rename_file("copy", part, undo)) return true;
  remove_file(part);
  return false;
}

// One place of the commit, as far as it got.
struct Place {
  const HeldFile* file;
  fs::path undo;        // the earlier file's second name, when it had one
  bool placed = false;  // this run's file stands in the place
};

// What a failure to put an earlier file back leaves, said with the failure.
std::string not_put_back_text(const fs::path& target, const fs::path& undo) {
  return "前回のファイル(" + target.string() + ")を元に戻せませんでした.前回の内容は" + undo.string() +
         "にあり、次に計算を始めるときに元に戻します.";
}

// Removes the run's held files and, when nothing else of the run is left,
// its journal. Returns false when something stays: the journal then stays
// too, and the next run removes what it lists.
bool clear_run(Run& run, bool others_left) {
  bool cleared = !others_left;
  for (const HeldFile& f : run.held) cleared = remove_file(unfinished_name(f.held)) && remove_file(f.held) && cleared;
  run.journal.close();
  if (cleared && run.journal.kept()) cleared = remove_file(kJournal);
  return cleared;
}

// Undoes a commit that failed at its last place: every place the run's file
// took gets its earlier file back (or is emptied, where it held none), and
// the undo copies of the others go. Returns what could not be put back.
std::string roll_back(Run& run, std::vector<Place>& places) {
  std::string failures;
  bool left = false;
  for (auto p = places.rbegin(); p != places.rend(); ++p) {
    const fs::path& target = p->file->target;
    if (!p->placed) {
      if (!p->undo.empty()) left = !remove_file(p->undo) || left;
    } else if (!p->undo.empty()) {
      if (!rename_file("restore", p->undo, target)) {
        failures += not_put_back_text(target, p->undo);
        left = true;
      }
    } else {
      left = !remove_file(target) || left;
    }
  }
  clear_run(run, left);
  return failures;
}

// The commit step of a run that ended well: every held file is renamed into
// place, in the order the run first asked for it. A file the run began and
// then dropped (never closed, so its held name is gone) has no place in this
// run's results: an earlier run's file of that name goes too.
//
// Each name holds a whole file at every instant: the earlier file keeps its
// name (with an undo copy as a second name) until the rename of the run's
// file replaces it in one step. When a step fails, the places already taken
// get their earlier files back from the undo copies, so the folder holds the
// earlier run's files as before and nothing of this run. After the last
// rename the journal says the run is in place; only then do the dropped
// files and the undo copies go.
int put_held_files_in_place(Run& run) {
  if (run.held.empty()) {
    // Nothing to put in place; a journal that named work files goes.
    clear_run(run, false);
    return 0;
  }
  std::vector<Place> places;
  std::vector<const HeldFile*> dropped;
  auto fail = [&](const HeldFile& f) {
    const std::string not_back = roll_back(run, places);
    show_error(-1, cannot_write_text(f.target, f.kind) + not_back);
    return 1;
  };
  for (const HeldFile& f : run.held) {
    if (!present(f.held)) {
      dropped.push_back(&f);
      continue;
    }
    Place& p = places.emplace_back(Place{&f, {}});
    // A folder in the place is no earlier file: it stays, and the rename
    // onto it fails.
    if (present(f.target) && !is_folder(f.target)) {
      const fs::path undo = free_undo_name(f.target);
      if (undo.empty() || !run.journal.add('U', f.target, undo)) return fail(f);
      if (!make_undo_copy(f.target, undo)) return fail(f);
      p.undo = undo;
    } else if (!run.journal.add('F', f.target)) {
      return fail(f);
    }
    if (!rename_file("rename", f.held, f.target)) return fail(f);
    p.placed = true;
  }
  for (const HeldFile* f : dropped)
    if (!run.journal.add('D', f->target)) return fail(*f);
  if (!run.journal.add('C')) return fail(places.empty() ? run.held.back() : *places.back().file);

  // A file that cannot be removed now is removed by the next run, which
  // finds it in the journal.
  bool left = false;
  for (const HeldFile* f : dropped) left = !remove_file(f->target) || left;
  for (const Place& p : places)
    if (!p.undo.empty()) left = !remove_file(p.undo) || left;
  clear_run(run, left);
  return 0;
}

// One line of a journal read back.
struct JournalLine {
  char tag;
  fs::path target;
  fs::path undo;
};

std::vector<JournalLine> read_journal() {
  std::vector<JournalLine> lines;
  std::FILE* f = std::fopen(kJournal.c_str(), "rb");
  if (!f) return lines;
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  // Only whole lines count: a line cut by the kill announced no step.
  std::size_t at = 0;
  bool head = true;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (head) {
      if (line != kJournalHead) return {};
      head = false;
      continue;
    }
    if (line.empty()) continue;
    JournalLine j{line[0], {}, {}};
    if (line.size() > 2) {
      const std::string rest = line.substr(2);
      const std::size_t tab = rest.find('\t');
      j.target = rest.substr(0, tab);
      if (tab != std::string::npos) j.undo = rest.substr(tab + 1);
    }
    lines.push_back(j);
  }
  return lines;
}

// A run killed before it had ended (or one that could not clear up) left its
// journal. Before this run writes anything, the folder is made one run's
// again:
//   - killed before the commit point: every place the killed run took gets
//     its earlier file back from the undo copy (a place whose run file has
//     gone meanwhile, as the front end deletes the pages before a run, stays
//     empty), places it filled that held nothing are emptied, and the other
//     undo copies go;
//   - killed after it: the dropped files and the undo copies go.
// Held files go either way. A place was taken exactly when its held file is
// gone: the rename moved it there. Every step can be repeated, so a run
// killed in the middle of this leaves work the next one finishes.
bool recover_killed_run() {
  if (!present(kJournal)) return true;
  const std::vector<JournalLine> lines = read_journal();
  bool committed = false;
  for (const JournalLine& j : lines) committed = committed || j.tag == 'C';
  auto cannot_remove = [](const fs::path& p) {
    show_error(-1, "(ERROR)-中断した前回の計算のファイル(" + p.string() + ")を削除できません.");
    return false;
  };
  for (auto j = lines.rbegin(); j != lines.rend(); ++j) {
    const bool taken = !present(held_name(j->target));
    if (j->tag == 'U') {
      if (!remove_file(unfinished_name(j->undo))) return cannot_remove(unfinished_name(j->undo));
      if (!present(j->undo)) continue;
      if (!committed && taken && present(j->target) && !is_folder(j->target) && !same_file(j->undo, j->target)) {
        if (!rename_file("restore", j->undo, j->target)) {
          show_error(-1, "(ERROR)-中断した前回の計算の前のファイル(" + j->target.string() + ")を元に戻せません.元の内容は" +
                             j->undo.string() + "にあります.");
          return false;
        }
      } else if (!remove_file(j->undo)) {
        return cannot_remove(j->undo);
      }
    } else if ((j->tag == 'F' && !committed && taken) || (j->tag == 'D' && committed)) {
      if (!remove_file(j->target)) return cannot_remove(j->target);
    } else if (j->tag == 'W') {
      // A work file the killed run emptied and had not yet replaced, or
      // was replacing: neither is a file of any whole run.
      if (!remove_file(unfinished_name(j->target))) return cannot_remove(unfinished_name(j->target));
      if (!committed && !remove_file(j->target)) return cannot_remove(j->target);
    }
  }
  for (const JournalLine& j : lines) {
    if (j.tag != 'H') continue;
    for (const fs::path& p : {unfinished_name(held_name(j.target)), held_name(j.target)})
      if (!remove_file(p)) return cannot_remove(p);
  }
  if (!remove_file(kJournal)) return cannot_remove(kJournal);
  return true;
}

}  // namespace

const std::string& program_title() { return g_title; }

fs::path hold_until_run_ends(const fs::path& target, HeldKind kind) {
  if (!g_run) return target;
  for (const HeldFile& f : g_run->held)
    if (f.target == target) return f.held;
  // The journal names the held file before it exists, so that a kill
  // leaves nothing the next run does not know to be this run's.
  if (!g_run->journal.add('H', target)) fatal_error(-1, cannot_write_text(target, kind));
  g_run->held.push_back({held_name(target), target, kind});
  return g_run->held.back().held;
}

void note_work_file(const fs::path& target) {
  if (!g_run) return;
  for (const fs::path& w : g_run->work)
    if (w == target) return;
  if (!g_run->journal.add('W', target)) fatal_error(-1, cannot_write_text(target, HeldKind::ReportPage));
  g_run->work.push_back(target);
}

bool place_taken_by_folder(const fs::path& target) { return is_folder(target); }

void remove_when_run_ends(const fs::path& target) {
  if (!g_run) return;
  std::error_code ec;
  fs::remove(hold_until_run_ends(target, HeldKind::Result), ec);
}

namespace {

// A program of the calculation finishes or undoes the end of a run killed
// before it; a developer tool leaves the folder to the programs.
enum class FolderRole { Calculation, Tool };

int run_program(std::string_view title, void (*driver)(), FolderRole role) {
  g_title = std::string(title);
  platform::force_c_numeric();
  Run run;
  Run* const outer = g_run;
  const bool own_journal = !outer && role == FolderRole::Calculation;
  run.journal.keep(own_journal);
  if (own_journal && !recover_killed_run()) return 1;
  g_run = &run;
  int code = 0;
  try {
    driver();
  } catch (const BatchExit& e) {
    code = e.code;
  } catch (const std::exception& e) {
    show_error(-1, std::string("(ERROR)-") + e.what());
    code = 1;
  }
  g_run = outer;
  if (code == 0) return put_held_files_in_place(run);
  clear_run(run, false);
  return code;
}

}  // namespace

int run_batch_program(std::string_view title, void (*driver)()) {
  return run_program(title, driver, FolderRole::Calculation);
}

int run_tool_program(std::string_view title, void (*driver)()) { return run_program(title, driver, FolderRole::Tool); }

void set_folder_step_hook(FolderStepHook hook) { g_step_hook = hook; }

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
