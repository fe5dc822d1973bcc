#include "platform/desktop/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Answers the next alert box: presses the button with `text`, or Escape when it is empty.
void answerNextBox(const QString& text, int turnsLeft = 1000) {
    QTimer::singleShot(1, [text, turnsLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Not shown yet: again on a later turn of the loop, for a second at most.
            if (turnsLeft > 0) {
                answerNextBox(text, turnsLeft - 1);
            }
            return;
        }
        if (text.isEmpty()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text) {
                button->click();
            }
        }
    });
}

TEST(QtDialogs, AskIsYesOnlyForTheAcceptButton) {
    const struct Case {
        const char* press;
        bool answer;
    } cases[] = {{"Try again", true}, {"Close", false}, {"", false}};
    platform::QtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        answerNextBox(QString::fromUtf8(c.press));
        EXPECT_EQ(dialogs.ask(nullptr, QStringLiteral("Error"), QStringLiteral("5 of 16 frames"),
                              QStringLiteral("Try again"), QStringLiteral("Close")),
                  c.answer);
    }
}

TEST(QtDialogs, TheSavePanelFiltersByTheFormatAndAddsItsExtension) {
    platform::SavePanelRequest request;
    request.title = QStringLiteral("Select a folder to save the GIF image");
    request.suggestedName = QStringLiteral("Vantelo 2027-01-04 10-00-00.gif");
    request.nameFilter = QStringLiteral("GIF images (*.gif)");
    request.extension = QStringLiteral("gif");
    QStringList filters;
    QString suffix;
    QString title;
    // Looked at, then cancelled: a cancelled panel leaves the settings file alone.
    std::function<void(int)> answer = [&](int turnsLeft) {
        QTimer::singleShot(1, [&, turnsLeft] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (turnsLeft > 0) {
                    answer(turnsLeft - 1);
                }
                return;
            }
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            title = dialog->windowTitle();
            dialog->reject();
        });
    };
    answer(1000);
    platform::QtDialogs dialogs;
    EXPECT_FALSE(dialogs.savePanel(nullptr, request).has_value());
    EXPECT_EQ(filters, QStringList{QStringLiteral("GIF images (*.gif)")});
    EXPECT_EQ(suffix, "gif");
    EXPECT_EQ(title, request.title);
}

}  // namespace
