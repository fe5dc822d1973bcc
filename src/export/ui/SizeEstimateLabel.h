#pragma once

#include <QLabel>
#include <QString>
#include <cstdint>

namespace exporting {

// Beside an export button: the size the file is expected to have, "Estimating…" while that is
// worked out, nothing while no file could be made. Main thread only.
class SizeEstimateLabel : public QLabel {
    Q_OBJECT

  public:
    explicit SizeEstimateLabel(QWidget* parent = nullptr);

    void showEstimating();
    void showEstimate(std::uint64_t bytes);
    void showNothing();

    // The size as the label words it, in the interface's language: "About 4.2 MB".
    static QString estimateText(std::uint64_t bytes);
};

}  // namespace exporting
