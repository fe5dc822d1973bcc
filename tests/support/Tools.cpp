#include "support/Tools.h"

#include <QProcess>
#include <QtGlobal>

#include "platform/ToolLookup.h"

namespace testsupport {

std::string systemTool(const std::string& name) {
    return platform::findTool(name, {}, qEnvironmentVariable("PATH").toStdString());
}

std::string probeVideo(const std::string& path) {
    const std::string ffprobe = systemTool("ffprobe");
    if (ffprobe.empty()) {
        return {};
    }
    QProcess probe;
    probe.start(
        QString::fromStdString(ffprobe),
        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=nb_read_frames,width,height", "-of", "csv=p=0:s=x", QString::fromStdString(path)});
    if (!probe.waitForFinished(120000)) {
        probe.kill();
        probe.waitForFinished();
        return {};
    }
    return probe.readAllStandardOutput().trimmed().toStdString();
}

}  // namespace testsupport
