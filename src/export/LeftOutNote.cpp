#include "export/LeftOutNote.h"

#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"

namespace exporting {

QString leftOutNote(const SelectionCheck& frames) {
    if (frames.leftOut() == 0) {
        return {};
    }
    //: After an export: %1 frames of the %2 selected could not be used.
    return filledInText(qtTrId("IDD_FRAMES_LEFT_OUT"), {platform::localNumber(frames.leftOut()),
                                                        platform::localNumber(frames.selected())});
}

}  // namespace exporting
