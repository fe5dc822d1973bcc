#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exporting {

// A file as it is on disk: which file it is and when it last changed.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp stampOf(const std::string& path);

// What an exported image was made from: the format, the encoder and every Save-tab setting, the
// selection, and each selected frame file as it was on disk.
struct ExportRecipe {
    std::vector<std::string> settings;
    std::vector<FileStamp> frames;
    friend bool operator==(const ExportRecipe&, const ExportRecipe&) = default;
};

// The image of an export whose save dialog was cancelled (or whose move failed), offered again by
// the next export of the same recipe, so that a long encode is never done twice for nothing.
// Anything else encodes anew. Main thread only.
class KeptExport {
  public:
    struct Image {
        std::string path;
        QString note;  // what the success alert adds, such as the frames left out
    };

    void keep(ExportRecipe recipe, std::string producedPath, QString note);
    // The kept image when `recipe` is the one it was made from and its file is as it was left;
    // nothing otherwise. Either way nothing is kept afterwards.
    std::optional<Image> take(const ExportRecipe& recipe);

  private:
    std::optional<ExportRecipe> recipe_;
    Image image_;
    FileStamp stamp_;
};

}  // namespace exporting
