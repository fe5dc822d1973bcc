#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "platform/x11/X11GlobalShortcuts.h"

namespace {

TEST(X11KeyGrab, KeysAndModifiersAsTheServerGrabsThem) {
    using platform::X11KeyGrab;
    struct Case {
        const char* keys;
        std::optional<X11KeyGrab> grab;
    } cases[] = {
        {"Ctrl+Alt+R", X11KeyGrab{'r', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1}},
        {"Ctrl+Alt+P", X11KeyGrab{'p', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1}},
        {"Shift+Meta+5", X11KeyGrab{'5', XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4}},
        {"F9", X11KeyGrab{0xffc6, 0}},
        {"Ctrl+F12", X11KeyGrab{0xffc9, XCB_MOD_MASK_CONTROL}},
        {"Ctrl+Alt+R, Ctrl+X", X11KeyGrab{'r', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1}},
        {"", std::nullopt},
        {"Ctrl+Alt+Space", std::nullopt},
        {"no such key", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(platform::x11KeyGrabFor(QKeySequence::fromString(QString::fromLatin1(c.keys),
                                                                   QKeySequence::PortableText)),
                  c.grab);
    }
}

}  // namespace
