#include "englib/runinfo.h"

#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace englib {

RunInfo run_info;
int prg_switch = 0;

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
  for (int& v : info.stamp) v = platform::c_atoi(next());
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
