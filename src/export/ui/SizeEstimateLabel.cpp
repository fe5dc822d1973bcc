#include "export/ui/SizeEstimateLabel.h"

#include <QLocale>

#include "platform/qt/FilledInText.h"

namespace exporting {

SizeEstimateLabel::SizeEstimateLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("labelSizeEstimate"));
    setTextFormat(Qt::PlainText);
    //: The tooltip of the estimated file size beside an export button.
    setToolTip(qtTrId("IDD_SIZE_ESTIMATE_TIP"));
}

void SizeEstimateLabel::showEstimating() {
    //: Shown beside an export button while the file's size is worked out.
    setText(qtTrId("IDD_SIZE_ESTIMATING"));
}

void SizeEstimateLabel::showEstimate(std::uint64_t bytes) {
    setText(estimateText(bytes));
}

void SizeEstimateLabel::showNothing() {
    clear();
}

QString SizeEstimateLabel::estimateText(std::uint64_t bytes) {
    const QString size =
        QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
    //: The estimated file size beside an export button; %1 is a size such as "4.2 MB".
    return filledInText(qtTrId("IDD_SIZE_ESTIMATE"), {size});
}

}  // namespace exporting
