#include "core/MD5.h"

#include <QUuid>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace {

constexpr int blockSize = 64;

QString lowerDigestOf(const QByteArray& bytes)
{
    TMD5 digest;
    digest.Update(bytes);
    return digest.AsString().toLower();
}

} // namespace

void TMD5::Init()
{
    state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    length_ = 0;
    pending_.clear();
}

void TMD5::Update(const QByteArray& Input)
{
    length_ += Input.size();
    pending_ += Input;
    qsizetype done = 0;
    for (; done + blockSize <= pending_.size(); done += blockSize)
        absorb(pending_.constData() + done);
    pending_.remove(0, done);
}

QByteArray TMD5::Final() const
{
    QByteArray padding(blockSize - (pending_.size() + 8) % blockSize + 8, '\0');
    padding[0] = '\x80';
    qToLittleEndian(length_ * 8, padding.end() - 8);

    TMD5 padded = *this;
    padded.Update(padding);
    QByteArray digest(16, Qt::Uninitialized);
    qToLittleEndian<quint32>(padded.state_.data(), 4, digest.data());
    return digest;
}

QString TMD5::AsString() const
{
    return Final().toHex().toUpper();
}

QString TMD5::AsGUID() const
{
    return QUuid::fromRfc4122(Final()).toString().toUpper();
}

void TMD5::absorb(const char* block)
{
    constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    auto [a, b, c, d] = state_;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const quint32 mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const auto sine = quint32(std::abs(std::sin(step + 1)) * 0x1p32);
        const quint32 sum = a + mixes[round] + sine + qFromLittleEndian<quint32>(block + 4 * (words[round] % 16));
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, shifts[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

QString TLib::Hash(const QString& S)
{
    return lowerDigestOf(S.toLocal8Bit());
}

QString TLib::HashFile(const QString& S)
{
    return lowerDigestOf(S.toUtf8());
}
