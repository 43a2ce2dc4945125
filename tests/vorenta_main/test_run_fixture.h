#pragma once
// Result files of the embedment calculation as the calculator writes them,
// for the run and the result summary dialog.
#include <filesystem>
#include <string>

#include "platform/text.h"
#include "test_support.h"

namespace maintest {

// Steel piles, port: the in-water stress only after corrosion, one value
// just above the missing mark, judgements 0, 1, -1 and 2.
inline const char* kKekkaSteel =
    "-99999.900000,123.450000,-99999.900000,150.000000\r\n"
    "100.000000,110.500000,120.000000,130.000000\r\n"
    "1.234000,1.500000,2.000000,2.500000\r\n"
    "0.500000,0.600000,0.700000,0.800000\r\n"
    "0.000000,0.000000,0.000000,0.000000\r\n"
    "0.000000,0.000000,0.000000,0.000000\r\n"
    "-99998.900000,-99999.900000,-99999.900000,-99999.900000\r\n"
    "-15.500000,-15.200000,-14.800000,-14.000000\r\n"
    "-1,0,-1,1\r\n"
    "0,0,1,0\r\n"
    "0,0,0,0\r\n"
    "0,0,0,2\r\n"
    "-1,-1,-1,-1\r\n"
    "-1,-1,-1,-1\r\n"
    "0,-1,-1,-1\r\n";

// A construction stage of two tide levels, PC piles (moments in kN·m).
inline const char* kKekkaPcConstruction =
    "85.123400,92.500000,-99999.900000,-99999.900000\r\n"
    "40.000000,41.000000,-99999.900000,-99999.900000\r\n"
    "3.100000,3.200000,-99999.900000,-99999.900000\r\n"
    "1.100000,1.200000,-99999.900000,-99999.900000\r\n"
    "0.000000,0.000000,0.000000,0.000000\r\n"
    "0.000000,0.000000,0.000000,0.000000\r\n"
    "-99999.900000,-99999.900000,-99999.900000,-99999.900000\r\n"
    "-12.000000,-12.500000,-99999.900000,-99999.900000\r\n"
    "0,1,-1,-1\r\n"
    "0,0,-1,-1\r\n"
    "0,0,-1,-1\r\n"
    "1,0,-1,-1\r\n"
    "-1,-1,-1,-1\r\n"
    "-1,-1,-1,-1\r\n"
    "-1,-1,-1,-1\r\n";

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
  WriteKekka(folder, 1, kKekkaSteel, KekkaLengthsLine("完成時", "SP-IIIw", " -15.500,  20.000"));
}
inline void WritePcConstruction(const std::filesystem::path& folder) {
  WriteKekka(folder, 3, kKekkaPcConstruction, KekkaLengthsLine("施工時", "PC-600A", " -12.500,  17.000"));
}

}  // namespace maintest
