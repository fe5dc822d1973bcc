#include "app/AppDelegate.h"
#include "recording/CompressedFrameList.h"

// The selection's frames, as the cut preview computes them at every drawing.

trim::SelectionFrames AppDelegate::updateSelectionFrames() {
    const trim::SelectionFrames selection =
        trim::selectionFrames(f_Cut_Percent_Menor, f_Cut_Percent_Maior, u_Record_Current_Frame);
    uFirstFrame = selection.uFirstFrame;
    uLastFrame = selection.uLastFrame;
    return selection;
}

std::uint64_t AppDelegate::framesInMemory() const {
    return array_Images.size();
}
