// Layer lists, boundaries, the ground-surface profile, the computation rows
// and the input checks of a case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/checks.h"
#include "grulen/layers.h"
#include "grulen_test_util.h"

using namespace grulen;

namespace {

using testutil::layer;
using testutil::table_of;

// Collects just the top levels of the rows in use, so one EXPECT_EQ on the result checks the
// number of rows, their order and their exact values together.
std::vector<double> levels(const englib::LayerTable& t) {
  std::vector<double> v;
  for (int i = 0; i < t.count; ++i) v.push_back(t.rows[i].top_level);
  return v;
}

// Runs f and returns the error or question text it ended the program with.
template <typename F>
std::string exit_text(F f) {
  // Capture has to start before f runs, since the text is only available from what f writes to
  // stderr.
  testing::internal::CaptureStderr();
  bool ended = false;
  try {
    f();
  } catch (const englib::BatchExit& e) {
    // Only exit code 1 counts as an ended program; a BatchExit with another code is reported as
    // "(no exit)".
    ended = e.code == 1;
  }
  const std::string err = testing::internal::GetCapturedStderr();
  // The prefix separates a message after which the program went on from one that ended it, so a
  // test can expect the same question text with either outcome.
  return ended ? err : "(no exit) " + err;
}

}  // namespace

// The added row goes in front of the typed layers and takes its unit weight from the ground, but
// not its liquefaction flag. The typed row moves to index 1 with its flag intact.
TEST(LayerLists, StraightGroundGainsOneRowUpTo999) {
  englib::CalInput in;
  englib::LayerRow first = layer(3.0, 0);
  first.liquefies = 1;
  englib::LayerTable land = table_of({first, layer(-2.0, 0), layer(-20.0, 0)});
  insert_surface_layers(in, land);
  EXPECT_EQ(levels(land), (std::vector<double>{999.99, 3.0, -2.0, -20.0}));
  EXPECT_EQ(land.rows[0].wet_unit_weight, 18.0);
  EXPECT_EQ(land.rows[0].liquefies, 0);
  EXPECT_EQ(land.rows[1].liquefies, 1);
}

TEST(LayerLists, ArbitraryGroundTakesTheEmbankmentRows) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  in.morid.count = 2;
  in.morid.rows[0] = {6.0, 17, 9, 19};
  in.morid.rows[1] = {4.5, 16, 8, 18};
  englib::LayerTable land = table_of({layer(3.0, 1), layer(-20.0, 0)});
  insert_surface_layers(in, land);
  EXPECT_EQ(levels(land), (std::vector<double>{999.99, 4.5, 3.0, -20.0}));
  // The weight is the fourth value of the embankment row {4.5, 16, 8, 18}. Soil type 0 and N value
  // 1 are not part of that input; the insertion supplies them.
  EXPECT_EQ(land.rows[1].saturated_unit_weight, 18.0);
  EXPECT_EQ(land.rows[1].soil_type, 0);
  EXPECT_EQ(land.rows[1].n_value, 1.0);
  EXPECT_EQ(land.rows[2].soil_type, 1);
}

// The calls build on one another: each split shifts the rows below it, so the indices in the later
// expectations hold only in this order.
TEST(LayerLists, BoundariesSplitOnlyWhereTheyShould) {
  // Land: sand 3 .. -2, clay -2 .. -8 (C0 20 at reference 0, K 2), sand -8 .. -20.
  englib::LayerRow clay = layer(-2.0, 1, 16, 6, 16);
  clay.cohesion = 20.0;
  clay.cohesion_increase = 2.0;
  englib::LayerTable land = table_of({layer(3.0, 0), clay, layer(-8.0, 0), layer(-20.0, 0)});

  // DL on a boundary (within 0.0001): no row.
  EXPECT_EQ(insert_active_boundary_level(land, -2.00005, kBoundaryDl, 0.0), 0);
  // The return value is 0 whether or not a row was added, so the row count has to tell the two
  // apart.
  EXPECT_EQ(land.count, 4);
  // DL inside the sand splits it.
  EXPECT_EQ(insert_active_boundary_level(land, 1.0, kBoundaryDl, 0.0), 0);
  EXPECT_EQ(levels(land), (std::vector<double>{3.0, 1.0, -2.0, -8.0, -20.0}));
  // DL - 10 m inside sand: nothing; inside clay: split with the cohesion
  // at the new level, (0 - (-5)) x 2 + 20 = 30, as the bottom of the upper
  // part and the top of the lower part.
  EXPECT_EQ(insert_active_boundary_level(land, -10.0, kBoundaryDl10, 0.0), 0);
  EXPECT_EQ(land.count, 5);
  EXPECT_EQ(insert_active_boundary_level(land, -5.0, kBoundaryDl10, 0.0), 0);
  EXPECT_EQ(levels(land), (std::vector<double>{3.0, 1.0, -2.0, -5.0, -8.0, -20.0}));
  // After the split at -5.0, index 2 is the clay from -2 to -5 and index 3 the clay from -5 to -8.
  // Both meet at the same cohesion, so the strength has no jump at the new boundary.
  EXPECT_EQ(land.rows[2].cohesion_bottom, 30.0);
  EXPECT_EQ(land.rows[3].cohesion_top, 30.0);
  EXPECT_EQ(land.rows[3].soil_type, 1);
  // DL - 10 m below the lower limit: -1, no message.
  EXPECT_EQ(exit_text([&] { EXPECT_EQ(insert_active_boundary_level(land, -25.0, kBoundaryDl10, 0.0), -1); }),
            "(no exit) ");
  // The search uses a tolerance as well: -5.00005 is 0.00005 away from the row at -5.0 and finds
  // it.
  EXPECT_EQ(find_active_layer_index(land, -5.00005), 3);
  // The closing row at the lower limit can be found like a layer top.
  EXPECT_EQ(find_active_layer_index(land, -20.0), 5);
  // -6.0 lies inside the clay but on no boundary. The search matches row levels and does not look
  // for the layer that contains a level, so the answer is -1.
  EXPECT_EQ(find_active_layer_index(land, -6.0), -1);
}

// The kind of boundary decides what a level outside the list means. The -25.0 that merely returns
// -1 for DL - 10 m ends the program when it is DL itself, and each kind on the land side has its
// own message.
TEST(LayerLists, LevelsOutsideTheLayers) {
  englib::LayerTable land = table_of({layer(3.0, 0), layer(-20.0, 0)});
  EXPECT_EQ(exit_text([&] { insert_active_boundary_level(land, -25.0, kBoundaryDl, 0.0); }),
            "error: (ERROR)-陸側の土層内に海底面がありません.\n");
  EXPECT_EQ(exit_text([&] { insert_active_boundary_level(land, 5.0, kBoundaryWater, 0.0); }),
            "error: (ERROR)-陸側の土層内に残留水位がありません.\n");
  EXPECT_EQ(exit_text([&] { insert_active_boundary_level(land, 5.0, kBoundarySuperstructure, 0.0); }),
            "error: (ERROR)-陸側の土層内に上部工天端がありません.\n");
  // L.W.L. above the first sea level: no row, no message; DL outside: code 22.
  englib::LayerTable sea = table_of({layer(-5.0, 0), layer(-20.0, 0)});
  // The water level 0.0 is above the sea list, which starts at -5.0. That is accepted on the sea
  // side, whereas the residual water level above the land list is an error.
  EXPECT_EQ(insert_passive_boundary_level(sea, 0.0, kBoundaryWater, 0.0), -1);
  EXPECT_EQ(sea.count, 2);
  EXPECT_EQ(exit_text([&] { insert_passive_boundary_level(sea, -30.0, kBoundaryDl, 0.0); }),
            "error: (ERROR)-海側の土層内に海底面がありません.\n");
}

TEST(LayerLists, TooManyRowsEndTheProgramInsteadOfOverflowing) {
  // The message counts the layers as typed (the reader's rows), not the
  // rows the list holds when it overflows.
  englib::land_layer_input.count = 22;
  englib::sea_layer_input.count = 24;
  englib::LayerTable land;
  // Fills every row with the levels 0, -1, -2 and so on. The level -0.5 then falls between the
  // first two rows and would need one row more than the list can hold.
  for (int i = 0; i < englib::kMaxLayerRows; ++i) land.rows[land.count++] = layer(-i * 1.0, 0);
  const std::string err = exit_text([&] { insert_active_boundary_level(land, -0.5, kBoundaryDl, 0.0); });
  EXPECT_EQ(err, "error: (ERROR)-陸側の土層が多すぎます.入力した22層に、計算で加わる行(海底面・水位などの境界と"
                 "計算範囲下限)を合わせると上限の25行を超えます.陸側の土層を減らしてください.\n");
  // The refused insertion leaves the count at the maximum, so the limit is enforced before the
  // list grows.
  EXPECT_EQ(land.count, englib::kMaxLayerRows);
  englib::CalInput in;
  // The copy is taken while the list is full. Cutting land to three rows afterwards gives it room
  // for the lower limit, so only the sea list can cause the next message.
  englib::LayerTable sea = land;
  land.count = 3;
  EXPECT_EQ(exit_text([&] { append_lower_limit_level(in, land, sea); }),
            "error: (ERROR)-海側の土層が多すぎます.入力した24層に、計算で加わる行(海底面・水位などの境界と"
            "計算範囲下限)を合わせると上限の25行を超えます.海側の土層を減らしてください.\n");
  // The tables are global and outlive this test, so they are emptied again for the tests that run
  // after it in the same process.
  englib::land_layer_input.count = 0;
  englib::sea_layer_input.count = 0;
}

TEST(LayerLists, CohesionOfClayLayersAndItsSign) {
  englib::CalInput in;
  in.tjkn1.cohesion_reference_level = 0.0;
  englib::LayerRow clay = layer(-2.0, 1);
  clay.cohesion = 20.0;
  clay.cohesion_increase = 1.5;
  englib::LayerTable land = table_of({clay, layer(-8.0, 0)});
  englib::LayerTable sea = table_of({layer(-5.0, 0), layer(-20.0, 0)});
  // The bottom cohesion uses the level of the following row, here -8.0, so a clay layer depends on
  // the row below it. The sea list has only sand and plays no part in the result.
  compute_layer_cohesion(in, land, sea);
  // (0 + 2) x 1.5 + 20 = 23; (0 + 8) x 1.5 + 20 = 32.
  EXPECT_EQ(land.rows[0].cohesion_top, 23.0);
  EXPECT_EQ(land.rows[0].cohesion_bottom, 32.0);
  // A reference level far below: (-30 + 2) x 1.5 + 20 < 0 -> message 61.
  in.tjkn1.cohesion_reference_level = -30.0;
  EXPECT_EQ(exit_text([&] { compute_layer_cohesion(in, land, sea); }),
            "error: (ERROR)-粘着力Ｃが－値になりました.\n");
}

TEST(SurfaceProfile, RangeEndsBetweenAndBeyondTheGroundPoints) {
  // Ground top 5.0, range 2.0 .. 6.0 (30 / 15 kN/m2) over points (0, 5) and (4, 7).
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  in.joken.land_layer_top = 5.0;
  // This length places the far end of the profile beyond the last range end: 6 + 50 = 56.
  in.cstm1.dummy_ground_length = 50.0;
  in.tikei.count = 2;
  in.tikei.rows[0] = {0.0, 5.0};
  in.tikei.rows[1] = {4.0, 7.0};
  in.josai.count = 1;
  in.josai.rows[0] = {2.0, 6.0, {30.0, 15.0}};
  SurfaceProfile p;
  // Building comes first, as the extension works on the points already in the profile. Together
  // they merge the ground points 0 and 4, the range ends 2 and 6 and the far point 56 in ascending
  // x.
  build_surface_profile(in, p);
  extend_surface_profile(in, p);
  ASSERT_EQ(p.count, 5);
  const double xs[] = {0.0, 2.0, 4.0, 6.0, 56.0};
  // The slope is followed only as far as the range end at 6; from there to 56 the ground stays
  // level at 8.0.
  const double ys[] = {5.0, 6.0, 7.0, 8.0, 8.0};  // 6.0 between, 8.0 continues the slope 0.5
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(p.points[i].x, xs[i]) << i;
    EXPECT_DOUBLE_EQ(p.points[i].level, ys[i]) << i;
  }
  EXPECT_EQ(p.points[0].surcharge, (Pair{0.0, 0.0}));
  // A point carries the load of the ground to its right. The range 2 to 6 therefore loads the
  // points at 2 and 4, while the point at 6, where it ends, already has zero.
  EXPECT_EQ(p.points[1].surcharge, (Pair{30.0, 15.0}));
  EXPECT_EQ(p.points[2].surcharge, (Pair{30.0, 15.0}));
  EXPECT_EQ(p.points[3].surcharge, (Pair{0.0, 0.0}));
}

TEST(SurfaceProfile, NoLineToExtendIsRefused) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  in.joken.land_layer_top = 5.0;
  in.tikei.count = 2;
  // Both points have x = 4, so they give no slope. The range 2 to 9 reaches beyond them on both
  // sides and cannot be placed without one.
  in.tikei.rows[0] = {4.0, 5.0};
  in.tikei.rows[1] = {4.0, 7.0};
  in.josai.count = 1;
  in.josai.rows[0] = {2.0, 9.0, {10.0, 10.0}};
  SurfaceProfile p;
  EXPECT_EQ(exit_text([&] { build_surface_profile(in, p); }),
            "error: (ERROR)-地表面形状の延長に必要な異なる２点がありません.\n");
  // A straight ground has no profile.
  in.swdat.ground_shape = 1;
  // The points and the range are still set, so the empty profile results from the ground shape
  // alone.
  SurfaceProfile none;
  build_surface_profile(in, none);
  EXPECT_EQ(none.count, 0);
}

TEST(ComputationRows, LevelsWeightsAndOverburden) {
  // Land list of a case: 999.99 above the ground, ground top 3.0, R.W.L. 1.0,
  // clay from -2 (C0 20, K 1 from reference 0) through DL -5 to -8, closing -20.
  englib::CalInput in;
  in.joken.land_layer_top = 3.0;
  in.joken.land_slope_angle = 10.0;
  in.add1.wall_friction_active = {15.0, 7.5};
  in.add1.wall_friction_passive = {-15.0, -7.5};
  in.swdat.clay_near_seabed_rule = 4;
  englib::LayerRow clay = layer(-2.0, 1, 16, 6, 16);
  clay.cohesion = 20.0;
  clay.cohesion_increase = 1.0;
  clay.cohesion_top = 22.0;
  clay.cohesion_bottom = 25.0;
  // The two clay rows are one layer cut at DL: the lower part starts with the 25 at which the
  // upper part ends.
  englib::LayerRow clay_lower = clay;
  clay_lower.top_level = -5.0;
  clay_lower.cohesion_top = 25.0;
  clay_lower.cohesion_bottom = 28.0;
  const englib::LayerTable land =
      table_of({layer(999.99, 0), layer(3.0, 0), layer(1.0, 0), clay, clay_lower, layer(-8.0, 0), layer(-20.0, 0)});
  const englib::LayerTable sea = table_of({layer(-5.0, 0, 18, 9, 19), layer(-20.0, 0)});
  PartialFactorSet set;
  set.wall_friction_factor = {0.9, 1.0};
  CaseTables t;
  // The special rows are handed over as indices into the lists: 1 is the ground top 3.0, 2 the
  // residual water level 1.0, and 0 on the sea side is DL.
  t.rows.ground_top_row = 1;
  t.rows.residual_water_row = 2;
  t.rows.passive_dl_row = 0;
  fill_layer_rows(in, 1, set, -5.0, land, sea, t);

  const auto& rows = t.active_layer_rows.rows;
  // The closing row counts too, so seven list rows give seven computation rows.
  EXPECT_EQ(t.active_layer_rows.count, 7);
  EXPECT_EQ(rows[6].level, -20.0);
  EXPECT_DOUBLE_EQ(rows[1].thickness, 2.0);
  // Wet above the R.W.L. row, submerged from it down.
  EXPECT_EQ(rows[1].unit_weight, 18.0);
  EXPECT_EQ(rows[2].unit_weight, 10.0);
  // Wall friction 15 x 0.9 = 13.5 (persistent), 7.5 x 1.0 (variable), radians.
  EXPECT_DOUBLE_EQ(rows[1].wall_friction[0], to_radians(13.5));
  EXPECT_DOUBLE_EQ(rows[1].wall_friction[1], to_radians(7.5));
  EXPECT_DOUBLE_EQ(rows[1].ground_slope, to_radians(10.0));
  // Overburden from the ground top: 0 / 36 / 66 / 84 / 102; nothing above it.
  EXPECT_EQ(rows[0].overburden, (Pair{0.0, 0.0}));
  // The steps are 2 x 18 = 36, 3 x 10 = 30 and twice 3 x 6 = 18. Each row starts with the bottom
  // value of the row above.
  EXPECT_EQ(rows[1].overburden, (Pair{0.0, 36.0}));
  EXPECT_EQ(rows[2].overburden, (Pair{36.0, 66.0}));
  EXPECT_EQ(rows[3].overburden, (Pair{66.0, 84.0}));
  EXPECT_EQ(rows[4].overburden, (Pair{84.0, 102.0}));
  // Clay rows with DL - 10 < level <= DL under rule 4: the clay at DL
  // (level -5): d = 84 + 0 x 6 = 84, (84, 84 + 6 x 10 = 144); cohesion at DL
  // (0 + 5) x 1 + 20 = 25 and at DL - 10 (0 + 15) + 20 = 35.
  EXPECT_EQ(rows[4].dl_overburden, (Pair{84.0, 144.0}));
  EXPECT_EQ(rows[4].dl_cohesion, (Pair{25.0, 35.0}));
  EXPECT_EQ(rows[3].dl_overburden, (Pair{0.0, 0.0}));  // -2 lies above DL
  EXPECT_EQ(rows[4].cohesion, (Pair{25.0, 28.0}));
  EXPECT_EQ(rows[4].wedge_angle_case, -1);

  // Sea side: the seabed slope and the wall angle negated; overburden from DL.
  const auto& sea_rows = t.passive_layer_rows.rows;
  EXPECT_EQ(t.passive_layer_rows.count, 2);
  EXPECT_EQ(sea_rows[0].unit_weight, 9.0);  // no L.W.L. row: submerged
  // From DL -5 to -20 the submerged weight gives 15 x 9 = 135.
  EXPECT_EQ(sea_rows[0].overburden, (Pair{0.0, 135.0}));
  EXPECT_DOUBLE_EQ(sea_rows[0].wall_friction[0], to_radians(-13.5));
}

// Stale contents of a row are blanked too, not just hidden behind a count of zero. Some fields
// return to a default other than zero, and a few inputs survive.
TEST(ComputationRows, ResetAndClearing) {
  CaseTables t;
  englib::LayerTable land = table_of({layer(3.0, 1), layer(-20.0, 0)});
  englib::LayerTable sea = land;
  t.rows.ground_top_row = 4;
  t.active_layer_rows.rows[0].liquefied = 1;
  t.active_layer_rows.rows[0].overburden = {1, 2};
  t.passive_layer_rows.rows[0].kh_method = 5;
  t.passive_layer_rows.rows[0].e0_input = 700;
  reset_calculation_counters(t, land, sea);
  clear_calculation_tables(t, land, sea);
  EXPECT_EQ(land.count, 0);
  // The empty value is -1, because 0 is a valid row index.
  EXPECT_EQ(t.rows.ground_top_row, -1);
  EXPECT_EQ(land.rows[0].subgrade_method, 1);
  EXPECT_EQ(land.rows[0].top_level, 0.0);
  EXPECT_EQ(t.active_layer_rows.rows[0].overburden, (Pair{0.0, 0.0}));
  EXPECT_EQ(t.active_layer_rows.rows[0].liquefied, 1);  // kept
  EXPECT_EQ(t.passive_layer_rows.rows[0].kh_method, 1);
  EXPECT_EQ(t.passive_layer_rows.rows[0].e0_input, 700.0);  // kept
}

TEST(ComputationRows, SituationRangeAndTokens) {
  englib::CalInput in;
  const int slot6[] = {1, 2, 3, 0};
  // The range is half open, with 0 for the persistent and 1 for the variable situation: {0, 1}
  // runs only the first, {1, 2} only the second, and both 3 and 0 run the two.
  const int want[][2] = {{0, 1}, {1, 2}, {0, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    in.swdat.situations = slot6[i];
    int first = -1, end = -1;
    get_state_range(in, first, end);
    EXPECT_EQ(first, want[i][0]);
    EXPECT_EQ(end, want[i][1]);
  }
  // Each call removes the token it returns from the line, so the calls must follow one another. A
  // quoted token keeps its quotes, and the blank inside it does not end it.
  std::string line = "  'two words' 1.5 - x";
  std::string token;
  take_next_token(line, token);
  EXPECT_EQ(token, "'two words'");
  take_next_token(line, token);
  EXPECT_EQ(token, "1.5");
  take_next_token(line, token);
  EXPECT_EQ(token, "-");
  EXPECT_EQ(line, " - x");  // a "-" token leaves the line as it is
  // The order of the arguments matters: "ab" matches the start of the longer "abc", but "abc" does
  // not match the shorter "ab".
  EXPECT_EQ(test_strings_equal("ab", "abc"), 1);
  EXPECT_EQ(test_strings_equal("abc", "ab"), 0);
  std::string open_quote = " 'no end";
  EXPECT_EQ(exit_text([&] { take_next_token(open_quote, token); }),
            "error: (ERROR)-対応する ' が検索できません.\n");
}

TEST(InputChecks, LevelOrder) {
  englib::CalInput in;
  in.tjkn1.superstructure_top = 3.0;
  in.joken.calculation_lower_limit = -20.0;
  englib::LayerTable land = table_of({layer(3.0, 0), layer(-2.0, 0), layer(-8.0, 0)});
  englib::LayerTable sea = table_of({layer(-5.0, 0), layer(-8.0, 0)});
  // The accepted starting point: land begins exactly at the superstructure top, sea exactly at DL,
  // and the lower limit lies below both lists. The cases below each disturb one of these.
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }), "(no exit) ");

  // Levels must fall strictly, so the repeated -2.0 is refused like a rising one.
  englib::LayerTable repeated = table_of({layer(3.0, 0), layer(-2.0, 0), layer(-2.0, 0)});
  EXPECT_EQ(exit_text([&] { check_level_order(in, repeated, sea, -5.0); }),
            "error: (ERROR)-陸側の土層の標高が逆転しています.\n");
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, repeated, -5.0); }),
            "error: (ERROR)-海側の土層の標高が逆転しています.\n");
  // DL -4.0 leaves a gap of 1 m above the first sea layer at -5.0.
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -4.0); }),
            "error: (ERROR)-海側土層の開始位置が設計海底面位置より下になっています.\n");
  // A lower limit equal to the last soil level stops; 0.001 below passes.
  in.joken.calculation_lower_limit = -8.0;
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-計算範囲下限高が陸側最終土層標高と等しいか高く設定されています.\n");
  in.joken.calculation_lower_limit = -8.001;
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }), "(no exit) ");
  // The land list now starts at 3.0, which is 1 m above the superstructure. The lower limit stays
  // at the accepted -8.001, so it cannot cause the message.
  in.tjkn1.superstructure_top = 2.0;
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.\n");
}

TEST(InputChecks, ArbitraryPressureTablesStartAndEndAtTheLayers) {
  englib::CalInput in;
  in.add3.pressure_by_tables = 1;
  in.swdat.situations = 2;  // only the variable tables ndat2 (land) and ndat4 (sea)
  in.tjkn1.superstructure_top = 3.0;
  in.joken.land_layer_top = 3.0;
  in.joken.calculation_lower_limit = -20.0;
  const englib::LayerTable land = table_of({layer(3.0, 0)});
  const englib::LayerTable sea = table_of({layer(-5.0, 0)});
  // Writes a table of a single row, whose top and bottom are thus both the start and the end that
  // the check compares with the layers.
  auto set_table = [&](int index, double top, double bottom) {
    in.ndat[index].count = 1;
    in.ndat[index].rows[0].level = {top, bottom};
  };
  set_table(0, 99.0, 99.0);  // persistent table: not studied, not checked
  set_table(1, 3.0, -20.0);
  set_table(3, -5.0, -20.0);
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }), "(no exit) ");
  set_table(3, -4.0, -20.0);
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-任意土圧データの開始位置が受働側土層第１層目の高さではありません.\n");
  set_table(3, -5.0, -19.0);
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-任意土圧データの終了位置が最終土層下限高さではありません.\n");
  // The sea table still ends at the wrong -19.0, yet the message is about the land table: land is
  // checked first and the first mismatch ends the program.
  set_table(1, 3.0001, -20.0);  // levels compare exactly
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-任意土圧データの開始位置が地表面天端高さではありません.\n");
}

TEST(InputChecks, EmbankmentOfAnArbitraryGround) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  in.tjkn1.superstructure_top = 3.0;
  in.joken.land_layer_top = 3.0;
  in.joken.calculation_lower_limit = -20.0;
  const englib::LayerTable land = table_of({layer(3.0, 0)});
  const englib::LayerTable sea = table_of({layer(-5.0, 0)});
  in.tikei.count = 2;
  in.tikei.rows[0] = {0.0, 3.0};
  // This point rises 1 m above the ground top 3.0, so soil is needed to fill the space between,
  // and that is what the embankment rows describe.
  in.tikei.rows[1] = {5.0, 4.0};
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-盛土の土層が検出できません.\n");
  in.morid.count = 1;
  // 3.5 does not reach the highest ground point 4.0. Raising the row to 4.0 below makes the same
  // input valid.
  in.morid.rows[0] = {3.5, 18, 10, 20};
  EXPECT_NE(exit_text([&] { check_level_order(in, land, sea, -5.0); }).find("盛土の開始ﾚﾍﾞﾙ"), std::string::npos);
  in.morid.rows[0].top_level = 4.0;
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }), "(no exit) ");
  // All points at the ground top: embankment rows are refused.
  in.tikei.rows[1].y = 3.0;
  EXPECT_EQ(exit_text([&] { check_level_order(in, land, sea, -5.0); }),
            "error: (ERROR)-地表面形状のレベルが天端位置の場合、盛土土層は必要ありません.\n");
}

TEST(InputChecks, SurchargeRangesOverlapOnlyWhereTheyShareGround) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  // A zero here, or a zero collapse angle of clay on arbitrary ground, would raise a question that
  // ends the run before the ranges could be judged.
  in.joken.water_unit_weight = 10.0;
  in.add2.clay_collapse_angle_persistent = {45, 45};
  const englib::LayerTable land = table_of({layer(3.0, 0)});
  PartialFactorSet set;
  CaseRows rows;
  in.josai.count = 3;
  // Entered right to left and touching: valid.
  in.josai.rows[0] = {10.0, 15.0, {}};
  in.josai.rows[1] = {5.0, 10.0, {}};
  in.josai.rows[2] = {0.0, 5.0, {}};
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 0, 0, set, land, -5.0, rows); }), "(no exit) ");
  // A range inside a longer one overlaps it.
  in.josai.rows[2] = {11.0, 12.0, {}};
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 0, 0, set, land, -5.0, rows); }),
            "error: (ERROR)-上載荷重が重複しています。\n");
}

TEST(InputChecks, QuestionsAndFactorsOfTheCase) {
  englib::CalInput in;
  in.joken.water_unit_weight = 0.0;
  // The clay from -8 to -12 has DL -10 in its middle, which the straddling check further down
  // relies on.
  const englib::LayerTable land = table_of({layer(3.0, 0), layer(-8.0, 1), layer(-12.0, 0)});
  PartialFactorSet set;
  CaseRows rows;
  const std::string question =
      "waring: 水の単位体積重量に0.0が設定されています．\n\n計算を続行した場合、残留水圧が作用しません．\n\n"
      "このまま続行しますか？\n";
  // With no answer given, a question ends the program just as an error does.
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 0, 1, set, land, -10.0, rows); }), question);
  {
    testutil::AnswerAll yes("yes");
    EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 0, 1, set, land, -10.0, rows); }),
              "(no exit) " + question);
  }
  // The variable situation does not ask.
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 1, 0, set, land, -10.0, rows); }), "(no exit) ");

  // Clay straddling DL is noted unless the DL rule is 2.
  in.swdat.clay_near_seabed_rule = 1;
  check_calculation_inputs(in, 1, 0, set, land, -10.0, rows);
  EXPECT_EQ(rows.clay_straddles_dl, 1);
  in.swdat.clay_near_seabed_rule = 2;
  check_calculation_inputs(in, 1, 0, set, land, -10.0, rows);
  // The same rows object held 1 from the call before, so the check clears the flag as well as
  // setting it.
  EXPECT_EQ(rows.clay_straddles_dl, 0);

  // Liquefaction: every factor on its own must be 1.0, even when the
  // product is (0.8 x 1.25 = 1.0).
  in.add3.liquefaction = 1;
  set.tan_phi_factor = 0.8;
  set.cohesion_factor = 1.25;
  const std::string refused = "error: (ERROR)-液状化を考慮する場合、部分係数は1.0である必要があります.\n";
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 1, 1, set, land, -10.0, rows); }), refused);
  set.tan_phi_factor = set.cohesion_factor = 1.0;
  // A deviation of 0.0005 still counts as 1.0, so the comparison has a tolerance.
  set.wall_friction_factor[1] = 1.0005;
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 1, 1, set, land, -10.0, rows); }), "(no exit) ");
  // The characteristic case is not checked.
  set.wall_friction_factor[1] = 0.9;
  // 0.9 is well outside that tolerance and passes only because the fourth argument's neighbour,
  // the case number, is 0.
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 1, 0, set, land, -10.0, rows); }), "(no exit) ");

  // Arbitrary ground with no default collapse angle of clay for the situation.
  in.add3.liquefaction = 0;
  in.swdat.ground_shape = 2;
  EXPECT_EQ(exit_text([&] { check_calculation_inputs(in, 1, 0, set, land, -10.0, rows); }),
            "waring: 粘性土崩壊角既定値(地震時)に0.0が設定されています．\n\n"
            "このまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\n"
            "このまま続行しますか？\n");
  // Back to straight ground, or the collapse angle question would end the run before the river
  // mode check is seen.
  in.swdat.ground_shape = 1;

  in.swdat.mode = 1;
  in.neire.apparent_seismic_rule = 3;
  EXPECT_NE(exit_text([&] { check_calculation_inputs(in, 1, 0, set, land, -10.0, rows); }).find("河川モード"),
            std::string::npos);
}

TEST(InputChecks, SwitchesZeroWhatTheyMakeIrrelevant) {
  englib::CalInput in;
  // Only the persistent situation is studied, so the second value of each surcharge pair, the
  // variable one, has to become zero while the first stays.
  in.swdat.situations = 1;
  in.joken.land_surcharge = {10, 5};
  in.add3.sea_surcharge = {3, 2};
  in.tugit = {0.8, 0.7, 0.6};
  in.add3.pressure_by_tables = 1;
  in.add3.liquefaction = 1;
  in.swdat.ground_shape = 2;
  in.swdat.clay_near_seabed_rule = 4;
  // The inputs above contradict one another on purpose; this call settles them in place, before
  // anything is computed from them.
  normalize_switch_inputs(in);
  EXPECT_EQ(in.joken.land_surcharge, (std::array<double, 2>{10, 0}));
  EXPECT_EQ(in.add3.sea_surcharge, (std::array<double, 2>{3, 0}));
  // The switched-off value of this factor is 1.0, not zero, and the DL rule likewise falls back to
  // 2 and the ground shape to 1.
  EXPECT_EQ(in.tugit.section_modulus, 1.0);
  EXPECT_EQ(in.swdat.ground_shape, 1);
  EXPECT_EQ(in.swdat.clay_near_seabed_rule, 2);
  EXPECT_EQ(in.add3.liquefaction, 0);
}
