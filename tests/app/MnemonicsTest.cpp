#include <gtest/gtest.h>
#include <QStringList>

#include "app/Mnemonics.h"

namespace {

TEST(Mnemonics, EachTextOfAMenuGetsALetterOfItsOwn) {
    struct Case {
        const char* what;
        QStringList texts;
        QStringList expected;
    } cases[] = {
        {"first letters", {"Record", "Pause", "Stop"}, {"&Record", "&Pause", "&Stop"}},
        {"a word start before any letter",
         {"Full Screen", "Frames per second"},
         {"&Full Screen", "Frames &per second"}},
        {"any free letter when the word starts are taken",
         {"Pause", "Play", "Stop"},
         {"&Pause", "P&lay", "&Stop"}},
        {"a mnemonic brought along is kept and not taken by another",
         {"Record", "&Don't show", "Delay"},
         {"&Record", "&Don't show", "D&elay"}},
        {"the same letter in either case is taken once", {"Save", "stop"}, {"&Save", "s&top"}},
        {"ideographs get a Latin letter after them, before the ellipsis",
         {"録画", "画面をもう一度共有…", "停止"},
         {"録画(&A)", "画面をもう一度共有(&B)…", "停止(&C)"}},
        {"a literal ampersand stays one", {"Drag & drop"}, {"&Drag && drop"}},
        {"empty texts stay empty", {"", "Quit"}, {"", "&Quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withMnemonics(c.texts), c.expected);
    }
}

TEST(Mnemonics, TheTextReadsTheSameWithoutItsMnemonic) {
    for (const char* text : {"Record", "Frames per second", "録画", "画面をもう一度共有…"}) {
        SCOPED_TRACE(text);
        const QString marked = withMnemonics({QString::fromUtf8(text)}).constFirst();
        EXPECT_FALSE(mnemonicOf(marked).isNull());
        EXPECT_EQ(withoutMnemonic(marked), QString::fromUtf8(text));
    }
}

}  // namespace
