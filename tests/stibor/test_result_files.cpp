// Result files that do not belong to the input STIBOR is given: another
// method's, with bytes added, with a count beyond its table or a value that
// is no number. STIBOR must end with a message naming the file and exit
// code 1, never report numbers read from such a file with exit code 0.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "daskev/report.h"
#include "englib/frame.h"
#include "nemrat/loaddiagram.h"
#include "nemrat/results.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

// The sample wall computed with embedment method m (GRULEN, NEMRAT), as the
// completed-state run leaves it for STIBOR.
void make_result_set(int m) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kSource / "samples/CAL_FILE.DAT"));
  const std::vector<std::pair<std::string, std::string>> changes = {
      {"swdat, 1 , 1 , 1 ,", "swdat, 1 , " + std::to_string(m) + " , 1 ,"},
      {",-20 ,-20 ,", ",-11.5 ,-20 ,"},
      {"neire, 1 , 10 , 0 , 0 ,", "neire, 2 , 10 , 0 , 2000 ,"}};
  text = vkstest::edited(std::move(text), changes);
  vkstest::write_cp932("CAL_FILE.DAT", text);
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::copy_program_tables(kProgramDir);
  fs::copy_file(kProgramDir / "PRG_SW.DAT", "PRG_SW.DAT");
  for (const char* p : {"GRULEN", "NEMRAT"}) {
    const auto r = vkstest::run_capture(kProgramDir / p);
    ASSERT_EQ(r.exit_code, 0) << p << ": " << r.err;
  }
}

// The input changed after the run, as a user might change it.
void change_input(const std::string& from, const std::string& to) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes("CAL_FILE.DAT"));
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  vkstest::write_cp932("CAL_FILE.DAT", text);
}

bool any_page_file() {
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().extension() == ".PDT" && e.path().filename().string().rfind("CTRAIAL", 0) != 0) return true;
  return false;
}

// STIBOR refuses the folder: exit code 1, the message, no summary.
void expect_refused(const std::string& message) {
  const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists("JD999MTM.PDT"));
}

std::int32_t get_i32(const std::string& b, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
void put_i32(std::string& b, std::size_t at, std::int32_t v) { std::memcpy(b.data() + at, &v, 4); }
void put_f64(std::string& b, std::size_t at, double v) { std::memcpy(b.data() + at, &v, 8); }

// Chang's method: where case k of "NEIRE.PRN" starts its Chang part and its
// diagram part (moment curve, load, other forces, given-depth curve).
struct ChangCase {
  std::size_t chang;
  std::size_t diagram;
};
ChangCase chang_case(const std::string& b, int k) {
  std::size_t pos = 0;
  for (int c = 0;; ++c) {
    const std::size_t terms = static_cast<std::size_t>(get_i32(b, pos));
    const ChangCase at{pos + 4 + 24 * terms, pos + 4 + 24 * terms + 160 + 4};
    if (c == k) return at;
    pos = at.diagram + 2 * nemrat::kMomentCurveSize + nemrat::kLoadDiagramSize + nemrat::kOtherForceListSize;
  }
}
constexpr std::size_t kDepthCurveAt = nemrat::kMomentCurveSize + nemrat::kLoadDiagramSize + nemrat::kOtherForceListSize;
constexpr std::int32_t kCurvePoints = nemrat::kMaxCurvePoints;

const std::string kNeireMismatch = "(ERROR)-計算結果ファイル(NEIRE.PRN)の内容がこの入力データの計算結果と合いません.";

}  // namespace

// Result files of a transfer-matrix run read with the input changed to the
// standard-curve method: the curve part is not there.
TEST(StiborResultFiles, AnotherMethodsResultsAreRefused) {
  vkstest::ScratchDir dir;
  make_result_set(2);
  change_input("swdat, 1 , 2 , 1 ,", "swdat, 1 , 3 , 1 ,");
  expect_refused(kNeireMismatch);
  EXPECT_FALSE(any_page_file());
}

// Bytes added to a binary result file belong to cases the input does not
// make: the file is refused, whichever of the three it is.
TEST(StiborResultFiles, AppendedBytesAreRefused) {
  for (const char* file : {"NEIRE.PRN", "NEIRE_TL.PRN", "NEIRE_CM.PRN"}) {
    SCOPED_TRACE(file);
    vkstest::ScratchDir dir;
    make_result_set(1);
    vkstest::write_bytes(file, vkstest::read_bytes(file) + std::string(512, '\x7f'));
    expect_refused(std::string("(ERROR)-計算結果ファイル(") + file + ")の内容がこの入力データの計算結果と合いません.");
  }
}

// A section added to "GAIRYOK.DAT" after the last case is not this input's.
TEST(StiborResultFiles, ExtraExternalForceSectionIsRefused) {
  vkstest::ScratchDir dir;
  make_result_set(1);
  const std::string g = vkstest::read_bytes("GAIRYOK.DAT");
  vkstest::write_bytes("GAIRYOK.DAT", g + g.substr(g.find('\n') + 1));
  expect_refused("(ERROR)-計算結果ファイル(GAIRYOK.DAT)の内容がこの入力データの計算結果と合いません.");
  // The embedment calculator refuses it too.
  const auto r = vkstest::run_capture(kProgramDir / "NEMRAT");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("GAIRYOK.DAT"), std::string::npos) << r.err;
}

// The row at the virtual seabed of a section is where the pages walk down
// from: one above every row (-1) or the closing row is a section no case of
// the embedment calculator was computed from. Before, the pages read the
// row before the table (-1) or past the last row. The file as written runs
// through.
TEST(StiborResultFiles, AVirtualSeabedRowNoCaseStartsFromIsRefused) {
  const auto with_seabed_row = [](const std::string& g, bool above) {
    // Line 3: the row at the virtual seabed, the row count, the pieces.
    const std::size_t at = g.find('\n', g.find('\n') + 1) + 1;
    const std::size_t comma = g.find(',', at);
    const int rows = std::stoi(g.substr(comma + 1));
    return g.substr(0, at) + std::to_string(above ? -1 : rows - 1) + g.substr(comma);
  };
  for (bool above : {true, false}) {
    SCOPED_TRACE(above);
    vkstest::ScratchDir dir;
    make_result_set(1);
    vkstest::write_bytes("GAIRYOK.DAT", with_seabed_row(vkstest::read_bytes("GAIRYOK.DAT"), above));
    expect_refused("(ERROR)-計算結果ファイル(GAIRYOK.DAT)の内容がこの入力データの計算結果と合いません.");
    EXPECT_FALSE(any_page_file());
  }
  vkstest::ScratchDir dir;
  make_result_set(1);
  const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

// A run stamp no date has would head every page: the run information
// file is refused, naming the field.
TEST(StiborResultFiles, RunStampOutsideItsRangeIsRefused) {
  vkstest::ScratchDir dir;
  make_result_set(1);
  vkstest::write_bytes("CAL_FILE.INF", "sample01\nsample\n0\n99999999999\n0\n0\n0\n0\n");
  expect_refused("(ERROR)-実行情報ファイル(CAL_FILE.INF)の月(99999999999)が0から12の範囲にありません.");
  EXPECT_FALSE(any_page_file());
}

// Section values of the adopted pile that no pile has: a damaged
// "NEIRE_CM.PRN". Before, a moment of inertia below 0 was printed with
// exit code 0. The file as written runs through.
TEST(StiborResultFiles, SectionValuesOfZeroOrBelowAreRefused) {
  const struct {
    const char* what;
    std::size_t offset;
    double value;
  } cases[] = {
      {"I before corrosion far below 0", offsetof(nemrat::AdoptedPile, moment_of_inertia), -2.8e8},
      {"Z of the embedded zone 0", offsetof(nemrat::AdoptedPile, section_modulus) + 16, 0.0},
      {"EI in sea water 0", offsetof(nemrat::AdoptedPile, bending_stiffness) + 8, 0.0},
      {"EI of the embedment below 0", offsetof(nemrat::AdoptedPile, embedment_stiffness), -1.0},
      {"Z of the stresses 0", offsetof(nemrat::AdoptedPile, stress_modulus) + 16, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set(1);
    std::string cm = vkstest::read_bytes("NEIRE_CM.PRN");
    put_f64(cm, c.offset, c.value);
    vkstest::write_bytes("NEIRE_CM.PRN", cm);
    expect_refused("(ERROR)-計算結果ファイル(NEIRE_CM.PRN)の矢板の断面性能が正しくありません.");
    EXPECT_FALSE(any_page_file());
  }
  vkstest::ScratchDir dir;
  make_result_set(1);
  const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists("JD999MTM.PDT"));
}

// The embedment results of the construction stage are not those of the
// completed state the external forces describe.
TEST(StiborResultFiles, ResultsOfAnotherStageAreRefused) {
  vkstest::ScratchDir dir;
  make_result_set(1);
  std::string cm = vkstest::read_bytes("NEIRE_CM.PRN");
  ASSERT_EQ(cm.size(), 2440u);
  put_i32(cm, 464 + 1336 + 8, 1);  // CorrosionAllowances.stage
  vkstest::write_bytes("NEIRE_CM.PRN", cm);
  expect_refused("(ERROR)-計算結果ファイル(NEIRE_CM.PRN)の内容がこの入力データの計算結果と合いません.");
}

// Counts of the stress case (s 0, p 1) beyond their tables or not the
// input's: the depth-moment page and the moment figure never loop to them.
TEST(StiborResultFiles, CurveCountsOutsideTheirCapacityAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;  // in the diagram part
    std::int32_t count;
    const char* message;
  };
  const char* const kDepthCount = "(ERROR)-計算結果ファイル(NEIRE.PRN)の任意位置の曲げモーメントの数が正しくありません.";
  const Case cases[] = {
      {"depth curve beyond its table", kDepthCurveAt, kCurvePoints + 1, kDepthCount},
      {"depth curve 2,000,000", kDepthCurveAt, 2000000, kDepthCount},
      {"depth curve -1", kDepthCurveAt, -1, kDepthCount},
      // The sample gives two depths.
      {"depth curve 3", kDepthCurveAt, 3, kNeireMismatch.c_str()},
      // The entry after the last point holds the maximum.
      {"moment curve filling its table", 0, kCurvePoints,
       "(ERROR)-計算結果ファイル(NEIRE.PRN)の曲げモーメント図の点の数が正しくありません."},
      {"moment curve 2,000,000", 0, 2000000,
       "(ERROR)-計算結果ファイル(NEIRE.PRN)の曲げモーメント図の点の数が正しくありません."},
      {"load segments beyond their table", nemrat::kMomentCurveSize, nemrat::kMaxDiagramSegments + 1,
       "(ERROR)-計算結果ファイル(NEIRE.PRN)の荷重の区間の数が正しくありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set(1);
    std::string b = vkstest::read_bytes("NEIRE.PRN");
    put_i32(b, chang_case(b, 1).diagram + c.offset, c.count);
    vkstest::write_bytes("NEIRE.PRN", b);
    expect_refused(c.message);
  }
}

// A value that is no number in the Chang block never reaches a page as
// "nan"; a huge depth in the moment curve never reaches the figure.
TEST(StiborResultFiles, ValuesThatAreNoNumberAreRefused) {
  struct Case {
    const char* what;
    double value;
    bool in_chang_block;
    std::size_t offset;
  };
  const Case cases[] = {
      {"NaN beta", std::numeric_limits<double>::quiet_NaN(), true, 8 + 24},
      {"infinite kh", std::numeric_limits<double>::infinity(), true, 8},
      {"NaN moment of the curve", std::numeric_limits<double>::quiet_NaN(), false,
       offsetof(nemrat::MomentCurve, moment) + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set(1);
    std::string b = vkstest::read_bytes("NEIRE.PRN");
    const ChangCase at = chang_case(b, 1);
    put_f64(b, (c.in_chang_block ? at.chang : at.diagram) + c.offset, c.value);
    vkstest::write_bytes("NEIRE.PRN", b);
    expect_refused("(ERROR)-計算結果ファイル(NEIRE.PRN)の数値が正しくありません.");
  }
}

// A depth of 1e300 in the moment curve: the figure refuses it (it used to
// convert the number of drawn pieces to int, undefined for such a length).
TEST(StiborResultFiles, HugeCurveDepthIsRefusedByTheFigure) {
  vkstest::ScratchDir dir;
  make_result_set(1);
  std::string b = vkstest::read_bytes("NEIRE.PRN");
  const std::size_t curve = chang_case(b, 1).diagram;
  const int count = get_i32(b, curve);
  ASSERT_GT(count, 2);
  // The deepest point, deeper than any wall and yet a number the reader
  // takes: the figure refuses it.
  put_f64(b, curve + 8 + 8 * static_cast<std::size_t>(count - 1), 9e8);
  vkstest::write_bytes("NEIRE.PRN", b);
  expect_refused("(ERROR)-モーメント図の深さが範囲を超えています.");
}

// The curve writer alone, with a stretch far longer than any wall between
// two points and a scale that lets it through.
TEST(StiborResultFiles, CurveStretchBeyondAnyWallEndsTheProgram) {
  vkstest::ScratchDir dir;
  static nemrat::MomentCurve curve;
  curve = nemrat::MomentCurve{};
  curve.count = 2;
  curve.depth[0] = 0.0;
  curve.depth[1] = 1e200;
  curve.moment[1] = 10.0;
  curve.count_copy = -1;
  static stibor::MomentScale scale;
  scale.step = 10;
  scale.steps = 3;
  scale.scale_x = 60;
  scale.scale_y = 0;
  const int code = englib::run_batch_program("test", [] {
    daskev::ReportFile fig = daskev::open_report_file("CURVE.PZK");
    stibor::draw_moment_curve(fig, scale, curve, nemrat::OtherForceList{}, nemrat::LoadDiagram{});
    fig.close();
  });
  EXPECT_EQ(code, 1);
}
