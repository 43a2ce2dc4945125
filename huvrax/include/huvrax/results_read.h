#pragma once
// The reader of "WAV_DATA.PRN", beside its writer (results.h): the wave
// report builder takes the blocks back in the order of the case loop, one
// WaveCase per block.
//
// The file carries no keys, so the reader checks what it can as it goes:
// every group header and the case label must be the writer's own text for
// the case the loop expects, every value line must hold exactly the writer's
// number of fields, each a whole number and none beyond what a wall can
// give, and the counts must lie within the tables (at most 15 pressure rows
// and 30 force pieces). A file that ends
// early, belongs to another run or breaks any of this ends the program with
// a box naming "WAV_DATA.PRN" and the line (exit code 1): a report is never
// built from a misread block.
#include <filesystem>
#include <string>

#include "huvrax/wavecase.h"
#include "platform/text.h"

namespace huvrax {

class WaveResultReader {
 public:
  // Opens the file; a missing file shows wave message 6 and ends the
  // program.
  explicit WaveResultReader(const std::filesystem::path& path);

  // Reads the next block into `c` (a fresh WaveCase), written for case
  // (tide, state, kind) with `formula` (kFormulaGoda or kFormulaKuroda).
  void read_block(int formula, int tide, int state, int kind, WaveCase& c);

  // After the last block only blank lines may follow.
  void expect_end();

 private:
  std::string next_line();
  void expect_label(const std::string& expected_utf8);
  // The next line as `fields` values; `kinds` has one letter a field:
  // 'i' an integer, 'l' a level, depth or length (at most
  // englib::kMaxResultLength in size), 'd' any other real (at most
  // englib::kMaxResultValue).
  void read_values(const char* kinds, double* values);

  platform::LineReader in_;
  std::string file_name_;
};

}  // namespace huvrax
