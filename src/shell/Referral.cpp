/*
 * Checks the refer-a-friend values and turns them into one web address. The prompts in the
 * namespace are translated afresh at each call, and ReferralProblem compares against them to tell
 * an untouched box from a filled one. Values should pass through TrimSpaces first, since a box
 * holding one space is otherwise neither empty nor a prompt. BuildReferralAddress checks nothing
 * itself and only encodes and joins.
 */
#include "shell/Referral.h"

#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QUrl>

namespace referral {
QString yourName() {
    return QCoreApplication::translate("Referral", "Your Name");
}
QString yourEmail() {
    return QCoreApplication::translate("Referral", "Your Email Address");
}
QString yourMessage() {
    return QCoreApplication::translate("Referral", "Your Message");
}
QString friendName() {
    return QCoreApplication::translate("Referral", "Friend's Name");
}
QString friendEmail() {
    return QCoreApplication::translate("Referral", "Friend's Email Address");
}
} // namespace referral

// The end index is exclusive: two spaces, "Al" and one space give first 2 and last 4, so two
// characters are kept. With nothing but spaces the indexes meet and the result is empty.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The order decides which message appears: two empty email boxes are equal, so they are reported
// as not distinct before anything else is looked at.
QString ReferralProblem(const QString& name, const QString& email, const QString& message,
                        const QString& friendName, const QString& friendEmail) {
    // Letter case counts: two spellings of one address pass as distinct.
    if (email == friendEmail)
        return QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses");
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    if (!email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.')))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");

    struct Field {
        const QString& value;
        // Held by value because the prompt functions return temporaries; the reference above is
        // bound to a parameter that outlives the table.
        QString placeholder;
        // The untranslated source text, marked for the catalogs here and looked up only for the
        // field that fails.
        const char* problem;
    };
    const Field fields[] = {
        {name, referral::yourName(), QT_TRANSLATE_NOOP("Referral", "Please Enter Your Name")},
        {email, referral::yourEmail(), QT_TRANSLATE_NOOP("Referral", "Please Enter Your Email")},
        {message, referral::yourMessage(), QT_TRANSLATE_NOOP("Referral", "Please Enter Your Message")},
        {friendName, referral::friendName(),
         QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Name")},
        {friendEmail, referral::friendEmail(),
         QT_TRANSLATE_NOOP("Referral", "Please Enter Your Friend's Email")},
    };
    for (const Field& field : fields) {
        if (field.value.isEmpty() || field.value == field.placeholder)
            return QCoreApplication::translate("Referral", field.problem);
    }
    return QString();
}

namespace {
// Everything outside the unreserved characters is escaped, so '&', '=', '#', '+' and line breaks
// typed into the form can neither end a value nor add a parameter.
QString encoded(const QString& value) {
    // Percent-encoding leaves plain ASCII, so Latin-1 loses nothing: "a&b" becomes "a%26b", and
    // "é" its UTF-8 bytes "%C3%A9".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString BuildReferralAddress(const QString& name, const QString& email, const QString& message,
                             const QString& friendName, const QString& friendEmail) {
    const QString ownPage = MakerSiteAddress() + QStringLiteral("/kestrav-free-financial-astrology/");
    // Put together in one piece (QStringBuilder): a long message is copied once, not once per part.
    return MakerSiteAddress() %
           QStringLiteral("/kestrav-free-financial-astrology/ssd.php?page=qvtx-refer-a-friend") %
           QStringLiteral("&taf1=") % encoded(name) % QStringLiteral("&taf2=") % encoded(email) %
           QStringLiteral("&taf3=") % encoded(message) % QStringLiteral("&taf4=") % encoded(friendName) %
           QStringLiteral("&taf5=") % encoded(friendEmail) % QStringLiteral("&taf6=") % encoded(ownPage);
}
