#pragma once
// The run information file and the program switch file.
#include <array>
#include <string>

namespace englib {

// File names of the program folder, spelled as the system spells them.
inline constexpr const char* kRunInfoFile = "CAL_FILE.INF";
inline constexpr const char* kProgramSwitchFile = "PRG_SW.DAT";

struct RunInfo {
  std::string data_name;      // base name of the project file (UTF-8)
  std::string title;          // project title, trailing blanks kept (UTF-8)
  std::array<int, 6> stamp{}; // year (two digits), month, day, hour, minute, second
};

extern RunInfo run_info;
extern int prg_switch;

// Reads "CAL_FILE.INF" of the current folder into `info`. Returns 1 when the
// file cannot be opened (the record is then cleared), else 0. The run goes
// on either way. A file that ends early repeats its last line for the
// fields that follow. A stamp field outside its range (year 0 to 99, month
// 0 to 12, day 0 to 31, hour 0 to 23, minute and second 0 to 59; text that
// is no number reads as 0) ends the program with a message naming the file
// and the field.
int read_run_info(RunInfo& info);

// Reads line 1 of "PRG_SW.DAT" into prg_switch. A missing file shows
// message 73 and ends the program with exit code 1.
int read_prg_sw();

// Header texts of the report pages have fixed byte widths: the data name
// is at most 32 CP932 bytes and the title 66; longer texts are cut between
// characters.
std::string data_name_for_header(const RunInfo& info);
std::string title_for_header(const RunInfo& info);

}  // namespace englib
