// A whole calculation input file from the port fixture against the file
// worked out by hand (expected/port_model.dat: CP932, CR LF). Its derived
// values, by hand: R.W.L. 0 + (1.6 - 0) × 2/3 = 1.0667 -> 1.07; k = 0.15 ×
// 1.2 × 1.0 = 0.18; Kc(10) = 540 × 10^0.648 = 2401.0, Kc(3) = 540 × 3^0.648
// = 1100.4; submerged weights 20 - 10.1 = 9.9, 17 - 10.0 = 7 (clay),
// 18 - 10.1 = 7.9, 19 - 10.1 = 8.9; wave lengths of L = L0 tanh(2πh/L)
// solved by bisection in Python: 8 s at 5.0 m 53.05, 7 s at 4.4 m 43.18.
#include <gtest/gtest.h>

#include <sstream>

#include "data/calc_input_writer.h"
#include "fixture_models.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

std::vector<std::string> split_lines(const std::string& cp932) {
  std::vector<std::string> out;
  std::istringstream in(platform::cp932_to_utf8(cp932));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(CalcInputFixture, PortModelMatchesTheExpectedFileByteForByte) {
  const std::string expected =
      vkstest::read_bytes(std::string(VKS_SOURCE_DIR) + "/tests/vorenta_data/expected/port_model.dat");
  ASSERT_FALSE(expected.empty());
  vkstest::ScratchDir dir;
  vorenta::DesignData d = fixtures::port_model();
  ASSERT_TRUE(vorenta::Module2::WriteCalcInputFile("CAL_FILE.DAT", d, fixtures::port_context()));
  const std::string written = vkstest::read_bytes("CAL_FILE.DAT");
  if (written != expected) {
    const auto w = split_lines(written), e = split_lines(expected);
    for (std::size_t i = 0; i < std::max(w.size(), e.size()); ++i) {
      const std::string wl = i < w.size() ? w[i] : "<none>", el = i < e.size() ? e[i] : "<none>";
      EXPECT_EQ(wl, el) << "line " << i + 1;
    }
    FAIL() << "the written file differs from the expected file";
  }
}

}  // namespace
