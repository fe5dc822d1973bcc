#include "export/KeptExport.h"
#include "platform/qt/OwnerThread.h"

#include <sys/stat.h>

namespace exporting {

FileStamp stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    return {true,
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

void KeptExport::keep(ExportRecipe recipe, std::string producedPath, QString note) {
    platform::assertMainThread();
    stamp_ = stampOf(producedPath);
    if (!stamp_.exists) {
        recipe_.reset();
        return;
    }
    recipe_ = std::move(recipe);
    image_ = {std::move(producedPath), std::move(note)};
}

std::optional<KeptExport::Image> KeptExport::take(const ExportRecipe& recipe) {
    platform::assertMainThread();
    std::optional<ExportRecipe> kept = std::move(recipe_);
    recipe_.reset();
    if (!kept || *kept != recipe || stampOf(image_.path) != stamp_) {
        return std::nullopt;
    }
    return std::move(image_);
}

}  // namespace exporting
