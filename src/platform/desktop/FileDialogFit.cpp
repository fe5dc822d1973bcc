#include "platform/desktop/FileDialogFit.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace platform {
namespace {

// The list's columns as Qt's file system model orders them.
enum Column { Name, Size, Type, Modified };

// The widest date the list can show, in either locale the model may write it in.
int widestDateWidth(const QFontMetrics& metrics) {
    const QDateTime widest(QDate(2027, 12, 28), QTime(23, 58));
    return std::max(
        metrics.horizontalAdvance(QLocale().toString(widest, QLocale::ShortFormat)),
        metrics.horizontalAdvance(QLocale::system().toString(widest, QLocale::ShortFormat)));
}

// How much wider the section became.
int widenSection(QHeaderView* header, int section, int contentWidth) {
    const int before = header->sectionSize(section);
    const int wanted = std::max(header->sectionSizeHint(section), contentWidth);
    if (before >= wanted) {
        return 0;
    }
    header->resizeSection(section, wanted);
    return wanted - before;
}

// The name column, far wider than most names, gives back what the others took, so the list
// keeps its width; it keeps at least half its own.
void narrowName(QHeaderView* header, int widenedBy) {
    const int before = header->sectionSize(Name);
    header->resizeSection(Name, std::max(before / 2, before - widenedBy));
}

QString folderType(const QFileDialog& dialog) {
    const QAbstractFileIconProvider* names = dialog.iconProvider();
    return names ? names->type(QFileInfo(dialog.directory().absolutePath())) : QString();
}

void fitSidebar(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter || splitter->count() != 2) {
        return;
    }
    const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                       sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QList<int> sizes = splitter->sizes();
    if (sizes[0] < wanted) {
        sizes[1] = std::max(0, sizes[1] - (wanted - sizes[0]));
        sizes[0] = wanted;
        splitter->setSizes(sizes);
    }
}

}  // namespace

void fitFileDialogColumns(QFileDialog& dialog) {
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics(list->font());
        const int padding =
            2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) +
            2 * metrics.averageCharWidth();
        QHeaderView* header = list->header();
        const int widenedBy =
            widenSection(header, Size, 0) +
            widenSection(header, Type, metrics.horizontalAdvance(folderType(dialog)) + padding) +
            widenSection(header, Modified, widestDateWidth(metrics) + padding);
        narrowName(header, widenedBy);
    }
    fitSidebar(dialog);
}

}  // namespace platform
