#include "recording/WindowEntries.h"

#include <gtest/gtest.h>

#include "recording/OwnWindowFilter.h"
#include "recording/WindowIdList.h"

namespace {

using platform::WindowInfo;
using recording::WindowEntry;

WindowInfo window(std::uint64_t number, std::string owner, int sharing = 1) {
    return {.number = number,
            .layer = 0,
            .ownerName = std::move(owner),
            .ownerPid = static_cast<std::int64_t>(100 + number),
            .bounds = {0, 25, 1440, 900},
            .sharingState = sharing};
}

TEST(WindowEntries, EntryHoldsTheSixFormattedValues) {
    const auto data = recording::collectWindowEntries({{.number = 0x1c00007,
                                                        .layer = 3,
                                                        .ownerName = "xterm",
                                                        .ownerPid = 4242,
                                                        .bounds = {0, 25, 1440, 900},
                                                        .sharingState = 1}});
    ASSERT_EQ(data->outputArray->size(), 1u);
    const WindowEntry expected{.applicationName = "xterm (4242)",
                               .windowOrigin = "0/25",
                               .windowSize = "1440*900",
                               .windowID = 0x1c00007,
                               .windowLevel = 3,
                               .windowOrder = 0};
    EXPECT_EQ(data->outputArray->front(), expected);
}

TEST(WindowEntries, FormatsBoundsAndOwnerLikeThePrintfForms) {
    struct Case {
        const char* name;
        WindowInfo info;
        const char* applicationName;
        const char* origin;
        const char* size;
    };
    const Case cases[] = {
        {"no owner name",
         {.ownerName = "", .ownerPid = 77, .bounds = {}},
         "((unknown)) (77)",
         "0/0",
         "0*0"},
        {"fractions round to nearest",
         {.ownerName = "a", .ownerPid = 1, .bounds = {10.4, 20.6, 99.7, 0.2}},
         "a (1)",
         "10/21",
         "100*0"},
        {"halves round to even",
         {.ownerName = "b", .ownerPid = 2, .bounds = {0.5, 1.5, 2.5, 3.5}},
         "b (2)",
         "0/2",
         "2*4"},
        {"negative origin",
         {.ownerName = "c", .ownerPid = 3, .bounds = {-1440, -3, 5, 5}},
         "c (3)",
         "-1440/-3",
         "5*5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = recording::collectWindowEntries({c.info});
        ASSERT_EQ(data->outputArray->size(), 1u);
        const WindowEntry& entry = data->outputArray->front();
        EXPECT_EQ(entry.applicationName, c.applicationName);
        EXPECT_EQ(entry.windowOrigin, c.origin);
        EXPECT_EQ(entry.windowSize, c.size);
    }
}

TEST(WindowEntries, UnreadableWindowsLeaveNoGapInTheOrder) {
    const auto data = recording::collectWindowEntries(
        {window(1, "a", 0), window(2, "b"), window(3, "c", 0), window(4, "d", 2), window(5, "e")});
    ASSERT_EQ(data->outputArray->size(), 3u);
    const std::uint64_t ids[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*data->outputArray)[i].windowID, ids[i]);
        EXPECT_EQ((*data->outputArray)[i].windowOrder, i);
    }
    EXPECT_EQ(data->order, 3);
}

TEST(WindowEntries, ApplierAppendsToTheGivenListAndCountsFromItsOrder) {
    auto list = std::make_shared<std::vector<WindowEntry>>();
    recording::WindowListApplierData data(list);
    EXPECT_EQ(data.order, 0);
    recording::WindowListApplierFunction(window(9, "x"), data);
    recording::WindowListApplierFunction(window(8, "y", 0), data);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(data.order, 1);
}

TEST(OwnWindowFilter, LeavesOutEveryOwnerWhoseNameHoldsTheAppName) {
    struct Case {
        std::optional<std::string> owner;
        bool own;
    };
    const Case cases[] = {
        {"Vantelo", true}, {"Vantelo Tools", true}, {"MyVanteloHelper", true}, {"vantelo", false},
        {"xterm", false},  {std::nullopt, false},   {"Van\"telo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner.value_or("(none)"));
        const auto data = recording::collectWindowEntries({window(1, c.owner.value_or(""))});
        EXPECT_EQ(recording::isOwnWindowEntry(data->outputArray->front()), c.own);
    }
}

TEST(OwnWindowFilter, KeepsOtherWindowsInTheirOrder) {
    // Titles are not part of an entry, so a window titled Vantelo of another owner stays.
    const auto data =
        recording::collectWindowEntries({window(1, "xclock"), window(2, "Vantelo"),
                                         window(3, "xterm"), window(4, "Vantelo Tools")});
    const auto kept = recording::windowsMinusOwn(*data->outputArray);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].windowID, 1u);
    EXPECT_EQ(kept[1].windowID, 3u);
}

TEST(OwnWindowFilter, TextFormHoldsEveryKeyAndValue) {
    const auto data = recording::collectWindowEntries({window(7, "x\"y")});
    const std::string text = recording::description(data->outputArray->front());
    for (const char* part :
         {"applicationName = \"x\\\"y (107)\";", "windowID = 7;", "windowLevel = 0;",
          "windowOrder = 0;", "windowOrigin = \"0/25\";", "windowSize = \"1440*900\";"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    }
}

TEST(WindowIdList, OrdersByWindowOrderAndKeeps32Bits) {
    auto entry = [](std::uint64_t id, std::int32_t order) {
        WindowEntry e;
        e.windowID = id;
        e.windowOrder = order;
        return e;
    };
    const std::vector<WindowEntry> entries = {entry(30, 2), entry(10, 0), entry(0x1'0000'0020, 1),
                                              entry(40, 2)};
    EXPECT_EQ(recording::newWindowListFromSelection(entries),
              (std::vector<std::uint32_t>{10, 0x20, 30, 40}));
    EXPECT_TRUE(recording::newWindowListFromSelection({}).empty());
}

}  // namespace
