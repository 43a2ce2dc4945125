#pragma once
// The start-up frame of every batch program: run the driver once, exit 0
// when it returns, 1 after a fatal error. Every fatal condition shows its
// box first, then ends the program through BatchExit so that files held by
// the driver are closed on the way out.
#include <filesystem>
#include <string>
#include <string_view>

namespace englib {

// Thrown to end the program with an exit code; caught by run_batch_program.
struct BatchExit {
  int code;
};

// The program's title, used as the name of the program in its boxes and
// windows ("土圧強度計算" for GRULEN, ...).
const std::string& program_title();

// Runs driver() once under the frame and returns the process exit code:
// 0 when the driver returned, the BatchExit code when it ended the program,
// 1 (after an error box) for any other escaped exception. The files held
// for the run (below) are put in place when the run ends with exit code 0
// and removed otherwise.
int run_batch_program(std::string_view title, void (*driver)());

// The same for a developer tool built on the frame (one that reads the
// input as the batch programs read it, or times their start): it is no
// step of a calculation, so it neither finishes nor undoes the end of a
// run killed before it, and keeps no journal of its own; the next batch
// program does that.
int run_tool_program(std::string_view title, void (*driver)());

// The report pages and figures of a run belong together, and so do the
// result files a calculator hands to the programs after it: a run that
// stops on an error must not leave the files it had written so far, which
// beside an earlier run's files would read as one report (or one set of
// results) of two runs. While a batch program runs, such a file is written
// under a name of its own beside its place (the name with ".run~" added),
// and all of them are renamed into place together when the driver has
// returned. On an error they are removed, and the files of an earlier run
// stay as they were.
//
// The end of a run never leaves a name without a whole file: each earlier
// file keeps its name until the rename of the run's file replaces it, with
// a second name ("NAME.undo~", a hard link, or a copy where the file system
// has none) to bring it back should a later rename fail. A journal in the
// folder ("VKSHELD.JNL~") names, before each step, every held file, undo
// copy and place the run takes, and says when every file is in place; so
// the next run, before it writes anything, undoes the end of a run killed
// before that point (the earlier files come back, and nothing of the killed
// run stays) or finishes one killed after it (the undo copies and the files
// the run dropped go). Only what the journal names is touched: an engineer's
// own "NAME.old~" or "NAME.undo~" stays as it is. An earlier file that
// cannot be put back is named in the message, and stays under its undo name
// for the next run to put back.
//
// Returns the name to write `target` under: the held name during a run (the
// same one each time the run asks for the same target), `target` itself
// outside a run (a routine called on its own writes straight to its place).
// `kind` chooses the message when the file cannot be put in place.
enum class HeldKind { ReportPage, Result };
std::filesystem::path hold_until_run_ends(const std::filesystem::path& target,
                                          HeldKind kind = HeldKind::ReportPage);

// A work file the run empties when it opens it and replaces whole when it
// closes it, to read it back before the run ends (the report builders'
// list of the design conditions): it is no part of the report, and a run
// that ends keeps it as it stands. Called before the file is emptied, so
// that the journal names it: the next run clears what a run killed in
// between left (the emptied file, and the unfinished one beside it).
// Outside a run nothing happens.
void note_work_file(const std::filesystem::path& target);

// True when a folder stands in the place of `target`: renaming the held
// file onto it at the end of the run would fail, so a writer reports it
// when it opens the file, before anything is computed for it.
bool place_taken_by_folder(const std::filesystem::path& target);

// An earlier run's file of this name goes when the run ends well, unless
// the run writes it after this call (through hold_until_run_ends); a run
// that stops on an error leaves it. Outside a run nothing happens.
void remove_when_run_ends(const std::filesystem::path& target);

// For the tests of the frame: hook(step, file) is called before each step
// by which the frame changes the folder ("journal", "link", "copy",
// "rename", "restore", "remove"), `file` being the name the step is about.
// A hook that returns false makes the step fail as the file system might;
// one that ends the process stands for a kill at that point. Null: none.
using FolderStepHook = bool (*)(std::string_view step, const std::filesystem::path& file);
void set_folder_step_hook(FolderStepHook hook);

// Ends the program with the given exit code.
[[noreturn]] void exit_program(int code);

// show_error(code, text), then exit code 1.
[[noreturn]] void fatal_error(int code, std::string_view text = {});

// show_wave_error(code, text), then exit code 1.
[[noreturn]] void fatal_wave_error(int code, std::string_view text = {});

// A Yes/No question that may end the program: returns on Yes, exit code 1
// on No.
void ask_or_exit(std::string_view caption, std::string_view text);

}  // namespace englib
