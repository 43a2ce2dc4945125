// editor-shots OUT_DIR: the three table editor dialogs over small tables of
// our own, written as
//   editor-steel-piles.png   three user steel sections, one value with more
//       decimals than its column's mask shows;
//   editor-pc-piles.png      a "JIS矢板" and a "港湾矢板" row (the cells
//       that do not apply to the kind are locked and grey);
//   editor-pc-piles-right.png  the same grid scrolled to its last columns;
//   editor-partial-factors.png  the factor dialog over factors of our own.
// Prints what it wrote, one line a file.
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/design_data.h"
#include "platform/qt/services.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/steel_pile_editor.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;
using namespace vorenta;

namespace {

bool Save(pq::Form& form, const fs::path& png) {
  form.Show();
  QApplication::processEvents();
  const bool ok = form.window()->grab().save(QString::fromStdString(png.string()), "PNG");
  std::printf("%s%s\n", png.string().c_str(), ok ? "" : " (not written)");
  form.Hide();
  return ok;
}

SteelPileRow Steel(Integer no, const char* name, double i, double z, double width, double area) {
  SteelPileRow r;
  r.No = no;
  r.Name = name;
  r.I = i;
  r.Z = z;
  r.Width = width;
  r.Area = area;
  r.UserFlag = 1;
  return r;
}

PcPileRow Pc(Integer no, const char* name, Integer kind, double mcr, double mu0, double mu1) {
  PcPileRow r;
  r.No = no;
  r.Name = name;
  r.I = 162000;
  r.Z = 5400;
  r.Kind = kind;
  r.CrackingMoment = mcr;
  r.Capacity = {mu0, mu1};
  r.Width = 996;
  r.Area = 2130.5;
  r.UserFlag = 1;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: editor-shots OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  const fs::path out = fs::absolute(argv[1]);
  int rc = 0;

  SteelPileCatalog steel;
  steel.Append(Steel(1, "SP-U400 追加", 38600, 1520, 400, 242.5));
  steel.Append(Steel(2, "SP-10H 特注", 10500.75, 902, 900, 86.44));
  steel.Append(Steel(4, "ハット形 試作", 32400, 1800, 900, 140.2));
  {
    editors::frmAPDKouYaita d(steel);
    d.Form_Load();
    if (!Save(d.form, out / "editor-steel-piles.png")) rc = 1;
  }

  PcPileCatalog pc;
  pc.Append(Pc(1, "PC-A 500", 0, 152.375, 0, 0));
  pc.Append(Pc(2, "PC-B 港湾 600", 1, 0, 310.5, 465.25));
  {
    editors::frmAPDPCYaita d(pc);
    d.Form_Load();
    if (!Save(d.form, out / "editor-pc-piles.png")) rc = 1;
    QScrollBar* bar = d.zubflg->view()->horizontalScrollBar();
    d.form.Show();
    QApplication::processEvents();
    bar->setValue(bar->maximum());
    if (!Save(d.form, out / "editor-pc-piles-right.png")) rc = 1;
  }

  DesignData data;
  for (int r = 0; r < 11; ++r) data.PartialFactors.Values[r] = {1.0, 1.0 + r / 100.0, 1.1 + r / 100.0, 0};
  data.ConstructionPartialFactors = {1.1, 1.0, 1.05, 1.2};
  data.CombinedStressFactors = {1.0, 1.1, 1.2, 1.0, 0};
  {
    editors::frmGamma d(data);
    d.Form_Load();
    if (!Save(d.form, out / "editor-partial-factors.png")) rc = 1;
  }
  return rc;
}
