// External forces of a case from "GAIRYOK.DAT", the load diagram and the
// moment at a depth.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nemrat_test_util.h"
#include "platform/numeric.h"
#include "platform/text.h"

using namespace nemrat;
using nemrat_test::fatal_text;
using nemrat_test::reset_run;

namespace {

const char* kMessage70 = "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)がオープンできません.\n";

// Input of the completed-state fixture: dynamic water acts and L.W.L. (0.0)
// lies above the variable situation's DL (-5.0).
void completed_input() {
  reset_run(1);
  englib::cal_input.nirt.hydrodynamic_pressure = 1;
  englib::cal_input.joken.lwl = 0.0;
  englib::cal_input.joken.design_seabed = {-5.0, -5.0};
}

struct Case {
  LoadDiagram first, second, diagram;
};

// Reads the next section and builds its load diagram.
void read_case(GairyokFile& file, Case& c, int s, int p) {
  read_gairyok_section(file, c.first, c.second, s, p);
  build_load_diagram(c.first, c.second, gairyok_work.other_forces, c.diagram,
                     gairyok_work.virtual_seabed_level[static_cast<std::size_t>(s)]);
}

DepthMoment at(LoadDiagram& d, double z) { return compute_depth_moment(1, d, z, 0, 0); }

// A diagram in levels from (top, bottom, top pressure, bottom pressure) rows.
LoadDiagram levels(std::initializer_list<std::array<double, 4>> rows) {
  LoadDiagram d;
  for (const auto& r : rows) {
    const auto k = static_cast<std::size_t>(d.segment_count++);
    d.depth[k] = {r[0], r[1]};
    d.pressure[k] = {r[2], r[3]};
  }
  return d;
}

// The net diagram of the completed fixture: ref +3.0, pressures 0 -> 10 to
// level 0.0, 10 -> 20 to -5.0, 20 -> 0 to -8.0 (the virtual seabed), below it
// 0 -> -10.
LoadDiagram fixture_net() {
  return levels({{3, 0, 0, 10}, {0, -5, 10, 20}, {-5, -8, 20, 0}, {-8, -12, 0, -10}});
}

}  // namespace

TEST(GairyokSections, CompletedStateFourSections) {
  vkstest::ScratchDir dir;
  std::filesystem::copy_file(nemrat_test::fixture("gairyok_completed.dat"), "GAIRYOK.DAT");
  completed_input();
  stage = read_gairyok_stage();
  EXPECT_EQ(stage, 0);
  GairyokFile file;
  skip_gairyok_stage_line(file);
  GairyokWork& w = gairyok_work;
  Case c;

  // Persistent, characteristic values. Hand calculation about depth z below
  // ref +3.0, the force 5.0 at level 1.0 (depth 2), moments negative:
  //  z = 3:   triangle 0 -> 10 over 3 m, 15 at depth 2, arm 1: 15; force 5 x 1
  //           -> M = -20, S = -(15 + 5) = -20
  //  z = 5.5: 15 x 3.5 + 5 x 3.5 + 10 x 2.5 x 1.25 + 5 x 2.5 / 2 x 2.5 / 3
  //           = 52.5 + 17.5 + 31.25 + 5.2083 = 106.4583
  //  z = 11:  15 x 9 + 50 x 5.5 + 25 x 4.6667 + 30 x 2 + 5 x 9 = 631.6667,
  //           S = -(15 + 50 + 25 + 30 + 5) = -125
  read_case(file, c, 0, 0);
  EXPECT_EQ(w.seabed_layer_row, 1);
  EXPECT_EQ(w.work_layer_count, 3);
  EXPECT_EQ(w.work_layers[1].level, -8.0);
  EXPECT_EQ(w.work_layers[1].kh_design[0], 10000.0);
  EXPECT_EQ(w.force_segment_count, 2);
  EXPECT_EQ(w.force_segments[1].force, 75.0);
  EXPECT_EQ(w.force_resultant[1], 586.667);
  EXPECT_EQ(w.active_level_count, 3);
  EXPECT_EQ(w.active_levels[1].value[1], 20.0);
  EXPECT_EQ(w.passive_level_values[2][1], 35.0);
  EXPECT_EQ(w.other_forces.count, 1);
  EXPECT_EQ(w.other_forces.reference_level, 3.0);
  EXPECT_EQ(w.section_factor_flag, 0);
  EXPECT_EQ(c.diagram.segment_count, 5);  // dummy, 0-2 and 2-3 (split), 3-8, 8-11
  auto m = at(c.diagram, 3.0);
  EXPECT_NEAR(m.moment, -20.0, 1e-9);
  EXPECT_NEAR(m.shear, -20.0, 1e-9);
  EXPECT_NEAR(at(c.diagram, 5.5).moment, -106.458333, 1e-6);
  m = at(c.diagram, 11.0);
  EXPECT_NEAR(m.moment, -631.666667, 1e-6);
  EXPECT_NEAR(m.shear, -125.0, 1e-9);
  // At the force's depth its load counts in the shear; just above it not
  // (pressure 0 -> 6.667 over 2 m: 6.667).
  EXPECT_NEAR(at(c.diagram, 2.0).shear, -6.666667 - 5.0, 1e-6);
  EXPECT_NEAR(at(c.diagram, 1.99999).shear, -6.666667, 1e-4);

  // Persistent, design values: virtual seabed -5.0 (depth 8):
  // 15 x 6 + 5 x 6 + 50 x 2.5 + 25 x 5 / 3 = 286.6667.
  read_case(file, c, 0, 1);
  EXPECT_EQ(w.virtual_seabed_level[0], -5.0);
  EXPECT_EQ(w.characteristic_seabed_level[0], -8.0);
  EXPECT_EQ(w.seabed_reaction_limit[0], 150.0);
  EXPECT_EQ(w.section_factor_flag, 1);
  EXPECT_EQ(c.diagram.segment_count, 4);
  EXPECT_NEAR(at(c.diagram, 8.0).moment, -286.666667, 1e-6);

  // Variable situation: the dynamic-water group, and dynamic water pressure
  // from L.W.L. 0.0 (depth 3): 0 -> 6 to depth 6, 6 -> 8 to depth 8. At the
  // virtual seabed (depth 11): net 586.6667 (no force here) plus
  // 9 x 6 + 12 x 4 + 2 x 3.6667 = 109.3333 -> M = -696.0, S = -(120 + 23).
  read_case(file, c, 1, 0);
  EXPECT_EQ(w.dynamic_water_count, 2);
  EXPECT_EQ(w.dynamic_water_segments[1].force, 14.0);
  EXPECT_EQ(w.other_forces.count, 0);
  EXPECT_EQ(c.second.segment_count, 2);
  m = at(c.diagram, 11.0);
  EXPECT_NEAR(m.moment, -696.0, 1e-6);
  EXPECT_NEAR(m.shear, -143.0, 1e-9);
  // The persistent values of the layer rows are kept beside the variable ones.
  EXPECT_EQ(w.work_layers[0].kh_design[1], 6000.0);
  EXPECT_EQ(w.virtual_seabed_level[0], -5.0);

  read_case(file, c, 1, 1);
  EXPECT_EQ(w.seabed_reaction_limit[1], 170.0);
  EXPECT_NEAR(at(c.diagram, 11.0).moment, -696.0, 1e-6);
}

TEST(GairyokSections, DynamicWaterGroupOnlyUnderItsCondition) {
  // With L.W.L. below the variable situation's DL the writer leaves the
  // group out; the fixture holds it, so the third section is out of step.
  vkstest::ScratchDir dir;
  std::filesystem::copy_file(nemrat_test::fixture("gairyok_completed.dat"), "GAIRYOK.DAT");
  completed_input();
  englib::cal_input.joken.lwl = -6.0;
  stage = 0;
  GairyokFile file;
  skip_gairyok_stage_line(file);
  LoadDiagram a, b;
  read_gairyok_section(file, a, b, 0, 0);
  read_gairyok_section(file, a, b, 0, 1);
  // Line 70 holds the dynamic-water count "2" where the level count and
  // index are due.
  EXPECT_EQ(fatal_text([&] { read_gairyok_section(file, a, b, 1, 0); }),
            "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)の70行目が計算のケースと合いません.\n");
}

TEST(GairyokSections, WaveFormWithHydrostaticPressure) {
  vkstest::ScratchDir dir;
  std::filesystem::copy_file(nemrat_test::fixture("gairyok_wave.dat"), "GAIRYOK.DAT");
  reset_run(1);
  englib::cal_input.wavt.still_water_pressure = 1;
  stage = read_gairyok_stage();
  EXPECT_EQ(stage, 1);
  GairyokFile file;
  skip_gairyok_stage_line(file);
  GairyokWork& w = gairyok_work;
  w.dynamic_water_count = 7;
  Case c;
  read_case(file, c, 0, 0);
  EXPECT_EQ(w.dynamic_water_count, 0);
  EXPECT_EQ(w.hydrostatic_resultant[1], 250.0);
  EXPECT_EQ(w.seabed_reaction_limit[0], 0.0);
  EXPECT_EQ(c.second.segment_count, 1);
  // Wave pressure from the crest +5.0: 0 -> 30 to +2.0 (depth 3), 30 -> 20 to
  // -8.0 (depth 13), nothing to the seabed -10.0 (depth 15); hydrostatic
  // pressure 0 -> 50 from +2.0 to -8.0 adds to the middle segment (30 -> 70).
  //  z = 13: 45 x 11 + 300 x 5 + 200 x 10/3 = 2661.6667, S = -545
  //  z = 15: 2661.6667 + 545 x 2 = 3751.6667
  //  z = 8:  45 x 6 + 150 x 2.5 + 50 x 5/3 = 728.3333
  auto m = at(c.diagram, 13.0);
  EXPECT_NEAR(m.moment, -2661.666667, 1e-6);
  EXPECT_NEAR(m.shear, -545.0, 1e-9);
  EXPECT_NEAR(at(c.diagram, 15.0).moment, -3751.666667, 1e-6);
  EXPECT_NEAR(at(c.diagram, 8.0).moment, -728.333333, 1e-6);

  read_case(file, c, 0, 1);
  EXPECT_EQ(w.section_factor_flag, 1);
  EXPECT_EQ(w.characteristic_seabed_level[0], -10.0);
}

// A variable-situation section as large as the earth-pressure calculator's
// tables allow (25 layer rows, 170 force pieces of each kind, 85 level rows,
// a net diagram of 84 segments, 5 other forces and a dynamic-water diagram
// of 49 segments) is read whole, and its case diagram holds every segment.
TEST(GairyokSections, SectionAtEveryCapacityOfTheCalculator) {
  vkstest::ScratchDir dir;
  completed_input();
  stage = 0;
  std::string t = "0\n#\n";
  t += "3,25,170\n";
  for (int r = 0; r < 25; ++r)
    t += platform::cformat("%d.0,1.0,0,0.5,1\n", -r) + "10.0,0,5000.0,1.0,5000.0,5000.0,0.0,0.0,0.0\n";
  for (int r = 0; r < 170; ++r) t += platform::cformat("%d.0,1.0\n", r);
  t += "170.0,1000.0,5.0\n-84.0,150.0\n";
  t += "170\n";
  for (int r = 0; r < 170; ++r) t += platform::cformat("%d.0,2.0\n", r);
  t += "85,0\n";
  for (int r = 0; r < 2 * 85; ++r) t += platform::cformat("%d.0,1.0,1.0\n", -(r % 85));
  // Net pressure 1 over 1 m segments from level 0 down to -84 (ref 0, so
  // depth = -level).
  t += "84\n";
  for (int r = 0; r < 84; ++r) t += platform::cformat("%d.0,%d.0,1.0,1.0\n", -r, -r - 1);
  // Forces of 10 at levels -60.25 .. -64.25, each inside a net segment.
  t += "5\n";
  for (int r = 0; r < 5; ++r) t += platform::cformat("%.2f,10.0\n", -60.25 - r);
  // Dynamic water 2 from 0 down to -48.5, its boundaries at the half metres.
  t += "49\n0.0,-0.5,2.0,2.0\n";
  for (int r = 1; r < 49; ++r) t += platform::cformat("%.1f,%.1f,2.0,2.0\n", 0.5 - r, -0.5 - r);
  t += "0\n";
  vkstest::write_bytes("GAIRYOK.DAT", t);

  GairyokFile file;
  skip_gairyok_stage_line(file);
  Case c;
  read_case(file, c, 1, 0);
  check_gairyok_end(file);
  const GairyokWork& w = gairyok_work;
  EXPECT_EQ(w.work_layer_count, 25);
  EXPECT_EQ(w.work_layers[24].level, -24.0);
  EXPECT_EQ(w.force_segment_count, 170);
  EXPECT_EQ(w.force_segments[169].arm, 169.0);
  EXPECT_EQ(w.dynamic_water_count, 170);
  EXPECT_EQ(w.dynamic_water_segments[169].arm, 169.0);
  EXPECT_EQ(w.active_level_count, 85);
  EXPECT_EQ(w.active_levels[84].level, -84.0);
  EXPECT_EQ(w.passive_level_values[84][1], 1.0);
  EXPECT_EQ(c.first.segment_count, 84);
  EXPECT_EQ(c.second.segment_count, 49);
  EXPECT_EQ(w.other_forces.count, 5);
  // The dummy, 84 + 49 segments cut at every boundary of either, and one
  // split per force: 139.
  EXPECT_EQ(c.diagram.segment_count, 139);
  // At the bottom (depth 84): net 1 x 84 about 42, water 2 x 48.5 = 97 about
  // 84 - 24.25 = 59.75, forces 10 at arms 23.75 .. 19.75 (108.75 x 10):
  // M = -(3528 + 5795.75 + 1087.5) = -10411.25, S = -(84 + 97 + 50) = -231.
  const auto m = at(c.diagram, 84.0);
  EXPECT_NEAR(m.moment, -10411.25, 1e-6);
  EXPECT_NEAR(m.shear, -231.0, 1e-9);
}

// A file cut short says so and names the line it lacks; a line that is not
// what the case calls for names that line. Only a missing file is message
// 70 ("cannot be opened"). The fixture's sections begin at lines 2, 30, 58
// and 90; line 3 holds the first counts, 21 the first diagram's count, 27
// the first other force.
TEST(GairyokSections, ShortOrForeignFilesNameTheFileAndTheLine) {
  vkstest::ScratchDir dir;
  const std::string whole = vkstest::read_bytes(nemrat_test::fixture("gairyok_completed.dat"));
  auto read_all = [] {
    GairyokFile file;
    skip_gairyok_stage_line(file);
    LoadDiagram a, b;
    for (int s = 0; s < 2; ++s)
      for (int p = 0; p < 2; ++p) read_gairyok_section(file, a, b, s, p);
  };
  completed_input();
  stage = 0;
  struct Cut {
    const char* what;
    std::string text;
    std::string message;
  };
  const std::string file = "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)";
  const std::string diagram = "4\n3.000000,0.000000,0.000000,10.000000\n";
  std::string over = whole;
  over.replace(over.find(diagram), 2, "85\n");
  std::string negative = whole;
  negative.replace(negative.find(diagram), 2, "-1\n");
  std::string layers = whole;
  layers.replace(layers.find("1,3,2\n"), 6, "1,26,2\n");
  std::string short_line = whole;
  short_line.replace(short_line.find("1.000000,5.000000\n"), 18, "1.000000\n");
  const Cut cuts[] = {
      // The last two lines (the second diagram's last row and the flag) gone.
      {"ends inside the last section", whole.substr(0, whole.size() - 40), file + "が途中で終わっています(120行目).\n"},
      {"ends after three sections", whole.substr(0, whole.rfind(platform::utf8_to_cp932("#  地震時(応力計算)"))),
       file + "が途中で終わっています(90行目).\n"},
      // Beyond the tables of the earth-pressure calculator: the table is named.
      {"85 diagram rows", over, file + "の21行目の外力の荷重分布の区間の数が上限(84件)を超えています.\n"},
      {"26 layer rows", layers, file + "の3行目の受働側土層の数が上限(25件)を超えています.\n"},
      {"a negative count", negative, file + "の21行目が計算のケースと合いません.\n"},
      {"a force line with one value", short_line, file + "の27行目が計算のケースと合いません.\n"},
      {"only the stage line", "0\n", file + "が途中で終わっています(2行目).\n"},
      {"a value line in place of a heading", "0\n1,3,2\n", file + "の2行目が計算のケースと合いません.\n"},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.what);
    vkstest::write_bytes("GAIRYOK.DAT", c.text);
    EXPECT_EQ(fatal_text(read_all), c.message);
  }
  std::filesystem::remove("GAIRYOK.DAT");
  EXPECT_EQ(fatal_text([] { read_gairyok_stage(); }), kMessage70);
}

TEST(LoadDiagramBuild, NetDiagramAloneEndsAtTheVirtualSeabed) {
  const LoadDiagram net = fixture_net();
  const LoadDiagram none;
  OtherForceList forces;
  LoadDiagram d;
  build_load_diagram(net, none, forces, d, -8.0);
  ASSERT_EQ(d.segment_count, 4);
  EXPECT_EQ(d.depth[0], (std::array<double, 2>{-999.9, 0.0}));
  EXPECT_EQ(d.depth[1], (std::array<double, 2>{0.0, 3.0}));
  EXPECT_EQ(d.depth[3], (std::array<double, 2>{8.0, 11.0}));
  EXPECT_EQ(d.pressure[3], (std::array<double, 2>{20.0, 0.0}));
  EXPECT_EQ(forces.reference_level, 3.0);
  const auto top = at(d, 0.0);
  EXPECT_EQ(top.moment, 0.0);
  EXPECT_EQ(top.shear, 0.0);
}

TEST(LoadDiagramBuild, OtherForcesAtBoundariesAboveRefAndBelowTheSeabed) {
  const LoadDiagram net = fixture_net();
  const LoadDiagram none;
  OtherForceList forces;
  forces.count = 3;
  forces.level = {0.00005, 4.0, -9.0};  // at the 0.0 boundary, above ref, below the seabed
  forces.force = {7.0, 10.0, 99.0};
  LoadDiagram d;
  build_load_diagram(net, none, forces, d, -8.0);
  // No split at the boundary; the force above ref splits the dummy segment.
  ASSERT_EQ(d.segment_count, 5);
  EXPECT_EQ(d.depth[0][1], -1.0);
  EXPECT_EQ(d.point_load[0], 10.0);
  EXPECT_EQ(d.point_load[2], 7.0);  // bottom of the segment above the boundary
  EXPECT_EQ(d.point_load[4], 0.0);  // the deep force is dropped
  // z = 3: triangle 15 x 1 + 7 x 0 + 10 x (3 + 1) = 55; S = -(15 + 7 + 10).
  const auto m = at(d, 3.0);
  EXPECT_NEAR(m.moment, -55.0, 1e-9);
  EXPECT_NEAR(m.shear, -32.0, 1e-9);
  EXPECT_NEAR(at(d, 11.0).shear, -120.0 - 17.0, 1e-9);
}

TEST(LoadDiagramBuild, SecondDiagramCutInsideANetSegment) {
  // Dynamic water 0 -> 6 -> 9 from level 0.0 to -6.0, ending inside the
  // net segment -5 .. -8: the rest of that segment is kept. About depth 11:
  // net 586.6667 plus 9 x 6 + 18 x 3.5 + 4.5 x 3 = 130.5 -> 717.1667.
  const LoadDiagram net = fixture_net();
  const LoadDiagram dyn = levels({{0, -3, 0, 6}, {-3, -6, 6, 9}});
  OtherForceList forces;
  LoadDiagram d;
  build_load_diagram(net, dyn, forces, d, -8.0);
  EXPECT_EQ(d.segment_count, 6);
  const auto m = at(d, 11.0);
  EXPECT_NEAR(m.moment, -717.166667, 1e-6);
  EXPECT_NEAR(m.shear, -151.5, 1e-9);

  // A second diagram whose top is no boundary of the net diagram.
  const LoadDiagram off = levels({{-1, -3, 0, 6}});
  EXPECT_NE(fatal_text([&] { build_load_diagram(net, off, forces, d, -8.0); }).find("一致しません"),
            std::string::npos);
}

// A diagram built from sections the reader takes never overflows; one
// given more segments than any section makes names its capacity.
TEST(LoadDiagramBuild, CapacityNamedWhenExceeded) {
  LoadDiagram net;
  const int n = kMaxDiagramSegments - 1;
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    net.depth[i] = {-static_cast<double>(k), -static_cast<double>(k + 1)};
    net.pressure[i] = {1.0, 1.0};
  }
  net.segment_count = n;
  const LoadDiagram none;
  OtherForceList forces;
  LoadDiagram d;
  build_load_diagram(net, none, forces, d, -n);
  EXPECT_EQ(d.segment_count, kMaxDiagramSegments);
  forces.count = 1;
  forces.level[0] = -10.5;
  EXPECT_EQ(fatal_text([&] { build_load_diagram(net, none, forces, d, -n); }),
            "error: (ERROR)-曲げモーメント図作図用荷重データの区間数が184を超えました.\n");
}

TEST(DepthMoment, TruncateAndRoundedVariants) {
  const LoadDiagram net = fixture_net();
  const LoadDiagram none;
  OtherForceList forces;
  LoadDiagram d;
  build_load_diagram(net, none, forces, d, -8.0);
  LoadDiagram cut = d;
  const auto first = compute_depth_moment(1, cut, 5.5, 1, 0);
  EXPECT_EQ(cut.segment_count, 3);
  EXPECT_EQ(cut.depth[2][1], 5.5);
  EXPECT_EQ(cut.pressure[2][1], 15.0);
  const auto again = compute_depth_moment(1, cut, 5.5, 1, 0);
  EXPECT_NEAR(again.moment, first.moment, 1e-12);
  // 15 x 3.5 + 25 x 1.25 + 6.25 x 0.8333 = 88.9583 (no force here).
  EXPECT_NEAR(first.moment, -88.958333, 1e-6);
  // Rounded terms: 15 x 3.5 = 52.5, 12.5 x 1.667 = 20.8375 -> 20.838 (r),
  // 18.75 x 0.833 = 15.61875 -> 15.619 (r): 88.957.
  EXPECT_NEAR(compute_depth_moment(1, d, 5.5, 0, 1).moment, -88.957, 1e-9);

  // A head load acts from depth 0 below it.
  d.head_load = 10.0;
  const auto head = at(d, 3.0);
  EXPECT_EQ(head.head_applied, 1);
  EXPECT_NEAR(head.moment_before_head, -15.0, 1e-9);
  EXPECT_NEAR(head.moment, -15.0 + 30.0, 1e-9);
}

TEST(DepthMoment, ZeroLengthInterpolationGivesTheFirstValue) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(interpolate_linear(2.0, 7.0, 2.0, 9.0, 2.0), 7.0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: (ERROR)-一次補間の計算で元の長さが0.0になっています.\n");
  EXPECT_EQ(interpolate_linear(0.0, 0.0, 4.0, 8.0, 1.0), 2.0);
}
