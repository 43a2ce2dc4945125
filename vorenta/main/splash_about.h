#pragma once
// The splash window shown while the main window loads, and the about box of
// the Help menu.
#include <memory>

#include "platform/qt/controls.h"

namespace vorenta {

// The program's picture: a sheet-pile wall between land and water, drawn
// rather than loaded so the program needs no picture files.
QPixmap ProgramPicture(int size);

class frmSplash {
 public:
  frmSplash();
  // Fills the labels from the program's version.
  void Form_Load();
  // Any key closes the splash.
  void Form_KeyPress(int KeyAscii);
  void Unload();

  platform::qt::Form form;
  platform::qt::ImageBox picture;
  platform::qt::Label lblVersion;
  platform::qt::Label lblProductName;
};

// Contact texts of the about box.
inline constexpr const char* kAboutContact =
    "本プログラムの操作や計算内容についてのお問い合わせは、導入時にお知らせした窓口までお寄せください。";
inline constexpr const char* kAboutContactHours = "受付時間：平日 9:00～17:00（土日祝日を除く）";

class frmAbout {
 public:
  frmAbout();
  void Form_Load();
  void cmdOk_Click();

  platform::qt::Form form;
  platform::qt::ControlArray<platform::qt::Label> lblTitle;  // 0 the title, 1 "for Windows"
  platform::qt::Label lblVersion;
  platform::qt::ImageBox picIcon;
  platform::qt::Label lblContact;
  platform::qt::Label lblHours;
  platform::qt::CommandButton cmdOk;
};

}  // namespace vorenta
