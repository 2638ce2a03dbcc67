#include "shell/UpdateReminder.h"
#include "seam/ProgramTitle.h"

#include "reports/TextScrambler.h"
#include "seam/Desktop.h"
#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSettings>

namespace {

// A locale's short date format, but always with a four-digit year: a two-digit year would read back as
// 19xx and bring the reminder at every start. A run of exactly two 'y' is that year.
QString FullYearFormat(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString full;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 0;
        while (i + run < format.size() && format.at(i + run) == QLatin1Char('y'))
            ++run;
        if (run == 0) {
            full += format.at(i++);
            continue;
        }
        full += run == 2 ? QStringLiteral("yyyy") : format.mid(i, run);
        i += run;
    }
    return full;
}

// The stored date in the format it is written in now; failing that, in the formats an earlier start may
// have written it in before the user changed language or regional format.
QDate ReadDate(const QString& text) {
    const QList<QLocale> locales = {
        QLocale(), QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Spanish, QLocale::Spain)};
    for (const QLocale& locale : locales) {
        const QDate date = locale.toDate(text, FullYearFormat(locale));
        if (date.isValid())
            return date;
    }
    return QDate::fromString(text, Qt::ISODate);
}

QString Scrambled(const QString& text) {
    return QString::fromStdString(ScrambleText(text.toStdString()));
}

QString Unscrambled(const QString& text) {
    return QString::fromStdString(UnscrambleText(text.toStdString()));
}

} // namespace

void CheckForUpdateReminder(Desktop& desktop) {
    const QString program = QCoreApplication::applicationName();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, program, program);
    settings.beginGroup(QStringLiteral("Settings"));
    const QString key = Scrambled(QStringLiteral("Duration"));
    const QString format = FullYearFormat(QLocale());
    const QDate today = desktop.today();
    auto storeToday = [&] {
        settings.setValue(key, Scrambled(QLocale().toString(today, format)));
        settings.sync();
    };

    const QString stored = Unscrambled(settings.value(key).toString());
    if (stored.isEmpty()) {
        storeToday();
        return;
    }
    const QDate last = ReadDate(stored);
    if (!last.isValid()) {
        // A date no format reads would stop the reminder for good: the count starts again from today.
        storeToday();
        return;
    }
    if (qAbs(last.daysTo(today)) <= 14)
        return;

    const Desktop::Answer answer = desktop.message(
        nullptr,
        //: The two sentences stand on two lines, parted by a single carriage return, not a line feed.
        QCoreApplication::translate("UpdateReminder",
                                    "There maybe an update to this software available\rDo you "
                                    "want to check for an update?"),
        ProgramTitle(), Desktop::Icon::Information, Desktop::Buttons::YesNo);
    storeToday();
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage(desktop);
}
