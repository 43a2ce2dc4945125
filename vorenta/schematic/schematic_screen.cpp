#include "schematic/schematic_screen.h"

#include "platform/qt/runtime.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
}  // namespace

SchematicScreen::SchematicScreen(QWidget* page, pq::StatusPanel& hints)
    : pic_gm18(page),
      hsb_gm18(page, false),
      vsb_gm18(page, true),
      frm_gm18(page, "検討種別"),
      cmd_gm18(page, "全表示"),
      hints_(hints) {
  // The picture is square, so one metre is as long across as up.
  pic_gm18.Move(120, 120, 6600, 6600);
  vsb_gm18.Move(6720, 120, 255, 6600);
  hsb_gm18.Move(120, 6720, 6600, 255);
  pic_gm18.SetBackColor(pq::PictureBox::QBColor(0));
  // Only the direction of a change counts: a wide range with the thumb in
  // the middle lets the user pan far either way.
  for (pq::ScrollBar* bar : {&hsb_gm18, &vsb_gm18}) {
    bar->SetMin(0);
    bar->SetMax(10000);
    bar->SetSmallChange(1);
    bar->SetLargeChange(10);
    bar->SetValue(5000);
  }
  // Before the first fit: a square around the wall face.
  set_view(SchematicView{-10, 10, 20, -20});

  frm_gm18.Move(7100, 120, 2700, 1500);
  opt_gm18.Add(0, frm_gm18.container(), "完成時-永続状態");
  opt_gm18.Add(1, frm_gm18.container(), "完成時-変動状態");
  opt_gm18.Add(2, frm_gm18.container(), "施工時");
  for (int i = 0; i < 3; ++i) opt_gm18(i).Move(200, 330 + 360 * i, 2400, 300);
  // The completed state, permanent situation, is shown first.
  opt_gm18(0).SetValue(true);

  // The two picking modes form a group of their own, apart from whatever
  // other options the host puts on the page.
  auto* modes = new QWidget(page);
  modes->setGeometry(pq::twips_to_px(7100), pq::twips_to_px(1800), pq::twips_to_px(2700), pq::twips_to_px(300));
  opt_dgm18.Add(0, modes, "拡大");
  opt_dgm18.Add(1, modes, "縮小");
  opt_dgm18(0).Move(0, 0, 1200, 300);
  opt_dgm18(1).Move(1300, 0, 1200, 300);
  cmd_gm18.Move(7100, 2300, 1500, 450);
  cmdHelp.Add(22, page, "ﾍﾙﾌﾟ").Move(7100, 6470, 1300, 400);

  pic_gm18.Paint = [this] { pic_gm18_Paint(); };
  pic_gm18.MouseDown = [this](int b, int s, double x, double y) { pic_gm18_MouseDown(b, s, x, y); };
  pic_gm18.MouseMove = [this](int b, int s, double x, double y) { pic_gm18_MouseMove(b, s, x, y); };
  hsb_gm18.Change = [this] { hsb_gm18_Change(); };
  vsb_gm18.Change = [this] { vsb_gm18_Change(); };
  cmd_gm18.Click = [this] { cmd_gm18_Click(); };
  opt_gm18.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm18_Click(i); });
  opt_dgm18.Bind(&pq::OptionButton::Click, [this](int i) { opt_dgm18_Click(i); });
}

SchematicView SchematicScreen::view() const {
  return SchematicView{pic_gm18.ScaleLeft(), pic_gm18.ScaleTop(), pic_gm18.ScaleWidth(), pic_gm18.ScaleHeight()};
}

void SchematicScreen::set_view(const SchematicView& v) {
  pic_gm18.SetScaleTop(v.top);
  pic_gm18.SetScaleLeft(v.left);
  pic_gm18.SetScaleHeight(v.height);
  pic_gm18.SetScaleWidth(v.width);
}

void SchematicScreen::set_mosikizu_jk() {
  DesignData& d = Module1::Design;
  lists_.clear();
  state_.LastHsbValue = static_cast<Integer>(hsb_gm18.Value());
  state_.LastVsbValue = static_cast<Integer>(vsb_gm18.Value());
  state_.PickState = 0;
  d.SchematicOriginY = d.LandSoilLayers[0].TopElevation;

  // Clearing an option raises no Click.
  opt_dgm18(0).SetValue(false);
  opt_dgm18(1).SetValue(false);

  const SchematicCases cases = available_cases(d);
  for (int i = 0; i < 3; ++i) opt_gm18(i).SetEnabled(cases.Offers(i));
  state_.ZoomInArmed = 0;
  state_.ZoomOutArmed = 0;

  int s = -1;
  for (int i = 0; i < 3; ++i)
    if (opt_gm18(i).Value()) s = i;
  if (s < 0 || !opt_gm18(s).Enabled()) return;

  build_sketch(d, s, SchematicWaterWeights::FromGlobals(), lists_);
  set_Mszarea();
}

void SchematicScreen::set_Mszarea() {
  const SchematicView v = fit_view(lists_, Module1::Design.CompletedStateConditions.GroundShape);
  set_view(v);
  state_.ViewCenterX = v.center_x();
  state_.ViewCenterY = v.center_y();
}

void SchematicScreen::dsp_Mse() {
  const SchematicView v = view();
  pic_gm18.SetDrawWidth(1);
  for (int i = 0; i < lists_.MseCount; ++i) {
    const SchematicSegment& s = lists_.Mse[static_cast<std::size_t>(i)];
    pic_gm18.SetDrawStyle(s.Style);
    pic_gm18.Line(drawn_x(s.x1, v), s.y1, drawn_x(s.x2, v), s.y2, s.Color);
  }
}

void SchematicScreen::dsp_Mmo() {
  const SchematicView v = view();
  pic_gm18.SetFontSize(9);
  for (int i = 0; i < lists_.MmoCount; ++i) {
    const SchematicLabel& l = lists_.Mmo[static_cast<std::size_t>(i)];
    const auto place = label_place(l.Kind, l.Y, v);
    if (!place) continue;
    if (l.Kind == kWallTopLabel) {
      pic_gm18.SetDrawWidth(1);
      pic_gm18.SetDrawStyle(pq::PictureBox::kSolid);
      pic_gm18.Line(0, l.Y, -kWallTickShare * v.width, l.Y, kWhite);
    }
    pic_gm18.SetForeColor(pq::PictureBox::QBColor(l.Color));
    pic_gm18.SetCurrentX(place->x);
    pic_gm18.SetCurrentY(place->y);
    pic_gm18.Print(l.Text);
  }
}

void SchematicScreen::pic_gm18_Paint() {
  dsp_Mse();
  dsp_Mmo();
  if (state_.PickState == -1) draw_band();
}

// The rubber band is drawn with the XOR pen, so drawing it twice at the
// same place removes it again.
void SchematicScreen::draw_band() {
  pic_gm18.SetDrawMode(pq::PictureBox::kXorPen);
  pic_gm18.SetDrawWidth(1);
  pic_gm18.SetDrawStyle(pq::PictureBox::kSolid);
  pic_gm18.Box(state_.PickStartX, state_.PickStartY, state_.PickEndX, state_.PickEndY, kYellow);
  pic_gm18.SetDrawMode(pq::PictureBox::kCopyPen);
}

bool SchematicScreen::picking_mode_chosen() const { return opt_dgm18(0).Value() || opt_dgm18(1).Value(); }

void SchematicScreen::opt_dgm18_Click(int) {
  state_.ZoomInArmed = opt_dgm18(0).Value() ? -1 : 0;
  state_.ZoomOutArmed = opt_dgm18(1).Value() ? -1 : 0;
  hints_.SetText(state_.PickState != 0 ? kPromptPickEnd : kPromptPickStart);
}

void SchematicScreen::pic_gm18_MouseDown(int Button, int, double X, double Y) {
  if (!picking_mode_chosen()) return;
  if (Button == kLeftButton) {
    if (state_.PickState == 0) {
      state_.PickStartX = state_.PickEndX = X;
      state_.PickStartY = state_.PickEndY = Y;
      state_.PickState = -1;
      // While a box is being picked its band is always on the picture.
      draw_band();
      hints_.SetText(kPromptPickEnd);
    } else {
      draw_band();
      state_.PickEndX = X;
      state_.PickEndY = Y;
      state_.PickState = 0;
      if (state_.ZoomInArmed == -1 || state_.ZoomOutArmed == -1) {
        zoom_to_box();
        pic_gm18.Refresh();
      }
      hints_.SetText(kPromptPickStart);
    }
  } else if (Button == kRightButton) {
    // Cancels the picking: no option stays chosen (no Click for that).
    opt_dgm18(0).SetValue(false);
    opt_dgm18(1).SetValue(false);
    if (state_.PickState != 0) {
      draw_band();
      state_.PickEndX = X;
      state_.PickEndY = Y;
      state_.PickState = 0;
    }
    hints_.SetText("");
  }
}

void SchematicScreen::pic_gm18_MouseMove(int, int, double X, double Y) {
  if (state_.PickState != -1) return;
  draw_band();
  state_.PickEndX = X;
  state_.PickEndY = Y;
  draw_band();
}

void SchematicScreen::zoom_to_box() {
  const auto z = zoom_view(view(), state_.PickStartX, state_.PickStartY, state_.PickEndX, state_.PickEndY,
                           state_.ZoomInArmed == -1);
  if (!z) return;
  state_.ViewCenterX = (state_.PickStartX + state_.PickEndX) / 2;
  state_.ViewCenterY = (state_.PickStartY + state_.PickEndY) / 2;
  set_view(*z);
}

// Every change of a scroll bar moves the view by 2 % of its size, in the
// direction the bar moved, whatever the size of the bar's step.
void SchematicScreen::pan(bool across, int value) {
  const SchematicView now = view();
  Integer& last = across ? state_.LastHsbValue : state_.LastVsbValue;
  const double step = (last < value ? 0.02 : -0.02) * (across ? now.width : now.height);
  // The height is negative: moving the bar down moves the view down the drawing.
  (across ? state_.ViewCenterX : state_.ViewCenterY) += step;
  set_view(centred_view(now, state_.ViewCenterX, state_.ViewCenterY));
  last = static_cast<Integer>(value);
  pic_gm18.Refresh();
}

void SchematicScreen::hsb_gm18_Change() { pan(true, hsb_gm18.Value()); }
void SchematicScreen::vsb_gm18_Change() { pan(false, vsb_gm18.Value()); }

void SchematicScreen::cmd_gm18_Click() {
  set_mosikizu_jk();
  pic_gm18.Refresh();
  hints_.SetText("");
}

void SchematicScreen::opt_gm18_Click(int) {
  set_mosikizu_jk();
  pic_gm18.Refresh();
}

}  // namespace vorenta
