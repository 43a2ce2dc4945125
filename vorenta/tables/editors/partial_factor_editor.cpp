#include "tables/editors/partial_factor_editor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "grids/grid_procedures.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "tables/editors/pile_editor_rows.h"
#include "tables/editors/steel_pile_editor.h"
#include "tables/partial_factor_file.h"
#include "tables/template_files.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::editors {

namespace {

frmGamma* g_open = nullptr;

// A factor shows at least two decimals, and every decimal it holds: the
// dialog keeps a factor whole (a file's 1.025 is not taken for 1.03), so
// the box shows the factor the calculation takes.
constexpr const char* kShowMask = "0.00";
constexpr const char* kLeaveMask = "###0.00";

// Geometry in twips. Rows of the completed-state table, the construction
// stage and the combined stress share one pitch; the lateral-resistance row
// has two lines.
constexpr int kPitch = 285;
constexpr int kBoxHeight = 270;
constexpr int kTallRow = 480;
constexpr int kSymbolLeft = 120, kSymbolWidth = 1000;
constexpr int kNameLeft = 1140, kNameWidth = 1980;
constexpr int kColumnLeft[3] = {3300, 3300, 4260};
constexpr int kBoxWidth = 840;

struct TableRow {
  const char* symbol;
  const char* name;
  bool tall;
};
constexpr TableRow kCompletedRows[11] = {
    {"γtanφ'", "せん断抵抗角φの正接", false},
    {"γc'", "粘着力", false},
    {"γw'", "有効単位体積重量", false},
    {"γδ", "壁面摩擦角", false},
    {"γq", "上載荷重", false},
    {"γRWL", "残留水位", false},
    {"", "その他の外力", false},
    {"γkh", "照査用震度", false},
    {"γks,γkc\nγkch", "横抵抗定数\n横方向地盤反力係数", true},
    {"γσy", "降伏応力度", false},
    {"γa", "構造解析係数", false},
};
constexpr TableRow kConstructionRows[4] = {
    {"γPH", "波圧強度", false},
    {"γks,γkc\nγkch", "横抵抗定数\n横方向地盤反力係数", true},
    {"γσy", "降伏応力度", false},
    {"γa", "構造解析係数", false},
};

void Centre(pq::Label& l, Qt::Alignment h = Qt::AlignLeft) { l.label()->setAlignment(h | Qt::AlignVCenter); }

// A two-line label as one line.
std::string OneLine(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "・");
  return text;
}

std::string LabelOf(const TableRow& row) {
  return row.symbol[0] ? OneLine(row.symbol) + " " + OneLine(row.name) : OneLine(row.name);
}

}  // namespace

std::string FactorName(int box) {
  static const char* const kCompletedColumns[3] = {"変位量・根入れ長", "永続状態", "変動状態"};
  if ((box >= 0 && box <= 20) || (box >= 22 && box <= 30)) {
    const int first = box <= 20 ? 0 : 22;
    const int row = (box - first) / 3 + (box <= 20 ? 0 : 8);
    return std::string("完成時 ") + kCompletedColumns[(box - first) % 3] + " " + LabelOf(kCompletedRows[row]);
  }
  if (box == 21) return "完成時 変動状態 " + LabelOf(kCompletedRows[7]);
  if (box >= 31 && box <= 34) return "施工時 " + LabelOf(kConstructionRows[box - 31]);
  switch (box) {
    case 35: return "合成応力 γm 材料係数";
    case 36: return "合成応力 γb 部材係数";
    case 37: return "合成応力 γa 構造解析係数 永続状態";
    case 38: return "合成応力 γa 構造解析係数 変動状態";
    default: throw std::out_of_range("factor box " + std::to_string(box));
  }
}

std::string FactorNotPositiveMessage(int box) {
  return "部分係数「" + FactorName(box) + "」には0より大きい値を入力してください。";
}

frmGamma::frmGamma(DesignData& data) : form(kFactorEditorCaption), data_(data) {
  form.window()->setObjectName("frmGamma");
  SizeEditor(form, 10845, 7590);
  build_controls();
  g_open = this;
}

frmGamma::~frmGamma() {
  if (g_open == this) g_open = nullptr;
}

frmGamma* frmGamma::Open() { return g_open; }

void frmGamma::build_controls() {
  SSTab1 = std::make_unique<pq::TabStrip>(form.client(), std::vector<std::string>{"部分係数"});
  SSTab1->Move(60, 60, 10725, 6960);
  pq::Frame& page = fra_tgmm.Add(0, SSTab1->Page(0));
  page.Move(0, 0, 10700, 6540);
  auto* page_box = static_cast<QGroupBox*>(page.widget());
  // The frame only groups the page's boxes; it draws nothing itself.
  page_box->setObjectName("fra_tgmm0");
  page_box->setStyleSheet("QGroupBox#fra_tgmm0 { border: 0; }");

  int next_label = 0;
  auto label = [&](QWidget* parent, const std::string& caption, int left, int top, int width, int height,
                   Qt::Alignment h = Qt::AlignLeft) -> pq::Label& {
    pq::Label& l = lbl_gmm.Add(next_label++, parent, caption);
    l.Move(left, top, width, height);
    Centre(l, h);
    return l;
  };
  // Each box is named as every refusal of its value names it (FactorName).
  auto box = [&](QWidget* parent, int index, int left, int top) {
    pq::TextBox& t = txt_gmm.Add(index, parent);
    t.Move(left, top, kBoxWidth, kBoxHeight);
    t.SetMaxLength(10);
    t.edit()->setAlignment(Qt::AlignRight);
    pq::WatchNumberBox(t, FactorName(index));
    // Within the factors of the standards, as the run takes them: a slipped
    // point (0.112 for 1.12) is refused where it is typed. A factor is kept
    // whole, so it is checked whole: 0.499 is no 0.50.
    pq::LimitNumberBox(t, [] {
      pq::NumberRange r = grids::ColumnRange(kLeaveMask, grids::Domain::PartialFactor);
      r.round = pq::KeptAsTyped;
      return r;
    });
  };
  const char* const kCompletedColumns[3] = {"変位量・根入れ長", "永続状態\n応力度", "変動状態"};

  // Completed state: columns 1 (permanent, stress) and 2 (variable); column
  // 0 (permanent, displacement and embedment) passes through hidden.
  pq::Frame& completed = fra_gmm.Add(1, page.container(), "完成時");
  // Taller than the table needs by itself: the combined-stress box below it
  // has four rows.
  constexpr int kCompletedHeight = 5835;
  completed.Move(300, 120, 5235, kCompletedHeight);
  QWidget* c = completed.container();
  label(c, kCompletedColumns[0], kColumnLeft[0], 300, kBoxWidth, 480, Qt::AlignHCenter).SetVisible(false);
  label(c, kCompletedColumns[1], kColumnLeft[1], 300, kBoxWidth, 480, Qt::AlignHCenter);
  label(c, kCompletedColumns[2], kColumnLeft[2], 300, kBoxWidth, 480, Qt::AlignHCenter);
  int top = 840;
  for (int r = 0; r < 11; ++r) {
    const TableRow& row = kCompletedRows[r];
    const int height = row.tall ? kTallRow : kBoxHeight;
    label(c, row.symbol, kSymbolLeft, top, kSymbolWidth, height);
    label(c, row.name, kNameLeft, top, kNameWidth, height);
    const int box_top = top + (height - kBoxHeight) / 2;
    if (r == 7) {
      box(c, 21, kColumnLeft[2], box_top);
    } else {
      const int first = r < 7 ? 3 * r : 22 + 3 * (r - 8);
      for (int col = 0; col < 3; ++col)
        box(c, first + col, kColumnLeft[col], box_top);
      txt_gmm(first).SetVisible(false);
    }
    top += height + (kPitch - kBoxHeight);
  }
  // Other forces: shown, not entered.
  txt_gmm(19).SetEnabled(false);
  txt_gmm(20).SetEnabled(false);

  // Combined stress, below the table, its boxes under the columns above.
  pq::Frame& combined = fra_gmm.Add(2, c, "合成応力");
  combined.Move(120, top + 30, 4995, kCompletedHeight - top - 120);
  QWidget* s = combined.container();
  const int shift = 120;  // the frame's left inside the completed-state box
  int ctop = 270;
  label(s, "γm", kSymbolLeft, ctop, kSymbolWidth - shift, kBoxHeight);
  label(s, "材料係数", kNameLeft - shift, ctop, kNameWidth, kBoxHeight);
  box(s, 35, kColumnLeft[1] - shift, ctop);
  ctop += kPitch;
  label(s, "γb", kSymbolLeft, ctop, kSymbolWidth - shift, kBoxHeight);
  label(s, "部材係数", kNameLeft - shift, ctop, kNameWidth, kBoxHeight);
  box(s, 36, kColumnLeft[1] - shift, ctop);
  ctop += kPitch;
  label(s, "γa", kSymbolLeft, ctop, kSymbolWidth - shift, kBoxHeight);
  label(s, "構造解析係数", kNameLeft - shift, ctop, 1140, kBoxHeight);
  label(s, "永続状態", kNameLeft - shift + 1140, ctop, 900, kBoxHeight, Qt::AlignRight);
  box(s, 37, kColumnLeft[1] - shift, ctop);
  ctop += kPitch;
  label(s, "変動状態", kNameLeft - shift + 1140, ctop, 900, kBoxHeight, Qt::AlignRight);
  box(s, 38, kColumnLeft[1] - shift, ctop);

  // Construction stage.
  pq::Frame& construction = fra_gmm.Add(0, page.container(), "施工時");
  construction.Move(6360, 120, 3855, 1635);
  QWidget* k = construction.container();
  top = 300;
  for (int e = 0; e < 4; ++e) {
    const TableRow& row = kConstructionRows[e];
    const int height = row.tall ? kTallRow : kBoxHeight;
    label(k, row.symbol, 120, top, 900, height);
    label(k, row.name, 1020, top, 1800, height);
    box(k, 31 + e, 2880, top + (height - kBoxHeight) / 2);
    top += height + (kPitch - kBoxHeight);
  }

  using TextEvent = pq::Event pq::TextBox::*;
  txt_gmm.Bind(static_cast<TextEvent>(&pq::Control::GotFocus), [this](int i) { txt_gmm_GotFocus(i); });
  txt_gmm.Bind(static_cast<TextEvent>(&pq::Control::LostFocus), [this](int i) { txt_gmm_LostFocus(i); });

  cmdImport = EditorButton(form, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ", 60, 7140);
  cmdExport = EditorButton(form, "ﾃﾞｰﾀのｴｸｽﾎﾟｰﾄ", 1560, 7140);
  cmdOk = EditorButton(form, "OK", 6480, 7140);
  cmdCancel = EditorButton(form, "ｷｬﾝｾﾙ", 7920, 7140);
  cmdCancel->SetClickTakesFocus(false);
  cmdHelp = EditorButton(form, "ﾍﾙﾌﾟ", 9360, 7140);
  cmdOk->button()->setDefault(true);
  cmdImport->Click = [this] { cmdImport_Click(); };
  cmdExport->Click = [this] { cmdExport_Click(); };
  cmdOk->Click = [this] { cmdOk_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
  cmdHelp->Click = [this] { cmdHelp_Click(); };
  // Enter presses OK, the default button; Esc presses ｷｬﾝｾﾙ, as in every
  // other dialog of the program.
  form.KeyPress = [this](int key) {
    if (key == 13) cmdOk_Click();
    else if (key == 27) cmdCancel_Click();
  };
}

void frmGamma::SetPath(const std::string& path) { path_ = path; }

double& frmGamma::Cell(Copy& copy, int box) const {
  if (box >= 0 && box <= 20) return copy.factors.Values[box / 3][box % 3];
  if (box == 21) return copy.factors.Values[7][0];
  if (box >= 22 && box <= 30) return copy.factors.Values[8 + (box - 22) / 3][(box - 22) % 3];
  if (box >= 31 && box <= 34) return copy.construction[box - 31];
  if (box >= 35 && box <= 38) return copy.combined[box - 35];
  throw std::out_of_range("factor box " + std::to_string(box));
}

void frmGamma::Form_Load() {
  form.CenterOnScreen();
  copy_.factors = data_.PartialFactors;
  copy_.construction = data_.ConstructionPartialFactors;
  copy_.combined = data_.CombinedStressFactors;
  ShowFactors();
}

void frmGamma::ShowFactors() {
  for (int k = 0; k < kFactorBoxes; ++k) {
    shown_[k] = pq::format_mask_keeping(Cell(copy_, k), kShowMask);
    txt_gmm(k).SetText(shown_[k]);
  }
}

bool frmGamma::StoreFactors() {
  Copy stored = copy_;
  const auto refuse = [this](int k, const std::string& message) {
    ShowEditorError(message);
    pq::TextBox& t = txt_gmm(k);
    if (t.Usable()) {
      t.SetFocus();
      t.SetSelStart(0);
      t.SetSelLength(static_cast<int>(pq::char_count(t.Text())));
    }
    return false;
  };
  for (int k = 0; k < kFactorBoxes; ++k) {
    const std::string text = txt_gmm(k).Text();
    if (text != shown_[k]) {  // unchanged: the value stays whole
      if (!pq::CheckNumberBox(txt_gmm(k))) return false;
      double v = 0;
      // The box's text as taken (a full-width number in half-width forms).
      if (!CellNumber(txt_gmm(k).Text(), v)) return refuse(k, kFactorNotANumberMessage);
      Cell(stored, k) = v;
    }
    // A factor multiplies or divides a value of the design: 0 would take
    // the loads or the resistances out of the checks without a word. The
    // boxes the user cannot edit pass their values through.
    if (txt_gmm(k).Visible() && txt_gmm(k).Enabled() && !(Cell(stored, k) > 0))
      return refuse(k, FactorNotPositiveMessage(k));
  }
  copy_ = stored;
  for (int k = 0; k < kFactorBoxes; ++k) shown_[k] = txt_gmm(k).Text();
  return true;
}

void frmGamma::txt_gmm_GotFocus(int Index) {
  pq::TextBox& t = txt_gmm(Index);
  t.SetSelStart(0);
  t.SetSelLength(static_cast<int>(pq::char_count(t.Text())));
}

void frmGamma::txt_gmm_LostFocus(int Index) {
  pq::TextBox& t = txt_gmm(Index);
  const std::string text = t.Text();
  if (text == shown_[Index]) return;
  if (!pq::CheckNumberBox(t)) return;
  double v = 0;
  // A number beyond the range of a Double stays as typed, to be refused at OK.
  if (!CellNumber(t.Text(), v)) return;
  Cell(copy_, Index) = v;
  shown_[Index] = pq::format_mask_keeping(v, kLeaveMask);
  t.SetText(shown_[Index]);
}

void frmGamma::cmdOk_Click() {
  if (!StoreFactors()) return;
  data_.PartialFactors = copy_.factors;
  data_.ConstructionPartialFactors = copy_.construction;
  data_.CombinedStressFactors = copy_.combined;
  confirmed_ = true;
  form.Unload();
}

void frmGamma::cmdCancel_Click() { form.Unload(); }

void frmGamma::cmdImport_Click() {
  pq::FileDialogRequest request;
  request.filter = kFactorFileFilter;
  request.initial_dir = path_;
  const auto chosen = pq::services().files->ShowOpen(request);
  if (!chosen) return;
  Copy read = copy_;
  const auto result = basGamma::ReadPartialFactorFile(*chosen, read.factors, read.construction, read.combined,
                                                      data_.DesignConditions.GroundClass);
  if (result.status != tables::ReadStatus::Read) return;
  // What was typed before the import is replaced by the file's values.
  copy_ = read;
  ShowFactors();
}

void frmGamma::cmdExport_Click() {
  pq::FileDialogRequest request;
  request.filter = kFactorFileFilter;
  request.initial_dir = path_;
  request.default_ext = "qmg";
  const auto chosen = pq::services().files->ShowSave(request);
  if (!chosen) return;
  // The factors of every new project are not replaced by an export.
  if (const std::string t = tables::TemplateReplacedBy(*chosen, path_); !t.empty()) {
    ShowEditorError(tables::TemplateSaveRefusal(t));
    return;
  }
  if (!StoreFactors()) return;
  const auto written = basGamma::WritePartialFactorFile(*chosen, copy_.factors, copy_.construction, copy_.combined,
                                                      platform::Durability::Flushed);
  if (!written) ShowEditorError(written.message);
}

void frmGamma::cmdHelp_Click() { pq::services().shell->OpenDocument(HelpPagePath(path_, kFactorHelpPage)); }

}  // namespace vorenta::editors
