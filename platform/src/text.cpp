#include "platform/text.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

// One iconv descriptor per direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }

  // Converts in; on an invalid or unmappable sequence, appends the
  // replacement and skips the bytes of one source character.
  std::string run(std::string_view in, std::string_view replacement, bool src_is_utf8) {
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[1024];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, dst - buf);
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: skip one character of the source.
        out += replacement;
        size_t skip = 1;
        unsigned char c = static_cast<unsigned char>(*src);
        if (src_is_utf8) {
          if (c >= 0xF0) skip = 4; else if (c >= 0xE0) skip = 3; else if (c >= 0xC0) skip = 2;
        } else if (is_cp932_lead_byte(c) && left >= 2) {
          skip = 2;
        }
        if (skip > left) skip = left;
        src += skip;
        left -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& to_utf8() { static Converter c("UTF-8", "CP932"); return c; }
Converter& to_cp932() { static Converter c("CP932", "UTF-8"); return c; }

bool is_ascii(std::string_view s) {
  for (unsigned char c : s) if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) {
  if (is_ascii(cp932)) return std::string(cp932);
  return to_utf8().run(cp932, "\xEF\xBF\xBD", false);
}

std::string utf8_to_cp932(std::string_view utf8) {
  if (is_ascii(utf8)) return std::string(utf8);
  return to_cp932().run(utf8, "?", true);
}

std::size_t cp932_size(std::string_view utf8) { return utf8_to_cp932(utf8).size(); }

std::string cut_cp932(std::string_view utf8, std::size_t max_bytes) {
  std::string cp = utf8_to_cp932(utf8);
  if (cp.size() <= max_bytes) return std::string(utf8);
  std::size_t i = 0;
  while (i < cp.size()) {
    std::size_t w = is_cp932_lead_byte(static_cast<unsigned char>(cp[i])) ? 2 : 1;
    if (i + w > max_bytes) break;
    i += w;
  }
  return cp932_to_utf8(std::string_view(cp).substr(0, i));
}

bool read_file_bytes(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  bytes = std::move(ss).str();
  return true;
}

LineReader::LineReader(const std::filesystem::path& path) { ok_ = read_file_bytes(path, data_); }

bool LineReader::next(std::string& line) {
  if (!ok_ || pos_ >= data_.size()) return false;
  std::size_t end = data_.find('\n', pos_);
  std::size_t stop = end == std::string::npos ? data_.size() : end;
  std::size_t len = stop - pos_;
  if (len > 0 && data_[pos_ + len - 1] == '\r') --len;
  line.assign(data_, pos_, len);
  pos_ = end == std::string::npos ? data_.size() : end + 1;
  ++line_no_;
  return true;
}

bool read_text_lines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  LineReader r(path);
  if (!r.is_open()) return false;
  lines.clear();
  std::string l;
  while (r.next(l)) lines.push_back(cp932_to_utf8(l));
  return true;
}

bool sync_folder(const std::filesystem::path& folder) {
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  std::filesystem::path tmp = path;
  tmp += ".tmp~";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  // A kept file's bytes reach the disk before its name does: after a power
  // loss the name shows either the previous file or the whole new one,
  // never an empty file.
  const bool flushed = durability == Durability::Flushed;
  if (flushed) ok = ok && ::fsync(::fileno(f)) == 0;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself lives in the folder. A file system that cannot flush
  // a folder does not undo a write that is already in place.
  if (flushed) sync_folder(path.parent_path());
  return true;
}

}  // namespace platform
