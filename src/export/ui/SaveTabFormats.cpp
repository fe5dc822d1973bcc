#include "export/ui/SaveTabFormats.h"

#include <QBoxLayout>

#include "export/ui/FormatChoice.h"
#include "export/ui/VideoOptions.h"

namespace exporting {

FormatChoice* addFormatChoice(QBoxLayout* column, int position, ExportSettings& settings) {
    auto* choice = new FormatChoice(column->parentWidget());
    //: About the GIF in the format choice.
    choice->addFormat(QStringLiteral("gif"), QStringLiteral("GIF"), qtTrId("IDD_FORMAT_GIF_NOTE"));
    //: About the WebP in the format choice.
    choice->addFormat(QStringLiteral("webp"), QStringLiteral("WebP"),
                      qtTrId("IDD_FORMAT_WEBP_NOTE"));
    //: About the MP4 in the format choice.
    choice->addFormat(QStringLiteral("mp4"), QStringLiteral("MP4"), qtTrId("IDD_FORMAT_MP4_NOTE"));
    //: About the WebM in the format choice.
    choice->addFormat(QStringLiteral("webm"), QStringLiteral("WebM"),
                      qtTrId("IDD_FORMAT_WEBM_NOTE"));
    //: About the APNG in the format choice.
    choice->addFormat(QStringLiteral("png"), QStringLiteral("APNG"),
                      qtTrId("IDD_FORMAT_APNG_NOTE"));
    choice->addFormatOptions(QStringLiteral("mp4"),
                             new VideoOptions(VideoContainer::Mp4, settings, choice));
    choice->addFormatOptions(QStringLiteral("webm"),
                             new VideoOptions(VideoContainer::WebM, settings, choice));
    column->insertWidget(position, choice);
    return choice;
}

}  // namespace exporting
