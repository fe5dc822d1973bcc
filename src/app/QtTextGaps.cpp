#include "app/QtTextGaps.h"

#include <cstring>

namespace {

struct QtTextGap {
    const char* context;
    const char* sourceText;
    const char* key;
};

const QtTextGap kGaps[] = {
    {"QCommandLineParser", "Displays help on commandline options.", "IDD_CLI_HELP"},
    {"QCommandLineParser", "Displays help including Qt specific options.", "IDD_CLI_HELP_ALL"},
    {"QAbstractFileIconProvider", "Folder", "IDD_FILE_TYPE_FOLDER"},
};

}  // namespace

QString QtTextGaps::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!context || !sourceText) {
        return {};
    }
    for (const QtTextGap& gap : kGaps) {
        if (std::strcmp(context, gap.context) == 0 &&
            std::strcmp(sourceText, gap.sourceText) == 0) {
            return own_.translate(nullptr, gap.key);
        }
    }
    return {};
}
