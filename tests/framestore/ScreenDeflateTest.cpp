#include "framestore/ScreenDeflate.h"

#include <libdeflate.h>

#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& zlib, std::size_t size) {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    std::vector<std::uint8_t> out(size + 1);
    std::size_t got = 0;
    const libdeflate_result result = libdeflate_zlib_decompress(
        decompressor, zlib.data(), zlib.size(), out.data(), out.size(), &got);
    libdeflate_free_decompressor(decompressor);
    EXPECT_EQ(result, LIBDEFLATE_SUCCESS);
    out.resize(result == LIBDEFLATE_SUCCESS ? got : 0);
    return out;
}

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed, unsigned alphabet = 256) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random() % alphabet);
    }
    return bytes;
}

// Rows of `rowBytes`, each the one above with a few bytes changed, like filtered screen rows.
std::vector<std::uint8_t> similarRows(std::size_t rowBytes, std::size_t rows) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> bytes = randomBytes(rowBytes, 3, 4);
    for (std::size_t y = 1; y < rows; ++y) {
        for (std::size_t x = 0; x < rowBytes; ++x) {
            bytes.push_back(random() % 17 == 0 ? static_cast<std::uint8_t>(random())
                                               : bytes[(y - 1) * rowBytes + x]);
        }
    }
    return bytes;
}

TEST(ScreenDeflate, InflatesToTheSameBytes) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        std::size_t rowBytes;
    };
    std::vector<Case> cases = {
        {"nothing", {}, 1},
        {"one byte", {42}, 1},
        {"shorter than a match", {1, 1, 1}, 3},
        {"a run of the longest match", std::vector<std::uint8_t>(259, 0), 259},
        {"a run of one more", std::vector<std::uint8_t>(260, 9), 7},
        {"a long run", std::vector<std::uint8_t>(1 << 20, 0), 1921},
        {"every byte value, unmatched", randomBytes(5000, 1), 100},
        {"few values", randomBytes(70000, 2, 3), 1000},
        {"many blocks of literals", randomBytes(300000, 4), 1 << 16},
        {"rows like the one above", similarRows(1921, 300), 1921},
        {"rows wider than the window", similarRows(40000, 3), 40000},
    };
    // A repeat just inside the window and one just outside it.
    for (const std::size_t distance : {std::size_t{32768}, std::size_t{32769}}) {
        std::vector<std::uint8_t> data = randomBytes(distance, 5);
        data.insert(data.end(), data.begin(), data.begin() + 600);
        cases.push_back({distance == 32768 ? "repeat at the window's end" : "repeat past it",
                         std::move(data), 1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> zlib = {0xAB};  // appended after what is there
        ASSERT_TRUE(framestore::appendScreenZlib(c.data.data(), c.data.size(), c.rowBytes, zlib));
        ASSERT_EQ(zlib[0], 0xAB);
        zlib.erase(zlib.begin());
        EXPECT_EQ(inflated(zlib, c.data.size()), c.data);
    }
}

TEST(ScreenDeflate, RunsAndRepeatedRowsShrink) {
    const std::vector<std::uint8_t> run(1 << 20, 0);
    std::vector<std::uint8_t> zlib;
    ASSERT_TRUE(framestore::appendScreenZlib(run.data(), run.size(), 1921, zlib));
    EXPECT_LT(zlib.size(), run.size() / 200);
    const std::vector<std::uint8_t> rows = similarRows(1921, 300);
    zlib.clear();
    ASSERT_TRUE(framestore::appendScreenZlib(rows.data(), rows.size(), 1921, zlib));
    EXPECT_LT(zlib.size(), rows.size() / 4);
}

}  // namespace
