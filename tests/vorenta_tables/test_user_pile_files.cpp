// User sheet-pile tables: the written form, round trips, older forms, the
// editors' import, and refusal of damaged files with the table unchanged.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "table_test_support.h"
#include "tables/user_pile_files.h"

using namespace vorenta;
using namespace vorenta::basNYaita;
using tables::ReadStatus;

namespace {

class UserTables : public tabletest::TableTest {};

SteelPileCatalog steel_with_users() {
  SteelPileCatalog c;
  c.Append({101, "II型", 874, 8740, 0, 400, 153, 0});                       // shipped: never written
  // Fields: No, Name, Z, I, ImportValue (never written), Width, Area, UserFlag.
  c.Append({3, "  自社 \"SP\", 改 ", 1234.5, 23456, 7, 400, 0.0001, 1});
  c.Append({-2, "removed", 1, 1, 0, 1, 1, 1});  // No <= 0: not written
  c.Append({1, "B", 0.00001, 1e15, 0, 600, 173.2, 1});
  return c;
}

PcPileCatalog pc_with_users() {
  PcPileCatalog c;
  c.Append({601, "shipped", 6083, 60833, 0, 73, {0, 0}, 500, 1300, 0});
  c.Append({4, "港湾 PC", 9505, 118815, 1, 0, {250.5, 380.25}, 500, 1625, 1});
  c.Append({2, "JIS PC", 6083, 60833, 0, 60.833, {0, 0}, 500, 1300, 1});
  return c;
}

}  // namespace

TEST_F(UserTables, SteelFileLayout) {
  // Written by hand from the layout: tag, count, rows of No, name, I, Z, 0,
  // width, area; CR LF; a quote in a name doubled; shipped and No <= 0 rows out.
  const std::string expected = platform::utf8_to_cp932(
      "\"<2.00>\"\r\n2\r\n"
      "3,\"自社 \"\"SP\"\", 改\",23456,1234.5,0,400,0.0001\r\n"
      "1,\"B\",1E+15,1E-05,0,600,173.2\r\n");
  ASSERT_TRUE(WriteUserSteelPiles(kEditSteelFile, steel_with_users(), platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kEditSteelFile), expected);
}

TEST_F(UserTables, PcFileLayout) {
  const std::string expected = platform::utf8_to_cp932(
      "\"<3.00>\"\r\n2\r\n"
      "4,\"港湾 PC\",118815,9505,0,500,1,250.5,380.25,1625\r\n"
      "2,\"JIS PC\",60833,6083,60.833,500,0,0,0,1300\r\n");
  ASSERT_TRUE(WriteUserPcPiles(kEditPcFile, pc_with_users(), platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kEditPcFile), expected);
}

TEST_F(UserTables, EmptyTableIsTagAndZero) {
  SteelPileCatalog shipped_only;
  shipped_only.Append({101, "II型", 874, 8740, 0, 400, 153, 0});
  ASSERT_TRUE(WriteUserSteelPiles(kSnapshotSteelFile, shipped_only, platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kSnapshotSteelFile), "\"<2.00>\"\r\n0\r\n");
  SteelPileCatalog back = shipped_only;
  EXPECT_EQ(ReadUserSteelPileFile(kSnapshotSteelFile, back).status, ReadStatus::Read);
  EXPECT_EQ(back, shipped_only);
  ASSERT_TRUE(WriteUserPcPiles(kSnapshotPcFile, PcPileCatalog{}, platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kSnapshotPcFile), "\"<3.00>\"\r\n0\r\n");
}

TEST_F(UserTables, RoundTripsByteForByteAndKeepsNumbers) {
  const SteelPileCatalog steel = steel_with_users();
  ASSERT_TRUE(WriteUserSteelPiles("P.KYT", steel, platform::Durability::Flushed));
  SteelPileCatalog back;
  back.Append({101, "II型", 874, 8740, 0, 400, 153, 0});
  ASSERT_EQ(ReadUserSteelPiles(dir.path().string() + "/", "P", back).status, ReadStatus::Read);
  ASSERT_EQ(back.Count(), 3);
  // Names trimmed, the quote back as one, numbers unchanged, nothing renumbered.
  EXPECT_EQ(back[1], (SteelPileRow{3, "自社 \"SP\", 改", 1234.5, 23456, 0, 400, 0.0001, 1}));
  EXPECT_EQ(back[2], (SteelPileRow{1, "B", 0.00001, 1e15, 0, 600, 173.2, 1}));
  ASSERT_TRUE(WriteUserSteelPiles("Q.KYT", back, platform::Durability::Flushed));
  EXPECT_EQ(vkstest::read_bytes("Q.KYT"), vkstest::read_bytes("P.KYT"));

  ASSERT_TRUE(WriteUserPcPiles("P.PCY", pc_with_users(), platform::Durability::Flushed));
  PcPileCatalog pc;
  ASSERT_EQ(ReadUserPcPiles(dir.path().string() + "/", "P", pc).status, ReadStatus::Read);
  ASSERT_EQ(pc.Count(), 2);
  EXPECT_EQ(pc[0], (PcPileRow{4, "港湾 PC", 9505, 118815, 1, 0, {250.5, 380.25}, 500, 1625, 1}));
  ASSERT_TRUE(WriteUserPcPiles("Q.PCY", pc, platform::Durability::Flushed));
  EXPECT_EQ(vkstest::read_bytes("Q.PCY"), vkstest::read_bytes("P.PCY"));
}

TEST_F(UserTables, OlderFormsAreConverted) {
  const struct {
    const char* what;
    std::string text;
    double area;
  } steel_cases[] = {
      {"untagged", "1\r\n5,\"old\",100,10,9,400\r\n", 0},
      {"tag <1.00>", "\"<1.00>\"\r\n1\r\n5,\"old\",100,10,9,400\r\n", 0},
      {"current, LF line ends", "\"<2.00>\"\n1\n5,\"old\",100,10,9,400,55.5\n", 55.5},
      {"tag with blanks inside the quotes", "\" <2.00> \"\r\n1\r\n5,\"old\",100,10,9,400,55.5\r\n", 55.5},
  };
  for (const auto& c : steel_cases) {
    vkstest::write_cp932("S.KYT", c.text);
    SteelPileCatalog cat;
    ASSERT_EQ(ReadUserSteelPileFile("S.KYT", cat).status, ReadStatus::Read) << c.what;
    ASSERT_EQ(cat.Count(), 1) << c.what;
    // The fifth value is not kept.
    EXPECT_EQ(cat[0], (SteelPileRow{5, "old", 10, 100, 0, 400, c.area, 1})) << c.what;
  }
  const struct {
    const char* what;
    std::string text;
    PcPileRow row;
  } pc_cases[] = {
      {"untagged", "1\r\n5,\"old\",100,10,2.5,500\r\n", {5, "old", 10, 100, 0, 2.5, {0, 0}, 500, 0, 1}},
      {"tag <2.00>", "\"<2.00>\"\r\n1\r\n5,\"old\",100,10,0,500,1,30,40\r\n",
       {5, "old", 10, 100, 1, 0, {30, 40}, 500, 0, 1}},
  };
  for (const auto& c : pc_cases) {
    vkstest::write_cp932("S.PCY", c.text);
    PcPileCatalog cat;
    ASSERT_EQ(ReadUserPcPileFile("S.PCY", cat).status, ReadStatus::Read) << c.what;
    ASSERT_EQ(cat.Count(), 1) << c.what;
    EXPECT_EQ(cat[0], c.row) << c.what;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UserTables, MissingCompanionChangesNothing) {
  SteelPileCatalog cat = steel_with_users();
  EXPECT_EQ(ReadUserSteelPiles(dir.path().string() + "/", "none", cat).status, ReadStatus::Missing);
  EXPECT_EQ(cat, steel_with_users());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UserTables, DamagedFilesAreRefusedAndTheTableIsUnchanged) {
  std::string rows_102;
  for (int k = 1; k <= 102; ++k) rows_102 += std::to_string(k) + ",\"S\",1,1,0,400,1\r\n";
  const struct {
    const char* what;
    std::string text;
    const char* message_part;
  } cases[] = {
      {"count over the table size", "\"<2.00>\"\r\n102\r\n" + rows_102, "101件"},
      {"fewer rows than the count", "\"<2.00>\"\r\n3\r\n1,\"A\",1,1,0,400,1\r\n2,\"B\",1,1,0,400,1\r\n", "途中"},
      {"last row cut short", "\"<2.00>\"\r\n2\r\n1,\"A\",1,1,0,400,1\r\n2,\"B\",1,1\r\n", "途中"},
      {"more rows than the count", "\"<2.00>\"\r\n1\r\n1,\"A\",1,1,0,400,1\r\n2,\"B\",1,1,0,400,1\r\n", "一致"},
      {"name not quoted", "\"<2.00>\"\r\n1\r\n1,A,1,1,0,400,1\r\n", "3行目"},
      {"text where a number stands", "\"<2.00>\"\r\n1\r\n1,\"A\",1,\"x\",0,400,1\r\n", "3行目"},
      {"quote not closed", "\"<2.00>\"\r\n1\r\n1,\"A,1,1,0,400,1\r\n", "3行目"},
      {"unknown tag", "\"<4.00>\"\r\n0\r\n", "<4.00>"},
      {"empty file", "", "空"},
  };
  for (const auto& c : cases) {
    vkstest::write_cp932("B.KYT", c.text);
    SteelPileCatalog cat = steel_with_users();
    messages.shown.clear();
    const auto result = ReadUserSteelPileFile("B.KYT", cat);
    EXPECT_TRUE(result.refused()) << c.what;
    EXPECT_EQ(cat, steel_with_users()) << c.what;
    ASSERT_EQ(messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages.shown[0].caption, "エラー");
    EXPECT_EQ(messages.shown[0].icon, tables::MessageIcon::Stop);
    EXPECT_NE(messages.shown[0].text.find(c.message_part), std::string::npos) << messages.shown[0].text;
  }
  // A PC kind other than 0 and 1 has no meaning for the calculation.
  vkstest::write_cp932("B.PCY", "\"<3.00>\"\r\n1\r\n1,\"A\",1,1,0,500,2,0,0,1\r\n");
  PcPileCatalog pc = pc_with_users();
  EXPECT_TRUE(ReadUserPcPileFile("B.PCY", pc).refused());
  EXPECT_EQ(pc, pc_with_users());
}

TEST_F(UserTables, RowsThatDoNotFitBesideTheShippedRowsAreRefused) {
  SteelPileCatalog cat;
  for (int k = 1; k <= 99; ++k) cat.Append({static_cast<Integer>(k), "S", 1, 1, 0, 1, 1, 0});
  const SteelPileCatalog before = cat;
  vkstest::write_cp932("F.KYT", "\"<2.00>\"\r\n3\r\n1,\"A\",1,1,0,1,1\r\n2,\"B\",1,1,0,1,1\r\n3,\"C\",1,1,0,1,1\r\n");
  EXPECT_TRUE(ReadUserSteelPileFile("F.KYT", cat).refused());
  EXPECT_EQ(cat, before);
  vkstest::write_cp932("F.KYT", "\"<2.00>\"\r\n2\r\n1,\"A\",1,1,0,1,1\r\n2,\"B\",1,1,0,1,1\r\n");
  EXPECT_EQ(ReadUserSteelPileFile("F.KYT", cat).status, ReadStatus::Read);
  EXPECT_EQ(cat.Count(), 101);
}

TEST_F(UserTables, FailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(WriteUserSteelPiles(kRunSteelFile, steel_with_users(), platform::Durability::RenameOnly));
  const std::string old = vkstest::read_bytes(kRunSteelFile);

  SteelPileCatalog changed;
  changed.Append({1, "new", 1, 1, 0, 1, 1, 1});
  const auto missing_folder =
      WriteUserSteelPiles(dir.path() / "no such folder" / kRunSteelFile, changed, platform::Durability::RenameOnly);
  EXPECT_FALSE(missing_folder);
  EXPECT_NE(missing_folder.message.find("no such folder"), std::string::npos);

  // A value that has no text form: nothing is written.
  changed.Append({2, "bad", std::numeric_limits<double>::infinity(), 1, 0, 1, 1, 1});
  EXPECT_FALSE(WriteUserSteelPiles(kRunSteelFile, changed, platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kRunSteelFile), old);

  // The file cannot be put in place (its temporary name is taken by a folder).
  std::filesystem::create_directory(std::string(kRunSteelFile) + ".tmp~");
  EXPECT_FALSE(WriteUserSteelPiles(kRunSteelFile, SteelPileCatalog{}, platform::Durability::RenameOnly));
  EXPECT_EQ(vkstest::read_bytes(kRunSteelFile), old);
}

TEST_F(UserTables, ImportReplacesTheUserRowsByTheFileInAnyOfItsForms) {
  const std::filesystem::path program = tabletest::ProgramDir();
  const std::filesystem::path here = dir.path();
  // The old single table: no tag, no count, a comma in the first line; the
  // fifth value kept; rows with No <= 0 enter as user rows.
  vkstest::write_cp932(here / "kouyaita.apd", "7,\"旧A\",100,10,2.5\r\n0,\"旧B\",200,20,3.5\r\n");
  SteelPileCatalog cat = steel_with_users();
  ASSERT_EQ(ImportUserSteelPiles(here / "kouyaita.apd", program, cat).status, ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 21);  // 19 shipped rows, then the file's
  EXPECT_EQ(cat[18].UserFlag, 0);
  EXPECT_EQ(cat[19], (SteelPileRow{7, "旧A", 10, 100, 2.5, 0, 0, 1}));
  EXPECT_EQ(cat[20].No, 0);

  // "<1.00>" on the first line: the untagged rows, the fifth value kept.
  vkstest::write_cp932(here / "v1.kyt", "\"<1.00>\"\r\n1\r\n8,\"V1\",100,10,4.5,400\r\n");
  ASSERT_EQ(ImportUserSteelPiles(here / "v1.kyt", program, cat).status, ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 20);
  EXPECT_EQ(cat[19], (SteelPileRow{8, "V1", 10, 100, 4.5, 400, 0, 1}));

  // The PC old single table gives JIS rows with the fifth value as cracking moment.
  vkstest::write_cp932(here / "pcyaita.apd", "9,\"旧PC\",100,10,2.5\r\n");
  PcPileCatalog pc;
  ASSERT_EQ(ImportUserPcPiles(here / "pcyaita.apd", program, pc).status, ReadStatus::Read);
  ASSERT_EQ(pc.Count(), 11);
  EXPECT_EQ(pc[10], (PcPileRow{9, "旧PC", 10, 100, 0, 2.5, {0, 0}, 0, 0, 1}));

  // A damaged import leaves the table as it was, user rows included.
  const PcPileCatalog before = pc;
  vkstest::write_cp932(here / "bad.pcy", "\"<3.00>\"\r\n2\r\n1,\"A\",1,1,0,500,0,0,0,1\r\n");
  EXPECT_TRUE(ImportUserPcPiles(here / "bad.pcy", program, pc).refused());
  EXPECT_EQ(pc, before);
}

TEST(UserTablePaths, CompanionIsFolderBaseAndExtension) {
  EXPECT_EQ(SteelCompanionPath("/data/", "岸壁A"), std::filesystem::path("/data/岸壁A.KYT"));
  EXPECT_EQ(PcCompanionPath(" /data/", "x "), std::filesystem::path("/data/x .PCY"));
}
