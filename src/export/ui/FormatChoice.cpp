#include "export/ui/FormatChoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "export/ui/SizeEstimateLabel.h"

namespace exporting {

FormatChoice::FormatChoice(QWidget* parent)
    : QGroupBox(parent),
      label_(new QLabel(this)),
      list_(new QComboBox(this)),
      pages_(new QStackedWidget(this)),
      estimate_(new SizeEstimateLabel(this)),
      export_(new QPushButton(this)) {
    setObjectName(QStringLiteral("groupFormatChoice"));
    list_->setObjectName(QStringLiteral("comboExportFormat"));
    export_->setObjectName(QStringLiteral("btnFormatExport"));
    estimate_->setObjectName(QStringLiteral("labelFormatEstimate"));
    //: The Save tab's group that picks the file format and exports it.
    setTitle(qtTrId("IDD_FORMAT_GROUP"));
    //: The label of the list of file formats.
    label_->setText(qtTrId("IDD_FORMAT"));
    label_->setBuddy(list_);
    // A format without options takes no room below the choice.
    pages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    list_->setAccessibleName(qtTrId("IDD_FORMAT").remove(QLatin1Char(':')));
    //: The button that exports the selection in the chosen format.
    export_->setText(qtTrId("IDD_FORMAT_EXPORT"));
    export_->setMinimumSize(140, 32);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(label_);
    choiceRow->addWidget(list_);
    choiceRow->addStretch(1);
    // Between the stretch and the button, which keeps its place at the row's end.
    choiceRow->addWidget(estimate_);
    choiceRow->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addWidget(pages_);

    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= formats_.size()) {
            return;
        }
        pages_->setCurrentIndex(index);
        list_->setToolTip(list_->itemData(index, Qt::ToolTipRole).toString());
        Q_EMIT formatChosen(formats_[static_cast<std::size_t>(index)].extension);
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        if (const QString chosen = chosenFormat(); !chosen.isEmpty()) {
            Q_EMIT exportRequested(chosen);
        }
    });
}

void FormatChoice::addFormat(const QString& extension, const QString& name,
                             const QString& description) {
    auto* page = new QWidget(pages_);
    auto* options = new QVBoxLayout(page);
    options->setContentsMargins(0, 0, 0, 0);
    options->addStretch(1);
    formats_.push_back({extension, options});
    pages_->addWidget(page);
    // What a format is good for shows on the pointer, as the GIF encoder's list does it.
    list_->addItem(name, extension);
    list_->setItemData(list_->count() - 1, description, Qt::ToolTipRole);
    if (list_->count() == 1) {
        list_->setToolTip(description);
    }
}

void FormatChoice::addFormatOptions(const QString& extension, QWidget* options) {
    const int index = indexOf(extension);
    if (index < 0 || !options) {
        return;
    }
    QVBoxLayout* page = formats_[static_cast<std::size_t>(index)].options;
    // Before the stretch that keeps the options at the top.
    page->insertWidget(page->count() - 1, options);
}

QString FormatChoice::chosenFormat() const {
    return list_->currentData().toString();
}

bool FormatChoice::chooseFormat(const QString& extension) {
    const int index = indexOf(extension);
    if (index < 0) {
        return false;
    }
    list_->setCurrentIndex(index);
    return true;
}

int FormatChoice::indexOf(const QString& extension) const {
    for (std::size_t k = 0; k < formats_.size(); ++k) {
        if (formats_[k].extension == extension) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

}  // namespace exporting
