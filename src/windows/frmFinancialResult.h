// The result window: the reading in two tabs, with Print, Back, Exit and the menus.
#pragma once

#include <QMainWindow>
#include <array>

class Desktop;
struct Reading;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QWidget;
namespace look {
class LinkLabel;
}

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createSignPanel(QWidget* central);
    void createFinancialPanel(QWidget* central);
    void createButtonsAndBanners(QWidget* central);
    void Form_Load();
    void TS_Click();
    void createTabKeys();
    // Shows the page step tabs on (or back), with the focus on the tab row.
    void switchTab(int step);
    void txtFinancialProfile_Change();

    const Reading& reading_;
    Desktop& desktop_;

    QTabBar* TS = nullptr;
    QWidget* fraStarUserSignDetails = nullptr;
    QWidget* fraFinancialAstrology = nullptr;

    QLineEdit* txtElement = nullptr;
    QLineEdit* txtRulingPlanet = nullptr;
    QLineEdit* txtLuckyNumber = nullptr;
    QLineEdit* txtLuckyColor = nullptr;
    QLineEdit* txtLuckyDay = nullptr;
    QLineEdit* txtCompatibility = nullptr;
    QLineEdit* txtBirthStone = nullptr;
    QLineEdit* txtQuality = nullptr;
    QPlainTextEdit* txtFamousPersons = nullptr;
    QPlainTextEdit* txtPositiveTraits = nullptr;
    QPlainTextEdit* txtNegativeTraits = nullptr;
    QLabel* picSign = nullptr;
    QLabel* lblStarSign = nullptr;
    QRect lblStarSignLayout;

    QPlainTextEdit* txtFinancialProfile = nullptr;
    // Element i of the label arrays lblLabel and lblFinancialProfileAttributes, as objects named
    // "lblLabel_<i>" and "lblFinancialProfileAttributes_<i>" (0 to 11).
    std::array<QLabel*, 12> lblLabel{};
    std::array<QLabel*, 12> lblFinancialProfileAttributes{};

    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;
    look::LinkLabel* Label61 = nullptr;
    look::LinkLabel* lblCobrand = nullptr;
};
