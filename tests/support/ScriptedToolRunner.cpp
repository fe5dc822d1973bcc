#include "support/ScriptedToolRunner.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <set>

namespace exporting {

class ScriptedToolRun;

struct ScriptedToolRunner::Live {
    std::set<ScriptedToolRun*> runs;
};

class ScriptedToolRun final : public QObject, public ToolRun {
  public:
    ScriptedToolRun(std::shared_ptr<ScriptedToolRunner::Live> live, ToolCall call,
                    ScriptedRun scripted, ToolRequest request, ToolRunner::FinishHandler onFinished)
        : live_(std::move(live)),
          call_(std::move(call)),
          scripted_(std::move(scripted)),
          onStandardError_(std::move(request.onStandardError)),
          onFinished_(std::move(onFinished)) {
        live_->runs.insert(this);
        QTimer::singleShot(0, this, [this] { play(); });
    }
    ~ScriptedToolRun() override { live_->runs.erase(this); }

    void cancel() override {
        if (ended_) {
            return;
        }
        ToolResult result;
        result.outcome = ToolOutcome::Cancelled;
        end(result);
    }
    bool finished() const override { return ended_; }
    void abandon() {
        onFinished_ = nullptr;
        ended_ = true;
    }

  private:
    void play() {
        if (ended_) {
            return;
        }
        if (!scripted_.result.started()) {
            end(scripted_.result);
            return;
        }
        for (const std::string& chunk : scripted_.standardError) {
            if (onStandardError_ && !ended_) {
                onStandardError_(chunk);
            }
        }
        if (scripted_.hangs || ended_) {
            return;
        }
        if (scripted_.effect) {
            scripted_.effect(call_);
        }
        end(scripted_.result);
    }

    void end(const ToolResult& result) {
        ended_ = true;
        // The handler may destroy this run: the call is held by the application, not by it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive = std::weak_ptr<bool>(alive_), result] {
                if (alive.expired()) {
                    return;
                }
                ToolRunner::FinishHandler handler = std::move(onFinished_);
                onFinished_ = nullptr;
                if (handler) {
                    handler(result);
                }
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<ScriptedToolRunner::Live> live_;
    ToolCall call_;
    ScriptedRun scripted_;
    std::function<void(const std::string&)> onStandardError_;
    ToolRunner::FinishHandler onFinished_;
    bool ended_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

ScriptedToolRunner::ScriptedToolRunner() : live_(std::make_shared<Live>()) {}
ScriptedToolRunner::~ScriptedToolRunner() = default;

ScriptedRun ScriptedToolRunner::next() {
    if (script_.empty()) {
        return {};
    }
    ScriptedRun run = std::move(script_.front());
    script_.pop_front();
    return run;
}

int ScriptedToolRunner::running() const {
    int count = 0;
    for (const ScriptedToolRun* run : live_->runs) {
        count += run->finished() ? 0 : 1;
    }
    return count;
}

std::unique_ptr<ToolRun> ScriptedToolRunner::start(ToolRequest request, FinishHandler onFinished) {
    calls_.push_back({request.program, request.arguments, true, request.workingDirectory});
    return std::make_unique<ScriptedToolRun>(live_, calls_.back(), next(), std::move(request),
                                             std::move(onFinished));
}

void ScriptedToolRunner::endAll() {
    for (ScriptedToolRun* run : live_->runs) {
        run->abandon();
    }
}

ToolResult ScriptedToolRunner::run(const std::string& program,
                                   const std::vector<std::string>& arguments) {
    calls_.push_back({program, arguments, false, {}});
    ScriptedRun scripted = next();
    if (scripted.effect && scripted.result.started()) {
        scripted.effect(calls_.back());
    }
    return scripted.result;
}

}  // namespace exporting
