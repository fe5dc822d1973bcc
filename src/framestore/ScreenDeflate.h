#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace framestore {

// A zlib stream of `data`, appended to `out`, from a compressor made for filtered rows of screen
// content: greedy matching that tries the run of the byte before, the row above (`rowBytes`
// back) and one earlier place of the same four bytes, then Huffman blocks of their own. Long runs
// cost it next to nothing, where a general compressor hashes every byte of them, so it is
// several times faster than libdeflate's level 2 on such rows for a file a few percent larger.
// False (nothing appended) when `data` is too large for it (4 GiB and more).
bool appendScreenZlib(const std::uint8_t* data, std::size_t size, std::size_t rowBytes,
                      std::vector<std::uint8_t>& out);

}  // namespace framestore
