// The exit screen: appeals, the refer-a-friend form and the way out of the program.
#pragma once

#include <QWidget>
#include <functional>

class Desktop;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createHeader(const std::function<double()>& draw);
    void createReferralFrame();
    void createDownloadFrame();
    QLineEdit* createBox(const QString& name, const QString& placeholder, QWidget* frame, int left, int top);
    QString placeholderOf(QObject* box) const;
    QString textOf(QObject* box) const;
    void setTextOf(QObject* box, const QString& text);
    void restCursor(QObject* box);
    void refuseSpace(QLineEdit* box);
    void leaveOnce();

    Desktop& desktop_;
    int appealIndex_ = 0;
    bool left_ = false;

    QCheckBox* Check1_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEmail_ = nullptr;
    QLineEdit* txtFriendName_ = nullptr;
    QLineEdit* txtFriendEmail_ = nullptr;
    QPlainTextEdit* txtMessage_ = nullptr;

    // The values of the last submission, trimmed, in form order.
    QString name_, email_, message_, friendName_, friendEmail_;
};
