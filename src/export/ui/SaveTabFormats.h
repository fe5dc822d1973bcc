#pragma once

class QBoxLayout;

namespace exporting {

class ExportSettings;
class FormatChoice;

// The format choice with the app's formats (GIF, WebP, MP4, WebM, APNG) and the video formats'
// options, inserted into the Save tab's column at `position`.
FormatChoice* addFormatChoice(QBoxLayout* column, int position, ExportSettings& settings);

}  // namespace exporting
