// The birth-details window, where a reading begins.
#pragma once

#include <QWidget>
#include <array>

class Desktop;
struct Reading;
class QComboBox;
class QGroupBox;
class QLabel;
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
    void createBanner();
    void createDetails();
    void createBottomBanner();
    void Form_Load();
    bool ValidateBirthDetails();
    // Puts the four stored inputs of a reading file into the controls and runs the Proceed flow.
    void proceedWithStoredInput(const std::array<QString, 4>& input);

    Reading& reading_;
    Desktop& desktop_;

    look::LinkLabel* Label61 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboYear = nullptr;
    QPushButton* cmdProceed = nullptr;
    QGroupBox* fraFullBrand = nullptr;
    look::LinkLabel* lblCobrand = nullptr;
    look::LinkLabel* lblFullBrand = nullptr;
    QPushButton* cmdOpen = nullptr;
};
