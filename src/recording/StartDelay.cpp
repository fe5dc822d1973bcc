#include "recording/StartDelay.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <iterator>

#include "platform/qt/TextKeyProperty.h"

namespace recording {

namespace {

constexpr const char* kStartDelayKey = "Recording/StartDelaySeconds";

QString choiceText(int seconds) {
    return seconds == 0 ? qtTrId("IDD_START_DELAY_NONE")
                        : qtTrId("IDD_START_DELAY_SECONDS").arg(seconds);
}

}  // namespace

int startDelayFromSetting(int stored) {
    const bool offered = std::find(std::begin(kStartDelayChoices), std::end(kStartDelayChoices),
                                   stored) != std::end(kStartDelayChoices);
    return offered ? stored : 0;
}

StartDelay::StartDelay(QSettings& settings, std::function<void()> changed, QObject* parent)
    : QObject(parent), settings_(settings), changed_(std::move(changed)) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &StartDelay::tick);
}

int StartDelay::seconds() const {
    return startDelayFromSetting(settings_.value(QLatin1String(kStartDelayKey), 0).toInt());
}

void StartDelay::setSeconds(int seconds) {
    settings_.setValue(QLatin1String(kStartDelayKey), startDelayFromSetting(seconds));
}

void StartDelay::addMenu(QMenu* menu) {
    QMenu* submenu = menu->addMenu(qtTrId("IDD_START_DELAY"));
    submenu->setObjectName(QStringLiteral("menuStartDelay"));
    submenu->menuAction()->setProperty(kTextKeyProperty, "IDD_START_DELAY");
    auto* group = new QActionGroup(submenu);
    for (int choice : kStartDelayChoices) {
        QAction* action = submenu->addAction(choiceText(choice));
        action->setCheckable(true);
        action->setChecked(choice == seconds());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice] { setSeconds(choice); });
    }
}

bool StartDelay::defers(std::function<void()> start) {
    if (starting_) {
        return false;
    }
    if (counting()) {
        cancel();
        return true;
    }
    const int delay = seconds();
    if (delay == 0) {
        return false;
    }
    start_ = std::move(start);
    secondsLeft_ = delay;
    timer_.start();
    changed_();
    return true;
}

void StartDelay::tick() {
    if (!counting()) {
        return;
    }
    --secondsLeft_;
    if (counting()) {
        changed_();
        return;
    }
    timer_.stop();
    const std::function<void()> start = std::move(start_);
    start_ = nullptr;
    changed_();
    if (start) {
        // The start asks again whether to wait: this time it records.
        starting_ = true;
        start();
        starting_ = false;
    }
}

void StartDelay::cancel() {
    if (!counting()) {
        return;
    }
    timer_.stop();
    secondsLeft_ = 0;
    start_ = nullptr;
    changed_();
}

}  // namespace recording
