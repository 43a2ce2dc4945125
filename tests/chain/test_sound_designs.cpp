// Walls that exist must run: each design below is one an engineer builds
// (rubble and rockfill, clay, slopes, the limits of the standards' values,
// river walls, every kind of pile, every embedment method and every way to
// the subgrade coefficient, every wave formula, liquefaction, cathodic
// protection, an arbitrary ground, given earth pressures, heavy loads),
// and each runs every program of its stage, from the first to the report,
// with exit code 0, the pile it adopts passing every check the run makes.
//
// Levels are relative to a datum: each design also runs moved 40 m and
// 300 m up (an inland river on T.P. levels), and there adopts the same pile
// with the same length and the same checks, its toe moved with it. A bound
// or rule drawn too tight refuses a design; a level taken as absolute stops
// or moves a result.
//
// The shipped template runs too, written by the front end in each
// combination of stage, mode and pile its screens offer, and moved up as
// the designs are.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "datum_move.h"
#include "input_lines.h"
#include "platform/numeric.h"
#include "template_input.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using chaintest::InputLines;

// ---------------------------------------------------------------------------
// Building blocks of the designs

// The sample's layer lines (top, wet, submerged, saturated, soil type, phi,
// C0, K, method, N, kh, E0).
InputLines& layers(InputLines& in, const char* tag, std::initializer_list<const char*> rows) {
  std::erase_if(in.lines(), [tag](const std::string& l) { return chaintest::tag_of(l) == tag; });
  for (const char* r : rows) in.add(std::string(tag) + "," + r);
  return in;
}

// Every layer of a side (sdatu land, jdatu sea) takes its subgrade
// coefficient by `code`, with what the code reads besides the layer's N: a
// typed kh (code 1) of 2000 N kN/m3, a typed E0 (code 6) of 2800 N kN/m2
// (the relation the road-bridge method itself takes from N), and for the
// road-bridge codes 5 and 6 the loading width of a sheet-pile wall, 10 m.
void subgrade_code(InputLines& in, const char* tag, int code) {
  for (std::string& l : in.lines()) {
    if (chaintest::tag_of(l) != tag) continue;
    const double n = chaintest::slot_number(l, 10);
    l = chaintest::with_slot(l, 9, std::to_string(code));
    if (code == 1) l = chaintest::with_slot(l, 11, platform::cformat("%.0f", 2000 * n));
    if (code == 6) l = chaintest::with_slot(l, 12, platform::cformat("%.0f", 2800 * n));
  }
  if (code == 5 || code == 6) in.set("nir_t", std::string_view(tag) == "sdatu" ? 8 : 9, "10");
}

// Steel pipe sheet piles, the candidates from 800 to 1500 mm (L-T joints).
InputLines& pipe_piles(InputLines& in) {
  in.set("joken", 17, "4");
  for (const char* d : {"800 , 12", "1000 , 12", "1200 , 14", "1500 , 16"})
    in.add(std::string("kokan, ") + d + " , 1 , 0 , 0 , 0 ");
  return in;
}

// The transfer matrix takes the pile down to a toe the engineer gives.
InputLines& transfer_matrix(InputLines& in, const char* method, const char* toe) {
  return in.set("swdat", 2, method).set("joken", 8, toe).set("cstm2", 1, ".1").set("cstm2", 2, "1");
}

// Wave lengths marked as computed: the dispersion value of the period at
// the depth the formula takes (tide level less h, or less d for Hiroi's
// depth at d), as the front end writes it to 2 decimals.
//   T 8 s: 4.3 m 49.58, 3.8 m 46.87, 3.0 m 42.01, 2.0 m 34.67
//   T 6 s: 3.8 m 34.01;  T 4 s: 2.5 m 17.71

// ---------------------------------------------------------------------------
// The designs

InputLines completed() { return chaintest::sample_input(); }
// The construction stage as the sample with it examines it (Goda at H.W.L.
// 1.8, H1/3 2, Hmax 3.6, T 8, L 60, hb -8), its displacements held to the
// completed state's 15 cm at the head and 5 cm at the virtual seabed.
InputLines construction_only() {
  return std::move(chaintest::sample_with_construction_stage(2).set("tjkn1", 6, "15").set("tjkn1", 13, "5"));
}
InputLines both_stages() {
  return std::move(chaintest::sample_with_construction_stage(3).set("tjkn1", 6, "15").set("tjkn1", 13, "5"));
}
InputLines river(InputLines in) { return std::move(in.set("swdat", 16, "1")); }
InputLines river_completed() { return river(completed()); }
InputLines river_construction() { return river(construction_only()); }
InputLines river_both_stages() { return river(both_stages()); }

// A self-standing sheet-pile revetment of a river on T.P. levels, in river
// mode: ground and crown +7.50 behind a coping at +7.80 on a pile top at
// +7.30, design water levels +6.00 and +4.00 (the residual level 2/3 up
// between them, +5.33), the riverbed +3.50, fresh water 9.8; fill and sand
// over dense gravelly sand, their submerged weights the wet ones less the
// river's water, kh by the Fukuoka-Uto chart; k 0.15 typed, and k' 0.30
// for the soil under water (k gamma_sat / (gamma_sat - 9.8) gives 0.31 for
// gamma_sat 19, 0.28 for 21).
InputLines river_on_tp_levels() {
  InputLines in = river_completed();
  in.replace("gyonm", "gyonm,\"○○川 右岸 自立式鋼矢板護岸 設計表\"")
      .replace("joken", "joken, 6 , 4 , 1 , 5.33 , 7.5 , 3.5 , 3.5 ,-12 ,-12 , 0 , 0 , 9.8 , 10 , 5 , 15 , 15 , 1 , 3 , "
                        "1 , 5 , 5 ")
      .replace("tjkn1", "tjkn1, 0 , 0 , 7.8 , 7.3 , 0 , 0 , 0 , 0 , 0 , 3.5 , 0 , 0 , 0 ")
      .replace("neire", "neire, 1 , 10 , 0 , 0 , 0 , .15 , 0 , 0 , 0 , 0 , .3 , 1 , 10 , 0 , 0 ")
      // What the switch to river mode fixes: the corroded section of the
      // displacement, the in-water moment, the corroded section's source.
      .set("cstm2", 3, "1")
      .set("cstm2", 5, "1")
      .set("cstm1", 6, "1");
  layers(in, "sdatu",
         {" 7.5 , 18 , 8.2 , 19 , 0 , 30 , 0 , 0 , 7 , 6 , 0 , 0 ", " 3.5 , 18 , 8.2 , 19 , 0 , 30 , 0 , 0 , 7 , 10 , 0 , 0 ",
          "-2 , 20 , 10.2 , 21 , 0 , 38 , 0 , 0 , 7 , 30 , 0 , 0 "});
  layers(in, "jdatu",
         {" 3.5 , 18 , 8.2 , 19 , 0 , 30 , 0 , 0 , 7 , 10 , 0 , 0 ", "-2 , 20 , 10.2 , 21 , 0 , 38 , 0 , 0 , 7 , 30 , 0 , 0 "});
  return in;
}

// The same revetment built in the river: the construction stage examines
// the design water level with a wind wave of 0.8 m (1.44 m highest), 4 s,
// in front of the riverbed; the land side holds the pile.
InputLines river_on_tp_levels_both_stages() {
  InputLines in = river_on_tp_levels();
  in.set("swdat", 13, "3")
      .set("tjkn1", 6, "15")
      .set("tjkn1", 13, "5")
      .replace("wavsw", "wavsw,\"任意水位\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ")
      .replace("wlvl_", "wlvl_, 1 , 3.5 , 3.5 , 3.5 , 2 , 0 , 3 , 3 , 3 , 3 ")
      .add("hwl__, 1 , .8 , 1.44 , 1 , 4 , 17.71 , 0 , 0 , 1 , 1 ");
  return in;
}

// Given earth pressures for the sample's layers (top, bottom, strength at
// the top, at the bottom, kN/m2), worked by hand: the active side by
// Coulomb's Ka (0.3014 for phi 30, 0.2478 for phi 35, delta 15) on the
// sample's surcharge of 10 and weights (18 above R.W.L. +1.2, 9.9 and
// 10.9 below), the passive side by Coulomb's Kp (4.977 for phi 30, 6.555
// for phi 35, delta -15) below the seabed -2; the variable situation's
// active side 1.4 times, its passive side 0.75 times the persistent one's.
// The partial factors are 1: the design tables equal them.
const char* const kLandPersistent[] = {"2.5 ,-2 , 3 , 19.6", "-2 ,-8 , 19.6 , 37.5", "-8 ,-20 , 30.8 , 63.2"};
const char* const kLandVariable[] = {"2.5 ,-2 , 4.2 , 27.5", "-2 ,-8 , 27.5 , 52.5", "-8 ,-20 , 43.2 , 88.6"};
const char* const kSeaPersistent[] = {"-2 ,-8 , 0 , 295.6", "-8 ,-20 , 389.4 , 1246.8"};
const char* const kSeaVariable[] = {"-2 ,-8 , 0 , 221.7", "-8 ,-20 , 292.1 , 935.1"};

void earth_pressure_tables(InputLines& in) {
  in.set("add_3", 6, "1");
  auto table = [&in](int k, const auto& rows) {
    for (const char* r : rows) in.add("ndat" + std::to_string(k) + ", " + r + " ");
  };
  for (int design = 0; design <= 4; design += 4) {
    table(1 + design, kLandPersistent);
    table(2 + design, kLandVariable);
    table(3 + design, kSeaPersistent);
    table(4 + design, kSeaVariable);
  }
}

// An embankment behind the wall: the ground level at +2.50 for 5 m, rising
// to +4.50 at 9 m (a 1:2 slope) and level beyond; a surcharge of 10 kN/m2
// (5 in the variable situation) up to the slope and on its crest.
void arbitrary_ground(InputLines& in, const char* surcharge_method) {
  in.set("swdat", 7, "2").set("swdat", 8, surcharge_method).set("joken", 10, "0");
  // The clay's default collapse angle: 45 degrees (below 0.01 the
  // calculators ask whether to go on).
  in.set("add_2", 1, "45").set("add_2", 3, "45");
  for (const char* p : {"0 , 2.5", "5 , 2.5", "9 , 4.5", "30 , 4.5"}) in.add(std::string("tikei, ") + p + " ");
  in.add("morid, 4.5 , 18 , 9.9 , 20 ").add("josai, 0 , 5 , 10 , 5 ").add("josai, 9 , 30 , 10 , 5 ");
}

struct SoundDesign {
  const char* name;  // the test's name
  const char* what;
  InputLines (*base)();
  void (*design)(InputLines&);
  const chaintest::ChainRun& chain;
  // A file beside the input (name, contents), or none.
  const char* file_name = nullptr;
  const char* file_text = nullptr;
};

void as_is(InputLines&) {}

const auto& kCompleted = chaintest::kCompletedChain;
const auto& kConstruction = chaintest::kConstructionChain;
const auto& kBoth = chaintest::kBothStagesChain;

const SoundDesign kSoundDesigns[] = {
    // --- the completed state: ground and soil
    {"Sample", "the sample", completed, as_is, kCompleted},
    {"RubbleOverRockfill", "rubble backfill of 40 degrees over rockfill of 45, gamma_sat 21-22", completed,
     [](InputLines& in) {
       layers(in, "sdatu",
              {" 2.5 , 18 , 10 , 20 , 0 , 40 , 0 , 0 , 3 , 10 , 16000 , 0 ",
               "-2 , 20 , 12 , 22 , 0 , 45 , 0 , 0 , 3 , 30 , 20000 , 0 ",
               "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 "});
       layers(in, "jdatu",
              {"-2 , 20 , 12 , 22 , 0 , 45 , 0 , 0 , 3 , 30 , 20000 , 0 ",
               "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 "});
     },
     kCompleted},
    {"ClayInFrontOnSand", "a clay of phi 0 and c in front, on sand", completed,
     [](InputLines& in) {
       layers(in, "jdatu",
              {"-2 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 4 , 20000 , 0 ",
               "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 "});
     },
     kCompleted},
    // A soft clay seabed without an N: its N comes from the cohesion at
    // each layer's middle, 20 kN/m2 at the seabed growing 1.5 a metre,
    // with qu = N / 80 (N/mm2), Terzaghi and Peck's N / 8 in kgf/cm2.
    {"SoftClaySeabedNFromCohesion", "a soft clay seabed, its N from its cohesion", completed,
     [](InputLines& in) {
       layers(in, "jdatu",
              {"-2 , 16 , 6 , 16 , 1 , 0 , 20 , 1.5 , 3 , 0 , 0 , 0 ",
               "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 0 , 0 "});
       in.set("tjkn1", 5, "-2").set("cstm1", 10, "80");
     },
     kCompleted},
    {"ClayBehindTheWall", "a clay of phi 0 behind the wall", completed,
     [](InputLines& in) { in.set("sdatu", 5, "1", 1).set("sdatu", 6, "0", 1).set("sdatu", 7, "30", 1).set("sdatu", 8, "2", 1); },
     kCompleted},
    {"SixLandLayers", "six land layers", completed,
     [](InputLines& in) {
       layers(in, "sdatu",
              {" 2.5 , 18 , 10 , 20 , 0 , 40 , 0 , 0 , 3 , 10 , 16000 , 0 ",
               " 1 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 ",
               "-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 ",
               "-4 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 4 , 20000 , 0 ",
               "-6 , 17 , 8 , 18 , 2 , 20 , 10 , 0 , 3 , 8 , 20000 , 0 ",
               "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 "});
       for (int i = 0; i < 3; ++i) in.add("ekisd, 0 , 0 , 0 , 0 , 0 ");
     },
     kCompleted},
    // GRULEN's passive pressure of a c-phi or clay layer (s + w + 2c)
    // takes no wall friction: its phi is no bound on delta.
    {"CPhiSeaLayerPhi12", "a c-phi sea layer of phi 12 under a passive delta of -15", completed,
     [](InputLines& in) { in.set("jdatu", 5, "2", 1).set("jdatu", 6, "12", 1).set("jdatu", 7, "20", 1); }, kCompleted},
    {"CPhiSeaLayerPhi17", "a c-phi sea layer of phi 17 with a tan(phi) factor of 0.85", completed,
     [](InputLines& in) {
       in.set("jdatu", 5, "2", 1).set("jdatu", 6, "17", 1).set("jdatu", 7, "20", 1).set("kbbn0", 1, ".85");
     },
     kCompleted},
    // The seabed slope is positive downward: -5 rises away from the wall.
    {"GroundAndSeabedRising", "gentle slopes: the ground rising 5 degrees, the seabed rising 5", completed,
     [](InputLines& in) { in.set("joken", 10, "5").set("joken", 11, "-5"); }, kCompleted},
    {"SeabedFalling", "a seabed falling 5 degrees away from the wall", completed,
     [](InputLines& in) { in.set("joken", 11, "5"); }, kCompleted},
    {"ArbitraryGround", "an embankment behind the wall, the surcharge at the seabed for all layers", completed,
     [](InputLines& in) { arbitrary_ground(in, "1"); }, kCompleted},
    {"ArbitraryGroundPerLayer", "an embankment behind the wall, the surcharge per layer", completed,
     [](InputLines& in) { arbitrary_ground(in, "2"); }, kCompleted},
    // River mode's embankment grid takes no saturated weight (it writes 0)
    // and the mode gives k' directly: 0.20 over k 0.12.
    {"RiverEmbankment", "an embankment behind a river wall, k' given", river_completed,
     [](InputLines& in) {
       arbitrary_ground(in, "1");
       in.replace("morid", "morid, 4.5 , 18 , 8.2 , 0 ").set("neire", 10, "0").set("neire", 11, ".2");
     },
     kCompleted},
    {"EarthPressureTables", "earth pressures given by tables, both sides, both situations", completed,
     earth_pressure_tables, kCompleted},
    // Liquefaction: the loose land sand of -2 to -8 (a slurry of 20 kN/m3)
    // and the sea sand in front of it, its N falling to 2; K 1.0 on both
    // sides. A site that liquefies takes a pipe-pile wall and deeper
    // ground.
    {"Liquefaction", "a liquefying sand on both sides, steel pipe sheet piles", completed,
     [](InputLines& in) {
       pipe_piles(in).set("joken", 8, "-30").set("joken", 9, "-30");
       in.set("add_3", 1, "1").set("add_3", 2, "1").set("add_3", 3, "1");
       in.set("ekisd", 1, "1", 1).set("ekisd", 2, "20", 1).set("ekijd", 1, "1", 0).set("ekijd", 3, "2", 0);
     },
     kCompleted},

    // --- the completed state: the standards' values and the calculation
    {"DeltaPhiOverThree", "delta = phi/3", completed,
     [](InputLines& in) { in.replace("add_1", "add_1, 10 ,-10 , 10 ,-10 , 0 , 0 , 0 "); }, kCompleted},
    {"FactoredDeltaAndTanPhi", "delta 15 with gamma_tan(phi) 0.85 and gamma_delta 0.9", completed,
     [](InputLines& in) { in.set("kbbn0", 1, ".85").set("kbbn0", 4, ".9").set("kbbn1", 1, ".85"); }, kCompleted},
    {"ApparentKEqualsK", "k' = k", completed, [](InputLines& in) { in.set("neire", 10, "0").set("neire", 11, ".12"); },
     kCompleted},
    {"FreshWater", "fresh water, 9.8", completed, [](InputLines& in) { in.set("joken", 12, "9.8"); }, kCompleted},
    {"PersistentOnly", "persistent situation only", completed, [](InputLines& in) { in.set("swdat", 6, "1"); },
     kCompleted},
    // A -5.5 m quay: H.W.L. +2.0, L.W.L. 0, ground +3.0 under a coping
    // at +3.0 on a pile top at +2.5, sand down to a dense sand at -12.
    {"DeeperQuay", "a -5.5 m quay on steel pipe sheet piles", completed,
     [](InputLines& in) {
       in.replace("joken", "joken, 2 , 0 , 1 , 1.33 , 3 ,-5.5 ,-5.5 ,-25 ,-25 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , "
                           "5 , 5 ")
           .replace("tjkn1", "tjkn1, 2.5 , 0 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-5.5 , 0 , 0 , 0 ");
       layers(in, "sdatu",
              {" 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 0 , 0 ", "-5.5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 0 , 0 ",
               "-12 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 25 , 0 , 0 "});
       layers(in, "jdatu",
              {"-5.5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 0 , 0 ",
               "-12 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 25 , 0 , 0 "});
       pipe_piles(in);
     },
     kCompleted},
    {"Surcharge200", "a surcharge of 200 kN/m2 (100 in the variable situation), steel pipe sheet piles", completed,
     [](InputLines& in) { pipe_piles(in).set("joken", 13, "200").set("joken", 14, "100"); }, kCompleted},
    {"Force300", "a tractive force of 300 kN/m at the coping (150 in the variable situation), steel pipe sheet piles",
     completed,
     [](InputLines& in) {
       pipe_piles(in).replace("etcjo", "etcjo,\"船舶の牽引力\", 300 , 2.5 ").replace("etcjs", "etcjs,\"船舶の牽引力\", 150 , 2.5 ");
     },
     kCompleted},

    // --- embedment methods. The sample takes Chang's method with the
    // layered rule (sum(beta l) = 3).
    {"ChangSingleMOverBeta3", "Chang, one mean kh: m/beta 3", completed,
     [](InputLines& in) { in.set("cstm2", 4, "3").set("cstm2", 9, "1"); }, kCompleted},
    // The least numerator in use, under both rules of the embedment.
    {"ChangSingleMOverBeta2p5", "Chang, one mean kh: m/beta 2.5", completed,
     [](InputLines& in) { in.set("cstm2", 4, "2.5").set("cstm2", 9, "1"); }, kCompleted},
    {"ChangLayeredSum2p5", "Chang, layered: sum(beta l) = 2.5", completed,
     [](InputLines& in) { in.set("cstm2", 4, "2.5").set("cstm2", 9, "0"); }, kCompleted},
    {"ChangSingleMOverBeta4", "Chang, one mean kh: m/beta 4", completed,
     [](InputLines& in) { in.set("cstm2", 4, "4").set("cstm2", 9, "1"); }, kCompleted},
    {"TransferMatrixLinear", "transfer matrix, linear springs, toe -11, free tip", completed,
     [](InputLines& in) { transfer_matrix(in, "2", "-11"); }, kCompleted},
    {"TransferMatrixLinearFixedTip", "transfer matrix, linear springs, toe -14, fixed tip", completed,
     [](InputLines& in) { transfer_matrix(in, "2", "-14").set("cstm2", 2, "3"); }, kCompleted},
    // A virtual seabed given a metre below the seabed and a toe 10 m under
    // it: the stiff pipe's moment keeps its sign down to its free tip.
    {"TransferMatrixGivenVirtualSeabed", "transfer matrix, steel pipe sheet piles, virtual seabed -3 given, toe -13",
     completed,
     [](InputLines& in) {
       transfer_matrix(pipe_piles(in), "2", "-13");
       in.set("add_1", 5, "1").set("add_1", 6, "-3").set("add_1", 7, "-3");
     },
     kCompleted},
    // The non-linear springs take kc = 540 N^0.648 (code 4), a pitch of 0.1 m.
    {"TransferMatrixNonlinear", "transfer matrix, non-linear springs (kc from N), toe -11, free tip", completed,
     [](InputLines& in) {
       transfer_matrix(in, "4", "-11");
       subgrade_code(in, "jdatu", 4);
     },
     kCompleted},
    {"TransferMatrixNonlinearHingedTip", "transfer matrix, non-linear springs (kc from N), toe -14, hinged tip",
     completed,
     [](InputLines& in) {
       transfer_matrix(in, "4", "-14").set("cstm2", 2, "2");
       subgrade_code(in, "jdatu", 4);
     },
     kCompleted},
    // The standard curves take one ground constant for the sea side, from
    // an average N of 10 (Kc = 540 x 10^0.648 = 2401.0 kN/m2.5) or an N
    // rising by 1 a metre (Ks = 592 x 1^0.654 = 592.0 kN/m3.5).
    {"StandardCurveC", "the C-type standard curve, Kc from N 10", completed,
     [](InputLines& in) { in.replace("neire", "neire, 1 , 10 , 1 , 2401 , 1 , .12 , .15 , 1 , .8 , 1 , 0 , 1 , 10 , 1 , 0 ").set("swdat", 2, "3"); },
     kCompleted},
    {"StandardCurveCGiven", "the C-type standard curve, Kc 3000 given", completed,
     [](InputLines& in) { in.replace("neire", "neire, 2 , 10 , 1 , 3000 , 1 , .12 , .15 , 1 , .8 , 1 , 0 , 1 , 10 , 1 , 0 ").set("swdat", 2, "3"); },
     kCompleted},
    {"StandardCurveS", "the S-type standard curve, Ks from an N rising by 1 a metre", completed,
     [](InputLines& in) { in.replace("neire", "neire, 1 , 10 , 3 , 1214.4 , 1 , .12 , .15 , 1 , .8 , 1 , 0 , 1 , 10 , 1 , 0 ").set("swdat", 2, "5"); },
     kCompleted},

    // --- the subgrade coefficient of the sea side (the completed state
    // takes it), by every code but 3 (the sample's), 4 (the non-linear
    // springs' above) and 7 (the river walls')
    {"SeaKhTyped", "the sea layers' kh typed", completed, [](InputLines& in) { subgrade_code(in, "jdatu", 1); },
     kCompleted},
    {"SeaKh1500N", "the sea layers' kh = 1500 N", completed, [](InputLines& in) { subgrade_code(in, "jdatu", 2); },
     kCompleted},
    {"SeaKhRoadBridgeN", "the sea layers' kh by the road-bridge method from N", completed,
     [](InputLines& in) { subgrade_code(in, "jdatu", 5); }, kCompleted},
    {"SeaKhRoadBridgeE0", "the sea layers' kh by the road-bridge method from E0", completed,
     [](InputLines& in) { subgrade_code(in, "jdatu", 6); }, kCompleted},
    {"SeaKhCorrelation", "the sea layers' kh = 3910 N^0.733", completed,
     [](InputLines& in) { subgrade_code(in, "jdatu", 8); }, kCompleted},

    // --- piles and their steel
    {"ZPiles", "Z piles", completed, [](InputLines& in) { in.set("joken", 17, "2"); }, kCompleted},
    // Z piles of a European steel: S355 (355 N/mm2) and E 210 kN/mm2 given.
    {"GivenYieldStressAndModulus", "Z piles of a yield stress of 355 and a Young's modulus of 210 given", completed,
     [](InputLines& in) {
       in.set("joken", 17, "2").set("tjkn1", 7, "355").set("tjkn1", 8, "355").set("tjkn1", 9, "355").set("tjkn1", 11, "210");
     },
     kCompleted},
    {"HatPiles", "hat-type piles", completed, [](InputLines& in) { in.set("joken", 17, "10"); }, kCompleted},
    {"SteelPipesWithJointCheck", "steel pipe sheet piles with the joint check", completed,
     [](InputLines& in) {
       in.set("joken", 17, "4").add("kokan, 1000 , 12 , 1 , 0 , 0 , 0 ").set("nir_t", 2, "1").set("nir_t", 14, ".21");
     },
     kCompleted},
    {"PcSheetPiles", "PC sheet piles (JIS)", completed, [](InputLines& in) { in.set("joken", 17, "6"); }, kCompleted},
    {"UserSection", "a user section with 90 % left", completed,
     [](InputLines& in) {
       in.set("joken", 17, "3").add("apdyt, 9001 ").set("fsyok", 11, "90").set("fsyok", 12, "90");
     },
     kCompleted, "KOUYAITA.APD", "KOUYAITA 1\n1\n9001,\"追加IVw\",56700,2700,0,600,225.5\n"},
    // The part in sea water protected at 90 % for the whole life of 50 years.
    {"CathodicProtection", "cathodic protection of the part in sea water", completed,
     [](InputLines& in) { in.set("cstm2", 6, "1").set("cstm2", 7, "90").set("cstm2", 8, "50"); }, kCompleted},

    // --- river walls
    {"RiverWall", "a river wall", river_completed, as_is, kCompleted},
    {"RiverWallOnTpLevels", "a river revetment on T.P. levels, kh by the Fukuoka-Uto chart", river_on_tp_levels,
     as_is, kCompleted},
    {"RiverWallOnTpLevelsBothStages", "the river revetment on T.P. levels, both stages", river_on_tp_levels_both_stages,
     as_is, kBoth},
    // A low-water revetment under the design flood: H.W.L. +8.50 over its
    // coping at +7.80, L.W.L. +6.00, the residual level 2/3 up, +7.67.
    {"RiverWallUnderTheFlood", "the river revetment on T.P. levels under a design flood above its coping",
     river_on_tp_levels,
     [](InputLines& in) { in.set("joken", 1, "8.5").set("joken", 2, "6").set("joken", 4, "7.67"); }, kCompleted},
    // A wall whose coping (+2.50) lies under L.W.L. +2.70 and H.W.L. +3.20
    // (the residual level 2/3 up, +3.03): the land water submerges the
    // ground, and the dynamic water pressure has its part above the coping.
    {"WallUnderItsWater", "a wall whose coping lies under L.W.L.", completed,
     [](InputLines& in) { in.set("joken", 1, "3.2").set("joken", 2, "2.7").set("joken", 4, "3.03"); }, kCompleted},

    // --- the construction stage
    {"GodaAtHwl", "Goda at H.W.L.", construction_only, as_is, kConstruction},
    {"GodaLambda1Lambda2Zero", "Goda lambda1 1.0, lambda2 0", construction_only,
     [](InputLines& in) { in.set("hwl__", 10, "0"); }, kConstruction},
    // A wall behind wave-dissipating blocks; the length computed for T 8 s
    // at 3.8 m.
    {"GodaLambda1p8Lambda2Zero", "Goda lambda1 0.8, lambda2 0, the wave length computed", construction_only,
     [](InputLines& in) { in.replace("hwl__", "hwl__, 1 , 2 , 3.6 , 1 , 8 , 46.87 , 0 , 0 , .8 , 0 "); },
     kConstruction},
    // 7 x 3.6 = 25.2: the steepest wave there is.
    {"WaveAtTheSeventhEdge", "a wave at the 1/7 edge", construction_only,
     [](InputLines& in) { in.set("hwl__", 6, "25.2"); }, kConstruction},
    // A foot protection 1 m thick on the ground in front, the pressure
    // acting half way into it.
    {"GroundBelowPressureLimitBelowMound", "h -2 < h' -1.5 < d -1", construction_only,
     [](InputLines& in) { in.set("wlvl_", 2, "-1").set("wlvl_", 3, "-1.5"); }, kConstruction},
    // Every tide level examined: H.H.W.L. 2.3, H.W.L. 1.8, L.W.L. 0 and a
    // mean sea level of 1.0, the waves lower where the water is shallow;
    // the lengths computed for T 8 s at each depth below the tide.
    {"FourTides", "H.H.W.L., H.W.L., L.W.L. and M.S.L. examined", construction_only,
     [](InputLines& in) {
       in.replace("wavsw", "wavsw,\"M.S.L.\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 ")
           .set("tjkn1", 2, "1")
           .replace("hwl__", "hwl__, 1 , 2 , 3.6 , 1 , 8 , 46.87 , 0 , 0 , 1 , 1 ")
           .add("hhwl_, 1 , 2 , 3.6 , 1 , 8 , 49.58 , 0 , 0 , 1 , 1 ")
           .add("lwl__, 1 , 1 , 1.8 , 1 , 8 , 34.67 , 0 , 0 , 1 , 1 ")
           .add("ewl__, 1 , 1.5 , 2.7 , 1 , 8 , 42.01 , 0 , 0 , 1 , 1 ");
     },
     kConstruction},
    // Hiroi: a wave of 2 m breaks on the 3.8 m at d (2 H1/3 > 3.8); its
    // length (T 6 s at d) is not taken.
    {"HiroiBreakingWave", "Hiroi's pressure of a wave breaking at the wall", construction_only,
     [](InputLines& in) {
       in.replace("wavsw", "wavsw,\"任意潮位\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ")
           .set("wlvl_", 1, "2")
           .replace("hwl__", "hwl__, 0 , 2 , 2 , 1 , 6 , 34.01 , 0 , 0 , 0 , 0 ");
     },
     kConstruction},
    // Morihira-Kuroda: a wave of 1.5 m (2.7 m high) stands on 3.8 m at h.
    {"KurodaStandingWave", "Kuroda's pressure of a standing wave", construction_only,
     [](InputLines& in) {
       in.replace("wavsw", "wavsw,\"任意潮位\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ")
           .replace("hwl__", "hwl__, 0 , 1.5 , 2.7 , 1 , 6 , 34.01 , 0 , 0 , 0 , 0 ");
     },
     kConstruction},
    // The residual level by its rule: 2/3 (2.0 - 0) = 1.33.
    {"HwlAtThePileTop", "H.W.L. at the pile top", construction_only,
     [](InputLines& in) { in.set("joken", 1, "2").set("joken", 4, "1.33"); }, kConstruction},
    {"FreshWaterConstruction", "fresh water, 9.8, in the construction stage", construction_only,
     [](InputLines& in) { in.set("joken", 12, "9.8"); }, kConstruction},
    {"RiverWallConstruction", "a river wall in the construction stage", river_construction, as_is, kConstruction},
    // A steel pile top below H.W.L. under a concrete coping: the wave acts
    // on the pile up to its top.
    {"PileTopUnderHwl", "pile top 1.5 under a coping at 2.5, H.W.L. 1.8 examined", construction_only,
     [](InputLines& in) { in.set("tjkn1", 4, "1.5").set("tjkn1", 3, "2.5"); }, kConstruction},
    {"HhwlAboveThePileTopDrawn", "H.H.W.L. 2.30 above the pile top 2.00, only drawn", construction_only,
     [](InputLines& in) { in.set("wavsw", 4, "1"); }, kConstruction},
    {"SeaLayersOutOfOrderUnread", "sea layers out of order in a construction-only run, which reads none",
     construction_only, [](InputLines& in) { in.set("jdatu", 1, "0", 1); }, kConstruction},
    // The land side holds the pile in the construction stage: its kh by
    // every code but 3 (the sample's) and 7 (the river's).
    {"LandKhTyped", "the land layers' kh typed", construction_only,
     [](InputLines& in) { subgrade_code(in, "sdatu", 1); }, kConstruction},
    {"LandKh1500N", "the land layers' kh = 1500 N", construction_only,
     [](InputLines& in) { subgrade_code(in, "sdatu", 2); }, kConstruction},
    {"LandKcNonlinear", "the land layers' kc from N, transfer matrix with non-linear springs", construction_only,
     [](InputLines& in) {
       transfer_matrix(in, "4", "-11");
       subgrade_code(in, "sdatu", 4);
     },
     kConstruction},
    {"LandKhRoadBridgeN", "the land layers' kh by the road-bridge method from N", construction_only,
     [](InputLines& in) { subgrade_code(in, "sdatu", 5); }, kConstruction},
    {"LandKhRoadBridgeE0", "the land layers' kh by the road-bridge method from E0", construction_only,
     [](InputLines& in) { subgrade_code(in, "sdatu", 6); }, kConstruction},
    {"LandKhCorrelation", "the land layers' kh = 3910 N^0.733", construction_only,
     [](InputLines& in) { subgrade_code(in, "sdatu", 8); }, kConstruction},

    // --- both stages
    {"BothStages", "both stages", both_stages, as_is, kBoth},
    {"BothStagesRiverWall", "both stages of a river wall", river_both_stages, as_is, kBoth},
    {"BothStagesPcSheetPiles", "both stages, PC sheet piles", both_stages,
     [](InputLines& in) { in.set("joken", 17, "6"); }, kBoth},
    {"BothStagesPileTopUnderHwl", "the pile top 1.5 under H.W.L. 1.8, both stages", both_stages,
     [](InputLines& in) { in.set("tjkn1", 4, "1.5"); }, kBoth},
    {"BothStagesStandardCurveS", "both stages by the S-type standard curve", both_stages,
     [](InputLines& in) {
       in.replace("neire", "neire, 1 , 10 , 3 , 1214.4 , 1 , .12 , .15 , 1 , .8 , 1 , 0 , 1 , 8 , 3 , 1214.4 ").set("swdat", 2, "5");
     },
     kBoth},
};

// ---------------------------------------------------------------------------
// A run and what it adopted

// What the result summary shows of a stage: the check values and their
// judgements ("KEKKA1.DAT" / "KEKKA3.DAT") and the pile with its toe and
// length ("KEKKA2.DAT" / "KEKKA4.DAT").
struct StageResult {
  std::vector<std::vector<double>> checks;  // 8 value lines, then 7 judgement lines
  std::string pile;                         // the stage and the pile, as quoted
  double toe = 0, length = 0;
};

struct Outcome {
  std::string stop;  // empty when the chain ran to the report
  std::vector<StageResult> stages;
};

std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  std::size_t at = 0;
  while (at != std::string::npos) {
    const std::size_t comma = line.find(',', at);
    v.push_back(platform::c_atof(line.substr(at, comma == std::string::npos ? comma : comma - at)));
    at = comma == std::string::npos ? comma : comma + 1;
  }
  return v;
}

StageResult stage_result(const char* checks, const char* lengths) {
  StageResult r;
  for (const std::string& l : vkstest::read_cp932_lines(checks)) r.checks.push_back(numbers(l));
  const std::vector<std::string> line = vkstest::read_cp932_lines(lengths);
  if (line.size() != 1) return r;
  const std::size_t numbers_at = line[0].rfind("\",") + 2;
  r.pile = line[0].substr(0, numbers_at);
  const std::vector<double> v = numbers(line[0].substr(numbers_at));
  if (v.size() == 2) r.toe = v[0], r.length = v[1];
  return r;
}

Outcome run_design(const SoundDesign& d, const InputLines& in) {
  vkstest::ScratchDir dir;
  if (d.file_name) vkstest::write_cp932(d.file_name, d.file_text);
  Outcome o;
  o.stop = chaintest::chain_stop(in, d.chain);
  if (!o.stop.empty()) return o;
  for (const char* s : {"1", "3"}) {
    const std::string checks = std::string("KEKKA") + s + ".DAT";
    const std::string lengths = std::string("KEKKA") + static_cast<char>(s[0] + 1) + ".DAT";
    if (fs::exists(checks)) o.stages.push_back(stage_result(checks.c_str(), lengths.c_str()));
  }
  return o;
}

constexpr std::size_t kValueLines = 8;
constexpr double kUnfilled = -99999.9;

class SoundDesigns : public testing::TestWithParam<std::size_t> {};

std::string design_name(const testing::TestParamInfo<std::size_t>& info) { return kSoundDesigns[info.param].name; }

}  // namespace

TEST_P(SoundDesigns, RunToTheReportOnAnyDatumAndAdoptAPileThatPasses) {
  const SoundDesign& d = kSoundDesigns[GetParam()];
  SCOPED_TRACE(d.what);
  InputLines in = d.base();
  d.design(in);

  const Outcome at_home = run_design(d, in);
  ASSERT_EQ(at_home.stop, "");
  ASSERT_EQ(at_home.stages.size(), d.chain.summary.size());
  for (const StageResult& s : at_home.stages) {
    SCOPED_TRACE(s.pile);
    ASSERT_EQ(s.checks.size(), kValueLines + 7);
    // 1 is OUT: the adopted pile failed a check (the last one tried).
    for (std::size_t l = kValueLines; l < s.checks.size(); ++l)
      for (double judgement : s.checks[l]) EXPECT_NE(judgement, 1.0) << "judgement line " << l + 1;
  }

  for (const double up : {40.0, 300.0}) {
    SCOPED_TRACE(platform::cformat("moved %.0f m up", up));
    const Outcome moved = run_design(d, chaintest::moved_up(in, up));
    ASSERT_EQ(moved.stop, "");
    ASSERT_EQ(moved.stages.size(), at_home.stages.size());
    for (std::size_t k = 0; k < moved.stages.size(); ++k) {
      const StageResult &here = at_home.stages[k], &there = moved.stages[k];
      EXPECT_EQ(there.pile, here.pile);
      EXPECT_NEAR(there.toe, here.toe + up, 0.0005);
      EXPECT_EQ(there.length, here.length);
      ASSERT_EQ(there.checks.size(), here.checks.size());
      for (std::size_t l = 0; l < here.checks.size(); ++l) {
        ASSERT_EQ(there.checks[l].size(), here.checks[l].size()) << "line " << l + 1;
        for (std::size_t c = 0; c < here.checks[l].size(); ++c) {
          // The last value line holds toe levels.
          const double expected = l == kValueLines - 1 && here.checks[l][c] != kUnfilled ? here.checks[l][c] + up
                                                                                         : here.checks[l][c];
          EXPECT_NEAR(there.checks[l][c], expected, 1e-6) << "line " << l + 1 << ", column " << c + 1;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SoundDesigns, testing::Range<std::size_t>(0, std::size(kSoundDesigns)), design_name);

// ---------------------------------------------------------------------------
// The shipped template, written as the front end writes it

struct TemplateCase {
  const char* what;
  chaintest::TemplateChoice choice;
};

TEST(SoundTemplate, RunsInEveryCombinationTheScreensOfferOnAnyDatum) {
  const TemplateCase cases[] = {
      {"port, completed state", {0, true, false, true, 0}},
      {"port, construction stage", {0, false, true, true, 0}},
      {"port, both stages", {0, true, true, true, 0}},
      {"river, completed state", {1, true, false, true, 0}},
      {"river, construction stage", {1, false, true, true, 0}},
      {"river, both stages", {1, true, true, true, 0}},
      {"port, Z piles", {0, true, true, true, 1}},
      {"port, PC (JIS, salt)", {0, true, true, true, 4}},
      {"port, PC (JIS)", {0, true, true, true, 5}},
      {"port, hat-type piles", {0, true, true, true, 9}},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    chaintest::write_template_input(c.choice);
    const chaintest::InputLines in("CAL_FILE.DAT");
    const chaintest::ChainRun& chain = !c.choice.construction ? chaintest::kCompletedChain
                                       : c.choice.completed   ? chaintest::kBothStagesChain
                                                              : chaintest::kConstructionChain;
    EXPECT_EQ(chaintest::chain_stop(in, chain), "");
    for (const double up : {40.0, 300.0}) {
      vkstest::ScratchDir moved;
      EXPECT_EQ(chaintest::chain_stop(chaintest::moved_up(in, up), chain), "") << "moved " << up << " m up";
    }
  }
}
