// One of the five windows, picked by its name, built over a reading of its own and a recording desktop,
// and shown; for tests that hold every window to a table of its own.
#pragma once

#include "FakeDesktop.h"

#include "core/Reading.h"
#include "core/Signs.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmFinancialResult.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <memory>

struct ShownWindow {
    Reading reading;
    FakeDesktop desktop;
    std::unique_ptr<QWidget> window;

    // Over a reading for Ada Lovelace, born 12 January 1975; the exit screen draws 0.3.
    explicit ShownWindow(const QString& name) : ShownWindow(name, adaLovelace(), 0.3) {}

    // Over the given reading; `draw` is what the exit screen's random draw gives.
    ShownWindow(const QString& name, const Reading& r, double draw) : reading(r) {
        if (name == QLatin1String("frmMain"))
            window = std::make_unique<frmMain>(reading, desktop);
        else if (name == QLatin1String("frmFinancialResult"))
            window = std::make_unique<frmFinancialResult>(reading, desktop);
        else if (name == QLatin1String("frmSave"))
            window = std::make_unique<frmSave>(reading, desktop);
        else if (name == QLatin1String("frmAbout"))
            window = std::make_unique<frmAbout>(desktop);
        else if (name == QLatin1String("frmExitScreen"))
            window = std::make_unique<frmExitScreen>(desktop, [draw] { return draw; });
        if (window)
            window->show();
    }

    // The window itself under its own name, else the child of that name.
    template <typename T = QObject> T* find(const QString& name) const {
        if (window->objectName() == name)
            return qobject_cast<T*>(window.get());
        return window->findChild<T*>(name);
    }

    static Reading adaLovelace() {
        Reading ada;
        FillReading(ada, "Ada Lovelace", 12, "January", 1975);
        return ada;
    }
};

// One window's table: the window's name and its rows.
template <typename Row> struct WindowTable {
    const char* window;
    const Row* rows;
    int count;
};

template <typename Row, std::size_t N> WindowTable<Row> table(const char* window, const Row (&rows)[N]) {
    return {window, rows, static_cast<int>(N)};
}
