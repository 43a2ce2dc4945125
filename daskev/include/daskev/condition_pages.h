#pragma once
// The generated pages of a design-condition list. A list is printed as
// sections into a work file, each opened by a marker line ("@-n title")
// and closed by an empty line; the sections are counted into a count file,
// their titles go to a title file, and each section becomes a page template
// of its own: line 1 the template's name, line 2 its line count, then the
// section's lines without the marker.
#include <string>
#include <vector>

namespace daskev {

// Cuts `work_file` into the pages named by `page_format` ("DSKLST%d.PFM",
// numbered from 0) through the count and title files; returns the titles,
// one per page. A work file that cannot be read, or a file that cannot be
// written, ends the program.
std::vector<std::string> cut_condition_sections(const char* work_file, const char* count_file,
                                                const char* title_file, const char* page_format);

}  // namespace daskev
