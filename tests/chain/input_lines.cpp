/*
 * Holds an input as text lines and changes single numbers by position, leaving the text of the
 * other fields as it was. An edit goes through find, which picks the line, and with_slot, which
 * splits it, swaps one field and joins it again. Nothing reaches the disk until write, which
 * chain_stop calls before it runs the programs in order in the current folder.
 */
#include "input_lines.h"

#include <gtest/gtest.h>

#include "platform/numeric.h"
#include "platform/text.h"
#include "test_support.h"

namespace chaintest {

namespace {

// Blanks before the quote are skipped. An empty or blank field is not quoted, so it still takes a
// slot.
bool quoted_field(const std::string& f) {
  const std::size_t first = f.find_first_not_of(' ');
  return first != std::string::npos && f[first] == '"';
}

}  // namespace

std::string_view tag_of(std::string_view line) { return line.substr(0, line.find(',')); }

// Quotes stay in the fields, so joining them with commas gives the line back. Even an empty line
// yields one field, which lets callers read fields[0] unchecked.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

double slot_number(const std::string& line, int slot) {
  const std::vector<std::string> fields = fields_of(line);
  int n = 0;
  for (std::size_t i = 1; i < fields.size(); ++i)
    if (!quoted_field(fields[i]) && ++n == slot) return platform::c_atof(fields[i]);
  ADD_FAILURE() << "no slot " << slot << " in " << line;
  return 0.0;
}

int slot_count(const std::string& line) {
  int n = 0;
  const std::vector<std::string> fields = fields_of(line);
  for (std::size_t i = 1; i < fields.size(); ++i)
    if (!quoted_field(fields[i])) ++n;
  return n;
}

std::string with_slot(const std::string& line, int slot, const std::string& value) {
  std::vector<std::string> fields = fields_of(line);
  int n = 0;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    // The count moves only past unquoted fields: in `a,"x", 1 , 2 `, slot 2 is the field holding
    // 2.
    if (quoted_field(fields[i]) || ++n != slot) continue;
    fields[i] = " " + value + " ";
    std::string joined = fields[0];
    for (std::size_t k = 1; k < fields.size(); ++k) joined += "," + fields[k];
    return joined;
  }
  return line;
}

InputLines::InputLines(const std::filesystem::path& input) {
  // Blank lines and # lines are dropped here, so write does not bring them back.
  for (std::string& line : vkstest::read_cp932_lines(input))
    if (!line.empty() && line[0] != '#') lines_.push_back(std::move(line));
}

// nth counts from 0 among the lines of this tag. The pointer goes into lines_, so adding a line
// may invalidate it.
std::string* InputLines::find(std::string_view tag, int nth) {
  int seen = 0;
  for (std::string& l : lines_)
    if (tag_of(l) == tag && seen++ == nth) return &l;
  ADD_FAILURE() << "no line " << nth + 1 << " of " << tag;
  return nullptr;
}

InputLines& InputLines::set(std::string_view tag, int slot, const std::string& value, int nth) {
  if (std::string* l = find(tag, nth)) {
    // Not fatal: with a slot too high the test is marked failed and with_slot leaves the line
    // unchanged.
    EXPECT_LE(slot, slot_count(*l)) << *l;
    *l = with_slot(*l, slot, value);
  }
  return *this;
}

InputLines& InputLines::add(const std::string& line) {
  lines_.push_back(line);
  return *this;
}

InputLines& InputLines::replace(std::string_view tag, const std::string& line, int nth) {
  if (std::string* l = find(tag, nth)) *l = line;
  return *this;
}

void InputLines::write() const {
  std::string text;
  for (const std::string& l : lines_) text += l + "\r\n";
  vkstest::write_cp932("CAL_FILE.DAT", text);
}

InputLines sample_input() { return InputLines(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT"); }

InputLines sample_with_construction_stage(int stages) {
  InputLines in = sample_input();
  in.set("swdat", 13, std::to_string(stages))
      .replace("wavsw", "wavsw,\"任意潮位\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ")
      .replace("wlvl_", "wlvl_, 1 ,-2 ,-2 ,-2 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ")
      .add("hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 ");
  return in;
}

const ChainRun kCompletedChain = {{"GRULEN", "NEMRAT", "DASKEV", "STIBOR"}, {"JD999MTM.PDT"}};
const ChainRun kConstructionChain = {{"HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"}, {"JW999MTM.PDT"}};
// NEMRAT and STIBOR run once for each stage, so both names appear twice.
const ChainRun kBothStagesChain = {{"GRULEN", "NEMRAT", "DASKEV", "STIBOR", "HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"},
                                   {"JD999MTM.PDT", "JW999MTM.PDT"}};

std::string chain_stop(const InputLines& input, const ChainRun& run) {
  namespace fs = std::filesystem;
  const fs::path program_dir = VKS_PROGRAM_DIR;
  input.write();
  // Copied only if absent, so a test can supply its own or call this again in the same folder.
  if (!fs::exists("CAL_FILE.INF")) fs::copy_file(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::write_bytes("PRG_SW.DAT", "0\n");
  vkstest::copy_program_tables(program_dir);
  for (const char* program : run.programs) {
    const auto r = vkstest::run_capture(program_dir / program);
    // The first failure ends the run, so later programs leave no results.
    if (r.exit_code != 0) return std::string(program) + " exit " + std::to_string(r.exit_code) + ": " + r.err;
  }
  for (const char* page : run.summary)
    if (!fs::exists(page)) return std::string("no ") + page;
  return {};
}

}  // namespace chaintest
