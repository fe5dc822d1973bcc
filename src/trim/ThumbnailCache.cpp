#include "trim/ThumbnailCache.h"

namespace trim {

std::size_t ThumbnailCache::bytesOf(const platform::Image& image) {
    return static_cast<std::size_t>(image.stride()) *
           static_cast<std::size_t>(std::max(image.pixelHeight(), 0));
}

const platform::Image* ThumbnailCache::find(const ThumbnailKey& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

void ThumbnailCache::erase(std::list<Entry>::iterator entry) {
    bytes_ -= bytesOf(entry->second);
    index_.erase(entry->first);
    entries_.erase(entry);
}

void ThumbnailCache::insert(const ThumbnailKey& key, platform::Image image) {
    if (const auto found = index_.find(key); found != index_.end()) {
        erase(found->second);
    }
    const std::size_t bytes = bytesOf(image);
    if (bytes > budget_) {
        return;
    }
    while (!entries_.empty() && bytes_ + bytes > budget_) {
        erase(std::prev(entries_.end()));
    }
    entries_.emplace_front(key, std::move(image));
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
}

void ThumbnailCache::clear() {
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace trim
