#pragma once
// A calculation input as lines, edited by tag and slot, for the tests that
// run the batch programs on many inputs made from one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chaintest {

class InputLines {
 public:
  // The CP932 file `input`, one entry a line (the line end dropped).
  explicit InputLines(const std::filesystem::path& input);

  // Slot `slot` (1 the first number after the tag; a quoted field takes no
  // slot) of the `nth` line of `tag` set to `value`. A missing line or slot
  // fails the test.
  InputLines& set(std::string_view tag, int slot, const std::string& value, int nth = 0);
  // A line more, after the last one.
  InputLines& add(const std::string& line);
  // The `nth` line of `tag` replaced by `line`.
  InputLines& replace(std::string_view tag, const std::string& line, int nth = 0);

  // Writes "CAL_FILE.DAT" (CP932, CR LF) into the current folder.
  void write() const;

  std::vector<std::string>& lines() { return lines_; }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string* find(std::string_view tag, int nth);
  std::vector<std::string> lines_;
};

std::string_view tag_of(std::string_view line);
// The fields of a line split at the commas outside quotes (the tag first).
std::vector<std::string> fields_of(const std::string& line);
// The number slot `slot` of a line holds, as the reader takes it (slots
// count the fields after the tag, quoted ones left out). A missing slot
// fails the test and gives 0.
double slot_number(const std::string& line, int slot);
// The number of slots of a line: its fields after the tag, quoted ones left out.
int slot_count(const std::string& line);
// `line` with slot `slot` (as InputLines::set counts) replaced by `value`;
// the line unchanged when it has no such slot.
std::string with_slot(const std::string& line, int slot, const std::string& value);

// The sample ("samples/CAL_FILE.DAT": a -2.0 m quay wall, ground +2.5, sand,
// completed state, both situations).
InputLines sample_input();
// The sample with the construction stage studied (stages 2: alone, 3: with
// the completed state), examining and drawing H.W.L. 1.8 by Goda's formula
// (H1/3 2, Hmax 3.6, T 8, L 60) in front of the sample's seabed -2, hb -8.
InputLines sample_with_construction_stage(int stages);

// The programs of a run as the front end starts them, and the summary page
// each stage's report ends with.
struct ChainRun {
  std::vector<const char*> programs;
  std::vector<const char*> summary;
};
extern const ChainRun kCompletedChain;     // GRULEN -> NEMRAT -> DASKEV -> STIBOR
extern const ChainRun kConstructionChain;  // HUVRAX -> NEMRAT -> WOSPEL -> STIBOR
extern const ChainRun kBothStagesChain;    // the completed state's, then the construction stage's

// Writes `input` into the current folder with the sample's "CAL_FILE.INF",
// program switch 0 and the program tables, and runs the chain. Returns ""
// when every program ends with exit code 0 and each summary page is there,
// else which program stopped (exit code and message) or which page is missing.
std::string chain_stop(const InputLines& input, const ChainRun& run);

}  // namespace chaintest
