/*
 * Turns passwords into salted PBKDF2 strings and checks typed text against them. make() joins
 * scheme, count, salt and digest with dollar signs; parse() takes such a string apart and refuses
 * malformed ones, and matches() repeats the derivation with the parsed salt and count. Both
 * password checks end in equalInConstantTime(). The work factor for new hashes is one value shared
 * by the whole process.
 */
#include "widgets/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int DigestBytes = 32;
// Counts outside these bounds are refused: above, a login would freeze the
// program for many seconds; below, the hash is too cheap to guess (tests
// that lower the work factor lower the bottom with it).
constexpr int MinimumIterations = PasswordHash::DefaultIterations;
constexpr int MaximumIterations = 1000000;

int g_iterations = PasswordHash::DefaultIterations;

QByteArray digest(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              DigestBytes);
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

bool parse(const QString &stored, Parsed &out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return false;
    bool ok = false;
    out.iterations = parts.at(1).toInt(&ok);
    // With the default work factor the floor is 100000; lowered to 10 it becomes 10, but raised to
    // 200000 it stays at 100000, so hashes made earlier with the default still verify.
    if (!ok || out.iterations < std::min(MinimumIterations, g_iterations) || out.iterations > MaximumIterations)
        return false;
    // Decoding is strict: a stray character fails the value instead of being skipped, and an empty
    // result fails too.
    const auto decode = [](const QString &text, QByteArray &bytes) {
        auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        bytes = *result;
        return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !bytes.isEmpty();
    };
    return decode(parts.at(2), out.salt) && decode(parts.at(3), out.digest) && out.digest.size() == DigestBytes;
}

} // namespace

QString PasswordHash::make(const QString &password)
{
    // The fill below overwrites the whole buffer: 16 / 4 gives four 32-bit words, so SaltBytes
    // must stay a multiple of 4.
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    const int count = g_iterations;
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(count)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(digest(password, salt, count).toBase64()));
}

bool PasswordHash::matches(const QString &password, const QString &stored)
{
    Parsed parsed;
    if (!parse(stored, parsed))
        return false;
    return equalInConstantTime(digest(password, parsed.salt, parsed.iterations), parsed.digest);
}

bool PasswordHash::matchesPlainText(const QString &password, const QString &stored)
{
    // Digests first, so that the time taken says nothing about the length either.
    const auto sha = [](const QString &text) {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    };
    return equalInConstantTime(sha(password), sha(stored));
}

bool PasswordHash::isUsable(const QString &stored)
{
    Parsed parsed;
    return parse(stored, parsed);
}

// Looks at the prefix alone, so a damaged hash still counts as hashed here while isUsable()
// rejects it.
bool PasswordHash::isHashed(const QString &stored)
{
    return stored.startsWith(Scheme + QLatin1Char('$'));
}

bool PasswordHash::equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    // The length is not secret (digests have a fixed one); the contents are.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Differing bits pile up in difference, and the loop has no early exit that would show where
    // the first one was.
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

void PasswordHash::setIterations(int iterations)
{
    // 0 becomes 1, and 2000000 becomes 1000000, the highest count parse() accepts.
    g_iterations = qBound(1, iterations, MaximumIterations);
}

int PasswordHash::iterations()
{
    return g_iterations;
}
