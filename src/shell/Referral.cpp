#include "shell/Referral.h"

#include "shell/modHelp.h"

#include <QStringBuilder>
#include <QUrl>

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString ReferralProblem(const QString& name, const QString& email, const QString& message,
                        const QString& friendName, const QString& friendEmail) {
    // Letter case counts: two spellings of one address pass as distinct.
    if (email == friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!email.contains(QLatin1Char('@')) || !friendEmail.contains(QLatin1Char('@')))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!email.contains(QLatin1Char('.')) || !friendEmail.contains(QLatin1Char('.')))
        return QStringLiteral("Please Enter Proper Email Address");

    struct Field {
        const QString& value;
        const QString& placeholder;
        const char* problem;
    };
    const Field fields[] = {
        {name, referral::kYourName, "Please Enter Your Name"},
        {email, referral::kYourEmail, "Please Enter Your Email"},
        {message, referral::kYourMessage, "Please Enter Your Message"},
        {friendName, referral::kFriendName, "Please Enter Your Friend's Name"},
        {friendEmail, referral::kFriendEmail, "Please Enter Your Friend's Email"},
    };
    for (const Field& field : fields) {
        if (field.value.isEmpty() || field.value == field.placeholder)
            return QString::fromUtf8(field.problem);
    }
    return QString();
}

namespace {
// Everything outside the unreserved characters is escaped, so '&', '=', '#', '+' and line breaks
// typed into the form can neither end a value nor add a parameter.
QString encoded(const QString& value) {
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
