// The project file of the current layout: its line count, what it holds
// and refuses, and write -> read -> write giving the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/project_file.h"
#include "fixture_models.h"
#include "platform/text.h"

namespace {

using namespace vorenta;

std::vector<std::string> lines_of(const std::string& cp932) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < cp932.size()) {
    const std::size_t end = cp932.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(platform::cp932_to_utf8(cp932.substr(pos, end - pos)));
    pos = end + 2;
  }
  return lines;
}

ProjectImage image_of(const DesignData& d, std::string title = "岸壁", Integer mode = 0) {
  ProjectImage p;
  p.Design = d;
  p.ProjectTitle = std::move(title);
  p.CalMode = mode;
  return p;
}

std::string write(ProjectImage& p) { return Form1::BuildProjectFile(p.Design, p.ProjectTitle, p.CalMode); }

// A model with every table at its full size: all selections, pipe piles,
// ground points, soil and liquefaction layers (every K-value method), forces,
// arbitrary earth-pressure rows and moment depths.
DesignData full_model() {
  DesignData d = fixtures::port_model();
  for (PileSelection* s : {&d.SelectedSteelPiles, &d.SelectedUserSteelPiles, &d.SelectedPcPiles,
                           &d.SelectedUserPcPiles})
    for (int j = 0; j < 100; ++j) s->Id[j] = static_cast<Integer>(j + 1);
  for (int r = 0; r < 10; ++r) d.PipePiles[r] = {600.0 + r, 9 + 0.5 * r, static_cast<Integer>(r % 6), 20.5, 1e5 + r, 3000.25, 200};
  for (int i = 0; i < 80; ++i) {
    d.GroundSurface.Arbitrary.PointX[i] = 0.25 * i;
    d.GroundSurface.Arbitrary.PointY[i] = 3 - 0.125 * i;
  }
  for (auto* side : {&d.LandSoilLayers, &d.SeaSoilLayers}) {
    for (int i = 0; i < 15; ++i) {
      SoilLayer& s = (*side)[i];
      s = {2.0 - i, {18, 20, 0}, static_cast<Integer>(i % 4), {30.0 + i, 10.5, 1.25, 0}, static_cast<Integer>(i % 8), {}, {}, 0};
      for (int m = 0; m < 8; ++m) s.CoefficientByMethod[m] = m == 5 ? 0 : 1000 * (m + 1) + i;
      for (int m = 0; m < 8; ++m) s.NValueByMethod[m] = m == 5 ? 0 : m + 0.5;
      s.DeformationModulus = 2800 * (i + 1);
    }
  }
  for (auto* side : {&d.LandLiquefactionLayers, &d.SeaLiquefactionLayers}) {
    for (int i = 0; i < 15; ++i) {
      LiquefactionLayer& q = (*side)[i];
      q.Liquefies = static_cast<Integer>(i % 2);
      q.SlurryUnitWeight = 19.5;
      for (int m = 0; m < 8; ++m) q.CoefficientByMethod[m] = m == 5 ? 0 : 500.5 * (m + 1);
      for (int m = 0; m < 8; ++m) q.NValueByMethod[m] = m == 5 ? 0 : 0.5 * m;
      q.DeformationModulus = 1400;
    }
  }
  for (int i = 0; i < 5; ++i) {
    d.PermanentOtherForces[i] = {"永続" + std::to_string(i), static_cast<Integer>(i % 2), 10.0 + i, 1.5 - i};
    d.VariableOtherForces[i] = {"変動" + std::to_string(i), static_cast<Integer>((i + 1) % 2), 5.0 + i, -i - 0.75};
  }
  for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure}) {
    for (int s = 0; s < 2; ++s) {
      for (int c = 0; c < 2; ++c) {
        ArbitraryPressureTable& t = (*side)[s][c];
        t.Count = 16;
        for (int r = 0; r < 16; ++r) {
          t.Level[r] = {3.0 - r, 2.0 - r, 0};
          t.Strength[r] = {10.0 * r + s, 10.0 * r + 5 + c, 0};
        }
      }
    }
  }
  for (DepthList* list : {&d.CompletedMomentDepths, &d.ConstructionMomentDepths}) {
    list->Count = 101;
    for (int r = 0; r < 101; ++r) list->Depth[r] = -0.1 * r;
  }
  d.SheetPileConditions.YieldStress = {295, 295, 390, 0};
  d.SheetPileConditions.AllowableSeabedDisplacement = {5, 7.5, 10, 0};
  d.SheetPileConditions.PileLengthRoundingUnit = 0.5;
  d.SheetPileConditions.SecondaryLoad = {1.5e-5, 2.5E+20, 0};   // the exponent form both ways
  return d;
}

TEST(ProjectFileWriter, EmptyModelHasTheFixedLines) {
  ProjectImage p = image_of(DesignData{}, "");
  const std::vector<std::string> lines = lines_of(write(p));
  ASSERT_EQ(lines.size(), kProjectFixedLines);
  EXPECT_EQ(lines[0], "\"<11>\"");
  EXPECT_EQ(lines[1], "\"\"");
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[3], "0,0,0,0,0,0,1,0");  // the seabed-reaction placeholder is 1
  EXPECT_EQ(lines[kAdoptedValuesLine], "0,0");
  EXPECT_EQ(lines[lines.size() - 2], "0,0,0");
  EXPECT_EQ(lines.back(), "0");  // no ground point entered
}

TEST(ProjectFileWriter, TablesAndDepthListsAddOneLineARow) {
  ProjectImage p = image_of(full_model());
  EXPECT_EQ(lines_of(write(p)).size(), kProjectFixedLines + 8 * 16 + 2 * 101);
}

TEST(ProjectFileWriter, TextsKeepTheirWidthsAndTheTitleItsFirst32Characters) {
  DesignData d;
  d.HeightConditions.ArbitraryTideName = "施工潮位abc";   // 7 characters
  d.PermanentOtherForces[0].Name = "牽引力";
  d.GroundSurface.SeaSlopeAngle = 12.5;
  ProjectImage p = image_of(d, "  ０１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１２３４５６７  ");
  const std::vector<std::string> lines = lines_of(write(p));
  EXPECT_EQ(lines[1], "\"０１２３４５６７８９０１２３４５６７８９０１２３４５６７８９\"");
  EXPECT_EQ(lines[4], "0,0,0,0,0,\"施工潮位abc   \"");
  EXPECT_EQ(lines[212], "\"牽引力                 \",0,0,0");
  // A save refreshes the two sea-slope copies.
  EXPECT_EQ(p.Design.GroundSurface.StraightSeaSlope, 12.5);
  EXPECT_EQ(p.Design.GroundSurface.Arbitrary.SeaSlope, 12.5);
  EXPECT_EQ(lines[70], "0,12.5,0,0");
}

TEST(ProjectFileWriter, KMethodSevenIsTheSeventhItemAndBothLateralLinesEndWithTheFlags) {
  DesignData d;
  d.LandSoilLayers[0].KMethod = 7;
  d.LandSoilLayers[0].CoefficientByMethod[7] = 12345;
  d.LandSoilLayers[0].NValueByMethod[7] = 8;
  d.SoilSideSettings.ThreeQuarterReduction = {1, 0, 0};
  ProjectImage p = image_of(d);
  const std::vector<std::string> lines = lines_of(write(p));
  EXPECT_EQ(lines[91], "0,0,0,0,0,0,12345");
  EXPECT_EQ(lines[92], "0,0,0,0,0,0,8");
  EXPECT_EQ(lines[210], "0,0,0,0,0,0,0,1,0");
  EXPECT_EQ(lines[211], "0,0,0,0,0,0,0,1,0");
}

// A double quote inside a text is doubled on the way out and single again on
// the way in; the items after it stay where they were.
TEST(ProjectFileText, QuotesInsideTextsDoNotShiftTheItems) {
  DesignData d = fixtures::port_model();
  d.HeightConditions.ArbitraryTideName = "計画\"高\"";
  d.PermanentOtherForces[1] = {"a\"b,c\"", 1, 7.5, -2};
  ProjectImage p = image_of(d, "\"引用\",符");
  const std::string bytes = write(p);
  ProjectImage back = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(bytes, back));
  EXPECT_EQ(back.ProjectTitle, "\"引用\",符" + std::string(30, ' '));
  EXPECT_EQ(back.Design.HeightConditions.ArbitraryTideName, "計画\"高\"     ");
  EXPECT_EQ(back.Design.PermanentOtherForces[1].Name, "a\"b,c\"" + std::string(14, ' '));
  EXPECT_EQ(back.Design.PermanentOtherForces[1].Force, 7.5);
  EXPECT_EQ(back.Design.PermanentOtherForces[1].Height, -2);
  EXPECT_EQ(write(back), bytes);
}

TEST(ProjectFileRoundTrip, WriteReadWriteGivesTheSameBytes) {
  struct Case {
    const char* name;
    DesignData model;
    Integer mode;
  };
  std::vector<Case> cases = {{"port", fixtures::port_model(), 0},
                             {"river", fixtures::river_model(), 1},
                             {"full tables", full_model(), 0}};
  for (Integer type : {0, 1, 2, 3, 4, 5, 6, 9}) {
    DesignData d = full_model();
    d.SheetPileConditions.PileType = type;
    cases.push_back({"pile type", d, 0});
  }
  for (Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.model.SheetPileConditions.PileType));
    ProjectImage p = image_of(c.model, "○○漁港 -5.0m岸壁", c.mode);
    const std::string first = write(p);
    // The reader starts from something else entirely.
    ProjectImage back = image_of(fixtures::river_model(), "前のプロジェクト", 1);
    const ProjectReadResult r = Form1::ParseProjectFile(first, back);
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(back.ProjectFileVersion, 11);
    EXPECT_EQ(back.CalMode, c.mode);
    EXPECT_EQ(back.LastMaterialOption, -1);
    EXPECT_EQ(back.RoundingMode, c.model.DesignConditions.RoundingRule);
    EXPECT_EQ(back.Design.SheetPileConditions.PileType, c.model.SheetPileConditions.PileType);
    EXPECT_EQ(write(back), first);
  }
}

// What a read sets beyond the items themselves.
TEST(ProjectFileRoundTrip, ReadSetsPlaceholdersCountsAndTitleWidth) {
  DesignData d = full_model();
  d.DesignConditions.DecideBySeabedReaction = 0;
  d.SheetPileConditions.YoungModulusExponent = 6;
  d.SelectedSteelPiles = {};
  d.SelectedSteelPiles.Id[4] = 5;
  d.SelectedSteelPiles.Id[6] = 7;   // a zero between them does not end the count
  ProjectImage p = image_of(d, "  題名  ");
  const std::string bytes = write(p);
  ProjectImage back = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(bytes, back));
  EXPECT_EQ(back.Design.DesignConditions.DecideBySeabedReaction, 1);
  EXPECT_EQ(back.Design.SheetPileConditions.YoungModulusExponent, 0);
  EXPECT_EQ(back.Design.SelectedSteelPiles.Count, 2);
  EXPECT_EQ(back.Design.SelectedUserPcPiles.Count, 100);
  EXPECT_EQ(back.ProjectTitle, "題名" + std::string(34, ' '));
  EXPECT_EQ(back.Design.GroundSurface.Arbitrary.PointCount, 80);
  EXPECT_EQ(back.Design.LandArbitraryPressure[1][1].Strength[15][1], 155 + 1);
  EXPECT_EQ(back.Design.ConstructionMomentDepths.Depth[100], -10);
}

// The ground points are not saved with their count: after a read the
// calculation input must carry the same points as before the save.
TEST(ProjectFileRoundTrip, GroundPointsReachTheCalculationInputAgain) {
  DesignData d = fixtures::port_model();
  ProjectImage p = image_of(d, "岸壁");
  const std::string bytes = write(p);
  ProjectImage back = image_of(DesignData{});
  // The factors travel in their own file; the reader keeps those it has.
  back.Design.PartialFactors = d.PartialFactors;
  back.Design.ConstructionPartialFactors = d.ConstructionPartialFactors;
  back.Design.CombinedStressFactors = d.CombinedStressFactors;
  ASSERT_TRUE(Form1::ParseProjectFile(bytes, back));
  CalcInputContext c = fixtures::port_context();
  DesignData before = d;
  before.DesignConditions.DecideBySeabedReaction = 1;  // what every read gives
  const auto want = Module2::BuildCalcInput(before, c).lines();
  const auto got = Module2::BuildCalcInput(back.Design, c).lines();
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i;
  EXPECT_EQ(back.Design.GroundSurface.Arbitrary.PointCount, d.GroundSurface.Arbitrary.PointCount);
}

// A ground line that ends at the wall face on level 0 ends with a point at
// (0, 0): the count the user entered is saved, so no point is lost and a
// change of the count alone is a change of the file.
TEST(ProjectFileRoundTrip, AGroundPointAtTheOriginLastIsKeptByItsCount) {
  DesignData d = fixtures::port_model();
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.PointX = {};
  a.PointY = {};
  a.PointX[0] = 20, a.PointY[0] = 3;
  a.PointX[1] = 8, a.PointY[1] = 3;
  a.PointCount = 3;  // the third point is the wall face at (0, 0)
  ProjectImage p = image_of(d, "岸壁");
  const std::string three = write(p);
  ProjectImage back = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(three, back));
  EXPECT_EQ(back.Design.GroundSurface.Arbitrary.PointCount, 3);
  EXPECT_EQ(write(back), three);

  d.GroundSurface.Arbitrary.PointCount = 2;
  ProjectImage two = image_of(d, "岸壁");
  EXPECT_NE(write(two), three);

  // A file of the layout before, without the count: the points up to the
  // last one that is not (0, 0).
  std::vector<std::string> lines = lines_of(three);
  ASSERT_EQ(lines.back(), "3");
  lines.pop_back();
  std::string before;
  for (const std::string& l : lines) before += platform::utf8_to_cp932(l) + "\r\n";
  ProjectImage old = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(before, old));
  EXPECT_EQ(old.Design.GroundSurface.Arbitrary.PointCount, 2);
  // A count below the points in the file (edited by hand) loses none.
  lines.push_back("1");
  std::string low;
  for (const std::string& l : lines) low += platform::utf8_to_cp932(l) + "\r\n";
  ASSERT_TRUE(Form1::ParseProjectFile(low, old));
  EXPECT_EQ(old.Design.GroundSurface.Arbitrary.PointCount, 2);
}

TEST(ProjectFileReader, VersionTagsAndTheHatTypePile) {
  EXPECT_EQ(Form1::ProjectVersionOfTag("  <11> "), 11);
  EXPECT_EQ(Form1::ProjectVersionOfTag("<2.01>"), 4);
  EXPECT_EQ(Form1::ProjectVersionOfTag("<1.01>"), 1);
  EXPECT_EQ(Form1::ProjectVersionOfTag("<9>"), 0);
  EXPECT_EQ(Form1::ProjectVersionOfTag("岸壁"), 0);

  DesignData d = fixtures::port_model();
  d.SheetPileConditions.PileType = 0;
  d.SheetPileConditions.USubtype = 3;
  ProjectImage p = image_of(d);
  std::string bytes = write(p);
  ProjectImage eleven = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(bytes, eleven));
  EXPECT_EQ(eleven.Design.SheetPileConditions.PileType, 0);
  bytes.replace(0, 6, "\" <10> \"");
  ProjectImage ten = image_of(DesignData{});
  ASSERT_TRUE(Form1::ParseProjectFile(bytes, ten));
  EXPECT_EQ(ten.ProjectFileVersion, 10);
  EXPECT_EQ(ten.Design.SheetPileConditions.PileType, 9);
  EXPECT_EQ(ten.Design.SheetPileConditions.USubtype, 3);
}

// A broken file is refused with the line and the reason, never half read.
TEST(ProjectFileReader, BrokenFilesAreRefused) {
  DesignData d = full_model();
  d.CompletedMomentDepths.Count = 2;
  d.ConstructionMomentDepths.Count = 0;
  for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure})
    for (auto& state : *side)
      for (auto& t : state) t.Count = 0;
  ProjectImage p = image_of(d);
  const std::vector<std::string> good = lines_of(write(p));
  auto join = [](const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += platform::utf8_to_cp932(l) + "\r\n";
    return s;
  };
  const std::size_t first_table = 356;  // count line of the first arbitrary earth-pressure table
  ASSERT_EQ(good[first_table], "0");
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"ends early", [](auto& l) { l.resize(300); }, "途中で終わっています"},
      {"empty", [](auto& l) { l.clear(); }, "空です"},
      {"table count over 16", [&](auto& l) { l[first_table] = "17"; }, "範囲外"},
      {"negative table count", [&](auto& l) { l[first_table] = "-1"; }, "範囲外"},
      {"depth count over 101", [](auto& l) { l[374] = "102"; }, "範囲外"},
      {"letters for a number", [](auto& l) { l[3] = "0,0,0,0,0,0,1,abc"; }, "数値ではありません"},
      {"integer beyond 16 bits", [](auto& l) { l[2] = "40000"; }, "整数ではありません"},
      {"real for an integer", [](auto& l) { l[2] = "1.5"; }, "整数ではありません"},
      {"K-value method out of range", [](auto& l) { l[90] = "2,18,20,0,30,0,0,9"; }, "K値算定方法"},
      {"quote not closed", [](auto& l) { l[1] = "\"題名"; }, "引用符"},
      {"items after the end", [](auto& l) { l.push_back("1"); }, "読み取れないデータ"},
      {"ground points over 80", [](auto& l) { l.back() = "81"; }, "範囲外"},
      // A line cut short: the empty item is named by its place.
      {"cut within a line", [](auto& l) { l[3] = "0,0,0,0,"; },
       "4 行目: 5 番目の項目（整数）が空です。行が途中で切れている可能性があります。"},
      {"a number missing", [](auto& l) { l[4] = ",0,0,0,0,\"          \""; }, "5 行目: 1 番目の項目（数値）が空です。"},
  };
  ASSERT_EQ(good[374], "2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    c.damage(lines);
    ProjectImage back = image_of(DesignData{});
    const ProjectReadResult r = Form1::ParseProjectFile(join(lines), back);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
  }
  // A file of a later version says so, instead of taking its tag for a
  // title and failing on the next line.
  for (const char* tag : {"<12>", " <13> ", "<11.5>"}) {
    SCOPED_TRACE(tag);
    std::vector<std::string> lines = good;
    lines[0] = std::string("\"") + tag + "\"";
    lines[1] = "\"施工時合田\"";
    ProjectImage later = image_of(DesignData{});
    const ProjectReadResult r = Form1::ParseProjectFile(join(lines), later);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("新しいバージョンのプログラムで保存されたファイルです"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("施工時合田"), std::string::npos) << r.message;
  }
  struct Tag {
    const char* item;
    bool later;
  };
  for (const Tag& t : {Tag{"<12>", true}, Tag{"<11.01>", true}, Tag{"<100>", true}, Tag{"<11>", false},
                       Tag{"<9>", false}, Tag{"<2.01>", false}, Tag{"<12.>", false}, Tag{"<x>", false},
                       Tag{"<>", false}, Tag{"岸壁<12>", false}})
    EXPECT_EQ(Form1::IsLaterVersionTag(t.item), t.later) << t.item;

  // Blank lines after the last statement are the end of the file.
  std::vector<std::string> padded = good;
  padded.push_back("");
  padded.push_back("  ");
  ProjectImage back = image_of(DesignData{});
  EXPECT_TRUE(Form1::ParseProjectFile(join(padded), back));
}

}  // namespace
