#include "app/Application.h"
#include "seam/ProgramTitle.h"

#include "seam/Desktop.h"
#include "shell/CoBrand.h"
#include "shell/UpdateReminder.h"
#include "windows/Accessibility.h"
#include "windows/Look.h"
#include "windows/frmAbout.h"
#include "windows/frmExitScreen.h"
#include "windows/frmFinancialResult.h"
#include "windows/frmMain.h"
#include "windows/frmSave.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>
#include <chrono>

namespace {

// A start-up or exit step that fails is skipped; the next one still runs.
template <typename Step> void ignoringErrors(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

// A dialog of one of our windows (a window of its own, so QWidget::isAncestorOf does not see it).
bool ownedBy(const QWidget* widget, const QWidget* owner) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w == owner)
            return true;
    }
    return false;
}

// Modality stops mouse and keys, not assistive technology: a screen reader can still press the
// result window's Exit while a dialog of it is open, and the result window then takes its dialogs
// with it. So a dialog lives on the heap and is deleted here only if it is still there.
void runModal(QDialog* dialog) {
    const QPointer<QDialog> guard(dialog);
    dialog->exec();
    delete guard.data();
}

// Resets a flag when the move is over, whatever happens in between.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};
} // namespace

KestravApplication::KestravApplication(Desktop& desktop, QObject* parent)
    : QObject(parent), desktop_(desktop), instance_(std::make_unique<SingleInstance>()),
      endProcess_([](int code) { QCoreApplication::exit(code); }) {}

KestravApplication::~KestravApplication() {
    // Windows still open at this point (tests) must not call back into a dead object.
    for (QWidget* window : {static_cast<QWidget*>(main_.data()), static_cast<QWidget*>(result_.data()),
                            static_cast<QWidget*>(exitScreen_.data())}) {
        if (window) {
            window->disconnect(this);
            delete window;
        }
    }
}

double KestravApplication::draw() {
    if (draw_)
        return draw_();
    // 24 random bits: exactly representable in a float, and always below 1.
    return static_cast<double>(generator_() >> 8) / 16777216.0;
}

void KestravApplication::StartApplication(const QStringList& arguments) {
    // Before anything is drawn, so that showing windows again and again does not make memory grow.
    look::useSteadyStyle();
    // Before any window exists, so a screen reader never meets a widget described the stock way.
    look::installAccessibility();
    if (!instance_->acquire()) {
        desktop_.message(nullptr, tr("Application is already running"), ProgramTitle(),
                         Desktop::Icon::Information);
        ExitApplication();
        return;
    }
    ignoringErrors([this] {
        generator_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    });
    ignoringErrors([this] { CheckForUpdateReminder(desktop_); });
    ignoringErrors([this] { showMainWindow(); });
    ignoringErrors([this] {
        if (!main_)
            return;
        frmMain* window = main_;
        CoBrand_Randomize([this] { return draw(); }, [window] { window->bringCobrandToFront(); },
                          [window] { window->bringFullBrandToFront(); });
    });

    // A file manager hands over exactly one path; anything else on the command line is ignored.
    if (arguments.size() == 2 && main_) {
        QString path = arguments.at(1);
        if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            path = QUrl(path).toLocalFile();
        if (!path.isEmpty() && !path.startsWith(QLatin1Char('-')))
            ignoringErrors([this, &path] { main_->OpenReadingFile(path); });
    }
}

void KestravApplication::showMainWindow() {
    auto* window = new frmMain(reading_, desktop_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &frmMain::readingReady, this, &KestravApplication::showResultWindow);
    connect(window, &frmMain::closing, this, &KestravApplication::windowClosing);
    main_ = window;
    window->show();
    window->activateWindow();
}

void KestravApplication::showResultWindow() {
    if (exiting_)
        return;
    // Proceed: the result window reads the Reading while it is built, then the birth-details window goes.
    if (!result_) {
        auto* window = new frmFinancialResult(reading_, desktop_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        connect(window, &frmFinancialResult::backRequested, this, &KestravApplication::goBack);
        connect(window, &frmFinancialResult::closing, this, &KestravApplication::windowClosing);
        connect(window, &frmFinancialResult::printRequested, this, &KestravApplication::printReading);
        connect(window, &frmFinancialResult::aboutRequested, this, &KestravApplication::showAbout);
        result_ = window;
    }
    result_->show();
    result_->activateWindow();
    if (main_) {
        FlagScope move(moving_);
        main_->close();
    }
}

void KestravApplication::goBack() {
    if (exiting_)
        return;
    if (result_) {
        FlagScope move(moving_);
        result_->close();
    }
    showMainWindow();
}

void KestravApplication::windowClosing() {
    if (moving_ || exiting_)
        return;
    showExitScreen();
}

void KestravApplication::showExitScreen() {
    if (!exitScreen_) {
        auto* screen = new frmExitScreen(desktop_, [this] { return draw(); });
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        connect(screen, &frmExitScreen::leaving, this, &KestravApplication::ExitApplication);
        exitScreen_ = screen;
    }
    exitScreen_->show();
    exitScreen_->activateWindow();
}

void KestravApplication::printReading() {
    // The report window is modal and fresh each time; if it cannot be opened, the result window carries on.
    ignoringErrors([this] { runModal(new frmSave(reading_, desktop_, result_)); });
}

void KestravApplication::showAbout() {
    ignoringErrors([this] { runModal(new frmAbout(desktop_, result_)); });
}

void KestravApplication::ExitApplication() {
    // Closes from here on are the program's own: none of them shows the exit screen.
    exiting_ = true;

    // Modal dialogs first (their exec() returns), then the main windows and the exit screen. A window whose
    // close handling calls back in here (the exit screen does) is already closing and is not closed twice.
    const QList<QWidget*> ours = {main_.data(), result_.data(), exitScreen_.data()};
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (QWidget* owner : ours) {
            if (owner && widget != owner && widget->isVisible() && ownedBy(widget, owner))
                windows << widget;
        }
    }
    for (QWidget* widget : ours) {
        if (widget)
            windows << widget;
    }
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            ignoringErrors([&window] { window->close(); });
    }

    if (ended_)
        return;
    ended_ = true;
    endProcess_(0);
}
