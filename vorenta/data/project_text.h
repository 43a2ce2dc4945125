#pragma once
// The text form of the project file: code page 932 lines ended by CR LF,
// items separated by single commas, texts in double quotes (a double quote
// inside a text is written twice, so a text can never shift the items after
// it), integers in decimal, reals with at most 15 significant digits and the
// exponent form where the magnitude needs it (1E-05).
//
// The reader takes items one after the other across commas and line ends
// and refuses whatever does not fit the layout it is asked for: a missing
// item, a number that does not parse, an integer beyond 16 bits. Blank lines
// carry no items, so blank lines after the last statement count as the end
// of the file.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "tables/table_text.h"

namespace vorenta {

// A project file that cannot be read as its layout says: the line (1-based,
// 0 for the whole file) and what was wrong, in the user's words.
class ProjectFormatError : public std::runtime_error {
 public:
  ProjectFormatError(std::size_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// The number form of the project file; "0" for zero of either sign.
std::string ProjectNumberText(double value);

// Builds the lines of a project file.
class ProjectTextWriter {
 public:
  ProjectTextWriter& T(std::string_view utf8);    // quoted, doubled quotes, as it stands
  ProjectTextWriter& I(long value);
  ProjectTextWriter& D(double value);
  // Ends the statement: the line is complete.
  void EndLine();
  std::size_t LineCount() const { return lines_; }
  // The whole file in code page 932.
  const std::string& Bytes() const { return bytes_; }

 private:
  void Separator();
  std::string bytes_;
  bool open_ = false;
  std::size_t lines_ = 0;
};

// Reads the items of a project file in order: the item form of the table
// files, whose splitter it uses.
class ProjectTextReader {
 public:
  // Throws ProjectFormatError when the bytes cannot be split into items.
  explicit ProjectTextReader(std::string_view cp932_bytes);

  // True when no item is left (only line ends and blanks follow).
  bool AtEnd() const { return next_ >= items_.size(); }
  // The next item as text (UTF-8): quotes removed and doubled quotes made
  // single; an unquoted item without its blanks at both ends.
  std::string Text();
  Integer Int();
  double Dbl();
  // Line of the item read last (for messages).
  std::size_t Line() const;

 private:
  const tables::ListItem& Take(const char* kind);
  // 1-based place of the item read last among the items of its line.
  std::size_t PlaceInLine() const;
  ProjectFormatError WrongItem(const tables::ListItem& item, const char* kind) const;
  std::vector<tables::ListItem> items_;
  std::size_t next_ = 0;
};

// A text cut to `width` characters or padded with blanks to them: the value
// of a fixed-width text field.
std::string FixedWidthText(std::string_view utf8, std::size_t width);

}  // namespace vorenta
