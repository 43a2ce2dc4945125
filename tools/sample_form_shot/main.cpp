// sample-form-shot PNG_PATH: builds a sample input form from the platform
// layer (menus, a tab strip, a soil grid with a drop-down column and lock
// rules, options in a frame, a scaled schematic in a picture box with an XOR
// zoom box, the status bar hint) and writes a picture of it to PNG_PATH.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/qt/picture.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"

namespace pq = platform::qt;

namespace {

class SampleForm {
 public:
  SampleForm() {
    form_.SetSizePx(pq::twips_to_px(13800), pq::twips_to_px(8400));
    build_menus();
    build_soil_tab();
    build_picture();
    form_.SetStatusBar(stv_);
    stv_.Panel(1).SetText("土質を一覧から選択します。粘性土では内部摩擦角、砂質土では粘着力を入力できません。");
  }
  QWidget& window() { return *form_.window(); }
  void show() { form_.Show(); }
  // Opens the drop-down of a soil cell, as a click into it does.
  void open_soil_choice() { grid_->OpenEditor(grid_->FixedRows() + 2, 2); }

 private:
  void build_menus() {
    file_ = std::make_unique<pq::MenuItem>(form_.menu_bar(), "ﾌｧｲﾙ(&F)");
    input_ = std::make_unique<pq::MenuItem>(form_.menu_bar(), "ﾃﾞｰﾀ入力（&I）");
    cal_ = std::make_unique<pq::MenuItem>(form_.menu_bar(), "計算(&C)");
    run_ = std::make_unique<pq::MenuItem>(*cal_, "実行(&R)");
  }

  void build_soil_tab() {
    tab_gm_.Move(120, 60, 8300, 7400);
    tab_gm_.SetTabEnabled(2, false);
    QWidget* page = tab_gm_.Page(0);
    fra_.emplace(page, "検討する土圧");
    fra_->Move(120, 90, 7900, 700);
    opt_.Add(0, fra_->container(), "常時（永続状態）");
    opt_.Add(1, fra_->container(), "地震時（変動状態）");
    opt_(0).Move(200, 300, 2600, 300);
    opt_(1).Move(3000, 300, 2800, 300);
    opt_(1).SetValue(true);

    grid_.emplace(page);
    grid_->Move(120, 900, 7900, 4600);
    setup_soil_grid(*grid_);
    lbl_.emplace(page, "※ 土層上限の標高は上から順に入力します。");
    lbl_->Move(120, 5650, 7900, 300);
    chk_.emplace(page, "液状化の検討");
    chk_->Move(120, 6050, 3000, 300);
    chk_->SetValue(1);
  }

  // The way the grid procedures lay out a soil grid.
  void setup_soil_grid(pq::Grid& g) {
    g.SetRedraw(false);
    g.Clear();
    g.SetRows(9);
    g.SetCols(7);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeight(0, 800);
    const int widths[] = {500, 900, 1000, 1200, 1200, 800, 1200};
    for (int c = 0; c < 7; ++c) g.SetColWidth(c, widths[c]);
    g.SetRowText(0, "No\t層上限の標高(m)\t土質\t単位体積重量[湿潤](kN/m3)\t単位体積重量[飽和](kN/m3)\t内部摩擦角(度)\t"
                    "粘着力 C0(kN/m2)");
    const char* masks[] = {"", "#0.00", "", "#0.000", "#0.000", "#0.0", "#0.000"};
    for (int c = 1; c < 7; ++c) g.SetColFormat(c, masks[c]);
    g.SetGridStyle(4);
    g.SetColAlign(0, 4);
    g.SetColAlign(2, 4);
    g.SetColFlag(true, 0);
    g.SetColEditKind(2, 1);
    g.SetColList(2, "砂質土|粘性土");
    g.AddLockRule(5, 2, "粘性土");
    g.AddLockRule(6, 2, "砂質土");
    g.SetGridKey("Dosou");
    struct Layer {
      double top;
      int soil;
      double wet, sat, phi, c0;
    } layers[] = {{3.0, 0, 18.0, 20.0, 30.0, 0.0},
                  {-4.5, 0, 17.0, 19.0, 28.0, 0.0},
                  {-10.0, 1, 16.0, 17.0, 0.0, 25.5},
                  {-17.25, 0, 18.0, 20.0, 35.0, 0.0}};
    int row = 0;
    for (const auto& l : layers) {
      std::string text = std::to_string(row + 1) + "\t" + pq::format_mask(l.top, "#0.00") + "\t" +
                         (l.soil ? "粘性土" : "砂質土") + "\t" + pq::format_mask(l.wet, "#0.000") + "\t" +
                         pq::format_mask(l.sat, "#0.000") + "\t" + pq::format_mask(l.phi, "#0.0") + "\t" +
                         pq::format_mask(l.c0, "#0.000");
      g.SetRowText(g.FixedRows() + row, text);
      ++row;
    }
    g.SetColNote(2, "土質を一覧から選択します。");
    g.SetHintPanel(&stv_.Panel(1));
    g.SetShowHints(true);
    g.SetRedraw(true);
  }

  void build_picture() {
    pic_.Move(8550, 300, 5100, 5100);
    pic_.SetBackColor(pq::PictureBox::QBColor(0));
    pic_.Paint = [this] { draw_sketch(); };
    // A straight land surface: the wall in the middle of a square 1.2 times
    // the height of the sketch (top 3.0, bottom -17.0: 24 x 24 m).
    pic_.SetScaleTop(5);
    pic_.SetScaleLeft(-12);
    pic_.SetScaleHeight(-24);
    pic_.SetScaleWidth(24);
  }

 public:
  // The rubber band of a zoom box being picked, drawn outside Paint.
  void draw_zoom_band() {
    pic_.SetDrawMode(pq::PictureBox::kXorPen);
    pic_.Box(-9, 2.5, -2, -6.5, 14);
    pic_.SetDrawMode(pq::PictureBox::kCopyPen);
  }

 private:

  void draw_sketch() {
    auto& p = pic_;
    const double right = p.ScaleLeft() + p.ScaleWidth();
    p.SetDrawStyle(0);
    p.Line(0, 3.0, 0, -17.0, 15);            // wall
    p.Line(0, 3.0, right, 3.0, 10);          // land surface
    p.Line(p.ScaleLeft(), -10.0, 0, -10.0, 10);  // seabed
    p.Line(p.ScaleLeft(), 1.5, 0, 1.5, 11);  // H.W.L.
    p.Line(p.ScaleLeft(), 0.0, 0, 0.0, 11);  // L.W.L.
    p.SetDrawStyle(2);
    p.Line(0, -4.5, right, -4.5, 12);
    p.Line(0, -10.0, right, -10.0, 12);
    p.Line(p.ScaleLeft(), -17.0, right, -17.0, 12);
    p.SetDrawStyle(0);
    p.SetFontSize(9);
    auto label = [&](double x, double y, int color, const char* text) {
      p.SetForeColor(pq::PictureBox::QBColor(color));
      p.SetCurrentX(x);
      p.SetCurrentY(y + 0.03 * std::abs(p.ScaleHeight()));
      p.Print(text);
    };
    label(-11.5, 1.5, 14, "H.W.L. +1.50");
    label(-11.5, 0.0, 14, "L.W.L. ±0.00");
    label(-11.5, -10.0, 14, "海底面 -10.00");
    label(1.0, 3.0, 10, "地表面 +3.00");
    label(6.0, -6.5, 13, "砂質土 γ=17.0");
    label(6.0, -13.0, 13, "粘性土 c=25.5");
    label(-1.7, 4.4, 15, "天端");
  }

  pq::Form form_{"Quorvane5(部分係数法) Ver.1.0.0 - 無題"};
  std::unique_ptr<pq::MenuItem> file_, input_, cal_, run_;
  pq::TabStrip tab_gm_{form_.client(), {"土層（陸側）", "土層（海側）", "任意土圧"}};
  std::optional<pq::Frame> fra_;
  pq::ControlArray<pq::OptionButton> opt_;
  std::optional<pq::Grid> grid_;
  std::optional<pq::Label> lbl_;
  std::optional<pq::CheckBox> chk_;
  pq::PictureBox pic_{form_.client()};
  pq::StatusBar stv_{form_.client(), 2};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample-form-shot PNG_PATH\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();
  SampleForm form;
  form.show();
  form.open_soil_choice();
  form.draw_zoom_band();
  QApplication::processEvents();
  const QPixmap shot = form.window().grab();
  if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "sample-form-shot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
