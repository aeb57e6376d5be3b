#include "sms/records/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace Ttext {

bool CheckTextInStr(const QString& Text, const QString& Str)
{
    return PosStr(Text, Str) > 0;
}

int PosStr(const QString& Str, const QString& Source)
{
    return PosStrStartFrom(Str, Source, 1);
}

int PosStrStartFrom(const QString& Str, const QString& Source, int StartFrom)
{
    return Str.isEmpty() || StartFrom < 1 ? 0 : int(Source.indexOf(Str, StartFrom - 1)) + 1;
}

bool CheckCharInStr(const QString& aChar, const QString& S, int Index)
{
    return Index >= 1 && Index <= S.size() && aChar.contains(S[Index - 1]);
}

int LastCharPosInStr(const QString& aChar, const QString& S)
{
    int position = LengthStr(S);
    while (position > 0 && !CheckCharInStr(aChar, S, position))
        --position;
    return position;
}

int LengthStr(const QString& S)
{
    return int(S.size());
}

bool isNumeric(const QString& s)
{
    bool converts = false;
    s.toLongLong(&converts);
    return converts;
}

bool CompareStr(const QString& S1, const QString& S2)
{
    return S1 == S2;
}

QString ConcatStr(const QString& S1, const QString& S2)
{
    return S1 + S2;
}

QString LeftStr(const QString& AString, int Count)
{
    return AString.left(std::max(Count, 0));
}

QString RightStr(const QString& AString, int Count)
{
    return AString.right(std::max(Count, 0));
}

QString CopyStr(const QString& S, int Index, int Count)
{
    return S.mid(std::max(Index, 1) - 1, std::max(Count, 0));
}

void DeleteStr(QString& S, int Index, int Count)
{
    if (Index >= 1 && Count > 0)
        S.remove(Index - 1, Count);
}

void InsertStr(const QString& Source, QString& S, int Index)
{
    S.insert(std::clamp(Index - 1, 0, LengthStr(S)), Source);
}

QString ReplaceStr(QString S, const QString& OldStr, const QString& NewStr)
{
    return OldStr.isEmpty() ? S : S.replace(OldStr, NewStr);
}

QString RepeatString(const QString& AText, int ACount)
{
    return AText.repeated(ACount);
}

QString RepeatChar(QChar character, int Length)
{
    return RepeatString(character, Length);
}

QString ReverseStr(QString AString)
{
    std::ranges::reverse(AString);
    return AString;
}

QString LowerCaseStr(QString S)
{
    std::ranges::transform(S, S.begin(), [](QChar c) { return c.unicode() < 128 ? c.toLower() : c; });
    return S;
}

QString UpperCaseStr(QString S)
{
    std::ranges::transform(S, S.begin(), [](QChar c) { return c.unicode() < 128 ? c.toUpper() : c; });
    return S;
}

QString Trim(const QString& S)
{
    return TrimLeft(TrimRight(S));
}

QString TrimLeft(QString S)
{
    return S.remove(QRegularExpression(R"(\A[\x00-\x20]+)"));
}

QString TrimRight(QString S)
{
    return S.remove(QRegularExpression(R"([\x00-\x20]+\z)"));
}

QString SetLineBreaksStandard(QString S)
{
    return S.replace(QRegularExpression(R"(\r\n|\r|\n)"), "\r\n");
}

QString StringBrackToLines(const QString& StrLine, int MaxCol)
{
    QStringList lines;
    for (QString rest : SetLineBreaksStandard(StrLine).split("\r\n")) {
        while (MaxCol > 0 && rest.size() > MaxCol) {
            const int afterWord = LastCharPosInStr(" \t-", rest.left(MaxCol));
            lines << rest.left(afterWord > 0 ? afterWord : MaxCol);
            rest.remove(0, lines.last().size());
        }
        lines << rest;
    }
    return lines.join("\r\n");
}

int StrToArray(const QString& Separators, const QString& Content, QStringList& Strings)
{
    int count = 0;
    for (qsizetype start = 0, end = 0; start < Content.size(); start = end + 1, ++count) {
        end = start;
        while (end < Content.size() && !Separators.contains(Content[end]))
            ++end;
        Strings << TrimLeft(Content.sliced(start, end - start));
    }
    return count;
}

} // namespace Ttext
