#pragma once

#include <QByteArray>
#include <QString>

#include <array>

/// The message digest of RFC 1321. It is a checksum and protects nothing: passwords use core/Passwords.h.
class TMD5 {
public:
    TMD5() { Init(); }

    void Init();
    void Update(const QByteArray& Input);
    /// The 16 bytes of the digest of everything given so far.
    QByteArray Final() const;
    /// 32 upper-case hex digits.
    QString AsString() const;
    /// The same digits as {8-4-4-4-12}.
    QString AsGUID() const;

private:
    void absorb(const char* block);

    std::array<quint32, 4> state_;
    quint64 length_;
    QByteArray pending_;
};

namespace TLib {

/// The lower-case digest of the text in the system's code page.
QString Hash(const QString& S);
/// The lower-case digest of the text in UTF-8.
QString HashFile(const QString& S);

} // namespace TLib
