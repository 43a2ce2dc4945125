/*
 * Turns a CP932 input into UTF-8, applies the edits and writes it back as CP932 in the current
 * folder, where the six programs are then run and each must refuse it.
 */
#include "chain_input.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace chaintest {

namespace fs = std::filesystem;

void write_input(const fs::path& input, const vkstest::TextEdits& edits) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(input));
  vkstest::write_cp932("CAL_FILE.DAT", vkstest::edited(text, edits));
}

void prepare_input(const fs::path& input, const vkstest::TextEdits& edits) {
  write_input(input, edits);
  // Throws when the target already exists, so call this once per folder and use write_input for
  // later changes.
  fs::copy_file(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::write_bytes("PRG_SW.DAT", "0\n");
  vkstest::copy_program_tables(VKS_PROGRAM_DIR);
}

void expect_every_program_stops_with(const std::string& message) {
  for (const char* program : {"GRULEN", "NEMRAT", "HUVRAX", "DASKEV", "STIBOR", "WOSPEL"}) {
    SCOPED_TRACE(program);
    const auto r = vkstest::run_capture(fs::path(VKS_PROGRAM_DIR) / program);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error: " + message + "\n");
  }
  // Checked after all six have run; the folder must hold none of these beforehand.
  for (const char* result : {"GAIRYOK.DAT", "NEIRE.PRN", "KEKKA2.DAT", "KEKKA4.DAT", "OK_YAITA.DAT", "WAV_DATA.PRN"})
    EXPECT_FALSE(fs::exists(result)) << result;
}

}  // namespace chaintest
