// Asks the questions named on its command line and prints "Y" or "N" for
// each answer on stdout; "error" shows an error box.
#include <cstdio>
#include <cstring>

#include "platform/box.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "error")) {
      platform::error_box("error", "壊れた\nファイル");
    } else {
      std::fputs(platform::yes_no_box("waring", argv[i]) ? "Y" : "N", stdout);
    }
  }
  return 0;
}
