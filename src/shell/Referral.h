// The refer-a-friend form's rules: trimming, the checks in their order, and the address it sends.
#pragma once

#include <QString>

namespace referral {
// What each box of the form holds until the user types something of their own, in the language shown:
// the checks compare the boxes with what they showed.
QString yourName();
QString yourEmail();
QString yourMessage();
QString friendName();
QString friendEmail();
} // namespace referral

// Removes leading and trailing space characters only; line breaks and tabs stay.
QString TrimSpaces(const QString& text);

// The message of the first check the (already trimmed) values fail, or an empty text when all pass.
QString ReferralProblem(const QString& name, const QString& email, const QString& message,
                        const QString& friendName, const QString& friendEmail);

// The referral page address carrying the five values and the program's own page. Every value is
// percent-encoded, so whatever the user typed stays inside its own parameter.
QString BuildReferralAddress(const QString& name, const QString& email, const QString& message,
                             const QString& friendName, const QString& friendEmail);
