#include "daskev/condition_pages.h"

#include "daskev/report.h"
#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace daskev {
namespace {

// The lines of a work file written before, or the open message when it
// cannot be read.
std::vector<std::string> read_work_lines(const char* name) {
  std::vector<std::string> lines;
  if (!platform::read_text_lines(name, lines))
    englib::fatal_error(-1, std::string("印字用ファイル(") + name + ")がオープンできません.");
  return lines;
}

bool is_marker(const std::string& line) { return !line.empty() && line[0] == '@'; }

}  // namespace

std::vector<std::string> cut_condition_sections(const char* work_file, const char* count_file,
                                                const char* title_file, const char* page_format) {
  // Counts and titles of the sections as the work file holds them.
  const std::vector<std::string> lines = read_work_lines(work_file);
  ReportFile counts = open_work_file(count_file);
  ReportFile titles = open_work_file(title_file);
  int counter = -1;
  for (const std::string& l : lines) {
    if (is_marker(l)) {
      if (counter >= 0) counts.linef("%d", counter);
      counter = 0;
      // The title is the second word of the marker line.
      std::size_t b = l.find(' ');
      std::string title = b == std::string::npos ? std::string() : l.substr(b + 1);
      std::size_t e = title.find(' ');
      if (e != std::string::npos) title.resize(e);
      titles.line(title);
    } else if (counter >= 0) {
      ++counter;
    }
  }
  if (counter >= 0) counts.linef("%d", counter);
  counts.close();
  titles.close();

  // One generated template per count line.
  const std::vector<std::string> count_lines = read_work_lines(count_file);
  std::vector<std::string> page_titles = read_work_lines(title_file);
  std::size_t next = 0;
  int k = 0;
  for (const std::string& c : count_lines) {
    const int n = platform::c_atoi(c.c_str());
    const std::string name = platform::cformat(page_format, k);
    ReportFile page = open_report_file(name);
    page.line(name);
    page.linef("%d", n);
    while (next < lines.size() && !is_marker(lines[next])) ++next;
    ++next;  // the marker line
    for (int i = 0; i < n && next < lines.size(); ++i) page.line(lines[next++]);
    page.close();
    ++k;
  }
  page_titles.resize(count_lines.size());
  return page_titles;
}

}  // namespace daskev
