#pragma once

#include <QGroupBox>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace exporting {

class SizeEstimateLabel;

// The Save tab's choice of file format: a list of the formats, the chosen one's options below
// it, and one Export button for it. Main thread only.
class FormatChoice : public QGroupBox {
    Q_OBJECT

  public:
    explicit FormatChoice(QWidget* parent = nullptr);

    // A format at the end of the list: its extension (the key of everything here), its name in
    // the list and a line about it, its tooltip.
    void addFormat(const QString& extension, const QString& name, const QString& description);
    // Widgets a format's options are set with, shown below the choice while it is chosen, after
    // those given before; nothing happens for an unknown format.
    void addFormatOptions(const QString& extension, QWidget* options);

    QString chosenFormat() const;
    // False when there is no such format.
    bool chooseFormat(const QString& extension);

    QComboBox* formatList() const { return list_; }
    QPushButton* exportButton() const { return export_; }
    // Beside the Export button: the chosen format's estimated size.
    SizeEstimateLabel* estimateLabel() const { return estimate_; }

  Q_SIGNALS:
    void formatChosen(const QString& extension);
    // The Export button: export the chosen format.
    void exportRequested(const QString& extension);

  private:
    struct Format {
        QString extension;
        QVBoxLayout* options = nullptr;
    };
    int indexOf(const QString& extension) const;

    QLabel* label_;
    QComboBox* list_;
    QStackedWidget* pages_;
    SizeEstimateLabel* estimate_;
    QPushButton* export_;
    std::vector<Format> formats_;
};

}  // namespace exporting
