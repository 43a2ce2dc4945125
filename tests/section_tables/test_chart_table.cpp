// The corroded-section chart table YAITA.FDM: its rows against hand
// calculations of the steel model, the shipped file against the generator,
// and every row as the report builder reads it and draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "englib/recordline.h"
#include "platform/text.h"
#include "section_tables.h"
#include "test_support.h"

namespace st = section_tables;

namespace {

const st::SteelSection& published(int number) {
  for (const auto& table : st::steel_tables())
    for (const auto& s : table)
      if (s.number == number) return s;
  throw std::runtime_error("no section " + std::to_string(number));
}

}  // namespace

// Type II: Z0 = 874 cm3/m, t = 10.5 mm, a0..a4 = 83.24, 104.05, 124.86,
// 145.67, 166.48 (the steel table's row).
//   Line ends t / (2 (1 + alpha)): 10.5 / 2 = 5.25, / 2.5 = 4.20, / 3 = 3.50,
//   / 3.5 = 3.00, / 4 = 2.625 -> 2.63.
//   Z at the ends: 874 - 83.24 x 5.25 = 436.99; 874 - 104.05 x 4.2 = 436.99;
//   874 - 124.86 x 3.5 = 436.99; 874 - 145.67 x 3 = 436.99;
//   874 - 166.48 x 2.63 = 436.16 (the lowest).
//   Z step 50: 400 .. 900 is 10 steps, too many; 100: 400 .. 900, 5 steps, 2 grid lines each.
//   t1: 0 .. 5.25 -> 0 .. 6 in steps of 1 mm (6 steps), 5 grid lines each.
// Type VIL: Z0 = 3820, t = 27.6, a0 = 3820 / 27.6 = 138.41.
//   Ends 13.80, 11.04, 9.20, 27.6 / 3.5 = 7.886 -> 7.89, 6.90; lowest Z about
//   3820 - 138.41 x 13.8 = 1909.9.
//   Z step 100: 1900 .. 3900, 20 steps; 200: 1800 .. 4000, 11; 250: 1750 .. 4000, 9;
//   500: 1500 .. 4000, 5 steps, 5 grid lines each.
//   t1: 13.8 needs 14 steps of 1 mm; 2 mm: 0 .. 14, 7 steps, 4 grid lines each.
TEST(ChartTable, HandCalculatedRows) {
  struct Expected {
    int number;
    int z[4];
    int t1[4];
    double ends[5];
  };
  const Expected cases[] = {
      {101, {400, 900, 100, 2}, {0, 6, 1, 5}, {5.25, 4.20, 3.50, 3.00, 2.63}},
      {205, {1500, 4000, 500, 5}, {0, 14, 2, 4}, {13.80, 11.04, 9.20, 7.89, 6.90}},
  };
  for (const auto& e : cases) {
    SCOPED_TRACE(e.number);
    const st::ChartRow r = st::chart_row(published(e.number));
    EXPECT_EQ(r.z_min, e.z[0]);
    EXPECT_EQ(r.z_max, e.z[1]);
    EXPECT_EQ(r.z_step, e.z[2]);
    EXPECT_EQ(r.z_divisions, e.z[3]);
    EXPECT_EQ(r.t1_min, e.t1[0]);
    EXPECT_EQ(r.t1_max, e.t1[1]);
    EXPECT_EQ(r.t1_step, e.t1[2]);
    EXPECT_EQ(r.t1_divisions, e.t1[3]);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(r.line_end[k], e.ends[k], 1e-9) << k;
  }
}

TEST(ChartTable, ShippedFileEqualsWhatTheGeneratorWritesNow) {
  const st::TableFile t = st::generate_chart_table();
  EXPECT_EQ(t.name, "YAITA.FDM");
  EXPECT_EQ(vkstest::read_bytes(std::string(VKS_SOURCE_DIR) + "/shipped/YAITA.FDM"), st::file_bytes(t))
      << "YAITA.FDM is stale: run scripts/gen-section-tables";
}

// The shipped rows through the report builder's own line reader: one row
// per steel section of the five tables, in their order, each within the
// reader's limits (numbers of at most 10 characters, the name in the first
// text slot) and drawable: whole steps over each range, the section's Z0
// inside the Z axis, and every alpha line (Z0 - a t1, with the steel table's
// coefficients) ending inside the frame.
TEST(ChartTable, ShippedRowsReadAndFitTheirCharts) {
  platform::LineReader in(std::string(VKS_SOURCE_DIR) + "/shipped/YAITA.FDM");
  ASSERT_TRUE(in.is_open());
  std::vector<const st::SteelSection*> sections;
  for (const auto& table : st::steel_tables())
    for (const auto& s : table) sections.push_back(&s);

  std::size_t row = 0;
  englib::SplitLine v;
  int remarks = 0;
  for (;;) {
    v.clear();
    const int r = englib::read_record_line(in, "YAITA.FDM", v);
    if (r < 0) break;
    if (r == 1) {
      ++remarks;
      continue;
    }
    ASSERT_LT(row, sections.size());
    const st::SteelSection& s = *sections[row++];
    SCOPED_TRACE(s.name);
    EXPECT_EQ(v.integer(0), s.number);
    EXPECT_EQ(v.text(0), s.name);
    EXPECT_EQ(v.text_count, 1);
    EXPECT_EQ(v.field_count, 14);
    for (int k = 0; k < v.field_count; ++k) EXPECT_LE(v.field(k).size(), 10u) << k;

    const int z_min = v.integer(1), z_max = v.integer(2), z_step = v.integer(3), z_div = v.integer(4);
    const int t_min = v.integer(5), t_max = v.integer(6), t_step = v.integer(7), t_div = v.integer(8);
    ASSERT_GT(z_step, 0);
    ASSERT_GT(t_step, 0);
    EXPECT_GT(z_div, 0);
    EXPECT_GT(t_div, 0);
    EXPECT_EQ((z_max - z_min) % z_step, 0);
    EXPECT_EQ((t_max - t_min) % t_step, 0);
    EXPECT_LE(s.z0, z_max);
    EXPECT_GE(s.z0 / 2 + 10, z_min) << "the chart starts near the model's Zmin";
    EXPECT_EQ(t_min, 0) << "the lines start at Z0 on the left edge";

    const st::SteelRow table = st::steel_row(s);
    for (int k = 0; k < 5; ++k) {
      const double end = v.real(9 + k);
      const double z = s.z0 - table.coefficients[k] * end;
      EXPECT_GT(end, t_min) << k;
      EXPECT_LE(end, t_max) << k;
      EXPECT_GE(z, z_min) << k;
      // Every line ends where half the plate is left.
      EXPECT_NEAR(z, s.z0 / 2, 0.01 * s.z0) << k;
    }
  }
  EXPECT_EQ(row, sections.size());
  EXPECT_GT(remarks, 0) << "says where its values come from";
}
