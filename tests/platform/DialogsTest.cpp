#include "platform/desktop/Dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include "app/QtTextGaps.h"
#include "app/Translations.h"
#include "platform/desktop/FileDialogFit.h"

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

// An error says so with the warning icon in every language, other alerts with the information one.
TEST(QtDialogs, AnErrorAlertShowsTheWarningIconInTheLanguage) {
    for (const char* locale : {"en_US", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        QTranslator own;
        ASSERT_TRUE(installInterfaceTranslation(*QCoreApplication::instance(), own));
        std::vector<QMessageBox::Icon> icons;
        std::function<void(int)> close = [&](int turnsLeft) {
            QTimer::singleShot(1, [&, turnsLeft] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    if (turnsLeft > 0) {
                        close(turnsLeft - 1);
                    }
                    return;
                }
                icons.push_back(box->icon());
                box->buttons().constFirst()->click();
            });
        };
        platform::QtDialogs dialogs;
        close(1000);
        dialogs.alert(nullptr, qtTrId("IDD_ERROR"), QStringLiteral("5 of 16 frames"),
                      qtTrId("IDD_CLOSE"));
        close(1000);
        dialogs.alert(nullptr, qtTrId("IDD_SUCCESS"), QStringLiteral("Saved"), qtTrId("IDD_CLOSE"));
        QCoreApplication::removeTranslator(&own);
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(icons,
                  (std::vector<QMessageBox::Icon>{QMessageBox::Warning, QMessageBox::Information}));
    }
}

// Qt sizes the list's columns by English samples (or as a dialog closed earlier left them) and
// some languages' Qt texts lack "Folder": in each language the folders' type is the language's
// word and the headers and dates fit their columns.
TEST(QtDialogs, TheFileDialogSpeaksTheLanguageAndFitsItsColumns) {
    for (const char* locale : {"fr_FR", "ja_JP", "de_DE"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        QTranslator own;
        QtTextGaps gaps(own);
        QTranslator qt;
        ASSERT_TRUE(installInterfaceTranslation(*QCoreApplication::instance(), own));
        QCoreApplication::installTranslator(&gaps);
        ASSERT_TRUE(installQtTranslation(*QCoreApplication::instance(), qt));

        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QHeaderView* header = list->header();
        ASSERT_EQ(header->count(), 4);
        for (int section = 1; section < header->count(); ++section) {
            header->resizeSection(section, 20);
        }
        platform::fitFileDialogColumns(dialog);
        const QString folderType = dialog.iconProvider()->type(QFileInfo(QDir::tempPath()));
        EXPECT_NE(folderType, QStringLiteral("Folder"));
        for (int section = 1; section < header->count(); ++section) {
            EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << section;
        }
        const QFontMetrics metrics(list->font());
        EXPECT_GT(header->sectionSize(2), metrics.horizontalAdvance(folderType));
        EXPECT_GT(header->sectionSize(3),
                  metrics.horizontalAdvance(QLocale().toString(
                      QDateTime(QDate(2027, 12, 28), QTime(23, 58)), QLocale::ShortFormat)));

        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&gaps);
        QCoreApplication::removeTranslator(&own);
        QLocale::setDefault(QLocale::c());
    }
}

}  // namespace
