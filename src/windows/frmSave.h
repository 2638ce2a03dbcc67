// The report window: the composed report with live links, Save and Print.
#pragma once

#include <QDialog>

class Desktop;
struct Reading;

class frmSave : public QDialog {
    Q_OBJECT
public:
    // Composes the report of the reading while it is built; show it with exec().
    frmSave(const Reading& reading, Desktop& desktop, QWidget* parent = nullptr);
    ~frmSave() override;

    void cmdSave_Click();
    void cmdPrint_Click();
    void PrintReport();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void Form_Unload();

    struct Private;
    Private* d;
};
