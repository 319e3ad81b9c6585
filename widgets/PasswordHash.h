#pragma once

#include <QString>

// Salted one-way form of a password, as stored in the settings:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>" with PBKDF2
// over HMAC-SHA-256, a random 16-byte salt and a 32-byte digest.
class PasswordHash
{
public:
    static constexpr int DefaultIterations = 100000;

    // A fresh salt and the digest of the password.
    static QString make(const QString &password);
    // True when the text verifies against a stored value in the hashed form;
    // false for anything else (including a value that is not in that form).
    static bool matches(const QString &password, const QString &stored);
    // Compares a typed text with a password kept in clear by an earlier
    // installation, without leaking where they differ.
    static bool matchesPlainText(const QString &password, const QString &stored);
    // Whether a stored value is in the hashed form (not legacy plain text).
    static bool isHashed(const QString &stored);
    // A hashed value that can be verified: well formed, with an iteration
    // count from 100,000 to 1,000,000; anything else counts as damaged.
    static bool isUsable(const QString &stored);
    // Compares two byte strings in a time that does not depend on where they differ.
    static bool equalInConstantTime(const QByteArray &a, const QByteArray &b);

    // The work factor of new hashes; tests lower it to stay fast. Verification
    // always uses the count stored with the value.
    static void setIterations(int iterations);
    static int iterations();
};
