#include "platform/wayland/PipeWireStream.h"

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/FrameBufferPool.h"
#include "platform/wayland/StreamDamage.h"
#include "platform/wayland/StreamPixels.h"

namespace platform {

namespace {

constexpr int kMaxDamageRects = 16;

std::optional<StreamPixelFormat> pixelFormatOf(std::uint32_t spaFormat) {
    switch (spaFormat) {
        case SPA_VIDEO_FORMAT_BGRx:
            return StreamPixelFormat::BGRx;
        case SPA_VIDEO_FORMAT_BGRA:
            return StreamPixelFormat::BGRA;
        case SPA_VIDEO_FORMAT_RGBx:
            return StreamPixelFormat::RGBx;
        case SPA_VIDEO_FORMAT_RGBA:
            return StreamPixelFormat::RGBA;
        case SPA_VIDEO_FORMAT_xRGB:
            return StreamPixelFormat::xRGB;
        case SPA_VIDEO_FORMAT_xBGR:
            return StreamPixelFormat::xBGR;
        default:
            return std::nullopt;
    }
}

void initialisePipeWireOnce() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

const spa_pod* formatsWanted(spa_pod_builder* builder) {
    spa_rectangle defaultSize{1920, 1080};
    spa_rectangle minSize{1, 1};
    spa_rectangle maxSize{16384, 16384};
    spa_fraction defaultRate{0, 1};
    spa_fraction minRate{0, 1};
    spa_fraction maxRate{1000, 1};
    return static_cast<const spa_pod*>(spa_pod_builder_add_object(
        builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
        SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(7, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                               SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA,
                               SPA_VIDEO_FORMAT_xRGB, SPA_VIDEO_FORMAT_xBGR),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate,
        SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate)));
}

}  // namespace

struct PipeWireStream::State {
    Callbacks callbacks;
    SizeF pointSize;
    std::string problem;

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    pw_registry* registry = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    spa_hook registryListener{};
    std::uint32_t nodeId = 0;

    // PipeWire's thread only.
    std::optional<StreamPixelFormat> format;
    int width = 0;
    int height = 0;
    std::shared_ptr<FrameBufferPool> pool = FrameBufferPool::create(3);
    bool sawFrame = false;
    std::atomic<bool> endedSent{false};

    // The slot, shared with the taking thread.
    mutable std::mutex slotMutex;
    Image newest;
    bool newestIsNew = false;
    StreamDamage damage;
    std::uint64_t delivered = 0;
    std::uint64_t taken = 0;
    SizeF agreedSize;

    void connect(int fd, std::uint32_t nodeId);
    void disconnect();
    void onFormat(const spa_pod* param);
    void onProcess();
    void onEnded(const std::string& reason);
    bool readBuffer(pw_buffer* buffer, bool convert);

    static void onStreamStateChanged(void* data, pw_stream_state, pw_stream_state state,
                                     const char* error) {
        auto* d = static_cast<State*>(data);
        if (state == PW_STREAM_STATE_ERROR) {
            d->onEnded(error ? error : "the stream failed");
        } else if (state == PW_STREAM_STATE_UNCONNECTED) {
            d->onEnded("the stream was disconnected");
        }
    }
    static void onStreamParamChanged(void* data, std::uint32_t id, const spa_pod* param) {
        if (param && id == SPA_PARAM_Format) {
            static_cast<State*>(data)->onFormat(param);
        }
    }
    static void onStreamProcess(void* data) { static_cast<State*>(data)->onProcess(); }
    static void onCoreError(void* data, std::uint32_t id, int, int res, const char* message) {
        if (id == PW_ID_CORE && res == -EPIPE) {
            static_cast<State*>(data)->onEnded(message ? message : "PipeWire went away");
        }
    }
    // A stream whose node went away only pauses: the node's removal is what says the share ended.
    static void onGlobalRemoved(void* data, std::uint32_t id) {
        auto* d = static_cast<State*>(data);
        if (id == d->nodeId) {
            d->onEnded("the shared stream went away");
        }
    }
    static const pw_registry_events& registryEvents() {
        static const pw_registry_events events = [] {
            pw_registry_events e{};
            e.version = PW_VERSION_REGISTRY_EVENTS;
            e.global_remove = onGlobalRemoved;
            return e;
        }();
        return events;
    }
    static const pw_stream_events& streamEvents() {
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = onStreamStateChanged;
            e.param_changed = onStreamParamChanged;
            e.process = onStreamProcess;
            return e;
        }();
        return events;
    }
    static const pw_core_events& coreEvents() {
        static const pw_core_events events = [] {
            pw_core_events e{};
            e.version = PW_VERSION_CORE_EVENTS;
            e.error = onCoreError;
            return e;
        }();
        return events;
    }
};

void PipeWireStream::State::connect(int fd, std::uint32_t nodeId) {
    initialisePipeWireOnce();
    loop = pw_thread_loop_new("vantelo-screen", nullptr);
    if (!loop) {
        ::close(fd);
        problem = "PipeWire's thread could not be made";
        return;
    }
    context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
    if (!context || pw_thread_loop_start(loop) < 0) {
        ::close(fd);
        problem = "PipeWire could not be started";
        return;
    }
    pw_thread_loop_lock(loop);
    core = pw_context_connect_fd(context, fd, nullptr, 0);  // owns fd, even on failure
    if (!core) {
        pw_thread_loop_unlock(loop);
        problem = "the connection to PipeWire failed";
        return;
    }
    pw_core_add_listener(core, &coreListener, &coreEvents(), this);
    this->nodeId = nodeId;
    registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
    if (registry) {
        pw_registry_add_listener(registry, &registryListener, &registryEvents(), this);
    }
    stream = pw_stream_new(core, "Vantelo screen",
                           pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                             "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!stream) {
        pw_thread_loop_unlock(loop);
        problem = "the PipeWire stream could not be made";
        return;
    }
    pw_stream_add_listener(stream, &streamListener, &streamEvents(), this);
    std::uint8_t podBuffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(podBuffer, sizeof podBuffer);
    const spa_pod* params[] = {formatsWanted(&builder)};
    const int result = pw_stream_connect(
        stream, PW_DIRECTION_INPUT, nodeId,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
        params, 1);
    pw_thread_loop_unlock(loop);
    if (result < 0) {
        problem = "the PipeWire stream could not be connected";
    }
}

void PipeWireStream::State::disconnect() {
    if (loop) {
        pw_thread_loop_stop(loop);
    }
    // The loop's thread has ended: nothing runs a callback any more.
    if (stream) {
        spa_hook_remove(&streamListener);
        pw_stream_destroy(stream);
    }
    if (registry) {
        spa_hook_remove(&registryListener);
        pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
    }
    if (core) {
        spa_hook_remove(&coreListener);
        pw_core_disconnect(core);
    }
    if (context) {
        pw_context_destroy(context);
    }
    if (loop) {
        pw_thread_loop_destroy(loop);
    }
}

void PipeWireStream::State::onFormat(const spa_pod* param) {
    std::uint32_t mediaType = 0;
    std::uint32_t mediaSubtype = 0;
    spa_video_info_raw raw{};
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 ||
        mediaType != SPA_MEDIA_TYPE_video || mediaSubtype != SPA_MEDIA_SUBTYPE_raw ||
        spa_format_video_raw_parse(param, &raw) < 0) {
        return;
    }
    format = pixelFormatOf(raw.format);
    width = static_cast<int>(raw.size.width);
    height = static_cast<int>(raw.size.height);
    {
        std::lock_guard lock(slotMutex);
        agreedSize = {static_cast<double>(width), static_cast<double>(height)};
    }
    std::uint8_t podBuffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(podBuffer, sizeof podBuffer);
    const spa_pod* params[3];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
        SPA_POD_Id(SPA_META_Header), SPA_PARAM_META_size,
        SPA_POD_Int(static_cast<int>(sizeof(spa_meta_header)))));
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
        SPA_POD_Id(SPA_META_VideoDamage), SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(static_cast<int>(sizeof(spa_meta_region) * kMaxDamageRects),
                                 static_cast<int>(sizeof(spa_meta_region)),
                                 static_cast<int>(sizeof(spa_meta_region) * kMaxDamageRects))));
    pw_stream_update_params(stream, params, 3);
}

// Reads one buffer into the slot (converting its picture when `convert`, else only noting its
// damage for the picture that follows it). False when it holds no usable picture.
bool PipeWireStream::State::readBuffer(pw_buffer* buffer, bool convert) {
    spa_buffer* spa = buffer->buffer;
    if (!format || width <= 0 || height <= 0 || spa->n_datas < 1) {
        return false;
    }
    const spa_data& data = spa->datas[0];
    if (!data.data || !data.chunk || data.chunk->size == 0 ||
        (data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED)) {
        return false;
    }
    if (auto* header = static_cast<spa_meta_header*>(
            spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)));
        header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED)) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t stride =
        data.chunk->stride > 0 ? static_cast<std::size_t>(data.chunk->stride) : rowBytes;
    const std::size_t offset = data.chunk->offset % data.maxsize;
    // The picture must lie inside the mapped memory, whatever the chunk claims.
    if (stride < rowBytes || offset + stride * (height - 1) + rowBytes > data.maxsize) {
        return false;
    }
    std::vector<PixelRect> rects;
    if (auto* meta = spa_buffer_find_meta(spa, SPA_META_VideoDamage)) {
        spa_meta_region* region;
        spa_meta_for_each(region, meta) {
            if (!spa_meta_region_is_valid(region)) {
                break;
            }
            rects.push_back({region->region.position.x, region->region.position.y,
                             static_cast<int>(region->region.size.width),
                             static_cast<int>(region->region.size.height)});
        }
    }
    Image image;
    if (convert) {
        const int targetStride = width * 4;
        std::shared_ptr<std::uint8_t> pixels =
            pool->acquire(static_cast<std::size_t>(targetStride) * height);
        convertToBgra(*format, static_cast<const std::uint8_t*>(data.data) + offset,
                      static_cast<int>(stride), pixels.get(), targetStride, width, height);
        image = Image::fromSharedBgra(width, height, targetStride, std::move(pixels));
        if (pointSize.width > 0 && pointSize.height > 0) {
            image = image.withSize(pointSize);
        }
    }
    std::lock_guard lock(slotMutex);
    damage.addFrame(width, height, rects);
    ++delivered;
    if (convert) {
        newest = std::move(image);
        newestIsNew = true;
    }
    return true;
}

void PipeWireStream::State::onProcess() {
    // Only the newest picture matters; older queued ones give back their damage.
    pw_buffer* newestBuffer = nullptr;
    while (pw_buffer* buffer = pw_stream_dequeue_buffer(stream)) {
        if (newestBuffer) {
            readBuffer(newestBuffer, false);
            pw_stream_queue_buffer(stream, newestBuffer);
        }
        newestBuffer = buffer;
    }
    if (!newestBuffer) {
        return;
    }
    const bool got = readBuffer(newestBuffer, true);
    pw_stream_queue_buffer(stream, newestBuffer);
    if (got && !sawFrame) {
        sawFrame = true;
        if (callbacks.firstFrame) {
            callbacks.firstFrame();
        }
    }
}

void PipeWireStream::State::onEnded(const std::string& reason) {
    if (endedSent.exchange(true)) {
        return;
    }
    if (callbacks.ended) {
        callbacks.ended(reason);
    }
}

PipeWireStream::PipeWireStream(int remoteFd, std::uint32_t nodeId, SizeF pointSize,
                               Callbacks callbacks)
    : d_(std::make_unique<State>()) {
    d_->callbacks = std::move(callbacks);
    d_->pointSize = pointSize;
    d_->connect(remoteFd, nodeId);
}

PipeWireStream::~PipeWireStream() {
    d_->endedSent = true;  // going away on purpose is no news
    d_->disconnect();
}

std::string PipeWireStream::startProblem() const {
    return d_->problem;
}

std::optional<StreamFrame> PipeWireStream::takeNewest() {
    std::lock_guard lock(d_->slotMutex);
    if (!d_->newestIsNew) {
        return std::nullopt;
    }
    d_->newestIsNew = false;
    ++d_->taken;
    return StreamFrame{d_->newest, d_->damage.take()};
}

SizeF PipeWireStream::pixelSize() const {
    std::lock_guard lock(d_->slotMutex);
    return d_->agreedSize;
}

std::uint64_t PipeWireStream::framesDelivered() const {
    std::lock_guard lock(d_->slotMutex);
    return d_->delivered;
}

std::uint64_t PipeWireStream::framesTaken() const {
    std::lock_guard lock(d_->slotMutex);
    return d_->taken;
}

}  // namespace platform
