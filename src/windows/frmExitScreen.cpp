#include "windows/frmExitScreen.h"
#include "seam/ProgramTitle.h"

#include "content/BannerTexts.h"
#include "reports/CatalogTranslator.h"
#include "seam/Desktop.h"
#include "shell/Referral.h"
#include "shell/modHelp.h"
#include "windows/Look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>

namespace {

// Doubles as a mark: eventFilter acts only on objects that have this property, and its value is
// the text to put back when a box is left empty.
const char kPlaceholderProperty[] = "kestravPlaceholder";

QGroupBox* makeFrame(const QString& name, const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setFont(look::verdana(9.75, true));
    frame->setAccessibleName(title);
    return frame;
}

// Gives a number from 0 up to but not including 1. The generator is static, so the clock seeds it
// on the first call only and later calls carry on the same sequence.
double clockSeededDraw() {
    static QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return generator.generateDouble();
}

} // namespace

frmExitScreen::frmExitScreen(Desktop& desktop, std::function<double()> draw, QWidget* parent)
    : QWidget(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("frmExitScreen"));
    setWindowTitle(WindowCaption());
    setWindowIcon(look::programIcon());
    // It stays above other programs' windows until the user leaves.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // An empty function falls back to the clock-seeded draw; passing one in lets the caller settle
    // which appeal appears.
    createHeader(draw ? draw : clockSeededDraw);
    createReferralFrame();
    createDownloadFrame();

    // 741 by 315 logical pixels. This has to come before the move below, which centres the window
    // by its own rect().
    setFixedSize(look::px(11115), look::px(4725));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmExitScreen::createHeader(const std::function<double()>& draw) {
    auto* picExitScreenIcon = new QLabel(this);
    picExitScreenIcon->setObjectName(QStringLiteral("picExitScreenIcon"));
    picExitScreenIcon->setPixmap(look::pictureFor(picExitScreenIcon, look::programIcon(), QSize(32, 32)));
    picExitScreenIcon->setAlignment(Qt::AlignCenter);
    picExitScreenIcon->setGeometry(look::rect(360, 120, 540, 540));
    picExitScreenIcon->setAccessibleName(tr("Program icon"));

    QLabel* caption =
        look::makeLabel(QStringLiteral("lblExitScreenCaption"), WindowCaption(), look::msSansSerif(18), this);
    caption->setGeometry(look::rect(1080, 240, 0, 435));
    caption->resize(caption->sizeHint().width(), caption->height());

    appealIndex_ = std::clamp(static_cast<int>(4 * draw()), 0, 3);
    const QString appeal = ShownBanner(banner::kExitAppeals[appealIndex_]);
    QLabel* Label2 = look::makeLabel(QStringLiteral("Label2"), appeal, look::verdana(9.75, true), this);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setGeometry(look::rect(120, 840, 6975, 1095));

    Check1_ = new QCheckBox(ShownBanner(banner::kBoardCheck), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setFont(look::verdana(9.75, true, true));
    look::setTextColor(Check1_, look::kOrange);
    Check1_->setCursor(Qt::PointingHandCursor);
    Check1_->setGeometry(look::rect(30, 2040, 7185, 555));
    Check1_->setAccessibleName(Check1_->text());
    connect(Check1_, &QCheckBox::clicked, this, &frmExitScreen::Check1_Click);

    auto* cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(look::rect(6000, 2760, 1245, 375));
    cmdClose->setAccessibleName(tr("Exit"));
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);
}

// Makes one single-line referral box, positions given in twips relative to the frame. The property
// must be set for the event filter installed here to take notice of the box.
QLineEdit* frmExitScreen::createBox(const QString& name, const QString& placeholder, QWidget* frame, int left,
                                    int top) {
    // The placeholder is the box's real text, as the form sends whatever the box holds.
    auto* box = new QLineEdit(placeholder, frame);
    box->setObjectName(name);
    box->setProperty(kPlaceholderProperty, placeholder);
    box->setFont(look::msSansSerif(8.25));
    box->setGeometry(look::rect(left, top, 3375, 285));
    box->setAccessibleName(placeholder);
    box->installEventFilter(this);
    restCursor(box);
    return box;
}

void frmExitScreen::createReferralFrame() {
    QGroupBox* Frame2 = makeFrame(QStringLiteral("Frame2"), tr("Refer A Friend"), this);
    Frame2->setGeometry(look::rect(120, 3240, 7065, 1455));

    txtName_ = createBox(QStringLiteral("txtName"), referral::yourName(), Frame2, 85, 360);
    txtEmail_ = createBox(QStringLiteral("txtEmail"), referral::yourEmail(), Frame2, 3600, 360);
    txtFriendName_ = createBox(QStringLiteral("txtFriendName"), referral::friendName(), Frame2, 85, 720);
    txtFriendEmail_ = createBox(QStringLiteral("txtFriendEmail"), referral::friendEmail(), Frame2, 3600, 720);

    // Pasted or dropped text loses its spaces quietly; a typed space is refused with a message.
    for (QLineEdit* box : {txtEmail_, txtFriendEmail_}) {
        connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            if (!text.contains(QLatin1Char(' ')))
                return;
            const int cursor = box->cursorPosition();
            const int spacesBefore = static_cast<int>(text.left(cursor).count(QLatin1Char(' ')));
            box->setText(QString(text).remove(QLatin1Char(' ')));
            box->setCursorPosition(cursor - spacesBefore);
        });
    }

    auto* cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setFont(look::msSansSerif(8.25));
    cmdSubmit->setGeometry(look::rect(1920, 1080, 3375, 285));
    cmdSubmit->setAccessibleName(tr("Refer A Friend Now"));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);

    // Lies below the frame's bottom edge, so the message sent is its first text unless changed.
    txtMessage_ = new QPlainTextEdit(Frame2);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setProperty(kPlaceholderProperty, referral::yourMessage());
    setTextOf(txtMessage_, referral::yourMessage() + QStringLiteral("\r\n"));
    txtMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage_->setGeometry(look::rect(4800, 3600, 1815, 495));
    txtMessage_->setFocusPolicy(Qt::ClickFocus);
    txtMessage_->setAccessibleName(referral::yourMessage());
    txtMessage_->installEventFilter(this);
}

void frmExitScreen::createDownloadFrame() {
    QGroupBox* Frame6 = makeFrame(QStringLiteral("Frame6"), tr("Download Velmora Softwares"), this);
    Frame6->setGeometry(look::rect(7320, 120, 3735, 4575));

    const QString invitation = ShownBanner(banner::kExitInvitation);
    QLabel* Label3 = look::makeLabel(QStringLiteral("Label3"), invitation, look::verdana(9), Frame6);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(look::rect(120, 360, 3495, 3855));

    auto* lblGoToHome = new look::LinkLabel(QStringLiteral("lblGoToHome"), Frame6, false);
    lblGoToHome->setText(tr("Click Here To Visit Velmora Softwares"));
    lblGoToHome->setAccessibleName(lblGoToHome->text());
    lblGoToHome->setWordWrap(false);
    lblGoToHome->setGeometry(look::rect(75, 4250, 3585, 210));
    connect(lblGoToHome, &look::LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
}

QString frmExitScreen::placeholderOf(QObject* box) const {
    return box->property(kPlaceholderProperty).toString();
}

// The box must be a QLineEdit or a QPlainTextEdit, since whatever is not the first is cast to the
// second unchecked. Lines "a" and "b" come back as "a\r\nb".
QString frmExitScreen::textOf(QObject* box) const {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    // A multi-line box hands its lines over with Windows line ends, as the referral page expects.
    return static_cast<QPlainTextEdit*>(box)->toPlainText().replace(QLatin1Char('\n'),
                                                                    QStringLiteral("\r\n"));
}

// The counterpart of textOf, with the same demand on the box's type. Carriage returns are dropped
// for a multi-line box, because textOf supplies them.
void frmExitScreen::setTextOf(QObject* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(QString(text).remove(QLatin1Char('\r')));
}

// Focus changes are passed on after the text is adjusted, so the box still handles them itself.
// Only a refused space is swallowed.
bool frmExitScreen::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->property(kPlaceholderProperty).isValid())
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::FocusIn) {
        // The text alone decides: a user's own entry that equals the placeholder is cleared on
        // arrival too.
        if (TrimSpaces(textOf(watched)) == placeholderOf(watched))
            setTextOf(watched, QString());
    } else if (event->type() == QEvent::FocusOut) {
        // A box holding nothing but spaces counts as empty and gets its placeholder back.
        if (TrimSpaces(textOf(watched)).isEmpty()) {
            setTextOf(watched, placeholderOf(watched));
            restCursor(watched);
        }
    } else if (event->type() == QEvent::KeyPress && (watched == txtEmail_ || watched == txtFriendEmail_)) {
        // Compares the typed character, so this catches typing only; pasted text goes to the
        // textEdited handler instead.
        if (static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
            refuseSpace(static_cast<QLineEdit*>(watched));
            // Returning true keeps the key from the box, so the space is never inserted.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Acts on single-line boxes only; the message box is left as it is.
void frmExitScreen::restCursor(QObject* box) {
    // A box showing its placeholder keeps its cursor at the start, where emptying it on arrival leaves
    // it. Were the cursor to move then, a screen reader would take that as the box's arrival, before
    // the focus itself is told, and say nothing of the box at all.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setCursorPosition(0);
}

void frmExitScreen::refuseSpace(QLineEdit* box) {
    desktop_.message(this, tr("Email Address Cannot Contain Space"), ProgramTitle(), Desktop::Icon::Critical);
    box->setFocus();
}

void frmExitScreen::cmdSubmit_Click() {
    // A box the user never touched hands over its placeholder as its value, so the check below
    // sees that text rather than an empty string.
    name_ = TrimSpaces(textOf(txtName_));
    email_ = TrimSpaces(textOf(txtEmail_));
    message_ = TrimSpaces(textOf(txtMessage_));
    friendName_ = TrimSpaces(textOf(txtFriendName_));
    friendEmail_ = TrimSpaces(textOf(txtFriendEmail_));

    // An empty string means there is no problem. Otherwise it is the message to show, and the
    // boxes keep their contents for correction.
    const QString problem = ReferralProblem(name_, email_, message_, friendName_, friendEmail_);
    if (!problem.isEmpty()) {
        desktop_.message(this, problem, ProgramTitle(), Desktop::Icon::Critical);
        return;
    }
    OpenWebPage(desktop_, BuildReferralAddress(name_, email_, message_, friendName_, friendEmail_));
}

void frmExitScreen::Check1_Click() {
    // The box works as a link: it never stays ticked, and each tick opens the page once.
    if (!Check1_->isChecked())
        return;
    // Unticked before the page is opened, so the next click ticks it again and counts as a new
    // request.
    Check1_->setChecked(false);
    OpenHomePage(desktop_);
}

void frmExitScreen::lblGoToHome_Click() {
    OpenSoftwarePage(desktop_);
}

// Does not close the window itself; it only raises the signal and leaves the rest to whoever
// listens.
void frmExitScreen::cmdClose_Click() {
    leaveOnce();
}

void frmExitScreen::closeEvent(QCloseEvent* event) {
    leaveOnce();
    event->accept();
}

// The application ends the program on the first signal; closing the window on the way out must not
// start that again.
void frmExitScreen::leaveOnce() {
    if (left_)
        return;
    // Set before the signal goes out: a listener that closes this window during the emit comes
    // back here through closeEvent and must find the flag already up.
    left_ = true;
    emit leaving();
}
