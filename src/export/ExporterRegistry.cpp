#include "export/ExporterRegistry.h"

#include <algorithm>

#include "export/BuiltInGifFlow.h"
#include "export/BuiltInWebpFlow.h"
#include "export/FfmpegGifExporter.h"
#include "export/VideoExporter.h"
#include "export/WebpExporter.h"

namespace exporting {

void ExporterRegistry::add(std::unique_ptr<Exporter> exporter) {
    exporters_.push_back(std::move(exporter));
}

std::vector<FileType> ExporterRegistry::fileTypes() const {
    std::vector<FileType> types;
    for (const std::unique_ptr<Exporter>& exporter : exporters_) {
        FileType type = exporter->fileType();
        if (std::none_of(types.begin(), types.end(), [&type](const FileType& known) {
                return known.extension == type.extension;
            })) {
            types.push_back(std::move(type));
        }
    }
    return types;
}

std::vector<Exporter*> ExporterRegistry::exportersOf(const QString& extension) const {
    std::vector<Exporter*> found;
    for (const std::unique_ptr<Exporter>& exporter : exporters_) {
        if (exporter->fileType().extension == extension) {
            found.push_back(exporter.get());
        }
    }
    return found;
}

Exporter* ExporterRegistry::chosen(const QString& extension, int choice) const {
    const std::vector<Exporter*> found = exportersOf(extension);
    if (found.empty()) {
        return nullptr;
    }
    if (choice < 0 || static_cast<std::size_t>(choice) >= found.size()) {
        return found.front();
    }
    return found[static_cast<std::size_t>(choice)];
}

void addStandardExporters(ExporterRegistry& registry, const ExporterServices& services) {
    // The GIF's two exporters in the order of the encoder list.
    registry.add(std::make_unique<FfmpegGifExporter>(services));
    registry.add(std::make_unique<BuiltInGifFlow>(services));
    // The WebP's two in the order of its encoder list.
    registry.add(std::make_unique<WebpExporter>(services));
    registry.add(std::make_unique<BuiltInWebpFlow>(services));
    registry.add(std::make_unique<VideoExporter>(services, VideoContainer::Mp4));
    registry.add(std::make_unique<VideoExporter>(services, VideoContainer::WebM));
    registry.add(std::make_unique<VideoExporter>(services, VideoContainer::Apng));
}

}  // namespace exporting
