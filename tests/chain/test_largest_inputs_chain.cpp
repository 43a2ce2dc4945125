// The largest inputs the earth-pressure calculator takes, run through the
// batch programs of the completed state as the front end runs them: what
// GRULEN can write, NEMRAT, DASKEV and STIBOR read whole, each ending with
// exit code 0 and no message.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chain_input.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

using Changes = std::vector<std::pair<std::string, std::string>>;

using chaintest::prepare_input;
using chaintest::write_input;

std::vector<std::string> lines_of(const fs::path& file) {
  std::istringstream in(platform::cp932_to_utf8(vkstest::read_bytes(file)));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The dynamic-water piece count of "GAIRYOK.DAT": in the variable
// situation's first section (the third), the first line of a single value
// (the lines before it hold the counts, the layer rows, the force pieces,
// the resultant and the virtual seabed, all of several values).
int dynamic_water_pieces() {
  int headings = 0;
  for (const std::string& l : lines_of("GAIRYOK.DAT")) {
    if (!l.empty() && l[0] == '#') {
      ++headings;
    } else if (headings == 3 && l.find(',') == std::string::npos) {
      return std::stoi(l);
    }
  }
  return -1;
}

}  // namespace

// 15 soil layers a side at staggered levels, liquefaction considered, both
// situations, dynamic water pressure: the level lists and force tables run
// past what the embedment calculator used to hold.
TEST(LargestInputsChain, FifteenLayersASide) {
  vkstest::ScratchDir dir;
  prepare_input(kSource / "tests/grulen/fixtures/layers_15_15.dat", {});
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
  for (const char* f : {"KEKKA1.DAT", "KEKKA2.DAT", "JD130CYN.PDT", "JD231CYN.PDT", "JD999MTM.PDT"})
    EXPECT_TRUE(fs::exists(f)) << f;
}

// The sample wall deepened to a -14 m quay, dynamic water pressure acting
// from L.W.L. 0.0 down to DL: some 55 dynamic-water pieces, every one of
// them in the load table of the variable situation's report. Chang's method
// and the transfer-matrix method, whose results carry the load diagram.
TEST(LargestInputsChain, DeepQuayWithDynamicWaterPressure) {
  const Changes deep = {{",-2 ,-2 ,-20 ,-20 ,", ",-14 ,-14 ,-40 ,-40 ,"},
                        {"sdatu,-2 ,", "sdatu,-14 ,"},
                        {"sdatu,-8 ,", "sdatu,-22 ,"},
                        {"jdatu,-2 ,", "jdatu,-14 ,"},
                        {"jdatu,-8 ,", "jdatu,-22 ,"}};
  for (const char* method : {"1", "4"}) {
    SCOPED_TRACE(method);
    vkstest::ScratchDir dir;
    Changes c = deep;
    c.push_back({"swdat, 1 , 1 ,", std::string("swdat, 1 , ") + method + " ,"});
    prepare_input(kSource / "samples/CAL_FILE.DAT", c);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
    const int pieces = dynamic_water_pieces();
    EXPECT_GT(pieces, 50);
    const char* report = *method == '1' ? "JD231CYN.PDT" : "JD231MRX.PDT";
    int rows = 0;
    for (const std::string& l : lines_of(report))
      if (l.rfind("00   W$S", 0) == 0) ++rows;
    EXPECT_EQ(rows, pieces) << report;
  }
}

// A side holds 25 rows: the layers typed and the rows the calculation adds.
// The sample's land side gets three (the row above the ground, R.W.L. 1.2
// inside the first layer, the closing row; its other boundaries fall on
// layer tops), its sea side one (the closing row). Before, one layer more
// than fits was said as "陸側の土層が上限(25件)を超えました.", a count the
// engineer never typed; and the layers that do fit stopped the report
// builder, whose dump check took the virtual seabed's row of a pressure
// table for a row of the other side's layers. The refusal comes once the
// first case is under way: the results of an earlier run stay byte for
// byte (before, "GAIRYOK.DAT" held the refused run's stage line).
TEST(LargestInputsChain, LayersBeyondTheListsAreSaidAsTheLayersTyped) {
  // The sample's layer at -2 m split into n layers of 0.25 m, its others kept.
  const auto split = [](const char* tag, int n) {
    const std::string from = std::string(tag) + ",-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n";
    std::string to;
    for (int i = 0; i < n; ++i)
      to += std::string(tag) + "," + std::to_string(-2.0 - 0.25 * i).substr(0, 6) +
            " , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n";
    return std::pair{from, to};
  };
  const char* const kAdded = "に、計算で加わる行(海底面・水位などの境界と計算範囲下限)を合わせると上限の25行を超えます.";
  const struct {
    const char* what;
    Changes refused;
    std::string message;
    Changes sound;
  } cases[] = {
      {"23 land layers", {split("sdatu", 21)},
       std::string("(ERROR)-陸側の土層が多すぎます.入力した23層") + kAdded + "陸側の土層を減らしてください.",
       {split("sdatu", 20)}},
      {"25 sea layers", {split("jdatu", 24)},
       std::string("(ERROR)-海側の土層が多すぎます.入力した25層") + kAdded + "海側の土層を減らしてください.",
       {split("jdatu", 23)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    prepare_input(kSource / "samples/CAL_FILE.DAT", c.sound);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});

    write_input(kSource / "samples/CAL_FILE.DAT", c.refused);
    const auto earlier = vkstest::folder_files();
    const auto r = vkstest::run_capture(kProgramDir / "GRULEN");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error: " + c.message + "\n");
    EXPECT_EQ(vkstest::folder_files(), earlier);
  }
}
