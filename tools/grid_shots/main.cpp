// grid-shots OUT_DIR: fills the input grids from small design models and
// writes one PNG per picture into OUT_DIR:
//   soil-sea-17-columns.png  the sea-side soil layers with every column (K
//       method with kh and E0, liquefaction with its values): each row shows
//       other locked cells, each with the value the calculation takes for it
//       (6000.0 for k=1500N at N 4) or empty, the N-value note in the status
//       bar;
//   soil-sea-drop-down.png   the same grid with the soil-type list of the
//       second layer open in its narrow column;
//   soil-land-set3.png       the land side without K columns (8 + 2 columns);
//   soil-sea-typed.png       the sea side as the user edits it: N 10 typed
//       over the layer's 20 under k=1500N (kh 15000.0, not the 30000.0
//       stored), a clay layer typed in with k=1500N and N 0 (no kh: the N
//       comes from the cohesion) and a sand layer under 道示 N→k (E0 only);
//   arbitrary-pressure.png   an arbitrary earth-pressure case, variable
//       columns locked as by the check box;
//   ground-shape.png         the embankment layers (river mode: the
//       saturated column locked), surcharge ranges and ground points, the
//       wall top at (0, 0) among them;
//   pipe-piles.png           steel pipe piles with every joint type;
//   other-forces.png         the permanent and the variable other forces.
// Prints what it wrote, one line a file.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "grids/arbitrary_pressure_grid.h"
#include "grids/ground_shape_grids.h"
#include "grids/other_force_grid.h"
#include "grids/pipe_pile_grid.h"
#include "grids/soil_layer_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"

namespace pq = platform::qt;
using namespace vorenta;

namespace {

// A window with grids stacked from the top and a status bar below.
class Shot {
 public:
  Shot(const std::string& caption, int width_twips, int height_twips) : form_(caption) {
    form_.SetSizePx(pq::twips_to_px(width_twips), pq::twips_to_px(height_twips));
    form_.SetStatusBar(stv_);
  }
  pq::Grid& grid(int height_twips) {
    grids_.push_back(std::make_unique<pq::Grid>(form_.client()));
    pq::Grid& g = *grids_.back();
    g.Move(120, top_, width_ - 240, height_twips);
    top_ += height_twips + 120;
    return g;
  }
  pq::StatusPanel& hints() { return stv_.Panel(1); }
  void set_width(int twips) { width_ = twips; }
  // `popup`, an open drop-down list, is a window of its own: it is drawn
  // over the picture where it stands.
  bool save(const std::filesystem::path& path, QWidget* popup = nullptr) {
    form_.Show();
    QApplication::processEvents();
    QPixmap picture = form_.window()->grab();
    if (popup && popup->isVisible()) {
      QPainter p(&picture);
      p.drawPixmap(form_.window()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    }
    const bool ok = picture.save(QString::fromStdString(path.string()), "PNG");
    std::printf("%s%s\n", path.string().c_str(), ok ? "" : " (not written)");
    return ok;
  }

 private:
  pq::Form form_;
  pq::StatusBar stv_{form_.client(), 2};
  std::vector<std::unique_ptr<pq::Grid>> grids_;
  int top_ = 120;
  int width_ = 0;
};

SoilLayer Layer(double top, double wet, double sat, Integer type, std::array<double, 4> strength, Integer method) {
  SoilLayer s;
  s.TopElevation = top;
  s.UnitWeight = {wet, sat, 0};
  s.SoilType = type;
  s.Strength = strength;
  s.KMethod = method;
  return s;
}

bool SoilShots(const std::filesystem::path& out) {
  std::array<SoilLayer, 16> sea{};
  std::array<LiquefactionLayer, 16> liq{};
  sea[0] = Layer(-5, 18, 20, 0, {35, 0, 0, 0}, 0);
  sea[0].CoefficientByMethod[0] = 20000;
  liq[0] = {1, 18.5, {}, {}, 0};
  liq[0].CoefficientByMethod[0] = 6000;
  sea[1] = Layer(-8, 16, 17, 1, {0, 30, 2, 0}, 1);
  sea[1].NValueByMethod[1] = 4;
  liq[1] = {0, 20, {}, {}, 0};
  sea[2] = Layer(-12, 19, 20, 0, {32, 0, 0, 0}, 5);
  sea[2].DeformationModulus = 28000;
  liq[2] = {1, 17.5, {}, {}, 3000};
  sea[3] = Layer(-16, 17, 18, 1, {0, 50, 1.5, 0}, 2);
  sea[3].NValueByMethod[2] = 15;
  liq[3] = {0, 20, {}, {}, 0};
  sea[4] = Layer(-20, 18, 19, 2, {25, 10, 0.5, 0}, 7);
  sea[4].NValueByMethod[7] = 20;
  liq[4] = {1, 18, {}, {}, 0};
  liq[4].NValueByMethod[7] = 8;

  bool ok = true;
  {
    Shot shot("土層 - 海側", 20600, 7200);
    shot.set_width(20600);
    pq::Grid& g = shot.grid(6000);
    Form1::SetupDosouGrid(1, g, sea, liq, 1, 3, &shot.hints());
    g.SetCurrentCell(2, 9);
    shot.hints().SetText(g.ColNote(9));
    ok &= shot.save(out / "soil-sea-17-columns.png");
    auto* soil_type = qobject_cast<QComboBox*>(g.OpenEditor(2, 2));
    if (!soil_type) {
      std::fprintf(stderr, "grid-shots: the soil-type cell opens no list\n");
      return false;
    }
    shot.hints().SetText("");
    soil_type->showPopup();
    QApplication::processEvents();
    ok &= shot.save(out / "soil-sea-drop-down.png", soil_type->view()->window());
    soil_type->hidePopup();
    g.EndEdit();
  }
  {
    std::array<SoilLayer, 16> land = sea;
    land[0].TopElevation = 3;
    land[4].SoilType = 2;
    land[5] = Layer(-25, 18, 20, 3, {30, 0, 0, 0}, 0);
    liq[5] = {0, 20, {}, {}, 0};
    Shot shot("土層 - 陸側", 11600, 7200);
    shot.set_width(11600);
    pq::Grid& g = shot.grid(6000);
    Form1::SetupDosouGrid(0, g, land, liq, 3, 2, &shot.hints());
    ok &= shot.save(out / "soil-land-set3.png");
  }
  {
    std::array<SoilLayer, 16> typed{};
    std::array<LiquefactionLayer, 16> none{};
    typed[0] = Layer(-4, 18, 20, 0, {35, 0, 0, 0}, 1);
    typed[0].NValueByMethod[1] = 20;
    typed[0].CoefficientByMethod[1] = 30000;
    Shot shot("土層 - 海側（入力中）", 14000, 4200);
    shot.set_width(14000);
    pq::Grid& g = shot.grid(3000);
    Form1::SetupDosouGrid(1, g, typed, none, 1, 1, &shot.hints());
    // Typed as the user types: each cell through the grid's own input.
    const std::vector<std::pair<int, std::string>> rows[] = {
        {{9, "10"}},
        {{1, "-8"}, {2, "粘性土"}, {3, "16"}, {4, "17"}, {6, "30"}, {7, "2"}, {8, "k=1500N"}, {9, "0"}},
        {{1, "-12"}, {2, "砂質土"}, {3, "19"}, {4, "20"}, {5, "32"}, {8, "道示 N→k"}, {9, "10"}},
    };
    for (int r = 0; r < 3; ++r)
      for (const auto& [col, text] : rows[r])
        if (!g.TypeCell(1 + r, col, text)) {
          std::fprintf(stderr, "grid-shots: row %d column %d took no \"%s\"\n", 1 + r, col, text.c_str());
          return false;
        }
    g.SetCurrentCell(1, 9);
    ok &= shot.save(out / "soil-sea-typed.png");
  }
  return ok;
}

bool PressureShot(const std::filesystem::path& out) {
  ArbitraryPressureTable permanent, variable;
  permanent.Count = 3;
  const double levels[3][2] = {{3, 0}, {0, -5}, {-5, -12.5}};
  for (int i = 0; i < 3; ++i) {
    permanent.Level[i] = {levels[i][0], levels[i][1], 0};
    permanent.Strength[i] = {10.0 * i, 10.0 * i + 15, 0};
    variable.Strength[i] = {12.5 * i, 12.5 * i + 20, 0};
  }
  Shot shot("土層 - 任意土圧（設計用値）", 8000, 7200);
  shot.set_width(8000);
  pq::Grid& g = shot.grid(6000);
  Form1::SetupInpDatGrid(g, permanent, variable);
  g.SetColEditable(5, false);
  g.SetColEditable(6, false);
  return shot.save(out / "arbitrary-pressure.png");
}

bool GroundShot(const std::filesystem::path& out) {
  ArbitraryGroundRecord a;
  a.EmbankmentTop = {4.5, 3.5, 0, 0};
  a.EmbankmentWetWeight = {18, 17, 0, 0};
  a.EmbankmentSatWeight = {20, 19, 0, 0};
  a.SurchargeXmin = {0, 10, 25, 0, 0, 0};
  a.SurchargeXmax = {10, 25, 40, 0, 0, 0};
  a.SurchargePermanent = {10, 20, 0, 0, 0, 0};
  a.SurchargeVariable = {5, 10, 10, 0, 0, 0};
  const double points[][2] = {{-2, 3}, {0, 0}, {4, 3}, {8, 4.5}, {20, 4.5}, {26, 5.5}};
  for (int i = 0; i < 6; ++i) a.PointX[i] = points[i][0], a.PointY[i] = points[i][1];
  a.PointCount = 6;
  const Integer mode = Module1::CalMode;
  Module1::CalMode = 1;
  Shot shot("地表面 - 陸側-任意形状（河川）", 6800, 11000);
  shot.set_width(6800);
  pq::Grid& dso = shot.grid(1700);
  pq::Grid& w = shot.grid(2400);
  pq::Grid& zahyo = shot.grid(5200);
  Form1::SetupNiniDosouGrid(dso, a);
  Form1::SetupNiniWGrid(w, a);
  Form1::SetupNiniZahyoGrid(zahyo, a);
  Module1::CalMode = mode;
  return shot.save(out / "ground-shape.png");
}

bool PileShot(const std::filesystem::path& out) {
  std::array<PipePileRecord, 11> piles{};
  for (Integer code = 0; code <= 5; ++code)
    piles[code] = {800.0 + 100 * code, 12.0 + code, code, code == 0 ? 150.0 : 0.0, 345000.0 + 1000 * code,
                   6900.0 + 100 * code, 380.0 + code};
  Shot shot("矢板 - 鋼管指定", 11600, 5400);
  shot.set_width(11600);
  pq::Grid& g = shot.grid(4300);
  Form1::SetupKokanYaitaGrid(g, piles);
  return shot.save(out / "pipe-piles.png");
}

bool ForceShot(const std::filesystem::path& out) {
  std::array<OtherForceRecord, 6> permanent{}, variable{};
  permanent[0] = {"係船柱牽引力", 0, 25, 2.5};
  permanent[1] = {"防舷材反力", 1, 12.75, 1.2};
  variable[0] = {"地震時慣性力", 1, 12.5, -2};
  variable[1] = {"負の外力（読込み時のみ）", 0, -5, 1};
  Shot shot("他外力 - その他の外力", 6800, 6400);
  shot.set_width(6800);
  Form1::SetupSonotaPGrid(shot.grid(2600), permanent);
  Form1::SetupSonotaPGrid(shot.grid(2600), variable);
  return shot.save(out / "other-forces.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grid-shots OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  bool ok = SoilShots(out);
  ok &= PressureShot(out);
  ok &= GroundShot(out);
  ok &= PileShot(out);
  ok &= ForceShot(out);
  return ok ? 0 : 1;
}
