// The about window: program name, version, what it does, the full-brand offer and links.
#pragma once

#include <QDialog>

class Desktop;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Desktop& desktop, QWidget* parent = nullptr);

    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();

private:
    void createContents();

    Desktop& desktop_;
};
