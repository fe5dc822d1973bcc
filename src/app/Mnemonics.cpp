#include "app/Mnemonics.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// Ideographs, kana and hangul come through an input method, not from a key.
bool comesThroughInputMethod(QChar c) {
    switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return true;
        default:
            return false;
    }
}

// Letters typed on the keyboard directly.
bool canBeTyped(QChar c) {
    return c.isLetterOrNumber() && !comesThroughInputMethod(c);
}

// The position of the '&' that marks the mnemonic, -1 when there is none ("&&", and a '&' before
// anything but a letter or digit, are a literal &).
qsizetype markerPosition(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            continue;
        }
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text[i + 1].isLetterOrNumber()) {
            return i;
        }
    }
    return -1;
}

bool startsWord(const QString& text, qsizetype i) {
    return i == 0 || !text[i - 1].isLetterOrNumber();
}

qsizetype freeLetter(const QString& text, const QSet<QChar>& taken, bool wordStartsOnly) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            ++i;  // a literal "&&"
            continue;
        }
        if (canBeTyped(text[i]) && !taken.contains(text[i].toLower()) &&
            (!wordStartsOnly || startsWord(text, i))) {
            return i;
        }
    }
    return -1;
}

// The Latin letters a text without one may take, `preferred` first when it is one of them.
QString latinCandidates(QChar preferred) {
    static const QString kLatin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const QChar upper = preferred.toUpper();
    return kLatin.contains(upper) ? QString(upper) + kLatin : kLatin;
}

QString withLetterAfter(const QString& text, const QSet<QChar>& taken, QChar preferred) {
    for (QChar candidate : latinCandidates(preferred)) {
        if (taken.contains(candidate.toLower())) {
            continue;
        }
        const QString mark = QStringLiteral("(&") + candidate + QLatin1Char(')');
        for (const QString& ellipsis : {QStringLiteral("…"), QStringLiteral("...")}) {
            if (text.endsWith(ellipsis)) {
                return text.left(text.size() - ellipsis.size()) + mark + ellipsis;
            }
        }
        return text + mark;
    }
    return text;
}

}  // namespace

bool takesLetterAfter(const QString& text) {
    return std::any_of(text.begin(), text.end(), comesThroughInputMethod);
}

QChar mnemonicOf(const QString& text) {
    const qsizetype at = markerPosition(text);
    return at < 0 ? QChar() : text[at + 1].toLower();
}

QString withoutMnemonic(const QString& text) {
    static const QRegularExpression kAppended(QStringLiteral("\\(&[^&]\\)"));
    QString plain = text;
    plain.remove(kAppended);
    const qsizetype at = markerPosition(plain);
    if (at >= 0) {
        plain.remove(at, 1);
    }
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QStringList withMnemonics(const QStringList& texts, const QStringList& english) {
    const QStringList englishMarked =
        english.size() == texts.size() ? withMnemonics(english) : QStringList(texts.size());
    QStringList result(texts.size());
    QSet<QChar> taken;
    // Mnemonics the texts bring come first, so that no other text takes their letter.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QChar own = mnemonicOf(texts[i]);
        if (!own.isNull() && canBeTyped(own) && !taken.contains(own)) {
            taken.insert(own);
            result[i] = texts[i];
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!result[i].isNull()) {
            continue;
        }
        if (texts[i].isEmpty()) {
            result[i] = texts[i];
            continue;
        }
        const QString plain =
            withoutMnemonic(texts[i]).replace(QLatin1Char('&'), QStringLiteral("&&"));
        const bool letterAfter = takesLetterAfter(plain);
        qsizetype at = letterAfter ? -1 : freeLetter(plain, taken, true);
        if (at < 0 && !letterAfter) {
            at = freeLetter(plain, taken, false);
        }
        if (at < 0) {
            result[i] = withLetterAfter(plain, taken, mnemonicOf(englishMarked[i]));
            const QChar added = mnemonicOf(result[i]);
            if (!added.isNull()) {
                taken.insert(added);
            }
            continue;
        }
        taken.insert(plain[at].toLower());
        result[i] = plain.left(at) + QLatin1Char('&') + plain.mid(at);
    }
    return result;
}
