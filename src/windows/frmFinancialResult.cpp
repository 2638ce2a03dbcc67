#include "windows/frmFinancialResult.h"
#include "seam/ProgramTitle.h"

#include "content/BannerTexts.h"
#include "core/Reading.h"
#include "core/Signs.h"
#include "core/modFinancialAstrology.h"
#include "reports/CatalogTranslator.h"
#include "reports/ShownReading.h"
#include "seam/Desktop.h"
#include "shell/modHelp.h"
#include "windows/Accessibility.h"
#include "windows/Look.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <limits>

namespace {

// The bytes are decoded as UTF-8, so the reading and the tables must hold UTF-8 for accented
// characters to come out right.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Labels show text literally; the tables write an ampersand doubled, as a caption would need it.
QString captionText(const std::string& stored) {
    // "A && B" becomes "A & B"; a single ampersand passes through unchanged.
    return qs(stored).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Makes a label just large enough for its text. The size is measured with the font inherited from
// the parent at this moment, so a panel must have its font set before its captions are made. A
// label made with empty text has to be sized again once it is filled.
QLabel* caption(const QString& name, const QString& text, int left, int top, const QColor& colour,
                QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Qt's default guesses the format and would render text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    look::setTextColor(label, colour);
    label->move(look::px(left), look::px(top));
    label->adjustSize();
    return label;
}

// Makes one single-line value field. Left edge, width and height are the same for all such fields,
// which keeps the column aligned; the caller chooses only the top. Read-only rather than disabled,
// so the field still takes the focus and its text can be selected.
QLineEdit* lineBox(const QString& name, const QString& accessibleName, int top, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    box->setFrame(false);
    // A QLineEdit otherwise cuts its text at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    look::setTextColor(box, look::kPink);
    box->setGeometry(look::rect(2070, top, 4455, 285));
    return box;
}

// Makes a scrolling, read-only field for longer text. Unlike lineBox it takes the whole rectangle,
// already converted to pixels, because these boxes differ in width and height.
QPlainTextEdit* textBox(const QString& name, const QString& accessibleName, const QRect& where,
                        QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags to its own choice. Adding keyboard
    // selection gives the box a cursor that can be moved without a mouse.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the next control, so keyboard users are not held in the box.
    box->setTabChangesFocus(true);
    box->setFrameShape(QFrame::NoFrame);
    // The bar is there even for short text, so the wrapping width does not depend on the length.
    // Lines wrap at the box's edge, which is why no horizontal bar is needed.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    look::setTextColor(box, look::kPink);
    look::useStandardColours(box->verticalScrollBar());
    box->setGeometry(where);
    return box;
}

// Makes an untitled group box. With no title to be told by, it relies on the accessible name.
// Widgets placed in it count their positions from its own corner, not from the window's.
QGroupBox* panel(const QString& name, const QString& accessibleName, const QRect& where, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setAccessibleName(accessibleName);
    look::paintBlack(frame);
    frame->setGeometry(where);
    return frame;
}

// Makes one button of the bottom row; top and size are shared, so only the left edge varies. The
// accessible name is given apart from the text, which carries the ampersand for the access key.
QPushButton* button(const QString& name, const QString& text, const QString& accessibleName, int left,
                    QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    // With both flags off, no button of the row acts as the default one for Enter.
    b->setAutoDefault(false);
    b->setDefault(false);
    look::useStandardColours(b);
    b->setGeometry(look::rect(left, 6645, 1005, 345));
    return b;
}

// The menu owns the new action; it is returned so that the caller can connect it.
QAction* menuItem(QMenu* menu, const QString& name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

void separator(QMenu* menu, const QString& name) {
    menu->addSeparator()->setObjectName(name);
}

// Row tops of the twelve money attributes.
constexpr int kAttributeTops[12] = {1080, 1455, 1815, 2190, 2565, 2925, 3300, 3675, 4035, 4410, 4785, 5160};

} // namespace

frmFinancialResult::frmFinancialResult(const Reading& reading, Desktop& desktop, QWidget* parent)
    : QMainWindow(parent), reading_(reading), desktop_(desktop) {
    setObjectName(QStringLiteral("frmFinancialResult"));
    setWindowTitle(WindowCaption());
    setWindowIcon(look::programIcon());
    setFont(look::verdana(8.25));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("clientArea"));
    look::paintBlack(central);
    central->setFixedSize(look::px(9810), look::px(7245));
    setCentralWidget(central);

    createMenus();
    TS = new QTabBar(central);
    TS->setObjectName(QStringLiteral("TS"));
    TS->setAccessibleName(tr("Reading pages"));
    TS->setFont(look::verdana(8.25, true));
    look::useStandardColours(TS);
    TS->setExpanding(false);
    TS->setDrawBase(false);
    TS->addTab(tr("Sun Sign Profile"));
    TS->addTab(tr("Financial Profile"));
    TS->setGeometry(look::px(30), look::px(600), look::px(9800), TS->sizeHint().height());
    createSignPanel(central);
    createFinancialPanel(central);
    createButtonsAndBanners(central);
    connect(TS, &QTabBar::currentChanged, this, &frmFinancialResult::TS_Click);
    createTabKeys();

    Form_Load();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry())
                 .topLeft());
}

void frmFinancialResult::createMenus() {
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // A menu is told by its window title, which a drop-down has none of; without a name, opening it
    // by its key was heard as its first item alone.
    mnuFile->setAccessibleName(tr("File"));
    connect(menuItem(mnuFile, QStringLiteral("mnuPrint"), tr("&Print")), &QAction::triggered, this,
            &frmFinancialResult::cmdPrint_Click);
    connect(menuItem(mnuFile, QStringLiteral("mnuBack"), tr("&Back")), &QAction::triggered, this,
            &frmFinancialResult::cmdBack_Click);
    separator(mnuFile, QStringLiteral("mnuFileSep1"));
    connect(menuItem(mnuFile, QStringLiteral("mnuExit"), tr("E&xit")), &QAction::triggered, this,
            &frmFinancialResult::cmdExit_Click);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->setAccessibleName(tr("Help"));
    connect(menuItem(mnuHelp, QStringLiteral("mnuOnline"), tr("&Online Help")), &QAction::triggered, this,
            [this] { OpenHelpPage(desktop_); });
    connect(menuItem(mnuHelp, QStringLiteral("mnuVisit"), tr("&Visit Us Online")), &QAction::triggered, this,
            [this] { OpenHomePage(desktop_); });
    separator(mnuHelp, QStringLiteral("mnuHelpSep1"));
    connect(menuItem(mnuHelp, QStringLiteral("mnuUpdate"), tr("Check for Software &Update")),
            &QAction::triggered, this, [this] { OpenDownloadPage(desktop_); });
    separator(mnuHelp, QStringLiteral("mnuHelpSep2"));
    connect(menuItem(mnuHelp, QStringLiteral("mnuAbout"), tr("&About Software")), &QAction::triggered, this,
            &frmFinancialResult::aboutRequested);

    // A command on the menu bar itself, with no drop-down.
    QAction* mnuDonate = menuBar()->addAction(tr("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    connect(mnuDonate, &QAction::triggered, this, [this] { OpenDonatePage(desktop_); });
}

void frmFinancialResult::createSignPanel(QWidget* central) {
    fraStarUserSignDetails = panel(QStringLiteral("fraStarUserSignDetails"), tr("Sun Sign Profile"),
                                   look::rect(30, 870, 9765, 5500), central);
    QWidget* p = fraStarUserSignDetails;
    p->setFont(look::verdana(9.75, true));

    struct Row {
        QLineEdit** box;
        const char* name;
        const char* caption;
        int top;
    };
    const Row rows[] = {
        {&txtElement, "txtElement", QT_TR_NOOP("Element"), 270},
        {&txtRulingPlanet, "txtRulingPlanet", QT_TR_NOOP("Ruling Planet"), 652},
        {&txtLuckyNumber, "txtLuckyNumber", QT_TR_NOOP("Lucky Number"), 1034},
        {&txtLuckyColor, "txtLuckyColor", QT_TR_NOOP("Lucky Color"), 1416},
        {&txtLuckyDay, "txtLuckyDay", QT_TR_NOOP("Lucky Day"), 1798},
        {&txtCompatibility, "txtCompatibility", QT_TR_NOOP("Compatibility"), 2180},
        {&txtBirthStone, "txtBirthStone", QT_TR_NOOP("BirthStone"), 2562},
        {&txtQuality, "txtQuality", QT_TR_NOOP("Quality"), 2944},
    };
    for (const Row& row : rows) {
        const QString text = tr(row.caption);
        QLabel* label =
            caption(QStringLiteral("lbl") + QString::fromLatin1(row.name).mid(3) + QStringLiteral("Caption"),
                    text, 180, row.top + 45, look::kCyan, p);
        *row.box = lineBox(QString::fromLatin1(row.name), text, row.top, p);
        label->setBuddy(*row.box);
    }

    QLabel* famousCaption =
        caption(QStringLiteral("lblFamousPersonsCaption"), tr("Famous Personalities Born Under this Sign"),
                180, 3326 + 45, look::kCyan, p);
    // Laid out for two lines in 1860 twips; this long caption needs a size smaller to stay beside its box.
    famousCaption->setWordWrap(true);
    famousCaption->setFont(look::verdana(8.25, true));
    famousCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    famousCaption->setGeometry(look::px(180), look::px(3240), look::px(1860), look::px(4050 - 3240));
    // Named as its caption reads, so that a reader saying both the caption and the name says it once.
    txtFamousPersons = textBox(QStringLiteral("txtFamousPersons"), famousCaption->text(),
                               look::rect(2070, 3326, 4455, 645), p);
    // Tied to its box: a screen reader otherwise reads a caption tied to nothing as soon as the focus
    // enters the panel, before the first field.
    famousCaption->setBuddy(txtFamousPersons);
    caption(QStringLiteral("lblPositiveTraitsCaption"), tr("Positive Traits"), 180, 4068 + 45, look::kCyan,
            p);
    txtPositiveTraits = textBox(QStringLiteral("txtPositiveTraits"), tr("Positive Traits"),
                                look::rect(2070, 4068, 7575, 615), p);
    caption(QStringLiteral("lblNegativeTraitsCaption"), tr("Negative Traits"), 180, 4785 + 45, look::kCyan,
            p);
    txtNegativeTraits = textBox(QStringLiteral("txtNegativeTraits"), tr("Negative Traits"),
                                look::rect(2070, 4785, 7575, 615), p);

    picSign = new QLabel(p);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setAccessibleName(tr("Sign picture"));
    picSign->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picSign->setAlignment(Qt::AlignCenter);
    picSign->setGeometry(look::rect(6600, 270, 3030, 3030));
    picSign->hide();

    lblStarSign = new QLabel(p);
    lblStarSign->setObjectName(QStringLiteral("lblStarSign"));
    lblStarSign->setTextFormat(Qt::PlainText);
    lblStarSign->setAlignment(Qt::AlignCenter);
    lblStarSign->setFont(look::verdana(14.25, true));
    look::setTextColor(lblStarSign, look::kLavender);
    lblStarSignLayout = look::rect(7365, 3450, 1515, 345);
    lblStarSign->setGeometry(lblStarSignLayout);
}

void frmFinancialResult::createFinancialPanel(QWidget* central) {
    fraFinancialAstrology = panel(QStringLiteral("fraFinancialAstrology"), tr("Financial Profile"),
                                  look::rect(30, 870, 9765, 5500), central);
    QWidget* p = fraFinancialAstrology;
    p->setFont(look::verdana(8.25));

    txtFinancialProfile = textBox(QStringLiteral("txtFinancialProfile"), tr("Financial profile"),
                                  look::rect(248, 240, 9315, 735), p);
    // Reading text is not to be copied: every mouse event over the box empties the clipboard.
    txtFinancialProfile->setMouseTracking(true);
    txtFinancialProfile->viewport()->setMouseTracking(true);
    txtFinancialProfile->viewport()->installEventFilter(this);
    connect(txtFinancialProfile, &QPlainTextEdit::textChanged, this,
            &frmFinancialResult::txtFinancialProfile_Change);

    for (int i = 0; i < 12; ++i) {
        lblLabel[i] =
            caption(QStringLiteral("lblLabel_%1").arg(i), QString(), 240, kAttributeTops[i], look::kCyan, p);
        lblFinancialProfileAttributes[i] = caption(QStringLiteral("lblFinancialProfileAttributes_%1").arg(i),
                                                   QString(), 2040, kAttributeTops[i], look::kPink, p);
        // Heard once, as the phrase that names its caption (see Form_Load); the caption alone is not.
        look::labelFor(lblLabel[i], lblFinancialProfileAttributes[i]);
    }
}

void frmFinancialResult::createButtonsAndBanners(QWidget* central) {
    cmdPrint = button(QStringLiteral("cmdPrint"), tr("&Print"), tr("Print"), 6600, central);
    cmdExit = button(QStringLiteral("cmdExit"), tr("E&xit"), tr("Exit"), 7650, central);
    cmdBack = button(QStringLiteral("cmdBack"), tr("&Back"), tr("Back"), 8715, central);
    connect(cmdPrint, &QPushButton::clicked, this, &frmFinancialResult::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFinancialResult::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFinancialResult::cmdBack_Click);

    Label61 = new look::LinkLabel(QStringLiteral("Label61"), central, false);
    Label61->setText(ShownBanner(banner::kBoardBanner));
    Label61->setAccessibleName(tr("Visit the discussion board"));
    Label61->setGeometry(look::rect(578, 0, 8655, 435));
    connect(Label61, &look::LinkLabel::clicked, this, [this] { OpenHomePage(desktop_); });

    auto* fraFullBrand =
        panel(QStringLiteral("fraFullBrand"), tr("Offer"), look::rect(30, 6360, 6465, 855), central);
    lblCobrand = new look::LinkLabel(QStringLiteral("lblCobrand"), fraFullBrand, true);
    lblCobrand->setText(ShownBanner(banner::kCoBrandOffer));
    lblCobrand->setAccessibleName(tr("Co-brand offer"));
    lblCobrand->setGeometry(look::rect(120, 165, 6225, 615));
    connect(lblCobrand, &look::LinkLabel::clicked, this, [this] { OpenCoBrandPage(desktop_); });
}

void frmFinancialResult::Form_Load() {
    const Reading& r = reading_;
    // Every value as the user reads it, in the language shown; the rules keep them in English.
    const ShownReading shown = ShowReading(r, AttributeNames(), CatalogTranslator());
    lblStarSign->setText(qs(shown.StarSign));
    lblStarSign->adjustSize();
    // Sized to the name and centred where it was laid out, under the picture.
    lblStarSign->move(lblStarSignLayout.center().x() - lblStarSign->width() / 2, lblStarSignLayout.top());

    txtElement->setText(qs(shown.Element));
    txtRulingPlanet->setText(qs(shown.RulingPlanet));
    txtPositiveTraits->setPlainText(qs(shown.PositiveTraits));
    txtNegativeTraits->setPlainText(qs(shown.NegativeTraits));
    txtLuckyNumber->setText(qs(shown.LuckyNumber));
    txtLuckyColor->setText(qs(shown.LuckyColor));
    txtLuckyDay->setText(qs(shown.LuckyDay));
    txtCompatibility->setText(qs(shown.Compatibility));
    txtFamousPersons->setPlainText(qs(shown.FamousPersons));
    txtBirthStone->setText(qs(shown.BirthStone));
    txtQuality->setText(qs(shown.Quality));
    for (QLineEdit* box : {txtElement, txtRulingPlanet, txtLuckyNumber, txtLuckyColor, txtLuckyDay,
                           txtCompatibility, txtBirthStone, txtQuality})
        box->setCursorPosition(0);

    if (const int n = SignIndex(r.StarSign); n > 0) {
        const QString key = QString::fromStdString(kSignNames[n - 1]).toLower();
        picSign->setPixmap(
            look::pictureFor(picSign, QStringLiteral(":/images/%1.jpg").arg(key), QSize(200, 200)));
        // Heard by the sign it shows, as it is seen.
        picSign->setAccessibleName(qs(shown.StarSign));
        picSign->show();
    }
    // The answer, heard as the window opens before any field: the sign is drawn big beside the fields,
    // but only the window's name is told on arrival.
    setAccessibleName(r.StarSign.empty() ? tr("Financial astrology reading")
                                         //: The result window's name for a screen reader; %1 is the sign.
                                         : tr("Financial astrology reading: %1").arg(qs(shown.StarSign)));

    txtFinancialProfile->setPlainText(qs(shown.FinancialProfile));

    // Slot 12 of the tables is never shown.
    for (std::size_t i = 0; i + 1 < shown.AttributeNames.size(); ++i) {
        lblLabel[i]->setText(captionText(shown.AttributeNames[i]));
        lblLabel[i]->adjustSize();
        lblFinancialProfileAttributes[i]->setText(qs(shown.AttributePhrases[i]));
        //: A money attribute heard as one: %1 is its name, %2 its phrase.
        lblFinancialProfileAttributes[i]->setAccessibleName(
            tr("%1: %2").arg(lblLabel[i]->text(), qs(shown.AttributePhrases[i])));
        lblFinancialProfileAttributes[i]->setGeometry(look::px(2040), look::px(kAttributeTops[i]),
                                                      look::px(7425),
                                                      lblFinancialProfileAttributes[i]->sizeHint().height());
    }

    TS->setCurrentIndex(0);
    TS_Click();
}

// Brings the panels in line with the current tab. It reads the index from the tab row rather than
// taking it as an argument, so it can also be called directly, and calling it twice does no harm.
void frmFinancialResult::TS_Click() {
    // Both panels stay in the window; the hidden one takes no clicks and no Tab.
    const bool signPage = TS->currentIndex() == 0;
    QWidget* front = signPage ? fraStarUserSignDetails : fraFinancialAstrology;
    QWidget* back = signPage ? fraFinancialAstrology : fraStarUserSignDetails;
    front->show();
    front->raise();
    back->hide();
    // The tabs lie on the panel's top edge; raising the panel must not cover them.
    TS->raise();
}

void frmFinancialResult::createTabKeys() {
    // The keys every tabbed window answers to, from wherever the focus is in this one.
    const auto add = [this](const QKeySequence& keys, int step) {
        // Owned by the window and active wherever the focus is within it.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { switchTab(step); });
    };
    // A step of 1 goes to the next page and -1 to the previous one.
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    // Also Ctrl+Shift+Backtab, which is what Shift+Tab arrives as.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

// Changes the page in one of two ways, depending on whether the tab row already has the focus.
void frmFinancialResult::switchTab(int step) {
    // Round and round, as QTabWidget does: from the last page on to the first.
    const int count = TS->count();
    // Adding count keeps the sum from going negative, since % in C++ keeps the sign: from page 0
    // of 2 with step -1, (0 - 1 + 2) % 2 = 1. Forward from page 1, (1 + 1 + 2) % 2 = 0.
    const int next = (TS->currentIndex() + step + count) % count;
    if (TS->hasFocus()) {
        // The focus is already where it belongs, so the ordinary signal may swap the panels at
        // once.
        TS->setCurrentIndex(next);
        return;
    }
    // The focus goes to the tab row, so that the new page is heard by its name; it moves there before
    // the pages swap, or hiding the old page would first carry it to some other control.
    {
        // Silences the tab row only inside these braces. The tab changes but the panels do not
        // yet, and the blocker must be gone before the signal is emitted by hand below, or
        // TS_Click would not run.
        const QSignalBlocker quiet(TS);
        TS->setCurrentIndex(next);
    }
    TS->setFocus(Qt::TabFocusReason);
    // Now told, with the focus safe on the tab row.
    emit TS->currentChanged(next);
}

void frmFinancialResult::txtFinancialProfile_Change() {
    desktop_.clearClipboard();
}

bool frmFinancialResult::eventFilter(QObject* watched, QEvent* event) {
    if (txtFinancialProfile && watched == txtFinancialProfile->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The box hands a text selected with the mouse to the primary selection as it takes the
            // release, after this: emptied once more then, or a drag let go outside the box stays there.
            QMetaObject::invokeMethod(
                this, [this] { desktop_.clearClipboard(); }, Qt::QueuedConnection);
            [[fallthrough]];
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            desktop_.clearClipboard();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Printing is left to whoever receives the signal; button and menu both arrive here.
void frmFinancialResult::cmdPrint_Click() {
    emit printRequested();
}

// The window does not close itself here; the receiver of the signal decides what happens to it.
void frmFinancialResult::cmdBack_Click() {
    emit backRequested();
}

// Goes through close(), so Exit and the close box share the path through closeEvent.
void frmFinancialResult::cmdExit_Click() {
    close();
}

// The signal goes out before the event is accepted, so directly connected receivers run while the
// window is still open.
void frmFinancialResult::closeEvent(QCloseEvent* event) {
    // Never refused; the application tells Back from a real close.
    emit closing();
    event->accept();
}
