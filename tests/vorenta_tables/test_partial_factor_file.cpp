// The partial-factor file: layout, round trip, conversion of version-1
// files, refusal of later versions and of damaged files.
#include <gtest/gtest.h>

#include <limits>

#include "table_test_support.h"
#include "tables/partial_factor_file.h"

using namespace vorenta;
using namespace vorenta::basGamma;
using tables::ReadStatus;

namespace {

class FactorFile : public tabletest::TableTest {};

DesignData sample() {
  DesignData d;
  d.PartialFactors.Values = {{{1, 1.2, 1.1, 9},
                              {1, 0.65, 0.9, 9},
                              {1, 1.05, 1, 9},
                              {1, 0.8, 0.95, 9},
                              {1, 1.2, 1, 9},
                              {1, 1.1, 1, 9},
                              {1, 1, 1, 9},
                              {1.1, 0, 0, 9},
                              {1, 0.85, 1.15, 9},
                              {1, 1.01, 1, 9},
                              {1, 1.12, 1.12, 9}}};
  d.ConstructionPartialFactors = {1.05, 1, 1, 1.12};
  d.CombinedStressFactors = {1.01, 1.1, 1.12, 1.2, 7};
  return d;
}

// The 19 lines of sample(), written by hand from the layout.
const char* kSampleText =
    "\"<2.00>\"\r\n"
    "1,1.2,1.1\r\n1,0.65,0.9\r\n1,1.05,1\r\n1,0.8,0.95\r\n1,1.2,1\r\n1,1.1,1\r\n1,1,1\r\n"
    "1.1\r\n"
    "1,0.85,1.15\r\n1,1.01,1\r\n1,1.12,1.12\r\n"
    "1.05\r\n1\r\n1\r\n1.12\r\n"
    "1.01\r\n1.1\r\n1.12,1.2\r\n";

// A file of the given tag with the sample's lines.
std::string with_tag(const std::string& tag) {
  std::string text = kSampleText;
  return "\"" + tag + "\"" + text.substr(text.find("\r\n"));
}

void expect_factors_equal(const DesignData& a, const DesignData& b) {
  EXPECT_EQ(a.PartialFactors.Values, b.PartialFactors.Values);
  EXPECT_EQ(a.ConstructionPartialFactors, b.ConstructionPartialFactors);
  EXPECT_EQ(a.CombinedStressFactors, b.CombinedStressFactors);
}

}  // namespace

TEST_F(FactorFile, LayoutAndRoundTrip) {
  ASSERT_TRUE(WritePartialFactorFile(kEditFactorFile, sample(), platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kEditFactorFile), kSampleText);

  // Column 3 and the fifth combined-stress factor are not in the file: they
  // keep what the reader's tables held.
  DesignData back;
  for (auto& row : back.PartialFactors.Values) row[3] = 4;
  back.CombinedStressFactors[4] = 5;
  ASSERT_EQ(ReadPartialFactorFile(kEditFactorFile, back).status, ReadStatus::Read);
  DesignData expected = sample();
  for (auto& row : expected.PartialFactors.Values) row[3] = 4;
  expected.CombinedStressFactors[4] = 5;
  expect_factors_equal(back, expected);
  EXPECT_TRUE(messages.shown.empty());

  ASSERT_TRUE(WritePartialFactorFile(kSnapshotFactorFile, back, platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kSnapshotFactorFile), kSampleText);
}

TEST_F(FactorFile, VersionOneIsConvertedByGroundClass) {
  vkstest::write_cp932("old.qmg", with_tag("<1.00>"));
  for (Integer ground : {0, 1}) {
    DesignData d;
    d.DesignConditions.GroundClass = ground;
    messages.shown.clear();
    ASSERT_EQ(ReadPartialFactorFile("old.qmg", d).status, ReadStatus::Read);
    const DesignData file = sample();
    for (int r : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}) {
      EXPECT_EQ(d.PartialFactors.Values[r][0], 1) << r;
      // Sandy ground takes the old single column as the stress column.
      EXPECT_EQ(d.PartialFactors.Values[r][1], file.PartialFactors.Values[r][ground == 0 ? 0 : 1]) << r;
      EXPECT_EQ(d.PartialFactors.Values[r][2], file.PartialFactors.Values[r][2]) << r;
    }
    EXPECT_EQ(d.PartialFactors.Kh(), 1.1);
    EXPECT_EQ(d.ConstructionPartialFactors, file.ConstructionPartialFactors);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "確認");
    EXPECT_EQ(messages.shown[0].icon, tables::MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].text, kConvertedNotice);
  }
}

TEST_F(FactorFile, VersionTwoInOtherSpellingsIsReadAsIs) {
  for (const char* tag : {"<2>", "< 2.0 >"}) {
    vkstest::write_cp932("v2.qmg", with_tag(tag));
    DesignData d;
    for (auto& row : d.PartialFactors.Values) row[3] = 9;
    d.CombinedStressFactors[4] = 7;
    ASSERT_EQ(ReadPartialFactorFile("v2.qmg", d).status, ReadStatus::Read) << tag;
    expect_factors_equal(d, sample());
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FactorFile, BrokenOrLaterFilesAreRefusedAndNothingChanges) {
  std::string cut = kSampleText;
  cut = cut.substr(0, cut.rfind("1.12,1.2")) + "1.12\r\n";  // 38 values
  std::string letters = kSampleText;
  letters.replace(letters.find("0.65"), 4, "0,65");         // one value too many on line 3
  std::string word = kSampleText;
  word.replace(word.find("1.05\r\n"), 4, "abc ");
  const struct {
    const char* what;
    std::string text;
    std::string message_part;
  } cases[] = {
      {"version 3", with_tag("<3.00>"), LaterVersionMessage("bad.qmg")},
      {"version 10", with_tag("<10.0>"), "部分係数ファイル「bad.qmg」は新しいバージョン"},
      {"no tag", "1,1.2,1.1\r\n", "版"},
      {"version not a number", with_tag("<x>"), "版"},
      {"38 values", cut, "途中"},
      {"40 values", letters, "多すぎ"},
      {"a word among the values", word, "13行目"},
  };
  for (const auto& c : cases) {
    vkstest::write_cp932("bad.qmg", c.text);
    DesignData d = sample();
    d.DesignConditions.GroundClass = 0;
    messages.shown.clear();
    EXPECT_TRUE(ReadPartialFactorFile("bad.qmg", d).refused()) << c.what;
    expect_factors_equal(d, sample());
    ASSERT_EQ(messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages.shown[0].caption, "エラー");
    EXPECT_EQ(messages.shown[0].icon, tables::MessageIcon::Stop);
    EXPECT_NE(messages.shown[0].text.find(c.message_part), std::string::npos) << messages.shown[0].text;
  }
}

TEST_F(FactorFile, MissingFileChangesNothing) {
  DesignData d = sample();
  EXPECT_EQ(ReadPartialFactorFile("none.QMG", d).status, ReadStatus::Missing);
  expect_factors_equal(d, sample());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FactorFile, FailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(WritePartialFactorFile("P.QMG", sample(), platform::Durability::Flushed));
  EXPECT_FALSE(WritePartialFactorFile(dir.path() / "missing" / "P.QMG", sample(), platform::Durability::Flushed));

  DesignData bad = sample();
  bad.ConstructionPartialFactors[2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(WritePartialFactorFile("P.QMG", bad, platform::Durability::Flushed));
  std::filesystem::create_directory("P.QMG.tmp~");
  DesignData other = sample();
  other.CombinedStressFactors[0] = 2;
  EXPECT_FALSE(WritePartialFactorFile("P.QMG", other, platform::Durability::Flushed));
  EXPECT_EQ(vkstest::read_bytes("P.QMG"), kSampleText);
}
