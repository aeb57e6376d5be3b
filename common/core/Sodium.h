#pragma once

#include "core/Failure.h"

#include <QByteArray>

#include <sodium.h>

/// Comes before any call into libsodium.
inline void startSodium()
{
    if (sodium_init() < 0)
        throw Failure("کتابخانه رمزنگاری آماده نشد.");
}

inline const unsigned char* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

inline unsigned char* writableBytesOf(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}
