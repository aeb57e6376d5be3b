#pragma once

#include <QStringList>

/// Routines over the texts of messages. Positions count from 1, and 0 means "nowhere".
namespace Ttext {

bool CheckTextInStr(const QString& Text, const QString& Str);
int PosStr(const QString& Str, const QString& Source);
int PosStrStartFrom(const QString& Str, const QString& Source, int StartFrom);
/// Whether the character at `Index` is one of `aChar`.
bool CheckCharInStr(const QString& aChar, const QString& S, int Index);
/// The last position that holds one of `aChar`.
int LastCharPosInStr(const QString& aChar, const QString& S);
int LengthStr(const QString& S);
/// Whether it converts to a 64-bit integer.
bool isNumeric(const QString& s);
bool CompareStr(const QString& S1, const QString& S2);

QString ConcatStr(const QString& S1, const QString& S2);
QString LeftStr(const QString& AString, int Count);
QString RightStr(const QString& AString, int Count);
QString CopyStr(const QString& S, int Index, int Count);
void DeleteStr(QString& S, int Index, int Count);
void InsertStr(const QString& Source, QString& S, int Index);
QString ReplaceStr(QString S, const QString& OldStr, const QString& NewStr);
QString RepeatString(const QString& AText, int ACount);
QString RepeatChar(QChar character, int Length);
QString ReverseStr(QString AString);

/// These two change Latin letters only.
QString LowerCaseStr(QString S);
QString UpperCaseStr(QString S);

/// These three drop blanks and control characters.
QString Trim(const QString& S);
QString TrimLeft(QString S);
QString TrimRight(QString S);

/// Every line break as CR LF.
QString SetLineBreaksStandard(QString S);
/// Lines of at most `MaxCol` characters, broken after blanks, tabs and dashes and joined by CR LF.
QString StringBrackToLines(const QString& StrLine, int MaxCol);
/// Splits at any of `Separators`, appends the pieces without their leading blanks, and returns their number.
int StrToArray(const QString& Separators, const QString& Content, QStringList& Strings);

} // namespace Ttext
