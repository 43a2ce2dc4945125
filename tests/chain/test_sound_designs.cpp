// Walls that exist must run: each design below is one an engineer builds
// (rubble and rockfill, clay, gentle slopes, the limits of the standards'
// values, river walls, every kind of pile), and each runs every program of
// its stage, from the first to the report, with exit code 0. The shipped
// template runs too, written by the front end in each combination of stage,
// mode and pile its screens offer. A bound or rule drawn too tight refuses
// one of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <cstdio>

#include "input_lines.h"
#include "template_input.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using chaintest::InputLines;

const fs::path kSource = VKS_SOURCE_DIR;

// The sample's layer lines (top, wet, submerged, saturated, soil type, phi,
// C0, K, method, N, kh, E0).
InputLines& layers(InputLines& in, const char* tag, std::initializer_list<const char*> rows) {
  std::erase_if(in.lines(), [tag](const std::string& l) { return chaintest::tag_of(l) == tag; });
  for (const char* r : rows) in.add(std::string(tag) + "," + r);
  return in;
}

struct DesignCase {
  const char* what;
  InputLines (*base)();
  std::function<void(InputLines&)> design;
  const chaintest::ChainRun& chain;
  // A file beside the input (name, contents), or none.
  const char* file_name = nullptr;
  const char* file_text = nullptr;
};

InputLines completed() { return chaintest::sample_input(); }
InputLines construction() { return chaintest::sample_with_construction_stage(2); }
InputLines both_stages() { return chaintest::sample_with_construction_stage(3); }
InputLines river(InputLines in) { return std::move(in.set("swdat", 16, "1")); }

const auto& kCompleted = chaintest::kCompletedChain;
const auto& kConstruction = chaintest::kConstructionChain;
const auto& kBoth = chaintest::kBothStagesChain;

void run_cases(const std::vector<DesignCase>& cases) {
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    InputLines in = c.base();
    c.design(in);
    if (c.file_name) vkstest::write_cp932(c.file_name, c.file_text);
    EXPECT_EQ(chaintest::chain_stop(in, c.chain), "");
  }
}

}  // namespace

TEST(SoundDesigns, TheCompletedStateRunsToTheReport) {
  run_cases({
      {"the sample", completed, [](InputLines&) {}, kCompleted},
      {"rubble backfill of 40 degrees over rockfill of 45, gamma_sat 21-22", completed,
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
      {"a clay of phi 0 and c in front, on sand", completed,
       [](InputLines& in) {
         layers(in, "jdatu",
                {"-2 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 4 , 20000 , 0 ",
                 "-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 "});
       },
       kCompleted},
      {"a clay of phi 0 behind the wall", completed,
       [](InputLines& in) { in.set("sdatu", 5, "1", 1).set("sdatu", 6, "0", 1).set("sdatu", 7, "30", 1).set("sdatu", 8, "2", 1); },
       kCompleted},
      {"gentle slopes: the ground rising 5 degrees, the seabed falling 5", completed,
       [](InputLines& in) { in.set("joken", 10, "5").set("joken", 11, "-5"); }, kCompleted},
      {"m/beta 3", completed, [](InputLines& in) { in.set("cstm2", 4, "3"); }, kCompleted},
      // The least numerator in use, under both rules of the embedment.
      {"m/beta 2.5", completed, [](InputLines& in) { in.set("cstm2", 4, "2.5").set("cstm2", 9, "1"); }, kCompleted},
      {"sum(beta l) = 2.5", completed, [](InputLines& in) { in.set("cstm2", 4, "2.5").set("cstm2", 9, "0"); },
       kCompleted},
      {"m/beta 4", completed, [](InputLines& in) { in.set("cstm2", 4, "4"); }, kCompleted},
      {"delta = phi/3", completed, [](InputLines& in) { in.replace("add_1", "add_1, 10 ,-10 , 10 ,-10 , 0 , 0 , 0 "); },
       kCompleted},
      {"delta 15 with gamma_tan(phi) 0.85 and gamma_delta 0.9", completed,
       [](InputLines& in) { in.set("kbbn0", 1, ".85").set("kbbn0", 4, ".9").set("kbbn1", 1, ".85"); }, kCompleted},
      {"k' = k", completed, [](InputLines& in) { in.set("neire", 10, "0").set("neire", 11, ".12"); }, kCompleted},
      {"fresh water, 9.8", completed, [](InputLines& in) { in.set("joken", 12, "9.8"); }, kCompleted},
      {"six land layers", completed,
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
      {"Z piles", completed, [](InputLines& in) { in.set("joken", 17, "2"); }, kCompleted},
      {"hat-type piles", completed, [](InputLines& in) { in.set("joken", 17, "10"); }, kCompleted},
      {"steel pipe sheet piles with the joint check", completed,
       [](InputLines& in) {
         in.set("joken", 17, "4").add("kokan, 1000 , 12 , 1 , 0 , 0 , 0 ").set("nir_t", 2, "1").set("nir_t", 14, ".21");
       },
       kCompleted},
      {"PC sheet piles (JIS)", completed, [](InputLines& in) { in.set("joken", 17, "6"); }, kCompleted},
      {"a user section with 90 % left", completed,
       [](InputLines& in) {
         in.set("joken", 17, "3").add("apdyt, 9001 ").set("fsyok", 11, "90").set("fsyok", 12, "90");
       },
       kCompleted, "KOUYAITA.APD", "KOUYAITA 1\n1\n9001,\"追加IIIw\",32400,1800,0,600,191.0\n"},
      {"persistent situation only", completed, [](InputLines& in) { in.set("swdat", 6, "1"); }, kCompleted},
      {"a river wall", [] { return river(completed()); }, [](InputLines&) {}, kCompleted},
      // GRULEN's passive pressure of a c-phi or clay layer (s + w + 2c)
      // takes no wall friction: its phi is no bound on delta.
      {"a c-phi sea layer of phi 12 under a passive delta of -15", completed,
       [](InputLines& in) { in.set("jdatu", 5, "2", 1).set("jdatu", 6, "12", 1).set("jdatu", 7, "20", 1); },
       kCompleted},
      {"a c-phi sea layer of phi 17 with a tan(phi) factor of 0.85", completed,
       [](InputLines& in) {
         in.set("jdatu", 5, "2", 1).set("jdatu", 6, "17", 1).set("jdatu", 7, "20", 1).set("kbbn0", 1, ".85");
       },
       kCompleted},
  });
}

TEST(SoundDesigns, TheConstructionStageRunsToTheReport) {
  run_cases({
      {"Goda at H.W.L.", construction, [](InputLines&) {}, kConstruction},
      {"Goda lambda1 1.0, lambda2 0", construction, [](InputLines& in) { in.set("hwl__", 10, "0"); }, kConstruction},
      // 7 x 3.6 = 25.2: the steepest wave there is.
      {"a wave at the 1/7 edge", construction, [](InputLines& in) { in.set("hwl__", 6, "25.2"); }, kConstruction},
      // The residual level by its rule: 2/3 (2.0 - 0) = 1.33.
      {"H.W.L. at the pile top", construction,
       [](InputLines& in) { in.set("joken", 1, "2").set("joken", 4, "1.33"); }, kConstruction},
      {"fresh water, 9.8", construction, [](InputLines& in) { in.set("joken", 12, "9.8"); }, kConstruction},
      {"a river wall", [] { return river(construction()); }, [](InputLines&) {}, kConstruction},
      {"both stages", both_stages, [](InputLines&) {}, kBoth},
      {"both stages of a river wall", [] { return river(both_stages()); }, [](InputLines&) {}, kBoth},
      {"both stages, PC sheet piles", both_stages, [](InputLines& in) { in.set("joken", 17, "6"); }, kBoth},
      // A steel pile top below H.W.L. under a concrete coping: the wave acts
      // on the pile up to its top.
      {"pile top 1.5 under a coping at 2.5, H.W.L. 1.8 examined", construction,
       [](InputLines& in) { in.set("tjkn1", 4, "1.5").set("tjkn1", 3, "2.5"); }, kConstruction},
      {"the same wall, both stages", both_stages, [](InputLines& in) { in.set("tjkn1", 4, "1.5"); }, kBoth},
      {"H.H.W.L. 2.30 above the pile top 2.00, only drawn", construction,
       [](InputLines& in) { in.set("wavsw", 4, "1"); }, kConstruction},
      {"sea layers out of order in a construction-only run, which reads none", construction,
       [](InputLines& in) { in.set("jdatu", 1, "0", 1); }, kConstruction},
  });
}

// ---------------------------------------------------------------------------
// The shipped template, written as the front end writes it

struct TemplateCase {
  const char* what;
  chaintest::TemplateChoice choice;
};

TEST(SoundDesigns, TheShippedTemplateRunsInEveryCombinationTheScreensOffer) {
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
  }
}
