#include "core/Passwords.h"

#include "core/Sodium.h"

QString passwordDigest(const QString& password)
{
    constexpr unsigned passes = 2;
    constexpr size_t memory = 19 << 20;

    startSodium();
    const QByteArray bytes = password.toUtf8();
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(digest, bytes.constData(), bytes.size(), passes, memory, crypto_pwhash_ALG_ARGON2ID13) !=
        0)
        throw Failure("حافظه کافی برای ذخیره کلمه عبور وجود ندارد.");
    return digest;
}

bool isPasswordDigest(const QString& stored)
{
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool passwordMatches(const QString& typed, const QString& stored)
{
    if (!isPasswordDigest(stored))
        return typed == stored;
    startSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}
