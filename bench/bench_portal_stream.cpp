// Client CPU per frame of a screen share, for one of two consumers of the same portal stream:
//   --source   the app's PortalScreenSource, grabbed by a 30 fps tick as the capture tick does
//   --bare     a bare pw_stream consumer that copies each buffer once and does nothing else
// Runs SECONDS (default 10) after the first frame and prints one line:
//   <mode> frames_delivered frames_kept cpu_ms cpu_us_per_frame
// cpu is this process's user+system time over the measured interval (getrusage). Run inside a
// session with the ScreenCast portal; bench/portal_vs_bare_stream.sh runs both side by side.
// --save-frame PATH (with --source) writes the last picture taken as PNG.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include "platform/qt/ScreenReasonText.h"
#include "platform/wayland/PortalScreenCast.h"
#include "platform/wayland/PortalScreenSource.h"

namespace {

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The least a client can do with a frame: copy it out once.
struct BareConsumer {
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    std::vector<std::uint8_t> copy;
    std::atomic<std::uint64_t> frames{0};

    static void onParam(void* data, std::uint32_t id, const spa_pod* param) {
        if (!param || id != SPA_PARAM_Format) {
            return;
        }
        auto* self = static_cast<BareConsumer*>(data);
        std::uint8_t buffer[512];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))))};
        pw_stream_update_params(self->stream, params, 1);
    }
    static void onProcess(void* data) {
        auto* self = static_cast<BareConsumer*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
        if (!buffer) {
            return;
        }
        const spa_data& d = buffer->buffer->datas[0];
        if (d.data && d.chunk && d.chunk->size > 0) {
            const std::size_t size = std::min<std::size_t>(d.chunk->size, d.maxsize);
            if (self->copy.size() < size) {
                self->copy.resize(size);
            }
            std::memcpy(self->copy.data(),
                        static_cast<const std::uint8_t*>(d.data) + d.chunk->offset % d.maxsize,
                        std::min<std::size_t>(size, d.maxsize - d.chunk->offset % d.maxsize));
            ++self->frames;
        }
        pw_stream_queue_buffer(self->stream, buffer);
    }

    void start(int fd, std::uint32_t node) {
        pw_init(nullptr, nullptr);
        loop = pw_thread_loop_new("bare", nullptr);
        context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
        pw_thread_loop_start(loop);
        pw_thread_loop_lock(loop);
        core = pw_context_connect_fd(context, fd, nullptr, 0);
        stream = pw_stream_new(core, "bare",
                               pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                                 "Capture", nullptr));
        static pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.param_changed = onParam;
            e.process = onProcess;
            return e;
        }();
        pw_stream_add_listener(stream, &listener, &events, this);
        std::uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_rectangle def{1920, 1080}, min{1, 1}, max{16384, 16384};
        spa_fraction rate{0, 1}, maxRate{1000, 1};
        const spa_pod* params[] = {static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
            SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
            SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
            SPA_POD_CHOICE_ENUM_Id(3, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                                   SPA_VIDEO_FORMAT_BGRA),
            SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&def, &min, &max),
            SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &rate, &maxRate)))};
        pw_stream_connect(
            stream, PW_DIRECTION_INPUT, node,
            static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
            params, 1);
        pw_thread_loop_unlock(loop);
    }
    ~BareConsumer() {
        if (loop) {
            pw_thread_loop_stop(loop);
            pw_stream_destroy(stream);
            pw_core_disconnect(core);
            pw_context_destroy(context);
            pw_thread_loop_destroy(loop);
        }
    }
};

struct Measure {
    double cpuStart = 0;
    std::uint64_t framesStart = 0;
    std::uint64_t keptStart = 0;
};

void report(const char* mode, const Measure& m, std::uint64_t frames, std::uint64_t kept) {
    const double cpu = cpuMilliseconds() - m.cpuStart;
    const std::uint64_t delivered = frames - m.framesStart;
    std::printf("%s %llu %llu %.1f %.1f\n", mode, static_cast<unsigned long long>(delivered),
                static_cast<unsigned long long>(kept - m.keptStart), cpu,
                delivered ? cpu * 1000.0 / static_cast<double>(delivered) : 0.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool bare = args.contains(QStringLiteral("--bare"));
    int seconds = 10;
    QString savePath;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--seconds") && i + 1 < args.size()) {
            seconds = args[++i].toInt();
        } else if (args[i] == QStringLiteral("--save-frame") && i + 1 < args.size()) {
            savePath = args[++i];
        }
    }
    Measure measure;
    QTimer stop;
    stop.setSingleShot(true);

    if (bare) {
        auto consumer = std::make_unique<BareConsumer>();
        platform::PortalScreenCast cast(QDBusConnection::sessionBus());
        QObject::connect(
            &cast, &platform::PortalScreenCast::failed, [](const platform::ScreenReason& why) {
                std::fprintf(stderr, "share failed: %s\n", qPrintable(screenReasonText(why)));
                QCoreApplication::exit(1);
            });
        QObject::connect(&cast, &platform::PortalScreenCast::shared,
                         [&](int fd, const platform::PortalStream& stream, const QString&) {
                             consumer->start(fd, stream.nodeId);
                         });
        cast.start({});
        // Measure from the first frame on, as for the source.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (consumer->frames > 0 && !stop.isActive()) {
                measure = {cpuMilliseconds(), consumer->frames.load(), 0};
                stop.start(seconds * 1000);
                poll.stop();
            }
        });
        poll.start(5);
        QObject::connect(&stop, &QTimer::timeout, [&] {
            report("bare", measure, consumer->frames, 0);
            QCoreApplication::quit();
        });
        const int status = app.exec();
        consumer.reset();
        return status;
    }

    platform::PortalScreenSource source({});
    std::uint64_t kept = 0;
    platform::Image last;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        last = source.composedImage({});
        const std::optional<platform::RectF> changed = source.changedInLastGrab();
        if (changed && !(*changed == platform::RectF{})) {
            ++kept;
        }
        if (!stop.isActive() && !last.isEmpty()) {
            measure = {cpuMilliseconds(), source.framesDelivered(), kept};
            stop.start(seconds * 1000);
        }
    });
    tick.start(1000 / 30);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        report("source", measure, source.framesDelivered(), kept);
        if (!savePath.isEmpty() && !last.isEmpty()) {
            QImage(last.bits(), last.pixelWidth(), last.pixelHeight(), last.stride(),
                   QImage::Format_ARGB32_Premultiplied)
                .save(savePath);
        }
        QCoreApplication::quit();
    });
    return app.exec();
}
