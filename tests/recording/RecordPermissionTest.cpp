#include "recording/RecordPermission.h"

#include <gtest/gtest.h>

namespace {

using recording::RecordConditions;
using recording::RecordRefusal;
using recording::RecordStatus;

TEST(RecordPermission, OneCheckForEveryRecordPath) {
    struct Case {
        const char* name;
        RecordConditions conditions;
        RecordRefusal refusal;
    } cases[] = {
        {"stopped, all well", {}, RecordRefusal::None},
        {"paused: resumes", {.status = RecordStatus::Paused}, RecordRefusal::None},
        {"recording", {.status = RecordStatus::Recording}, RecordRefusal::AlreadyRecording},
        {"waiting for the window to hide",
         {.waitingForHiddenWindow = true},
         RecordRefusal::AlreadyRecording},
        {"save pass", {.savePassRunning = true}, RecordRefusal::SavePassRunning},
        {"export", {.exportRunning = true}, RecordRefusal::ExportRunning},
        {"no source", {.sourceAvailable = false}, RecordRefusal::SourceUnavailable},
        {"a dialog", {.dialogOpen = true}, RecordRefusal::DialogOpen},
        {"empty region", {.emptyRegion = true}, RecordRefusal::EmptyRegion},
        // A paused recording goes on in the region it started with.
        {"empty region, paused",
         {.status = RecordStatus::Paused, .emptyRegion = true},
         RecordRefusal::None},
        {"several at once: the first in this order",
         {.savePassRunning = true, .exportRunning = true, .sourceAvailable = false},
         RecordRefusal::SavePassRunning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recording::recordRefusal(c.conditions), c.refusal);
        EXPECT_EQ(recording::recordRefusalTextKey(c.refusal) == nullptr,
                  c.refusal == RecordRefusal::None);
    }
}

}  // namespace
