#pragma once
// Helpers shared by the tests: a scratch folder made current for the test,
// file helpers, and running a program with its stderr captured.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vkstest {

// Creates a fresh empty folder, makes it current, and restores the previous
// current folder and removes the scratch folder when destroyed.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

void write_bytes(const std::filesystem::path& p, const std::string& bytes);

// Texts to replace in an input, each (from, to) at the first place `from`
// stands.
using TextEdits = std::vector<std::pair<std::string, std::string>>;
// `text` with the edits made; a `from` the text lacks fails the test.
std::string edited(std::string text, const TextEdits& edits);
std::string read_bytes(const std::filesystem::path& p);
// The lines of a CP932 text file in UTF-8, without their line ends (LF or
// CR LF); a last line without a line end counts.
std::vector<std::string> read_cp932_lines(const std::filesystem::path& p);
// Writes UTF-8 text as a CP932 file (the text's own line ends kept).
void write_cp932(const std::filesystem::path& p, const std::string& utf8);

// Copies the tables the batch programs read (soil constants, curve tables,
// sheet-pile sections and the corroded-chart axes) from `program_dir` into
// the current folder. The program switch "PRG_SW.DAT" is not among them:
// each test chooses its own.
void copy_program_tables(const std::filesystem::path& program_dir);

// The report files of the current folder, name and bytes: page data
// ("*.PDT"), figures ("*.PZK"), generated pages ("*.PFM") and any work
// file of the end of a run ("*~": a file held back until the run ends, an
// undo copy of an earlier run's file, the run's journal).
std::map<std::string, std::string> report_files();

// Every file of the current folder (not the folders in it), name and bytes:
// what a run that stops must leave as it found.
std::map<std::string, std::string> folder_files();

struct RunResult {
  int exit_code = -1;    // -1 when it did not exit normally
  std::string err;       // what it wrote to stderr
};

// Runs an executable in the current folder with extra environment
// variables ("NAME=value"), no display, stdin closed, stderr captured.
RunResult run_capture(const std::filesystem::path& exe, const std::vector<std::string>& args = {},
                      const std::vector<std::string>& env = {});

// Runs each program of `programs` in turn from `program_dir` in the current
// folder; each must exit 0 without a word on stderr.
void run_programs_cleanly(const std::filesystem::path& program_dir, std::initializer_list<const char*> programs);

}  // namespace vkstest
