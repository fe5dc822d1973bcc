#include "recording/RecordingModel.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "recording/CompressedFrameList.h"
#include "support/SyntheticFrames.h"

namespace {

using recording::RecordEffect;
using recording::RecordingModel;
using recording::RecordStatus;

const RecordingModel::Clock::time_point kStart{};

TEST(RecordingModel, TheRecordStateIsHeardOnlyWhenItChanges) {
    RecordingModel model;
    QSignalSpy changes(&model, &RecordingModel::recordStateChanged);

    EXPECT_EQ(model.OnRecordPause(), RecordEffect::None) << "nothing to pause";
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(model.OnRecordRecord(), RecordEffect::NewRecording);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.m_RecordStatus(), 1u);
    EXPECT_EQ(model.OnRecordRecord(), RecordEffect::None) << "already recording";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.OnRecordStop(), RecordEffect::Stop);
    EXPECT_EQ(changes.count(), 2);
    ASSERT_TRUE(model.recordState().savePassRunning());
    // The end of the save pass changes the state though the status stays stopped.
    model.finishSavePass();
    EXPECT_EQ(changes.count(), 3);
    model.finishSavePass();
    model.set_recordState({});
    EXPECT_EQ(changes.count(), 3);
}

TEST(RecordingModel, EachFrameIsHeardAndANewRecordingReplacesTheOld) {
    RecordingModel model;
    QSignalSpy replaced(&model, &RecordingModel::recordingReplaced);
    QSignalSpy frames(&model, &RecordingModel::u_Record_Current_FrameChanged);

    model.startRecording(kStart);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(frames.count(), 0) << "no frame yet, and none before";
    for (int n = 0; n < 3; ++n) {
        model.appendFrame(testsupport::movingBarFrame(16, 8, n));
    }
    ASSERT_EQ(frames.count(), 3);
    EXPECT_EQ(frames.at(2).at(0).toULongLong(), 3u);
    EXPECT_EQ(model.array_Images().size(), 3u);
    EXPECT_EQ(model.u_Record_Current_Frame(), 3u);
    EXPECT_EQ(model.i_debug_number_of_view_refresh(), 3u);

    model.startRecording(kStart + std::chrono::seconds(5));
    EXPECT_EQ(replaced.count(), 2);
    ASSERT_EQ(frames.count(), 4);
    EXPECT_EQ(frames.at(3).at(0).toULongLong(), 0u);
    EXPECT_EQ(model.array_Images().size(), 0u);
    EXPECT_EQ(model.recordedSeconds(kStart + std::chrono::seconds(7)), 2.0);
}

TEST(RecordingModel, TheMeasuredRateIsHeardOncePerNewValue) {
    RecordingModel model;
    QSignalSpy rates(&model, &RecordingModel::u_Record_Current_FPSChanged);
    model.set_u_Record_Current_FPS(12);
    model.set_u_Record_Current_FPS(12);
    model.set_u_Record_Current_FPS(30);
    ASSERT_EQ(rates.count(), 2);
    EXPECT_EQ(rates.at(1).at(0).toULongLong(), 30u);
    EXPECT_EQ(model.u_Record_Current_FPS(), 30u);
}

}  // namespace
