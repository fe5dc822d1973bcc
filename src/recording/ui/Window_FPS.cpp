#include "recording/ui/Window_FPS.h"

#include <QCloseEvent>

#include "platform/qt/ComboPopup.h"
#include "ui_Window_FPS.h"

namespace {
constexpr int kHighestRate = 60;
}

Window_FPS::Window_FPS(std::uint64_t& u_FPS, const FrameRateTexts& texts, QWidget* parent)
    : QDialog(parent), u_FPS_(u_FPS), ui_(std::make_unique<Ui::Window_FPS>()) {
    ui_->setupUi(this);
    connect(ui_->btnOK, &QPushButton::clicked, this, [this] { OnOK(ui_->btnOK); });
    connect(ui_->btnCancel, &QPushButton::clicked, this, [this] { OnCancel(ui_->btnCancel); });
    windowDidLoad(texts);
}

Window_FPS::~Window_FPS() = default;

QComboBox* Window_FPS::comboScreenFPS() const {
    return ui_->comboScreenFPS;
}

QLabel* Window_FPS::labelFPS() const {
    return ui_->labelFPS;
}

QLabel* Window_FPS::labelNote() const {
    return ui_->labelNote;
}

QPushButton* Window_FPS::buttonOK() const {
    return ui_->btnOK;
}

QPushButton* Window_FPS::buttonCancel() const {
    return ui_->btnCancel;
}

void Window_FPS::windowDidLoad(const FrameRateTexts& texts) {
    for (int rate = 1; rate <= kHighestRate; ++rate) {
        ui_->comboScreenFPS->addItem(QString::number(rate));
    }
    // A measured rate above the list (Stop can store 72) opens on the first entry.
    const bool listed = u_FPS_ >= 1 && u_FPS_ <= kHighestRate;
    ui_->comboScreenFPS->setCurrentIndex(listed ? static_cast<int>(u_FPS_ - 1) : 0);
    platform::boundPopupHeight(ui_->comboScreenFPS);
    ui_->labelFPS->setText(texts.s_IDD_FPS);
    ui_->labelNote->setText(texts.s_IDD_NOTE);
    ui_->btnOK->setText(texts.s_IDD_OK);
    ui_->btnCancel->setText(texts.s_IDD_CANCEL);
}

void Window_FPS::OnOK(QObject* /*sender*/) {
    const int index = ui_->comboScreenFPS->currentIndex();
    if (index < 0) {
        return;
    }
    bOK = true;
    u_FPS_ = static_cast<std::uint64_t>(index) + 1;
    done(1);
}

void Window_FPS::OnCancel(QObject* /*sender*/) {
    bOK = false;
    done(0);
}

void Window_FPS::windowWillClose() {
    bOK = false;
}

void Window_FPS::closeEvent(QCloseEvent* event) {
    windowWillClose();
    QDialog::closeEvent(event);
}
