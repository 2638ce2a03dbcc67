// Drives the real application object the way a user would: birth details in, Proceed, report.
#pragma once

#include "BenchSupport.h"

#include "app/Application.h"
#include "windows/frmSave.h"

#include <QComboBox>
#include <QLineEdit>

namespace bench {

// Starts the application; returns once the birth-details window has been painted.
inline bool StartAndWait(KestravApplication& application) {
    PaintWait painted(IsA<frmMain>());
    application.StartApplication({});
    return painted.wait();
}

inline void FillBirthDetails(frmMain* window) {
    window->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Mary Smith"));
    const auto pick = [window](const char* list, const char* text) {
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list));
        box->setCurrentIndex(box->findText(QString::fromLatin1(text)));
    };
    pick("cboMonth", "June");
    pick("cboDate", "5");
    pick("cboYear", "1990");
}

// Proceed from a filled birth-details window; returns once the result window has been painted.
[[gnu::noinline]] inline bool ProceedAndWait(KestravApplication& application) {
    PaintWait painted(IsA<frmFinancialResult>());
    application.mainWindow()->cmdProceed_Click();
    return painted.wait() && application.resultWindow();
}

} // namespace bench
