#include "export/BuiltInGifExport.h"

#include <QMetaObject>

namespace exporting {

BuiltInGifExport::BuiltInGifExport(QObject* parent) : QObject(parent) {}

BuiltInGifExport::~BuiltInGifExport() {
    cancelled_ = true;
    joinWorker();
}

void BuiltInGifExport::joinWorker() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool BuiltInGifExport::start(std::shared_ptr<const gifencoder::FrameSource> source,
                             gifencoder::GifEncodeOptions options) {
    if (running_ || !source) {
        return false;
    }
    joinWorker();  // the last run's thread, already past its final report
    cancelled_ = false;
    running_ = true;
    worker_ = std::thread([this, source = std::move(source), options = std::move(options)] {
        // Queued calls with this object as context: Qt drops them if it is gone first.
        gifencoder::GifEncodeResult result = gifencoder::encodeGif(
            *source, options,
            [this](std::size_t done, std::size_t total) {
                QMetaObject::invokeMethod(
                    this, [this, done, total] { Q_EMIT progressed(done, total); },
                    Qt::QueuedConnection);
            },
            &cancelled_);
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                running_ = false;
                Q_EMIT finished(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void BuiltInGifExport::cancel() {
    cancelled_ = true;
}

}  // namespace exporting
