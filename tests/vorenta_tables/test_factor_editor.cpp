// The partial-factor editor: boxes that show every decimal a factor holds
// (two at least) and keep it whole, the boxes that pass through, refused
// texts, import then ｷｬﾝｾﾙ, export of the edited values and the help page.
#include <gtest/gtest.h>

#include <sstream>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/number_entry.h"
#include "platform/qt/services.h"
#include "platform/text.h"
#include "qt_doubles.h"
#include "table_test_support.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/partial_factor_file.h"
#include "test_support.h"

namespace {

using namespace vorenta;
using namespace vorenta::editors;
namespace fs = std::filesystem;
namespace pq = platform::qt;

// Factors with more decimals than the boxes' masks; every cell its own value.
DesignData Factors() {
  DesignData d;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 4; ++c) d.PartialFactors.Values[r][c] = 1 + r / 10.0 + c / 100.0 + 0.0001234;
  d.ConstructionPartialFactors = {1.01234, 1.11234, 1.21234, 1.31234};
  d.CombinedStressFactors = {1.05678, 1.15678, 1.25678, 1.35678, 9.87654};
  return d;
}

class FactorEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables::SetMessageBoxService(&messages);
    data = Factors();
    editor.SetPath(tabletest::ProgramDir().string());
    editor.Form_Load();
  }
  void TearDown() override { tables::SetMessageBoxService(nullptr); }
  // The user edits box k: focus in, the text typed, focus out.
  void Type(int k, const std::string& text) {
    editor.txt_gmm_GotFocus(k);
    editor.txt_gmm(k).SetText(text);
    editor.txt_gmm_LostFocus(k);
  }
  vkstest::ScratchDir dir;
  vkstest::AllDoubles doubles{tabletest::ProgramDir()};
  tabletest::RecordingMessages messages;  // the file reader's refusals
  DesignData data;
  frmGamma editor{data};
};

// A box shows the factor it holds, not the factor rounded to two decimals,
// and OK keeps every factor whole.
TEST_F(FactorEditorTest, BoxesShowEveryDecimalAFactorHoldsAndOkKeepsItWhole) {
  EXPECT_EQ(editor.txt_gmm(0).Text(), "1.0001234");   // row 0 column 0, hidden
  EXPECT_EQ(editor.txt_gmm(5).Text(), "1.1201234");   // row 1 column 2
  EXPECT_EQ(editor.txt_gmm(21).Text(), "1.7001234");  // row 7, its one value
  EXPECT_EQ(editor.txt_gmm(24).Text(), "1.8201234");  // row 8 column 2
  EXPECT_EQ(editor.txt_gmm(34).Text(), "1.31234");
  EXPECT_EQ(editor.txt_gmm(38).Text(), "1.35678");
  EXPECT_FALSE(editor.txt_gmm(0).Visible());
  EXPECT_FALSE(editor.txt_gmm(19).Enabled());
  EXPECT_FALSE(editor.txt_gmm(20).Enabled());
  // Focus in and out without a change rounds nothing.
  editor.txt_gmm_GotFocus(4);
  editor.txt_gmm_LostFocus(4);
  data = {};
  editor.cmdOk_Click();
  ASSERT_TRUE(editor.Confirmed());
  const DesignData want = Factors();
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(data.PartialFactors.Values[r][c], want.PartialFactors.Values[r][c]) << r;
  EXPECT_EQ(data.PartialFactors.Values[3][3], want.PartialFactors.Values[3][3]);  // not shown, passes through
  EXPECT_EQ(data.ConstructionPartialFactors, want.ConstructionPartialFactors);
  EXPECT_EQ(data.CombinedStressFactors, want.CombinedStressFactors);  // [4] included
}

// A typed factor shows as it is kept: 1.234 as 1.234 (not 1.23), 1.5 as
// 1.50.
TEST_F(FactorEditorTest, ATypedValueShowsAsItIsKept) {
  editor.txt_gmm_GotFocus(4);
  EXPECT_EQ(editor.txt_gmm(4).SelStart(), 0);
  EXPECT_EQ(editor.txt_gmm(4).SelLength(), 9);  // "1.1101234" selected whole
  Type(4, "1.234");
  EXPECT_EQ(editor.txt_gmm(4).Text(), "1.234");
  Type(2, "1.5");
  EXPECT_EQ(editor.txt_gmm(2).Text(), "1.50");
  Type(31, "");
  EXPECT_EQ(editor.txt_gmm(31).Text(), "0.00");
  Type(21, "  2.5");
  editor.txt_gmm(36).SetText("0.875");  // still being typed at OK
  // An empty box is no factor: OK refuses it by name and keeps the dialog.
  doubles.boxes.Expect(FactorNotPositiveMessage(31), pq::BoxAnswer::Ok, "エラー");
  editor.cmdOk_Click();
  ASSERT_FALSE(editor.Confirmed());
  EXPECT_EQ(FactorName(31), "施工時 γPH 波圧強度");
  Type(31, "0.5");
  editor.cmdOk_Click();
  ASSERT_TRUE(editor.Confirmed());
  EXPECT_EQ(data.PartialFactors.Values[1][1], 1.234);
  EXPECT_EQ(data.PartialFactors.Values[0][2], 1.5);
  EXPECT_EQ(data.ConstructionPartialFactors[0], 0.5);
  EXPECT_EQ(data.PartialFactors.Values[7][0], 2.5);
  EXPECT_EQ(data.CombinedStressFactors[1], 0.875);
}

// Factors typed with the input method on are the numbers they spell, left
// or still in the box at OK.
TEST_F(FactorEditorTest, AFullWidthFactorIsTheNumberItSpells) {
  Type(4, "１．２３４");
  EXPECT_EQ(editor.txt_gmm(4).Text(), "1.234");
  Type(21, "　１．５");
  editor.txt_gmm(36).SetText("０．８７５");  // still being typed at OK
  editor.cmdOk_Click();
  ASSERT_TRUE(editor.Confirmed());
  EXPECT_EQ(data.PartialFactors.Values[1][1], 1.234);
  EXPECT_EQ(data.PartialFactors.Values[7][0], 1.5);
  EXPECT_EQ(data.CombinedStressFactors[1], 0.875);
}

// A text that is not a number is refused where it is typed, naming the
// factor; typed and not left before OK or export, it is refused there. The
// typo stays in its box for the user to correct; nothing of it is taken.
TEST_F(FactorEditorTest, ATextThatIsNotANumberIsRefusedWhereItIsTypedAndAtOkAndAtExport) {
  const std::string message =
      "「完成時 永続状態 γδ 壁面摩擦角」に入力された「1.2x」は数値ではありません。数値を入力してください。";
  doubles.boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  Type(10, "1.2x");
  EXPECT_EQ(editor.txt_gmm(10).Text(), "1.2x");

  editor.txt_gmm(10).SetText("1.2x");  // still being typed at OK
  doubles.boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  editor.cmdOk_Click();
  EXPECT_FALSE(editor.Confirmed());
  EXPECT_EQ(editor.txt_gmm(10).Text(), "1.2x");
  EXPECT_EQ(data.PartialFactors.Values[3][1], Factors().PartialFactors.Values[3][1]);

  editor.txt_gmm(10).SetText("1.2x");
  doubles.files.ExpectSave(dir.path() / "out.qmg");
  doubles.boxes.Expect(message, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  editor.cmdExport_Click();
  EXPECT_FALSE(fs::exists(dir.path() / "out.qmg"));
}

// A factor is kept as typed, so it is checked as typed: 0.499 and 2.004 lie
// outside the factors of the standards (0.50 to 2.00) though two decimals
// would show them as 0.50 and 2.00, and are refused where typed and again at
// OK; the data keep their factor. 0.5 and 2 are taken and kept.
TEST_F(FactorEditorTest, AFactorIsCheckedAsItIsKept) {
  // Typed by the user, over the text the box selected on getting the focus.
  const auto type_keys = [this](int k, const char* keys) {
    editor.txt_gmm_GotFocus(k);
    editor.txt_gmm(k).edit()->insert(QString::fromUtf8(keys));
    editor.txt_gmm_LostFocus(k);
  };
  for (const char* typed : {"0.499", "2.004"}) {
    SCOPED_TRACE(typed);
    const std::string refusal = "「完成時 永続状態 γc' 粘着力」に入力された「" + std::string(typed) +
                                "」は範囲外です。0.50 から 2.00 までの数値を入力してください。";
    doubles.boxes.Expect(refusal, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    type_keys(4, typed);
    EXPECT_EQ(editor.txt_gmm(4).Text(), typed);
    doubles.boxes.Expect(refusal, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    editor.cmdOk_Click();
    EXPECT_FALSE(editor.Confirmed());
    EXPECT_EQ(data.PartialFactors.Values[1][1], Factors().PartialFactors.Values[1][1]);
  }
  type_keys(4, "0.5");
  type_keys(5, "2");
  editor.cmdOk_Click();
  ASSERT_TRUE(editor.Confirmed());
  EXPECT_EQ(data.PartialFactors.Values[1][1], 0.5);
  EXPECT_EQ(data.PartialFactors.Values[1][2], 2.0);
}

TEST_F(FactorEditorTest, ImportFillsTheBoxesAndReachesTheDataOnlyAtOk) {
  DesignData file;
  for (auto& row : file.PartialFactors.Values) row = {1.0, 1.3, 1.25, 0};
  file.ConstructionPartialFactors = {2, 2, 2, 2};
  file.CombinedStressFactors = {3, 3, 3, 3, 0};
  ASSERT_TRUE(basGamma::WritePartialFactorFile(dir.path() / "in.qmg", file, platform::Durability::Flushed));
  Type(1, "5");  // typed before the import: replaced
  doubles.files.ExpectOpen(dir.path() / "in.qmg");
  editor.cmdImport_Click();
  EXPECT_EQ(doubles.files.requests().back().filter, kFactorFileFilter);
  EXPECT_EQ(doubles.files.requests().back().initial_dir, tabletest::ProgramDir());
  EXPECT_EQ(editor.txt_gmm(1).Text(), "1.30");
  EXPECT_EQ(editor.txt_gmm(31).Text(), "2.00");
  EXPECT_EQ(data.PartialFactors.Values[0][1], Factors().PartialFactors.Values[0][1]);
  editor.cmdCancel_Click();
  EXPECT_FALSE(editor.Confirmed());
  const DesignData want = Factors();
  EXPECT_EQ(data.PartialFactors.Values, want.PartialFactors.Values);
  EXPECT_EQ(data.ConstructionPartialFactors, want.ConstructionPartialFactors);

  frmGamma again(data);
  again.Form_Load();
  doubles.files.ExpectOpen(dir.path() / "in.qmg");
  again.cmdImport_Click();
  again.cmdOk_Click();
  EXPECT_EQ(data.PartialFactors.Values[0][1], 1.3);
  EXPECT_EQ(data.PartialFactors.Values[0][3], want.PartialFactors.Values[0][3]);  // not in the file
  EXPECT_EQ(data.CombinedStressFactors[4], 9.87654);
}

TEST_F(FactorEditorTest, ACancelledOrRefusedImportChangesNothing) {
  doubles.files.ExpectOpen(std::nullopt);
  editor.cmdImport_Click();
  vkstest::write_cp932(dir.path() / "later.qmg", "\"<3.00>\"\r\n");
  doubles.files.ExpectOpen(dir.path() / "later.qmg");
  editor.cmdImport_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  // The message names the file refused.
  EXPECT_EQ(messages.shown[0].text, basGamma::LaterVersionMessage(dir.path() / "later.qmg"));
  EXPECT_NE(messages.shown[0].text.find("later.qmg"), std::string::npos);
  EXPECT_EQ(editor.txt_gmm(5).Text(), "1.1201234");
  editor.cmdOk_Click();
  EXPECT_EQ(data.PartialFactors.Values[1][2], Factors().PartialFactors.Values[1][2]);
}

TEST_F(FactorEditorTest, ExportWritesTheEditedValuesAndCancelKeepsTheData) {
  Type(4, "1.375");
  editor.txt_gmm(33).SetText("1.0625");  // typed, focus still in the box
  doubles.files.ExpectSave(dir.path() / "out.qmg");
  editor.cmdExport_Click();
  EXPECT_EQ(doubles.files.requests().back().filter, kFactorFileFilter);
  editor.cmdCancel_Click();
  EXPECT_EQ(data.PartialFactors.Values[1][1], Factors().PartialFactors.Values[1][1]);

  DesignData back;
  ASSERT_EQ(basGamma::ReadPartialFactorFile(dir.path() / "out.qmg", back).status, tables::ReadStatus::Read);
  EXPECT_EQ(back.PartialFactors.Values[1][1], 1.375);
  EXPECT_EQ(back.ConstructionPartialFactors[2], 1.0625);
  EXPECT_EQ(back.PartialFactors.Values[2][0], Factors().PartialFactors.Values[2][0]);  // unedited, whole
  EXPECT_EQ(back.CombinedStressFactors[3], 1.35678);
}

// An export over the factors of every new project, in any letter case, is
// refused; the same name elsewhere is an ordinary file.
TEST_F(FactorEditorTest, ExportDoesNotReplaceTheTemplateFactors) {
  const fs::path program = dir.path() / "program";
  fs::create_directories(program);
  vkstest::write_bytes(program / basGamma::kTemplateFactorFile, "template");
  editor.SetPath(program.string());
  doubles.files.ExpectSave(program / "新規.QMG").ExpectSave(dir.path() / "新規.qmg");
  doubles.boxes.Expect("「新規.qmg」は新規作成用のひな形です。別の名前で保存してください。", pq::BoxAnswer::Ok, "エラー");
  editor.cmdExport_Click();
  editor.cmdExport_Click();
  EXPECT_EQ(vkstest::read_bytes(program / "新規.qmg"), "template");
  EXPECT_FALSE(fs::exists(program / "新規.QMG"));
  EXPECT_TRUE(fs::exists(dir.path() / "新規.qmg"));
}

// Escape answers as the cancel button does, as in the other dialogs: the
// editor closes and the typed factor does not reach the data. Enter is OK.
// Neither opens the help page.
TEST_F(FactorEditorTest, EscapeCancelsAndEnterConfirms) {
  struct Case {
    Qt::Key key;
    const char* text;
    bool confirmed;
  };
  for (const Case& c : {Case{Qt::Key_Escape, "\x1b", false}, Case{Qt::Key_Return, "\r", true}}) {
    SCOPED_TRACE(c.confirmed ? "Enter" : "Escape");
    doubles.shell.opened.clear();
    data = Factors();
    frmGamma dialog{data};
    dialog.SetPath(tabletest::ProgramDir().string());
    dialog.Form_Load();
    dialog.form.Show();
    dialog.txt_gmm_GotFocus(5);
    dialog.txt_gmm(5).SetText("2.5");
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
    QApplication::sendEvent(dialog.txt_gmm(5).edit(), &press);
    EXPECT_FALSE(dialog.form.window()->isVisible());
    EXPECT_EQ(dialog.Confirmed(), c.confirmed);
    EXPECT_EQ(data.PartialFactors.Values[1][2], c.confirmed ? 2.5 : Factors().PartialFactors.Values[1][2]);
    EXPECT_TRUE(doubles.shell.opened.empty());
  }
}

TEST_F(FactorEditorTest, HelpOpensItsPage) {
  editor.cmdHelp_Click();
  ASSERT_EQ(doubles.shell.opened.size(), 1u);
  EXPECT_EQ(doubles.shell.opened[0], tabletest::ProgramDir() / "help" / "部分係数の追加.htm");
}

// The factors of a new project are no standard's values: every item of
// "新規.qmg" after its version line is 1, and the page the help button opens
// says so and asks for the standard's factors.
TEST_F(FactorEditorTest, TheHelpPageSaysTheNewProjectFactorsAreAllOne) {
  std::istringstream lines(platform::cp932_to_utf8(vkstest::read_bytes(tabletest::ProgramDir() / "新規.qmg")));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  int items = 0;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) {
      if (!cell.empty() && cell.back() == '\r') cell.pop_back();
      EXPECT_EQ(cell, "1");
      ++items;
    }
  }
  EXPECT_GT(items, 0);
  const std::string page =
      platform::cp932_to_utf8(vkstest::read_bytes(tabletest::ProgramDir() / "help" / kFactorHelpPage));
  EXPECT_NE(page.find("「新規.qmg」では、すべての部分係数が 1.0 になっています。"), std::string::npos);
  EXPECT_NE(page.find("適用する基準の部分係数をこの画面で必ず入力してください。"), std::string::npos);
}

}  // namespace
