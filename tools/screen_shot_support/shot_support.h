#pragma once
// What the picture tools of the input screens share: a stand-in for the
// main window's side of a screen, loading the project to draw into the
// program-wide model, and writing a PNG.
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "platform/qt/controls.h"
#include "platform/qt/services.h"
#include "screens/screen_host.h"

namespace shots {

// Selector entries and result menus are not drawn by these tools; hints go
// to the status panel when one is given.
class ShotHost : public vorenta::ScreenHost {
 public:
  explicit ShotHost(platform::qt::StatusPanel* panel = nullptr) : panel_(panel) {}
  void SetScreenEntryEnabled(int, bool) override {}
  void SetCompletedResultsEnabled(bool) override {}
  void SetConstructionResultsEnabled(bool) override {}
  void SetHintText(const std::string& text) override {
    if (panel_) panel_->SetText(text);
  }

 private:
  platform::qt::StatusPanel* panel_;
};

// Reads the project into the program-wide model; false (with a message on
// stderr naming the tool) when it is refused.
inline bool LoadProject(const std::filesystem::path& project, const char* tool) {
  vorenta::ProjectImage image = vorenta::ProjectImage::FromGlobals();
  const vorenta::ProjectReadResult read = vorenta::Form1::ReadProjectImage(project, image);
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", tool, read.message.c_str());
    return false;
  }
  image.ToGlobals();
  return true;
}

// Message boxes of a picture run go to stderr; a question is answered No,
// anything else OK, so nothing waits for a hand.
class PrintedBoxes : public platform::qt::MessageBoxes {
 public:
  platform::qt::BoxAnswer Show(const platform::qt::BoxRequest& r) override {
    std::fprintf(stderr, "%s: %s\n", (r.caption.empty() ? platform::qt::services().app_title : r.caption).c_str(),
                 r.text.c_str());
    return r.buttons == platform::qt::BoxButtons::YesNo || r.buttons == platform::qt::BoxButtons::YesNoCancel
               ? platform::qt::BoxAnswer::No
               : platform::qt::BoxAnswer::Ok;
  }
};

// Offscreen windows have no frame: the caption is drawn above the window as
// a title bar would show it.
inline QPixmap WithTitle(QWidget* window) {
  const QPixmap body = window->grab();
  constexpr int kTitleHeight = 26;
  QPixmap shot(body.width(), body.height() + kTitleHeight);
  shot.fill(QColor(210, 220, 235));
  QPainter p(&shot);
  p.drawPixmap(0, kTitleHeight, body);
  p.setPen(Qt::black);
  p.drawText(QRect(8, 0, body.width() - 16, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
  p.end();
  return shot;
}

// Writes the picture and prints its path; false with a message otherwise.
inline bool SavePng(const QPixmap& picture, const std::filesystem::path& file, const char* tool) {
  if (!picture.save(QString::fromStdString(file.string()), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, file.string().c_str());
    return false;
  }
  std::printf("%s\n", file.string().c_str());
  return true;
}

}  // namespace shots
