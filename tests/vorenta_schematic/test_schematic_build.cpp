// Building the sketch of a design case: every segment and label of the
// fixture's cases, the arbitrary land surface with its surcharge outlines,
// residual water levels, submerged unit weights and the strength texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "schematic/schematic_build.h"
#include "schematic_fixtures.h"

using namespace vorenta;

namespace {

struct Seg {
  double x1, y1, x2, y2;
  int color, style;
};
struct Lab {
  int kind;
  double y;
  int color;
  std::string text;
};

std::vector<Seg> segments(const SchematicLists& l) {
  std::vector<Seg> v;
  for (int i = 0; i < l.MseCount; ++i) {
    const auto& s = l.Mse[static_cast<std::size_t>(i)];
    v.push_back({s.x1, s.y1, s.x2, s.y2, s.Color, s.Style});
  }
  return v;
}

std::string trimmed(const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); }

std::vector<Lab> labels(const SchematicLists& l) {
  std::vector<Lab> v;
  for (int i = 0; i < l.MmoCount; ++i) {
    const auto& m = l.Mmo[static_cast<std::size_t>(i)];
    v.push_back({m.Kind, m.Y, m.Color, trimmed(m.Text)});
  }
  return v;
}

void expect_segments(const std::vector<Seg>& got, const std::vector<Seg>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    EXPECT_NEAR(got[i].x1, want[i].x1, 1e-9);
    EXPECT_NEAR(got[i].y1, want[i].y1, 1e-9);
    EXPECT_NEAR(got[i].x2, want[i].x2, 1e-9);
    EXPECT_NEAR(got[i].y2, want[i].y2, 1e-9);
    EXPECT_EQ(got[i].color, want[i].color);
    EXPECT_EQ(got[i].style, want[i].style);
  }
}

void expect_labels(const std::vector<Lab>& got, const std::vector<Lab>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i) + " " + want[i].text);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    EXPECT_EQ(got[i].color, want[i].color);
    EXPECT_EQ(got[i].text, want[i].text);
  }
}

std::unique_ptr<SchematicLists> build(const DesignData& d, int s) {
  auto l = std::make_unique<SchematicLists>();
  build_sketch(d, s, schemtest::port_water(), *l);
  return l;
}

constexpr double R = 999.9, L = -999.9;

}  // namespace

// Permanent situation of the fixture, worked by hand: R = 3 - (-17) = 20;
// R.W.L. = (1.5 - 0) × 2/3 + 0 = 1.0; γ' = 20 - 10.1, 17 - 10.0, 19 - 10.1
// on the land side, 20 - 10.1, 18 - 10.0 on the sea side; the last layer of
// each side reaches down to -17.
TEST(SchematicBuild, PermanentCaseOfAStraightLandSurface) {
  auto l = build(schemtest::quay_model(), 0);
  expect_segments(segments(*l), {
                                    {0, 3, 20, 3, 10, 0},         // land surface
                                    {L, 1.5, 0, 1.5, 11, 2},      // H.W.L.
                                    {L, 0, 0, 0, 11, 2},          // L.W.L.
                                    {R, 1.0, 0, 1.0, 11, 2},      // R.W.L.
                                    {0, -7.5, -20, -7.5, 10, 0},  // seabed
                                    {L, -17, R, -17, 12, 0},      // last-layer bottom
                                    {0, -4.5, R, -4.5, 12, 2},    // land boundaries
                                    {0, -10, R, -10, 12, 2},
                                    {0, -12, L, -12, 12, 2},  // sea boundary
                                    {0, 3, 0, -17, 15, 0},    // wall
                                });
  expect_labels(labels(*l), {
                                {999, 3, 10, "       3.00"},
                                {-999, 1.5, 14, "H.W.L. 1.50"},
                                {-999, 0, 14, "L.W.L. 0.00"},
                                {999, 1.0, 14, "R.W.L. 1.00"},
                                {-999, -7.5, 14, "D.L. -7.50"},
                                {-999, -17, 10, "-17.00"},
                                {999, -17, 10, "       -17.00"},
                                {1, -0.75, 13, "γ =18.000"},  // sand, +3.00 to -4.50
                                {2, -0.75, 13, "γ'=9.900"},
                                {3, -0.75, 13, "Φ =30.0"},
                                {999, -4.5, 10, "       -4.50"},  // clay, -4.50 to -10.00
                                {1, -7.25, 13, "γ =16.000"},
                                {2, -7.25, 13, "γ'=7.000"},
                                {3, -7.25, 13, "Ｃ =1.200Ｚ"},
                                {4, -7.25, 13, "   +25.500"},
                                {999, -10, 10, "       -10.00"},  // c-φ, -10.00 to -17.00
                                {1, -13.5, 13, "γ =18.000"},
                                {2, -13.5, 13, "γ'=8.900"},
                                {3, -13.5, 13, "Φ =28.0"},
                                {4, -13.5, 13, "Ｃ =0.500Ｚ"},
                                {5, -13.5, 13, "   +10.000"},
                                {-1, -9.75, 13, "γ =18.000"},  // sand, seabed -7.50 to -12.00
                                {-2, -9.75, 13, "γ'=9.900"},
                                {-3, -9.75, 13, "Φ =35.0"},
                                {-999, -12, 10, "-12.00"},  // clay, -12.00 to -17.00
                                {-1, -14.5, 13, "γ =17.000"},
                                {-2, -14.5, 13, "γ'=8.000"},
                                {-3, -14.5, 13, "Ｃ =2.000Ｚ"},
                                {-4, -14.5, 13, "   +30.000"},
                                {0, 3, 15, "3.00"},
                            });
}

// Variable situation: its own seabed (-8.00) and the variable surcharge
// 5 kN/m², drawn 0.5 m high over the sloped land line and the seabed.
TEST(SchematicBuild, VariableCaseWithSlopesAndSurcharges) {
  DesignData d = schemtest::quay_model();
  d.GroundSurface.LandSlopeAngle = 45;  // E = 3 + 20 = 23
  d.GroundSurface.SeaSlopeAngle = 45;   // F = -8 - 20 = -28
  d.GroundSurface.SeaSurcharge = {0, 20, 0};
  auto l = build(d, 1);
  const auto s = segments(*l);
  ASSERT_GE(s.size(), 11u);
  const double E = 23, F = -28;
  expect_segments({s.begin(), s.begin() + 11}, {
                                                   {0, 3, 20, E, 10, 0},
                                                   {0, 3.5, 20, E + 0.5, 15, 2},
                                                   {0, 3, 0, 3.5, 15, 2},
                                                   {20, E, 20, E + 0.5, 15, 2},
                                                   {L, 1.5, 0, 1.5, 11, 2},
                                                   {L, 0, 0, 0, 11, 2},
                                                   {R, 1.0, 0, 1.0, 11, 2},
                                                   {0, -8, -20, F, 10, 0},
                                                   {0, -6, -20, F + 2, 15, 2},
                                                   {0, -8, 0, -6, 15, 2},
                                                   {-20, F, -20, F + 2, 15, 2},
                                               });
  EXPECT_EQ(labels(*l)[4].text, "D.L. -8.00");
}

// Construction stage: seabed -6.00 across the view; H.H.W.L., L.W.L. and the
// arbitrary tide drawn to the wall only; no land surface, surcharge or
// R.W.L.; the layers start at the construction seabed; the wall from the
// pile top.
TEST(SchematicBuild, ConstructionStage) {
  auto l = build(schemtest::quay_model(), 2);
  expect_segments(segments(*l), {
                                    {L, -6, R, -6, 10, 0},
                                    {L, 2.0, 0, 2.0, 11, 2},
                                    {L, 0, 0, 0, 11, 2},
                                    {L, 1.0, 0, 1.0, 11, 2},
                                    {L, -17, R, -17, 12, 0},
                                    {0, -10, R, -10, 12, 2},  // the sand above -6.00 is left out
                                    {0, -12, L, -12, 12, 2},
                                    {0, 2.5, 0, -17, 15, 0},
                                });
  const auto m = labels(*l);
  expect_labels({m.begin(), m.begin() + 6}, {
                                                {-999, -6, 14, "D.L. -6.00"},
                                                {-999, 2.0, 14, "H.H.W.L. 2.00"},
                                                {-999, 0, 14, "L.W.L. 0.00"},
                                                {-999, 1.0, 14, "ABC       1.00"},
                                                {-999, -17, 10, "-17.00"},
                                                {999, -17, 10, "       -17.00"},
                                            });
  // Clay from -4.50 to -10.00 below the seabed -6.00: texts at -8.00;
  // sea sand from -6.00 to -12.00: texts at -9.00.
  EXPECT_NEAR(m[6].y, -8.0, 1e-12);
  EXPECT_EQ(m[6].kind, 1);
  EXPECT_EQ(m[6].text, "γ =16.000");
  const auto sea = std::find_if(m.begin(), m.end(), [](const Lab& x) { return x.kind == -1; });
  ASSERT_NE(sea, m.end());
  EXPECT_NEAR(sea->y, -9.0, 1e-12);
  EXPECT_EQ(m.back().text, "2.50");

  DesignData both = schemtest::quay_model();
  both.ConstructionStageConditions.StillWaterPressure = 0;  // the same level on both sides
  EXPECT_EQ(segments(*build(both, 2))[1].x2, R);
}

TEST(SchematicBuild, SeaLayerEndingAtTheSeabedIsLeftOut) {
  DesignData d = schemtest::quay_model();
  d.SeaSoilLayers[0].TopElevation = -3.0;  // -3.00 to -7.50: ends at the seabed
  d.SeaSoilLayers[1] = d.SeaSoilLayers[0];
  d.SeaSoilLayers[1].TopElevation = -7.5;
  d.SeaSoilLayers[2] = schemtest::quay_model().SeaSoilLayers[1];  // clay from -12.00
  auto l = build(d, 0);
  std::vector<Lab> sea;
  for (const Lab& x : labels(*l))
    if (x.kind < 0 && x.kind != -999) sea.push_back(x);
  ASSERT_EQ(sea.size(), 7u);
  EXPECT_NEAR(sea[0].y, -9.75, 1e-12);  // halfway between the seabed and -12.00
  // Only the boundary at -12.00 is drawn on the sea side.
  int sea_boundaries = 0;
  for (const Seg& s : segments(*l))
    if (s.color == 12 && s.style == 2 && s.x2 == L) ++sea_boundaries;
  EXPECT_EQ(sea_boundaries, 1);
}

TEST(SchematicBuild, ArbitraryLandSurfaceChainEndsAtTheFirstZeroPoint) {
  DesignData d = schemtest::quay_model();
  d.CompletedStateConditions.GroundShape = 1;
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a.PointX[0] = 5, a.PointY[0] = 4.0;
  a.PointX[2] = 9, a.PointY[2] = 5.0;  // after the (0, 0) point: ignored
  auto s = segments(*build(d, 0));
  expect_segments({s.begin(), s.begin() + 3}, {
                                                  {0, 3, R, 3, 10, 2},  // reference line at the wall's surface
                                                  {0, 3, 5, 4, 10, 0},
                                                  {L, 1.5, 0, 1.5, 11, 2},
                                              });
  a.PointX[0] = 0, a.PointY[0] = 0;  // no point at all: the reference line only
  s = segments(*build(d, 0));
  EXPECT_EQ(s[1].color, 11);
}

// Surcharge outlines over ground segments, 1 m high per kN/m².
TEST(SchematicBuild, SurchargeOutlinesOverGroundSegments) {
  ArbitraryGroundRecord a;
  auto outline = [&](double x1, double y1, double x2, double y2, int s) {
    auto l = std::make_unique<SchematicLists>();
    add_Mjosai(a, x1, y1, x2, y2, s, *l);
    return segments(*l);
  };
  auto piece = [](double xs, double ys, double xe, double ye, double h) {
    return std::vector<Seg>{{xs, ys + h, xe, ye + h, 15, 2}, {xs, ys, xs, ys + h, 15, 2}, {xe, ye, xe, ye + h, 15, 2}};
  };
  a.SurchargeXmin[0] = 2, a.SurchargeXmax[0] = 8, a.SurchargePermanent[0] = 10;
  // A level surface by the points (5, 3) and (10, 3): one piece on each segment.
  expect_segments(outline(0, 3, 5, 3, 0), piece(2, 3, 5, 3, 10));
  expect_segments(outline(5, 3, 10, 3, 0), piece(5, 3, 8, 3, 10));
  // A sloped segment holding the whole range: the ends follow the slope.
  expect_segments(outline(0, 0, 10, 5, 0), piece(2, 1, 8, 4, 10));
  // A segment inside the range.
  expect_segments(outline(3, 3, 6, 4, 0), piece(3, 3, 6, 4, 10));
  // Outside the range, vertical, or under a load of 0 in the variable case.
  EXPECT_TRUE(outline(8, 3, 12, 3, 0).empty());
  EXPECT_TRUE(outline(5, 3, 5, 6, 0).empty());
  EXPECT_TRUE(outline(0, 3, 5, 3, 1).empty());
  // Running right to left: an outline only when wholly inside the range.
  expect_segments(outline(6, 3, 4, 3, 0), piece(6, 3, 4, 3, 10));
  EXPECT_TRUE(outline(9, 3, 4, 3, 0).empty());
  // Every range with a load counts, up to the fifth.
  a.SurchargeXmin[4] = 0, a.SurchargeXmax[4] = 20, a.SurchargeVariable[4] = 3;
  expect_segments(outline(5, 3, 10, 3, 1), piece(5, 3, 10, 3, 3));
}

TEST(SchematicBuild, ResidualWaterLevelByRule) {
  HeightConditionsGroup h;
  h.TideLevel = {2.0, 1.5, 0.3, 0, 1.2, 0};
  const struct {
    Integer rule;
    double level;
  } cases[] = {{0, 1.1}, {1, 1.5}, {2, 1.2}, {7, 0.3}};  // 0.3 + (1.5 - 0.3) × 2/3 = 1.1
  for (const auto& c : cases) {
    h.ResidualLevelRule = c.rule;
    EXPECT_NEAR(residual_water_level(h), c.level, 1e-12) << "rule " << c.rule;
  }
}

TEST(SchematicBuild, SubmergedUnitWeightByModeAndSoil) {
  SoilLayer l;
  l.UnitWeight = {18, 20, 0};
  const SchematicWaterWeights w = schemtest::port_water();
  SchematicWaterWeights river = w;
  river.CalMode = 1;
  const struct {
    const SchematicWaterWeights* water;
    Integer type;
    double expected;
  } cases[] = {{&w, 0, 9.9}, {&w, 1, 10.0}, {&w, 3, 9.9}, {&river, 0, 8.2}, {&river, 1, 8.5}, {&river, 2, 8.2}};
  for (const auto& c : cases) {
    l.SoilType = c.type;
    EXPECT_NEAR(submerged_unit_weight(l, *c.water), c.expected, 1e-12)
        << "mode " << c.water->CalMode << " soil " << c.type;
  }
}

// The strength lines differ between the sides: a solidified layer shows its
// friction angle on the land side and its cohesion on the sea side; a c-φ
// layer shows three lines on the land side, two on the sea side.
TEST(SchematicBuild, StrengthLinesBySideAndSoilType) {
  const struct {
    bool land;
    Integer type;
    std::vector<std::string> lines;
  } cases[] = {
      {true, 0, {"Φ =32.5"}},
      {true, 3, {"Φ =32.5"}},
      {true, 1, {"Ｃ =1.250Ｚ", "   +40.000"}},
      {true, 2, {"Φ =32.5", "Ｃ =1.250Ｚ", "   +40.000"}},
      {false, 0, {"Φ =32.5"}},
      {false, 1, {"Ｃ =1.250Ｚ", "   +40.000"}},
      {false, 2, {"Ｃ =1.250Ｚ", "   +40.000"}},
      {false, 3, {"Ｃ =1.250Ｚ", "   +40.000"}},
  };
  for (const auto& c : cases) {
    DesignData d = schemtest::quay_model();
    auto& layer = c.land ? d.LandSoilLayers[0] : d.SeaSoilLayers[0];
    layer.SoilType = c.type;
    layer.Strength = {32.45, 40, 1.25, 0};
    std::vector<std::string> got;
    const int first = c.land ? 3 : -3;
    for (const Lab& x : labels(*build(d, 0))) {
      if (x.kind == first || x.kind == first + (c.land ? 1 : -1) || x.kind == (c.land ? 5 : -5)) got.push_back(x.text);
      if (x.kind == (c.land ? 999 : -999) && x.y == (c.land ? -4.5 : -12)) break;  // the next layer begins
    }
    EXPECT_EQ(got, c.lines) << (c.land ? "land" : "sea") << " soil " << c.type;
  }
}

TEST(SchematicBuild, CasesOfferedByTheStudySwitches) {
  const struct {
    Integer completed, permanent, variable, construction;
    bool p, v, c;
  } cases[] = {{1, 1, 1, 1, true, true, true},
               {0, 1, 1, 1, false, false, true},
               {1, 0, 1, 0, false, true, false},
               {1, 1, 0, 0, true, false, false}};
  for (const auto& c : cases) {
    DesignData d;
    d.DesignConditions.CheckCompleted = c.completed;
    d.DesignConditions.CheckConstruction = c.construction;
    d.CompletedStateConditions.CheckPermanent = c.permanent;
    d.CompletedStateConditions.CheckVariable = c.variable;
    const SchematicCases got = available_cases(d);
    EXPECT_EQ(got.Offers(0), c.p);
    EXPECT_EQ(got.Offers(1), c.v);
    EXPECT_EQ(got.Offers(2), c.c);
  }
}
