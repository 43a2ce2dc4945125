// Every number of the calculation input set in turn to a value no wall has
// (+-1e6, +-1e308): either the input check every batch program runs first
// refuses it, naming the field, or the whole chain of the run computes with
// it to the report. A value that passes the check and is then refused by a
// later program (a result reader's 「…の数値(…)が範囲を超えています」, the
// page formatter's 「印字用ファイル(…)に収まらない値」, the figure's
// 「図の座標値が不正な値になりました.」) blames a result file for what the
// engineer typed, after the earlier programs have run on it.
//
// The check runs in this process (most values stop there, in a fraction of
// a millisecond); the chain runs only for the values that pass. The sweep is
// cut into shards, one test each, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "input_lines.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using chaintest::InputLines;

const fs::path kSource = VKS_SOURCE_DIR;

// ---------------------------------------------------------------------------
// The runs swept: the sample (completed state, both situations) and the
// same sample as a construction-only run, a run of both stages and a run of
// the persistent situation alone. The construction stage examines H.W.L.
// 1.8 by Goda's formula (H1/3 2, Hmax 3.6, T 8, L 60) in front of the
// sample's seabed -2, hb -8.

struct SweptRun {
  const char* name;
  chaintest::InputLines (*input)();
  const chaintest::ChainRun& chain;
  // The records swept, each between blanks; empty: every record.
  const char* only = "";
};

InputLines completed_run() { return chaintest::sample_input(); }
InputLines construction_run() { return chaintest::sample_with_construction_stage(2); }
InputLines both_stages_run() { return chaintest::sample_with_construction_stage(3); }
InputLines persistent_run() { return chaintest::sample_input().set("swdat", 6, "1"); }

const SweptRun kRuns[] = {
    {"completed", completed_run, chaintest::kCompletedChain, ""},
    {"construction", construction_run, chaintest::kConstructionChain, ""},
    {"both_stages", both_stages_run, chaintest::kBothStagesChain, ""},
    // What the persistent situation alone leaves unused: the variable
    // situation's records (the rest is swept by the sample).
    {"persistent", persistent_run, chaintest::kCompletedChain, " neire ekine etcjs add_1 add_2 kbbn1 "},
};

const char* const kValues[] = {"1e6", "-1e6", "1e308", "-1e308"};

// ---------------------------------------------------------------------------
// Expected until merged: fields whose refusal belongs to work in progress
// elsewhere (the pile top under the superstructure, the cohesion reference
// level within the ground, the wave levels h <= h' <= d, Goda's lambda, the
// liquefied K, the ranges of the partial factors, the subgrade coefficient,
// the yield stress, Young's modulus, the slurry weight, the pile-length
// rounding unit). The sweep reports them and does not fail on them; each
// line goes once its refusal is merged.

struct Known {
  const char* run;  // "" every run
  const char* tag;
  int slot;           // 0 every slot of the record
  const char* value;  // "" every value
  const char* why;
};


const std::vector<Known> kExpectedUntilMerged = {
};

// Open: values a later program still refuses, found by this sweep and not
// yet mended by any work in progress. Each is a fault (a value that should
// be refused by the input check naming its field, or computed); the sweep
// reports them apart from the expected ones, so that none is mistaken for
// merged work.
const std::vector<Known> kOpen = {
};

const Known* listed(const std::vector<Known>& list, const SweptRun& run, std::string_view tag, int slot,
                    std::string_view value) {
  for (const Known* k = list.data(); k != list.data() + list.size(); ++k) {
    if ((*k->run && run.name != std::string_view(k->run)) || tag != k->tag || (k->slot != 0 && slot != k->slot))
      continue;
    if (*k->value && value != k->value) continue;
    return k;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------

// The input check as every batch program makes it, on "CAL_FILE.DAT" of the
// current folder. Returns its message, empty when the input passes.
std::string input_check_refusal() {
  testing::internal::CaptureStderr();
  bool refused = false;
  try {
    englib::load_calculation_input();
  } catch (const englib::BatchExit&) {
    refused = true;
  }
  const std::string err = testing::internal::GetCapturedStderr();
  if (!refused) return {};
  return err.empty() ? std::string("(refused without a message)") : err;
}

// The chain of the run in a folder of its own.
std::string chain_stop(const InputLines& input, const SweptRun& run) {
  vkstest::ScratchDir dir;
  return chaintest::chain_stop(input, run.chain);
}

// A line's numbers worth sweeping: liquefaction lines beyond the layers of
// their side describe no layer (the reader keeps as many as there are
// layers), so only those of the layers count.
bool swept_line(const SweptRun& run, const std::vector<std::string>& lines, std::size_t i) {
  const std::string_view tag = chaintest::tag_of(lines[i]);
  if (*run.only && std::string_view(run.only).find(" " + std::string(tag) + " ") == std::string_view::npos)
    return false;
  if (tag != "ekisd" && tag != "ekijd") return true;
  const std::string_view layers = tag == "ekisd" ? "sdatu" : "jdatu";
  std::size_t nth = 0, count = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (chaintest::tag_of(lines[k]) == layers) ++count;
    if (k < i && chaintest::tag_of(lines[k]) == tag) ++nth;
  }
  return nth < count;
}

constexpr int kShards = 4;

struct Shard {
  int run;
  int shard;
};

std::string shard_name(const testing::TestParamInfo<Shard>& info) {
  return std::string(kRuns[info.param.run].name) + "_" + std::to_string(info.param.shard);
}

std::vector<Shard> every_shard() {
  std::vector<Shard> shards;
  for (int r = 0; r < static_cast<int>(std::size(kRuns)); ++r)
    for (int s = 0; s < kShards; ++s) shards.push_back({r, s});
  return shards;
}

class InputSweep : public testing::TestWithParam<Shard> {};

}  // namespace

TEST_P(InputSweep, EveryValueIsRefusedByTheInputCheckOrRunsToTheReport) {
  const SweptRun& run = kRuns[GetParam().run];
  const InputLines base = run.input();
  {
    vkstest::ScratchDir dir;
    base.write();
    fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
    ASSERT_EQ(input_check_refusal(), "") << "the run itself";
  }
  ASSERT_EQ(chain_stop(base, run), "") << "the run itself";

  std::vector<std::string> failures, expected, open;
  int checked = 0, chained = 0;
  vkstest::ScratchDir dir;
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  const std::vector<std::string>& lines = base.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i % kShards) != GetParam().shard || !swept_line(run, lines, i)) continue;
    const std::string tag(chaintest::tag_of(lines[i]));
    for (int slot = 1; slot <= chaintest::slot_count(lines[i]); ++slot) {
      for (const char* value : kValues) {
        InputLines input = base;
        input.lines()[i] = chaintest::with_slot(lines[i], slot, value);
        input.write();
        ++checked;
        if (!input_check_refusal().empty()) continue;
        ++chained;
        std::string stop = chain_stop(input, run);
        if (stop.empty()) continue;
        std::replace(stop.begin(), stop.end(), '\n', ' ');
        const std::string what = "line " + std::to_string(i + 1) + " " + tag + " slot " + std::to_string(slot) +
                                 " = " + value + ": " + stop;
        if (const Known* k = listed(kExpectedUntilMerged, run, tag, slot, value)) {
          expected.push_back(what + " [" + k->why + "]");
        } else if (const Known* o = listed(kOpen, run, tag, slot, value)) {
          open.push_back(what + " [" + o->why + "]");
        } else {
          failures.push_back(what);
        }
      }
    }
  }
  std::printf("%s: %d values, %d passed the input check and ran the chain\n", run.name, checked, chained);
  for (const std::string& e : expected) std::printf("expected until merged: %s\n", e.c_str());
  for (const std::string& o : open) std::printf("open: %s\n", o.c_str());
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Shards, InputSweep, testing::ValuesIn(every_shard()), shard_name);
