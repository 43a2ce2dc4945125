#pragma once
// Binary files are written and read field by field, little-endian, at the
// offsets their formats give; nothing depends on the compiler's struct
// layout. A format declares its record size as a constant and checks it at
// compile time against the sum of its fields (see record_size below).
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

// Sum of field sizes, for static_assert(record_size(...) == kRecordSize).
template <typename... Fields>
constexpr std::size_t record_size() { return (sizeof(Fields) + ... + 0); }

class BinWriter {
 public:
  void i32(std::int32_t v) { put(static_cast<std::uint32_t>(v)); }
  void u32(std::uint32_t v) { put(v); }
  void f64(double v) { put(std::bit_cast<std::uint64_t>(v)); }
  // A fixed-size text field: the bytes, then NUL fill up to size.
  void chars(std::string_view bytes, std::size_t size) {
    std::size_t n = bytes.size() < size ? bytes.size() : size;
    buf_.append(bytes.data(), n);
    buf_.append(size - n, '\0');
  }
  void zeros(std::size_t n) { buf_.append(n, '\0'); }
  std::size_t size() const { return buf_.size(); }
  const std::string& bytes() const { return buf_; }

 private:
  template <typename U> void put(U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) buf_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string buf_;
};

class BinReader {
 public:
  explicit BinReader(std::string_view bytes) : data_(bytes) {}
  std::int32_t i32() { return static_cast<std::int32_t>(get<std::uint32_t>()); }
  std::uint32_t u32() { return get<std::uint32_t>(); }
  double f64() { return std::bit_cast<double>(get<std::uint64_t>()); }
  // A fixed-size text field up to its first NUL.
  std::string chars(std::size_t size) {
    if (!need(size)) return {};
    std::string_view f = data_.substr(pos_, size);
    pos_ += size;
    std::size_t z = f.find('\0');
    return std::string(z == std::string_view::npos ? f : f.substr(0, z));
  }
  void skip(std::size_t n) { if (need(n)) pos_ += n; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  // False once any read ran past the end of the data.
  bool ok() const { return ok_; }

 private:
  bool need(std::size_t n) {
    if (!ok_ || data_.size() - pos_ < n) { ok_ = false; return false; }
    return true;
  }
  template <typename U> U get() {
    if (!need(sizeof(U))) return 0;
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
      v |= static_cast<U>(static_cast<unsigned char>(data_[pos_ + i])) << (8 * i);
    pos_ += sizeof(U);
    return v;
  }
  std::string_view data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace platform
