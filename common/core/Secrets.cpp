#include "core/Secrets.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Sodium.h"

#include <QFile>

namespace {

constexpr QLatin1String encryptedPrefix("enc1:");
constexpr qsizetype scramblerKeySize = 8;
constexpr qsizetype secretKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

struct Keys {
    QByteArray scrambler;
    QByteArray secret;
};

QByteArray randomBytes(qsizetype size)
{
    startSodium();
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

Failure keyError(const QString& problem)
{
    return Failure(problem +
                   "\nفایل کلید رایانه اصلی را به این مسیر کپی کنید یا رمز را دوباره وارد کنید: " + keyFilePath());
}

Keys readKeys()
{
    startSodium();
    if (!QFile::exists(keyFilePath()))
        throw keyError("فایل کلید برنامه پیدا نشد.");
    const QByteArray bytes = QByteArray::fromHex(readFile(keyFilePath()));
    if (bytes.size() != scramblerKeySize + secretKeySize)
        throw keyError("فایل کلید برنامه آسیب دیده است.");
    return {bytes.left(scramblerKeySize), bytes.mid(scramblerKeySize)};
}

} // namespace

QString keyFilePath()
{
    return programPath("Benevia.key");
}

void ensureKeyFile()
{
    if (!QFile::exists(keyFilePath()))
        writeFile(keyFilePath(), randomBytes(scramblerKeySize + secretKeySize).toHex() + '\n');
}

QString encryptSecret(const QString& secret)
{
    if (secret.isEmpty())
        return "";
    ensureKeyFile();
    const QByteArray plain = secret.toUtf8(), nonce = randomBytes(nonceSize);
    QByteArray sealed(plain.size() + macSize, Qt::Uninitialized);
    crypto_secretbox_easy(writableBytesOf(sealed), bytesOf(plain), plain.size(), bytesOf(nonce),
                          bytesOf(readKeys().secret));
    return encryptedPrefix + QString::fromLatin1((nonce + sealed).toBase64());
}

QString decryptSecret(const QString& stored)
{
    if (!isEncryptedSecret(stored))
        return stored;
    const QByteArray bytes = QByteArray::fromBase64(stored.mid(encryptedPrefix.size()).toLatin1());
    const QByteArray nonce = bytes.left(nonceSize), sealed = bytes.mid(nonceSize);
    QByteArray plain(sealed.size(), Qt::Uninitialized);
    if (sealed.size() < macSize || crypto_secretbox_open_easy(writableBytesOf(plain), bytesOf(sealed), sealed.size(),
                                                              bytesOf(nonce), bytesOf(readKeys().secret)) != 0)
        throw keyError("رمز ذخیره شده با کلید این رایانه باز نمی شود.");
    return QString::fromUtf8(plain.chopped(macSize));
}

bool isEncryptedSecret(const QString& stored)
{
    return stored.startsWith(encryptedPrefix);
}

QString TLib::Code(const QString& S)
{
    ensureKeyFile();
    return Decode(S);
}

QString TLib::Decode(const QString& S)
{
    if (S.isEmpty())
        return "";
    const QByteArray key = readKeys().scrambler;
    QString result = S;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Each mask keeps a character inside its range, so the second pass picks the same mask.
        const char16_t c = result[i].unicode();
        const int mask = c >= 64 ? 0x3F : c >= 32 ? 0x1F : 0;
        result[i] = QChar(c ^ (key[i % scramblerKeySize] & mask));
    }
    return result;
}
