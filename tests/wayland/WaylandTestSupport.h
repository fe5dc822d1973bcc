#pragma once

#include "platform/ScreenSource.h"

namespace testsupport {

// Counts what a screen source tells its listener.
struct RecordingListener : platform::ScreenSourceListener {
    int available = 0;
    int stopped = 0;
    platform::ScreenReason reason;
    void screenSourceBecameAvailable() override { ++available; }
    void screenSourceStopped(const platform::ScreenReason& why) override {
        ++stopped;
        reason = why;
    }
};

}  // namespace testsupport
