#include "platform/qt/FileClipboard.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

namespace platform {

std::unique_ptr<QMimeData> fileMimeData(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(info.absoluteFilePath())});
    if (info.size() <= kClipboardBytesLimit) {
        const QString type = QMimeDatabase().mimeTypeForFile(info).name();
        data->setData(type, file.readAll());
    }
    return data;
}

bool copyFileToClipboard(const QString& path) {
    std::unique_ptr<QMimeData> data = fileMimeData(path);
    if (!data) {
        return false;
    }
    // The clipboard owns the data from here and serves it until something else is copied.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

}  // namespace platform
