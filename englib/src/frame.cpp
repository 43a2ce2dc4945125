#include "englib/frame.h"

#include <exception>
#include <string>

#include "englib/messages.h"
#include "platform/box.h"
#include "platform/numeric.h"

namespace englib {
namespace {
std::string g_title;
}

const std::string& program_title() { return g_title; }

int run_batch_program(std::string_view title, void (*driver)()) {
  g_title = std::string(title);
  platform::force_c_numeric();
  try {
    driver();
  } catch (const BatchExit& e) {
    return e.code;
  } catch (const std::exception& e) {
    show_error(-1, std::string("(ERROR)-") + e.what());
    return 1;
  }
  return 0;
}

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
