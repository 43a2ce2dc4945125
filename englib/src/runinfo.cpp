#include "englib/runinfo.h"

#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace englib {

RunInfo run_info;
int prg_switch = 0;

namespace {

// The six stamp fields and their ranges. The front end writes 0 in each;
// a run stamped with its date and time has a two-digit year.
struct StampField {
  const char* name;
  int high;
};
constexpr StampField kStampFields[6] = {{"年", 99}, {"月", 12}, {"日", 31}, {"時", 23}, {"分", 59}, {"秒", 59}};

// The field's value, or the end of the program when the line holds one
// that no date or time has: it would head every report page.
int stamp_value(const std::string& text, const StampField& field) {
  const int v = platform::c_atoi(text);
  if (v >= 0 && v <= field.high) return v;
  // Only a line with a digit gets here: it holds more than blanks.
  const auto first = text.find_first_not_of(' ');
  const std::string shown = platform::cut_cp932(text.substr(first, text.find_last_not_of(' ') - first + 1), 24);
  fatal_error(-1, std::string("(ERROR)-実行情報ファイル(") + kRunInfoFile + ")の" + field.name + "(" + shown +
                      platform::cformat(")が0から%dの範囲にありません.", field.high));
}

}  // namespace

int read_run_info(RunInfo& info) {
  info = RunInfo{};
  platform::LineReader in(kRunInfoFile);
  if (!in.is_open()) return 1;
  // A missing line leaves the previous one in the buffer: the field then
  // takes the text of the last line read.
  std::string line;
  auto next = [&]() {
    std::string l;
    if (in.next(l)) line = std::move(l);
    return platform::cp932_to_utf8(line);
  };
  info.data_name = next();
  info.title = next();
  for (std::size_t i = 0; i < info.stamp.size(); ++i) info.stamp[i] = stamp_value(next(), kStampFields[i]);
  return 0;
}

int read_prg_sw() {
  platform::LineReader in(kProgramSwitchFile);
  if (!in.is_open()) fatal_error(73);
  std::string line;
  in.next(line);
  prg_switch = platform::c_atoi(line);
  return 0;
}

std::string data_name_for_header(const RunInfo& info) { return platform::cut_cp932(info.data_name, 32); }
std::string title_for_header(const RunInfo& info) { return platform::cut_cp932(info.title, 66); }

}  // namespace englib
