// The result window: the reading in two tabs, with Print, Back, Exit and the menus.
#pragma once

#include <QMainWindow>

class Desktop;
struct Reading;

class frmFinancialResult : public QMainWindow {
    Q_OBJECT
public:
    // Reads the reading once, while it is built.
    frmFinancialResult(const Reading& reading, Desktop& desktop, QWidget* parent = nullptr);

    void cmdPrint_Click();
    void cmdBack_Click();
    void cmdExit_Click();

signals:
    void printRequested();
    void backRequested();
    void aboutRequested();
    // The window is closing (for any reason); the application decides whether that leaves the program.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Reading& reading_;
    Desktop& desktop_;
};
