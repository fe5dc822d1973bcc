#include "support/Tools.h"

#include <QProcess>
#include <QtGlobal>
#include <cctype>

#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/desktop/ToolLookup.h"

namespace testsupport {

std::string systemTool(const std::string& name) {
    return platform::findTool(name, {}, qEnvironmentVariable("PATH").toStdString());
}

std::string probeVideo(const std::string& path) {
    const std::string ffprobe = systemTool("ffprobe");
    if (ffprobe.empty()) {
        return {};
    }
    QProcess probe;
    probe.start(
        QString::fromStdString(ffprobe),
        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=nb_read_frames,width,height", "-of", "csv=p=0:s=x", QString::fromStdString(path)});
    if (!probe.waitForFinished(120000)) {
        probe.kill();
        probe.waitForFinished();
        return {};
    }
    return probe.readAllStandardOutput().trimmed().toStdString();
}

namespace {

// The bytes of a GIF walked block by block; a read past the end gives -1.
class GifBlocks {
  public:
    explicit GifBlocks(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    // Empty when the bytes are not a whole GIF.
    std::vector<int> delays() {
        if (bytes_.size() < 6 || bytes_[0] != 'G' || bytes_[1] != 'I' || bytes_[2] != 'F' ||
            !skip(6)) {
            return {};
        }
        const int flags = byteAt(4);
        if (flags < 0 || !skip(7) || !skipColourTable(flags)) {
            return {};
        }
        std::vector<int> delays;
        int pending = 0;
        for (int introducer = next(); introducer >= 0; introducer = next()) {
            if (introducer == 0x3B) {
                return delays;
            }
            if (introducer == 0x21) {
                const int label = next();
                if (label == 0xF9) {
                    const int low = byteAt(2);
                    const int high = byteAt(3);
                    if (low < 0 || high < 0) {
                        return {};
                    }
                    pending = low | (high << 8);
                }
                if (label < 0 || !skipSubBlocks()) {
                    return {};
                }
            } else if (introducer == 0x2C) {
                const int imageFlags = byteAt(8);
                if (imageFlags < 0 || !skip(9) || !skipColourTable(imageFlags) || !skip(1) ||
                    !skipSubBlocks()) {
                    return {};
                }
                delays.push_back(pending);
                pending = 0;
            } else {
                return {};
            }
        }
        return {};
    }

  private:
    int byteAt(std::size_t offset) const {
        if (at_ + offset >= bytes_.size()) {
            return -1;
        }
        return bytes_[at_ + offset];
    }
    int next() {
        const int byte = byteAt(0);
        at_ += byte >= 0 ? 1 : 0;
        return byte;
    }
    bool skip(std::size_t count) {
        if (at_ + count > bytes_.size()) {
            return false;
        }
        at_ += count;
        return true;
    }
    bool skipColourTable(int flags) {
        return (flags & 0x80) == 0 || skip(3u << ((flags & 0x07) + 1));
    }
    bool skipSubBlocks() {
        for (int size = next(); size >= 0; size = next()) {
            if (size == 0) {
                return true;
            }
            if (!skip(static_cast<std::size_t>(size))) {
                return false;
            }
        }
        return false;
    }

    std::vector<unsigned char> bytes_;
    std::size_t at_ = 0;
};

std::string webpmuxInfo(const std::string& path) {
    const std::string webpmux = systemTool("webpmux");
    if (webpmux.empty()) {
        return {};
    }
    QProcess info;
    info.start(QString::fromStdString(webpmux), {"-info", QString::fromStdString(path)});
    if (!info.waitForFinished(120000)) {
        info.kill();
        info.waitForFinished();
        return {};
    }
    return info.readAllStandardOutput().toStdString();
}

}  // namespace

std::vector<int> gifDelaysHundredths(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    GifBlocks blocks(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}));
    return blocks.delays();
}

std::vector<int> webpDurationsMs(const std::string& path) {
    // "  1:    64    48    no        0        0      100       none ...": the seventh column.
    std::istringstream lines(webpmuxInfo(path));
    std::vector<int> durations;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string number, width, height, alpha, x, y;
        int duration = 0;
        if (fields >> number >> width >> height >> alpha >> x >> y >> duration &&
            number.size() > 1 && number.back() == ':' && std::isdigit(number[0])) {
            durations.push_back(duration);
        }
    }
    return durations;
}

std::string webpCanvas(const std::string& path) {
    const std::string info = webpmuxInfo(path);
    const std::string key = "Canvas size: ";
    const std::size_t at = info.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t end = info.find('\n', at);
    return info.substr(at + key.size(), end - at - key.size());
}

}  // namespace testsupport
