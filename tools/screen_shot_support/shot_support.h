#pragma once
// What the picture tools of the input screens share: a stand-in for the
// main window's side of a screen, loading the project to draw into the
// program-wide model, and writing a PNG.
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/project_file.h"
#include "platform/qt/controls.h"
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
