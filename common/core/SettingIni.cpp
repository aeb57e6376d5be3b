#include "core/SettingIni.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Secrets.h"
#include "core/Text.h"

#include <QFile>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace ini {

namespace {

/// The file as it is now. It is read afresh each time, since other programs write it too.
struct IniFile : CSimpleIniA {
    IniFile() : CSimpleIniA(true)
    {
        SetSpaces(false);
        if (!QFile::exists(filePath()))
            return;
        const QByteArray content = readFile(filePath());
        if (LoadData(content.constData(), content.size()) < 0)
            throw Failure("خطا در خواندن فایل تنظیمات\n" + filePath());
    }
};

Failure invalidValue(const Key& key)
{
    return Failure(QString("مقدار %1 در بخش %2 فایل Setting.ini معتبر نیست.").arg(key.name, key.section));
}

} // namespace

QString filePath()
{
    return programPath("Setting.ini");
}

QString stored(const Key& key)
{
    return IniFile().GetValue(key.section, key.name, "");
}

QString defaultOf(const Key& key)
{
    return key.computed ? key.computed() : key.standard;
}

QString read(const Key& key)
{
    const QString value = stored(key);
    return value.isEmpty() ? defaultOf(key) : value;
}

std::optional<bool> parseFlag(const QString& text)
{
    if (const QString word = text.toLower(); word == "true" || word == "false")
        return word == "true";
    if (const auto number = parseNumber(text))
        return *number != 0;
    return std::nullopt;
}

bool flag(const Key& key)
{
    const auto value = parseFlag(read(key));
    if (!value)
        throw invalidValue(key);
    return *value;
}

int number(const Key& key)
{
    bool valid = false;
    const int value = latinDigits(read(key)).toInt(&valid);
    if (!valid)
        throw invalidValue(key);
    return value;
}

double decimal(const Key& key)
{
    bool valid = false;
    const double value = latinDigits(read(key)).toDouble(&valid);
    if (!valid || !qIsFinite(value))
        throw invalidValue(key);
    return value;
}

void write(const QList<Entry>& entries)
{
    IniFile file;
    bool changed = false;
    for (const auto& [key, value] : entries) {
        if (value.contains('\n') || value.contains('\r'))
            throw invalidValue(key);
        const QByteArray bytes = value.toUtf8();
        const char* old = file.GetValue(key.section, key.name);
        changed |= !old || bytes != old;
        file.SetValue(key.section, key.name, bytes.constData());
    }
    if (!changed)
        return;
    std::string content;
    file.Save(content);
    writeFile(filePath(), QByteArray::fromStdString(content));
}

void write(const Key& key, const QString& value)
{
    write({{key, value}});
}

QString password()
{
    const QString value = read(Password);
    return isEncryptedSecret(value) ? decryptSecret(value) : TLib::Decode(value);
}

QString scrambled(const QString& password)
{
    // The file keeps no blanks around a value, so a password that scrambles to such a text is encrypted instead.
    const QString value = TLib::Code(password);
    return value == value.trimmed() && !isEncryptedSecret(value) ? value : encryptSecret(password);
}

QString secret(const Key& key)
{
    const QString value = stored(key);
    if (!value.isEmpty() && !isEncryptedSecret(value))
        write(key, encryptSecret(value));
    return decryptSecret(value);
}

} // namespace ini
