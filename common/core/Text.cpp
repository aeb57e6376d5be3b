#include "core/Text.h"

#include "core/Failure.h"
#include "core/VRVar.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr QChar persianYeh(0x06CC), arabicYeh(0x064A), keheh(0x06A9), arabicKaf(0x0643);
constexpr QChar arabicThousandsSeparator(0x066C);

QString reversed(QString text)
{
    std::ranges::reverse(text);
    return text;
}

constexpr QChar isolateLeftToRight(0x2066), popIsolate(0x2069);

bool startsRun(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirL || direction == QChar::DirEN || direction == QChar::DirAN;
}

bool continuesRun(QChar c)
{
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirAN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirNSM:
    case QChar::DirBN:
        return true;
    default:
        return false;
    }
}

} // namespace

QString isolatedRuns(const QString& text)
{
    const auto persian = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
    if (std::ranges::none_of(text, persian))
        return text;
    QString isolated;
    isolated.reserve(text.size() + 8);
    for (qsizetype start = 0; start < text.size();) {
        if (!startsRun(text[start])) {
            isolated += text[start++];
            continue;
        }
        // A run goes on over the spaces between its words, and leaves a closing stop or comma to the sentence.
        qsizetype end = start + 1, last = start + 1;
        while (end < text.size() && (continuesRun(text[end]) || text[end] == ' ')) {
            if (startsRun(text[end]))
                last = end + 1;
            ++end;
        }
        while (last < end && continuesRun(text[last]) && text[last].direction() != QChar::DirCS &&
               text[last].direction() != QChar::DirES)
            ++last;
        isolated += isolateLeftToRight + text.mid(start, last - start) + popIsolate;
        start = last;
    }
    return isolated;
}

QString withoutIsolates(QString text)
{
    return text.remove(isolateLeftToRight).remove(popIsolate);
}

QString latinDigits(QString text)
{
    for (QChar& c : text)
        if (c.isDigit())
            c = QChar('0' + c.digitValue());
    return text;
}

QString arabicLetters(QString text)
{
    return text.replace(persianYeh, arabicYeh).replace(keheh, arabicKaf);
}

QString persianLetters(QString text)
{
    return text.replace(arabicYeh, persianYeh).replace(arabicKaf, keheh);
}

QString typedLetters(const QString& text)
{
    return KafoYe ? arabicLetters(text) : text;
}

std::optional<qint64> parseNumber(const QString& text)
{
    bool valid = false;
    const qint64 number = latinDigits(text).remove(',').remove(arabicThousandsSeparator).toLongLong(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

QString TLib::StringToPrice(Rials amount)
{
    QString text = QString::number(amount);
    const qsizetype firstDigit = amount < 0 ? 1 : 0;
    for (qsizetype at = text.size() - 3; at > firstDigit; at -= 3)
        text.insert(at, ',');
    return text;
}

QString TLib::StringToPrice(const QString& Pstring)
{
    const auto amount = parseNumber(Pstring);
    if (!amount)
        throw Failure("مبلغ معتبر نیست: " + Pstring);
    return StringToPrice(*amount);
}

QString TLib::PriceToString(const QString& Pstring)
{
    return GetNumber(Pstring);
}

QString TLib::GetNumber(const QString& Str)
{
    return latinDigits(Str).removeIf([](QChar c) { return !c.isDigit(); });
}

int TLib::CounterStr(const QString& Str)
{
    return int(Str.size());
}

QString TLib::CodeUnicode(const QString& S)
{
    QStringList pieces;
    for (const QChar c : S)
        pieces << reversed(QString::number(c.unicode()));
    return pieces.join('$');
}

QString TLib::DecodeUnicode(const QString& S)
{
    QString text;
    if (S.contains('$'))
        for (const QString& piece : S.split('$'))
            text += QChar(reversed(piece).toUShort());
    return text;
}
