#include "platform/x11/X11SharedFramePool.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include <xcb/shm.h>
#include <QtGlobal>

#include "platform/Log.h"
#include "platform/qt/OwnerThread.h"
#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

// Enough for the frame on show, the one before it and the recording's packing backlog, within
// a memory bound that a 4K screen still fits in a few times.
constexpr int kMaxFrames = 12;
constexpr std::size_t kMaxBytes = std::size_t{256} << 20;
constexpr int kMinFrames = 3;
// Free frames kept for the next grabs; more are given back to the system.
constexpr int kKeptFree = 3;

bool has32BitPixmaps(const xcb_setup_t* setup) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == 32) {
            return formats.data->bits_per_pixel == 32;
        }
    }
    return false;
}

struct FrameSlot {
    std::uint8_t* memory = nullptr;  // null: the slot is unused
    int width = 0;
    int height = 0;
    xcb_shm_seg_t segment = 0;
    xcb_pixmap_t pixmap = 0;
    xcb_render_picture_t picture = 0;
    xcb_xfixes_region_t stale = 0;
    bool held = false;
};

// A new shared frame, all of it stale; nothing when there is no shared memory to be had now,
// or when the server refuses it (then `refused` is set).
std::optional<FrameSlot> createSlot(xcb_connection_t* connection, xcb_window_t root,
                                    xcb_render_pictformat_t argbFormat, int width, int height,
                                    bool* refused);

}  // namespace

struct X11SharedFramePool::Control {
    using Slot = FrameSlot;
    std::mutex mutex;
    std::vector<Slot> slots;
    bool closed = false;  // the pool is gone: whoever lets go of a frame last unmaps it

    // Caller holds the mutex; the slot is not held.
    void destroy(xcb_connection_t* connection, Slot& slot) {
        xcb_xfixes_destroy_region(connection, slot.stale);
        xcb_render_free_picture(connection, slot.picture);
        xcb_free_pixmap(connection, slot.pixmap);
        xcb_shm_detach(connection, slot.segment);
        shmdt(slot.memory);
        slot = Slot{};
    }

    void release(std::size_t index) {
        std::lock_guard lock(mutex);
        Slot& slot = slots[index];
        if (closed) {
            shmdt(slot.memory);
            slot = Slot{};
            return;
        }
        slot.held = false;
    }
};

std::unique_ptr<X11SharedFramePool> X11SharedFramePool::create(xcb_connection_t* connection,
                                                               xcb_window_t root,
                                                               xcb_render_pictformat_t argbFormat) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!argbFormat || !extension || !extension->present ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || !has32BitPixmaps(setup)) {
        return nullptr;
    }
    X11Reply<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
    if (!version || !version->shared_pixmaps ||
        version->pixmap_format != XCB_IMAGE_FORMAT_Z_PIXMAP) {
        return nullptr;
    }
    return std::unique_ptr<X11SharedFramePool>(
        new X11SharedFramePool(connection, root, argbFormat));
}

X11SharedFramePool::X11SharedFramePool(xcb_connection_t* connection, xcb_window_t root,
                                       xcb_render_pictformat_t argbFormat)
    : connection_(connection),
      root_(root),
      argbFormat_(argbFormat),
      control_(std::make_shared<Control>()) {}

X11SharedFramePool::~X11SharedFramePool() {
    std::lock_guard lock(control_->mutex);
    for (Control::Slot& slot : control_->slots) {
        if (!slot.memory) {
            continue;
        }
        if (!slot.held) {
            control_->destroy(connection_, slot);
            continue;
        }
        // The server lets go of it now; the memory stays mapped for its holder.
        xcb_xfixes_destroy_region(connection_, slot.stale);
        xcb_render_free_picture(connection_, slot.picture);
        xcb_free_pixmap(connection_, slot.pixmap);
        xcb_shm_detach(connection_, slot.segment);
    }
    control_->closed = true;
    xcb_flush(connection_);
}

X11SharedFramePool::Frame X11SharedFramePool::acquire(int width, int height) {
    assertMainThread();
    if (refused_ || width <= 0 || height <= 0) {
        return {};
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    const int limit = std::max(kMinFrames, std::min<int>(kMaxFrames, kMaxBytes / bytes));
    int live = 0;
    {
        std::lock_guard lock(control_->mutex);
        int free = 0;
        std::size_t chosen = control_->slots.size();
        for (std::size_t i = 0; i < control_->slots.size(); ++i) {
            Control::Slot& slot = control_->slots[i];
            if (!slot.memory || slot.held) {
                live += slot.memory != nullptr;
                continue;
            }
            // Frames of a former screen size, and free frames beyond the few kept, go.
            if (slot.width != width || slot.height != height || free >= kKeptFree) {
                control_->destroy(connection_, slot);
                continue;
            }
            ++live;
            ++free;
            if (chosen == control_->slots.size()) {
                chosen = i;
            }
        }
        if (chosen < control_->slots.size()) {
            return lend(chosen);
        }
    }
    if (live >= limit) {
        return {};
    }
    std::optional<FrameSlot> slot =
        createSlot(connection_, root_, argbFormat_, width, height, &refused_);
    if (!slot) {
        return {};
    }
    std::lock_guard lock(control_->mutex);
    auto unused = std::find_if(control_->slots.begin(), control_->slots.end(),
                               [](const Control::Slot& s) { return s.memory == nullptr; });
    if (unused == control_->slots.end()) {
        unused = control_->slots.insert(unused, *slot);
    } else {
        *unused = *slot;
    }
    return lend(static_cast<std::size_t>(unused - control_->slots.begin()));
}

// Caller holds the mutex; the slot is free.
X11SharedFramePool::Frame X11SharedFramePool::lend(std::size_t index) {
    Control::Slot& slot = control_->slots[index];
    slot.held = true;
    // The pool's control block outlives the pool while frames are out.
    auto control = control_;
    return Frame{
        slot.picture, slot.stale,
        std::shared_ptr<const std::uint8_t>(
            slot.memory, [control, index](const std::uint8_t*) { control->release(index); })};
}

namespace {

std::optional<FrameSlot> createSlot(xcb_connection_t* connection, xcb_window_t root,
                                    xcb_render_pictformat_t argbFormat, int width, int height,
                                    bool* refused) {
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return std::nullopt;  // out of shared memory for now; the caller reads another way
    }
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return std::nullopt;
    }
    FrameSlot slot;
    slot.memory = static_cast<std::uint8_t*>(memory);
    slot.width = width;
    slot.height = height;
    slot.segment = xcb_generate_id(connection);
    slot.pixmap = xcb_generate_id(connection);
    const auto attached =
        xcb_shm_attach_checked(connection, slot.segment, static_cast<std::uint32_t>(id), 0);
    const auto created = xcb_shm_create_pixmap_checked(
        connection, slot.pixmap, root, static_cast<std::uint16_t>(width),
        static_cast<std::uint16_t>(height), 32, slot.segment, 0);
    X11Reply<xcb_generic_error_t> attachError(xcb_request_check(connection, attached));
    X11Reply<xcb_generic_error_t> pixmapError(xcb_request_check(connection, created));
    // Marked for removal now: the memory goes with the last detach, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    if (attachError || pixmapError) {
        if (!attachError) {
            xcb_shm_detach(connection, slot.segment);
        }
        shmdt(memory);
        // A remote server, or one that will not map our memory: it will not change its mind.
        *refused = true;
        qCWarning(lcPlatform,
                  "Screen capture: the X server refused shared pixmaps; frames are copied.");
        return std::nullopt;
    }
    slot.picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, slot.picture, slot.pixmap, argbFormat, 0, nullptr);
    slot.stale = xcb_generate_id(connection);
    const xcb_rectangle_t all{0, 0, static_cast<std::uint16_t>(width),
                              static_cast<std::uint16_t>(height)};
    xcb_xfixes_create_region(connection, slot.stale, 1, &all);
    return slot;
}

}  // namespace

void X11SharedFramePool::addStale(xcb_xfixes_region_t changed) {
    std::lock_guard lock(control_->mutex);
    for (const Control::Slot& slot : control_->slots) {
        if (slot.memory) {
            xcb_xfixes_union_region(connection_, slot.stale, changed, slot.stale);
        }
    }
}

int X11SharedFramePool::frameCount() const {
    std::lock_guard lock(control_->mutex);
    return static_cast<int>(std::count_if(control_->slots.begin(), control_->slots.end(),
                                          [](const Control::Slot& s) { return s.memory; }));
}

}  // namespace platform
