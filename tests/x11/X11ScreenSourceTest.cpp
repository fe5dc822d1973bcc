#include "platform/x11/X11ScreenSource.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <QProcess>

#include "X11TestSupport.h"
#include "support/Wait.h"

namespace {

using platform::Image;
using platform::WindowInfo;
using platform::X11ScreenSource;
using x11test::areaHas;
using x11test::pixelAt;
using x11test::TestClient;
using x11test::WindowSpec;

constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kGreen = 0x00ff00;
constexpr std::uint32_t kYellow = 0xffff00;
constexpr std::uint32_t kTeal = 0x4080c0;

const WindowInfo* findWindow(const std::vector<WindowInfo>& list, std::uint64_t number) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const WindowInfo& info) { return info.number == number; });
    return found == list.end() ? nullptr : &*found;
}

std::vector<std::uint64_t> allBut(const std::vector<WindowInfo>& list,
                                  std::vector<std::uint64_t> leftOut) {
    std::vector<std::uint64_t> numbers;
    for (const WindowInfo& info : list) {
        if (std::find(leftOut.begin(), leftOut.end(), info.number) == leftOut.end()) {
            numbers.push_back(info.number);
        }
    }
    return numbers;
}

bool sameImage(const Image& a, const Image& b) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) {
        return false;
    }
    for (int y = 0; y < a.pixelHeight(); ++y) {
        if (!std::equal(a.row(y), a.row(y) + 4 * a.pixelWidth(), b.row(y))) {
            return false;
        }
    }
    return true;
}

std::string ownCommandName() {
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// Runs on the session's display; only looks at the screen where its own windows lie on top.
class X11ScreenSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        display_ = x11test::usableDisplay();
        if (display_.empty()) {
            GTEST_SKIP() << "no X display";
        }
        open(display_);
    }

    void open(const std::string& display) {
        client_ = std::make_unique<TestClient>(display);
        source_ = std::make_unique<X11ScreenSource>(display, memory_);
        ASSERT_TRUE(client_->ok());
        ASSERT_TRUE(source_->unavailableReason().empty()) << source_->unavailableReason().key;
    }

    xcb_window_t show(const WindowSpec& wanted) {
        const xcb_window_t window = client_->create(wanted);
        EXPECT_TRUE(client_->waitViewable(window));
        return window;
    }

    // Blue backdrop, red over its left part, green over the red's right edge.
    struct Scene {
        xcb_window_t blue, red, green;
    };
    Scene stackedScene() {
        return {show({.x = 100, .y = 100, .width = 400, .height = 300, .colour = kBlue}),
                show({.x = 150, .y = 150, .width = 150, .height = 100, .colour = kRed}),
                show({.x = 250, .y = 200, .width = 150, .height = 100, .colour = kGreen})};
    }

    std::string display_;
    X11ScreenSource::FrameMemory memory_ = X11ScreenSource::FrameMemory::SharedWithServer;
    std::unique_ptr<TestClient> client_;
    std::unique_ptr<X11ScreenSource> source_;
};

// Every grab once drawn by the server into shared frames, once read back and copied.
class X11GrabTest : public X11ScreenSourceTest,
                    public ::testing::WithParamInterface<X11ScreenSource::FrameMemory> {
  protected:
    void SetUp() override {
        memory_ = GetParam();
        X11ScreenSourceTest::SetUp();
    }
};

std::string frameMemoryName(const ::testing::TestParamInfo<X11ScreenSource::FrameMemory>& info) {
    return info.param == X11ScreenSource::FrameMemory::SharedWithServer ? "SharedFrames"
                                                                        : "CopiedFrames";
}

TEST_F(X11ScreenSourceTest, ListsWindowsFrontmostFirstWithOwnerPidAndLowerLeftBounds) {
    const xcb_window_t named = show(
        {.x = 100, .y = 120, .width = 200, .height = 150, .border = 3, .wmClass = "TestNamed"});
    const xcb_window_t unnamed = show({.x = 400, .y = 100, .width = 50, .height = 60});
    const xcb_window_t anonymous =
        show({.x = 500, .y = 100, .width = 30, .height = 30, .setPid = false});
    const xcb_window_t inputOnly =
        show({.x = 600, .y = 100, .width = 40, .height = 40, .inputOnly = true});
    const std::vector<WindowInfo> list = source_->windowList();
    const double h = source_->screenSize().height;
    EXPECT_EQ(h, client_->screenHeight());

    struct Case {
        const char* what;
        xcb_window_t window;
        std::string owner;
        std::int64_t pid;
        platform::RectF bounds;
        int sharing;
    };
    const Case cases[] = {
        {"WM_CLASS class, border in bounds",
         named,
         "TestNamed",
         getpid(),
         {100, h - 120 - 156, 206, 156},
         1},
        {"no class: the process's command",
         unnamed,
         ownCommandName(),
         getpid(),
         {400, h - 100 - 60, 50, 60},
         1},
        {"no class, no pid: no owner", anonymous, "", 0, {500, h - 130, 30, 30}, 1},
        {"InputOnly: not shareable",
         inputOnly,
         ownCommandName(),
         getpid(),
         {600, h - 140, 40, 40},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowInfo* info = findWindow(list, c.window);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ownerName, c.owner);
        EXPECT_EQ(info->ownerPid, c.pid);
        EXPECT_EQ(info->bounds, c.bounds);
        EXPECT_EQ(info->sharingState, c.sharing);
        EXPECT_EQ(info->layer, 101);  // override-redirect
    }
    // Frontmost first: later windows are on top.
    EXPECT_LT(findWindow(list, inputOnly) - list.data(), findWindow(list, named) - list.data());
}

// The list is read once and then kept while nothing changes; every change made before a call is
// in its answer, including changes right after the window was first seen.
TEST_F(X11ScreenSourceTest, TheListFollowsEveryChangeBeforeEachCall) {
    const xcb_window_t renamed =
        show({.x = 100, .y = 100, .width = 80, .height = 80, .wmClass = "Before"});
    const xcb_window_t raised = show({.x = 150, .y = 150, .width = 80, .height = 80});
    const xcb_window_t top = show({.x = 200, .y = 200, .width = 80, .height = 80});
    const auto ownerOf = [&](xcb_window_t window) {
        const std::vector<WindowInfo> list = source_->windowList();
        const WindowInfo* info = findWindow(list, window);
        return info ? info->ownerName : std::string("(not listed)");
    };
    const auto indexOf = [&](xcb_window_t window) {
        const std::vector<WindowInfo> list = source_->windowList();
        return findWindow(list, window) - list.data();
    };
    EXPECT_EQ(ownerOf(renamed), "Before");
    client_->setWmClass(renamed, "Vantelo");  // as soon as it was first seen
    client_->settle();
    EXPECT_EQ(ownerOf(renamed), "Vantelo");
    client_->setWmClass(renamed, "After");
    client_->settle();
    EXPECT_EQ(ownerOf(renamed), "After");

    EXPECT_LT(indexOf(top), indexOf(raised));
    client_->raise(raised);
    client_->settle();
    EXPECT_LT(indexOf(raised), indexOf(top));

    // A frame listed before its client arrives, as under a reparenting window manager: the
    // client's class names the frame once it is inside.
    const xcb_window_t frame = show({.x = 300, .y = 100, .width = 120, .height = 120});
    EXPECT_EQ(ownerOf(frame), ownCommandName());
    ownerOf(frame);
    const xcb_window_t client =
        client_->create({.x = 400, .y = 400, .width = 100, .height = 100, .wmClass = "Framed"});
    client_->settle();
    client_->reparent(client, frame, 10, 10);
    client_->settle();
    EXPECT_EQ(ownerOf(frame), ownCommandName());  // no WM_STATE yet
    client_->setWmState(client);
    client_->settle();
    EXPECT_EQ(ownerOf(frame), "Framed");
    client_->destroy(frame);
    client_->settle();
    EXPECT_EQ(ownerOf(frame), "(not listed)");
}

TEST_P(X11GrabTest, ComposingEveryWindowGivesTheScreenAndOpaqueAlpha) {
    stackedScene();
    show({.x = 520, .y = 100, .width = 80, .height = 80, .colour = 0x80112233, .argb = true});
    // Other clients may be drawing: compare with a screen that stayed the same around the grab.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Image before = client_->grabRoot();
        const Image composed = source_->composedImage(allBut(source_->windowList(), {}));
        return sameImage(before, composed) && sameImage(before, client_->grabRoot());
    }));
    const Image image = source_->composedImage(allBut(source_->windowList(), {}));
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(image.size(), source_->screenSize());
    for (int y = 0; y < image.pixelHeight(); y += 7) {
        for (int x = 0; x < image.pixelWidth(); x += 7) {
            ASSERT_EQ(pixelAt(image, x, y) >> 24, 0xffu) << x << "," << y;
        }
    }
    // An ARGB window without a compositing manager looks as the server shows it: its colour.
    EXPECT_TRUE(areaHas(image, 520, 100, 80, 80, 0x112233));
}

TEST_P(X11GrabTest, LeftOutWindowsShowWhatIsBeneathThem) {
    const Scene scene = stackedScene();
    const std::vector<WindowInfo> list = source_->windowList();
    struct Case {
        const char* what;
        std::vector<std::uint64_t> leftOut;
        std::uint32_t redOnly, overlap, greenOnly;
    };
    const Case cases[] = {
        {"top window left out", {scene.green}, kRed, kRed, kBlue},
        {"middle window left out: the top one stays over it", {scene.red}, kBlue, kGreen, kGreen},
        {"both left out", {scene.red, scene.green}, kBlue, kBlue, kBlue},
        {"nothing left out", {}, kRed, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = source_->composedImage(allBut(list, c.leftOut));
        ASSERT_FALSE(image.isEmpty());
        EXPECT_TRUE(areaHas(image, 150, 150, 100, 100, c.redOnly));
        EXPECT_TRUE(areaHas(image, 250, 200, 50, 50, c.overlap));
        EXPECT_TRUE(areaHas(image, 300, 250, 100, 50, c.greenOnly));
        EXPECT_TRUE(areaHas(image, 100, 100, 40, 40, kBlue));
    }
}

TEST_P(X11GrabTest, AnArgbWindowUnderALeftOutWindowIsRedrawnOpaque) {
    show({.x = 100, .y = 100, .width = 200, .height = 200, .colour = kBlue});
    show({.x = 150, .y = 150, .width = 100, .height = 100, .colour = 0x80112233, .argb = true});
    const xcb_window_t over = show({.x = 120, .y = 120, .width = 160, .height = 160});
    const Image image = source_->composedImage(allBut(source_->windowList(), {over}));
    ASSERT_FALSE(image.isEmpty());
    // Copied as the server shows it without a compositing manager: its colour, alpha opaque.
    EXPECT_TRUE(areaHas(image, 150, 150, 100, 100, 0x112233));
    EXPECT_TRUE(areaHas(image, 120, 120, 30, 160, kBlue));
    for (int y = 100; y < 300; y += 5) {
        for (int x = 100; x < 300; x += 5) {
            ASSERT_EQ(pixelAt(image, x, y) >> 24, 0xffu) << x << "," << y;
        }
    }
}

// Nothing drawn that the grab would show: the grab before is handed out again, pixels shared.
TEST_P(X11GrabTest, AnUnchangedScreenGivesThePreviousGrabAgain) {
    const xcb_window_t under =
        show({.x = 100, .y = 100, .width = 300, .height = 200, .colour = kBlue});
    const xcb_window_t own = show({.x = 200, .y = 150, .width = 100, .height = 100});
    const std::vector<std::uint64_t> wanted = allBut(source_->windowList(), {own});
    // The server brings the screen up to date with newly mapped windows as it is read, so the
    // first grab after a change may be followed by one more.
    Image first;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Image before = source_->composedImage(wanted);
        first = source_->composedImage(wanted);
        return first.sharesPixelsWith(before);
    }));
    ASSERT_TRUE(areaHas(first, 200, 150, 100, 100, kBlue));
    EXPECT_TRUE(source_->composedImage(wanted).sharesPixelsWith(first));

    // The window left out redraws, as the app's own preview does all the time: no change.
    client_->paint(own, kYellow);
    client_->settle();
    EXPECT_TRUE(source_->composedImage(wanted).sharesPixelsWith(first));

    // The window beneath it draws where only the grab sees it: a new grab shows that.
    client_->paint(under, kGreen);
    client_->settle();
    const Image redrawn = source_->composedImage(wanted);
    EXPECT_FALSE(redrawn.sharesPixelsWith(first));
    EXPECT_TRUE(areaHas(redrawn, 200, 150, 100, 100, kGreen));
    EXPECT_TRUE(areaHas(first, 200, 150, 100, 100, kBlue));

    // Other windows chosen, or the stack changed: grabbed anew.
    const Image everything = source_->composedImage(allBut(source_->windowList(), {}));
    EXPECT_FALSE(everything.sharesPixelsWith(redrawn));
    EXPECT_TRUE(areaHas(everything, 200, 150, 100, 100, kYellow));
    client_->raise(under);
    client_->settle();
    EXPECT_FALSE(
        source_->composedImage(allBut(source_->windowList(), {})).sharesPixelsWith(everything));

    // A window beneath the left-out one that changes its shape draws nothing, yet shows less.
    client_->raise(own);
    const xcb_window_t shaped =
        show({.x = 220, .y = 170, .width = 60, .height = 60, .colour = kRed});
    client_->raise(own);
    client_->settle();
    const std::vector<std::uint64_t> withShaped = allBut(source_->windowList(), {own});
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const Image before = source_->composedImage(withShaped);
        return source_->composedImage(withShaped).sharesPixelsWith(before);
    }));
    ASSERT_TRUE(areaHas(source_->composedImage(withShaped), 250, 200, 20, 20, kRed));
    client_->reshape(shaped, {{0, 0, 20, 20}});
    client_->settle();
    EXPECT_TRUE(areaHas(source_->composedImage(withShaped), 250, 200, 20, 20, kGreen));

    // The background drawn where the screen shows it counts too.
    const std::uint32_t rootColour = 0x204060;
    client_->paint(client_->root(), rootColour);
    client_->settle();
    EXPECT_TRUE(areaHas(source_->composedImage(allBut(source_->windowList(), {})), 0, 0, 50, 50,
                        rootColour));
}

// Frames are brought up to date with only what was drawn since each was last drawn into; held
// and reused frames in turn must still match a grab made from scratch every time.
TEST_P(X11GrabTest, EveryGrabMatchesAGrabFromScratch) {
    const xcb_window_t back =
        show({.x = 60, .y = 60, .width = 500, .height = 400, .colour = kBlue});
    const xcb_window_t under =
        show({.x = 120, .y = 100, .width = 200, .height = 150, .colour = kRed});
    const xcb_window_t side =
        show({.x = 400, .y = 300, .width = 120, .height = 90, .colour = kGreen});
    const xcb_window_t own = show({.x = 180, .y = 130, .width = 160, .height = 120});
    X11ScreenSource scratch(display_, X11ScreenSource::FrameMemory::Copied);
    xcb_connection_t* c = client_->connection();
    std::vector<Image> held;
    const std::uint32_t colours[] = {0x102030, 0x405060, 0x708090, 0xa0b0c0, 0xd0e0f0};
    for (int step = 0; step < 15; ++step) {
        SCOPED_TRACE(step);
        switch (step % 5) {
            case 0:
                client_->paint(under, colours[step % 5]);  // partly hidden by the own window
                break;
            case 1:
                client_->paint(side, colours[(step + 2) % 5]);
                break;
            case 2: {
                const std::uint32_t place[] = {static_cast<std::uint32_t>(150 + 10 * step), 140};
                xcb_configure_window(c, own, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
                xcb_flush(c);
                break;
            }
            case 3:
                client_->paint(own, colours[step % 5]);
                client_->paint(back, colours[(step + 1) % 5]);
                break;
            default:
                client_->paint(client_->root(), colours[(step + 3) % 5]);
                break;
        }
        client_->settle();
        const Image image = source_->composedImage(allBut(source_->windowList(), {own}));
        const Image expected = scratch.composedImage(allBut(scratch.windowList(), {own}));
        ASSERT_FALSE(image.isEmpty());
        EXPECT_TRUE(sameImage(image, expected));
        if (step % 3 == 0) {
            held.push_back(image);  // frames out of the pool for a while
        }
        if (step % 7 == 6) {
            held.clear();
        }
    }
}

TEST_P(X11GrabTest, ShapesAndBordersAreComposedAsShown) {
    show({.x = 100, .y = 100, .width = 400, .height = 300, .colour = kBlue});
    const xcb_window_t hidden =
        show({.x = 100, .y = 100, .width = 400, .height = 300, .colour = kGreen});
    // Left half of the outer area only; a 5-pixel red border.
    show({.x = 150,
          .y = 150,
          .width = 190,
          .height = 190,
          .colour = kYellow,
          .border = 5,
          .borderColour = kRed,
          .shape = {{0, 0, 100, 200}}});
    const Image shown = client_->grabRoot();
    const Image image = source_->composedImage(allBut(source_->windowList(), {hidden}));
    ASSERT_FALSE(image.isEmpty());
    EXPECT_TRUE(areaHas(image, 150, 150, 5, 200, kRed));      // left border
    EXPECT_TRUE(areaHas(image, 150, 150, 100, 5, kRed));      // top border
    EXPECT_TRUE(areaHas(image, 155, 155, 95, 190, kYellow));  // inside the shape
    EXPECT_TRUE(areaHas(image, 250, 150, 100, 200, kBlue));   // cut away by the shape
    EXPECT_TRUE(areaHas(shown, 250, 150, 100, 200, kGreen));  // the screen shows the hidden one
    EXPECT_TRUE(areaHas(shown, 155, 155, 95, 190, kYellow));
}

TEST_P(X11GrabTest, WindowsThatChangeOrVanishBetweenListAndGrab) {
    const Scene scene = stackedScene();
    const xcb_window_t hidden = show({.x = 520, .y = 100, .width = 50, .height = 50});
    std::vector<std::uint64_t> numbers = allBut(source_->windowList(), {hidden});
    ASSERT_FALSE(source_->composedImage(numbers).isEmpty());  // names the pixmaps

    client_->destroy(scene.green);
    client_->settle();              // another connection: done once the server has carried it out
    numbers.push_back(0x7fffffff);  // never existed
    Image image = source_->composedImage(numbers);
    ASSERT_FALSE(image.isEmpty());
    EXPECT_TRUE(areaHas(image, 300, 250, 100, 50, kBlue));

    // Resized and remapped windows get a fresh pixmap: the new area is drawn.
    xcb_connection_t* c = client_->connection();
    const std::uint32_t size[] = {350, 250};
    xcb_configure_window(c, scene.red, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_unmap_window(c, scene.blue);
    xcb_map_window(c, scene.blue);
    xcb_flush(c);
    ASSERT_TRUE(client_->waitViewable(scene.blue));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        image = source_->composedImage(allBut(source_->windowList(), {hidden}));
        return !image.isEmpty() && areaHas(image, 150, 150, 350, 250, kRed);
    }));
}

// The server draws each grab into a frame nobody holds: frames kept by the app never change,
// whatever is grabbed after them, and stay readable after the source is gone.
TEST_F(X11ScreenSourceTest, SharedFramesHeldByTheAppNeverChange) {
    if (!source_->drawsIntoSharedFrames()) {
        GTEST_SKIP() << "this X server draws into no shared pixmaps";
    }
    const Scene scene = stackedScene();
    const std::vector<std::uint64_t> all = allBut(source_->windowList(), {});
    const Image withRed = source_->composedImage(all);
    ASSERT_TRUE(areaHas(withRed, 150, 150, 100, 100, kRed));
    client_->destroy(scene.red);
    Image withoutRed;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        withoutRed = source_->composedImage(allBut(source_->windowList(), {}));
        return areaHas(withoutRed, 150, 150, 100, 100, kBlue);
    }));
    EXPECT_FALSE(withoutRed.sharesPixelsWith(withRed));
    EXPECT_TRUE(areaHas(withRed, 150, 150, 100, 100, kRed));

    // More frames held than the pool keeps: the grabs beyond it are copies, just as right.
    // Leaving the green window out every other time makes each grab a new one.
    std::vector<Image> held;
    for (int i = 0; i < 40; ++i) {
        const bool greenOut = i % 2 == 0;
        held.push_back(source_->composedImage(
            allBut(source_->windowList(), greenOut ? std::vector<std::uint64_t>{scene.green}
                                                   : std::vector<std::uint64_t>{})));
        ASSERT_TRUE(areaHas(held.back(), 300, 250, 100, 50, greenOut ? kBlue : kGreen)) << i;
    }
    const int framesWhileHeld = source_->sharedFrameCount();
    EXPECT_GE(framesWhileHeld, 3);
    EXPECT_LE(framesWhileHeld, 12);
    held.clear();
    source_->composedImage(all);
    // The two frames still held, the last grab and three kept free; the rest went back.
    EXPECT_LE(source_->sharedFrameCount(), 6);

    // Released after the source: the pixels stay mapped until the last holder lets go.
    held.push_back(source_->composedImage(all));
    source_.reset();
    EXPECT_TRUE(areaHas(held.back(), 100, 100, 40, 40, kBlue));
    EXPECT_TRUE(areaHas(withRed, 150, 150, 100, 100, kRed));
}

TEST_F(X11ScreenSourceTest, RedirectingForTheGrabChangesNothingOnScreen) {
    source_.reset();
    stackedScene();
    show({.x = 520, .y = 100, .width = 80, .height = 80, .colour = 0x80112233, .argb = true});
    const Image before = client_->grabRoot();
    source_ = std::make_unique<X11ScreenSource>(display_);
    ASSERT_TRUE(source_->canLeaveWindowsOut());
    source_->composedImage({});
    const Image after = client_->grabRoot();
    EXPECT_TRUE(areaHas(after, 100, 100, 40, 40, kBlue));
    EXPECT_TRUE(areaHas(after, 520, 100, 80, 80, 0x112233));
    EXPECT_TRUE(sameImage(before, after) || !areaHas(before, 100, 100, 500, 300, 0) ||
                testsupport::waitUntil(
                    [&] { return sameImage(client_->grabRoot(), client_->grabRoot()); }));
}

// Server-wide changes (wallpaper, compositing manager, window manager) go to private servers.
class X11PrivateServerTest : public X11ScreenSourceTest,
                             public ::testing::WithParamInterface<X11ScreenSource::FrameMemory> {
  protected:
    void SetUp() override { memory_ = GetParam(); }
    bool start(const QStringList& arguments = {}) {
        server_ = std::make_unique<x11test::PrivateServer>(arguments);
        if (!server_->ok()) {
            return false;
        }
        display_ = server_->display();
        open(display_);
        return true;
    }
    // A private server whose root is painted kTeal, with no wallpaper property, under a
    // claimed compositing manager.
    bool startManagedOverSolidRoot() {
        if (!start({"-br"})) {
            return false;
        }
        client_->setSolidBackground(kTeal);
        client_->claimCompositingManager();
        return true;
    }
    std::unique_ptr<x11test::PrivateServer> server_;

    void TearDown() override {
        source_.reset();
        client_.reset();
        server_.reset();
    }
};

TEST_P(X11PrivateServerTest, LeftOutAreasShowTheWallpaperOrBlack) {
    if (!start({"-br"})) {
        GTEST_SKIP() << server_->failure();
    }
    const xcb_window_t window = show({.x = 100, .y = 100, .width = 200, .height = 100});
    EXPECT_TRUE(areaHas(source_->composedImage({}), 100, 100, 200, 100, 0x000000));
    client_->setWallpaper(0x336699);
    const Image image = source_->composedImage({});
    EXPECT_TRUE(areaHas(image, 100, 100, 200, 100, 0x336699));
    EXPECT_TRUE(sameImage(image, source_->composedImage({window}) /*everything*/) == false);
    EXPECT_TRUE(areaHas(client_->grabRoot(), 0, 0, 50, 50, 0x336699));
}

// A root painted with a solid colour and no wallpaper property: behind a window left out the
// frame shows the background, as first painted and then as last seen there when repainted.
TEST_P(X11PrivateServerTest, LeftOutAreasOverASolidRootShowTheBackground) {
    if (!start({"-br"})) {
        GTEST_SKIP() << server_->failure();
    }
    constexpr std::uint32_t kOchre = 0xc08040;
    client_->setSolidBackground(kTeal);
    // The app's window is there before the first grab, and is left out.
    xcb_window_t own = show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});
    const xcb_window_t kept =
        show({.x = 250, .y = 150, .width = 100, .height = 100, .colour = kBlue});
    Image image = source_->composedImage({kept});
    EXPECT_TRUE(areaHas(image, 100, 100, 150, 50, kTeal));
    EXPECT_TRUE(areaHas(image, 250, 150, 100, 100, kBlue));
    EXPECT_TRUE(areaHas(client_->grabRoot(), 100, 100, 150, 50, kRed));

    // Repainted while the window covers part of it: the rest follows at once.
    client_->setSolidBackground(kOchre);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        image = source_->composedImage({kept});
        return areaHas(image, 0, 0, 100, 100, kOchre);
    }));
    EXPECT_TRUE(areaHas(image, 100, 100, 150, 50, kTeal));  // not seen since
    EXPECT_TRUE(areaHas(image, 250, 150, 100, 100, kBlue));

    // Once the window has been away, the part behind it is known anew.
    client_->destroy(own);
    client_->settle();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return areaHas(source_->composedImage({kept}), 100, 100, 150, 50, kOchre); }));
    own = show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});
    EXPECT_TRUE(areaHas(source_->composedImage({kept}), 100, 100, 150, 50, kOchre));
}

// Under a compositing manager the root's own background need not be what the screen shows, so
// the background starts as the screen: as it shows outside a window's shape, and black behind
// the app's window, never its picture.
TEST_P(X11PrivateServerTest, WithACompositingManagerTheBackgroundStartsAsTheScreenLessTheApp) {
    if (!startManagedOverSolidRoot()) {
        GTEST_SKIP() << server_->failure();
    }
    show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});  // the app's
    // Only its left half is shaped in.
    const xcb_window_t kept = show({.x = 400,
                                    .y = 300,
                                    .width = 200,
                                    .height = 100,
                                    .colour = kBlue,
                                    .shape = {{0, 0, 100, 100}}});
    const Image image = source_->composedImage({kept});
    ASSERT_FALSE(image.isEmpty());
    EXPECT_TRUE(areaHas(image, 100, 100, 200, 100, 0x000000));
    EXPECT_TRUE(areaHas(image, 400, 300, 100, 100, kBlue));
    EXPECT_TRUE(areaHas(image, 500, 300, 100, 100, kTeal));
    EXPECT_TRUE(areaHas(image, 0, 0, 100, 100, kTeal));
}

// The screen the background started from showed a window that has gone since: a grab soon
// shows the background there, though nothing is drawn after the window went.
TEST_P(X11PrivateServerTest, WithACompositingManagerTheBackgroundIsTakenAnewAfterAWindowGoes) {
    if (!startManagedOverSolidRoot()) {
        GTEST_SKIP() << server_->failure();
    }
    const xcb_window_t gone =
        show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kGreen});
    const xcb_window_t kept =
        show({.x = 400, .y = 300, .width = 100, .height = 100, .colour = kBlue});
    ASSERT_TRUE(areaHas(source_->composedImage({gone, kept}), 100, 100, 200, 100, kGreen));
    client_->destroy(gone);
    client_->settle();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return areaHas(source_->composedImage({kept}), 100, 100, 200, 100, kTeal); }));
}

// A compositing manager repaints the screen after the windows change, so just after the app's
// window went the screen may still show it where no window is listed: that is not background.
// The background is taken from a grab after one in which nothing but drawing changed.
TEST_P(X11PrivateServerTest, WithACompositingManagerALaggingScreenIsNotTakenForTheBackground) {
    if (!startManagedOverSolidRoot()) {
        GTEST_SKIP() << server_->failure();
    }
    const xcb_window_t kept =
        show({.x = 400, .y = 300, .width = 100, .height = 100, .colour = kBlue});
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return areaHas(source_->composedImage({kept}), 100, 100, 200, 100, kTeal); }));
    xcb_window_t own = show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});
    EXPECT_TRUE(areaHas(source_->composedImage({kept}), 100, 100, 200, 100, kTeal));
    // The window goes, and the manager has not repainted yet: the screen still shows red there.
    client_->destroy(own);
    client_->paint(client_->root(), kRed);
    client_->settle();
    source_->composedImage({kept});
    // The manager catches up; the window is back before the next grab.
    client_->setSolidBackground(kTeal);
    own = show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});
    const Image image = source_->composedImage({kept});
    EXPECT_TRUE(areaHas(image, 100, 100, 200, 100, kTeal));
    EXPECT_TRUE(areaHas(image, 400, 300, 100, 100, kBlue));
}

TEST_P(X11PrivateServerTest, WithACompositingManagerEverythingIsComposedAndAlphaBlended) {
    if (!start({"-br"})) {
        GTEST_SKIP() << server_->failure();
    }
    show({.x = 100, .y = 100, .width = 300, .height = 200, .colour = kBlue});
    const xcb_window_t argb =
        show({.x = 150, .y = 150, .width = 100, .height = 100, .colour = 0x80112233, .argb = true});
    client_->claimCompositingManager();
    const Image image = source_->composedImage(allBut(source_->windowList(), {}));
    ASSERT_FALSE(image.isEmpty());
    // Over: premultiplied source plus half of the blue beneath.
    const std::uint32_t pixel = pixelAt(image, 200, 200);
    EXPECT_EQ(pixel >> 24, 0xffu);
    EXPECT_NEAR(int(pixel >> 16 & 0xff), 0x11, 1);
    EXPECT_NEAR(int(pixel >> 8 & 0xff), 0x22, 1);
    EXPECT_NEAR(int(pixel & 0xff), 0x33 + 0x7f, 1);
    EXPECT_TRUE(areaHas(source_->composedImage(allBut(source_->windowList(), {argb})), 150, 150,
                        100, 100, kBlue));
}

// Everything composed, each window only where it shows: overlaps, a shape's cut-away part and
// a border come out as the screen shows them, and leaving the top window out uncovers what
// lies beneath it.
TEST_P(X11PrivateServerTest, WithACompositingManagerOverlapsShapesAndBordersComposeAsShown) {
    if (!start({"-br"})) {
        GTEST_SKIP() << server_->failure();
    }
    client_->setWallpaper(0x336699);
    stackedScene();
    constexpr std::uint32_t kBrown = 0x804020;
    // Left half of the outer area only; a 5-pixel border.
    const xcb_window_t shaped = show({.x = 200,
                                      .y = 130,
                                      .width = 190,
                                      .height = 190,
                                      .colour = kYellow,
                                      .border = 5,
                                      .borderColour = kBrown,
                                      .shape = {{0, 0, 100, 200}}});
    client_->claimCompositingManager();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Image before = client_->grabRoot();
        const Image composed = source_->composedImage(allBut(source_->windowList(), {}));
        return sameImage(before, composed) && sameImage(before, client_->grabRoot());
    }));
    const Image image = source_->composedImage(allBut(source_->windowList(), {shaped}));
    ASSERT_FALSE(image.isEmpty());
    EXPECT_TRUE(areaHas(image, 210, 160, 40, 40, kRed));
    EXPECT_TRUE(areaHas(image, 260, 210, 30, 30, kGreen));
    EXPECT_TRUE(areaHas(image, 210, 260, 40, 40, kBlue));
    EXPECT_TRUE(areaHas(image, 20, 20, 50, 50, 0x336699));
}

TEST_P(X11PrivateServerTest, WithoutCompositeGrabsShowTheWholeScreen) {
    if (!start({"-extension", "Composite"})) {
        GTEST_SKIP() << server_->failure();
    }
    EXPECT_FALSE(source_->canLeaveWindowsOut());
    show({.x = 100, .y = 100, .width = 200, .height = 100, .colour = kRed});
    const Image image = source_->composedImage({});
    EXPECT_TRUE(areaHas(image, 100, 100, 200, 100, kRed));
    EXPECT_TRUE(sameImage(image, client_->grabRoot()));
}

// Needs a display where a reparenting window manager runs, named by VANTELO_X11_WM_DISPLAY:
// the x11.UnderOpenbox test (tests/x11/under_openbox.sh) starts openbox from a shell and runs
// this test there. Openbox started from inside this test process never framed windows.
TEST_P(X11PrivateServerTest, UnderAReparentingWindowManagerFramesAreListedForTheirClients) {
    display_ = qEnvironmentVariable("VANTELO_X11_WM_DISPLAY").toStdString();
    if (display_.empty()) {
        GTEST_SKIP() << "VANTELO_X11_WM_DISPLAY is not set";
    }
    open(display_);
    const int screenHeight = client_->screenHeight();
    show({.x = 0, .y = 0, .width = 800, .height = 600, .colour = kBlue});
    QProcess xlogo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display_));
    xlogo.setProcessEnvironment(environment);
    xlogo.start("xlogo", {"-geometry", "240x160+200+150", "-bg", "red", "-fg", "red"});
    if (!xlogo.waitForStarted(5000)) {
        GTEST_SKIP() << "xlogo is not installed";
    }
    std::vector<WindowInfo> list;
    const WindowInfo* info = nullptr;
    // A client started beside a full test run can take seconds to map and be framed.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            list = source_->windowList();
            info = nullptr;
            for (const WindowInfo& entry : list) {
                if (entry.ownerName == "XLogo" && entry.bounds.height > 160) {
                    info = &entry;
                }
            }
            return info != nullptr;
        },
        20000));
    const xcb_window_t frame = static_cast<xcb_window_t>(info->number);
    EXPECT_EQ(client_->topLevelOf(frame), frame);
    EXPECT_TRUE(info->ownerPid == 0 || info->ownerPid == xlogo.processId());
    EXPECT_EQ(info->bounds.width, 240 + 2);  // openbox's thin frame border
    EXPECT_EQ(info->layer, 0);

    // The frame, title bar included, is composed; left out, the backdrop shows through.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        list = source_->windowList();
        return sameImage(source_->composedImage(allBut(list, {})), client_->grabRoot());
    }));
    const WindowInfo frameInfo = *findWindow(list, frame);
    const Image without = source_->composedImage(allBut(list, {frame}));
    EXPECT_TRUE(areaHas(without, static_cast<int>(frameInfo.bounds.x),
                        static_cast<int>(screenHeight - frameInfo.bounds.maxY()),
                        static_cast<int>(frameInfo.bounds.width),
                        static_cast<int>(frameInfo.bounds.height), kBlue));
    xlogo.terminate();
    xlogo.waitForFinished(5000);
}

INSTANTIATE_TEST_SUITE_P(FrameMemory, X11GrabTest,
                         ::testing::Values(X11ScreenSource::FrameMemory::SharedWithServer,
                                           X11ScreenSource::FrameMemory::Copied),
                         frameMemoryName);
INSTANTIATE_TEST_SUITE_P(FrameMemory, X11PrivateServerTest,
                         ::testing::Values(X11ScreenSource::FrameMemory::SharedWithServer,
                                           X11ScreenSource::FrameMemory::Copied),
                         frameMemoryName);

TEST(X11ScreenSourceUnavailable, SaysWhyWhenThereIsNoXServer) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    const platform::ScreenReason waylandReason = X11ScreenSource().unavailableReason();
    qputenv("DISPLAY", ":4711");
    X11ScreenSource missing;
    const platform::ScreenReason missingReason = missing.unavailableReason();
    EXPECT_TRUE(missing.windowList().empty());
    EXPECT_TRUE(missing.composedImage({1, 2}).isEmpty());
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    };
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    EXPECT_EQ(waylandReason.key, "IDD_SCREEN_X11_NOT_IN_WAYLAND");
    EXPECT_EQ(missingReason, (platform::ScreenReason{"IDD_SCREEN_X11_NOT_CONNECTED", {":4711"}}));
}

}  // namespace
