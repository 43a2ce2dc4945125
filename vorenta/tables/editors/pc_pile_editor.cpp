#include "tables/editors/pc_pile_editor.h"

#include <QMainWindow>

#include "platform/qt/services.h"
#include "tables/editors/pile_editor_rows.h"
#include "tables/editors/steel_pile_editor.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;

namespace vorenta::editors {

namespace {

frmAPDPCYaita* g_open = nullptr;

struct Column {
  const char* header;
  int width;
  const char* mask;
};
constexpr Column kColumns[] = {
    {"No", 500, ""},
    {"矢板名称", 2000, ""},
    {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0"},
    {"断面係数(cm3/m)", 1400, "#0"},
    {"種別", 1000, ""},
    {"ひび割れﾓｰﾒﾝﾄ(kN･m/m)", 1400, "#0.000"},
    {"断面耐力(曲げ)使用限界状態(kN･m/m)", 1400, "#0.0"},
    {"断面耐力(曲げ)終局限界状態(kN･m/m)", 1400, "#0.0"},
    {"矢板の幅(mm)", 1400, "#0"},
    {"断面積(cm2/m)", 1400, "#0.0"},
};
constexpr int kCols = 10;
constexpr int kGridRows = 30;

}  // namespace

frmAPDPCYaita::frmAPDPCYaita(PcPileCatalog& catalog) : form(kPcEditorCaption), catalog_(catalog) {
  form.window()->setObjectName("frmAPDPCYaita");
  SizeEditor(form, 9255, 4320);
  zubflg = std::make_unique<pq::Grid>(form.client());
  zubflg->Move(420, 300, 8415, 3135);
  cmdImport = EditorButton(form, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ", 240, 3720);
  cmdOk = EditorButton(form, "OK", 4860, 3720);
  cmdCancel = EditorButton(form, "ｷｬﾝｾﾙ", 6300, 3720);
  cmdHelp = EditorButton(form, "ﾍﾙﾌﾟ", 7740, 3720);
  cmdImport->Click = [this] { cmdImport_Click(); };
  cmdOk->Click = [this] { cmdOk_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
  cmdHelp->Click = [this] { cmdHelp_Click(); };
  form.KeyPress = [this](int key) {
    if (key == 27) cmdCancel_Click();
  };
  g_open = this;
}

frmAPDPCYaita::~frmAPDPCYaita() {
  if (g_open == this) g_open = nullptr;
}

frmAPDPCYaita* frmAPDPCYaita::Open() { return g_open; }

void frmAPDPCYaita::SetPath(const std::string& path) { path_ = path; }

void frmAPDPCYaita::Form_Load() {
  form.CenterOnScreen();
  SetupGrid(ShownUserRows(catalog_));
}

void frmAPDPCYaita::SetupGrid(const std::vector<PcPileRow>& rows) {
  pq::Grid& g = *zubflg;
  g.SetRedraw(false);
  g.SetMaskDisplayOnly(true);
  g.Clear();
  g.SetRows(1 + std::max<int>(kGridRows, static_cast<int>(rows.size()) + 5));
  g.SetCols(kCols);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowHeight(0, 800);
  for (int c = 0; c < kCols; ++c) g.SetColWidth(c, kColumns[c].width);
  for (int c = 0; c < kCols; ++c) g.SetCellText(0, c, kColumns[c].header);
  for (int c = 1; c < kCols; ++c) g.SetColFormat(c, kColumns[c].mask);
  g.SetGridStyle(4);
  g.SetColAlign(0, 4);
  g.SetColAlign(4, 4);
  g.SetColFlag(true, 0);
  g.SetColEditKind(4, 1);
  g.SetColList(4, std::string(kJisKind) + "|" + kPortKind);
  g.AddLockRule(5, 4, kPortKind);
  g.AddLockRule(6, 4, kJisKind);
  g.AddLockRule(7, 4, kJisKind);
  g.SetGridKey("PCYaita");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PcPileRow& r = rows[i];
    // A kind other than the two comes only from a file; it shows as the
    // number it is, and OK takes it as "JIS矢板".
    const std::string kind = r.Kind == 0 ? kJisKind : r.Kind == 1 ? kPortKind : std::to_string(r.Kind);
    g.SetRowText(g.FixedRows() + static_cast<int>(i),
                 std::to_string(i + 1) + "\t" + RowName(r.Name) + "\t" + CellValueText(r.I) + "\t" + CellValueText(r.Z) +
                     "\t" + kind + "\t" + CellValueText(r.CrackingMoment) + "\t" + CellValueText(r.Capacity[0]) +
                     "\t" + CellValueText(r.Capacity[1]) + "\t" + CellValueText(r.Width) + "\t" +
                     CellValueText(r.Area));
  }
  g.SetRedraw(true);
}

void frmAPDPCYaita::cmdOk_Click() {
  pq::Grid& g = *zubflg;
  g.EndEdit();
  std::vector<PcPileRow> rows;
  std::vector<std::string> names;
  for (int row : FilledGridRows(g)) {
    PcPileRow r;
    r.Name = RowName(g.CellText(row, 1));
    if (!ReadNumberCell(g, row, 2, r.I) || !ReadNumberCell(g, row, 3, r.Z)) return;
    r.Kind = g.CellText(row, 4) == kPortKind ? 1 : 0;
    // Only the cells of the row's kind are read, whatever the others show.
    if (r.Kind == 0) {
      if (!ReadNumberCell(g, row, 5, r.CrackingMoment)) return;
    } else if (!ReadNumberCell(g, row, 6, r.Capacity[0]) || !ReadNumberCell(g, row, 7, r.Capacity[1])) {
      return;
    }
    if (!ReadNumberCell(g, row, 8, r.Width) || !ReadNumberCell(g, row, 9, r.Area)) return;
    r.UserFlag = 1;
    names.push_back(r.Name);
    rows.push_back(std::move(r));
  }
  if (RepeatedName(names)) {
    ShowEditorError(kRepeatedNameMessage);
    return;
  }
  const std::vector<Integer> numbers = NumberRows(catalog_, names);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].No = numbers[i];
  auto rebuilt = RebuiltCatalog(catalog_, rows);
  if (!rebuilt) {
    ShowEditorError(TooManyRowsMessage(UserRoom(catalog_)));
    return;
  }
  catalog_ = std::move(*rebuilt);
  confirmed_ = true;
  form.Unload();
}

void frmAPDPCYaita::cmdCancel_Click() { form.Unload(); }

void frmAPDPCYaita::cmdImport_Click() {
  pq::FileDialogRequest request;
  request.filter = kPcImportFilter;
  request.initial_dir = path_;
  const auto chosen = pq::services().files->ShowOpen(request);
  if (!chosen) return;
  PcPileCatalog imported;
  const auto result = basNYaita::ImportUserPcPiles(*chosen, path_, imported);
  if (result.refused()) return;
  SetupGrid(ShownUserRows(imported));
}

void frmAPDPCYaita::cmdHelp_Click() { pq::services().shell->OpenDocument(HelpPagePath(path_, kPcHelpPage)); }

}  // namespace vorenta::editors
