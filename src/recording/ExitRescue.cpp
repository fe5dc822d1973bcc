#include "recording/ExitRescue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace recording {

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeptSuffix = "-kept-";
constexpr const char* kMarkName = ".vantelo-kept";

std::function<void()>& rescueSlot() {
    static std::function<void()> keep;
    return keep;
}

void runExitRescue() {
    std::function<void()> keep = std::exchange(rescueSlot(), nullptr);
    if (keep) {
        keep();
    }
}

}  // namespace

void armExitRescue(std::function<void()> keep) {
    static const bool registered = std::atexit(runExitRescue) == 0;
    if (registered) {
        rescueSlot() = std::move(keep);
    }
}

void disarmExitRescue() {
    rescueSlot() = nullptr;
}

std::string keptRecordingFolder(const std::string& outputFolder, const std::string& stamp) {
    return outputFolder + kKeptSuffix + stamp;
}

bool markKeptRecording(const std::string& folder, std::uint64_t frames) {
    std::ofstream mark(fs::path(folder) / kMarkName, std::ios::trunc);
    mark << frames << '\n';
    mark.close();
    return static_cast<bool>(mark);
}

std::vector<KeptRecording> keptRecordingsToTell(const std::string& outputFolder) {
    const fs::path output(outputFolder);
    const std::string prefix = output.filename().string() + kKeptSuffix;
    std::vector<KeptRecording> kept;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(output.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_directory(error) || entry.is_symlink(error)) {
            continue;
        }
        std::ifstream mark(entry.path() / kMarkName);
        std::uint64_t frames = 0;
        if (mark >> frames) {
            kept.push_back({entry.path().string(), frames});
        }
    }
    // The stamp in the name sorts by time.
    std::sort(kept.begin(), kept.end(),
              [](const KeptRecording& a, const KeptRecording& b) { return a.folder < b.folder; });
    return kept;
}

void forgetKeptRecording(const std::string& folder) {
    std::error_code error;
    fs::remove(fs::path(folder) / kMarkName, error);
}

}  // namespace recording
