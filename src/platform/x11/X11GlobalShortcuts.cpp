#include "platform/x11/X11GlobalShortcuts.h"

#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <QtGlobal>

#include "platform/Log.h"
#include "platform/x11/X11Reply.h"

namespace platform {

namespace {

constexpr std::uint32_t kKeysymF1 = 0xffbe;
// Caps Lock and Num Lock (Mod2 on nearly every layout) must not stop a shortcut.
constexpr std::uint16_t kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                        XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t kIgnoredMasks = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
constexpr std::uint8_t kBadAccess = 10;

std::optional<std::uint32_t> keysymFor(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::uint32_t>('a' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<std::uint32_t>('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return kKeysymF1 + static_cast<std::uint32_t>(key - Qt::Key_F1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<X11KeyGrab> x11KeyGrabFor(const QKeySequence& keys) {
    if (keys.isEmpty()) {
        return std::nullopt;
    }
    const QKeyCombination combination = keys[0];
    const std::optional<std::uint32_t> keysym = keysymFor(combination.key());
    if (!keysym) {
        return std::nullopt;
    }
    const Qt::KeyboardModifiers qt = combination.keyboardModifiers();
    std::uint16_t modifiers = 0;
    const struct {
        Qt::KeyboardModifier qt;
        std::uint16_t x11;
    } table[] = {{Qt::ControlModifier, XCB_MOD_MASK_CONTROL},
                 {Qt::AltModifier, XCB_MOD_MASK_1},
                 {Qt::ShiftModifier, XCB_MOD_MASK_SHIFT},
                 {Qt::MetaModifier, XCB_MOD_MASK_4}};
    for (const auto& row : table) {
        if (qt.testFlag(row.qt)) {
            modifiers |= row.x11;
        }
    }
    return X11KeyGrab{*keysym, modifiers};
}

X11GlobalShortcuts::X11GlobalShortcuts(std::vector<GlobalShortcut> shortcuts, QObject* parent)
    : QObject(parent) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        qCWarning(lcPlatform, "no X display for the global shortcuts; they are off");
        return;
    }
    connection_ = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    root_ = screens.data->root;
    grabAll(std::move(shortcuts));
    notifier_ =
        new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &X11GlobalShortcuts::readEvents);
}

X11GlobalShortcuts::~X11GlobalShortcuts() {
    if (connection_) {
        // Closing the connection also releases its grabs.
        xcb_disconnect(connection_);
    }
}

std::vector<QString> X11GlobalShortcuts::grabbed() const {
    std::vector<QString> names;
    for (const Grab& grab : grabs_) {
        names.push_back(grab.shortcut.name);
    }
    return names;
}

std::optional<std::uint8_t> X11GlobalShortcuts::keycodeFor(std::uint32_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    X11Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!mapping) {
        return std::nullopt;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < perKeycode; ++column) {
            if (keysyms[code * perKeycode + column] == keysym) {
                return static_cast<std::uint8_t>(first + code);
            }
        }
    }
    return std::nullopt;
}

void X11GlobalShortcuts::grabAll(std::vector<GlobalShortcut> shortcuts) {
    for (GlobalShortcut& shortcut : shortcuts) {
        const QByteArray keysText = shortcut.keys.toString().toUtf8();
        const std::optional<X11KeyGrab> grab = x11KeyGrabFor(shortcut.keys);
        if (!grab) {
            if (!shortcut.keys.isEmpty()) {
                qCWarning(lcPlatform, "the global shortcut \"%s\" for %s cannot be used on X11",
                          keysText.constData(), qPrintable(shortcut.name));
            }
            continue;
        }
        const std::optional<std::uint8_t> keycode = keycodeFor(grab->keysym);
        if (!keycode) {
            qCWarning(lcPlatform, "no key on this keyboard gives the global shortcut \"%s\"",
                      keysText.constData());
            continue;
        }
        bool refused = false;
        for (std::uint16_t locks : kLockMasks) {
            const xcb_void_cookie_t cookie =
                xcb_grab_key_checked(connection_, 1, root_, grab->modifiers | locks, *keycode,
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            X11Reply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie));
            refused = refused || (error && error->error_code == kBadAccess);
        }
        if (refused) {
            for (std::uint16_t locks : kLockMasks) {
                xcb_ungrab_key(connection_, *keycode, root_, grab->modifiers | locks);
            }
            qCWarning(lcPlatform,
                      "the global shortcut \"%s\" for %s is held by another program; it "
                      "works only while Vantelo has the focus",
                      keysText.constData(), qPrintable(shortcut.name));
            continue;
        }
        grabs_.push_back({std::move(shortcut), *keycode, grab->modifiers});
    }
    xcb_flush(connection_);
}

void X11GlobalShortcuts::readEvents() {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
        X11Reply<xcb_generic_event_t> event(raw);
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_RELEASE) {
            // An auto-repeated key comes as a release and a press at the same time: the press
            // that follows is dropped with it, so a held shortcut fires once.
            const auto* release = reinterpret_cast<xcb_key_release_event_t*>(event.get());
            X11Reply<xcb_generic_event_t> next(xcb_poll_for_event(connection_));
            if (next && (next->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto* press = reinterpret_cast<xcb_key_press_event_t*>(next.get());
                if (press->detail == release->detail && press->time == release->time) {
                    continue;
                }
            }
            event = std::move(next);
            if (!event) {
                break;
            }
        }
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS) {
            continue;
        }
        const auto* press = reinterpret_cast<xcb_key_press_event_t*>(event.get());
        // Only the keyboard's modifiers; pointer buttons held do not matter.
        const auto modifiers = static_cast<std::uint16_t>(press->state & 0xff & ~kIgnoredMasks);
        for (const Grab& grab : grabs_) {
            if (grab.keycode == press->detail && grab.modifiers == modifiers) {
                grab.shortcut.action();
                break;
            }
        }
    }
    if (xcb_connection_has_error(connection_) != 0) {
        notifier_->setEnabled(false);
        qCWarning(lcPlatform, "the X display closed; the global shortcuts are off");
    }
}

}  // namespace platform
