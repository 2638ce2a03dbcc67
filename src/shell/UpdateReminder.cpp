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

// The user's short date format, but always with a four-digit year: a two-digit year would read
// back as 19xx and bring the reminder at every start. A run of exactly two 'y' is that year.
QString ReminderDateFormat() {
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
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
    const QString format = ReminderDateFormat();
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
    const QDate last = QLocale().toDate(stored, format);
    if (!last.isValid())
        return; // a date we cannot read: try again at the next start
    if (qAbs(last.daysTo(today)) <= 14)
        return;

    const Desktop::Answer answer = desktop.message(
        nullptr,
        QStringLiteral(
            "There maybe an update to this software available\rDo you want to check for an update?"),
        ProgramTitle(), Desktop::Icon::Information, Desktop::Buttons::YesNo);
    storeToday();
    if (answer == Desktop::Answer::Yes)
        OpenDownloadPage(desktop);
}
