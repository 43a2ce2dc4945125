#pragma once
// The start-up frame of every batch program: run the driver once, exit 0
// when it returns, 1 after a fatal error. Every fatal condition shows its
// box first, then ends the program through BatchExit so that files held by
// the driver are closed on the way out.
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
// 1 (after an error box) for any other escaped exception.
int run_batch_program(std::string_view title, void (*driver)());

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
