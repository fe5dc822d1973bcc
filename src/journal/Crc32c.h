#pragma once

#include <cstddef>
#include <cstdint>

namespace journal {

// CRC-32C (Castagnoli), the checksum of every journal record. `crc` continues an earlier value;
// start with 0.
std::uint32_t crc32c(const void* data, std::size_t size, std::uint32_t crc = 0);
// The same from tables alone, as on processors without a CRC-32C instruction.
std::uint32_t crc32cPortable(const void* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace journal
