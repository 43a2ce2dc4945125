// The main window's commands that open the table editors: the user steel
// and PC sheet piles and the partial factors.
#include <QMainWindow>

#include "main/form1.h"
#include "platform/qt/services.h"
#include "screens/sheet_pile_screen.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/pc_pile_editor.h"
#include "tables/editors/steel_pile_editor.h"

namespace pq = platform::qt;

namespace vorenta::app {

namespace {

template <class Dialog>
void ShowEditor(Dialog& dialog, QWidget* owner) {
  dialog.SetPath(Module1::AppPath);
  dialog.Form_Load();
  pq::services().forms->ShowModal(*dialog.form.window(), owner);
}

}  // namespace

// The pile selections of the screen go to the design data first: they name
// the user rows by number, and the editor renumbers by name. Whatever closed
// the dialog, the list shows the table as it now stands and the screen
// marks the chosen numbers again.
void Form1::edit_kyit_Click() {
  if (!put_yaita_jk()) return;
  {
    editors::frmAPDKouYaita dialog;
    ShowEditor(dialog, form.window());
  }
  PileScreen().FillSteelPileList();
  set_yaita_jk();
}

void Form1::edit_pyit_Click() {
  if (!put_yaita_jk()) return;
  {
    editors::frmAPDPCYaita dialog;
    ShowEditor(dialog, form.window());
  }
  PileScreen().FillPcPileList();
  set_yaita_jk();
}

void Form1::edit_Ganma_Click() {
  editors::frmGamma dialog;
  ShowEditor(dialog, form.window());
}

void Form1::Command1_Click() { edit_Ganma_Click(); }

}  // namespace vorenta::app
