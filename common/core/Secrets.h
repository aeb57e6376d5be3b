#pragma once

#include <QString>

// The keys live in `Benevia.key` beside Setting.ini. It is made at the first start and must be copied to the
// office's other computers, which read the same stored secrets.

QString keyFilePath();
/// Makes the key file unless there is one.
void ensureKeyFile();

/// Authenticated encryption, as text for a column or a setting. An empty secret stays empty.
QString encryptSecret(const QString& secret);
/// A value that is not in the encrypted form is a plain one, and is returned as it is.
/// Throws if it is in that form and this installation's key does not open it.
QString decryptSecret(const QString& stored);
bool isEncryptedSecret(const QString& stored);

namespace TLib {

/// The scrambler of the database password in Setting.ini. It is its own inverse.
QString Code(const QString& S);
/// As `Code`, but a missing key file is an error.
QString Decode(const QString& S);

} // namespace TLib
