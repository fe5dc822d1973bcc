#include "export/BuiltInGifExport.h"

namespace exporting {

BuiltInGifExport::BuiltInGifExport(QObject* parent) : QObject(parent) {}

BuiltInGifExport::~BuiltInGifExport() = default;

bool BuiltInGifExport::start(std::shared_ptr<const gifencoder::FrameSource> source,
                             gifencoder::GifEncodeOptions options) {
    if (!source) {
        return false;
    }
    return run_.start(
        this,
        [source = std::move(source), options = std::move(options)](
            const WorkerRun::Progress& progress, const std::atomic<bool>* cancelled) {
            return gifencoder::encodeGif(*source, options, progress, cancelled);
        },
        [this](std::size_t done, std::size_t total) { Q_EMIT progressed(done, total); },
        [this](const gifencoder::GifEncodeResult& result) { Q_EMIT finished(result); });
}

void BuiltInGifExport::cancel() {
    run_.cancel();
}

}  // namespace exporting
