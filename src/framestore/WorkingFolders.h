#pragma once

#include <string>

namespace framestore {

// The three folders the app keeps its files in, under the user's documents folder.
struct WorkingFolders {
    std::string output;        // the frame store
    std::string exportFolder;  // export frames and the produced animation
    std::string pallete;       // palette sample, clip and image of the GIF export
};

WorkingFolders workingFoldersIn(const std::string& documentsFolder);

// A leading "~" or "~user" replaced by that home folder ($HOME for the current user);
// anything else, or an unknown user, is returned as it is.
std::string documentsFolderExpanded(const std::string& documentsFolder);

}  // namespace framestore
