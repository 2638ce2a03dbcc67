// The application object: start-up, the moves between the windows, the close handling and the exit.
#pragma once

#include "core/Reading.h"
#include "shell/SingleInstance.h"
#include "windows/frmExitScreen.h"
#include "windows/frmFinancialResult.h"
#include "windows/frmMain.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <random>

class Desktop;

class KestravApplication : public QObject {
    Q_OBJECT
public:
    explicit KestravApplication(Desktop& desktop, QObject* parent = nullptr);
    ~KestravApplication() override;

    // Runs once. arguments as QCoreApplication::arguments() gives them (the program first); a single
    // further argument is taken as a reading file handed over by the file manager.
    void StartApplication(const QStringList& arguments = {});
    // Unloads every window of the program once, then ends the process with exit code 0.
    void ExitApplication();

    // Replaces how the process ends (tests keep running instead).
    void setEndProcess(std::function<void(int)> endProcess) { endProcess_ = std::move(endProcess); }
    // Replaces the random source: values 0 <= r < 1.
    void setRandomDraw(std::function<double()> draw) { draw_ = std::move(draw); }
    // The lock that keeps a second copy out; tests point it somewhere of their own.
    void setLockPath(const QString& path) { instance_ = std::make_unique<SingleInstance>(path); }

    Reading& reading() { return reading_; }
    frmMain* mainWindow() const { return main_; }
    frmFinancialResult* resultWindow() const { return result_; }
    frmExitScreen* exitScreen() const { return exitScreen_; }
    bool isExiting() const { return exiting_; }
    // True once ExitApplication has ended the process (or asked the hook to).
    bool hasEnded() const { return ended_; }

private:
    void showMainWindow();
    void showResultWindow();
    void goBack();
    void windowClosing();
    void showExitScreen();
    void printReading();
    void showAbout();
    double draw();

    Desktop& desktop_;
    Reading reading_;
    std::unique_ptr<SingleInstance> instance_;
    std::mt19937 generator_;
    std::function<double()> draw_;
    std::function<void(int)> endProcess_;

    QPointer<frmMain> main_;
    QPointer<frmFinancialResult> result_;
    QPointer<frmExitScreen> exitScreen_;
    // Set while the program itself closes a main window (Proceed, Back): such a close is no exit.
    bool moving_ = false;
    bool exiting_ = false;
    bool ended_ = false;
};
