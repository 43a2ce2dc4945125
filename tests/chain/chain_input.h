#pragma once
// The calculation input of a chain test, and the stop every batch program
// must make on an input it refuses.
#include <filesystem>
#include <string>

#include "test_support.h"

namespace chaintest {

// Writes "CAL_FILE.DAT" into the current folder: the CP932 file `input`
// with `edits` made.
void write_input(const std::filesystem::path& input, const vkstest::TextEdits& edits);

// Writes into the current folder "CAL_FILE.DAT" (write_input), the sample's
// "CAL_FILE.INF", a switch file and the program tables.
void prepare_input(const std::filesystem::path& input, const vkstest::TextEdits& edits);

// Every batch program, started in the current folder, ends with exit code 1
// and `message`, and no calculation result appears.
void expect_every_program_stops_with(const std::string& message);

}  // namespace chaintest
