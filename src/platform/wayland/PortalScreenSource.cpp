#include "platform/wayland/PortalScreenSource.h"

#include "platform/Log.h"
#include "platform/qt/ScreenReasonText.h"
#include "platform/wayland/PipeWireStream.h"
#include "platform/wayland/PortalScreenCast.h"

namespace platform {

PortalScreenSource::PortalScreenSource(Settings settings, QDBusConnection bus, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), bus_(std::move(bus)) {
    ask();
}

PortalScreenSource::~PortalScreenSource() = default;

// The conversation may be the sender of the signal being handled: it goes once that returns.
void PortalScreenSource::dropCast() {
    if (cast_) {
        cast_->disconnect(this);
        cast_.release()->deleteLater();
    }
}

void PortalScreenSource::ask() {
    stream_.reset();
    endedDelivered_ = 0;
    endedTaken_ = 0;
    dropCast();
    cast_ = std::make_unique<PortalScreenCast>(bus_);
    connect(cast_.get(), &PortalScreenCast::shared, this, &PortalScreenSource::onShared);
    connect(cast_.get(), &PortalScreenCast::failed, this, &PortalScreenSource::onFailed);
    connect(cast_.get(), &PortalScreenCast::closed, this, &PortalScreenSource::onEnded);
    phase_ = Phase::Asking;
    reason_ = {};
    PortalScreenCast::Options options;
    options.recordPointer = settings_.recordPointer;
    options.restoreToken = QString::fromStdString(settings_.restoreToken);
    cast_->start(options);
}

void PortalScreenSource::askAgain() {
    if (phase_ == Phase::Unavailable) {
        ask();
    }
}

void PortalScreenSource::onShared(int remoteFd, const PortalStream& stream,
                                  const QString& restoreToken) {
    if (!restoreToken.isEmpty() && restoreToken.toStdString() != settings_.restoreToken) {
        settings_.restoreToken = restoreToken.toStdString();
        if (settings_.keepRestoreToken) {
            settings_.keepRestoreToken(settings_.restoreToken);
        }
    }
    logicalSize_ = stream.logicalSize;
    phase_ = Phase::Starting;
    // PipeWire calls back on its own thread; the answers are handled here, on ours. `this`
    // outlives the stream (it stops PipeWire's thread first); an answer that arrives after its
    // share was replaced by a newer one is ignored.
    const std::uint64_t share = ++share_;
    PipeWireStream::Callbacks callbacks;
    callbacks.firstFrame = [this, share] {
        QMetaObject::invokeMethod(
            this,
            [this, share] {
                if (share == share_) {
                    onFirstFrame();
                }
            },
            Qt::QueuedConnection);
    };
    callbacks.ended = [this, share](const std::string&) {
        QMetaObject::invokeMethod(
            this,
            [this, share] {
                if (share == share_) {
                    onEnded();
                }
            },
            Qt::QueuedConnection);
    };
    stream_ = std::make_unique<PipeWireStream>(remoteFd, stream.nodeId, stream.logicalSize,
                                               std::move(callbacks));
    if (const std::string problem = stream_->startProblem(); !problem.empty()) {
        qCWarning(lcPlatform, "screen sharing: %s", problem.c_str());
        becomeUnavailable({"IDD_SCREEN_PIPEWIRE_FAILED"});
    }
}

void PortalScreenSource::onFailed(const ScreenReason& reason) {
    becomeUnavailable(reason);
}

void PortalScreenSource::onFirstFrame() {
    if (phase_ != Phase::Starting) {
        return;
    }
    phase_ = Phase::Running;
    if (listener_) {
        listener_->screenSourceBecameAvailable();
    }
}

void PortalScreenSource::onEnded() {
    if (phase_ == Phase::Starting || phase_ == Phase::Running) {
        becomeUnavailable(portal::endedProblem());
    }
}

void PortalScreenSource::becomeUnavailable(const ScreenReason& reason) {
    phase_ = Phase::Unavailable;
    reason_ = reason;
    // The last pictures stay with whoever took them; the stream itself goes now.
    if (stream_) {
        endedDelivered_ = stream_->framesDelivered();
        endedTaken_ = stream_->framesTaken();
    }
    stream_.reset();
    dropCast();
    qCWarning(lcPlatform, "screen sharing: %s", qPrintable(screenReasonText(reason_)));
    if (listener_) {
        listener_->screenSourceStopped(reason_);
    }
}

Image PortalScreenSource::composedImage(const std::vector<std::uint64_t>&) {
    if (phase_ != Phase::Running || !stream_) {
        lastChange_ = std::nullopt;
        return {};
    }
    if (std::optional<StreamFrame> frame = stream_->takeNewest()) {
        lastImage_ = std::move(frame->image);
        lastChange_ = frame->changed;
    } else {
        lastChange_ = RectF{};
    }
    return lastImage_;
}

SizeF PortalScreenSource::screenSize() const {
    if (stream_) {
        if (const SizeF size = stream_->pixelSize(); size.width > 0) {
            return size;
        }
    }
    if (!lastImage_.isEmpty()) {
        return {static_cast<double>(lastImage_.pixelWidth()),
                static_cast<double>(lastImage_.pixelHeight())};
    }
    return logicalSize_;
}

SizeF PortalScreenSource::screenSizeInPoints() const {
    return logicalSize_.width > 0 ? logicalSize_ : screenSize();
}

ScreenReason PortalScreenSource::unavailableReason() const {
    switch (phase_) {
        case Phase::Asking:
        case Phase::Starting:
            return {"IDD_SCREEN_PORTAL_WAITING"};
        case Phase::Running:
            return {};
        case Phase::Unavailable:
            return reason_;
    }
    return reason_;
}

SourceAvailability PortalScreenSource::availability() const {
    switch (phase_) {
        case Phase::Asking:
        case Phase::Starting:
            return SourceAvailability::Pending;
        case Phase::Running:
            return SourceAvailability::Available;
        case Phase::Unavailable:
            break;
    }
    return SourceAvailability::Unavailable;
}

std::uint64_t PortalScreenSource::framesDelivered() const {
    return stream_ ? stream_->framesDelivered() : endedDelivered_;
}

std::uint64_t PortalScreenSource::framesTaken() const {
    return stream_ ? stream_->framesTaken() : endedTaken_;
}

}  // namespace platform
