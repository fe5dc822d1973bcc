#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace recording {

// Runs `keep` once if the process ends through exit() while armed. Qt's X11 plugin ends the
// process with exit(1) when the connection to the X server breaks, on the main thread; nothing
// else of ours runs then. Our own ends use _exit() or disarm first. Main thread only.
void armExitRescue(std::function<void()> keep);
void disarmExitRescue();

// A folder of frames kept that way, not yet told to the user.
struct KeptRecording {
    std::string folder;
    std::uint64_t frames = 0;
};

// The folder that keeps the frames of a recording in `outputFolder` ended at `stamp`
// ("YYYYMMDD-HHMMSS"): a sibling no start-up empties.
std::string keptRecordingFolder(const std::string& outputFolder, const std::string& stamp);
// Marks `folder` as holding `frames` kept frames the next start tells about. False on failure.
bool markKeptRecording(const std::string& folder, std::uint64_t frames);
// The marked siblings of `outputFolder`, oldest first.
std::vector<KeptRecording> keptRecordingsToTell(const std::string& outputFolder);
// Told: the folder and its frames stay, the mark goes.
void forgetKeptRecording(const std::string& folder);

}  // namespace recording
