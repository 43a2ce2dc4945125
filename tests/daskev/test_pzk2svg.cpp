// The figure viewer pzk2svg: every drawing command of a hand-made figure as
// its SVG element, the commands that leave the page or break the format
// reported, and the figures DASKEV writes for fixture inputs checked to stay
// on their pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kTool = PZK2SVG_PATH;
const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

// The SVG element drawn for the figure line `line` (its whole text, up to
// and including the end of the element).
std::string element_of(const std::string& svg, int line) {
  const std::string key = " data-line=\"" + std::to_string(line) + "\"";
  const std::size_t at = svg.find(key);
  if (at == std::string::npos) return "<none for line " + std::to_string(line) + ">";
  const std::size_t start = svg.rfind('<', at);
  const std::size_t end = svg.find('\n', at);
  return svg.substr(start, end - start);
}

int count_of(const std::string& svg, const std::string& what) {
  int n = 0;
  for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
  return n;
}

TEST(Pzk2svg, EveryCommandBecomesItsElementInPageUnits) {
  vkstest::ScratchDir dir;
  vkstest::write_cp932("HAND.PZK",
                       "HAND.PZK  手作りの図[永続状態]\n"
                       "46 65\n"
                       "Q    0   15 3900 5900 0 3\n"                   // 3
                       "L    0  300 3900  300 0 3\n"                   // 4
                       "K  100  225  150  150    0 3\n"                // 5
                       "（設計条件図）［永続状態］\n"
                       "L  100 2000 3800 2000 1 1\n"                   // 7
                       "K  900 5800   60   60   90 2\n"                // 8
                       " pa=  12.500kN/m\\U2 \n"
                       "K 1000 1000   70   75    0 2\n"                // 10
                       "ｗ\\D1 = 20.00 kN/m\\U2\n"
                       "K 2000 3000   60   60    0 0\n"                // 12
                       "\n"
                       "Y 3000 5400 3000 4500 30 20 2\n"               // 14
                       "P  212  600  100  600  156  502 1\n"          // 15
                       "#   a comment of the writer\n"                // 16
                       "L  100 2100 3800 2100 2 2\n"                   // 17
                       "P 3300 2200  -80 2800 2300  300 2\n");        // 18
  const auto r = vkstest::run_capture(kTool, {"HAND.PZK"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const std::string svg = vkstest::read_bytes("HAND.svg");

  // A full page at a fifth of a pixel a unit, nothing widened.
  EXPECT_NE(svg.find("width=\"780\" height=\"1180\" viewBox=\"0 0 3900 5900\""), std::string::npos);
  EXPECT_NE(svg.find("<title>HAND.PZK  手作りの図[永続状態]</title>"), std::string::npos);
  EXPECT_NE(svg.find("<rect class=\"page\" x=\"0\" y=\"0\" width=\"3900\" height=\"5900\" fill=\"white\"/>"),
            std::string::npos);
  EXPECT_EQ(count_of(svg, "off-page"), 0);

  struct Case {
    int line;
    const char* element;
  };
  // Texts: a byte is half the character width (the title, 26 bytes of 150,
  // is 1950 long); the markup counts nothing and becomes a raised or lowered
  // part; an angle turns the text counter-clockwise about its start. The
  // arrow's head, 30 long and 20 wide, has its point on the second point.
  const Case cases[] = {
      {3, "<rect data-line=\"3\" data-cmd=\"Q\" x=\"0\" y=\"15\" width=\"3900\" height=\"5885\" stroke-width=\"10\"/>"},
      {4, "<line data-line=\"4\" data-cmd=\"L\" x1=\"0\" y1=\"300\" x2=\"3900\" y2=\"300\" stroke-width=\"10\"/>"},
      {5, "<text data-line=\"5\" data-cmd=\"K\" x=\"100\" y=\"225\" font-size=\"150\" textLength=\"1950\" "
          "lengthAdjust=\"spacingAndGlyphs\" fill=\"black\" stroke=\"none\">（設計条件図）［永続状態］</text>"},
      {7, "<line data-line=\"7\" data-cmd=\"L\" x1=\"100\" y1=\"2000\" x2=\"3800\" y2=\"2000\" stroke-width=\"4\" "
          "stroke-dasharray=\"40 25\"/>"},
      {8, "<text data-line=\"8\" data-cmd=\"K\" x=\"900\" y=\"5800\" font-size=\"60\" textLength=\"540\" "
          "lengthAdjust=\"spacingAndGlyphs\" transform=\"rotate(-90 900 5800)\" fill=\"black\" stroke=\"none\"> pa=  "
          "12.500kN/m<tspan font-size=\"70%\" baseline-shift=\"super\">2</tspan> </text>"},
      {10, "<text data-line=\"10\" data-cmd=\"K\" x=\"1000\" y=\"1000\" font-size=\"75\" textLength=\"595\" "
           "lengthAdjust=\"spacingAndGlyphs\" fill=\"black\" stroke=\"none\">ｗ<tspan font-size=\"70%\" "
           "baseline-shift=\"sub\">1</tspan> = 20.00 kN/m<tspan font-size=\"70%\" "
           "baseline-shift=\"super\">2</tspan></text>"},
      {12, "<text data-line=\"12\" data-cmd=\"K\" x=\"2000\" y=\"3000\" font-size=\"60\" fill=\"black\" "
           "stroke=\"none\"></text>"},
      {14, "<g data-line=\"14\" data-cmd=\"Y\"><line x1=\"3000\" y1=\"5400\" x2=\"3000\" y2=\"4500\" "
           "stroke-width=\"6\"/><polygon points=\"3000,4500 3010,4530 2990,4530\" fill=\"black\" "
           "stroke=\"none\"/></g>"},
      {15, "<polygon data-line=\"15\" data-cmd=\"P\" points=\"212,600 100,600 156,502\" fill=\"black\" "
           "stroke=\"none\"/>"},
      // Dotted; and the bent line, whose middle pair shapes the bend and is
      // not a page point, from its first point to its last.
      {17, "<line data-line=\"17\" data-cmd=\"L\" x1=\"100\" y1=\"2100\" x2=\"3800\" y2=\"2100\" stroke-width=\"6\" "
           "stroke-dasharray=\"8 16\"/>"},
      {18, "<path data-line=\"18\" data-cmd=\"P\" d=\"M 3300 2200 Q 3300 1250 2300 300\" fill=\"none\" "
           "stroke-width=\"6\"/>"},
  };
  for (const Case& c : cases) EXPECT_EQ(element_of(svg, c.line), c.element) << "line " << c.line;
  EXPECT_EQ(count_of(svg, "data-line="), 11);  // text and comment lines draw nothing of their own
}

TEST(Pzk2svg, CommandsLeavingThePageAreReportedAndShown) {
  vkstest::ScratchDir dir;
  // A half page is 3900 x 3100; its edges still count as on the page.
  vkstest::write_cp932("OFF.PZK",
                       "OFF.PZK  はみ出す図\n"
                       "46 31\n"
                       "L  -12  100  200  100 0 2\n"          // 3: starts left of the page
                       "K 3500 1000   70   75    0 2\n"       // 4: 20 bytes, 700 long: ends at 4200
                       "ABCDEFGHIJKLMNOPQRST\n"
                       "K  100   50   70   75    0 2\n"       // 6: 75 high, its top at -25
                       "abc\n"
                       "P  100 3000  200 3000  150 3200 1\n"  // 8: below a half page
                       "L    0    0 3900 3100 0 2\n"          // 9: corner to corner
                       "K   75 3100   60   60   90 2\n"       // 10: turned, 60 high: reaches x 15
                       "abc\n");
  const auto r = vkstest::run_capture(kTool, {"OFF.PZK", "off.svg"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.err,
            "OFF.PZK:3: leaves the page: L  -12  100  200  100 0 2\n"
            "OFF.PZK:4: leaves the page: K 3500 1000   70   75    0 2\n"
            "OFF.PZK:6: leaves the page: K  100   50   70   75    0 2\n"
            "OFF.PZK:8: leaves the page: P  100 3000  200 3000  150 3200 1\n");
  const std::string svg = vkstest::read_bytes("off.svg");
  // The drawing widens to the stray parts and 100 units more, over a grey
  // ground, with the page in white and the stray commands in red.
  EXPECT_NE(svg.find("viewBox=\"-112 -125 4412 3425\""), std::string::npos);
  EXPECT_NE(svg.find("<rect class=\"page\" x=\"0\" y=\"0\" width=\"3900\" height=\"3100\" fill=\"white\"/>"),
            std::string::npos);
  EXPECT_EQ(count_of(svg, "class=\"off-page\""), 4);
  for (int line : {3, 4, 6, 8}) EXPECT_NE(element_of(svg, line).find("class=\"off-page\""), std::string::npos) << line;
  for (int line : {9, 10}) EXPECT_EQ(element_of(svg, line).find("off-page"), std::string::npos) << line;
  EXPECT_NE(element_of(svg, 3).find("stroke=\"red\""), std::string::npos);
}

TEST(Pzk2svg, LinesOutsideTheFormatAreReported) {
  vkstest::ScratchDir dir;
  vkstest::write_cp932("BAD.PZK",
                       "OTHER.PZK  名前の違う図\n"
                       "46 65\n"
                       "L 12.5 100 200 100 0 2\n"             // 3: not an integer
                       "L 100 100 200 100 0 2\n"              // 4: fields not four wide
                       "Q    0   15 3900 5900 0 2\n"          // 5: a frame is pen 3
                       "Y 3000 5400 3000 4500 20 30 2\n"      // 6: the pair is 30 20
                       "L  100  100  200  100 3 2\n"          // 7: styles are 0, 1 and 2
                       "Z    1    2\n"                        // 8
                       "\n"                                   // 9
                       "K  100  100   70   75    0 2\n");     // 10: the file ends before its text
  const auto r = vkstest::run_capture(kTool, {"BAD.PZK", "bad.svg"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "BAD.PZK:1: note: the head line does not begin with the figure's own name BAD.PZK\n"
            "BAD.PZK:3: a line needs x1 y1 x2 y2 style pen: L 12.5 100 200 100 0 2\n"
            "BAD.PZK:4: not in the command's field layout: L 100 100 200 100 0 2\n"
            "BAD.PZK:5: not in the command's field layout: Q    0   15 3900 5900 0 2\n"
            "BAD.PZK:6: not in the command's field layout: Y 3000 5400 3000 4500 20 30 2\n"
            "BAD.PZK:7: not in the command's field layout: L  100  100  200  100 3 2\n"
            "BAD.PZK:8: unknown command: Z    1    2\n"
            "BAD.PZK:9: empty line outside a text: \n"
            "BAD.PZK:10: text command without its text line: K  100  100   70   75    0 2\n");

  EXPECT_EQ(vkstest::run_capture(kTool, {"MISSING.PZK"}).exit_code, 1);
  EXPECT_EQ(vkstest::run_capture(kTool, {}).exit_code, 2);
  EXPECT_EQ(vkstest::run_capture(kTool, {"--page", "10", "BAD.PZK"}).exit_code, 2);
}

// WOSPEL's wave caption is written with a line end of its own, so one empty
// line follows its text line: that layout is sound. Any other empty line,
// or a second one after the caption, is still outside the format.
TEST(Pzk2svg, TheWaveCaptionCarriesItsOwnLineEnd) {
  vkstest::ScratchDir dir;
  vkstest::write_cp932("HMMNTZ00.PZK",
                       "HMMNTZ00.PZK  波圧荷重図\n"
                       "46 31\n"
                       "Y 2485 2930 2815 2930 30 20 1\n"
                       "K 2485 3000   60   60    0 2\n"
                       " ＷＡＶＥ \n"
                       "\n"
                       "K  100 1000   60   60    0 2\n"
                       "1\n");
  auto r = vkstest::run_capture(kTool, {"HMMNTZ00.PZK", "wave.svg"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(element_of(vkstest::read_bytes("wave.svg"), 4).find("> ＷＡＶＥ </text>"), std::string::npos);

  vkstest::write_cp932("TWICE.PZK",
                       "TWICE.PZK  波圧荷重図\n"
                       "46 31\n"
                       "K 2485 3000   60   60    0 2\n"
                       " ＷＡＶＥ \n"
                       "\n"
                       "\n"                                   // 6
                       "K  100 1000   60   60    0 2\n"
                       "1\n"
                       "\n");                                 // 9: after another text
  r = vkstest::run_capture(kTool, {"TWICE.PZK", "twice.svg"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "TWICE.PZK:6: empty line outside a text: \n"
            "TWICE.PZK:9: empty line outside a text: \n");
}

TEST(Pzk2svg, GivenPageAndUnknownSizeLines) {
  vkstest::ScratchDir dir;
  // STIBOR's moment figure names "46  64" and draws to 4000 x 6200: its own
  // page. An unknown size line is taken as a full page, unless --page says.
  vkstest::write_cp932("M.PZK", "M.PZK    モーメント図\n46  64\nL 4000 6200  100 6200 0 3\n");
  auto r = vkstest::run_capture(kTool, {"M.PZK"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  vkstest::write_cp932("U.PZK", "U.PZK    不明\n46 50\nL 4000 6200  100 6200 0 3\n");
  r = vkstest::run_capture(kTool, {"U.PZK"});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.err,
            "U.PZK:2: note: size line \"46 50\" taken as a full page 3900 x 5900 (give --page WxH for another)\n"
            "U.PZK:3: leaves the page: L 4000 6200  100 6200 0 3\n");
  r = vkstest::run_capture(kTool, {"--page", "4100x6300", "U.PZK"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

// GRULEN and DASKEV on fixture inputs; every figure written stays on its
// page and keeps the format. The embankment has a surcharge range right at
// the wall, whose centred label once ran off the paper's left edge.
TEST(Pzk2svg, FiguresOfFixtureRunsStayOnTheirPages) {
  const fs::path fixtures[] = {kSource / "tests/grulen/fixtures/embankment_strip.dat",
                               kSource / "tests/englib/fixtures/quay_sand.dat",
                               kSource / "tests/grulen/fixtures/quay_clay.dat"};
  for (const fs::path& fixture : fixtures) {
    vkstest::ScratchDir dir;
    vkstest::write_bytes("CAL_FILE.DAT", vkstest::read_bytes(fixture));
    vkstest::write_bytes("CAL_FILE.INF", "quay\nQuay\n0\n0\n0\n0\n0\n0\n");
    vkstest::write_bytes("SJOKEN.DAT",
                         "295.000000,295.000000,15.000000,15.000000,5.000000,5.000000\n"
                         "0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
                         "0,0\n"
                         "1.000000,1.000000,1.000000,1.000000\n");
    for (const char* program : {"GRULEN", "DASKEV"}) {
      const auto r = vkstest::run_capture(kProgramDir / program);
      ASSERT_EQ(r.exit_code, 0) << fixture.filename() << " " << program << ": " << r.err;
    }
    int figures = 0;
    for (const auto& e : fs::directory_iterator(".")) {
      if (e.path().extension() != ".PZK") continue;
      ++figures;
      const auto r = vkstest::run_capture(kTool, {e.path().filename().string()});
      EXPECT_EQ(r.exit_code, 0) << fixture.filename() << ": " << r.err;
    }
    // At least the design-condition, pressure and load figures of both states.
    EXPECT_GE(figures, 6) << fixture.filename();
  }
}

}  // namespace
