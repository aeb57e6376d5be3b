#pragma once

#include <QString>

/// A salted Argon2id digest, to be stored in place of the password.
QString passwordDigest(const QString& password);

bool isPasswordDigest(const QString& stored);

/// A stored value that is not a digest is a plain password, which the caller then replaces by its digest.
bool passwordMatches(const QString& typed, const QString& stored);
