// The display lists: appending, capacity, label texts, and room for the
// largest sketch the input allows.
#include <gtest/gtest.h>

#include "schematic/schematic_build.h"
#include "schematic/schematic_lists.h"
#include "schematic_fixtures.h"

using namespace vorenta;

TEST(SchematicLists, AppendCopiesTheRecordAndAFullListRefusesMore) {
  auto lists = std::make_unique<SchematicLists>();
  SchematicSegment s{1, 2, 3, 4, kRed, kDottedLine};
  EXPECT_TRUE(lists->add_Mse(s));
  EXPECT_TRUE(lists->add_Mse(s));  // the same working record twice: two equal entries
  s.x1 = 9;
  EXPECT_EQ(lists->MseCount, 2);
  EXPECT_EQ(lists->Mse[0].x1, 1);
  EXPECT_EQ(lists->Mse[1].x1, 1);
  EXPECT_EQ(lists->Mse[1].Style, kDottedLine);

  while (lists->MseCount < kMseCapacity) ASSERT_TRUE(lists->add_Mse(s));
  EXPECT_FALSE(lists->add_Mse(SchematicSegment{7, 7, 7, 7, kWhite, kSolidLine}));
  EXPECT_EQ(lists->MseCount, kMseCapacity);
  EXPECT_EQ(lists->Mse[kMseCapacity - 1].x1, 9);

  SchematicLabel l;
  l.Text = "x";
  while (lists->MmoCount < kMmoCapacity) ASSERT_TRUE(lists->add_Mmo(l));
  EXPECT_FALSE(lists->add_Mmo(l));
  EXPECT_EQ(lists->MmoCount, kMmoCapacity);
  lists->clear();
  EXPECT_EQ(lists->MseCount, 0);
  EXPECT_EQ(lists->MmoCount, 0);
}

TEST(SchematicLists, LabelTextsAreSixtyFourCharactersPaddedOrCut) {
  auto lists = std::make_unique<SchematicLists>();
  SchematicLabel l;
  l.Text = "γ'=9.900";  // 8 characters, two bytes for γ
  lists->add_Mmo(l);
  EXPECT_EQ(lists->Mmo[0].Text, "γ'=9.900" + std::string(56, ' '));
  std::string long_text;
  for (int i = 0; i < 70; ++i) long_text += "Ｃ";
  l.Text = long_text;
  lists->add_Mmo(l);
  std::string cut;
  for (int i = 0; i < 64; ++i) cut += "Ｃ";
  EXPECT_EQ(lists->Mmo[1].Text, cut);
}

// Every one of 80 ground points inside all five surcharge ranges, both
// sides with sixteen layers whose texts have the most lines, surcharges on
// the seabed: every segment and label is kept and the wall comes last.
TEST(SchematicLists, TheLargestSketchIsKeptWhole) {
  DesignData d = schemtest::quay_model();
  d.CompletedStateConditions.GroundShape = 1;
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  for (std::size_t i = 0; i < 80; ++i) {
    a.PointX[i] = 1.0 + static_cast<double>(i);
    a.PointY[i] = 3.0;
  }
  for (std::size_t r = 0; r < 5; ++r) {
    a.SurchargeXmin[r] = -1;
    a.SurchargeXmax[r] = 200;
    a.SurchargePermanent[r] = 1 + static_cast<double>(r);
  }
  d.GroundSurface.SeaSurcharge = {10, 10, 0};
  for (std::size_t i = 0; i < 16; ++i) {
    const double top = -7.5 - static_cast<double>(i) * 0.5;
    d.LandSoilLayers[i].TopElevation = i == 0 ? 3.0 : top;
    d.LandSoilLayers[i].UnitWeight = {18, 20, 0};
    d.LandSoilLayers[i].SoilType = 2;  // c-φ: five text lines on the land side
    d.SeaSoilLayers[i].TopElevation = top;
    d.SeaSoilLayers[i].UnitWeight = {18, 20, 0};
    d.SeaSoilLayers[i].SoilType = 1;  // four text lines on the sea side
  }
  auto lists = std::make_unique<SchematicLists>();
  build_sketch(d, 0, schemtest::port_water(), *lists);
  EXPECT_EQ(lists->MseCount, kMaxSketchSegments);
  EXPECT_EQ(lists->MmoCount, kMaxSketchLabels);
  const SchematicSegment& wall = lists->Mse[static_cast<std::size_t>(lists->MseCount - 1)];
  EXPECT_EQ(wall.x1, 0);
  EXPECT_EQ(wall.y1, 3.0);
  EXPECT_EQ(wall.y2, -17.0);
  EXPECT_EQ(wall.Color, kWhite);
  EXPECT_EQ(lists->Mmo[static_cast<std::size_t>(lists->MmoCount - 1)].Kind, kWallTopLabel);
}
