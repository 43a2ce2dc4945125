// The shipped start-up files read by list-input rules: "Furyoku.dat" must
// give the four water unit weights in its six lines, "SYSVER.DAT" the
// version text as the first item of its first line.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "table_test_support.h"
#include "tables/table_text.h"

using namespace vorenta::tables;

namespace {

std::vector<std::string> raw_lines(const std::filesystem::path& p) {
  platform::LineReader reader(p);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ShippedStartupFiles, FuryokuGivesSeaWaterAndFreshWaterWeights) {
  const auto lines = raw_lines(tabletest::ProgramDir() / "Furyoku.dat");
  ASSERT_EQ(lines.size(), 6u);
  // Lines 2, 3, 5, 6: label, value (port, port clay, river, river clay).
  const double expected[] = {10.1, 10.1, 9.8, 9.8};
  const int at[] = {1, 2, 4, 5};
  for (int k = 0; k < 4; ++k) {
    TextFault fault;
    auto items = SplitListLine(lines[at[k]], at[k] + 1, fault);
    ASSERT_TRUE(items) << at[k] + 1;
    ASSERT_EQ(items->size(), 2u) << at[k] + 1;
    double v = 0;
    ASSERT_TRUE(ParseReal((*items)[1], v)) << at[k] + 1;
    EXPECT_EQ(v, expected[k]) << at[k] + 1;
  }
}

TEST(ShippedStartupFiles, SysverFirstItemIsTheVersion) {
  const auto lines = raw_lines(tabletest::ProgramDir() / "SYSVER.DAT");
  ASSERT_FALSE(lines.empty());
  TextFault fault;
  auto items = SplitListLine(lines[0], 1, fault);
  ASSERT_TRUE(items);
  EXPECT_EQ((*items)[0].text, "1.0.0");
}
