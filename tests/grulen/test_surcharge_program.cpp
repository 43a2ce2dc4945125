// GRULEN's surcharge conversion as the front end runs it: from the program
// folder, where KOLBEX sits beside it, with no display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kolbex/exchange.h"
#include "grulen_test_util.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

using testutil::write_fixture_input;

using testutil::count_of;

const std::string kDialog = "換算上載荷重の選択: ";
const std::string kFirstQuestion = "上載荷重の換算は収束しませんでした。 下の値のうち、どちらかを選択してください。";

}  // namespace

TEST(GrulenSurcharge, FaceMissingTheGroundSurfaceIsMessage5) {
  vkstest::ScratchDir dir;
  // The ground surface ends at x 2.5 (last point 2 plus a dummy length of
  // 0.5), the wedge of the first layer is 1.8 wide at the ground top and its
  // face reaches level 5 at x 3.8: it meets no segment.
  write_fixture_input("embankment_strip.dat", {{"tikei, 30 , 5", "tikei, 2 , 5"}, {"cstm1, 0 , 0 , 0 , 0 , 50 ,", "cstm1, 0 , 0 , 0 , 0 , .5 ,"}});
  const auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-地表面との交点が検索できません.\n");
}

TEST(GrulenSurcharge, ConvertedSurchargesOfTheFixturesRunThrough) {
  vkstest::ScratchDir dir;
  write_fixture_input("embankment_strip.dat");
  const auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

// clay_strip_swinging.dat: both clay layers swing for good, every value
// keeping the clay roots positive, so that the run goes on past them.
// Layer 3.0 .. 2.2 (c 30, S 0 and 12.8, theta = atan 0.12, strip 300 from
// x 0.5 to 2.5): tan^2 zeta = 1 - 0.12 (S + 2g) / 60 at both ends, the
// wedge angle their mean, X = 0.8 / tan zeta, w = 300 (min(X, 2.5) - 0.5) / X.
// Iterated from g = 50 on paper, the second 50 trials range from 148.0072
// to 236.7819 (e.g. g = 148.0072: 32.5675 and 31.7311 degrees, X = 1.27287,
// w = 182.157; g = 236.7819: 12.9494 and 9.3775 degrees, X = 4.05386,
// w = 148.007).
TEST(GrulenSurcharge, UnsettledConversionAsksKolbex) {
  struct Case {
    const char* answer;
    bool all;
    int choice;
  };
  for (const Case& c : {Case{"max", false, 1}, Case{"min", false, 2}, Case{"max-all", true, 1},
                        Case{"min-all", true, 2}}) {
    SCOPED_TRACE(c.answer);
    vkstest::ScratchDir dir;
    write_fixture_input("clay_strip_swinging.dat");
    const auto r = vkstest::run_capture(testutil::kGrulen, {},
                                        {std::string("VKS_HEADLESS_ANSWERS=") + c.answer});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find(kDialog), r.err.find(kDialog + kFirstQuestion)) << r.err;
    EXPECT_NE(r.err.find(kFirstQuestion + " 2.200 m 面 最大値 236.7819 kN/m2 最小値 148.0072 kN/m2\n"),
              std::string::npos)
        << r.err;
    // Answered for all, the later layer that does not settle is not asked.
    const std::size_t dialogs = count_of(r.err, kDialog);
    if (c.all) {
      EXPECT_EQ(dialogs, 1u) << r.err;
    } else {
      EXPECT_GE(dialogs, 2u) << r.err;
      EXPECT_NE(r.err.find(" 1.200 m 面 "), std::string::npos) << r.err;
    }
    // The dialog's last answer stays in the exchange file.
    kolbex::SurchargeChoiceReply reply;
    ASSERT_EQ(kolbex::read_reply("KOLBEX.DAT", reply), kolbex::ReadStatus::Ok);
    EXPECT_EQ(reply.choice, c.choice);
    EXPECT_EQ(reply.applies_to_all(), c.all);
  }
}

TEST(GrulenSurcharge, KolbexWithoutAnAnswerEndsTheRun) {
  vkstest::ScratchDir dir;
  // A program folder of its own, since programs start each other from their
  // own folder: GRULEN and, as KOLBEX, a stand-in that ends without answering.
  const fs::path prog = dir.path() / "prog";
  fs::create_directories(prog);
  fs::copy_file(testutil::kGrulen, prog / "GRULEN");
  fs::copy_file(fs::path(VKS_TEST_BIN) / "kolbex_standin", prog / "KOLBEX");
  write_fixture_input("clay_strip_swinging.dat");
  const auto r = vkstest::run_capture(prog / "GRULEN", {}, {"KOLBEX_STANDIN_MODE=silent"});
  EXPECT_EQ(r.exit_code, 1);
  const std::string last = "error: (ERROR)-上載荷重選択ファイル(KOLBEX.DAT)の選択結果が正しくありません.\n";
  ASSERT_GE(r.err.size(), last.size()) << r.err;
  EXPECT_EQ(r.err.substr(r.err.size() - last.size()), last) << r.err;
  EXPECT_EQ(count_of(r.err, kDialog), 0u) << r.err;
}

namespace {

// The sample wall (ground top 2.5, sand 2.5 .. -2 .. -8 with phi 30 and
// delta 15, DL -2, R.W.L. 1.2, L.W.L. 0) on level arbitrary ground with the
// surcharge per layer and two surcharge ranges given in the order `ranges`.
void write_sample_with_ranges(const std::string& ranges) {
  std::string text = vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT");
  const std::string swdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 ,";
  const auto at = text.find(swdat);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, swdat.size(), "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 2 , 2 ,");
  // Default clay angles, which arbitrary ground asks for (the wall has no clay).
  const std::string add2 = "add_2, 0 , 0 , 0 , 0 ,";
  const auto at2 = text.find(add2);
  ASSERT_NE(at2, std::string::npos);
  text.replace(at2, add2.size(), "add_2, 45 , 0 , 45 , 0 ,");
  text += ranges + "tikei, 0 , 2.5 \r\ntikei, 30 , 2.5 \r\n";
  vkstest::write_bytes("CAL_FILE.DAT", text);
}

// The files of one run with the ranges in the order given.
std::vector<std::string> run_with_ranges(const std::string& ranges) {
  vkstest::ScratchDir dir;
  write_sample_with_ranges(ranges);
  const auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> files;
  for (const char* name : {"GAIRYOK.DAT", "GAI_JYO0.PRN", "GAI_JYO1.PRN", "GAI_JIS0.PRN", "GAI_JIS1.PRN"})
    files.push_back(vkstest::read_bytes(name));
  return files;
}

}  // namespace

// The profile must not depend on the order of the ranges. Given right to
// left, the end of the range nearer the wall was never added to the
// profile and its 30 kN/m2 ran on to x 4 (at -2.0: 0.2911 x (55.08 + 30)
// + 12.12 = 36.887).
//
// By hand, persistent situation, characteristic values, at -2.0 (DL):
//   collapse angle of the sand: v = sin45 cos15 / sin30 = 1.366025,
//   zeta = atan(1 / (sqrt v / cos45 - 1)) = 56.8598 deg, to the whole
//   second 56 deg 51' 35", tan = 1.531642;
//   the wedge from -2.0 reaches the ground top 2.5 at X = 4.5 / 1.531642
//   = 2.93802 m, under which only the range 0 .. 2 m (30 kN/m2) lies:
//   w = 30 x 2 / 2.93802 = 20.42 (the intensity takes w to 2 decimals);
//   S = 18 x (2.5 - 1.2) + 9.9 x (1.2 + 2.0) = 55.08;
//   Ka = cos15 x 0.30142 = 0.2911: 0.2911 x (55.08 + 20.42) = 21.97805 -> 21.978;
//   residual water (1.2 - 0) x 10.1 = 12.12 below L.W.L.: 34.098.
// (With w unrounded, 20.4219, the intensity would be 21.979 and the sum
// 34.099; the rule rounds the surcharge to 2 decimals first.)
TEST(GrulenSurcharge, RangesInEitherOrderGiveTheSameFiles) {
  const auto near_first = run_with_ranges("josai, 0 , 2 , 30 , 15 \r\njosai, 4 , 8 , 20 , 10 \r\n");
  const auto far_first = run_with_ranges("josai, 4 , 8 , 20 , 10 \r\njosai, 0 , 2 , 30 , 15 \r\n");
  ASSERT_EQ(near_first.size(), far_first.size());
  for (std::size_t i = 0; i < near_first.size(); ++i) {
    EXPECT_FALSE(near_first[i].empty()) << i;
    EXPECT_TRUE(near_first[i] == far_first[i]) << "file " << i << " differs";
  }
  // The first block is the persistent one with characteristic values; its
  // active list has the row at DL with the value there.
  const std::string& g = far_first[0];
  const std::string first_block = g.substr(0, g.find("\n#", 2));
  EXPECT_NE(first_block.find("\n-2.000000,34.098000,"), std::string::npos) << first_block;
}
