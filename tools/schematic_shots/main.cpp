// schematic-shots OUT_DIR TEMPLATE.qm3: draws the schematic screen offscreen
// and writes one PNG per picture into OUT_DIR:
//   template-permanent.png, template-variable.png, template-construction.png
//       the three design cases of the template project;
//   template-construction-examined.png
//       the construction stage of the template with its study switched on
//       and its first three tide levels drawn (the template examines no
//       construction stage, so its own picture of that case is empty);
//   template-zoom.png  the permanent case zoomed into the wall top, with a
//       second zoom box being picked;
//   ground-points-permanent.png, ground-points-variable.png
//       the template with a land surface by points and surcharge ranges.
// Prints what it wrote, one line a file.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/design_data.h"
#include "data/project_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "schematic/schematic_screen.h"

namespace pq = platform::qt;
using namespace vorenta;

namespace {

// The main window's frame around the schematic tab: the screen's controls
// on the client area, the status bar with the prompts below.
class Host {
 public:
  Host() {
    form_.SetSizePx(pq::twips_to_px(10200), pq::twips_to_px(7700));
    form_.SetStatusBar(stv_);
    form_.Show();
  }
  SchematicScreen& screen() { return screen_; }
  bool shot(const std::filesystem::path& path) {
    QApplication::processEvents();
    const QPixmap pixmap = form_.window()->grab();
    const bool ok = pixmap.save(QString::fromStdString(path.string()), "PNG");
    std::printf("%s%s\n", path.string().c_str(), ok ? "" : " (not written)");
    return ok;
  }

 private:
  pq::Form form_{"模式図"};
  pq::StatusBar stv_{form_.client(), 2};
  SchematicScreen screen_{form_.client(), stv_.Panel(1)};
};

// A land surface rising by points from the wall, with two permanent ranges
// and one variable range of surcharge.
void use_ground_points(DesignData& d) {
  d.CompletedStateConditions.GroundShape = 1;
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  a = ArbitraryGroundRecord{};
  const double O = d.LandSoilLayers[0].TopElevation;
  const double points[][2] = {{4, O}, {8, O + 1.5}, {20, O + 1.5}, {26, O + 2.5}, {40, O + 2.5}};
  std::size_t n = 0;
  for (const auto& p : points) {
    a.PointX[n] = p[0];
    a.PointY[n] = p[1];
    ++n;
  }
  a.PointCount = static_cast<Integer>(n);
  a.SurchargeXmin[0] = 2, a.SurchargeXmax[0] = 12, a.SurchargePermanent[0] = 5;
  a.SurchargeXmin[1] = 22, a.SurchargeXmax[1] = 34, a.SurchargePermanent[1] = 3, a.SurchargeVariable[1] = 2;
  a.SurchargeRangeCount = 2;
}

bool choose_case(SchematicScreen& s, int index, const char* name) {
  if (!s.opt_gm18(index).Enabled()) std::fprintf(stderr, "schematic-shots: %s is not examined in this model\n", name);
  if (s.opt_gm18(index).Value())
    s.opt_gm18_Click(index);
  else
    s.opt_gm18(index).SetValue(true);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: schematic-shots OUT_DIR TEMPLATE.qm3\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);

  ProjectImage image = ProjectImage::FromGlobals();
  const ProjectReadResult read = Form1::ReadProjectImage(argv[2], image);
  if (!read) {
    std::fprintf(stderr, "schematic-shots: %s: %s\n", argv[2], read.message.c_str());
    return 1;
  }
  image.ToGlobals();
  // The unit weights of water as shipped in "Furyoku.dat".
  Module1::BuoyancyPort = Module1::BuoyancyPortClay = 10.1;
  Module1::BuoyancyRiver = Module1::BuoyancyRiverClay = 9.8;

  bool ok = true;
  Host host;
  SchematicScreen& s = host.screen();
  s.set_mosikizu_jk();
  const char* names[] = {"permanent", "variable", "construction"};
  for (int c = 0; c < 3; ++c) {
    choose_case(s, c, names[c]);
    ok &= host.shot(out / ("template-" + std::string(names[c]) + ".png"));
  }

  const DesignData as_read = Module1::Design;
  Module1::Design.DesignConditions.CheckConstruction = 1;
  Module1::Design.ConstructionStageConditions.DrawTide = {1, 1, 1, 0, 0};
  choose_case(s, 2, names[2]);
  ok &= host.shot(out / "template-construction-examined.png");
  Module1::Design = as_read;

  // Zoom into the wall top with a box, then pick the first corner of the
  // next box and move the mouse: the rubber band shows.
  choose_case(s, 0, names[0]);
  s.opt_dgm18(0).SetValue(true);
  const SchematicView v = s.view();
  const double top = Module1::Design.HeightConditions.SuperstructureTop;
  const double half = v.width / 6;
  s.pic_gm18_MouseDown(1, 0, -half, top + half / 2);
  s.pic_gm18_MouseMove(0, 0, half, top - half * 1.5);
  s.pic_gm18_MouseDown(1, 0, half, top - half * 1.5);
  const SchematicView z = s.view();
  s.pic_gm18_MouseDown(1, 0, z.left + 0.1 * z.width, z.top + 0.3 * z.height);
  s.pic_gm18_MouseMove(0, 0, z.left + 0.45 * z.width, z.top + 0.6 * z.height);
  ok &= host.shot(out / "template-zoom.png");
  s.pic_gm18_MouseDown(2, 0, z.left + 0.45 * z.width, z.top + 0.6 * z.height);

  use_ground_points(Module1::Design);
  for (int c = 0; c < 2; ++c) {
    choose_case(s, c, names[c]);
    ok &= host.shot(out / ("ground-points-" + std::string(names[c]) + ".png"));
  }
  return ok ? 0 : 1;
}
