/*
 * Checks the binary helpers against fixed values: the CRC-32 update run over a known string, and
 * the four-byte MBF conversion in both directions, including inputs that cannot be held exactly in
 * a 32-bit integer.
 */
#include "ui/binary_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ui {
namespace {

TEST(Crc32, MatchesTheStandardCheckValue) {
  uint32_t crc = 0xFFFFFFFFu;
  // The register starts at all ones and is inverted after the last byte, so this loop gives the
  // standard CRC-32, whose check value for these nine digits is the constant below.
  for (char ch : std::string("123456789")) crc = Crc32Update(static_cast<uint8_t>(ch), crc);
  EXPECT_EQ(crc ^ 0xFFFFFFFFu, 0xCBF43926u);
}

TEST(Mbf, ConvertsBothWays) {
  struct Case {
    int32_t value;
    std::array<uint8_t, 4> bytes;
  };
  const Case cases[] = {
      {0, {0x00, 0x00, 0x00, 0x00}},    {1, {0x00, 0x00, 0x00, 0x81}},
      {2, {0x00, 0x00, 0x00, 0x82}},    {3, {0x00, 0x00, 0x40, 0x82}},
      {129, {0x00, 0x00, 0x01, 0x88}},  {1000, {0x00, 0x00, 0x7A, 0x8A}},
      {0x00FFFFFF, {0xFF, 0xFF, 0x7F, 0x98}},
  };
  // Each case is checked both ways: writing the value must give exactly these bytes, and reading
  // the bytes must give back the value.
  for (const Case& c : cases) {
    std::array<uint8_t, 4> written{};
    LongToMbf(c.value, written.data());
    EXPECT_EQ(written, c.bytes) << c.value;
    EXPECT_EQ(MbfToLong(c.bytes.data()), c.value) << c.value;
  }
}

TEST(Mbf, OddInputsReadSafely) {
  const uint8_t negative[4] = {0x00, 0x00, 0x80, 0x81};  // -1
  const uint8_t half[4] = {0x00, 0x00, 0x00, 0x80};      // 0.5
  const uint8_t huge[4] = {0x00, 0x00, 0x00, 0xFF};
  EXPECT_EQ(MbfToLong(negative), 0);
  EXPECT_EQ(MbfToLong(half), 0);
  EXPECT_EQ(MbfToLong(huge), INT32_MAX);
  uint8_t bytes[4];
  LongToMbf(0x01000001, bytes);  // 25 significant bits: the lowest one is lost
  EXPECT_EQ(MbfToLong(bytes), 0x01000000);
}

}  // namespace
}  // namespace ui
