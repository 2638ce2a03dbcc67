// The birth-details window, where a reading begins.
#pragma once

#include <QWidget>

class Desktop;
struct Reading;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace look {
class LinkLabel;
}

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(Reading& reading, Desktop& desktop, QWidget* parent = nullptr);

    void cmdProceed_Click();
    void cmdOpen_Click();
    // Opens a reading file already chosen (handed to the program): same checks and flow as cmdOpen_Click.
    void OpenReadingFile(const QString& path);

    void bringCobrandToFront();
    void bringFullBrandToFront();

signals:
    // The Reading has been filled; the application moves on to the result window.
    void readingReady();
    // The window is closing (for any reason); the application decides whether that leaves the program.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool ValidateBirthDetails();

    Reading& reading_;
    Desktop& desktop_;
};
