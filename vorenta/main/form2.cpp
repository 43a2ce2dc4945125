// The result summary dialog and its reading of the embedment results.
#include "main/form2.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/numeric_helpers.h"
#include "designrules/adopted_pile.h"
#include "grids/grid_procedures.h"
#include "main/main_globals.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "platform/text.h"
#include "screens/condition_field_formats.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::app {

namespace {

using Module1::Design;

// Set at the end of the constructor and cleared by the destructor; Open() hands it out, so it is
// null while no result dialog exists.
Form2* g_open = nullptr;

// A value must be greater than this to be shown. A record holding the marker itself leaves its
// cell at the dash the constructor put there.
constexpr double kMissingValue = -99999;
constexpr int kKeyEscape = 27;
// Left edges in twips, 1320 apart, while a column is 1335 wide. At 15 twips to the pixel,
// neighbouring cells overlap by one pixel and share a border line.
constexpr std::array<int, 4> kColumnLeft = {3000, 4320, 5640, 6960};
// Control indices of the second heading row, from left to right. The order matters: the
// construction-stage view fills them one after another with the names of the checked levels.
constexpr std::array<int, 4> kSecondHeadings = {6, 7, 27, 28};

// A row of the table: its value record and cells, its judgement record and
// cells (record 0: none) and its top.
struct Row {
  // Counted from 1 as the record stands in the result file, so fill_results subtracts 1 to index
  // the value array.
  int value_record;
  std::array<int, 4> value_cells;
  // Also counted from 1 in the file. The judgements start at record 9, so record 9 is judgement[0]
  // and record 15 is judgement[6]; 0 marks a row without judgements, whose value cell takes the
  // full column width.
  int judgement_record;
  std::array<int, 4> judgement_cells;
  int top;
};
// The position in this table also selects the number format in fill_results: the first two rows
// and the fifth have masks of their own. Inserting or moving a row means adjusting the tests on n
// there. Records 5, 6, 13 and 14 are read from the file but have no row.
constexpr std::array<Row, 6> kRows = {{
    {1, {8, 18, 29, 38}, 9, {9, 19, 30, 39}, 1980},
    {2, {10, 20, 31, 40}, 10, {11, 21, 32, 41}, 2220},
    {3, {12, 22, 33, 42}, 11, {13, 23, 34, 43}, 2460},
    {4, {60, 62, 64, 66}, 12, {61, 63, 65, 67}, 2700},
    {7, {57, 55, 53, 51}, 15, {56, 54, 52, 50}, 2945},
    {8, {16, 26, 37, 46}, 0, {}, 3180},
}};

const char* kSteelRowTitle = "    発生応力         (N/mm2)";
const char* kPcRowTitle = "最大曲げﾓｰﾒﾝﾄ        (kN･m)";

// Reads the whole file and converts it from CP932 to UTF-8 before splitting it. In UTF-8 each byte
// of a multi-byte character is 0x80 or above, so later byte-wise searches for commas and quotes
// cannot hit the middle of a character. An empty file succeeds with no lines; the callers check
// the count.
bool ReadLines(const fs::path& path, std::vector<std::string>& lines, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "計算結果ファイル「" + path.filename().string() + "」が読み込めません。";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream text(platform::cp932_to_utf8(bytes));
  for (std::string line; std::getline(text, line);) {
    // The stream is binary, so the carriage return of a CR LF line end is still there; left in
    // place it would stick to the last item of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// The line number is the one a user counts, from 1; callers holding an index from 0 add 1.
std::string LineError(const fs::path& path, std::size_t line) {
  return "計算結果ファイル「" + path.filename().string() + "」の" + std::to_string(line) +
         "行目が読み込めません。";
}

// Comma-separated items; a double-quoted item may hold commas.
std::vector<std::string> SplitItems(const std::string& line) {
  // Starting with one item means an empty line gives one empty item, and a trailing comma gives an
  // empty last one. Quotes stay in the item because ParseText requires them: "a,b",1.5 splits into
  // "a,b" with its quotes, and 1.5.
  std::vector<std::string> items(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted)
      items.emplace_back();
    else
      items.back() += c;
  }
  return items;
}

// Accepts an item only if the number fills it: 1.5 passes, while 1.5x, a blank item and a number
// out of range fail. The output may have been overwritten even when the result is false.
bool ParseNumber(std::string item, double& v) {
  const std::string t(TrimBlanks(item));
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtod(t.c_str(), &end);
  return errno == 0 && *end == '\0';
}

bool ParseInteger(std::string item, int& v) {
  const std::string t(TrimBlanks(item));
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  // Base 10 keeps a leading zero from meaning octal. An item such as 1.0 is refused, since the
  // conversion stops at the point and the end test then fails.
  const long n = std::strtol(t.c_str(), &end, 10);
  v = static_cast<int>(n);
  return errno == 0 && *end == '\0';
}

bool ParseText(std::string item, std::string& v) {
  std::string t(TrimBlanks(item));
  // The size test comes first: a lone quote is both first and last character and would otherwise
  // pass as a quoted text.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  t = t.substr(1, t.size() - 2);
  if (pq::char_count(t) > 256) t = pq::fixed_text(t, 256);
  // Trimmed a second time, because the first trim only reached the blanks outside the quotes.
  v = std::string(TrimBlanks(t));
  return true;
}

// The cells are 17 pixels high; the Gothic face at its nominal 9.75 points
// runs taller than that, so the size is held in pixels.
QFont CellFont() {
  QFont f(pq::kGothicFamily);
  f.setPixelSize(12);
  return f;
}

void StyleCell(pq::Label& l, bool centred) {
  QLabel* q = l.label();
  q->setFrameStyle(QFrame::Box | QFrame::Plain);
  q->setLineWidth(1);
  // Without this the label would not paint its own background, and the palette colour set below
  // would not show.
  q->setAutoFillBackground(true);
  QPalette p = q->palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
  q->setPalette(p);
  q->setFont(CellFont());
  l.SetAlignment(centred ? 2 : 0);
  // Keeps the horizontal alignment just set through the wrapper and replaces only the vertical
  // part, so this has to follow SetAlignment.
  q->setAlignment((q->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

// The number a box holds; a text that is not a number was refused before.
double BoxValue(pq::TextBox& box) { return pq::NumberBoxValue(box); }

}  // namespace

// Takes the first fifteen lines: eight records of numbers, then seven of integer judgements, each
// with at least four items. Further lines and items are ignored. The first bad item ends the
// reading with its line number in the error, and the output may then be partly filled, so use it
// only after a true result.
bool ReadKekkaResults(const fs::path& path, KekkaResults& out, std::string& error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines, error)) return false;
  for (std::size_t r = 0; r < 15; ++r) {
    if (r >= lines.size()) {
      error = LineError(path, r + 1);
      return false;
    }
    const std::vector<std::string> items = SplitItems(lines[r]);
    if (items.size() < 4) {
      error = LineError(path, r + 1);
      return false;
    }
    for (std::size_t c = 0; c < 4; ++c) {
      // The row index runs from 0, so r = 7 is the last value record and r = 8, the ninth line,
      // goes to judgement[0].
      const bool ok = r < 8 ? ParseNumber(items[c], out.value[r][c]) : ParseInteger(items[c], out.judgement[r - 8][c]);
      if (!ok) {
        error = LineError(path, r + 1);
        return false;
      }
    }
  }
  return true;
}

bool ReadKekkaLengths(const fs::path& path, KekkaLengths& out, std::string& error) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines, error)) return false;
  const std::vector<std::string> items = lines.empty() ? std::vector<std::string>{} : SplitItems(lines[0]);
  // The count is tested first, and the short-circuit then keeps items[0] to items[3] from being
  // read when they do not exist.
  if (items.size() < 4 || !ParseText(items[0], out.state) || !ParseText(items[1], out.pile) ||
      !ParseNumber(items[2], out.depth) || !ParseNumber(items[3], out.length)) {
    error = LineError(path, 1);
    return false;
  }
  return true;
}

// ---- the dialog ----

Form2::Form2() {
  QWidget* c = form.client();
  form.window()->setObjectName("Form2");
  form.SetFixedDialogSizePx(pq::twips_to_px(8580), pq::twips_to_px(4545));

  const std::array<std::tuple<int, int, int, int, int, const char*, bool>, 6> gm1 = {{
      {0, 240, 300, 3525, 255, "－", true},
      {1, 240, 540, 3525, 255, "－", true},
      {2, 240, 780, 2055, 255, "施工根入れ深度 （m）", false},
      {4, 2280, 780, 1485, 255, "－", true},
      {3, 240, 1020, 2055, 255, "矢板長 （m）", false},
      {5, 2280, 1020, 1485, 255, "－", true},
  }};
  for (const auto& [i, l, t, w, h, text, centred] : gm1) {
    lbl_gm1.Add(i, c, text).Move(l, t, w, h);
    StyleCell(lbl_gm1(i), centred);
  }

  Frame1 = std::make_unique<pq::Frame>(c, "採用値");
  Frame1->Move(3960, 120, 4395, 1275);
  QWidget* fr = Frame1->container();
  Label1.Add(0, fr, "施工根入れ深度 （m）").Move(240, 300, 1935, 255);
  txt_gm1.Add(0, fr).Move(2580, 240, 1215, 270);
  Label1.Add(1, fr, "矢板長 （m）").Move(240, 600, 1695, 255);
  txt_gm1.Add(1, fr).Move(2580, 540, 1215, 270);
  // The note wraps onto two lines, which the Gothic face draws taller than
  // the designed height: the note takes the height its lines need, just
  // below the length box, and the frame grows to hold it, short of the
  // results table.
  Label1.Add(2, fr, "※ 左の計算値を参考に、設定する値をここで入力してください。").Move(60, 825, 4215, 420);
  Label1(2).SetForeColor(QColor(255, 0, 0));
  QLabel* note = Label1(2).label();
  note->setWordWrap(true);
  QFont note_font = CellFont();
  note_font.setPixelSize(11);
  note->setFont(note_font);
  // The height can only be asked for once wrapping, font and width are set, since all three decide
  // how many lines the text needs.
  Label1(2).SetHeight(std::max(420, pq::px_to_twips(note->heightForWidth(note->width()))));
  // With the note at 825 and 420 high the frame becomes 825 + 420 + 75 = 1320. The upper bound of
  // 1365 puts its bottom edge at 120 + 1365 = 1485, just above the table at 1500.
  Frame1->SetHeight(std::clamp(Label1(2).Top() + Label1(2).Height() + 75, 1275, 1365));
  for (int i : {0, 1}) {
    txt_gm1(i).SetMaxLength(10);
    // The index is captured by value because the handlers run long after this loop has ended.
    txt_gm1(i).GotFocus = [this, i] { txt_gm1_GotFocus(i); };
    txt_gm1(i).LostFocus = [this, i] { txt_gm1_LostFocus(i); };
    pq::WatchNumberBox(txt_gm1(i), Label1(i).Caption());
    pq::LimitNumberBox(txt_gm1(i), [] { return grids::FieldRange(kAdoptedMask); });
  }

  // Headings; 49 first so that 47 and 48 lie over it.
  lbl_kgm.Add(17, c, "検討結果").Move(240, 1500, 2775, 495);
  lbl_kgm.Add(49, c, "検 討 潮 位").Move(3000, 1500, 5295, 255);
  lbl_kgm.Add(47, c, "永続状態").Move(3000, 1500, 2655, 255);
  lbl_kgm.Add(48, c, "変動状態").Move(5640, 1500, 2655, 255);
  const std::array<const char*, 4> corrosion = {"腐食前", "腐食後", "腐食前", "腐食後"};
  for (int k = 0; k < 4; ++k) lbl_kgm.Add(kSecondHeadings[k], c, corrosion[k]).Move(kColumnLeft[k], 1740, 1335, 255);
  for (int i : {49, 47, 48, 6, 7, 27, 28}) StyleCell(lbl_kgm(i), true);
  StyleCell(lbl_kgm(17), false);

  // Row titles.
  lbl_kgm.Add(0, c, kSteelRowTitle).Move(240, 1980, 1335, 495);
  lbl_kgm.Add(1, c, "海中部").Move(1560, 1980, 1455, 255);
  lbl_kgm.Add(2, c, "海底泥層中").Move(1560, 2220, 1455, 255);
  lbl_kgm.Add(3, c, "天端変位量 （cm）").Move(240, 2460, 2775, 255);
  lbl_kgm.Add(59, c, "仮想海底面変位量 （cm）").Move(240, 2700, 2775, 255);
  lbl_kgm.Add(58, c, "合成応力度 （N/mm2）").Move(240, 2945, 2775, 255);
  lbl_kgm.Add(5, c, "根入れ深度 [計算値] （m）").Move(240, 3180, 2775, 255);
  for (int i : {0, 3, 59, 58, 5}) StyleCell(lbl_kgm(i), false);
  for (int i : {1, 2}) StyleCell(lbl_kgm(i), true);
  lbl_kgm(0).label()->setWordWrap(true);

  // Cells: a value cell and its judgement cell per column, one wide cell
  // in the last row.
  for (const Row& row : kRows) {
    for (int k = 0; k < 4; ++k) {
      const bool wide = row.judgement_record == 0;
      // The dash is what remains for a missing value or an unreadable file, since fill_results
      // only overwrites cells it has something for. The value cell and the judgement cell beside
      // it end at 1080 + 255 = 1335, the width of the single wide cell.
      lbl_kgm.Add(row.value_cells[k], c, "－").Move(kColumnLeft[k], row.top, wide ? 1335 : 1095, 255);
      StyleCell(lbl_kgm(row.value_cells[k]), true);
      if (wide) continue;
      lbl_kgm.Add(row.judgement_cells[k], c, "－").Move(kColumnLeft[k] + 1080, row.top, 255, 255);
      StyleCell(lbl_kgm(row.judgement_cells[k]), false);
    }
  }

  Command1 = std::make_unique<pq::CommandButton>(c, "OK");
  Command1->Move(3120, 3900, 2295, 375);
  Command1->Click = [this] { Command1_Click(); };
  QWidget::setTabOrder(txt_gm1(0).widget(), txt_gm1(1).widget());
  QWidget::setTabOrder(txt_gm1(1).widget(), Command1->widget());

  // After OK, closing_by_ok_ is set and the values are already adopted, so the check is skipped
  // and the questions are not asked twice.
  form.QueryUnload = [this](bool& cancel) {
    // The close box in a deciding mode counts as OK: the values are stored
    // and the questions asked, and No keeps the dialog open.
    if (!closing_by_ok_ && deciding() && !adopt_values()) cancel = true;
  };
  form.Unloaded = [this] { Form_Unload(); };
  // Escape closes the dialog as its close box does, through the same checks.
  form.KeyPress = [this](int key_ascii) {
    if (key_ascii == kKeyEscape) form.Unload();
  };
  g_open = this;
}

Form2::~Form2() {
  // Clears the pointer only if it still names this dialog, so destroying an older one cannot
  // unregister a newer one.
  if (g_open == this) g_open = nullptr;
}

Form2* Form2::Open() { return g_open; }

// The sign of the mode separates deciding (1, 2) from viewing earlier results (-1, -2); the
// absolute value tells the completed state (1) from the construction stage (2).
bool Form2::deciding() { return Module2::ResultDialogMode == 1 || Module2::ResultDialogMode == 2; }

// Needs Module2::ResultDialogMode to be set beforehand, as it selects the files, the headings, the
// source of the two boxes and whether they can be edited.
void Form2::Form_Load() {
  form.CenterOnScreen();
  const bool river = Module1::CalMode != 0;
  lbl_kgm(1).SetCaption(river ? "" : "海中部");
  lbl_kgm(2).SetCaption(river ? "" : "海底泥層中");
  lbl_kgm(59).SetCaption(river ? "仮想地盤面変位量 （cm）" : "仮想海底面変位量 （cm）");

  const bool completed = std::abs(Module2::ResultDialogMode) == 1;
  if (completed) {
    lbl_kgm(47).SetVisible(true);
    lbl_kgm(48).SetVisible(true);
  } else {
    // With these two hidden, the wide heading 49 beneath them comes into view and names the
    // checked levels as a whole.
    lbl_kgm(47).SetVisible(false);
    lbl_kgm(48).SetVisible(false);
    lbl_kgm(49).SetCaption(river ? "検 討 水 位" : "検 討 潮 位");
    for (int i : kSecondHeadings) lbl_kgm(i).SetCaption("－");
    const std::array<std::string, 4> names = {"H.H.W.L.", "H.W.L.", "L.W.L.",
                                              std::string(TrimBlanks(Design.HeightConditions.ArbitraryTideName))};
    int n = 0;
    // Checked levels are packed to the left. With CheckTide = {1, 0, 1, 0} the headings become
    // H.H.W.L., L.W.L., dash, dash. At most four can be checked, so n stays within the headings.
    for (int i = 0; i < 4; ++i)
      if (Design.ConstructionStageConditions.CheckTide[i] == 1) lbl_kgm(kSecondHeadings[n++]).SetCaption(names[i]);
  }

  const Integer type = Design.SheetPileConditions.PileType;
  // This one flag switches the title of the first row, the decimals of the first two rows and
  // whether the second headings are blanked.
  const bool pc = type >= 4 && type != 9;
  lbl_kgm(0).SetCaption(pc ? kPcRowTitle : kSteelRowTitle);
  // Has to come after the headings are filled, because for these pile types it sets them back to
  // dashes, level names included.
  fill_results(pc);
  // Has to run before the boxes are filled: it stores the calculated depth and length in Module2,
  // which the deciding mode offers when nothing has been adopted yet.
  fill_lengths();

  if (deciding()) {
    form.SetCaption(kDecideCaption);
    // One value other than zero is enough to take both from the design. With a depth of -12.5 and
    // a length of 0 adopted, the length box gets the 0, not the calculated length.
    const bool adopted = Design.AdoptedEmbedmentDepth != 0 || Design.AdoptedPileLength != 0;
    txt_gm1(0).SetText(pq::format_mask(adopted ? Design.AdoptedEmbedmentDepth : Module2::CalculatedEmbedmentDepth,
                                       kAdoptedMask));
    txt_gm1(1).SetText(pq::format_mask(adopted ? Design.AdoptedPileLength : Module2::CalculatedPileLength, kAdoptedMask));
  } else {
    form.SetCaption(kResultCaption);
    const bool completed_view = Module2::ResultDialogMode == -1;
    txt_gm1(0).SetText(pq::format_mask(completed_view ? Module2::CompletedAdoptedEmbedmentDepth
                                                      : Module2::ConstructionAdoptedEmbedmentDepth,
                                       kAdoptedMask));
    txt_gm1(1).SetText(pq::format_mask(
        completed_view ? Module2::CompletedAdoptedPileLength : Module2::ConstructionAdoptedPileLength, kAdoptedMask));
  }
  for (int i : {0, 1}) txt_gm1(i).SetLocked(!deciding());
  txt_gm1(0).SetFocus();
}

void Form2::fill_results(bool pc) {
  const bool completed = std::abs(Module2::ResultDialogMode) == 1;
  // Relative names, so the files are looked for in the current working directory.
  const fs::path file = completed ? "KEKKA1.DAT" : "KEKKA3.DAT";
  KekkaResults r;
  std::string error;
  if (pc)
    for (int i : kSecondHeadings) lbl_kgm(i).SetCaption("－");
  if (!ReadKekkaResults(file, r, error)) {
    pq::MsgBox(error, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kResultViewTitle);
    return;
  }
  for (std::size_t n = 0; n < kRows.size(); ++n) {
    const Row& row = kRows[n];
    // By position in kRows: the first two rows take three decimals for the pile types flagged by
    // pc and one otherwise, the fifth takes one, and the rest take three.
    const char* mask = n < 2 ? (pc ? "####0.000" : "######0.0") : n == 4 ? "######0.0" : "####0.000";
    for (int k = 0; k < 4; ++k) {
      const double v = r.value[row.value_record - 1][k];
      if (v > kMissingValue) lbl_kgm(row.value_cells[k]).SetCaption(pq::format_mask(v, mask));
      if (row.judgement_record == 0) continue;
      const int j = r.judgement[row.judgement_record - 9][k];
      // A code other than 0 or 1 leaves the dash, so a check that gave no verdict shows neither
      // mark.
      if (j == 0) lbl_kgm(row.judgement_cells[k]).SetCaption("○");
      if (j == 1) lbl_kgm(row.judgement_cells[k]).SetCaption("×");
    }
  }
}

void Form2::fill_lengths() {
  const fs::path file = std::abs(Module2::ResultDialogMode) == 1 ? "KEKKA2.DAT" : "KEKKA4.DAT";
  KekkaLengths l;
  std::string error;
  if (!ReadKekkaLengths(file, l, error)) {
    pq::MsgBox(error, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kResultViewTitle);
    return;
  }
  lbl_gm1(0).SetCaption(l.state);
  lbl_gm1(1).SetCaption(l.pile);
  lbl_gm1(4).SetCaption(pq::format_mask(l.depth, "####0.000"));
  lbl_gm1(5).SetCaption(pq::format_mask(l.length, "####0.000"));
  // These do more than feed the display: adopt_values compares the entries with them, and
  // unusable_adoption passes the depth on as the calculated toe. If the file cannot be read, they
  // keep their previous values.
  Module2::CalculatedEmbedmentDepth = l.depth;
  Module2::CalculatedPileLength = l.length;
}

// Returns an empty message when the pair can be adopted; otherwise the reason and the index of the
// box to correct, 0 for the depth and 1 for the length.
Form2::AdoptionFault Form2::unusable_adoption(double depth, double length) {
  // Compared as the stability report will compare them, by the same rule:
  // the adopted values as "CAL_NEI.DAT" carries them, the levels as the
  // calculation input of this run does.
  const HeightConditionsGroup& h = Design.HeightConditions;
  designrules::AdoptionLimits limits;
  limits.construction_stage = Module2::ResultDialogMode == 2;
  limits.situations = Module2::CompletedSituationsCode(Design);
  limits.design_seabed = {Module2::RealAsRead(h.DesignSeabed[0]), Module2::RealAsRead(h.DesignSeabed[1])};
  limits.construction_seabed = Module2::RealAsRead(h.ConstructionSeabed);
  limits.river = Module1::CalMode != 0;
  limits.lower_limit = Module2::RealAsRead(h.LastLayerBottom);
  limits.calculated_toe = Module2::CalculatedEmbedmentDepth;
  // Formatting and parsing back gives the number the stability report will read, so digits beyond
  // the mask cannot make the two checks disagree.
  const double toe = platform::c_atof(pq::format_mask(depth, kAdoptedMask));
  const double pile = platform::c_atof(pq::format_mask(length, kAdoptedMask));
  const auto refusal = designrules::refuse_adopted_pile(toe, pile, limits);
  if (!refusal) return {};
  return {refusal->value == designrules::AdoptedValue::kLength ? 1 : 0, refusal->reason};
}

// Checks in rising order of discretion: text that is no number, values the design rules refuse,
// then questions the engineer may answer with Yes. False means nothing was stored and the dialog
// must stay open, with the focus in the box concerned.
bool Form2::adopt_values() {
  // A text that is not a number is refused before anything is adopted; the
  // dialog stays open at its box.
  for (int i : {0, 1})
    if (!pq::CheckNumberBox(txt_gm1(i))) {
      txt_gm1(i).SetFocus();
      // Called directly because setting the focus on a box that already has it raises no focus
      // event, and the text would then not be selected for retyping.
      txt_gm1_GotFocus(i);
      return false;
    }
  const double depth = BoxValue(txt_gm1(0));
  const double length = BoxValue(txt_gm1(1));
  if (const AdoptionFault fault = unusable_adoption(depth, length); !fault.message.empty()) {
    pq::MsgBox(fault.message, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, pq::kNotANumberCaption);
    txt_gm1(fault.box).SetFocus();
    txt_gm1_GotFocus(fault.box);
    return false;
  }
  const auto ask = [](const char* text, const char* caption) {
    return pq::MsgBox(text, pq::BoxButtons::YesNo, pq::BoxIcon::Exclamation, caption, 1) == pq::BoxAnswer::Yes;
  };
  // The depth is a level, so the greater number lies higher: with -12.50 calculated and -12.00
  // entered, the toe is shallower and the question is asked.
  if (Module2::CalculatedEmbedmentDepth < depth && !ask(kShallowerQuestion, kShallowerCaption)) {
    txt_gm1(0).SetFocus();
    txt_gm1_GotFocus(0);
    return false;
  }
  if (Module2::CalculatedPileLength > length && !ask(kShorterQuestion, kShorterCaption)) {
    txt_gm1(1).SetFocus();
    txt_gm1_GotFocus(1);
    return false;
  }
  // The pile has to reach from its top down to the adopted toe; the report
  // would otherwise print a length and a toe level that contradict each
  // other. Compared at the boxes' millimetres.
  const double top = Design.HeightConditions.PileTop;
  const double needed = top - depth;
  // With the top at 3.000 and the toe at -12.000 the pile needs 15.000 m. A length of 15.000
  // compares as 15000 against 15000 and passes, whatever the last binary digits of the
  // subtraction; 14.999 gives 14999 and brings the question.
  if (std::round(length * 1000) < std::round(needed * 1000) &&
      !ask(PileTooShortQuestion(length, top, depth).c_str(), kShorterCaption)) {
    txt_gm1(1).SetFocus();
    txt_gm1_GotFocus(1);
    return false;
  }
  // Only values the engineer has let stand through every question are
  // adopted: one answered No stays out of the design and of the project.
  if (Module2::ResultDialogMode == 1) {
    Module2::CompletedAdoptedEmbedmentDepth = depth;
    Module2::CompletedAdoptedPileLength = length;
  } else {
    Module2::ConstructionAdoptedEmbedmentDepth = depth;
    Module2::ConstructionAdoptedPileLength = length;
  }
  // The design holds a single pair for both stages, so the later adoption replaces the earlier.
  // The Module2 pairs stored above keep each stage's own values for the viewing modes.
  Design.AdoptedEmbedmentDepth = depth;
  Design.AdoptedPileLength = length;
  return true;
}

void Form2::Command1_Click() {
  if (deciding() && !adopt_values()) return;
  closing_by_ok_ = true;
  // If the unload is refused, the flag is taken back so that a later use of the close box goes
  // through the checks again.
  if (!form.Unload()) closing_by_ok_ = false;
}

// Runs once the closing has been let through, so in a deciding mode the design already holds the
// adopted pair. Viewing modes return at once and leave the file untouched.
void Form2::Form_Unload() {
  if (!deciding()) return;
  // The adopted numbers themselves, so the stability report reads exactly
  // what the design data hold, whatever text the boxes showed.
  platform::TextFileWriter out(kAdoptedValuesFile, platform::LineEnd::CrLf);
  // The order is fixed: the depth on the first line, the length on the second.
  out.line(pq::format_mask(Design.AdoptedEmbedmentDepth, kAdoptedMask));
  out.line(pq::format_mask(Design.AdoptedPileLength, kAdoptedMask));
  if (!out.commit(platform::Durability::RenameOnly))
    pq::MsgBox(std::string("「") + kAdoptedValuesFile + "」が書き込めません。", pq::BoxButtons::Ok, pq::BoxIcon::Stop);
}

void Form2::txt_gm1_GotFocus(int Index) { condition_formats::SelectWholeText(txt_gm1(Index)); }

void Form2::txt_gm1_LostFocus(int Index) { condition_formats::FormatTypedText(txt_gm1(Index), kAdoptedMask); }

// The needed length is worked out from top and toe with the same subtraction as in adopt_values
// and shown in the boxes' format, so the question quotes the figures that were compared.
std::string PileTooShortQuestion(double length, double pile_top, double toe) {
  const auto m = [](double v) { return pq::format_mask(v, kAdoptedMask) + "m"; };
  return "矢板長の採用値 " + m(length) + " が、矢板天端 " + m(pile_top) + " から施工根入れ深度の採用値 " + m(toe) +
         " までの長さ " + m(pile_top - toe) + " よりも短くなっています。そのまま続行しますか？";
}

void ShowResultDialog(Integer mode, QWidget* owner) {
  // Set before the dialog exists, because loading and closing both depend on it. It keeps its
  // value after the dialog has gone.
  Module2::ResultDialogMode = mode;
  Form2 dialog;
  dialog.Form_Load();
  pq::services().forms->ShowModal(*dialog.form.window(), owner);
}

}  // namespace vorenta::app
