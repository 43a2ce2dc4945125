#include "tables/editors/steel_pile_editor.h"

#include <QMainWindow>

#include "platform/qt/services.h"
#include "tables/editors/pile_editor_rows.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::editors {

namespace {

frmAPDKouYaita* g_open = nullptr;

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
    {"矢板の幅(mm)", 1400, "#0"},
    {"断面積(cm2/m)", 1400, "#0.0"},
};
constexpr int kCols = 6;
constexpr int kGridRows = 30;

}  // namespace

fs::path HelpPagePath(const std::string& program_folder, const char* page) {
  return fs::path(program_folder) / "help" / fs::path(page);
}

frmAPDKouYaita::frmAPDKouYaita(SteelPileCatalog& catalog) : form(kSteelEditorCaption), catalog_(catalog) {
  form.window()->setObjectName("frmAPDKouYaita");
  SizeEditor(form, 7830, 4350);
  zubflg = std::make_unique<pq::Grid>(form.client());
  zubflg->Move(420, 240, 7035, 3135);
  cmdImport = EditorButton(form, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ", 180, 3720);
  cmdOk = EditorButton(form, "OK", 3420, 3720);
  cmdCancel = EditorButton(form, "ｷｬﾝｾﾙ", 4860, 3720);
  cmdHelp = EditorButton(form, "ﾍﾙﾌﾟ", 6300, 3720);
  cmdImport->Click = [this] { cmdImport_Click(); };
  cmdOk->Click = [this] { cmdOk_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
  cmdHelp->Click = [this] { cmdHelp_Click(); };
  // Esc is the cancel button's key; a cell editor takes it first.
  form.KeyPress = [this](int key) {
    if (key == 27) cmdCancel_Click();
  };
  g_open = this;
}

frmAPDKouYaita::~frmAPDKouYaita() {
  if (g_open == this) g_open = nullptr;
}

frmAPDKouYaita* frmAPDKouYaita::Open() { return g_open; }

void frmAPDKouYaita::SetPath(const std::string& path) { path_ = path; }

void frmAPDKouYaita::Form_Load() {
  form.CenterOnScreen();
  SetupGrid(ShownUserRows(catalog_));
}

void frmAPDKouYaita::SetupGrid(const std::vector<SteelPileRow>& rows) {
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
  g.SetColFlag(true, 0);
  g.SetGridKey("KouYaita");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SteelPileRow& r = rows[i];
    g.SetRowText(g.FixedRows() + static_cast<int>(i),
                 std::to_string(i + 1) + "\t" + RowName(r.Name) + "\t" + CellValueText(r.I) + "\t" + CellValueText(r.Z) +
                     "\t" + CellValueText(r.Width) + "\t" + CellValueText(r.Area));
  }
  g.SetRedraw(true);
}

void frmAPDKouYaita::cmdOk_Click() {
  pq::Grid& g = *zubflg;
  g.EndEdit();
  std::vector<SteelPileRow> rows;
  std::vector<std::string> names;
  for (int row : FilledGridRows(g)) {
    SteelPileRow r;
    r.Name = RowName(g.CellText(row, 1));
    if (!ReadNumberCell(g, row, 2, r.I) || !ReadNumberCell(g, row, 3, r.Z) || !ReadNumberCell(g, row, 4, r.Width) ||
        !ReadNumberCell(g, row, 5, r.Area))
      return;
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

void frmAPDKouYaita::cmdCancel_Click() { form.Unload(); }

void frmAPDKouYaita::cmdImport_Click() {
  pq::FileDialogRequest request;
  request.filter = kSteelImportFilter;
  request.initial_dir = path_;
  const auto chosen = pq::services().files->ShowOpen(request);
  if (!chosen) return;
  // The file's rows go to the grid only; the table takes them at OK.
  SteelPileCatalog imported;
  const auto result = basNYaita::ImportUserSteelPiles(*chosen, path_, imported);
  if (result.refused()) return;
  SetupGrid(ShownUserRows(imported));
}

void frmAPDKouYaita::cmdHelp_Click() { pq::services().shell->OpenDocument(HelpPagePath(path_, kSteelHelpPage)); }

}  // namespace vorenta::editors
