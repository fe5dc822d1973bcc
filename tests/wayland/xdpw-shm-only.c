// Preloaded into xdg-desktop-portal-wlr 0.7 for the test session. On a compositor that renders
// with pixman (no DMA-BUF), wlroots' screencopy never sends linux_dmabuf, and that portal then
// refuses to start a cast. This wraps the screencopy frame listener and, when a frame's
// buffer_done comes without linux_dmabuf, first reports one describing the shm buffer; the
// portal then offers PipeWire shared-memory buffers as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <string.h>

struct wl_proxy;
const char *wl_proxy_get_class(struct wl_proxy *proxy);
typedef void (*handler)(void);
typedef int (*add_listener_fn)(struct wl_proxy *, handler *, void *);
typedef void (*buffer_event)(void *, struct wl_proxy *, uint32_t, uint32_t, uint32_t, uint32_t);
typedef void (*dmabuf_event)(void *, struct wl_proxy *, uint32_t, uint32_t, uint32_t);
typedef void (*done_event)(void *, struct wl_proxy *);

// zwlr_screencopy_frame_v1 events, in protocol order
enum { BUFFER, FLAGS, READY, FAILED, DAMAGE, LINUX_DMABUF, BUFFER_DONE, EVENT_COUNT };

static handler *portal_listener;  // the portal uses one listener table for every frame
static handler wrapped[EVENT_COUNT];
static uint32_t shm_format, shm_width, shm_height;
static int got_dmabuf;

// wl_shm formats are DRM fourccs except the first two
static uint32_t fourcc_of(uint32_t shm) {
    if (shm == 0) return 0x34325241;  // ARGB8888
    if (shm == 1) return 0x34325258;  // XRGB8888
    return shm;
}

static void on_buffer(void *data, struct wl_proxy *frame, uint32_t format, uint32_t width,
                      uint32_t height, uint32_t stride) {
    shm_format = format;
    shm_width = width;
    shm_height = height;
    got_dmabuf = 0;
    ((buffer_event)portal_listener[BUFFER])(data, frame, format, width, height, stride);
}

static void on_linux_dmabuf(void *data, struct wl_proxy *frame, uint32_t format, uint32_t width,
                            uint32_t height) {
    got_dmabuf = 1;
    ((dmabuf_event)portal_listener[LINUX_DMABUF])(data, frame, format, width, height);
}

static void on_buffer_done(void *data, struct wl_proxy *frame) {
    if (!got_dmabuf && portal_listener[LINUX_DMABUF])
        ((dmabuf_event)portal_listener[LINUX_DMABUF])(data, frame, fourcc_of(shm_format),
                                                      shm_width, shm_height);
    ((done_event)portal_listener[BUFFER_DONE])(data, frame);
}

int wl_proxy_add_listener(struct wl_proxy *proxy, handler *implementation, void *data) {
    static add_listener_fn next;
    if (!next) next = (add_listener_fn)dlsym(RTLD_NEXT, "wl_proxy_add_listener");
    const char *name = wl_proxy_get_class(proxy);
    if (name && strcmp(name, "zwlr_screencopy_frame_v1") == 0 &&
        (!portal_listener || portal_listener == implementation)) {
        if (!portal_listener) {
            portal_listener = implementation;
            memcpy(wrapped, implementation, sizeof wrapped);
            wrapped[BUFFER] = (handler)on_buffer;
            wrapped[LINUX_DMABUF] = (handler)on_linux_dmabuf;
            wrapped[BUFFER_DONE] = (handler)on_buffer_done;
        }
        return next(proxy, wrapped, data);
    }
    return next(proxy, implementation, data);
}
