#include "framestore/PngEncoder.h"

#include <libdeflate.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "framestore/ColourPalette.h"
#include "framestore/PixelRows.h"
#include "framestore/ScreenDeflate.h"

namespace framestore {

namespace {

enum : std::uint8_t { kFilterNone = 0, kFilterSub = 1, kFilterUp = 2, kFilterPaeth = 4 };
enum : std::uint8_t { kColourRgb = 2, kColourPalette = 3, kColourRgba = 6 };

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// One compressor per level and thread: setting one up costs more than a small image.
libdeflate_compressor* compressorFor(int level) {
    thread_local std::array<std::unique_ptr<libdeflate_compressor, CompressorDeleter>, 13> cache;
    const int clamped = level < 0 ? 0 : (level > 12 ? 12 : level);
    auto& slot = cache[static_cast<std::size_t>(clamped)];
    if (!slot) {
        slot.reset(libdeflate_alloc_compressor(clamped));
    }
    return slot.get();
}

// 72 points per inch: pixels per point scaled to pixels per metre, as PNG stores it.
std::uint32_t pixelsPerMetre(int pixels, double points) {
    constexpr double kPointsPerMetre = 72.0 / 0.0254;
    double perMetre =
        points > 0.0 && std::isfinite(points) ? pixels / points * kPointsPerMetre : kPointsPerMetre;
    perMetre = std::round(perMetre);
    if (perMetre < 1.0) {
        return 1;
    }
    return perMetre > 2147483647.0 ? 2147483647u : static_cast<std::uint32_t>(perMetre);
}

void putBigEndian(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

// Appends a chunk: length, type, data, and the CRC of type and data.
void appendChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data,
                 std::size_t length) {
    const std::size_t at = out.size();
    out.resize(at + 12 + length);
    std::uint8_t* chunk = out.data() + at;
    putBigEndian(chunk, static_cast<std::uint32_t>(length));
    std::memcpy(chunk + 4, type, 4);
    if (length > 0) {
        std::memcpy(chunk + 8, data, length);
    }
    const std::uint32_t crc = libdeflate_crc32(0, chunk + 4, length + 4);
    putBigEndian(chunk + 8 + length, crc);
}

std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return static_cast<std::uint8_t>(a);
    }
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Writes one filtered row (its filter byte first) of `n` bytes with `bpp` bytes a pixel.
void filterRow(std::uint8_t type, const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
               std::size_t bpp, std::uint8_t* out) {
    out[0] = type;
    std::uint8_t* d = out + 1;
    switch (type) {
        case kFilterSub:
            std::memcpy(d, row, bpp);
            for (std::size_t i = bpp; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(row[i] - row[i - bpp]);
            }
            return;
        case kFilterUp:
            for (std::size_t i = 0; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(row[i] - above[i]);
            }
            return;
        case kFilterPaeth:
            for (std::size_t i = 0; i < bpp; ++i) {
                d[i] = static_cast<std::uint8_t>(row[i] - above[i]);
            }
            for (std::size_t i = bpp; i < n; ++i) {
                d[i] = static_cast<std::uint8_t>(row[i] -
                                                 paeth(row[i - bpp], above[i], above[i - bpp]));
            }
            return;
        default:
            std::memcpy(d, row, n);
    }
}

// The usual heuristic: the filter whose output, read as signed bytes, sums smallest.
std::uint8_t bestFilterFor(const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
                           std::size_t bpp, std::vector<std::uint8_t>& trial) {
    trial.resize(n + 1);
    std::uint8_t best = kFilterNone;
    std::uint64_t bestSum = ~std::uint64_t{0};
    // Average is left out: it is rarely the best and slow to try.
    for (std::uint8_t type : {kFilterNone, kFilterSub, kFilterUp, kFilterPaeth}) {
        filterRow(type, row, above, n, bpp, trial.data());
        std::uint64_t sum = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(trial[i])));
        }
        if (sum < bestSum) {
            bestSum = sum;
            best = type;
        }
    }
    return best;
}

std::uint8_t filterType(PngFilter filter) {
    switch (filter) {
        case PngFilter::Sub:
            return kFilterSub;
        case PngFilter::Up:
            return kFilterUp;
        case PngFilter::Paeth:
            return kFilterPaeth;
        case PngFilter::None:
        case PngFilter::Adaptive:
            break;
    }
    return kFilterNone;
}

struct Layout {
    std::uint8_t colourType = kColourRgb;
    std::size_t bpp = 3;
    std::size_t rowBytes = 0;
};

// Kept per thread: the frame writer encodes frame after frame of one size.
struct Scratch {
    ColourPalette palette;               // its indices: a byte a pixel, kept between frames
    std::vector<std::uint8_t> filtered;  // the image data before compression
    std::vector<std::uint8_t> packed;    // and after
};
thread_local Scratch scratch;

// Buffers larger than this go back after each frame: a writer thread that idles between huge
// frames must not hold two of them (an 8K frame's are about 100 MiB each).
constexpr std::size_t kKeptScratchBytes = std::size_t{32} << 20;

void releaseLargeScratch() {
    for (std::vector<std::uint8_t>* buffer :
         {&scratch.palette.indices, &scratch.filtered, &scratch.packed}) {
        if (buffer->capacity() > kKeptScratchBytes) {
            std::vector<std::uint8_t>().swap(*buffer);
        }
    }
}

// The image data before compression: each row as PNG bytes, filtered, behind its filter byte.
const std::vector<std::uint8_t>& filteredRows(const platform::Image& image,
                                              const ColourPalette* palette, const Layout& layout,
                                              PngFilter filter) {
    std::vector<std::uint8_t>& filtered = scratch.filtered;
    thread_local std::vector<std::uint8_t> rows[2];
    thread_local std::vector<std::uint8_t> trial;
    const std::size_t n = layout.rowBytes;
    const auto height = static_cast<std::size_t>(image.pixelHeight());
    filtered.resize((n + 1) * height);
    rows[0].assign(n + 1, 0);  // +1: the RGB conversion's scratch byte
    rows[1].assign(n + 1, 0);
    const std::uint8_t* above = rows[1].data();
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = nullptr;
        if (palette) {
            row = palette->indices.data() + y * n;
        } else {
            std::uint8_t* converted = rows[y % 2].data();
            if (layout.colourType == kColourRgb) {
                bgraRowToRgb(image.row(static_cast<int>(y)), image.pixelWidth(), converted);
            } else {
                bgraRowToRgba(image.row(static_cast<int>(y)), image.pixelWidth(), converted);
            }
            row = converted;
        }
        const std::uint8_t type = filter == PngFilter::Adaptive
                                      ? bestFilterFor(row, above, n, layout.bpp, trial)
                                      : filterType(filter);
        filterRow(type, row, above, n, layout.bpp, filtered.data() + y * (n + 1));
        above = row;
    }
    return filtered;
}

// Deflates the filtered rows into scratch.packed; their size, 0 on failure.
std::size_t deflateImageData(const std::vector<std::uint8_t>& filtered, int level) {
    libdeflate_compressor* compressor = compressorFor(level);
    if (compressor == nullptr) {
        return 0;
    }
    std::vector<std::uint8_t>& packed = scratch.packed;
    packed.resize(
        std::max(packed.size(), libdeflate_zlib_compress_bound(compressor, filtered.size())));
    return libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), packed.data(),
                                    packed.size());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::encode(const platform::Image& image) const {
    if (image.isEmpty()) {
        return std::nullopt;
    }
    try {
        const auto width = static_cast<std::size_t>(image.pixelWidth());
        const auto height = static_cast<std::size_t>(image.pixelHeight());
        ColourPalette& palette = scratch.palette;
        // Sub and None are written by the indexing pass itself, straight into the filtered rows.
        const PngFilter paletteFilter = settings_.paletteFilter;
        const bool indexedIsFiltered =
            paletteFilter == PngFilter::Sub || paletteFilter == PngFilter::None;
        bool indexed = false;
        bool opaque = false;
        if (settings_.paletteWhenFewColours) {
            std::uint8_t* indices = nullptr;
            std::size_t stride = width;
            if (indexedIsFiltered) {
                stride = width + 1;
                scratch.filtered.resize(stride * height);
                indices = scratch.filtered.data() + 1;
            } else {
                palette.indices.resize(width * height);
                indices = palette.indices.data();
            }
            const Indexing indexing = indexOpaqueColours(image, palette, indices, stride,
                                                         paletteFilter == PngFilter::Sub);
            indexed = indexing == Indexing::Indexed;
            opaque = indexed || (indexing == Indexing::TooManyColours && isOpaque(image));
        } else {
            opaque = isOpaque(image);
        }
        Layout layout;
        layout.colourType = indexed ? kColourPalette : (opaque ? kColourRgb : kColourRgba);
        layout.bpp = indexed ? 1 : (opaque ? 3 : 4);
        layout.rowBytes = width * layout.bpp;

        const std::vector<std::uint8_t>* filtered = &scratch.filtered;
        if (indexed && indexedIsFiltered) {
            const std::uint8_t type = filterType(paletteFilter);
            for (std::size_t y = 0; y < height; ++y) {
                scratch.filtered[y * (width + 1)] = type;
            }
        } else {
            filtered = &filteredRows(image, indexed ? &palette : nullptr, layout,
                                     indexed ? paletteFilter : settings_.filter);
        }
        std::size_t packedSize = 0;
        if (indexed && settings_.paletteScreenDeflate) {
            scratch.packed.clear();
            if (appendScreenZlib(filtered->data(), filtered->size(), width + 1, scratch.packed)) {
                packedSize = scratch.packed.size();
            }
        }
        if (packedSize == 0) {
            packedSize = deflateImageData(*filtered, indexed ? settings_.paletteCompressionLevel
                                                             : settings_.compressionLevel);
        }
        if (packedSize == 0) {
            releaseLargeScratch();
            return std::nullopt;
        }

        // Sized once: signature, IHDR, PLTE, pHYs, IDAT, IEND.
        std::vector<std::uint8_t> out;
        out.reserve(8 + 25 + (indexed ? 12 + static_cast<std::size_t>(palette.size) * 3 : 0) + 21 +
                    12 + packedSize + 12);
        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out.insert(out.end(), kSignature, kSignature + 8);
        std::uint8_t header[13] = {};
        putBigEndian(header, static_cast<std::uint32_t>(image.pixelWidth()));
        putBigEndian(header + 4, static_cast<std::uint32_t>(image.pixelHeight()));
        header[8] = 8;  // bits a channel
        header[9] = layout.colourType;
        appendChunk(out, "IHDR", header, sizeof header);
        if (indexed) {
            appendChunk(out, "PLTE", palette.rgb.data(),
                        static_cast<std::size_t>(palette.size) * 3);
        }
        std::uint8_t physical[9] = {};
        putBigEndian(physical, pixelsPerMetre(image.pixelWidth(), image.size().width));
        putBigEndian(physical + 4, pixelsPerMetre(image.pixelHeight(), image.size().height));
        physical[8] = 1;  // the unit is the metre
        appendChunk(out, "pHYs", physical, sizeof physical);
        appendChunk(out, "IDAT", scratch.packed.data(), packedSize);
        appendChunk(out, "IEND", nullptr, 0);
        releaseLargeScratch();
        return out;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

const ImageEncoder& defaultPngEncoder() {
    static const PngEncoder encoder;
    return encoder;
}

}  // namespace framestore
