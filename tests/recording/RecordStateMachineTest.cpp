#include "recording/RecordStateMachine.h"

#include <gtest/gtest.h>

namespace {

using recording::RecordControls;
using recording::RecordEffect;
using recording::RecordStateMachine;
using recording::RecordStatus;

enum class Command { Record, Pause, Stop, FinishSave };

RecordEffect run(RecordStateMachine& machine, Command command) {
    switch (command) {
        case Command::Record:
            return machine.OnRecordRecord();
        case Command::Pause:
            return machine.OnRecordPause();
        case Command::Stop:
            return machine.OnRecordStop();
        case Command::FinishSave:
            machine.finishSavePass();
            return RecordEffect::None;
    }
    return RecordEffect::None;
}

TEST(RecordStateMachine, ControlTableColumns) {
    struct Case {
        RecordStatus status;
        RecordControls controls;
    };
    const Case cases[] = {
        {RecordStatus::Stopped, {true, true, true, false, false, true}},
        {RecordStatus::Recording, {false, false, false, true, true, false}},
        {RecordStatus::Paused, {false, false, true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(recording::recordControlsFor(c.status), c.controls);
    }
}

TEST(RecordStateMachine, Transitions) {
    struct Step {
        Command command;
        RecordEffect effect;
        RecordStatus status;
        bool saving;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"record then stop",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Stop, RecordEffect::Stop, RecordStatus::Stopped, true},
          {Command::FinishSave, RecordEffect::None, RecordStatus::Stopped, false}}},
        {"record, pause, record, stop is one recording",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Pause, RecordEffect::Pause, RecordStatus::Paused, false},
          {Command::Record, RecordEffect::Resume, RecordStatus::Recording, false},
          {Command::Stop, RecordEffect::Stop, RecordStatus::Stopped, true}}},
        {"stop while paused",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Pause, RecordEffect::Pause, RecordStatus::Paused, false},
          {Command::Stop, RecordEffect::Stop, RecordStatus::Stopped, true}}},
        {"record while recording changes nothing",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Record, RecordEffect::None, RecordStatus::Recording, false}}},
        {"pause and stop are refused while stopped",
         {{Command::Pause, RecordEffect::None, RecordStatus::Stopped, false},
          {Command::Stop, RecordEffect::None, RecordStatus::Stopped, false}}},
        {"pause is refused while paused",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Pause, RecordEffect::Pause, RecordStatus::Paused, false},
          {Command::Pause, RecordEffect::None, RecordStatus::Paused, false}}},
        {"every command is refused during the save pass",
         {{Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false},
          {Command::Stop, RecordEffect::Stop, RecordStatus::Stopped, true},
          {Command::Record, RecordEffect::None, RecordStatus::Stopped, true},
          {Command::Stop, RecordEffect::None, RecordStatus::Stopped, true},
          {Command::FinishSave, RecordEffect::None, RecordStatus::Stopped, false},
          {Command::Record, RecordEffect::NewRecording, RecordStatus::Recording, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordStateMachine machine;
        EXPECT_EQ(machine.m_RecordStatus(), 0u);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            EXPECT_EQ(run(machine, step.command), step.effect);
            EXPECT_EQ(machine.status(), step.status);
            EXPECT_EQ(machine.savePassRunning(), step.saving);
            EXPECT_EQ(machine.isCapturing(), step.status == RecordStatus::Recording);
            const RecordControls expected =
                step.saving ? RecordControls{} : recording::recordControlsFor(step.status);
            EXPECT_EQ(machine.controls(), expected);
        }
    }
}

}  // namespace
