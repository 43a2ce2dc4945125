// The sheet-pile catalogue: the shipped tables as the front end reads them,
// the list texts, and the refusal of damaged tables.
#include <gtest/gtest.h>

#include "table_test_support.h"
#include "tables/pile_catalog.h"

using namespace vorenta;
using basNYaita::PcPileListLines;
using basNYaita::ReadPcPileTables;
using basNYaita::ReadSteelPileTables;
using basNYaita::SteelPileListLines;

namespace {

std::string blanks(int n) { return std::string(n, ' '); }

class ShippedTables : public tabletest::TableTest {};

// Steel tables in the scratch folder: D01 as given, the others remarks only.
void write_steel_tables(const std::string& d01) {
  vkstest::write_cp932("YAITA.D01", d01);
  for (const char* n : {"YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05"}) vkstest::write_cp932(n, "# none\n");
}

void write_pc_tables(const std::string& c01) {
  vkstest::write_cp932("YAITA.C01", c01);
  vkstest::write_cp932("YAITA.C02", "");
}

std::string steel_line(int no, const std::string& name, const std::string& z, const std::string& i) {
  return std::to_string(no) + ",\"" + name + "\"," + z + ",1,2,3,4,5,100," + i + ",1,5,400,153.5\n";
}

}  // namespace

TEST_F(ShippedTables, ReadsTheShippedSteelTablesInFileOrder) {
  SteelPileCatalog cat;
  ASSERT_EQ(ReadSteelPileTables(tabletest::ProgramDir(), cat).status, tables::ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 19);  // 3 + 5 + 4 + 3 + 4 sections
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(tabletest::ProgramDir()));
  // Values read off the files by hand.
  EXPECT_EQ(cat[0], (SteelPileRow{101, "II型", 874, 8740, 0, 400, 153.0, 0}));
  EXPECT_EQ(cat[3].No, 201);
  EXPECT_EQ(cat[11], (SteelPileRow{304, "AZ 46", 4595, 110450, 0, 580, 291.0, 0}));
  EXPECT_EQ(cat[18], (SteelPileRow{504, "50H型", 2760, 51100, 0, 900, 236.3, 0}));

  const auto lines = SteelPileListLines(cat);
  ASSERT_EQ(lines.size(), 19u);
  // Name in 25 bytes of CP932 ("型" is two), I in 10, Z in 18.
  EXPECT_EQ(lines[0].Text, "II型" + blanks(21) + blanks(6) + "8740" + blanks(15) + "874");
  EXPECT_EQ(lines[11].Text, "AZ 46" + blanks(20) + blanks(4) + "110450" + blanks(14) + "4595");
  EXPECT_EQ(lines[11].Row, 11);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ShippedTables, ReadsTheShippedPcTablesWithKindAndCapacitiesZero) {
  PcPileCatalog cat;
  ASSERT_EQ(ReadPcPileTables(tabletest::ProgramDir(), cat).status, tables::ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 10);
  EXPECT_EQ(cat[0], (PcPileRow{601, "PC中空矢板 H200(耐塩)", 6083, 60833, 0, 73.00, {0, 0}, 500, 1300.0, 0}));
  EXPECT_EQ(cat[9], (PcPileRow{705, "PC中空矢板 H500", 38021, 950521, 0, 380.21, {0, 0}, 500, 3250.0, 0}));
  for (const auto& r : cat.Rows()) {
    EXPECT_EQ(r.Kind, 0);
    EXPECT_EQ(r.Capacity, (std::array<double, 2>{0, 0}));
  }
  const auto lines = PcPileListLines(cat);
  // "PC中空矢板 H200(耐塩)" is 21 bytes of CP932.
  EXPECT_EQ(lines[0].Text, "PC中空矢板 H200(耐塩)" + blanks(4) + blanks(5) + "60833" + blanks(14) + "6083");
  EXPECT_EQ(lines[9].Text, "PC中空矢板 H500" + blanks(10) + blanks(4) + "950521" + blanks(13) + "38021");
}

TEST_F(ShippedTables, ReadingTwiceGivesTheRowsOnce) {
  SteelPileCatalog cat;
  ReadSteelPileTables(tabletest::ProgramDir(), cat);
  cat.Append({9, "user", 1, 1, 0, 1, 1, 1});
  const SteelPileCatalog first = cat;
  ReadSteelPileTables(tabletest::ProgramDir(), cat);
  EXPECT_EQ(cat.Count(), 19);
  EXPECT_EQ(cat[18], first[18]);
}

TEST_F(ShippedTables, SteelRemarksAnywhereNamesCutAndTrimmed) {
  write_steel_tables("# head\n" + steel_line(1, "  A  ", "10", "20") + "# between\n" +
                     steel_line(2, std::string(40, 'N'), "12.5", "0.75") + "#\n" + steel_line(0, "zero", "1", "1") +
                     steel_line(-3, "minus", "1", "1") + steel_line(4, std::string(26, 'W'), "1", "12345678901"));
  SteelPileCatalog cat;
  ASSERT_EQ(ReadSteelPileTables(dir.path(), cat).status, tables::ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 5);
  EXPECT_EQ(cat[0].Name, "  A");
  EXPECT_EQ(cat[0].Area, 153.5);
  EXPECT_EQ(cat[1].Name, std::string(32, 'N'));

  const auto lines = SteelPileListLines(cat);
  // Rows with No <= 0 get no line; each line names the row it shows.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Text, "A" + blanks(24) + blanks(8) + "20" + blanks(16) + "10");
  // Too wide for its column: the name (32 bytes) and Z are blanks; general
  // number text: 12.5 and 0.75.
  EXPECT_EQ(lines[1].Text, blanks(25) + blanks(6) + "0.75" + blanks(14) + "12.5");
  EXPECT_EQ(lines[2].Row, 4);
  EXPECT_EQ(lines[2].Text, blanks(25) + blanks(10) + blanks(17) + "1");
}

TEST_F(ShippedTables, PcRemarksOnlyWhereASectionStarts) {
  // The two lines after a section's first line are skipped whatever they hold,
  // a "#" line among them too.
  write_pc_tables(
      "# head\n# more\n"
      "1,\"P1\",100,2.5,7,500,1300,200,600\n#not a remark\n1,7,5\n"
      "2,\"P2\",200,3.5,7,500,1400,250,900\n2,500\n# the third line\n");
  PcPileCatalog cat;
  ASSERT_EQ(ReadPcPileTables(dir.path(), cat).status, tables::ReadStatus::Read);
  ASSERT_EQ(cat.Count(), 2);
  EXPECT_EQ(cat[1], (PcPileRow{2, "P2", 200, 900, 0, 3.5, {0, 0}, 500, 1400, 0}));
}

TEST_F(ShippedTables, DamagedTablesAreRefusedAndTheTableKeepsItsRows) {
  const std::string good = steel_line(1, "A", "10", "20");
  const struct {
    const char* what;
    std::string d01;
    std::string c01;
  } cases[] = {
      {"13 fields", "1,\"A\",10,1,2,3,4,5,100,20,1,5,400\n", ""},
      {"name not quoted", "1,A,10,1,2,3,4,5,100,20,1,5,400,153\n", ""},
      {"number not a number", "1,\"A\",1O,1,2,3,4,5,100,20,1,5,400,153\n", ""},
      {"section number not an integer", "1.5,\"A\",10,1,2,3,4,5,100,20,1,5,400,153\n", ""},
      {"PC section cut short", "", "1,\"P1\",100,2.5,7,500,1300,200,600\n1,500\n"},
      {"PC 8 fields", "", "1,\"P1\",100,2.5,7,500,1300,200\n1,500\n1,7\n"},
  };
  for (const auto& c : cases) {
    write_steel_tables(c.d01.empty() ? good : c.d01);
    write_pc_tables(c.c01.empty() ? "1,\"P1\",100,2.5,7,500,1300,200,600\n1,500\n1,7,5\n" : c.c01);
    SteelPileCatalog steel;
    steel.Append({7, "kept", 1, 1, 0, 1, 1, 1});
    PcPileCatalog pc;
    pc.Append({7, "kept", 1, 1, 0, 0, {0, 0}, 1, 1, 1});
    const SteelPileCatalog steel_before = steel;
    const PcPileCatalog pc_before = pc;
    messages.shown.clear();
    const bool steel_refused = ReadSteelPileTables(dir.path(), steel).refused();
    const bool pc_refused = ReadPcPileTables(dir.path(), pc).refused();
    EXPECT_EQ(steel_refused, !c.d01.empty()) << c.what;
    EXPECT_EQ(pc_refused, !c.c01.empty()) << c.what;
    EXPECT_EQ(steel_refused ? steel == steel_before : steel.Count() == 1 && steel[0].No == 1, true) << c.what;
    EXPECT_EQ(pc_refused ? pc == pc_before : pc.Count() == 1 && pc[0].No == 1, true) << c.what;
    ASSERT_EQ(messages.shown.size(), 1u) << c.what;
    EXPECT_EQ(messages.shown[0].caption, "エラー");
    EXPECT_NE(messages.shown[0].text.find(c.d01.empty() ? "YAITA.C01" : "YAITA.D01"), std::string::npos)
        << messages.shown[0].text;
  }
}

TEST_F(ShippedTables, MissingTableIsRefused) {
  write_steel_tables(steel_line(1, "A", "10", "20"));
  std::filesystem::remove("YAITA.D04");
  SteelPileCatalog cat;
  cat.Append({7, "kept", 1, 1, 0, 1, 1, 1});
  EXPECT_TRUE(ReadSteelPileTables(dir.path(), cat).refused());
  EXPECT_EQ(cat.Count(), 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("YAITA.D04"), std::string::npos);
}

TEST_F(ShippedTables, RowHundredIsTheLastThatFits) {
  std::string lines;
  for (int k = 1; k <= 101; ++k) lines += steel_line(k, "S" + std::to_string(k), "10", "20");
  write_steel_tables(lines);
  SteelPileCatalog cat;
  ASSERT_EQ(ReadSteelPileTables(dir.path(), cat).status, tables::ReadStatus::Read);
  EXPECT_EQ(cat.Count(), 101);
  EXPECT_EQ(cat[100].No, 101);
  EXPECT_FALSE(cat.Append({200, "more", 1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(cat.Count(), 101);

  write_steel_tables(lines + steel_line(102, "S102", "10", "20"));
  SteelPileCatalog over;
  EXPECT_TRUE(ReadSteelPileTables(dir.path(), over).refused());
  EXPECT_EQ(over.Count(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("101件"), std::string::npos);
}

TEST(PileCatalog, FindNamesTheFirstRowOfItsGroup) {
  SteelPileCatalog cat;
  cat.Append({5, "shipped", 1, 1, 0, 1, 1, 0});
  cat.Append({5, "user", 1, 1, 0, 1, 1, 1});
  cat.Append({5, "user twin", 1, 1, 0, 1, 1, 1});
  EXPECT_EQ(cat.Find(5, 0), 0);
  EXPECT_EQ(cat.Find(5, 1), 1);
  EXPECT_EQ(cat.Find(6, 1), -1);
}
