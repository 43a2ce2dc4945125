#pragma once
// Result files of the embedment calculation as the calculator writes them,
// for the run and the result summary dialog.
#include <filesystem>
#include <string>

#include "platform/text.h"
#include "test_support.h"

namespace maintest {

// The result files of the dialog pictures: KEKKA1/2.DAT steel piles in
// port mode (the in-water stress only after corrosion, one value just above
// the missing mark, judgements 0, 1, -1 and 2), KEKKA3/4.DAT a construction
// stage of two tide levels with PC piles.
inline std::string FixtureKekka(int number) {
  return vkstest::read_bytes(std::filesystem::path(VKS_SOURCE_DIR) / "tools/result_dialog_shots/fixtures" /
                             ("KEKKA" + std::to_string(number) + ".DAT"));
}

inline std::string KekkaLengthsLine(const std::string& state, const std::string& pile, const char* depth_length) {
  return platform::utf8_to_cp932("\"" + state + "\",\"" + pile + "\"," + depth_length + "\r\n");
}

// Both files of a state into `folder`: 1/2 the completed state, 3/4 the
// construction stage.
inline void WriteKekka(const std::filesystem::path& folder, int first, const std::string& results,
                       const std::string& lengths) {
  vkstest::write_bytes(folder / ("KEKKA" + std::to_string(first) + ".DAT"), results);
  vkstest::write_bytes(folder / ("KEKKA" + std::to_string(first + 1) + ".DAT"), lengths);
}

inline void WriteSteelCompleted(const std::filesystem::path& folder) {
  WriteKekka(folder, 1, FixtureKekka(1), FixtureKekka(2));
}
inline void WritePcConstruction(const std::filesystem::path& folder) {
  WriteKekka(folder, 3, FixtureKekka(3), FixtureKekka(4));
}

}  // namespace maintest
