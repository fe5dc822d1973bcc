// What another program finds on the clipboard: each format a line, then the addresses and the
// size of each file type's bytes. For the end-to-end tests, which have no clipboard tool.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        return 1;
    }
    for (const QString& format : data->formats()) {
        std::printf("format %s\n", qPrintable(format));
    }
    for (const QUrl& url : data->urls()) {
        std::printf("url %s\n", qPrintable(url.toString()));
    }
    for (const QString& format : data->formats()) {
        if (format.startsWith(QLatin1String("image/")) ||
            format.startsWith(QLatin1String("video/"))) {
            std::printf("bytes %s %lld\n", qPrintable(format),
                        static_cast<long long>(data->data(format).size()));
        }
    }
    return 0;
}
