#include "windows/frmSave.h"
#include "seam/ProgramTitle.h"

#include "content/BannerTexts.h"
#include "core/Reading.h"
#include "core/modFinancialAstrology.h"
#include "reports/CatalogTranslator.h"
#include "reports/QtReportSink.h"
#include "reports/ReadingFiles.h"
#include "reports/modRTB.h"
#include "seam/Desktop.h"
#include "shell/modHelp.h"
#include "windows/Look.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

struct frmSave::Private {
    const Reading& reading;
    Desktop& desktop;
    QTextEdit* RTB = nullptr;
    bool unloaded = false;
    bool composing = false;
};

frmSave::frmSave(const Reading& reading, Desktop& desktop, QWidget* parent)
    : QDialog(parent), d(new Private{reading, desktop}) {
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(WindowCaption());
    setWindowIcon(look::programIcon());
    setModal(true);
    setFont(look::verdana(8.25));
    look::paintBlack(this);
    setFixedSize(look::px(7725), look::px(7875));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    createControls();
    Form_Load();
}

frmSave::~frmSave() {
    Form_Unload();
    // The view outlives this body for a moment; nothing of it may reach us then.
    d->RTB->disconnect(this);
    delete d;
}

void frmSave::createControls() {
    auto* Label61 = new look::LinkLabel(QStringLiteral("Label61"), this, false);
    Label61->setText(ShownBanner(banner::kBoardBanner));
    Label61->setAccessibleName(tr("Visit the discussion board"));
    Label61->setGeometry(look::rect(30, 0, 7665, 585));
    // Centred across, but from the top: the view below covers the banner's lower part, and text
    // centred up and down would lose the foot of its second line under it.
    Label61->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(Label61, &look::LinkLabel::clicked, this, [this] { OpenHomePage(d->desktop); });

    // Created after Label61, so its top edge lies over the banner's lower part.
    d->RTB = new QTextEdit(this);
    d->RTB->setObjectName(QStringLiteral("RTB"));
    d->RTB->setAccessibleName(tr("Report"));
    d->RTB->setGeometry(look::rect(30, 480, 7665, 6135));
    d->RTB->setReadOnly(true);
    d->RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    d->RTB->setFont(look::verdana(9.75));
    d->RTB->document()->setDefaultFont(look::verdana(9.75));
    QPalette palette = d->RTB->palette();
    palette.setColor(QPalette::Base, look::kWhite);
    palette.setColor(QPalette::Text, look::kBlack);
    palette.setColor(QPalette::Window, look::kWhite);
    d->RTB->setPalette(palette);
    d->RTB->setMouseTracking(true);
    d->RTB->viewport()->setMouseTracking(true);
    d->RTB->viewport()->installEventFilter(this);
    connect(d->RTB, &QTextEdit::textChanged, this, [this] {
        if (!d->composing)
            d->desktop.clearClipboard();
    });

    auto* cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setFont(look::msSansSerif(8.25));
    cmdSave->setGeometry(look::rect(5400, 6660, 1125, 345));
    cmdSave->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);

    auto* cmdPrint = new QPushButton(tr("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(look::rect(6555, 6660, 1125, 345));
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);

    auto* fraFullBrand = new QFrame(this);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(look::rect(30, 7000, 7665, 855));
    look::paintBlack(fraFullBrand);

    // The co-brand offer lies behind the full-brand one, so only the latter is seen here. Hidden as well, so
    // that neither Tab nor a key can reach a link no one sees.
    auto* lblCobrand = new look::LinkLabel(QStringLiteral("lblCobrand"), fraFullBrand, true);
    lblCobrand->setText(ShownBanner(banner::kCoBrandOffer));
    lblCobrand->setAccessibleName(tr("Co-brand offer"));
    lblCobrand->setGeometry(look::rect(120, 165, 7425, 615));
    connect(lblCobrand, &look::LinkLabel::clicked, this, [this] { OpenCoBrandPage(d->desktop); });

    auto* lblFullBrand = new look::LinkLabel(QStringLiteral("lblFullBrand"), fraFullBrand, true);
    lblFullBrand->setText(ShownBanner(banner::kFullBrandOffer));
    lblFullBrand->setAccessibleName(tr("Full-brand offer"));
    lblFullBrand->setGeometry(look::rect(120, 165, 7425, 615));
    connect(lblFullBrand, &look::LinkLabel::clicked, this, [this] { OpenFullBrandPage(d->desktop); });
    lblFullBrand->raise();
    lblCobrand->hide();

    // The report first, the links after the last button, as on the other windows.
    setTabOrder(d->RTB, cmdSave);
    setTabOrder(cmdSave, cmdPrint);
    setTabOrder(cmdPrint, Label61);
    setTabOrder(Label61, lblFullBrand);
    d->RTB->setFocus();
}

void frmSave::Form_Load() {
    // Links first: each address must become a link while it goes in.
    HookLinks(d->RTB, this, d->desktop);
    // One edit for the whole report: the view lays it out and marks its links once, not once for each of
    // the report's pieces. The clipboard is emptied once for all of it, not a hundred times (each a
    // request to the display server, and a warning where there is no clipboard).
    d->composing = true;
    QTextCursor cursor = d->RTB->textCursor();
    cursor.beginEditBlock();
    QtReportSink sink(cursor);
    ComposeReport(sink, d->reading, AttributeNames(), MakerSiteAddress().toStdString(), CatalogTranslator());
    cursor.endEditBlock();
    d->composing = false;
    d->desktop.clearClipboard();
    d->RTB->moveCursor(QTextCursor::Start);
}

void frmSave::Form_Unload() {
    if (d->unloaded)
        return;
    d->unloaded = true;
    d->RTB->viewport()->removeEventFilter(this);
    UnhookLinks();
}

void frmSave::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void frmSave::cmdSave_Click() {
    SaveReading(d->reading, d->desktop, this);
}

void frmSave::cmdPrint_Click() {
    PrintReport();
}

void frmSave::PrintReport() {
    QTextCursor cursor = d->RTB->textCursor();
    cursor.clearSelection();
    d->RTB->setTextCursor(cursor);
    // The whole document on the default printer; a missing printer or a failed job is not reported.
    d->desktop.printDocument(*d->RTB->document());
}

bool frmSave::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->RTB->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The view hands a text selected with the mouse to the primary selection as it takes the
            // release, after this: emptied once more then, or a drag let go outside the view stays there.
            QMetaObject::invokeMethod(
                this, [this] { d->desktop.clearClipboard(); }, Qt::QueuedConnection);
            [[fallthrough]];
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Generated reading text is not for copying elsewhere.
            d->desktop.clearClipboard();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
