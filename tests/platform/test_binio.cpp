#include <gtest/gtest.h>

#include "platform/binio.h"

using namespace platform;

TEST(BinIo, FieldsAreLittleEndianAtTheirOffsets) {
  constexpr std::size_t kSize = 4 + 8 + 6;
  static_assert(record_size<std::int32_t, double, char[6]>() == kSize);
  BinWriter w;
  w.i32(-2);
  w.f64(1.0);
  w.chars("abc", 6);
  ASSERT_EQ(w.size(), kSize);
  const std::string expected("\xFE\xFF\xFF\xFF" "\x00\x00\x00\x00\x00\x00\xF0\x3F" "abc\0\0\0", kSize);
  EXPECT_EQ(w.bytes(), expected);

  BinReader r(w.bytes());
  EXPECT_EQ(r.i32(), -2);
  EXPECT_EQ(r.f64(), 1.0);
  EXPECT_EQ(r.chars(6), "abc");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(BinIo, ReadingPastTheEndIsReportedNotInvented) {
  BinWriter w;
  w.i32(5);
  BinReader r(std::string_view(w.bytes()).substr(0, 3));
  EXPECT_EQ(r.i32(), 0);
  EXPECT_FALSE(r.ok());
}

TEST(BinIo, DoublesRoundTripBitForBit) {
  const double values[] = {-99999.9, 0.1, -0.0, 1e300, 5e-324};
  BinWriter w;
  for (double v : values) w.f64(v);
  BinReader r(w.bytes());
  for (double v : values) {
    double got = r.f64();
    EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0);
  }
}
