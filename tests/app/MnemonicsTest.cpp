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

// Chinese and Japanese menus show the letter their English item takes, as those desktops do; a
// letter the English menu gives twice over (a text brings its own) falls back to a free one.
TEST(Mnemonics, IdeographsTakeTheLetterOfTheirEnglishText) {
    struct Case {
        const char* what;
        QStringList texts;
        QStringList english;
        QStringList expected;
    } cases[] = {
        {"the English letters",
         {"录制", "剪切", "保存", "帮助"},
         {"Record", "Cut", "Save", "Help"},
         {"录制(&R)", "剪切(&C)", "保存(&S)", "帮助(&H)"}},
        {"the English word's letter, not always its first",
         {"录制", "暂停", "播放…"},
         {"Record", "Pause", "Play…"},
         {"录制(&R)", "暂停(&P)", "播放(&L)…"}},
        {"the letter English gives beside a Latin text",
         {"Vantelo", "视图"},
         {"Vantelo", "View"},
         {"&Vantelo", "视图(&I)"}},
        {"a letter a text brings is left to it",
         {"&Vantelo", "视图"},
         {"Vantelo", "&View"},
         {"&Vantelo", "视图(&A)"}},
        {"a name in the text does not give the letter",
         {"关于 Vantelo", "退出 Vantelo"},
         {"About Vantelo", "Quit Vantelo"},
         {"关于 Vantelo(&A)", "退出 Vantelo(&Q)"}},
        {"no English list: the first free letters", {"录制", "剪切"}, {}, {"录制(&A)", "剪切(&B)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withMnemonics(c.texts, c.english), c.expected);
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
