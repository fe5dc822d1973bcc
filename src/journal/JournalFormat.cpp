#include "journal/JournalFormat.h"

#include <bit>
#include <cstring>

#include "journal/Crc32c.h"

namespace journal {

namespace {

template <typename T>
void put(std::uint8_t* out, T value) {
    using U = std::make_unsigned_t<T>;
    auto bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

template <typename T>
T get(const std::uint8_t* in) {
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
    }
    return static_cast<T>(bits);
}

void putDouble(std::uint8_t* out, double value) {
    put(out, std::bit_cast<std::uint64_t>(value));
}

double getDouble(const std::uint8_t* in) {
    return std::bit_cast<double>(get<std::uint64_t>(in));
}

bool dimensionOk(std::int32_t value) {
    return value >= 0 && value <= kMaxDimension;
}

bool areaInside(const FrameArea& area, std::int32_t width, std::int32_t height) {
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
           area.x <= width - area.width && area.y <= height - area.height;
}

}  // namespace

namespace {

// The frames and the CRC after a header of `headerSize` bytes that the caller fills in.
std::vector<std::uint8_t> editRecord(std::uint32_t tag, std::size_t headerSize,
                                     const std::vector<EditedFrame>& edits) {
    std::vector<std::uint8_t> out(headerSize + edits.size() * kEditedFrameSize +
                                  kEditsChecksumSize);
    put(out.data(), tag);
    put(out.data() + 4, static_cast<std::uint32_t>(edits.size()));
    std::uint8_t* p = out.data() + headerSize;
    for (const EditedFrame& frame : edits) {
        put(p, frame.recorded);
        put(p + 4, frame.durationUs);
        p += kEditedFrameSize;
    }
    return out;
}

void putChecksum(std::vector<std::uint8_t>& record) {
    put(record.data() + record.size() - kEditsChecksumSize,
        crc32c(record.data(), record.size() - kEditsChecksumSize));
}

bool cropOk(const FrameArea& crop) {
    return crop.width > 0 && crop.height > 0 && areaInside(crop, kMaxDimension, kMaxDimension);
}

}  // namespace

std::vector<std::uint8_t> encodeEdits(const std::vector<EditedFrame>& edits) {
    std::vector<std::uint8_t> out = editRecord(kEditsTag, kEditsHeaderSize, edits);
    putChecksum(out);
    return out;
}

std::vector<std::uint8_t> encodeEditList(const EditListRecord& edits) {
    std::vector<std::uint8_t> out = editRecord(kCropEditsTag, kCropEditsHeaderSize, edits.frames);
    const FrameArea crop = edits.crop.value_or(FrameArea{});
    put(out.data() + 8, static_cast<std::uint32_t>(edits.crop ? 1 : 0));
    put(out.data() + 12, crop.x);
    put(out.data() + 16, crop.y);
    put(out.data() + 20, crop.width);
    put(out.data() + 24, crop.height);
    putChecksum(out);
    return out;
}

std::optional<CropEditsHeader> decodeCropEditsHeader(const std::uint8_t* bytes) {
    const auto count = get<std::uint32_t>(bytes + 4);
    const auto flag = get<std::uint32_t>(bytes + 8);
    if (tagAt(bytes) != kCropEditsTag || count > kMaxEditedFrames || flag > 1) {
        return std::nullopt;
    }
    CropEditsHeader header{count, std::nullopt};
    if (flag == 1) {
        const FrameArea crop{get<std::int32_t>(bytes + 12), get<std::int32_t>(bytes + 16),
                             get<std::int32_t>(bytes + 20), get<std::int32_t>(bytes + 24)};
        if (!cropOk(crop)) {
            return std::nullopt;
        }
        header.crop = crop;
    }
    return header;
}

std::optional<std::uint32_t> decodeEditsHeader(const std::uint8_t* bytes) {
    const auto count = get<std::uint32_t>(bytes + 4);
    if (tagAt(bytes) != kEditsTag || count > kMaxEditedFrames) {
        return std::nullopt;
    }
    return count;
}

std::optional<EditedFrame> decodeEditedFrame(const std::uint8_t* bytes) {
    const EditedFrame frame{get<std::uint32_t>(bytes), get<std::int64_t>(bytes + 4)};
    if (frame.durationUs <= 0) {
        return std::nullopt;
    }
    return frame;
}

std::uint32_t editsChecksumAt(const std::uint8_t* bytes) {
    return get<std::uint32_t>(bytes);
}

std::uint32_t tagAt(const std::uint8_t* bytes) {
    return get<std::uint32_t>(bytes);
}

std::array<std::uint8_t, kHeaderSize> encodeHeader(const JournalHeader& header) {
    std::array<std::uint8_t, kHeaderSize> out{};
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    put(out.data() + 8, header.version);
    put(out.data() + 12, static_cast<std::uint32_t>(kHeaderSize));
    put(out.data() + 16, header.startTimeUs);
    put(out.data() + 24, header.width);
    put(out.data() + 28, header.height);
    putDouble(out.data() + 32, header.framesPerSecond);
    put(out.data() + 40, header.payloadFormat);
    put(out.data() + 60, crc32c(out.data(), 60));
    return out;
}

HeaderProblem decodeHeader(const std::uint8_t* bytes, std::size_t size, JournalHeader& header) {
    if (size < kMagic.size() + 4) {
        return size < kMagic.size() || std::memcmp(bytes, kMagic.data(), size) == 0
                   ? HeaderProblem::Short
                   : HeaderProblem::NotAJournal;
    }
    if (std::memcmp(bytes, kMagic.data(), kMagic.size()) != 0) {
        return HeaderProblem::NotAJournal;
    }
    // A later version may lay out the rest differently, so the version is read before the CRC.
    if (get<std::uint32_t>(bytes + 8) > kVersion) {
        return HeaderProblem::NewerVersion;
    }
    if (size < kHeaderSize) {
        return HeaderProblem::Short;
    }
    const auto version = get<std::uint32_t>(bytes + 8);
    if (version < kOldestVersion || get<std::uint32_t>(bytes + 12) != kHeaderSize ||
        get<std::uint32_t>(bytes + 60) != crc32c(bytes, 60)) {
        return HeaderProblem::Damaged;
    }
    JournalHeader decoded;
    decoded.startTimeUs = get<std::int64_t>(bytes + 16);
    decoded.width = get<std::int32_t>(bytes + 24);
    decoded.height = get<std::int32_t>(bytes + 28);
    decoded.framesPerSecond = getDouble(bytes + 32);
    decoded.payloadFormat = get<std::uint32_t>(bytes + 40);
    decoded.version = version;
    if (!dimensionOk(decoded.width) || !dimensionOk(decoded.height) ||
        !(decoded.framesPerSecond >= 0.0 && decoded.framesPerSecond <= 1000.0)) {
        return HeaderProblem::Damaged;
    }
    header = decoded;
    return HeaderProblem::None;
}

std::array<std::uint8_t, kDataHeaderSize> encodeDataHeader(std::uint32_t payloadLength) {
    std::array<std::uint8_t, kDataHeaderSize> out{};
    put(out.data(), kDataTag);
    put(out.data() + 4, payloadLength);
    return out;
}

std::optional<std::uint32_t> decodeDataHeader(const std::uint8_t* bytes) {
    const auto length = get<std::uint32_t>(bytes + 4);
    if (tagAt(bytes) != kDataTag || length > kMaxPayloadBytes) {
        return std::nullopt;
    }
    return length;
}

std::array<std::uint8_t, kIndexRecordSize> encodeIndex(const FrameRecord& record) {
    std::array<std::uint8_t, kIndexRecordSize> out{};
    std::uint8_t* p = out.data();
    put(p, kIndexTag);
    put(p + 4, record.frameNumber);
    put(p + 8, record.sourceFrame);
    p[12] = static_cast<std::uint8_t>(record.kind);
    put(p + 16, record.dataOffset);
    put(p + 24, record.dataLength);
    put(p + 28, record.dataChecksum);
    put(p + 32, record.width);
    put(p + 36, record.height);
    put(p + 40, record.area.x);
    put(p + 44, record.area.y);
    put(p + 48, record.area.width);
    put(p + 52, record.area.height);
    putDouble(p + 56, record.nominalWidth);
    putDouble(p + 64, record.nominalHeight);
    put(p + 72, record.captureTimeUs);
    put(p + 80, crc32c(p, 80));
    return out;
}

std::optional<FrameRecord> decodeIndex(const std::uint8_t* p) {
    if (tagAt(p) != kIndexTag || get<std::uint32_t>(p + 80) != crc32c(p, 80)) {
        return std::nullopt;
    }
    FrameRecord r;
    r.frameNumber = get<std::uint32_t>(p + 4);
    r.sourceFrame = get<std::uint32_t>(p + 8);
    r.kind = static_cast<FrameKind>(p[12]);
    r.dataOffset = get<std::uint64_t>(p + 16);
    r.dataLength = get<std::uint32_t>(p + 24);
    r.dataChecksum = get<std::uint32_t>(p + 28);
    r.width = get<std::int32_t>(p + 32);
    r.height = get<std::int32_t>(p + 36);
    r.area = {get<std::int32_t>(p + 40), get<std::int32_t>(p + 44), get<std::int32_t>(p + 48),
              get<std::int32_t>(p + 52)};
    r.nominalWidth = getDouble(p + 56);
    r.nominalHeight = getDouble(p + 64);
    r.captureTimeUs = get<std::int64_t>(p + 72);
    const bool kindOk = r.kind == FrameKind::Key || r.kind == FrameKind::Delta ||
                        r.kind == FrameKind::Repeat || r.kind == FrameKind::Empty;
    if (!kindOk || !dimensionOk(r.width) || !dimensionOk(r.height) ||
        !areaInside(r.area, r.width, r.height) || r.dataLength > kMaxPayloadBytes) {
        return std::nullopt;
    }
    return r;
}

}  // namespace journal
