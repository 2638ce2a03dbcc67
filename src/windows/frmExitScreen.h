// The exit screen: appeals, the refer-a-friend form and the way out of the program.
#pragma once

#include <QWidget>
#include <functional>

class Desktop;

class frmExitScreen : public QWidget {
    Q_OBJECT
public:
    // draw: a value 0 <= r < 1 for picking the appeal; the program seeds it from the clock.
    explicit frmExitScreen(Desktop& desktop, std::function<double()> draw = {}, QWidget* parent = nullptr);

    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    int appealIndex() const { return appealIndex_; }

signals:
    // The user left the exit screen (Exit or close box); the application ends.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Desktop& desktop_;
    int appealIndex_ = 0;
};
