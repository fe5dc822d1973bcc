#include <xcb/xfixes.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "X11TestSupport.h"
#include "platform/PointerImage.h"
#include "platform/x11/X11Reply.h"
#include "platform/x11/X11ScreenSource.h"
#include "support/Wait.h"

namespace {

using platform::Image;
using platform::PointerImage;
using platform::X11ScreenSource;

// The pointer moves server-wide, so each test has a server of its own.
class X11PointerTest : public ::testing::TestWithParam<X11ScreenSource::FrameMemory> {
  protected:
    void SetUp() override {
        server_ = std::make_unique<x11test::PrivateServer>();
        if (!server_->ok()) {
            GTEST_SKIP() << server_->failure();
        }
        client_ = std::make_unique<x11test::TestClient>(server_->display());
        ASSERT_TRUE(client_->ok());
        source_ = std::make_unique<X11ScreenSource>(server_->display(), GetParam());
        ASSERT_TRUE(source_->unavailableReason().empty()) << source_->unavailableReason().key;
        ASSERT_TRUE(source_->canShowPointer());
        backdrop_ =
            client_->create({.x = 0, .y = 0, .width = 640, .height = 480, .colour = 0x3070b0});
        ASSERT_TRUE(client_->waitViewable(backdrop_));
    }
    void TearDown() override {
        source_.reset();
        client_.reset();
        server_.reset();
    }

    void movePointer(int x, int y) {
        xcb_warp_pointer(client_->connection(), XCB_NONE, client_->root(), 0, 0, 0, 0, x, y);
        client_->settle();
    }

    // A grab once the screen has settled: the next grab is the same picture.
    Image settledGrab() {
        Image grab;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            const Image before = source_->composedImage({backdrop_});
            grab = source_->composedImage({backdrop_});
            return grab.sharesPixelsWith(before);
        }));
        return grab;
    }

    PointerImage serverPointer() {
        xcb_connection_t* connection = client_->connection();
        platform::X11Reply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, 5, 0), nullptr));
        platform::X11Reply<xcb_xfixes_get_cursor_image_reply_t> reply(
            xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection),
                                              nullptr));
        PointerImage pointer;
        if (reply) {
            const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
            pointer = {
                reply->width, reply->height, reply->xhot, reply->yhot,
                std::vector<std::uint32_t>(
                    pixels, pixels + xcb_xfixes_get_cursor_image_cursor_image_length(reply.get()))};
        }
        return pointer;
    }

    // `plain` with the server's pointer drawn at (x, y).
    std::vector<std::uint8_t> withPointerAt(const Image& plain, int x, int y) {
        std::vector<std::uint8_t> pixels(plain.bits(),
                                         plain.bits() + plain.stride() * plain.pixelHeight());
        platform::composePointer(pixels.data(), plain.pixelWidth(), plain.pixelHeight(),
                                 plain.stride(), serverPointer(), x, y);
        return pixels;
    }

    static bool samePixels(const Image& image, const std::vector<std::uint8_t>& pixels) {
        return pixels.size() == static_cast<std::size_t>(image.stride()) * image.pixelHeight() &&
               std::memcmp(image.bits(), pixels.data(), pixels.size()) == 0;
    }

    std::unique_ptr<x11test::PrivateServer> server_;
    std::unique_ptr<x11test::TestClient> client_;
    std::unique_ptr<X11ScreenSource> source_;
    xcb_window_t backdrop_ = 0;
};

TEST_P(X11PointerTest, GrabsShowThePointerOnlyWhenAskedWhereItIs) {
    const PointerImage pointer = serverPointer();
    ASSERT_FALSE(pointer.isEmpty());
    movePointer(200, 150);
    const Image plain = settledGrab();
    // Without the option the pointer is nowhere in the frame.
    EXPECT_TRUE(x11test::areaHas(plain, 0, 0, 640, 480, 0x3070b0));

    source_->setShowsPointer(true);
    const Image shown = source_->composedImage({backdrop_});
    EXPECT_FALSE(shown.sharesPixelsWith(plain));
    const std::vector<std::uint8_t> expected = withPointerAt(plain, 200, 150);
    EXPECT_TRUE(samePixels(shown, expected));
    EXPECT_FALSE(samePixels(shown, withPointerAt(plain, 0, 0)));  // the pointer drew something
    // Nothing moved: the same grab again.
    EXPECT_TRUE(source_->composedImage({backdrop_}).sharesPixelsWith(shown));

    source_->setShowsPointer(false);
    const Image hidden = source_->composedImage({backdrop_});
    EXPECT_FALSE(hidden.sharesPixelsWith(shown));
    EXPECT_TRUE(x11test::areaHas(hidden, 0, 0, 640, 480, 0x3070b0));
}

// Frames reused from a pool must lose the pointer where it was; the change covers both places.
TEST_P(X11PointerTest, MovingOnlyThePointerGivesANewGrab) {
    movePointer(100, 100);
    const Image plain = settledGrab();
    source_->setShowsPointer(true);
    Image last = source_->composedImage({backdrop_});
    const int places[][2] = {{300, 200}, {0, 0}, {639, 479}, {100, 100}, {101, 100}, {300, 200}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place[0] << "," << place[1]);
        movePointer(place[0], place[1]);
        const Image moved = source_->composedImage({backdrop_});
        EXPECT_FALSE(moved.sharesPixelsWith(last));
        EXPECT_TRUE(samePixels(moved, withPointerAt(plain, place[0], place[1])));
        const std::optional<platform::RectF> change = source_->changedInLastGrab();
        ASSERT_TRUE(change.has_value());
        const PointerImage pointer = serverPointer();
        const platform::PixelRect box = platform::pointerBox(pointer, place[0], place[1], 640, 480);
        EXPECT_LE(change->x, box.x);
        EXPECT_LE(change->y, box.y);
        EXPECT_GE(change->x + change->width, box.x + box.width);
        EXPECT_GE(change->y + change->height, box.y + box.height);
        last = moved;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameMemory, X11PointerTest,
                         ::testing::Values(X11ScreenSource::FrameMemory::SharedWithServer,
                                           X11ScreenSource::FrameMemory::Copied),
                         [](const ::testing::TestParamInfo<X11ScreenSource::FrameMemory>& info) {
                             return info.param == X11ScreenSource::FrameMemory::SharedWithServer
                                        ? "SharedFrames"
                                        : "CopiedFrames";
                         });

}  // namespace
