#pragma once
// The text form of the front end's table files (user sheet-pile tables,
// partial-factor files) and of the shipped sheet-pile tables as the front
// end reads them.
//
// Items are separated by commas or line ends. A text item stands in double
// quotes; a double quote inside it is written twice. A number is decimal
// text with "." as the point, at most 15 significant digits, no point for a
// whole value and the exponent form (1E-05, 1E+15) where the magnitude needs
// it. Blanks around an item do not count. Files are code page 932; the
// items handed out here are UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorenta::tables {

struct ListItem {
  std::string text;        // UTF-8, quotes removed, blanks at both ends removed when unquoted
  bool quoted = false;
  std::size_t line = 0;    // 1-based line of the file
};

// What went wrong while splitting or converting; `line` 0 when it concerns
// the whole file.
struct TextFault {
  std::size_t line = 0;
  std::string what;        // UTF-8, for the user's message
};

// Splits one line (CP932 bytes, no line end) into items. A quote that is not
// closed, or anything but blanks between a closing quote and the next comma,
// is a fault: the line cannot be split without guessing.
std::optional<std::vector<ListItem>> SplitListLine(std::string_view cp932_line, std::size_t line_no,
                                                   TextFault& fault);

// All items of a file, across commas and line ends, in order. Lines that are
// empty or hold only blanks carry no items.
std::optional<std::vector<ListItem>> SplitListItems(std::string_view cp932_bytes, TextFault& fault);

// Strict conversions of an item: the whole text must be the number (an empty
// text, "1.5x" or a quoted item are refused, which keeps the reading in step
// with the layout).
bool ParseReal(const ListItem& item, double& value);
bool ParseInteger(const ListItem& item, long& value);
// An integer that fits the 16-bit fields of the tables (section numbers,
// kinds, counts).
bool ParseInteger16(const ListItem& item, std::int16_t& value);

// The number form described above; nullopt for a value that is not finite.
std::optional<std::string> NumberText(double value);

// A text item: blanks at both ends removed, control characters replaced by
// blanks so a text never breaks its line, double quotes doubled, enclosed in
// quotes.
std::string QuotedText(std::string_view utf8);

// The head of a text cut to `max_chars` characters, trailing blanks removed:
// the value of a fixed-width, blank-padded text field without its padding.
std::string CutToChars(std::string_view utf8, std::size_t max_chars);

// The characters of a UTF-8 text that code page 932 cannot hold (each once,
// in the order they stand): a file would hold "?" for each. Empty when the
// whole text can be written.
std::string UnsavableCharacters(std::string_view utf8);

}  // namespace vorenta::tables
