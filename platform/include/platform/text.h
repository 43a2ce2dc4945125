#pragma once
// Text at the file boundary is code page 932 (Shift-JIS); inside the programs
// every string is UTF-8. All conversion goes through these functions.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bytes of code page 932 to UTF-8. A byte sequence that is not valid CP932
// becomes U+FFFD so that a damaged file can still be reported on.
std::string cp932_to_utf8(std::string_view cp932);

// UTF-8 to code page 932. A character that CP932 cannot hold becomes "?".
std::string utf8_to_cp932(std::string_view utf8);

// Length of a UTF-8 text once written in CP932: widths and byte limits of
// the file formats are counted this way (half-width kana is one byte).
std::size_t cp932_size(std::string_view utf8);

// The longest head of a UTF-8 text whose CP932 form fits in max_bytes,
// cut between characters, never inside one.
std::string cut_cp932(std::string_view utf8, std::size_t max_bytes);

// True when the byte starts a double-byte character of code page 932.
constexpr bool is_cp932_lead_byte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Reads a text file line by line as raw CP932 bytes. A line ends at LF;
// a CR before it is dropped, and a last line without a line end counts.
class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path);
  bool is_open() const { return ok_; }
  // Next line without its line end; false at the end of the file.
  bool next(std::string& line);
  // 1-based number of the line last returned by next().
  std::size_t line_number() const { return line_no_; }
  // False when the file's last line has no line end: a file that one of
  // the programs wrote ends every line, so such a file was cut short.
  bool ends_with_line_end() const { return data_.empty() || data_.back() == '\n'; }
  // True when every line has been returned.
  bool at_end() const { return pos_ >= data_.size(); }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  std::size_t line_no_ = 0;
  bool ok_ = false;
};

// Whole file as raw bytes; false when it cannot be read.
bool read_file_bytes(const std::filesystem::path& path, std::string& bytes);

// All lines of a CP932 text file converted to UTF-8; false when the file
// cannot be opened.
bool read_text_lines(const std::filesystem::path& path, std::vector<std::string>& lines);

// How much a written file must withstand. Either way the file is written
// whole under a temporary name beside the target and renamed into place, so
// a reader never sees a half-written file, a program killed while writing
// leaves the previous file as it was, and a failure leaves no temporary.
enum class Durability {
  // Files that every run writes anew (results, work and exchange files,
  // page data, figures): not flushed. After a power loss such a file may be
  // empty or old, and the next run writes it again.
  RenameOnly,
  // Files the engineer keeps (the project file and its companions, user
  // tables, exported factor files): the bytes are flushed to the disk
  // before the rename and the folder after it, so a power loss cannot leave
  // an empty or half-written file under the name either.
  Flushed,
};

// Writes bytes to `path` in one step as `durability` says. False on any
// failure.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, Durability durability);

// Flushes a folder's entries (names created, renamed or removed in it) to
// the disk; "" stands for the current folder. False when it cannot.
bool sync_folder(const std::filesystem::path& folder);

enum class LineEnd { Lf, CrLf };

// Collects UTF-8 lines and writes them as a CP932 text file in one atomic
// step (write_file_atomic, with the durability the caller names). Work
// files between our programs end their lines with LF; files that engineers
// exchange with other machines may ask for CR LF.
class TextFileWriter {
 public:
  explicit TextFileWriter(std::filesystem::path path, LineEnd end = LineEnd::Lf)
      : path_(std::move(path)), eol_(end == LineEnd::CrLf ? "\r\n" : "\n") {}
  void line(std::string_view utf8) { body_ += utf8_to_cp932(utf8); body_ += eol_; }
  // Text without a line end (the caller adds "\n" where it wants one).
  void text(std::string_view utf8) { body_ += utf8_to_cp932(utf8); }
  bool commit(Durability durability) const { return write_file_atomic(path_, body_, durability); }
  const std::string& bytes() const { return body_; }

 private:
  std::filesystem::path path_;
  const char* eol_;
  std::string body_;
};

}  // namespace platform
