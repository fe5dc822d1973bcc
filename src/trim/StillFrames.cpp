#include "trim/StillFrames.h"

#include <algorithm>
#include <cstring>

namespace trim {

namespace {

constexpr int kBytesPerPixel = 4;

bool sameColour(const std::uint8_t* a, const std::uint8_t* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

std::uint64_t changedPixelsInRow(const std::uint8_t* a, const std::uint8_t* b, int width) {
    const auto bytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    if (std::memcmp(a, b, bytes) == 0) {
        return 0;
    }
    std::uint64_t changed = 0;
    for (int x = 0; x < width; ++x) {
        changed += sameColour(a + x * kBytesPerPixel, b + x * kBytesPerPixel) ? 0 : 1;
    }
    return changed;
}

bool cancelled(const ScanControl& control) {
    return control.cancelled && control.cancelled->load(std::memory_order_relaxed);
}

void report(const ScanControl& control, std::size_t done, std::size_t total) {
    if (control.progress) {
        control.progress(done, total);
    }
}

// Reads the frames of a range in play order, with progress and cancel.
class RangeReader {
  public:
    RangeReader(const TimelineFrames& played, TimelineRange range, const RecordedImage& image,
                const ScanControl& control)
        : played_(played),
          first_(std::min<std::uint64_t>(range.first, std::min(range.end, played.size()))),
          end_(std::min<std::uint64_t>(range.end, played.size())),
          image_(image),
          control_(control) {}

    std::uint64_t first() const { return first_; }
    std::uint64_t end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - first_); }
    // None once cancelled.
    std::optional<platform::Image> read(std::uint64_t position) {
        if (cancelled(control_)) {
            return std::nullopt;
        }
        report(control_, done_++, size());
        return image_(played_[position].recorded);
    }

  private:
    const TimelineFrames& played_;
    std::uint64_t first_;
    std::uint64_t end_;
    const RecordedImage& image_;
    const ScanControl& control_;
    std::size_t done_ = 0;
};

// How many frames from `from` on (stepping by `step`, at most `count`) look like the first.
std::optional<std::size_t> stillRun(RangeReader& reader, std::uint64_t from, int step,
                                    std::size_t count) {
    const std::optional<platform::Image> start = reader.read(from);
    if (!start) {
        return std::nullopt;
    }
    std::size_t run = 1;
    for (; run < count; ++run) {
        const auto position = static_cast<std::uint64_t>(static_cast<std::int64_t>(from) +
                                                         step * static_cast<std::int64_t>(run));
        const std::optional<platform::Image> next = reader.read(position);
        if (!next) {
            return std::nullopt;
        }
        if (changedShare(*start, *next) > 0.0) {
            break;
        }
    }
    return run;
}

}  // namespace

double changedShare(const platform::Image& a, const platform::Image& b) {
    if (a.isEmpty() || b.isEmpty() || a.pixelWidth() != b.pixelWidth() ||
        a.pixelHeight() != b.pixelHeight()) {
        return 1.0;
    }
    if (a.sharesPixelsWith(b) && a.stride() == b.stride()) {
        return 0.0;
    }
    std::uint64_t changed = 0;
    for (int y = 0; y < a.pixelHeight(); ++y) {
        changed += changedPixelsInRow(a.row(y), b.row(y), a.pixelWidth());
    }
    const double pixels = static_cast<double>(a.pixelWidth()) * a.pixelHeight();
    return static_cast<double>(changed) / pixels;
}

std::optional<std::vector<bool>> repeatedFrames(const TimelineFrames& played, TimelineRange range,
                                                double maxChangedShare, const RecordedImage& image,
                                                const ScanControl& control) {
    RangeReader reader(played, range, image, control);
    std::vector<bool> repeated(reader.size(), false);
    if (reader.size() == 0) {
        return repeated;
    }
    std::optional<platform::Image> kept = reader.read(reader.first());
    for (std::uint64_t position = reader.first() + 1; kept && position < reader.end(); ++position) {
        std::optional<platform::Image> frame = reader.read(position);
        if (!frame) {
            return std::nullopt;
        }
        if (changedShare(*kept, *frame) <= maxChangedShare) {
            repeated[position - reader.first()] = true;
        } else {
            kept = std::move(frame);
        }
    }
    if (!kept) {
        return std::nullopt;
    }
    return repeated;
}

std::optional<std::vector<bool>> stillEnds(const TimelineFrames& played, TimelineRange range,
                                           const RecordedImage& image, const ScanControl& control) {
    RangeReader reader(played, range, image, control);
    const std::size_t size = reader.size();
    std::vector<bool> still(size, false);
    if (size == 0) {
        return still;
    }
    const std::optional<std::size_t> leading = stillRun(reader, reader.first(), 1, size);
    if (!leading) {
        return std::nullopt;
    }
    if (*leading == size) {
        std::fill(still.begin() + 1, still.end(), true);
        return still;
    }
    const std::optional<std::size_t> trailing =
        stillRun(reader, reader.end() - 1, -1, size - *leading);
    if (!trailing) {
        return std::nullopt;
    }
    std::fill(still.begin(), still.begin() + static_cast<std::ptrdiff_t>(*leading - 1), true);
    std::fill(still.end() - static_cast<std::ptrdiff_t>(*trailing - 1), still.end(), true);
    return still;
}

}  // namespace trim
