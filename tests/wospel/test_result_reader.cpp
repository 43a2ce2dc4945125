// The reader of "WAV_DATA.PRN" against the calculator's own writer: a block
// comes back value for value, long fields whole, and every kind of damaged
// or foreign file ends the run with the file named instead of reading on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "englib/frame.h"
#include "huvrax/results.h"
#include "huvrax/results_read.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using huvrax::WaveCase;

// A Goda case with two segments, one force piece and values whose "%lf"
// text runs past ten characters.
WaveCase goda_case() {
  WaveCase c;
  c.formula = huvrax::kFormulaGoda;
  c.common = {3.6, 2.0, 1.8, 6.8, 6.8, 6.8, 15.0, 60.0, 10.1, 1.1, 1};
  c.goda = {9.8, 5.4, 32.52, 25.725, 25.723, 0.865, 0.029, 3.778, 0.029, 1, 0.791};
  c.pressure_row_count = 2;
  c.rows[0] = {-1, 7.2, 4.7, 0.0, 28.304, 0.0, 31.134};
  c.rows[1] = {0, 2.5, 7.5, 28.304, 25.723, 31.134, 28.295};
  c.rows[2] = {0, -5.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  c.crest_row = 1;
  c.lower_row = 2;
  c.first_pressure_row = 1;
  c.hydrostatic = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
  c.force_count = 1;
  c.forces[0] = {0, 9.435, 2.267, 7.267, 28.304, 31.134, 0.7, 10.897, -12345.678901};
  c.resultant = {241.245, 123456.789012, 1234.5, 1000.25, 936.659};
  return c;
}

WaveCase kuroda_case() {
  WaveCase c;
  c.formula = huvrax::kFormulaKuroda;
  c.common = {5.0, 3.0, 2.0, 12.0, 10.0, 10.0, 0.0, 80.0, 10.1, 1.0, 0};
  c.kuroda = {1, 1, 8.5, 45.45, 30.3, 20.2, 0.123};
  c.pressure_row_count = 0;
  c.rows[0] = {-1, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  c.crest_row = 0;
  c.lower_row = 0;
  c.first_pressure_row = -1;
  c.resultant = {1, 2, 3, 4, 5};
  return c;
}

void expect_same(const WaveCase& a, const WaveCase& b) {
  // Everything the writer puts out comes back (the writer gives six
  // decimals, so the values above come back exactly).
  EXPECT_EQ(huvrax::format_wav_data_block(a, 1, 0, 1), huvrax::format_wav_data_block(b, 1, 0, 1));
  EXPECT_EQ(b.pressure_row_count, a.pressure_row_count);
  EXPECT_EQ(b.first_pressure_row, a.first_pressure_row);
  EXPECT_EQ(b.common.factored, a.common.factored);
}

TEST(WaveResultReader, BlocksComeBackValueForValueWithLongFieldsWhole) {
  vkstest::ScratchDir dir;
  const WaveCase g = goda_case();
  const WaveCase k = kuroda_case();
  vkstest::write_cp932("WAV_DATA.PRN", huvrax::format_wav_data_block(g, 1, 0, 1) +
                                           huvrax::format_wav_data_block(k, 3, 1, 0));
  huvrax::WaveResultReader reader("WAV_DATA.PRN");
  WaveCase a, b;
  reader.read_block(huvrax::kFormulaGoda, 1, 0, 1, a);
  EXPECT_DOUBLE_EQ(a.forces[0].moment, -12345.678901);
  EXPECT_DOUBLE_EQ(a.resultant.wave_moment, 123456.789012);
  EXPECT_DOUBLE_EQ(a.resultant.total_force, 1234.5);
  EXPECT_DOUBLE_EQ(a.rows[1].fp_bottom, 28.295);
  expect_same(g, a);
  reader.read_block(huvrax::kFormulaKuroda, 3, 1, 0, b);
  EXPECT_EQ(b.kuroda.breaking_wave, 1);
  EXPECT_DOUBLE_EQ(b.kuroda.mean_level_rise, 0.123);
  EXPECT_EQ(huvrax::format_wav_data_block(k, 3, 1, 0), huvrax::format_wav_data_block(b, 3, 1, 0));
  reader.expect_end();
}

// The first block text with `from` replaced by `to`.
std::string damaged(const std::string& from, const std::string& to) {
  std::string text = huvrax::format_wav_data_block(goda_case(), 1, 0, 1);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct DamagedFile {
  const char* what;
  std::string text;
  const char* message;  // a piece of the box text
};

TEST(WaveResultReader, DamagedOrForeignFileEndsTheRunNamingTheFile) {
  const std::string block = huvrax::format_wav_data_block(goda_case(), 1, 0, 1);
  const std::vector<DamagedFile> cases = {
      {"ends inside the pressure rows", block.substr(0, block.find("0,2.500000")), "途中で終わっています"},
      {"empty file", "", "途中で終わっています(1行目)"},
      {"block of another tide level", huvrax::format_wav_data_block(goda_case(), 2, 0, 1), "計算のケースと合いません"},
      {"block of the other kind", huvrax::format_wav_data_block(goda_case(), 1, 0, 0), "計算のケースと合いません"},
      {"block of the other formula", huvrax::format_wav_data_block(kuroda_case(), 1, 0, 1), "計算のケースと合いません"},
      {"a field missing", damaged("9.800000,5.400000,", "9.800000,"), "数値が正しくありません"},
      {"a field too many", damaged("\n2,1,1,2,1\n", "\n2,1,1,2,1,0\n"), "数値が正しくありません"},
      {"a field that is no number", damaged("32.520000", "32.5x0000"), "数値が正しくありません"},
      {"a real where an integer stands", damaged("\n2,1,1,2,1\n", "\n2.5,1,1,2,1\n"), "数値が正しくありません"},
      {"more rows than the table holds", damaged("\n2,1,1,2,1\n", "\n15,1,1,2,1\n"), "範囲を超えています"},
      {"more force pieces than the table holds", damaged("\n2,1,1,2,1\n", "\n2,31,1,2,1\n"), "範囲を超えています"},
      {"a negative row count", damaged("\n2,1,1,2,1\n", "\n-1,1,1,2,1\n"), "範囲を超えています"},
      {"a crest row beyond the rows", damaged("\n2,1,1,2,1\n", "\n2,1,3,2,1\n"), "範囲を超えています"},
      {"a value line in place of a header", damaged("#  静水圧\n", ""), "計算のケースと合いません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    vkstest::write_cp932("WAV_DATA.PRN", c.text);
    huvrax::WaveResultReader reader("WAV_DATA.PRN");
    WaveCase w;
    testing::internal::CaptureStderr();
    EXPECT_THROW(reader.read_block(huvrax::kFormulaGoda, 1, 0, 1, w), englib::BatchExit);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("波圧計算結果ファイル(WAV_DATA.PRN)"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST(WaveResultReader, ResultsBeyondTheLastCaseAreRefused) {
  vkstest::ScratchDir dir;
  const std::string block = huvrax::format_wav_data_block(goda_case(), 1, 0, 1);
  vkstest::write_cp932("WAV_DATA.PRN", block + "\n" + block);
  huvrax::WaveResultReader reader("WAV_DATA.PRN");
  WaveCase w;
  reader.read_block(huvrax::kFormulaGoda, 1, 0, 1, w);
  testing::internal::CaptureStderr();
  EXPECT_THROW(reader.expect_end(), englib::BatchExit);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("検討するケースにない結果があります"), std::string::npos);
}

TEST(WaveResultReader, MissingFileShowsWaveMessageSix) {
  vkstest::ScratchDir dir;
  testing::internal::CaptureStderr();
  EXPECT_THROW(huvrax::WaveResultReader("WAV_DATA.PRN"), englib::BatchExit);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません."),
            std::string::npos);
}

}  // namespace
