// A batch program on the frame for the input-reader tests.
//   calinput_probe load        load_calculation_input() in the current folder;
//                              prints the land and sea layer counts to stdout
//   calinput_probe split FILE  reads FILE line by line with read_record_line
//                              (as the later readers of table and result files do)
#include <cstdio>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/recordline.h"
#include "platform/text.h"

namespace {
std::string g_mode;
std::string g_file;

void driver() {
  if (g_mode == "load") {
    englib::load_calculation_input();
    std::printf("land %d sea %d\n", englib::land_layers.count, englib::sea_layers.count);
    return;
  }
  if (g_mode == "split") {
    platform::LineReader in(g_file);
    if (!in.is_open()) englib::fatal_error(-1, "cannot open " + g_file);
    englib::SplitLine line;
    int lines = 0;
    while (englib::read_record_line(in, g_file, line) != -1) ++lines;
    std::printf("lines %d\n", lines);
    return;
  }
  englib::fatal_error(-1, "unknown mode");
}
}  // namespace

int main(int argc, char** argv) {
  g_mode = argc > 1 ? argv[1] : "";
  g_file = argc > 2 ? argv[2] : "";
  return englib::run_batch_program("入力テスト", driver);
}
