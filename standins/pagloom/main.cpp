// PAGLOOM stand-in: the outside report viewer. The front end's print command
// starts it with "/PDTOPEN" in the program folder and waits for it to end;
// the real viewer shows and prints the report pages of the page-data files
// ("*.PDT") there. This stand-in only lists those files on its standard
// output and ends: 0 when it had pages to show, 1 when it was started
// without "/PDTOPEN" or found no page data.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kShown = 0;
constexpr int kNothingToShow = 1;

bool is_page_data(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return ext == ".PDT";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) != "/PDTOPEN") {
    std::fputs("PAGLOOM: usage: PAGLOOM /PDTOPEN\n", stderr);
    return kNothingToShow;
  }
  std::vector<std::string> pages;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(std::filesystem::current_path(ec), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && is_page_data(it->path())) pages.push_back(it->path().filename().string());
  }
  if (pages.empty()) {
    std::fputs("PAGLOOM: no report page data (*.PDT) in the current folder\n", stderr);
    return kNothingToShow;
  }
  std::sort(pages.begin(), pages.end());
  for (const std::string& p : pages) std::printf("%s\n", p.c_str());
  return kShown;
}
