#include "GifFixtures.h"

#include <QImageReader>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/Tools.h"

namespace giftest {

std::vector<std::chrono::microseconds> durationsAt30Fps(std::size_t frames) {
    std::vector<std::chrono::microseconds> durations;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto hundredths = static_cast<long>((i + 1) * 100 / 30 - i * 100 / 30);
        durations.emplace_back(hundredths * 10'000);
    }
    return durations;
}

namespace {

platform::Image fromFunction(int width, int height, auto bgraAt) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::array<std::uint8_t, 4> bgra = bgraAt(x, y);
            std::copy(bgra.begin(), bgra.end(), &pixels[(std::size_t(y) * width + x) * 4]);
        }
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

std::array<std::uint8_t, 4> blockScene(int x, int y, int blockX, bool inverted) {
    std::array<std::uint8_t, 4> bgra{};
    if (x >= blockX && x < blockX + 8 && y >= 20 && y < 28) {
        bgra = {20, 30, 230, 255};
    } else if (x < 32) {
        bgra = {std::uint8_t(x * 8), std::uint8_t(100 + x / 2), 40, 255};  // 32 shades
    } else {
        bgra = {200, 180, 90, 255};
    }
    if (inverted) {
        for (int c = 0; c < 3; ++c) {
            bgra[c] = std::uint8_t(255 - bgra[c]);
        }
    }
    return bgra;
}

QByteArray runTool(const std::string& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromStdString(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace

std::vector<platform::Image> movingBlockFrames() {
    struct Step {
        int blockX;
        bool inverted;
    };
    const Step steps[] = {{2, false},  {14, false}, {14, false},
                          {30, false}, {30, true},  {44, false}};
    std::vector<platform::Image> frames;
    for (Step step : steps) {
        frames.push_back(fromFunction(
            64, 48, [&](int x, int y) { return blockScene(x, y, step.blockX, step.inverted); }));
    }
    return frames;
}

std::vector<platform::Image> manyColourFrames(int count) {
    std::vector<platform::Image> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(fromFunction(96, 64, [&](int x, int y) {
            const int u = x + i;
            return std::array<std::uint8_t, 4>{std::uint8_t(u * 2), std::uint8_t(y * 4),
                                               std::uint8_t((u + y) * 255 / 160), 255};
        }));
    }
    return frames;
}

DecodedGif decodeWithQt(const std::string& path) {
    DecodedGif decoded;
    QImageReader reader(QString::fromStdString(path), "gif");
    const QSize size = reader.size();
    decoded.width = size.width();
    decoded.height = size.height();
    while (reader.canRead()) {
        QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        decoded.frames.push_back(image.convertToFormat(QImage::Format_ARGB32));
        decoded.delaysMs.push_back(reader.nextImageDelay());
    }
    return decoded;
}

FfmpegDecoded decodeWithFfmpeg(const std::string& path, int width, int height) {
    FfmpegDecoded decoded;
    const std::string ffmpeg = testsupport::systemTool("ffmpeg");
    const std::string ffprobe = testsupport::systemTool("ffprobe");
    if (ffmpeg.empty() || ffprobe.empty()) {
        return decoded;
    }
    const QString file = QString::fromStdString(path);
    QByteArray raw = runTool(ffmpeg, {"-v", "error", "-i", file, "-fps_mode", "passthrough", "-f",
                                      "rawvideo", "-pix_fmt", "rgba", "-"});
    const std::size_t frameBytes = std::size_t(width) * height * 4;
    for (std::size_t at = 0; at + frameBytes <= std::size_t(raw.size()); at += frameBytes) {
        decoded.rgbaFrames.emplace_back(raw.begin() + at, raw.begin() + at + frameBytes);
    }
    QByteArray packets = runTool(ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                           "packet=duration_time", "-of", "csv=p=0", file});
    for (const QByteArray& line : packets.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            decoded.durationsHundredths.push_back(int(std::lround(line.toDouble() * 100)));
        }
    }
    return decoded;
}

std::vector<std::string> identifyFrames(const std::string& path) {
    const std::string identify = testsupport::systemTool("identify");
    if (identify.empty()) {
        return {};
    }
    QByteArray out =
        runTool(identify, {"-format", "%W %H %T %wx%h%X%Y\\n", QString::fromStdString(path)});
    std::vector<std::string> lines;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            lines.push_back(line.trimmed().toStdString());
        }
    }
    return lines;
}

int maxDifference(const QImage& shown, const platform::Image& source) {
    if (shown.width() != source.pixelWidth() || shown.height() != source.pixelHeight()) {
        return 256;
    }
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const std::uint8_t* in = source.row(y);
        for (int x = 0; x < shown.width(); ++x, in += 4) {
            worst = std::max({worst, std::abs(qBlue(line[x]) - in[0]),
                              std::abs(qGreen(line[x]) - in[1]), std::abs(qRed(line[x]) - in[2]),
                              qAlpha(line[x]) == 255 ? 0 : 256});
        }
    }
    return worst;
}

int maxDifference(const std::vector<std::uint8_t>& rgba, const platform::Image& source) {
    if (rgba.size() != std::size_t(source.pixelWidth()) * source.pixelHeight() * 4) {
        return 256;
    }
    int worst = 0;
    for (int y = 0; y < source.pixelHeight(); ++y) {
        const std::uint8_t* in = source.row(y);
        const std::uint8_t* out = &rgba[std::size_t(y) * source.pixelWidth() * 4];
        for (int x = 0; x < source.pixelWidth() * 4; x += 4) {
            worst = std::max({worst, std::abs(out[x] - in[x + 2]), std::abs(out[x + 1] - in[x + 1]),
                              std::abs(out[x + 2] - in[x])});
        }
    }
    return worst;
}

double psnr(const QImage& shown, const platform::Image& source) {
    double squares = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const std::uint8_t* in = source.row(y);
        for (int x = 0; x < shown.width(); ++x, in += 4) {
            for (int d : {qBlue(line[x]) - in[0], qGreen(line[x]) - in[1], qRed(line[x]) - in[2]}) {
                squares += double(d) * d;
            }
        }
    }
    const double mean = squares / (3.0 * shown.width() * shown.height());
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace giftest
