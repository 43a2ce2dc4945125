// The settlement dialog and the lowering of the stored elevations.
#include "main/settlement_dlg.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "grids/grid_procedures.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"

namespace pq = platform::qt;

namespace vorenta::app {

namespace {

settlement_Dlg* g_open = nullptr;

constexpr int kWidth = 4245;   // twips; the buttons end at 3975
constexpr int kHeight = 1365;  // the note ends at 1140, Cancel at 1095
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// Heights act only where the force does: a row with no force is an unused
// row of the table.
constexpr double kActingForce = 0.001;

}  // namespace

void LowerElevations(DesignData& d, double s) {
  HeightConditionsGroup& h = d.HeightConditions;
  h.SuperstructureTop -= s;
  h.PileTop -= s;
  h.DesignSeabed[0] -= s;
  h.DesignSeabed[1] -= s;
  h.ConstructionSeabed -= s;
  h.CohesionReferenceLevel -= s;
  h.PileEmbedmentLevel -= s;
  h.LastLayerBottom -= s;

  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  cs.VirtualSeabedLevel[0] -= s;
  cs.VirtualSeabedLevel[1] -= s;

  // hb is lowered whatever its rule says: derived values are set again by
  // the next store of the construction-stage screen.
  ConstructionStageConditionsGroup& st = d.ConstructionStageConditions;
  st.MoundHeight -= s;
  st.PressureLowerLimit -= s;
  st.FrontGroundHeight -= s;
  for (int i = 0; i < 4; ++i) st.Hb[i] -= s;

  // Only the rows the grids hand over are in use; the counts are clamped
  // to the tables so a stray count cannot reach past them.
  auto used = [](Integer count, std::size_t size) {
    return static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(size)));
  };
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  for (std::size_t i = 0; i < used(a.EmbankmentCount, 3); ++i) a.EmbankmentTop[i] -= s;
  for (std::size_t i = 0; i < used(a.PointCount, 80); ++i) a.PointY[i] -= s;

  for (std::size_t i = 0; i < used(d.SoilLayerCount[0], 15); ++i) d.LandSoilLayers[i].TopElevation -= s;
  for (std::size_t i = 0; i < used(d.SoilLayerCount[1], 15); ++i) d.SeaSoilLayers[i].TopElevation -= s;

  for (auto* forces : {&d.PermanentOtherForces, &d.VariableOtherForces}) {
    for (int i = 0; i < 5; ++i) {
      OtherForceRecord& f = (*forces)[i];
      if (f.Force >= kActingForce) f.Height -= s;
    }
  }
}

settlement_Dlg::settlement_Dlg() : form(kSettlementCaption) {
  form.window()->setObjectName("settlement_Dlg");
  form.SetFixedDialogSizePx(pq::twips_to_px(kWidth), pq::twips_to_px(kHeight));
  QWidget* c = form.client();

  Label1 = std::make_unique<pq::Label>(c, "沈下量(m)");
  Text1 = std::make_unique<pq::TextBox>(c);
  Text1->Move(1200, 240, 1335, 270);
  // The label stands level with its text box, as high and as wide as the
  // desktop's face needs, so that no stroke of it is cut.
  const QSize need = Label1->label()->sizeHint();
  const int label_h = std::max(270, pq::px_to_twips(need.height()));
  Label1->Move(180, 240 + (270 - label_h) / 2, std::max(855, pq::px_to_twips(need.width())), label_h);
  OKButton = std::make_unique<pq::CommandButton>(c, "変換");
  OKButton->Move(2760, 240, 1215, 375);
  CancelButton = std::make_unique<pq::CommandButton>(c, "ｷｬﾝｾﾙ");
  CancelButton->SetClickTakesFocus(false);
  CancelButton->Move(2760, 720, 1215, 375);
  Label2 = std::make_unique<pq::Label>(c, "※任意土圧の標高は変換されませんので注意してください.");
  // The note takes two lines; the desktop's face is wider than the one the
  // dialog was laid out for, so it is set a little smaller and given the
  // room below it.
  Label2->Move(240, 660, 2355, 480);
  Label2->SetForeColor(QColor(255, 0, 0));
  Label2->label()->setWordWrap(true);
  Label2->label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont note = Label2->label()->font();
  note.setPixelSize(11);
  Label2->label()->setFont(note);

  QWidget::setTabOrder(Text1->widget(), OKButton->widget());
  QWidget::setTabOrder(OKButton->widget(), CancelButton->widget());
  Text1->GotFocus = [this] { Text1_GotFocus(); };
  Text1->LostFocus = [this] { Text1_LostFocus(); };
  pq::WatchNumberBox(*Text1, [this] { return Label1->Caption(); });
  pq::LimitNumberBox(*Text1, [] { return grids::FieldRange(kSettlementMask); });
  OKButton->Click = [this] { OKButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  // "変換" is the default button (Enter) and "ｷｬﾝｾﾙ" the cancel button (Esc).
  form.KeyPress = [this](int key) { key_press(key); };
  g_open = this;
}

settlement_Dlg::~settlement_Dlg() {
  if (g_open == this) g_open = nullptr;
}

settlement_Dlg* settlement_Dlg::Open() { return g_open; }

void settlement_Dlg::Form_Load() {
  form.CenterOnScreen();
  g_ButtonFlagString = kSettlementCancel;
}

void settlement_Dlg::Text1_GotFocus() { condition_formats::SelectWholeText(*Text1); }

void settlement_Dlg::Text1_LostFocus() { condition_formats::FormatReadValue(*Text1, kSettlementMask); }

void settlement_Dlg::OKButton_Click() {
  // Enter confirms without leaving the box: format as on leaving it. A text
  // that is not a number is refused and lowers nothing.
  if (!pq::CheckNumberBox(*Text1)) return;
  Text1_LostFocus();
  g_ButtonFlagString = kSettlementOk;
  form.Hide();
}

void settlement_Dlg::CancelButton_Click() { form.Unload(); }

void settlement_Dlg::key_press(int key_ascii) {
  if (key_ascii == kKeyEscape) {
    CancelButton_Click();
  } else if (key_ascii == kKeyEnter) {
    // Enter on the cancel button is that button's press.
    if (CancelButton->widget()->hasFocus())
      CancelButton_Click();
    else
      OKButton_Click();
  }
}

}  // namespace vorenta::app
