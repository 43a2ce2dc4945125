// The exchange file "KOLBEX.DAT" as both sides write and read it.
#include <gtest/gtest.h>

#include "kolbex/exchange.h"
#include "test_support.h"

namespace {

using kolbex::ReadStatus;
using kolbex::SurchargeChoiceReply;
using kolbex::SurchargeChoiceRequest;

const std::filesystem::path kData = KOLBEX_TEST_DATA;

TEST(KolbexFile, WritesTheHandWrittenRequestAndReplyByteForByte) {
  vkstest::ScratchDir dir;
  ASSERT_TRUE(kolbex::write_request("KOLBEX.DAT", {12.5, 30.1, 10.0}));
  EXPECT_EQ(vkstest::read_bytes("KOLBEX.DAT"), vkstest::read_bytes(kData / "request.dat"));

  // The reply replaces the request completely.
  ASSERT_TRUE(kolbex::write_reply("KOLBEX.DAT", {2, 1}));
  EXPECT_EQ(vkstest::read_bytes("KOLBEX.DAT"), vkstest::read_bytes(kData / "reply.dat"));
}

TEST(KolbexFile, RequestRoundTripsWithSixDecimals) {
  vkstest::ScratchDir dir;
  struct Case {
    SurchargeChoiceRequest in;
    const char* text;
    SurchargeChoiceRequest back;
  };
  const Case cases[] = {
      {{12.5, 30.1, 10.0}, "12.500000\n30.100000\n10.000000\n", {12.5, 30.1, 10.0}},
      // The starting extremes of the search and a negative level.
      {{-3.25, -999.9, 999.9}, "-3.250000\n-999.900000\n999.900000\n", {-3.25, -999.9, 999.9}},
      // Six decimals: 0.1234567 is written rounded, 1e-7 as zero.
      {{0.1234567, 1e-7, 1234.5}, "0.123457\n0.000000\n1234.500000\n", {0.123457, 0.0, 1234.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kolbex::request_text(c.in), c.text);
    ASSERT_TRUE(kolbex::write_request("KOLBEX.DAT", c.in));
    SurchargeChoiceRequest r;
    ASSERT_EQ(kolbex::read_request("KOLBEX.DAT", r), ReadStatus::Ok);
    EXPECT_DOUBLE_EQ(r.level, c.back.level);
    EXPECT_DOUBLE_EQ(r.largest, c.back.largest);
    EXPECT_DOUBLE_EQ(r.smallest, c.back.smallest);
  }
}

TEST(KolbexFile, RequestReaderTakesTheNumberOfEachLineAndRejectsTheRest) {
  vkstest::ScratchDir dir;
  SurchargeChoiceRequest r;
  EXPECT_EQ(kolbex::read_request("KOLBEX.DAT", r), ReadStatus::Missing);

  vkstest::write_bytes("KOLBEX.DAT", "  12.5 m\r\n30.1\r\n.5\r\nextra line\r\n");
  ASSERT_EQ(kolbex::read_request("KOLBEX.DAT", r), ReadStatus::Ok);
  EXPECT_DOUBLE_EQ(r.level, 12.5);
  EXPECT_DOUBLE_EQ(r.largest, 30.1);
  EXPECT_DOUBLE_EQ(r.smallest, 0.5);

  for (const char* bad : {"", "12.5\n30.1\n", "12.5\nabc\n10\n", "12.5\n\n10\n", "nan\n1\n2\n", "1e999\n1\n2\n"}) {
    SCOPED_TRACE(bad);
    vkstest::write_bytes("KOLBEX.DAT", bad);
    EXPECT_EQ(kolbex::read_request("KOLBEX.DAT", r), ReadStatus::Malformed);
  }
}

TEST(KolbexFile, ReplyReaderAcceptsOnlyTwoIntegersInRange) {
  vkstest::ScratchDir dir;
  SurchargeChoiceReply r{0, 0};
  EXPECT_EQ(kolbex::read_reply("KOLBEX.DAT", r), ReadStatus::Missing);

  struct Good {
    const char* text;
    int choice, flag;
  };
  for (const Good& g : {Good{"1\n0\n", 1, 0}, Good{" 2 \r\n\t1 \r\n", 2, 1}, Good{"2\n0", 2, 0},
                        Good{"+1\n1\n\n  \n", 1, 1}}) {
    SCOPED_TRACE(g.text);
    vkstest::write_bytes("KOLBEX.DAT", g.text);
    r = {0, 0};
    ASSERT_EQ(kolbex::read_reply("KOLBEX.DAT", r), ReadStatus::Ok);
    EXPECT_EQ(r.choice, g.choice);
    EXPECT_EQ(r.apply_all, g.flag);
  }

  const char* bad[] = {
      "",                                     // empty
      "1\n",                                  // flag missing
      "3\n0\n", "0\n0\n", "-1\n0\n",          // choice out of range
      "1\n2\n", "2\n-1\n",                    // flag out of range
      "1 0\n", "1\n0 1\n", "x\n0\n", "1x\n0\n",
      "1\n0\n1\n",                            // a third value: not a reply
      "1.000000\n0.000000\n5.000000\n",       // a request left behind that looks like 1, 0
      "12.500000\n30.100000\n10.000000\n",    // a request left behind
      "99999999999\n0\n",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    vkstest::write_bytes("KOLBEX.DAT", text);
    r = {7, 7};
    EXPECT_EQ(kolbex::read_reply("KOLBEX.DAT", r), ReadStatus::Malformed);
    EXPECT_EQ(r.choice, 7);  // untouched
  }
}

}  // namespace
