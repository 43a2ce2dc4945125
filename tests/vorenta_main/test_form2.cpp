// The result summary dialog over fixture result files: what it shows in
// each mode and pile class, and what deciding stores and writes.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form2.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "main_fixture.h"
#include "test_run_fixture.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

// Clicks the button captioned `caption` of the message box that the next
// modal loop shows, as the user would.
void ClickInNextMessageBox(const QString& caption) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, caption] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* b : box->buttons())
      if (b->text() == caption) {
        poll->stop();
        poll->deleteLater();
        b->click();
        return;
      }
  });
  poll->start(10);
}

class ResultDialog : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    fs::current_path(program());
    Module1::AppPath = program().string();
    for (double* v : {&Module2::CompletedAdoptedEmbedmentDepth, &Module2::CompletedAdoptedPileLength,
                      &Module2::ConstructionAdoptedEmbedmentDepth, &Module2::ConstructionAdoptedPileLength})
      *v = 0;
    WriteSteelCompleted(program());
    WritePcConstruction(program());
    // A wall the fixture results could come from: both situations of the
    // completed state examined, every seabed at -4.0, the calculation range
    // down to -20.0.
    HeightConditionsGroup& h = Module1::Design.HeightConditions;
    h.DesignSeabed = {-4.0, -4.0, 0.0};
    h.ConstructionSeabed = -4.0;
    h.LastLayerBottom = -20.0;
    Module1::Design.CompletedStateConditions.CheckPermanent = 1;
    Module1::Design.CompletedStateConditions.CheckVariable = 1;
  }
  // The dialog loaded in `mode`, without its modal loop.
  std::unique_ptr<Form2> load(Integer mode) {
    Module2::ResultDialogMode = mode;
    auto d = std::make_unique<Form2>();
    d->Form_Load();
    return d;
  }
  // The dialog loaded in `mode` over a wall with the persistent seabed at
  // -3.0, the variable one at -5.0 and the construction one at -6.0, the
  // situations ticked as given and the calculation range down to
  // `lower_limit`; nothing adopted yet, no CAL_NEI.DAT.
  std::unique_ptr<Form2> load_over_seabeds(Integer mode, std::array<Integer, 2> situations, double lower_limit) {
    fs::remove(program() / kAdoptedValuesFile);
    auto& design = Module1::Design;
    design.AdoptedEmbedmentDepth = design.AdoptedPileLength = 0;
    design.HeightConditions.DesignSeabed = {-3.0, -5.0, 0.0};
    design.HeightConditions.ConstructionSeabed = -6.0;
    design.HeightConditions.LastLayerBottom = lower_limit;
    design.CompletedStateConditions.CheckPermanent = situations[0];
    design.CompletedStateConditions.CheckVariable = situations[1];
    return load(mode);
  }
  static std::string cell(Form2& d, int i) { return d.lbl_kgm(i).Caption(); }
  std::string cal_nei() { return vkstest::read_bytes(program() / kAdoptedValuesFile); }
};

TEST_F(ResultDialog, SteelCompletedStateInPortMode) {
  Module1::Design.SheetPileConditions.PileType = 0;
  auto d = load(1);
  EXPECT_EQ(d->form.Caption(), kDecideCaption);
  EXPECT_EQ(cell(*d, 0), "    発生応力         (N/mm2)");
  EXPECT_EQ(cell(*d, 1), "海中部");
  EXPECT_EQ(cell(*d, 59), "仮想海底面変位量 （cm）");
  for (int i : {6, 7, 27, 28}) EXPECT_NE(cell(*d, i), "－");
  // Row 1: missing before corrosion; judgements -1, 0, -1, 1.
  const std::vector<std::pair<int, std::string>> expected = {
      {8, "－"},     {18, "123.5"},  {29, "－"},    {38, "150.0"},  {9, "－"},   {19, "○"}, {30, "－"}, {39, "×"},
      {10, "100.0"}, {12, "1.234"},  {60, "0.500"}, {67, "－"},     {57, "-99998.9"}, {55, "－"},
      {56, "○"},     {54, "－"},     {16, "-15.500"}, {46, "-14.000"},
  };
  for (const auto& [i, text] : expected) EXPECT_EQ(cell(*d, i), text) << "lbl_kgm(" << i << ")";
  EXPECT_EQ(d->lbl_gm1(0).Caption(), "完成時");
  EXPECT_EQ(d->lbl_gm1(1).Caption(), "SP-IIIw");
  EXPECT_EQ(d->lbl_gm1(4).Caption(), "-15.500");
  EXPECT_EQ(d->lbl_gm1(5).Caption(), "20.000");
  // Nothing adopted yet: the calculated values are proposed.
  EXPECT_EQ(d->txt_gm1(0).Text(), "-15.500");
  EXPECT_EQ(d->txt_gm1(1).Text(), "20.000");
  EXPECT_FALSE(d->txt_gm1(0).Locked());
}

TEST_F(ResultDialog, PcConstructionStageInRiverMode) {
  Module1::CalMode = 1;
  auto& design = Module1::Design;
  design.SheetPileConditions.PileType = 5;
  design.ConstructionStageConditions.CheckTide = {0, 1, 1, 0, 0};
  Module2::ConstructionAdoptedEmbedmentDepth = -13;
  Module2::ConstructionAdoptedPileLength = 18;
  auto d = load(-2);
  EXPECT_EQ(d->form.Caption(), kResultCaption);
  EXPECT_EQ(cell(*d, 0), "最大曲げﾓｰﾒﾝﾄ        (kN･m)");
  EXPECT_EQ(cell(*d, 1), "");
  EXPECT_EQ(cell(*d, 59), "仮想地盤面変位量 （cm）");
  EXPECT_EQ(cell(*d, 49), "検 討 水 位");
  EXPECT_FALSE(d->lbl_kgm(47).widget()->isVisibleTo(d->form.window()));
  for (int i : {6, 7, 27, 28}) EXPECT_EQ(cell(*d, i), "－");  // PC: no column names
  EXPECT_EQ(cell(*d, 8), "85.123");
  EXPECT_EQ(cell(*d, 18), "92.500");
  EXPECT_EQ(cell(*d, 29), "－");
  EXPECT_EQ(cell(*d, 61), "×");
  EXPECT_EQ(d->txt_gm1(0).Text(), "-13.000");
  EXPECT_EQ(d->txt_gm1(1).Text(), "18.000");
  EXPECT_TRUE(d->txt_gm1(0).Locked());
  d->form.Unload();
  EXPECT_FALSE(fs::exists(program() / kAdoptedValuesFile));  // viewing writes nothing
}

TEST_F(ResultDialog, TideLevelHeadingsOfSteelPiles) {
  Module1::Design.SheetPileConditions.PileType = 9;  // the hat type is steel
  Module1::Design.HeightConditions.ArbitraryTideName = "  任意  ";
  struct Case {
    std::array<Integer, 5> tides;
    std::array<const char*, 4> headings;
  };
  const Case cases[] = {
      {{0, 1, 1, 0, 0}, {"H.W.L.", "L.W.L.", "－", "－"}},
      {{0, 0, 0, 1, 0}, {"任意", "－", "－", "－"}},
      {{1, 1, 1, 1, 0}, {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意"}},
  };
  for (const Case& c : cases) {
    Module1::Design.ConstructionStageConditions.CheckTide = c.tides;
    auto d = load(2);
    EXPECT_EQ(cell(*d, 49), "検 討 潮 位");
    const int ids[] = {6, 7, 27, 28};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(cell(*d, ids[k]), c.headings[k]);
    EXPECT_EQ(cell(*d, 8), "85.1");  // steel mask on PC numbers
    d->form.Unload();
  }
}

TEST_F(ResultDialog, DecidingAsksAboutShallowerAndShorterValues) {
  struct Case {
    const char* depth;
    const char* length;
    std::vector<BoxAnswer> answers;  // depth question first, when asked
    std::vector<const char*> questions;
    bool closes;
    int focus;  // the box that gets the focus when the dialog stays
  };
  const Case cases[] = {
      {"-15.500", "20.000", {}, {}, true, -1},
      {"-16.000", "21", {}, {}, true, -1},
      {"-15.000", "20", {BoxAnswer::No}, {kShallowerQuestion}, false, 0},
      {"-15.000", "19.5", {BoxAnswer::Yes, BoxAnswer::Yes}, {kShallowerQuestion, kShorterQuestion}, true, -1},
      {"-15.5", "19.5", {BoxAnswer::No}, {kShorterQuestion}, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + " " + c.length);
    fs::remove(program() / kAdoptedValuesFile);
    Module1::Design.AdoptedEmbedmentDepth = Module1::Design.AdoptedPileLength = 0;
    auto d = load(1);
    d->txt_gm1(0).SetText(c.depth);
    d->txt_gm1(1).SetText(c.length);
    for (std::size_t i = 0; i < c.questions.size(); ++i)
      doubles->boxes.Expect(c.questions[i], c.answers[i],
                            c.questions[i] == std::string(kShallowerQuestion) ? kShallowerCaption : kShorterCaption);
    const double length_before = Module2::CompletedAdoptedPileLength;
    d->Command1->Press();
    // The typed values are adopted only when the dialog closes; a No keeps
    // them out of the design.
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, c.closes ? std::stod(c.depth) : 0);
    EXPECT_DOUBLE_EQ(Module2::CompletedAdoptedPileLength, c.closes ? std::stod(c.length) : length_before);
    EXPECT_EQ(fs::exists(program() / kAdoptedValuesFile), c.closes);
    if (c.closes) {
      EXPECT_EQ(cal_nei(), platform::qt::format_mask(std::stod(c.depth), "###0.000") + "\r\n" +
                               platform::qt::format_mask(std::stod(c.length), "###0.000") + "\r\n");
    }
  }
}

// The pile has to reach from its top down to the adopted toe: a shorter
// adopted length is asked about after the two questions above, with the
// needed and the given length; No keeps the dialog with the focus in the
// length box, Yes closes it. The fixture calculated -15.500 and 20.000.
TEST_F(ResultDialog, APileThatDoesNotReachTheAdoptedToeIsAskedAbout) {
  struct Case {
    double top;
    const char* depth;
    const char* length;
    std::vector<std::pair<std::string, BoxAnswer>> questions;
    bool closes;
  };
  const std::string too_short_2 = PileTooShortQuestion(13.0, 2.0, -11.5);
  const std::string too_short_5 = PileTooShortQuestion(20.0, 5.0, -15.5);
  const Case cases[] = {
      {5.0, "-15.5", "20", {{too_short_5, BoxAnswer::No}}, false},
      {5.0, "-15.5", "20.5", {}, true},
      {2.0, "-11.5", "13",
       {{kShallowerQuestion, BoxAnswer::Yes}, {kShorterQuestion, BoxAnswer::Yes}, {too_short_2, BoxAnswer::No}},
       false},
      {2.0, "-11.5", "13",
       {{kShallowerQuestion, BoxAnswer::Yes}, {kShorterQuestion, BoxAnswer::Yes}, {too_short_2, BoxAnswer::Yes}},
       true},
      // 2.1 + 11.3 is 13.4 to the millimetre the boxes show.
      {2.1, "-11.3", "13.4", {{kShallowerQuestion, BoxAnswer::Yes}, {kShorterQuestion, BoxAnswer::Yes}}, true},
  };
  EXPECT_EQ(too_short_2,
            "矢板長の採用値 13.000m が、矢板天端 2.000m から施工根入れ深度の採用値 -11.500m までの長さ 13.500m "
            "よりも短くなっています。そのまま続行しますか？");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + " " + c.length);
    fs::remove(program() / kAdoptedValuesFile);
    Module1::Design.AdoptedEmbedmentDepth = Module1::Design.AdoptedPileLength = 0;
    Module1::Design.HeightConditions.PileTop = c.top;
    auto d = load(1);
    d->txt_gm1(0).SetText(c.depth);
    d->txt_gm1(1).SetText(c.length);
    for (const auto& [text, answer] : c.questions)
      doubles->boxes.Expect(text, answer, text == kShallowerQuestion ? kShallowerCaption : kShorterCaption);
    d->Command1->Press();
    EXPECT_EQ(fs::exists(program() / kAdoptedValuesFile), c.closes);
    if (!c.closes) {
      EXPECT_EQ(d->form.window()->focusWidget(), static_cast<QWidget*>(d->txt_gm1(1).edit()));
      EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 0);
    }
  }
}

TEST_F(ResultDialog, TheCloseBoxDecidesLikeOkAndTheFileHoldsTheAdoptedNumbers) {
  Module1::Design.AdoptedEmbedmentDepth = -15.75;  // proposed instead of the calculated values
  Module1::Design.AdoptedPileLength = 21;
  auto d = load(1);
  EXPECT_EQ(d->txt_gm1(0).Text(), "-15.750");
  d->txt_gm1(0).SetText(" -16.2 ");  // a number with blanks around it
  d->txt_gm1_LostFocus(0);
  EXPECT_EQ(d->txt_gm1(0).Text(), "-16.200");
  d->txt_gm1(1).SetText(" 22");
  d->txt_gm1_LostFocus(1);
  EXPECT_EQ(d->txt_gm1(1).Text(), "22.000");
  d->form.Unload();
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -16.2);
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 22);
  EXPECT_EQ(cal_nei(), "-16.200\r\n22.000\r\n");

  // Construction stage: an empty box is a pile of no length, refused at
  // the close box as at OK; the shorter pile is asked about, No keeps the
  // dialog open.
  auto c = load(2);
  EXPECT_EQ(c->txt_gm1(0).Text(), "-16.200");  // the values just adopted
  c->txt_gm1(1).SetText("");
  doubles->boxes.Expect("矢板長の採用値(0.000m)が0.0以下になっています. 矢板長は0.0より長くしてください.",
                        BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(c->form.Unload());
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 22);
  c->txt_gm1(1).SetText("16.5");
  doubles->boxes.Expect(kShorterQuestion, BoxAnswer::No, kShorterCaption);
  EXPECT_FALSE(c->form.Unload());
  doubles->boxes.Expect(kShorterQuestion, BoxAnswer::Yes, kShorterCaption);
  EXPECT_TRUE(c->form.Unload());
  EXPECT_DOUBLE_EQ(Module2::ConstructionAdoptedPileLength, 16.5);
  EXPECT_EQ(cal_nei(), "-16.200\r\n16.500\r\n");
}

// A value answered No is not adopted: the design keeps the values adopted
// before, and a project saved while the dialog is still open holds them
// too. Only when every question is answered Yes are the typed values
// adopted, and saved.
TEST_F(ResultDialog, AValueAnsweredNoStaysOutOfTheDesignAndTheProject) {
  auto f = start();
  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();  // Open removes the result files
  WriteSteelCompleted(program());
  Module1::Design.AdoptedEmbedmentDepth = -16;
  Module1::Design.AdoptedPileLength = 22;
  ASSERT_TRUE(f->file_save_Click());
  const std::string saved = vkstest::read_bytes(p);
  ASSERT_NE(saved.find("\r\n-16,22\r\n"), std::string::npos);  // the adopted values' line
  // The fixture calculated -15.500 and 20.000; the wall's top leaves room
  // for a pile of 19.5 down to -15.0.
  ASSERT_LT(Module1::Design.HeightConditions.PileTop, 4.0);

  struct Answer {
    const char* question;
    const char* caption;
    BoxAnswer answer;
  };
  const std::vector<Answer> no_to_depth = {{kShallowerQuestion, kShallowerCaption, BoxAnswer::No}};
  const std::vector<Answer> no_to_length = {{kShallowerQuestion, kShallowerCaption, BoxAnswer::Yes},
                                            {kShorterQuestion, kShorterCaption, BoxAnswer::No}};
  for (const auto& answers : {no_to_depth, no_to_length}) {
    SCOPED_TRACE(answers.size());
    auto d = load(1);
    d->txt_gm1(0).SetText("-15.000");
    d->txt_gm1(1).SetText("19.500");
    for (const Answer& a : answers) doubles->boxes.Expect(a.question, a.answer, a.caption);
    d->Command1->Press();
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -16);
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 22);
    EXPECT_DOUBLE_EQ(Module2::CompletedAdoptedEmbedmentDepth, 0);
    EXPECT_DOUBLE_EQ(Module2::CompletedAdoptedPileLength, 0);
    ASSERT_TRUE(f->file_save_Click());
    EXPECT_EQ(vkstest::read_bytes(p), saved);
    EXPECT_FALSE(fs::exists(program() / kAdoptedValuesFile));
  }

  // Yes to both: adopted, written for the report and saved.
  auto d = load(1);
  d->txt_gm1(0).SetText("-15.000");
  d->txt_gm1(1).SetText("19.500");
  doubles->boxes.Expect(kShallowerQuestion, BoxAnswer::Yes, kShallowerCaption)
      .Expect(kShorterQuestion, BoxAnswer::Yes, kShorterCaption);
  d->Command1->Press();
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -15);
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 19.5);
  EXPECT_EQ(cal_nei(), "-15.000\r\n19.500\r\n");
  ASSERT_TRUE(f->file_save_Click());
  EXPECT_NE(vkstest::read_bytes(p).find("\r\n-15,19.5\r\n"), std::string::npos);
}

// Adopted values no pile can have are refused at OK before any question, in
// the words of the stability report, naming the value and the level: a
// length of 0 or less (as the file carries it: 0.0004 is written 0.000), a
// toe at or above the design seabed of a situation examined (設計河床面 in
// river mode; the construction stage's own seabed), a toe below the lower
// limit of the calculation range. The dialog stays open at the box, nothing
// is adopted or written; the calculated values then close it and are
// written. The fixture calculated -15.500 / 20.000 (completed state) and
// -12.500 / 17.000 (construction stage).
TEST_F(ResultDialog, AdoptedValuesNoPileCanHaveAreRefused) {
  const std::string length_tail = "m)が0.0以下になっています. 矢板長は0.0より長くしてください.";
  const std::string above_tail = "と等しいか高くなっています. 施工根入れ深度は設計海底面高より低くしてください.";
  const std::string river_tail = "と等しいか高くなっています. 施工根入れ深度は設計河床面高より低くしてください.";
  const std::string deep_tail =
      "m)より低くなっています. 土層と最終土層の下限高を施工根入れ深度より深くまで入力するか、"
      "施工根入れ深度を高くしてください.";
  struct Case {
    Integer mode;
    Integer cal_mode;
    std::array<Integer, 2> situations;  // 永続状態, 変動状態 ticked
    double lower_limit;
    const char* depth;
    const char* length;
    int box;
    std::string message;
  };
  const std::array<Integer, 2> both = {1, 1};
  const Case cases[] = {
      {1, 0, both, -16, "-13", "0", 1, "矢板長の採用値(0.000" + length_tail},
      {1, 0, both, -16, "-13", "-1", 1, "矢板長の採用値(-1.000" + length_tail},
      {1, 0, both, -16, "-13", "0.0004", 1, "矢板長の採用値(0.000" + length_tail},
      {1, 0, both, -16, "-3", "20", 0, "施工根入れ深度の採用値(-3.000m)が設計海底面高[永続状態](-3.00m)" + above_tail},
      {1, 0, both, -16, "2.5", "20", 0, "施工根入れ深度の採用値(2.500m)が設計海底面高[永続状態](-3.00m)" + above_tail},
      {1, 0, both, -16, "-4.5", "20", 0, "施工根入れ深度の採用値(-4.500m)が設計海底面高[変動状態](-5.00m)" + above_tail},
      {1, 0, {0, 1}, -16, "-3.5", "20", 0,
       "施工根入れ深度の採用値(-3.500m)が設計海底面高[変動状態](-5.00m)" + above_tail},
      {1, 1, both, -16, "-3", "20", 0, "施工根入れ深度の採用値(-3.000m)が設計河床面高[永続状態](-3.00m)" + river_tail},
      {2, 0, both, -16, "-6", "20", 0, "施工根入れ深度の採用値(-6.000m)が設計海底面高[施工時](-6.00m)" + above_tail},
      {1, 0, both, -16, "-16.5", "20", 0, "施工根入れ深度の採用値(-16.500m)が最終土層の下限高(-16.00" + deep_tail},
      {2, 0, both, -16, "-16.01", "20", 0, "施工根入れ深度の採用値(-16.010m)が最終土層の下限高(-16.00" + deep_tail},
      // The calculated toe lies below the range (its length rounded up):
      // deeper than that is refused all the same.
      {1, 0, both, -15.25, "-15.6", "20", 0,
       "施工根入れ深度の採用値(-15.600m)が最終土層の下限高(-15.25" + deep_tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + " " + c.length + " mode " + std::to_string(c.mode));
    Module1::CalMode = c.cal_mode;
    auto d = load_over_seabeds(c.mode, c.situations, c.lower_limit);
    const std::string calculated_depth = d->txt_gm1(0).Text(), calculated_length = d->txt_gm1(1).Text();
    d->txt_gm1(0).SetText(c.depth);
    d->txt_gm1(1).SetText(c.length);
    doubles->boxes.Expect(c.message, BoxAnswer::Ok, pq::kNotANumberCaption);
    d->Command1->Press();
    EXPECT_FALSE(fs::exists(program() / kAdoptedValuesFile));
    EXPECT_EQ(d->form.window()->focusWidget(), static_cast<QWidget*>(d->txt_gm1(c.box).edit()));
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, 0);
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 0);

    // The calculated values are sound: no question, and the dialog closes.
    d->txt_gm1(0).SetText(calculated_depth);
    d->txt_gm1(1).SetText(calculated_length);
    d->Command1->Press();
    EXPECT_EQ(cal_nei(), calculated_depth + "\r\n" + calculated_length + "\r\n");
  }
  Module1::CalMode = 0;
}

// Sound adoptions close the dialog and are written: a toe just below a
// seabed or at the lower limit of the range (as the calculation input
// carries it), below the seabed of the one situation examined but not the
// other's, a toe below the range no deeper than the calculated one.
TEST_F(ResultDialog, SoundAdoptionsAreWritten) {
  struct Case {
    Integer mode;
    std::array<Integer, 2> situations;
    double lower_limit;
    const char* depth;
    const char* length;
    bool shallower;  // asked (and answered Yes)
  };
  const Case cases[] = {
      {1, {1, 1}, -16, "-16", "20", false},
      {1, {1, 1}, -16, "-5.001", "20", true},
      {1, {1, 0}, -16, "-4.5", "20", true},
      {2, {1, 1}, -16, "-16", "17", false},
      {2, {1, 1}, -16, "-6.001", "17", true},
      {1, {1, 1}, -15.25, "-15.5", "20", false},
      {1, {1, 1}, -15.25, "-15.3", "20", true},
      // The settlement command lowers -16.7 by 0.15 to -16.849999999999998
      // in memory; the calculation input carries -16.85, the limit the
      // stability report compares with.
      {1, {1, 1}, -16.7 - 0.15, "-16.85", "20", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.depth) + " " + c.length + " mode " + std::to_string(c.mode));
    auto d = load_over_seabeds(c.mode, c.situations, c.lower_limit);
    d->txt_gm1(0).SetText(c.depth);
    d->txt_gm1(1).SetText(c.length);
    if (c.shallower) doubles->boxes.Expect(kShallowerQuestion, BoxAnswer::Yes, kShallowerCaption);
    d->Command1->Press();
    EXPECT_EQ(cal_nei(), pq::format_mask(std::stod(c.depth), "###0.000") + "\r\n" +
                             pq::format_mask(std::stod(c.length), "###0.000") + "\r\n");
  }
}

// "abc" typed into 施工根入れ深度 is refused on leaving the box and at OK:
// the typo stays in its box for the user to correct, nothing is adopted and
// the dialog stays open.
TEST_F(ResultDialog, ATextThatIsNotANumberIsRefusedAndNothingAdopted) {
  auto d = load(1);
  pq::TextBox& depth = d->txt_gm1(0);
  const std::string message =
      "「施工根入れ深度 （m）」に入力された「abc」は数値ではありません。数値を入力してください。";
  auto type_abc = [&depth] {
    depth.edit()->selectAll();
    depth.edit()->insert("abc");
  };
  type_abc();
  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  d->txt_gm1_LostFocus(0);
  EXPECT_EQ(depth.Text(), "abc");  // left for the user to correct

  type_abc();
  doubles->boxes.Expect(message, BoxAnswer::Ok, pq::kNotANumberCaption);
  d->Command1->Press();
  EXPECT_EQ(depth.Text(), "abc");
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, 0);
  EXPECT_FALSE(fs::exists(program() / kAdoptedValuesFile));
  // The value before, typed back, is adopted as it stands.
  depth.SetText("-15.500");
  d->Command1->Press();
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -15.5);
  EXPECT_EQ(cal_nei(), "-15.500\r\n20.000\r\n");
}

// The adopted values are written with three decimals into fields of eight
// characters beside the sign: 9999.999 at most. A number beyond is refused
// at OK like a typo, and nothing is adopted or written.
TEST_F(ResultDialog, ANumberTheAdoptedFieldsCannotHoldIsRefused) {
  struct Case {
    int box;
    const char* typed;
    const char* name;
  };
  const Case cases[] = {
      {0, "1E300", "施工根入れ深度 （m）"},
      {0, "-10000", "施工根入れ深度 （m）"},
      {1, "123456789", "矢板長 （m）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto d = load(1);
    pq::TextBox& box = d->txt_gm1(c.box);
    const std::string before = box.Text();
    box.edit()->selectAll();
    box.edit()->insert(c.typed);
    doubles->boxes.Expect(std::string("「") + c.name + "」に入力された「" + c.typed +
                              "」は範囲外です。-9999.999 から 9999.999 までの数値を入力してください。",
                          BoxAnswer::Ok, pq::kNotANumberCaption);
    d->Command1->Press();
    EXPECT_EQ(box.Text(), c.typed);  // left for the user to correct
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, 0);
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedPileLength, 0);
    EXPECT_FALSE(fs::exists(program() / kAdoptedValuesFile));
    d->form.Hide();
  }
}

// The decide dialog shown over the main window as the run shows it, closed
// by its close box, by Escape or by OK with "abc" in 施工根入れ深度, or with a
// toe below the calculation range of the new project (-20.0): the refusal
// keeps it open at the box, nothing is adopted and nothing written; the same
// way out with a sound number then adopts it and closes the dialog.
TEST_F(ResultDialog, TheCloseBoxAndEscapeRefuseATypoAndKeepTheDialogOpen) {
  auto f = start();  // New removes the result files
  WriteSteelCompleted(program());
  pq::QtModalForms real_forms;
  pq::Services real;
  real.forms = &real_forms;
  pq::ServicesScope scope(real);
  const std::function<void(Form2&)> close_box = [](Form2& d) { d.form.window()->windowHandle()->close(); };
  const std::function<void(Form2&)> escape = [](Form2& d) {
    QTest::keyClick(d.txt_gm1(0).edit(), Qt::Key_Escape);
  };
  const std::function<void(Form2&)> ok = [](Form2& d) { QTest::mouseClick(d.Command1->widget(), Qt::LeftButton); };
  const std::string typo =
      "「施工根入れ深度 （m）」に入力された「abc」は数値ではありません。数値を入力してください。";
  const std::string too_deep =
      "施工根入れ深度の採用値(-25.000m)が最終土層の下限高(-20.00m)より低くなっています. "
      "土層と最終土層の下限高を施工根入れ深度より深くまで入力するか、施工根入れ深度を高くしてください.";
  struct Case {
    const char* way_out;
    std::function<void(Form2&)> leave;
    const char* typed;
    std::string refusal;
    const char* kept;  // the depth box after the refusal
  };
  const Case cases[] = {
      {"close box", close_box, "abc", typo, "abc"},  // left for the user to correct
      {"Escape", escape, "abc", typo, "abc"},
      {"close box", close_box, "-25", too_deep, "-25"},
      {"Escape", escape, "-25", too_deep, "-25"},
      {"OK", ok, "-25", too_deep, "-25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.way_out) + " " + c.typed);
    fs::remove(program() / kAdoptedValuesFile);
    Module1::Design.AdoptedEmbedmentDepth = Module1::Design.AdoptedPileLength = 0;
    Module1::Design.HeightConditions.PileTop = 2.0;
    bool modal = false, open_after_refusal = false, written_after_refusal = true, closed_by_number = true;
    std::string depth_after_refusal;
    double adopted_after_refusal = -1;
    auto type = [](Form2& d, const char* text) {
      QLineEdit* depth = d.txt_gm1(0).edit();
      depth->setFocus();
      depth->selectAll();
      QTest::keyClicks(depth, text);
    };
    // Each step runs inside the dialog's own modal loop; a dialog that has
    // gone takes its pending steps with it.
    QTimer::singleShot(0, [&] {
      Form2* d = Form2::Open();
      ASSERT_NE(d, nullptr);
      QWidget* window = d->form.window();
      type(*d, c.typed);
      doubles->boxes.Expect(c.refusal, BoxAnswer::Ok, pq::kNotANumberCaption);
      c.leave(*d);
      QTimer::singleShot(20, window, [&, d, window] {
        open_after_refusal = modal && window->isVisible();
        written_after_refusal = fs::exists(program() / kAdoptedValuesFile);
        depth_after_refusal = d->txt_gm1(0).Text();
        adopted_after_refusal = Module1::Design.AdoptedEmbedmentDepth;
        type(*d, "-16");
        c.leave(*d);
        QTimer::singleShot(20, window, [&, d] {
          // Still open: the way out did not close it; OK ends the test.
          closed_by_number = false;
          d->Command1_Click();
        });
      });
    });
    modal = true;
    ShowResultDialog(1, f->form.window());
    modal = false;
    EXPECT_TRUE(open_after_refusal);
    EXPECT_FALSE(written_after_refusal);
    EXPECT_EQ(depth_after_refusal, c.kept);
    EXPECT_DOUBLE_EQ(adopted_after_refusal, 0);
    EXPECT_TRUE(closed_by_number);
    EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -16);
    EXPECT_EQ(cal_nei(), "-16.000\r\n20.000\r\n");
  }
}

// The depth question answered No in a real message box puts the user back
// into the depth box; from there Tab leaves it as a click into the next box
// would: the typed number is formatted and the next box's text selected.
TEST_F(ResultDialog, TabAfterGoingBackFormatsTheBoxAndSelectsTheNext) {
  auto d = load(1);
  QWidget* window = d->form.window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  pq::QtMessageBoxes real_boxes;
  pq::Services real;
  real.boxes = &real_boxes;
  pq::ServicesScope scope(real);

  QLineEdit* depth = d->txt_gm1(0).edit();
  depth->selectAll();
  QTest::keyClicks(depth, "-15");
  ClickInNextMessageBox("いいえ(&N)");
  QTest::mouseClick(d->Command1->widget(), Qt::LeftButton);
  ASSERT_TRUE(window->isVisible());
  QTest::qWait(50);
  // Keys go to the window's focus widget whether or not it is active.
  ASSERT_EQ(window->focusWidget(), depth);
  EXPECT_EQ(depth->selectedText(), depth->text());
  QTest::keyClicks(depth, "-11.75");
  QTest::keyClick(depth, Qt::Key_Tab);
  EXPECT_EQ(d->txt_gm1(0).Text(), "-11.750");
  ASSERT_EQ(window->focusWidget(), d->txt_gm1(1).edit());
  QTest::keyClicks(window->focusWidget(), "9");
  EXPECT_EQ(d->txt_gm1(1).Text(), "9");
  window->hide();
}

// The red note wraps onto a second line; both lines show whole inside the
// frame of the adopted values, which ends above the results table.
TEST_F(ResultDialog, TheNoteShowsBothLinesInsideItsFrame) {
  auto d = load(1);
  QLabel* note = d->Label1(2).label();
  QWidget* frame = d->Frame1->widget();
  EXPECT_GE(note->height(), note->heightForWidth(note->width()));
  EXPECT_LE(note->geometry().bottom(), frame->contentsRect().bottom());
  EXPECT_GT(note->geometry().top(), d->txt_gm1(1).edit()->geometry().bottom());
  EXPECT_LT(frame->geometry().bottom(), d->lbl_kgm(17).widget()->geometry().top());
}

TEST_F(ResultDialog, ShortOrMalformedResultFilesAreReported) {
  struct Case {
    const char* name;
    std::string results, lengths;
    const char* message;
  };
  const std::string steel = FixtureKekka(1);
  std::string short_results = steel;
  short_results.resize(short_results.find("-1,0,-1,1"));
  std::string bad_judgement = steel;
  bad_judgement.replace(bad_judgement.find("0,0,1,0"), 7, "0,0,x,0");
  const std::string lengths = KekkaLengthsLine("完成時", "SP-IIIw", " -15.500,  20.000");
  const Case cases[] = {
      {"short", short_results, lengths, "計算結果ファイル「KEKKA1.DAT」の9行目が読み込めません。"},
      {"not an integer", bad_judgement, lengths, "計算結果ファイル「KEKKA1.DAT」の10行目が読み込めません。"},
      {"lengths without the pile", steel, "\"完成時\",-15.5,20\r\n",
       "計算結果ファイル「KEKKA2.DAT」の1行目が読み込めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteKekka(program(), 1, c.results, c.lengths);
    doubles->boxes.Expect(c.message, BoxAnswer::Ok, kResultViewTitle);
    auto d = load(-1);
    d->form.Unload();
  }
}

TEST_F(ResultDialog, ViewCommandsWithoutResultsOrWithChangedInput) {
  auto f = start();  // New removes the result files
  Module2::ResultDialogMode = 0;
  doubles->boxes.Expect(kNoResultsMessage, BoxAnswer::Ok, kResultViewTitle);
  f->k_kekka_Click();
  EXPECT_EQ(Module2::ResultDialogMode, -1);

  // Result files and the copies of a run over the current input: no notice.
  WriteSteelCompleted(program());
  f->StoreAllScreens();
  vorenta::Form1::CheckChangedSinceRun();  // writes the current work files
  fs::copy_file(program() / "CAL_FILE.DAT", program() / "CAL.DAT", fs::copy_options::overwrite_existing);
  fs::copy_file(program() / "EDT_KYT.DAT", program() / "KOUYAITA.APD", fs::copy_options::overwrite_existing);
  fs::copy_file(program() / "EDT_PCYT.DAT", program() / "PCYAITA.APD", fs::copy_options::overwrite_existing);
  doubles->forms.Expect("Form2", [](QWidget&) { return 0; });
  f->k_kekka_Click();

  edit_title(*f, "変更した業務");
  doubles->boxes.Expect(kChangedSinceRunNotice, BoxAnswer::Ok, kResultViewTitle);
  doubles->forms.Expect("Form2", [](QWidget&) { return 0; });
  f->k_kekka_Click();
}

}  // namespace
}  // namespace maintest
