#include "region/ui/Window_Region_How_It_Works.h"

#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QSettings>

#include "region/CaptureChoice.h"
#include "region/HowToFlag.h"
#include "ui_Window_Region_How_It_Works.h"

Window_Region_How_It_Works::Window_Region_How_It_Works(region::CaptureChoice& choice,
                                                       QSettings& settings, QWidget* mainWindow)
    : QDialog(mainWindow),
      choice_(choice),
      settings_(settings),
      ui_(std::make_unique<Ui::Window_Region_How_It_Works>()) {
    ui_->setupUi(this);
    placeTexts();
    setWindowModality(Qt::ApplicationModal);
    connect(ui_->btnOK, &QPushButton::clicked, this, &Window_Region_How_It_Works::OnOK);
}

Window_Region_How_It_Works::~Window_Region_How_It_Works() = default;

void Window_Region_How_It_Works::placeTexts() {
    //: The title of the window that explains how to select a region.
    setWindowTitle(qtTrId("IDD_HOW_TO_TITLE"));
    //: The how-to's heading.
    ui_->labelTitle->setText(
        QStringLiteral("<b>%1</b>").arg(qtTrId("IDD_HOW_TO_HEADING").toHtmlEscaped()));
    //: The how-to's steps, rich text: keep the tags; Esc is the key's name.
    ui_->labelSteps->setText(qtTrId("IDD_HOW_TO_STEPS"));
    //: The how-to's check box; & marks the mnemonic letter.
    ui_->checkDontShowAgain->setText(qtTrId("IDD_HOW_TO_DONT_SHOW"));
    ui_->btnOK->setText(qtTrId("IDD_OK"));
    // Other languages run longer than the layout's English: the steps wrap, the window grows to
    // them.
    ui_->labelTitle->setWordWrap(true);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    const int designedWidth = width();
    resize(designedWidth, layout()->totalHeightForWidth(designedWidth));
}

QCheckBox* Window_Region_How_It_Works::checkDontShowAgain() const {
    return ui_->checkDontShowAgain;
}

QPushButton* Window_Region_How_It_Works::btnOK() const {
    return ui_->btnOK;
}

int Window_Region_How_It_Works::runModal() {
    return exec();
}

void Window_Region_How_It_Works::OnOK() {
    if (ui_->checkDontShowAgain->isChecked()) {
        choice_.set_b_Show_Select_Region_How_To(0);
        settings_.setValue(QLatin1String(region::kShowSelectRegionHowToKey),
                           QString::fromStdString(region::formatShowSelectRegionHowTo(
                               choice_.b_Show_Select_Region_How_To())));
        // The app may end with _exit, which writes nothing itself.
        settings_.sync();
    }
    done(1);
}

void Window_Region_How_It_Works::windowWillClose() {
    done(0);
}

void Window_Region_How_It_Works::reject() {
    windowWillClose();
}
