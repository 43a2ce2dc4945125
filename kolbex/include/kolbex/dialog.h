#pragma once
// The window of the level selection dialog. Its controls carry the object
// names "Label1", "Label2", "Option1_0", "Option1_1", "Text1_0", "Text1_1",
// "Label3_0", "Label3_1", "Check1" and "Command1".
#include <QDialog>

#include "kolbex/exchange.h"

class QCheckBox;
class QRadioButton;

namespace kolbex {

class LevelSelectionDialog : public QDialog {
 public:
  explicit LevelSelectionDialog(const SurchargeChoiceRequest& request, QWidget* parent = nullptr);

  // The answer as the controls stand: OK, the close box and Esc all end the
  // dialog with the current selection.
  SurchargeChoiceReply reply() const;

  // Places the window in the middle of its screen.
  void centre_on_screen();

 private:
  QRadioButton* largest_ = nullptr;
  QCheckBox* apply_all_ = nullptr;
};

}  // namespace kolbex
