/*
 * Byte-level conversions for file formats. One function adds a byte to a CRC-32 bit by bit, and
 * two convert between 4-byte MBF reals and 32-bit integers. The MBF pair round-trips exactly for
 * positive values up to 2^24.
 */
#include "ui/binary_utilities.h"

#include <limits>

namespace ui {

namespace {
constexpr uint32_t kCrc32Polynomial = 0xEDB88320u;
constexpr int kMbfBias = 0x80;
constexpr int kMantissaBits = 23;
}  // namespace

uint32_t Crc32Update(uint8_t byte, uint32_t crc) {
  crc ^= byte;
  // Shifts the byte's bits out lowest first, xoring in the polynomial each time a 1 bit leaves.
  for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ kCrc32Polynomial : crc >> 1;
  return crc;
}

int32_t MbfToLong(const uint8_t* bytes) {
  int exponent = bytes[3];
  bool negative = (bytes[2] & 0x80) != 0;
  int integerBits = exponent - kMbfBias;
  // Exponent 0 is zero, and integerBits below 1 means a value under 1, which reads as 0.
  if (exponent == 0 || negative || integerBits < 1) return 0;
  if (integerBits > 31) return std::numeric_limits<int32_t>::max();
  // For bytes 00 00 20 83, integerBits is 3 and the mantissa is 0xA00000; shifting it right by 21
  // gives 5.
  uint32_t mantissa = (1u << kMantissaBits) | (uint32_t{bytes[2] & 0x7Fu} << 16) |
                      (uint32_t{bytes[1]} << 8) | bytes[0];
  // mantissa holds 24 significant bits; the value has integerBits of them before the point.
  uint64_t value = integerBits >= 24 ? uint64_t{mantissa} << (integerBits - 24)
                                     : mantissa >> (24 - integerBits);
  return static_cast<int32_t>(value);
}

void LongToMbf(int32_t value, uint8_t* bytes) {
  bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
  if (value <= 0) return;
  auto magnitude = static_cast<uint32_t>(value);
  // The count of significant bits, for example 3 for 5. magnitude is positive here, which clz
  // needs.
  int integerBits = 32 - __builtin_clz(magnitude);
  uint32_t mantissa = integerBits >= 24 ? magnitude >> (integerBits - 24)
                                        : magnitude << (24 - integerBits);
  mantissa &= (1u << kMantissaBits) - 1;  // the leading 1 is implied
  bytes[0] = static_cast<uint8_t>(mantissa);
  bytes[1] = static_cast<uint8_t>(mantissa >> 8);
  bytes[2] = static_cast<uint8_t>(mantissa >> 16);
  // 5 is stored as 00 00 20 83, the same bytes MbfToLong reads back as 5.
  bytes[3] = static_cast<uint8_t>(kMbfBias + integerBits);
}

}  // namespace ui
