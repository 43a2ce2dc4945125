#pragma once
// Report page data: the text files ("*.PDT") that the report viewer lays out
// into the calculation report. Every report builder and the embedment
// calculator's trial pages write through this one writer, so the line forms
// exist in one place.
//
// A file is built in memory and written in one step when it is closed; in a
// batch program's run it reaches its place only with all the others when
// the run has ended well (englib::hold_until_run_ends): a run that stops on
// an error leaves no document and no figure of its own. Texts are UTF-8
// here and CP932 in the file; every width is counted in CP932 bytes, as the
// viewer counts columns.
#include <cstdarg>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "englib/runinfo.h"

namespace daskev {

// printf in the C locale, with one difference: the width and precision of
// "%s" count CP932 bytes, so "%8s" pads "永続状態" (8 bytes) with nothing and
// "%-18s" pads a text with full-width characters to 18 columns. A text
// longer than its width is kept whole, as printf keeps it; a precision cuts
// it between characters. Numbers are formatted exactly as printf does.
std::string report_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A text padded with blanks to `width` CP932 bytes: on the left for a
// positive width, on the right for a negative one ("%*s"); never cut.
std::string pad_cp932(std::string_view text, int width);

// Stage words and state names of the titles.
inline constexpr const char* kCompletedStage = "完成時";
inline constexpr const char* kConstructionStage = "施工時";
inline constexpr const char* kStateNames[2] = {"永続状態", "変動状態"};

// Title of a document that belongs to one state or tide level: stage word,
// "-", the name padded to eight bytes (on the left, or on the right when
// left_aligned), ":" and the document name.
std::string report_title(std::string_view stage, std::string_view name, std::string_view document,
                         bool left_aligned = false);
// Title of a document that belongs to no single state: nine blanks stand
// in place of the hyphen and the name.
std::string report_title(std::string_view stage, std::string_view document);

// Line 2 of every page-data file: the six stamp integers of the run, each in
// four columns, eight blanks and the data name (at most 32 bytes).
std::string report_header_line(const englib::RunInfo& info = englib::run_info);

// A page-data or figure file being written. Lines are UTF-8 without their
// line end. Moving is allowed, copying is not.
class ReportFile {
 public:
  // Where a closed file goes: with the rest of the run's report when the
  // run ends well, or to its place at once (a work file that the run reads
  // back before it ends).
  enum class Placement { WithTheReport, AtClose };

  explicit ReportFile(std::filesystem::path path, Placement placement = Placement::WithTheReport);
  ReportFile(ReportFile&& other) noexcept;
  ReportFile& operator=(ReportFile&&) = delete;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // A file that was never closed is removed: the document is unfinished.
  ~ReportFile();

  // The file's own name (as the messages and the pages name it).
  const std::filesystem::path& path() const { return path_; }
  // Where its bytes are written: path(), or its held name during a run.
  const std::filesystem::path& written_path() const { return written_; }
  // The file's contents so far, in CP932.
  const std::string& bytes() const { return body_; }

  // Any line, as given.
  void line(std::string_view utf8);
  // A line formatted by report_format. A number that has no place on a
  // page (no number, or far wider than its conversion) ends the program
  // with a message naming the file and the line, as fieldf does.
  void linef(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // Text for a part of the next line, formatted and checked as linef does:
  // the line a writer puts together from pieces.
  std::string format(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));

  // Line 1 and line 2 of a page-data file.
  void title(std::string_view text) { line(text); }
  void header(const englib::RunInfo& info = englib::run_info) { line(report_header_line(info)); }

  // "$N0 " + text: opens a part of the report.
  void part(std::string_view text);
  // "$M0 " to "$M3 " + text: a heading of level 0 to 3.
  void heading(int level, std::string_view text);
  // TemplateLine: "$0", "$1" or "$2", two blanks, the template name padded to
  // column 20 and, when given, a figure name from column 21.
  void place(int placement, std::string_view pfm, std::string_view pzk = {});
  // A figure without a template: "$0" or "$1", 18 blanks, the figure name.
  void figure(int placement, std::string_view pzk);
  // The one-line spacer template "1行.PFM".
  void spacer(int placement = 0) { place(placement, "1行.PFM"); }
  // "$H  " + template: the head template repeated over a page break.
  void repeat_head(std::string_view pfm);
  // "$H" alone: the head stops repeating.
  void end_repeat() { line("$H"); }
  // "$F" alone: the table with the repeating head ends.
  void end_table() { line("$F"); }
  // "$R  n": the next n text lines are kept together.
  void block(int rows);
  // FieldLine: field number 00 to 99, two blanks, the value as given.
  void field(int number, std::string_view value);
  // FieldLine with a value formatted by report_format. A number that has no
  // place on a page ends the program with a message naming the file and
  // the field.
  void fieldf(int number, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

  // Puts the file in place. A file that cannot be written ends the program
  // with exit code 1 after its error box. Closing twice does nothing.
  void close();

 private:
  [[noreturn]] void refuse_unfit(const std::string& where, const std::string& unfit) const;
  std::string vformat(const char* fmt, va_list ap) const;

  std::filesystem::path path_;
  std::filesystem::path written_;  // path_, or its held name during a run
  std::string body_;
  std::size_t lines_ = 0;
  bool open_ = false;
};

// Opens a report or figure file of the current folder for writing. A file
// that cannot be created shows "印字用ファイル(name)がオープンできません." and
// ends the program with exit code 1; the function never returns without an
// open file. The file (or, during a run, its held name) is created empty at
// once, so that a place no file can take is reported before anything is
// computed for it; a run that ends well replaces a stale document of an
// earlier run of the same name.
ReportFile open_report_file(const std::string& name);

// The same for a work file of a report builder that the run reads back
// before it ends (the sections of a design-condition list): it is put in
// place when it is closed, not held with the report. The run's journal
// names it before it is emptied, so that the next run clears what a run
// killed before the close left (englib::note_work_file).
ReportFile open_work_file(const std::string& name);

// Ends the program with a message when a list sized at `capacity` would get
// entry number `count` (counted from 1); `what` names the list.
void check_capacity(int count, int capacity, std::string_view what);

}  // namespace daskev
