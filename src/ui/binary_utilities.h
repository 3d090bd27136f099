// Byte-level helpers for the file formats: the CRC-32 of ZIP archives and the
// Microsoft Binary Format reals of QWK index files.
#pragma once
#include <cstdint>

namespace ui {

// Adds one byte to a running standard CRC-32 (IEEE 802.3, reflected polynomial
// 0xEDB88320). Start value (0xFFFFFFFF) and final inversion are the caller's.
uint32_t Crc32Update(uint8_t byte, uint32_t crc);

// 4-byte MBF single-precision real as stored in files: bytes 0-2 the mantissa
// (little-endian, 23 bits with the leading 1 implied, sign in bit 7 of byte 2), byte 3
// the exponent, 0x80 + the number of integer bits. Zero is all zero bytes.
// Negative and fractional values read as 0 (index records hold positive block numbers);
// values beyond 32 bits read as INT32_MAX.
int32_t MbfToLong(const uint8_t* bytes);
// Non-negative values only (negative ones are written as zero); values above 2^24 keep
// their top 24 significant bits, as the format does.
void LongToMbf(int32_t value, uint8_t* bytes);

}  // namespace ui
