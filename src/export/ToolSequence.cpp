#include "export/ToolSequence.h"

#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "export/FileOps.h"

namespace exporting {
namespace {

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void removeOutput(const std::string& path) {
    if (!path.empty()) {
        removeFileIfPresent(path);
    }
}

// Whole or not at all: a short write is a failure.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

ToolSequence::ToolSequence(ToolRunner& runner, std::vector<ToolStep> steps,
                           std::unique_ptr<SequenceBar> bar)
    : runner_(runner), steps_(std::move(steps)), bar_(std::move(bar)) {}

ToolSequence::~ToolSequence() {
    *alive_ = false;
    if (running_ && current_ < steps_.size()) {
        // Destroying the run ends its tool at once; what it left is not an export's output.
        run_.reset();
        removeOutput(steps_[current_].outputPath);
    }
}

void ToolSequence::start(BarHandler onBar, EndHandler onEnd) {
    onBar_ = std::move(onBar);
    onEnd_ = std::move(onEnd);
    running_ = true;
    current_ = 0;
    if (steps_.empty()) {
        // Reported from the event loop, as a tool's end would be.
        std::weak_ptr<bool> alive = alive_;
        QTimer::singleShot(0, [this, alive] {
            if (!alive.expired()) {
                finish({});
            }
        });
        return;
    }
    startStep();
}

void ToolSequence::cancel() {
    if (!running_ || cancelled_) {
        return;
    }
    cancelled_ = true;
    if (run_) {
        run_->cancel();
    }
}

void ToolSequence::startStep() {
    ToolStep& step = steps_[current_];
    removeOutput(step.outputPath);
    if (onBar_) {
        onBar_(step.phase, bar_->runStarted(step.phase));
    }
    ToolRequest request = step.request;
    if (!step.argumentFile.empty()) {
        std::string error;
        if (!writeTextFile(step.argumentFile, step.argumentFileText, error)) {
            ToolResult failed;
            failed.outcome = ToolOutcome::FailedToStart;
            failed.startFailure = StartFailure::Other;
            failed.errorText = error;
            std::weak_ptr<bool> alive = alive_;
            QTimer::singleShot(0, [this, alive, failed] {
                if (!alive.expired()) {
                    finish({SequenceEnd::Failed, current_, failed, false});
                }
            });
            return;
        }
    }
    const ExportPhase phase = step.phase;
    std::weak_ptr<bool> alive = alive_;
    request.onStandardError = [this, alive, phase](const std::string& chunk) {
        if (alive.expired() || cancelled_) {
            return;
        }
        if (std::optional<BarState> moved = bar_->standardError(phase, chunk); moved && onBar_) {
            onBar_(phase, *moved);
        }
    };
    run_ = runner_.start(std::move(request), [this, alive](const ToolResult& result) {
        if (!alive.expired()) {
            stepEnded(result);
        }
    });
}

void ToolSequence::stepEnded(const ToolResult& result) {
    const ToolStep& step = steps_[current_];
    if (cancelled_ || result.outcome == ToolOutcome::Cancelled) {
        removeOutput(step.outputPath);
        finish({SequenceEnd::Cancelled, current_, result, false});
        return;
    }
    const bool outputMade = step.outputPath.empty() || isFile(step.outputPath);
    if (!result.succeeded() || !outputMade) {
        // A failed or killed run may leave a partial file; it must not pass for an export.
        removeOutput(step.outputPath);
        finish({SequenceEnd::Failed, current_, result, result.succeeded() && !outputMade});
        return;
    }
    if (onBar_) {
        onBar_(step.phase, bar_->runEnded(step.phase));
    }
    if (++current_ < steps_.size()) {
        startStep();
        return;
    }
    finish({SequenceEnd::Succeeded, steps_.size() - 1, result, false});
}

void ToolSequence::finish(const SequenceResult& result) {
    running_ = false;
    EndHandler handler = std::move(onEnd_);
    onEnd_ = nullptr;
    onBar_ = nullptr;
    if (handler) {
        handler(result);
    }
}

}  // namespace exporting
