#pragma once

#include <functional>
#include <string>

namespace framestore {

using LogSink = std::function<void(const std::string&)>;

// Removes everything inside `folder` and keeps the folder. Nothing is deleted through a link:
// a folder that is itself a link is left alone (one "oops: " line says so), and links inside
// are removed as links. Each entry that cannot be removed logs one line "oops: " + the error's
// description, and the emptying goes on with the next entry. A missing folder, or a path that is
// not a folder, logs nothing. Call from one thread per folder.
void removeAllContentInFolder(const std::string& folder, const LogSink& log);

// What stands at a working folder's path. Links in the path above it are followed (a documents
// folder on another disk); the last component is not.
enum class FolderState {
    Folder,      // a real folder: usable
    Missing,     // nothing there
    Link,        // a symbolic link, to whatever (or nothing)
    NotAFolder,  // a file, socket, device, ...
};
FolderState workingFolderState(const std::string& path);

}  // namespace framestore
