#include "platform/box.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/process.h"

namespace platform {
namespace {

const char* kBoxProgram = "VKSBOX";

const char* icon_name(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop: return "stop";
    case BoxIcon::Question: return "question";
    case BoxIcon::Exclamation: return "exclamation";
    case BoxIcon::Information: return "information";
    default: return "none";
  }
}

void print_headless(std::string_view caption, std::string_view text) {
  std::string line(caption);
  line += ": ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Shows the box through the box program; -1 when it could not be shown.
int show_on_display(const char* kind, BoxIcon icon, std::string_view caption, std::string_view text) {
  ChildResult r = run_program(kBoxProgram, {kind, icon_name(icon), std::string(caption), std::string(text)});
  if (!r.ok() || (r.exit_code != 0 && r.exit_code != 1)) return -1;
  return r.exit_code;
}

}  // namespace

bool display_available() {
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (qpa) {
    std::string p(qpa);
    if (p.rfind("offscreen", 0) == 0 || p.rfind("minimal", 0) == 0) return false;
  }
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::string next_headless_answer() {
  static std::size_t used = 0;
  const char* env = std::getenv("VKS_HEADLESS_ANSWERS");
  if (!env) return {};
  std::string all(env);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < used; ++i) {
    pos = all.find(',', pos);
    if (pos == std::string::npos) return {};
    ++pos;
  }
  if (pos > all.size()) return {};
  std::size_t end = all.find(',', pos);
  ++used;
  std::string a = all.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
  while (!a.empty() && a.front() == ' ') a.erase(a.begin());
  while (!a.empty() && a.back() == ' ') a.pop_back();
  return a;
}

void error_box(std::string_view caption, std::string_view text) {
  if (display_available() && show_on_display("ok", BoxIcon::Stop, caption, text) >= 0) return;
  print_headless(caption, text);
}

void notice_box(std::string_view caption, std::string_view text, BoxIcon icon) {
  if (display_available() && show_on_display("ok", icon, caption, text) >= 0) return;
  print_headless(caption, text);
}

bool yes_no_box(std::string_view caption, std::string_view text, BoxIcon icon) {
  if (display_available()) {
    int r = show_on_display("yesno", icon, caption, text);
    if (r >= 0) return r == 0;
  }
  print_headless(caption, text);
  std::string a = next_headless_answer();
  for (auto& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return a == "yes" || a == "y";
}

}  // namespace platform
