// The user sheet-pile editors: numbering at OK, refused names and cells,
// cells that show the whole values they hold, every import form, import then ｷｬﾝｾﾙ, the
// PC kinds and the help page.
#include <filesystem>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "qt_doubles.h"
#include "table_test_support.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/pile_editor_rows.h"
#include "tables/editors/steel_pile_editor.h"
#include "tables/pile_catalog.h"
#include "test_support.h"

namespace {

using namespace vorenta;
using namespace vorenta::editors;
namespace fs = std::filesystem;
namespace pq = platform::qt;

SteelPileRow Steel(Integer no, const std::string& name, double i = 1000, double z = 100, double width = 500,
                   double area = 150) {
  SteelPileRow r;
  r.No = no;
  r.Name = name;
  r.I = i;
  r.Z = z;
  r.Width = width;
  r.Area = area;
  r.UserFlag = 1;
  return r;
}

PcPileRow Pc(Integer no, const std::string& name, Integer kind) {
  PcPileRow r;
  r.No = no;
  r.Name = name;
  r.I = 50000;
  r.Z = 2000;
  r.Kind = kind;
  r.CrackingMoment = kind == 0 ? 123.456 : 0;
  r.Capacity = kind == 1 ? std::array<double, 2>{200.5, 300.5} : std::array<double, 2>{0, 0};
  r.Width = 996;
  r.Area = 1500.5;
  r.UserFlag = 1;
  return r;
}

// The user rows of a table as (No, name) pairs.
template <class Row>
std::vector<std::pair<int, std::string>> Users(const PileCatalog<Row>& c) {
  std::vector<std::pair<int, std::string>> out;
  for (const Row& r : c.Rows())
    if (r.UserFlag == 1) out.emplace_back(r.No, r.Name);
  return out;
}

// Types one data row (counted from 0) into columns 1, 2, ... as the user would.
void TypeRow(pq::Grid& g, int i, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c)
    ASSERT_TRUE(g.TypeCell(g.FixedRows() + i, static_cast<int>(c) + 1, cells[c])) << i << "," << c;
}

void ClearRow(pq::Grid& g, int i) {
  for (int c = 1; c < g.Cols(); ++c) g.SetCellText(g.FixedRows() + i, c, "");
}

std::string Shown(const pq::Grid& g, int row, int col) {
  const QAbstractItemModel* m = g.view()->model();
  return m->data(m->index(row - g.FixedRows(), col), Qt::DisplayRole).toString().toStdString();
}

class PileEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables::SetMessageBoxService(&messages);
    ASSERT_FALSE(basNYaita::ReadSteelPileTables(tabletest::ProgramDir(), steel).refused());
    ASSERT_FALSE(basNYaita::ReadPcPileTables(tabletest::ProgramDir(), pc).refused());
    shipped_steel = steel.Count();
    shipped_pc = pc.Count();
  }
  void TearDown() override { tables::SetMessageBoxService(nullptr); }
  std::string program() const { return tabletest::ProgramDir().string(); }
  // Opens the steel editor on `steel`, lets `play` act, then presses OK.
  void SteelOk(const std::function<void(frmAPDKouYaita&)>& play, bool expect_confirmed = true) {
    frmAPDKouYaita d(steel);
    d.SetPath(program());
    d.Form_Load();
    play(d);
    d.cmdOk_Click();
    EXPECT_EQ(d.Confirmed(), expect_confirmed);
  }

  vkstest::ScratchDir dir;
  vkstest::AllDoubles doubles{tabletest::ProgramDir()};
  tabletest::RecordingMessages messages;  // the table readers' refusals
  SteelPileCatalog steel;
  PcPileCatalog pc;
  int shipped_steel = 0, shipped_pc = 0;
};

TEST_F(PileEditorTest, NewRowsFillTheGapsAndNeverTakeANumberRemovedInTheSameOk) {
  for (auto r : {Steel(1, "A"), Steel(2, "B"), Steel(4, "D")}) steel.Append(r);
  // Rows 1, 2 and 4 kept: the new rows take 3, then 5.
  SteelOk([](frmAPDKouYaita& d) {
    TypeRow(*d.zubflg, 3, {"X", "10", "1", "400", "20"});
    TypeRow(*d.zubflg, 4, {"Y", "11", "1", "400", "20"});
  });
  using P = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(Users(steel), (P{{1, "A"}, {2, "B"}, {4, "D"}, {3, "X"}, {5, "Y"}}));
  ASSERT_EQ(steel.Count(), shipped_steel + 5);
  EXPECT_EQ(steel[shipped_steel + 3].I, 10);

  // B removed and C added in one OK: C does not get B's 2 (a selection of 2
  // must not move to C); a renamed row counts as removed plus new.
  SteelOk([](frmAPDKouYaita& d) {
    pq::Grid& g = *d.zubflg;
    g.SetCellText(g.FixedRows() + 1, 1, "C");  // B renamed C
    TypeRow(g, 0, {"A", "9999"});             // A keeps its number when its values change
  });
  EXPECT_EQ(Users(steel), (P{{1, "A"}, {6, "C"}, {4, "D"}, {3, "X"}, {5, "Y"}}));
  EXPECT_EQ(steel[shipped_steel].I, 9999);

  // In a later OK, 2 is free again.
  SteelOk([](frmAPDKouYaita& d) { TypeRow(*d.zubflg, 5, {"E", "1", "1"}); });
  EXPECT_EQ(Users(steel).back(), (std::pair<int, std::string>{2, "E"}));
}

TEST_F(PileEditorTest, ANameWithBlanksAroundItIsShownTrimmedAndKeepsItsNumber) {
  steel.Append(Steel(7, "  LEAD"));
  SteelOk([](frmAPDKouYaita& d) { EXPECT_EQ(d.zubflg->CellText(d.zubflg->FixedRows(), 1), "LEAD"); });
  EXPECT_EQ(Users(steel), (std::vector<std::pair<int, std::string>>{{7, "LEAD"}}));
}

TEST_F(PileEditorTest, AGridWithoutRowsLeavesTheShippedRowsAndAnEmptiedRowIsNoRow) {
  for (auto r : {Steel(1, "A"), Steel(2, "B"), Steel(3, "C")}) steel.Append(r);
  SteelOk([](frmAPDKouYaita& d) { ClearRow(*d.zubflg, 1); });  // B deleted in the middle
  using P = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(Users(steel), (P{{1, "A"}, {3, "C"}}));
  SteelOk([](frmAPDKouYaita& d) {
    ClearRow(*d.zubflg, 0);
    ClearRow(*d.zubflg, 1);
  });
  EXPECT_EQ(steel.Count(), shipped_steel);
}

TEST_F(PileEditorTest, RepeatedNamesAreRefusedAndTheTableStays) {
  const std::string a32(32, 'a');
  struct Case {
    std::string first, second;
    bool repeated;
  } cases[] = {
      {"S1", "S1", true},
      {"S1", "S1   ", true},         // trailing blanks do not count
      {"S1", "  S1", true},          // nor leading ones: the files write names trimmed
      {a32 + "x", a32 + "y", true},  // the same first 32 characters
      {"", "", true},                // two rows without a name (with values)
      {"s1", "S1", false},           // letter case
      {"S1", "Ｓ1", false},          // character width
  };
  steel.Append(Steel(1, "KEEP"));
  for (const Case& c : cases) {
    const SteelPileCatalog before = steel;
    if (c.repeated) doubles.boxes.Expect(kRepeatedNameMessage, pq::BoxAnswer::Ok, "エラー");
    SteelOk(
        [&](frmAPDKouYaita& d) {
          TypeRow(*d.zubflg, 1, {c.first, "1", "1"});
          TypeRow(*d.zubflg, 2, {c.second, "2", "1"});
        },
        !c.repeated);
    if (c.repeated) EXPECT_EQ(steel, before) << c.first << "|" << c.second;
    else EXPECT_EQ(steel.Count(), before.Count() + 2) << c.first << "|" << c.second;
    steel = before;
  }
  EXPECT_EQ(doubles.boxes.shown().back().icon, pq::BoxIcon::Stop);
}

// A cell shows the value it holds with every decimal of it, the column's
// mask giving only the fewest decimals shown (a section modulus of 2.5 is
// not shown as 3), and OK takes the values whole.
TEST_F(PileEditorTest, CellsShowTheValuesTheyHoldAndOkKeepsThemWhole) {
  steel.Append(Steel(1, "P", 12345.6789, 987.654, 399.5, 153.04));
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  pq::Grid& g = *d.zubflg;
  const int row = g.FixedRows();
  EXPECT_EQ(Shown(g, row, 2), "12345.6789");  // "#0"
  EXPECT_EQ(Shown(g, row, 3), "987.654");
  EXPECT_EQ(Shown(g, row, 4), "399.5");
  EXPECT_EQ(Shown(g, row, 5), "153.04");  // "#0.0"
  TypeRow(g, 1, {"Q", "1.25", "2.5", "400", "12"});
  EXPECT_EQ(Shown(g, row + 1, 2), "1.25");
  EXPECT_EQ(Shown(g, row + 1, 3), "2.5");
  EXPECT_EQ(Shown(g, row + 1, 4), "400");
  EXPECT_EQ(Shown(g, row + 1, 5), "12.0");
  d.cmdOk_Click();
  ASSERT_TRUE(d.Confirmed());
  const SteelPileRow& p = steel[shipped_steel];
  EXPECT_EQ(p.I, 12345.6789);
  EXPECT_EQ(p.Z, 987.654);
  EXPECT_EQ(p.Width, 399.5);
  EXPECT_EQ(p.Area, 153.04);
  const SteelPileRow& q = steel[shipped_steel + 1];
  EXPECT_EQ(q.I, 1.25);
  EXPECT_EQ(q.Z, 2.5);
  EXPECT_EQ(q.Width, 400);
  EXPECT_EQ(q.Area, 12);
}

// A cell text that is not a number is refused where it is typed, naming the
// row and the column: the cell keeps its value. Left in an editor still open
// at OK, it is refused there and OK stops.
TEST_F(PileEditorTest, ACellThatIsNotANumberIsRefusedWhereItIsTypedAndAtOk) {
  steel.Append(Steel(1, "A"));
  const SteelPileCatalog before = steel;
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  pq::Grid& g = *d.zubflg;
  const int row = g.FixedRows() + 1;
  TypeRow(g, 1, {"B", "10", "11"});
  const std::string message =
      "「2行目 断面係数(cm3/m)」に入力された「12abc」は数値ではありません。数値を入力してください。";
  doubles.boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(g.TypeCell(row, 3, "12abc"));
  EXPECT_EQ(g.CellText(row, 3), "11");
  EXPECT_EQ(g.view()->currentIndex().row(), 1);
  EXPECT_EQ(g.view()->currentIndex().column(), 3);

  auto* edit = qobject_cast<QLineEdit*>(g.OpenEditor(row, 3));
  ASSERT_NE(edit, nullptr);
  edit->setText("12abc");
  doubles.boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  d.cmdOk_Click();
  EXPECT_FALSE(d.Confirmed());
  EXPECT_EQ(steel, before);
  EXPECT_EQ(g.CellText(row, 3), "11");

  // A correction in an editor still open at OK counts.
  edit = qobject_cast<QLineEdit*>(g.OpenEditor(row, 3));
  ASSERT_NE(edit, nullptr);
  edit->setText("77.5");
  d.cmdOk_Click();
  EXPECT_TRUE(d.Confirmed());
  EXPECT_EQ(steel[shipped_steel + 1].Z, 77.5);
  EXPECT_EQ(steel[shipped_steel + 1].Area, 0);  // an empty cell is 0
}

// The table files are Shift-JIS: a name with characters they cannot hold
// would be saved as "?", so OK refuses it and points at the name.
TEST_F(PileEditorTest, ANameShiftJisCannotHoldIsRefusedAtOk) {
  steel.Append(Steel(1, "A"));
  const SteelPileCatalog before = steel;
  doubles.boxes.Expect("2行目の「矢板名称」の文字「éß」は保存できません（Shift-JIS にない文字です）。別の文字に直してください。",
                       pq::BoxAnswer::Ok, "エラー");
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  pq::Grid& g = *d.zubflg;
  TypeRow(g, 1, {"Béßé①", "10", "1"});
  d.cmdOk_Click();
  EXPECT_FALSE(d.Confirmed());
  EXPECT_EQ(steel, before);
  EXPECT_EQ(g.view()->currentIndex().row(), 1);
  EXPECT_EQ(g.view()->currentIndex().column(), 1);
  g.SetCellText(g.FixedRows() + 1, 1, "B①Ⅱ");  // code page 932 holds these
  d.cmdOk_Click();
  EXPECT_TRUE(d.Confirmed());
  EXPECT_EQ(steel[shipped_steel + 1].Name, "B①Ⅱ");
}

TEST_F(PileEditorTest, EverySteelImportFormIsReadIntoTheGridAndReachesTheTableOnlyAtOk) {
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> row0;  // name, I, Z, width, area as the cells hold them
  } cases[] = {
      {"kouyaita.apd", "7,\"旧A\",100.25,10,2.5\r\n8,\"旧B\",200,20,3.5\r\n", {"旧A", "100.25", "10", "0", "0"}},
      {"v1.kyt", "\"<1.00>\"\r\n2\r\n5,\"一A\",300,30,0,400\r\n6,\"一B\",310,31,0,401\r\n",
       {"一A", "300", "30", "400", "0"}},
      {"untagged.kyt", "2\r\n5,\"無A\",300,30,0,400\r\n6,\"無B\",310,31,0,401\r\n", {"無A", "300", "30", "400", "0"}},
      {"v2.kyt", "\"<2.00>\"\r\n2\r\n3,\"二A\",1.5,2.5,0,600,99.95\r\n4,\"二B\",1,2,0,600,90\r\n",
       {"二A", "1.5", "2.5", "600", "99.95"}},
  };
  for (const Case& c : cases) {
    SteelPileCatalog start = steel;
    start.Append(Steel(1, "OLD"));
    for (bool ok : {false, true}) {
      SteelPileCatalog table = start;
      vkstest::write_cp932(dir.path() / c.file, c.text);
      doubles.files.ExpectOpen(dir.path() / c.file);
      frmAPDKouYaita d(table);
      d.SetPath(program());
      d.Form_Load();
      d.cmdImport_Click();
      pq::Grid& g = *d.zubflg;
      const int row = g.FixedRows();
      EXPECT_EQ(g.CellText(row, 0), "1") << c.file;
      for (int col = 1; col <= 5; ++col) EXPECT_EQ(g.CellText(row, col), c.row0[col - 1]) << c.file << " " << col;
      EXPECT_EQ(g.LastDataRow(), row + 1) << c.file;  // both rows, the old row gone
      EXPECT_EQ(table, start) << c.file;               // nothing reaches the table yet
      EXPECT_EQ(doubles.files.requests().back().filter, kSteelImportFilter);
      EXPECT_EQ(doubles.files.requests().back().initial_dir, tabletest::ProgramDir());
      if (!ok) {
        d.cmdCancel_Click();
        EXPECT_EQ(table, start) << c.file;
        continue;
      }
      d.cmdOk_Click();
      ASSERT_TRUE(d.Confirmed());
      ASSERT_EQ(table.Count(), shipped_steel + 2) << c.file;
      EXPECT_EQ(table[shipped_steel].Name, c.row0[0]);
      EXPECT_EQ(table[shipped_steel].No, 2) << "numbered against the table: 1 is OLD's, removed in this OK";
      EXPECT_EQ(table[shipped_steel].ImportValue, 0);
    }
  }
}

TEST_F(PileEditorTest, ACancelledOrRefusedImportChangesNothing) {
  steel.Append(Steel(1, "A", 1234.5));
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  doubles.files.ExpectOpen(std::nullopt);
  d.cmdImport_Click();
  vkstest::write_cp932(dir.path() / "bad.kyt", "\"<9.00>\"\r\n0\r\n");
  doubles.files.ExpectOpen(dir.path() / "bad.kyt");
  d.cmdImport_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "「" + (dir.path() / "bad.kyt").string() + "」は矢板データの形式ではありません（見出し <9.00>）。");
  EXPECT_EQ(d.zubflg->CellText(d.zubflg->FixedRows(), 1), "A");
  EXPECT_EQ(d.zubflg->CellText(d.zubflg->FixedRows(), 2), "1234.5");
}

TEST_F(PileEditorTest, EveryPcImportFormIsReadWithItsMissingFieldsZero) {
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> row0;  // name, I, Z, kind, Mcr, Mu0, Mu1, width, area
  } cases[] = {
      {"pcyaita.apd", "1,\"旧PC\",5000,300,45.5\r\n", {"旧PC", "5000", "300", kJisKind, "45.5", "0", "0", "0", "0"}},
      {"v1.pcy", "\"<1.00>\"\r\n1\r\n2,\"一PC\",5000,300,45.5,996\r\n",
       {"一PC", "5000", "300", kJisKind, "45.5", "0", "0", "996", "0"}},
      {"v2.pcy", "\"<2.00>\"\r\n1\r\n2,\"二PC\",5000,300,0,996,1,150.5,220\r\n",
       {"二PC", "5000", "300", kPortKind, "0", "150.5", "220", "996", "0"}},
      {"v3.pcy", "\"<3.00>\"\r\n1\r\n2,\"三PC\",5000,300,45.125,996,0,0,0,1234.5\r\n",
       {"三PC", "5000", "300", kJisKind, "45.125", "0", "0", "996", "1234.5"}},
  };
  for (const Case& c : cases) {
    PcPileCatalog table = pc;
    vkstest::write_cp932(dir.path() / c.file, c.text);
    doubles.files.ExpectOpen(dir.path() / c.file);
    frmAPDPCYaita d(table);
    d.SetPath(program());
    d.Form_Load();
    d.cmdImport_Click();
    EXPECT_EQ(doubles.files.requests().back().filter, kPcImportFilter);
    const int row = d.zubflg->FixedRows();
    for (int col = 1; col <= 9; ++col) EXPECT_EQ(d.zubflg->CellText(row, col), c.row0[col - 1]) << c.file << " " << col;
    EXPECT_EQ(table, pc) << c.file;
    d.cmdCancel_Click();
    EXPECT_EQ(table, pc) << c.file;
  }
}

TEST_F(PileEditorTest, PcRowsKeepOnlyTheValuesOfTheirKind) {
  pc.Append(Pc(1, "JIS", 0));
  pc.Append(Pc(2, "PORT", 1));
  frmAPDPCYaita d(pc);
  d.SetPath(program());
  d.Form_Load();
  pq::Grid& g = *d.zubflg;
  const int r0 = g.FixedRows();
  // The locks follow the kind.
  EXPECT_FALSE(g.CellTakesInput(r0, 6));
  EXPECT_FALSE(g.CellTakesInput(r0 + 1, 5));
  EXPECT_EQ(g.CellText(r0, 5), "123.456");
  EXPECT_EQ(Shown(g, r0, 9), "1500.5");
  // JIS row turned into a port row and back after typing capacities: the
  // typed capacities do not count.
  ASSERT_TRUE(g.TypeCell(r0, 4, kPortKind));
  ASSERT_TRUE(g.TypeCell(r0, 6, "55"));
  ASSERT_TRUE(g.TypeCell(r0, 7, "66"));
  ASSERT_TRUE(g.TypeCell(r0, 4, kJisKind));
  // A port row: whatever its cracking-moment cell shows is not read.
  g.SetCellText(r0 + 1, 5, "not read");
  // A row whose kind was never chosen is a JIS row.
  TypeRow(g, 2, {"NEW", "1", "2"});
  for (auto [col, text] : {std::pair{5, "3.5"}, {8, "996"}, {9, "10"}}) ASSERT_TRUE(g.TypeCell(r0 + 2, col, text));
  EXPECT_FALSE(g.TypeCell(r0 + 2, 4, "その他"));  // the list offers two kinds only
  d.cmdOk_Click();
  ASSERT_TRUE(d.Confirmed());
  const PcPileRow& jis = pc[shipped_pc];
  EXPECT_EQ(jis.Kind, 0);
  EXPECT_EQ(jis.CrackingMoment, 123.456);
  EXPECT_EQ(jis.Capacity, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(jis.Area, 1500.5);
  const PcPileRow& port = pc[shipped_pc + 1];
  EXPECT_EQ(port.Kind, 1);
  EXPECT_EQ(port.CrackingMoment, 0);
  EXPECT_EQ(port.Capacity, (std::array<double, 2>{200.5, 300.5}));
  const PcPileRow& added = pc[shipped_pc + 2];
  EXPECT_EQ(added.No, 3);
  EXPECT_EQ(added.Kind, 0);
  EXPECT_EQ(added.CrackingMoment, 3.5);
}

TEST_F(PileEditorTest, PcRepeatedNamesAreRefused) {
  pc.Append(Pc(1, "JIS", 0));
  const PcPileCatalog before = pc;
  doubles.boxes.Expect(kRepeatedNameMessage, pq::BoxAnswer::Ok, "エラー");
  frmAPDPCYaita d(pc);
  d.SetPath(program());
  d.Form_Load();
  TypeRow(*d.zubflg, 1, {"JIS ", "1", "1"});
  d.cmdOk_Click();
  EXPECT_FALSE(d.Confirmed());
  EXPECT_EQ(pc, before);
}

TEST_F(PileEditorTest, TooManyRowsForTheTableAreRefused) {
  const int room = SteelPileCatalog::kCapacity - shipped_steel;
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  pq::Grid& g = *d.zubflg;
  g.SetRows(g.FixedRows() + room + 1);
  for (int i = 0; i <= room; ++i) {
    g.SetCellText(g.FixedRows() + i, 1, "S" + std::to_string(i));
    for (int col : {kSectionICol, kSectionZCol}) g.SetCellText(g.FixedRows() + i, col, "1");
  }
  doubles.boxes.Expect(TooManyRowsMessage(room), pq::BoxAnswer::Ok, "エラー");
  const SteelPileCatalog before = steel;
  d.cmdOk_Click();
  EXPECT_FALSE(d.Confirmed());
  EXPECT_EQ(steel, before);
}

// The steel editor shows its six columns whole, with nothing to scroll
// sideways, and its buttons inside the dialog.
TEST_F(PileEditorTest, TheSteelEditorShowsEveryColumnWithoutScrollingSideways) {
  steel.Append(Steel(1, "SP-U400 追加", 38600, 1520, 400, 242.5));
  frmAPDKouYaita d(steel);
  d.SetPath(program());
  d.Form_Load();
  d.form.Show();
  QApplication::processEvents();
  QTableView* view = d.zubflg->view();
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  int columns = 0;
  for (int c = 0; c < d.zubflg->Cols(); ++c) columns += view->columnWidth(c);
  EXPECT_LE(columns, view->viewport()->width());
  const QRect client = d.form.client()->rect();
  for (auto* b : {d.cmdImport.get(), d.cmdOk.get(), d.cmdCancel.get(), d.cmdHelp.get()})
    EXPECT_TRUE(client.contains(b->widget()->geometry()));
  EXPECT_TRUE(client.contains(d.zubflg->widget()->geometry()));
  d.cmdCancel_Click();
}

// Cancelling, or closing by the window's close box, gives up a cell still
// in edit: a typo there is neither kept nor refused (before, a refusal box
// asked for a correction the closing dialog never let the user make).
TEST_F(PileEditorTest, ClosingWithoutOkGivesUpATypoInACellWithoutAWord) {
  for (const bool by_close_box : {false, true}) {
    SCOPED_TRACE(by_close_box ? "close box" : "cancel");
    SteelPileCatalog table = steel;
    table.Append(Steel(1, "A"));
    const SteelPileCatalog before = table;
    frmAPDKouYaita d(table);
    d.SetPath(program());
    d.Form_Load();
    d.form.Show();
    QApplication::processEvents();
    pq::Grid& g = *d.zubflg;
    auto* edit = qobject_cast<QLineEdit*>(g.OpenEditor(g.FixedRows(), 3));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText("12a");
    if (by_close_box) {
      d.form.window()->close();
    } else {
      d.cmdCancel_Click();
    }
    QApplication::processEvents();
    EXPECT_TRUE(doubles.boxes.shown().empty());
    EXPECT_FALSE(d.Confirmed());
    EXPECT_EQ(table, before);
  }
}

TEST_F(PileEditorTest, HelpOpensThePageOfEachEditorInTheHelpFolder) {
  {
    frmAPDKouYaita d(steel);
    d.SetPath(program());
    d.cmdHelp_Click();
  }
  {
    frmAPDPCYaita d(pc);
    d.SetPath(program());
    d.cmdHelp_Click();
  }
  ASSERT_EQ(doubles.shell.opened.size(), 2u);
  EXPECT_EQ(doubles.shell.opened[0], tabletest::ProgramDir() / "help" / "鋼矢板データの追加.htm");
  EXPECT_EQ(doubles.shell.opened[1], tabletest::ProgramDir() / "help" / "ＰＣ矢板データの追加.htm");
  // A help button that opens a page the program folder lacks shows nothing.
  for (const auto& page : doubles.shell.opened) EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
}

TEST(PileEditorRows, CellNumbers) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"", true, 0},     {"  ", true, 0},      {"12.5", true, 12.5}, {" -3 ", true, -3},
               {"1E3", true, 1000}, {"12abc", false, 0}, {"1 2", false, 0},   {"1e400", false, 0},
               {"abc", false, 0}};
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(CellNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  for (double v : {0.1, 1234.5678, 1e-7, 1.0 / 3.0, -2.5e20}) {
    double back = 0;
    ASSERT_TRUE(CellNumber(CellValueText(v), back));
    EXPECT_EQ(back, v);
  }
}

}  // namespace

// I and Z are the section: a user pile without stiffness or strength (0,
// below 0 or blank) is refused at OK, naming the row and the column, in
// both editors; the table stays as it was until the row is mended.
TEST_F(PileEditorTest, ASectionWithoutStiffnessOrStrengthIsRefusedAtOk) {
  struct Case {
    bool pc;
    std::vector<std::string> cells;  // name, I, Z
    int col;
    const char* header;
  } cases[] = {
      {false, {"ZERO I", "0", "100"}, 2, "断面二次ﾓｰﾒﾝﾄ(cm4/m)"},
      {false, {"NEG Z", "1000", "-5"}, 3, "断面係数(cm3/m)"},
      {false, {"NO Z", "1000", ""}, 3, "断面係数(cm3/m)"},
      {true, {"PC NO Z", "50000", ""}, 3, "断面係数(cm3/m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells[0]);
    const SteelPileCatalog steel_before = steel;
    const PcPileCatalog pc_before = pc;
    auto play = [&](pq::Grid& g) {
      TypeRow(g, 0, c.cells);
      doubles.boxes.Expect("1行目の「" + std::string(c.header) + "」には0より大きい値を入力してください。", pq::BoxAnswer::Ok,
                           "エラー");
    };
    auto mend = [&](pq::Grid& g) { ASSERT_TRUE(g.TypeCell(g.FixedRows(), c.col, "10")); };
    auto check = [&](auto& d, const auto& table, const auto& before) {
      d.SetPath(program());
      d.Form_Load();
      play(*d.zubflg);
      d.cmdOk_Click();
      EXPECT_FALSE(d.Confirmed());
      EXPECT_EQ(d.zubflg->view()->currentIndex().column(), c.col);
      EXPECT_EQ(table, before);
      mend(*d.zubflg);
      d.cmdOk_Click();
      EXPECT_TRUE(d.Confirmed());
    };
    if (c.pc) {
      frmAPDPCYaita d(pc);
      check(d, pc, pc_before);
    } else {
      frmAPDKouYaita d(steel);
      check(d, steel, steel_before);
    }
    steel = steel_before;
    pc = pc_before;
  }
}
