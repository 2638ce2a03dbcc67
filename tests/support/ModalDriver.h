// Answers the real modal windows a test opens (message boxes, file dialogs) as a user would: each step
// waits until the window it is meant for is the active modal one, then acts on it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalDriver {
public:
    using Match = std::function<bool(QWidget*)>;
    using Act = std::function<void(QWidget*)>;

    ModalDriver() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
    }

    // `what` names the window for a failure's message.
    ModalDriver& then(const QString& what, Match match, Act act) {
        steps_.append({what, std::move(match), std::move(act)});
        return *this;
    }
    // A step for the first shown modal window of type W.
    template <class W> ModalDriver& on(const QString& what, std::function<void(W*)> act) {
        return then(
            what, [](QWidget* w) { return qobject_cast<W*>(w) != nullptr; },
            [act](QWidget* w) { act(qobject_cast<W*>(w)); });
    }

    // Starts waiting; call right before the code that opens the first window.
    void start() {
        sinceProgress_.start();
        poll_.start();
    }

    bool finished() const { return steps_.isEmpty() && pending_ == 0; }
    // Empty while every window came; else the window that never did (every modal window then closed).
    QString missed() const { return missed_; }
    // The window the next step still waits for, or empty.
    QString waitingFor() const { return steps_.isEmpty() ? QString() : steps_.first().what; }

private:
    struct Step {
        QString what;
        Match match;
        Act act;
    };

    void tick() {
        if (steps_.isEmpty()) {
            poll_.stop();
            return;
        }
        // One step at a time: the next one waits until this one has acted.
        if (pending_ > 0)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && steps_.first().match(modal)) {
            const Step step = steps_.takeFirst();
            sinceProgress_.restart();
            // Acted on from a timer of its own: an action that opens a nested modal window (the save
            // dialog's replace question) must not hold up this one, which answers that window too.
            QPointer<QWidget> target(modal);
            ++pending_;
            // Tied to the poll timer, so that an action still due when the driver goes is dropped with it.
            QTimer::singleShot(0, &poll_, [this, step, target] {
                --pending_;
                if (target)
                    step.act(target);
            });
            return;
        }
        if (sinceProgress_.elapsed() > 30000) {
            missed_ = steps_.first().what;
            steps_.clear();
            poll_.stop();
            // Whatever is open is closed, so the test ends and says what did not come.
            for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
                QWidget* open = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QDialog*>(open))
                    dialog->reject();
                else
                    open->hide();
            }
        }
    }

    QList<Step> steps_;
    QTimer poll_;
    QElapsedTimer sinceProgress_;
    QString missed_;
    int pending_ = 0;
};
