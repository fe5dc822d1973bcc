#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/Image.h"

namespace trim {

// A thumbnail: the recorded frame it shows, at the cell height it was made for.
struct ThumbnailKey {
    std::uint64_t recorded = 0;
    int height = 0;
    friend bool operator==(const ThumbnailKey&, const ThumbnailKey&) = default;
};

struct ThumbnailKeyHash {
    std::size_t operator()(const ThumbnailKey& key) const {
        return std::hash<std::uint64_t>()(key.recorded * 1024 +
                                          static_cast<std::uint64_t>(key.height));
    }
};

// Thumbnails kept by recent use within a budget of pixel bytes: the least recently used leave
// first. Main thread only.
class ThumbnailCache {
  public:
    explicit ThumbnailCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // The thumbnail, now the most recently used; null when it is not kept.
    const platform::Image* find(const ThumbnailKey& key);
    bool contains(const ThumbnailKey& key) const { return index_.contains(key); }
    // Keeps `image` (replacing one under the same key), then drops the oldest beyond the budget;
    // an image larger than the whole budget is not kept.
    void insert(const ThumbnailKey& key, platform::Image image);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t budget() const { return budget_; }

  private:
    using Entry = std::pair<ThumbnailKey, platform::Image>;
    static std::size_t bytesOf(const platform::Image& image);
    void erase(std::list<Entry>::iterator entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<ThumbnailKey, std::list<Entry>::iterator, ThumbnailKeyHash> index_;
};

}  // namespace trim
