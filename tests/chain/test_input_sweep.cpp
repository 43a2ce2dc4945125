// Every number of the calculation input set in turn to 0, to 1e-9 and to
// values no wall has (+-1e6, +-1e308). For each, one of two things holds:
//
// - the input check every batch program runs first refuses it, and its
//   message names the field as the declaration of the fields words it (the
//   caption of a row of that record and slot), so the engineer knows what
//   to mend; or
// - the whole chain of the run computes with it to the report. A value that
//   passes the check and is then refused by a later program (a result
//   reader's 「…の数値(…)が範囲を超えています」, a calculator's limit, a
//   division by a value the formula cannot take) blames a result file or
//   nothing for what the engineer typed, after the earlier programs have run
//   on it. And a value outside every domain the declaration gives the field
//   that runs to the report was let through because the run was said not
//   to use the field: then the run must indeed not use it, and every page,
//   figure and result the front end shows is byte for byte that of the run
//   of the sound value.
//
// The check runs in this process (most values stop there, in a fraction of
// a millisecond); the chain runs only for the values that pass. The sweep is
// cut into shards, one test each, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/inputdomain.h"
#include "input_lines.h"
#include "platform/numeric.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using chaintest::InputLines;

const fs::path kSource = VKS_SOURCE_DIR;
const fs::path kPrograms = VKS_PROGRAM_DIR;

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

const char* const kValues[] = {"0", "1e-9", "1e6", "-1e6", "1e308", "-1e308"};

// ---------------------------------------------------------------------------
// The declaration of the fields, as the sweep asks it.

// The rows of the declaration that read slot `slot` of lines of `tag`.
std::vector<const englib::InputField*> declared_rows(std::string_view tag, int slot) {
  std::vector<const englib::InputField*> rows;
  for (const englib::InputField& f : englib::input_fields()) {
    const auto tags = englib::field_tags(f);
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
    if (f.slot == slot || (f.slot == englib::kEverySlot && slot > 0)) rows.push_back(&f);
  }
  return rows;
}

// The value lies outside the domain of every row of its field that gives
// one ("any" says the field needs none).
bool outside_every_domain(const std::vector<const englib::InputField*>& rows, double value) {
  bool bounded = false;
  for (const englib::InputField* f : rows) {
    const englib::FieldDomain& d = englib::field_domain(*f);
    if (d.kind == englib::FieldDomain::Kind::kAny || d.kind == englib::FieldDomain::Kind::kText) continue;
    bounded = true;
    if (d.holds(value)) return false;
  }
  return bounded;
}

// The message names the field as a row of the declaration captions it, in
// port or river wording (a caption that joins a row's name, "の…", without
// its "の"). A caption that ends in the case it belongs to ("…[Ｈ．Ｗ．Ｌ．]")
// names the field as well where the message says the case its own way
// ("潮位[H.W.L.]の…").
bool names_the_field(const std::string& message, const std::vector<const englib::InputField*>& rows) {
  for (const englib::InputField* f : rows) {
    for (const char* caption : {f->caption, f->river_caption}) {
      if (!caption) continue;
      std::string_view c = caption;
      if (c.substr(0, std::string_view("の").size()) == "の") c.remove_prefix(std::string_view("の").size());
      std::string_view bare = c;
      if (const std::size_t open = c.rfind('['); open != std::string_view::npos && open > 0 && c.back() == ']')
        bare = c.substr(0, open);
      for (std::string_view name : {c, bare})
        if (!name.empty() && message.find(name) != std::string::npos) return true;
    }
  }
  return false;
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

// What the run leaves for the engineer to see: the report's pages, figures
// and generated page templates, and the results the front end's result
// dialog reads.
std::map<std::string, std::string> shown_files() {
  std::map<std::string, std::string> files = vkstest::report_files();
  for (const char* name : {"KEKKA1.DAT", "KEKKA2.DAT", "KEKKA3.DAT", "KEKKA4.DAT", "CAL_NEI.DAT"})
    if (fs::exists(name)) files[name] = vkstest::read_bytes(name);
  return files;
}

struct ChainOutcome {
  std::string stop;                          // "" when the chain ran to the report
  std::map<std::string, std::string> shown;  // what it left to be seen
};

// The questions the programs ask of a value they can go on with (water of
// no weight, a collapse angle the formula has no root for, corrosion past
// the section table) answered Yes, as the engineer who typed it would: the
// run then goes to the report, or stops on a failure of its own.
std::vector<std::string> answered_yes() {
  std::string yes = "VKS_HEADLESS_ANSWERS=yes";
  for (int i = 1; i < 40; ++i) yes += ",yes";
  return {yes};
}

// The chain of the run in a folder of its own, as the front end starts it:
// "" when every program ends with exit code 0 and each summary page is
// there, else which program stopped (exit code and message) or which page
// is missing.
ChainOutcome run_chain(const InputLines& input, const SweptRun& run) {
  vkstest::ScratchDir dir;
  input.write();
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::write_bytes("PRG_SW.DAT", "0\n");
  vkstest::copy_program_tables(kPrograms);
  ChainOutcome o;
  for (const char* program : run.chain.programs) {
    const auto r = vkstest::run_capture(kPrograms / program, {}, answered_yes());
    if (r.exit_code != 0) {
      o.stop = std::string(program) + " exit " + std::to_string(r.exit_code) + ": " + r.err;
      return o;
    }
  }
  for (const char* page : run.chain.summary)
    if (!fs::exists(page)) o.stop = std::string("no ") + page;
  if (o.stop.empty()) o.shown = shown_files();
  return o;
}

// The files whose bytes differ between two runs, or that only one has.
std::string differing_files(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string names;
  auto add = [&](const std::string& n) { names += (names.empty() ? "" : ", ") + n; };
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != bytes) add(name);
  }
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) add(name);
  return names;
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


constexpr int kShards = 6;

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

TEST_P(InputSweep, EveryValueIsRefusedNamingItsFieldOrRunsToTheReport) {
  const SweptRun& run = kRuns[GetParam().run];
  const InputLines base = run.input();
  {
    vkstest::ScratchDir dir;
    base.write();
    fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
    ASSERT_EQ(input_check_refusal(), "") << "the run itself";
  }
  const ChainOutcome sound = run_chain(base, run);
  ASSERT_EQ(sound.stop, "") << "the run itself";

  std::vector<std::string> failures;
  int checked = 0, chained = 0;
  vkstest::ScratchDir dir;
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  const std::vector<std::string>& lines = base.lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (static_cast<int>(i % kShards) != GetParam().shard || !swept_line(run, lines, i)) continue;
    const std::string tag(chaintest::tag_of(lines[i]));
    for (int slot = 1; slot <= chaintest::slot_count(lines[i]); ++slot) {
      const std::vector<const englib::InputField*> rows = declared_rows(tag, slot);
      for (const char* value : kValues) {
        const double number = platform::c_atof(value);
        if (chaintest::slot_number(lines[i], slot) == number) continue;  // the sound run itself
        InputLines input = base;
        input.lines()[i] = chaintest::with_slot(lines[i], slot, value);
        input.write();
        ++checked;
        const std::string what = "line " + std::to_string(i + 1) + " " + tag + " slot " + std::to_string(slot) +
                                 " = " + value + ": ";
        if (const std::string refusal = input_check_refusal(); !refusal.empty()) {
          if (!names_the_field(refusal, rows)) failures.push_back(what + "refused without naming the field: " + refusal);
          continue;
        }
        ++chained;
        ChainOutcome o = run_chain(input, run);
        if (!o.stop.empty()) {
          std::replace(o.stop.begin(), o.stop.end(), '\n', ' ');
          failures.push_back(what + o.stop);
        } else if (outside_every_domain(rows, number)) {
          if (const std::string files = differing_files(sound.shown, o.shown); !files.empty())
            failures.push_back(what + "outside its domain, not refused, and the run differs from the sound one in " +
                               files);
        }
      }
    }
  }
  std::printf("%s: %d values, %d passed the input check and ran the chain\n", run.name, checked, chained);
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Shards, InputSweep, testing::ValuesIn(every_shard()), shard_name);
