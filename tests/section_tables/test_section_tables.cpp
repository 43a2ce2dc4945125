// The sheet-pile section tables: the generator's model against hand
// calculations, and the shipped files against the generator and against
// the line rules of the programs that read them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/text.h"
#include "section_tables.h"
#include "test_support.h"

namespace st = section_tables;

namespace {

std::string shipped(const std::string& name) {
  return vkstest::read_bytes(std::string(VKS_SOURCE_DIR) + "/shipped/" + name);
}

std::vector<std::string> split_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      lines.push_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  return lines;
}

// A table line split the way the readers split it: commas separate fields,
// a field that opens with a double quote runs to the closing quote (kept
// with its quotes here, so a test can tell text from number).
std::vector<std::string> split_fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

bool is_number(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return *end == '\0';
}

double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

const st::SteelSection& published(int number) {
  for (const auto& table : st::steel_tables())
    for (const auto& s : table)
      if (s.number == number) return s;
  throw std::runtime_error("no section " + std::to_string(number));
}

const char* const kSteelFiles[] = {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05"};
const char* const kPcFiles[] = {"YAITA.C01", "YAITA.C02"};

}  // namespace

// Hand calculations of the steel model.
//
// Type II: Z0 = 874 cm3/m, I0 = 8 740 cm4/m, t = 10.5 mm.
//   a(alpha) = Z0 (1 + alpha) / t: 874 / 10.5 = 83.2381 -> 83.24; x 1.25 = 104.0476 -> 104.05;
//   x 1.5 = 124.8571 -> 124.86; x 1.75 = 145.6667 -> 145.67; x 2 = 166.4762 -> 166.48.
//   h = 10 x 8 740 / 874 = 100.000 mm (the pile height of a U-type wall).
//   Zmin = 874 / 2 = 437.0; t1max = 10.5 / 2 = 5.25 mm.
// Type 10H: Z0 = 902, I0 = 10 500, t = 10.8.
//   902 / 10.8 = 83.5185 -> 83.52; x 1.25 = 104.3981 -> 104.40; x 1.5 = 125.2778 -> 125.28;
//   x 1.75 = 146.1574 -> 146.16; x 2 = 167.0370 -> 167.04.
//   h = 105 000 / 902 = 116.4080 -> 116.408 (about half the height 230 mm: the hat wall's
//   neutral axis lies at mid-height). Zmin = 451.0; t1max = 5.40.
TEST(SteelModel, HandCalculatedRows) {
  struct Case {
    int number;
    std::array<double, 5> a;
    double h, zmin, t1max;
  };
  const Case cases[] = {
      {101, {83.24, 104.05, 124.86, 145.67, 166.48}, 100.000, 437.0, 5.25},
      {501, {83.52, 104.40, 125.28, 146.16, 167.04}, 116.408, 451.0, 5.40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const st::SteelRow r = st::steel_row(published(c.number));
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(r.coefficients[k], c.a[k], 1e-9) << "alpha index " << k;
    EXPECT_NEAR(r.height, c.h, 1e-9);
    EXPECT_NEAR(r.min_z, c.zmin, 1e-9);
    EXPECT_NEAR(r.max_allowance, c.t1max, 1e-9);
  }
}

// The reader halves the height value of numbers 11-14 and 18-21, so for
// those the table must hold twice the fibre distance; 10-15-17-22 keep it.
TEST(SteelModel, HeightValueIsDoubledWhereTheReaderHalvesIt) {
  // Z0 874, I0 8 740: fibre distance 100 mm.
  for (int n : {11, 12, 14, 18, 21}) EXPECT_NEAR(st::table_height(n, 874, 8740), 200.0, 1e-9) << n;
  for (int n : {10, 15, 17, 22, 101}) EXPECT_NEAR(st::table_height(n, 874, 8740), 100.0, 1e-9) << n;
}

// Each published row against its own geometry, to catch a mistyped value:
// steel weighs 0.785 kg per cm2 and metre, so area x 0.785 is the mass per
// m2 (published masses are rounded: 1 %); the fibre distance 10 I / Z is the
// pile height for U types (the wall is twice as deep, the neutral axis at
// the interlocks) and half of it for Z and hat types (2 %, as the published
// height is nominal).
TEST(PublishedData, AgreesWithItsOwnGeometry) {
  const bool fibre_at_mid_height[] = {false, false, true, false, true};
  for (int file = 0; file < 5; ++file)
    for (const auto& s : st::steel_tables()[file]) {
      SCOPED_TRACE(s.name);
      EXPECT_NEAR(s.area * 0.785, s.mass_per_m2, 0.01 * s.mass_per_m2);
      const double fibre = fibre_at_mid_height[file] ? s.height_mm / 2 : s.height_mm;
      EXPECT_NEAR(10.0 * s.i0 / s.z0, fibre, 0.02 * fibre);
    }
}

// Hand calculation of the thinnest PC section: B = 500, H = 200, void
// 350 x 100 (side walls 75 mm, void H / 2).
//   one pile: I = (500 x 200^3 - 350 x 100^3) / 12 = (4.0e9 - 0.35e9) / 12 = 3.04167e8 mm4
//             = 30 416.7 cm4; per metre x 1000 / 500 = 60 833.3 -> 60 833 cm4/m.
//   Z = 60 833.3 / (20 / 2 cm) = 6 083.3 -> 6 083 cm3/m.
//   area = (100 000 - 35 000) mm2 = 650 cm2, per metre 1 300.0 cm2/m.
//   Mcr = 6 083 cm3 x (5.0 + 5.0) N/mm2 = 60 830 000 N.mm = 60.83 kN.m/m;
//   with sigma_pe 7.0: 6 083 x 12 / 1000 = 72.996 -> 73.00.
TEST(PcModel, HandCalculatedSection) {
  const st::PcSection s{1, "x", 500, 200, 350, 100};
  const st::PcRow r = st::pc_section(s, 5.0, 5.0);
  EXPECT_NEAR(r.i, 60833, 1e-9);
  EXPECT_NEAR(r.z, 6083, 1e-9);
  EXPECT_NEAR(r.area, 1300.0, 1e-9);
  EXPECT_NEAR(r.cracking_moment, 60.83, 1e-9);
  EXPECT_NEAR(st::pc_section(s, 7.0, 5.0).cracking_moment, 73.00, 1e-9);
}

TEST(ShippedFiles, EqualWhatTheGeneratorWritesNow) {
  const auto tables = st::generate_tables();
  ASSERT_EQ(tables.size(), 7u);
  for (const auto& t : tables)
    EXPECT_EQ(shipped(t.name), st::file_bytes(t)) << t.name << " is stale: run scripts/gen-section-tables";
}

namespace {

// Rules every table file keeps: CP932 text, LF line ends, the last line
// ended too, no empty line (the row counters would count it as a section),
// at most 126 bytes a line (the row counter reads 127 bytes with the line
// end; a longer line would count twice), no line opening with a quote.
void expect_line_rules(const std::string& name, const std::string& bytes) {
  SCOPED_TRACE(name);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_EQ(platform::cp932_to_utf8(bytes).find("\xEF\xBF\xBD"), std::string::npos) << "not CP932";
  for (const auto& line : split_lines(bytes)) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 126u) << line;
    if (!line.empty()) {
      EXPECT_NE(line[0], '"') << line;
    }
  }
}

// A data field: a quoted name, or a number of at most 10 characters that
// converts whole. The name must fit the 25-byte column of the front end's
// list (a wider one is listed as blanks), well inside the readers' 64 bytes.
void expect_field(const std::string& f, bool text) {
  if (text) {
    ASSERT_GE(f.size(), 2u);
    EXPECT_TRUE(f.front() == '"' && f.back() == '"') << f;
    EXPECT_EQ(f.find('"', 1), f.size() - 1) << f;
    EXPECT_LE(f.size() - 2, 25u) << f;
  } else {
    EXPECT_TRUE(is_number(f)) << f;
    EXPECT_LE(f.size(), 10u) << f;
  }
}

// The lines of a shipped table after the checks above; a table opens with
// the remarks that say where its values come from.
std::vector<std::string> checked_table_lines(const char* name) {
  const std::string bytes = shipped(name);
  expect_line_rules(name, bytes);
  auto lines = split_lines(bytes);
  EXPECT_TRUE(!lines.empty() && lines[0][0] == '#') << name << " opens with its remarks";
  return lines;
}

}  // namespace

// The steel tables as the readers take them: remark lines begin with "#",
// every other line holds exactly 14 fields, the name quoted; numbers are
// positive, unique and rising over the five files in file order (a choice
// of shipped sections must follow that order); Z rises within each file
// (the calculator adopts the first section of a table that passes).
TEST(ShippedFiles, SteelTablesKeepTheReadersFormat) {
  int last_number = 0;
  int sections = 0;
  for (const char* name : kSteelFiles) {
    double last_z = 0;
    for (const auto& line : checked_table_lines(name)) {
      if (line[0] == '#') continue;
      SCOPED_TRACE(platform::cp932_to_utf8(line));
      const auto f = split_fields(line);
      ASSERT_EQ(f.size(), 14u);
      for (int k = 0; k < 14; ++k) expect_field(f[k], k == 1);
      const int number = std::atoi(f[0].c_str());
      EXPECT_EQ(f[0], std::to_string(number));
      EXPECT_GT(number, last_number);
      last_number = number;
      EXPECT_GT(num(f[2]), last_z);
      last_z = num(f[2]);
      ++sections;
    }
  }
  EXPECT_EQ(sections, 19);
}

// The corroded section the embedment calculator builds from a shipped row
// (its own formula, applied to the fields as they stand in the file) must
// be the model's: Z = Z0 (1 - (t1 + t2) / t). t2/t1 = 0.5 takes field 6 as
// it is, 0.6 interpolates 0.4 of the way from field 6 to field 7. I after
// corrosion, (h - (t1 + t2) / 2) Z / 10, must meet I0 as t1 goes to 0.
TEST(ShippedFiles, SteelRowsGiveTheModelsCorrodedSection) {
  for (const char* name : kSteelFiles)
    for (const auto& line : split_lines(shipped(name))) {
      if (line[0] == '#') continue;
      SCOPED_TRACE(platform::cp932_to_utf8(line));
      const auto f = split_fields(line);
      const st::SteelSection& s = published(std::atoi(f[0].c_str()));
      const double z0 = num(f[2]), h = num(f[8]), i0 = num(f[9]);
      EXPECT_EQ(z0, s.z0);
      EXPECT_EQ(i0, s.i0);
      EXPECT_EQ(num(f[12]), s.width_mm);
      EXPECT_EQ(num(f[13]), s.area);

      const double t1 = 2.0;
      double coefficient = num(f[5]);  // t2/t1 = 0.5
      EXPECT_NEAR(z0 - coefficient * t1, z0 * (1 - (t1 + 1.0) / s.thickness_mm), 0.05);
      coefficient = num(f[5]) + (0.6 - 0.5) / 0.25 * (num(f[6]) - num(f[5]));  // t2/t1 = 0.6
      EXPECT_NEAR(z0 - coefficient * t1, z0 * (1 - (t1 + 1.2) / s.thickness_mm), 0.05);
      EXPECT_NEAR(z0 - num(f[3]) * t1, z0 * (1 - t1 / s.thickness_mm), 0.05);           // t2 = 0
      EXPECT_NEAR(z0 - num(f[7]) * t1, z0 * (1 - 2 * t1 / s.thickness_mm), 0.05);       // t2 = t1

      EXPECT_EQ(std::round(h * z0 / 10), i0) << "I = h Z / 10 before corrosion";
      // The model's limits meet: one-sided corrosion of t1max leaves Zmin
      // (within the rounding of Zmin and of a0 over t1max).
      EXPECT_NEAR(z0 - num(f[3]) * num(f[11]), num(f[10]), 0.05 + 0.005 * num(f[11]));
    }
}

// The PC tables: three lines a section, remarks only where a section
// starts; the first line holds exactly 9 fields; the cracking moment (the
// sort key of a mixed choice, and the strength order of a whole table)
// rises; the numbers are unique and rise over both files.
TEST(ShippedFiles, PcTablesKeepTheReadersFormat) {
  int last_number = 0;
  int sections = 0;
  for (const char* name : kPcFiles) {
    const auto lines = checked_table_lines(name);
    double last_mcr = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
      if (lines[i][0] == '#') {
        ++i;
        continue;
      }
      SCOPED_TRACE(platform::cp932_to_utf8(lines[i]));
      ASSERT_LE(i + 3, lines.size()) << "a section is three lines";
      const auto f = split_fields(lines[i]);
      ASSERT_EQ(f.size(), 9u);
      for (int k = 0; k < 9; ++k) expect_field(f[k], k == 1);
      const int number = std::atoi(f[0].c_str());
      EXPECT_GT(number, last_number);
      last_number = number;
      EXPECT_GT(num(f[3]), last_mcr);
      last_mcr = num(f[3]);
      // Lines 2 and 3 are read over; they must not look like a remark (a
      // reader that skips remarks there would lose step) or a text line.
      for (int k = 1; k <= 2; ++k) {
        EXPECT_NE(lines[i + k][0], '#');
        for (const auto& g : split_fields(lines[i + k])) expect_field(g, false);
      }
      // Z, Mcr and I as the lines state them hang together: Mcr = Z (sigma_pe
      // + f_t) with f_t from line 3, Z = I / (H / 2).
      const auto prestress_line = split_fields(lines[i + 2]);
      ASSERT_EQ(prestress_line.size(), 3u);
      EXPECT_EQ(num(prestress_line[1]), num(f[4]));
      EXPECT_NEAR(num(f[3]), num(f[2]) * (num(f[4]) + num(prestress_line[2])) / 1000, 0.006);
      EXPECT_NEAR(num(f[2]), num(f[8]) / (num(f[7]) / 20), 0.5);
      i += 3;
      ++sections;
    }
  }
  EXPECT_EQ(sections, 10);
}

// The switch file: the readers skip lines beginning with "$" and take the
// first other line as an integer; a "#" line is not skipped, so remarks
// must be "$" lines. The shipped value 0 gives three decimals in the
// standard-curve method.
TEST(ShippedFiles, KokenswHoldsZeroAfterItsRemarks) {
  const std::string bytes = shipped("KOKENSW.DAT");
  expect_line_rules("KOKENSW.DAT", bytes);
  const auto lines = split_lines(bytes);
  std::size_t i = 0;
  while (i < lines.size() && lines[i][0] == '$') ++i;
  EXPECT_GT(i, 0u) << "says where its value comes from";
  ASSERT_LT(i, lines.size());
  EXPECT_EQ(lines[i], "0");
}
