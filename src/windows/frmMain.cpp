#include "windows/frmMain.h"
#include "seam/ProgramTitle.h"

#include "content/BannerTexts.h"
#include "core/Reading.h"
#include "core/Signs.h"
#include "reports/CatalogTranslator.h"
#include "reports/ReadingFiles.h"
#include "seam/Desktop.h"
#include "shell/modHelp.h"
#include "windows/Look.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace {

// The Open button's bottom edge plus a small margin.
constexpr int kClientWidth = 7215;
// 5040 and 375 repeat the top and height given to cmdOpen in the constructor, so moving that
// button means changing both places: 5040 + 375 + 120 = 5535 layout units, which look::px turns
// into pixels.
constexpr int kClientHeight = 5040 + 375 + 120;

// Takes its position in layout units and converts it here, while pickList and button expect a
// rectangle their caller has already converted.
QLabel* cyanCaption(const QString& name, const QString& text, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(look::verdana(8.25, true));
    look::setTextColor(label, look::kCyan);
    label->move(look::px(left), look::px(top));
    // The size follows from the text in the font set above, so this has to come after setFont.
    label->adjustSize();
    return label;
}

QComboBox* pickList(const QString& name, const QString& accessibleName, const QRect& where, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    // With free typing off, the current text is one of the list's own items. The toInt calls on
    // day and year rely on that and check no conversion result.
    list->setEditable(false);
    list->setFont(look::verdana(9));
    look::useStandardColours(list);
    list->setGeometry(where);
    return list;
}

// Qt's Linux bridge names a list by its current item, and a screen reader names it by the caption that
// labels it. The row's one caption says "Birth Day" for all three lists, so each list gets a caption of
// its own that only assistive technology meets: hidden, it is never drawn.
void spokenCaption(const QString& name, QComboBox* list) {
    // The text is copied from the list's accessible name, so that name must be set first, as
    // pickList does. The list's parent owns the label, and no pointer to it is kept.
    auto* caption = new QLabel(list->accessibleName(), list->parentWidget());
    caption->setObjectName(name);
    caption->setTextFormat(Qt::PlainText);
    caption->setBuddy(list);
    caption->hide();
}

// Each entry's value is its text, but for the months: they show in the user's language and keep their
// English name, which the rules compare and reading files hold.
QString valueOf(const QComboBox* list) {
    const QVariant value = list->currentData();
    return value.isValid() ? value.toString() : list->currentText();
}

void selectValue(QComboBox* list, const QString& value) {
    // A value the list does not hold leaves the selection as it is.
    for (int i = 0; i < list->count(); ++i) {
        const QVariant data = list->itemData(i);
        if ((data.isValid() ? data.toString() : list->itemText(i)) == value) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

QPushButton* button(const QString& name, const QString& caption, const QString& accessibleName,
                    const QFont& font, const QRect& where, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    b->setFont(font);
    // Enter in the name box must not start anything.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(where);
    return b;
}
} // namespace

frmMain::frmMain(Reading& reading, Desktop& desktop, QWidget* parent)
    : QWidget(parent), reading_(reading), desktop_(desktop) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(WindowCaption());
    setWindowIcon(look::programIcon());
    setAccessibleName(tr("Birth details"));
    look::paintBlack(this);
    setFixedSize(look::px(kClientWidth), look::px(kClientHeight));

    createBanner();
    createDetails();
    createBottomBanner();
    cmdOpen = button(QStringLiteral("cmdOpen"), tr("&Open Previously Saved Reading"),
                     tr("Open previously saved reading"), look::verdana(9.75, true),
                     look::rect(240, 5040, 4845, 375), this);
    connect(cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);

    setTabOrder(txtName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdProceed);
    setTabOrder(cmdProceed, cmdOpen);
    setTabOrder(cmdOpen, Label61);
    setTabOrder(Label61, lblCobrand);
    setTabOrder(lblCobrand, lblFullBrand);

    Form_Load();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    txtName->setFocus();
}

void frmMain::createBanner() {
    Label61 = new look::LinkLabel(QStringLiteral("Label61"), this, false);
    Label61->setText(ShownBanner(banner::kBoardBanner));
    Label61->setAccessibleName(tr("Visit the discussion board"));
    Label61->setGeometry(look::rect(1192, 0, 4830, 585));
    connect(Label61, &look::LinkLabel::clicked, this, [this] { OpenHomePage(desktop_); });

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(tr(
        "Are you worrying about why you cant save money however hard your try? What kind of person are you "
        "when it comes to financial dealings? Let Kestrav Financial Astrology help you find your financial "
        "profile!"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setFont(look::verdana(9, true));
    look::setTextColor(Label3, look::kWhite);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setGeometry(look::rect(390, 840, 6435, 915));
}

void frmMain::createDetails() {
    fraDetails = new QGroupBox(tr("Personal Details"), this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setAccessibleName(fraDetails->title());
    fraDetails->setFont(look::verdana(9, true));
    look::paintBlack(fraDetails);
    look::setTextColor(fraDetails, look::kPink);
    fraDetails->setGeometry(look::rect(1125, 1875, 4965, 1815));

    Label1 = cyanCaption(QStringLiteral("Label1"), tr("Name"), 480, 480, fraDetails);
    Label2 = cyanCaption(QStringLiteral("Label2"), tr("Birth Day"), 180, 930, fraDetails);

    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Name"));
    txtName->setFont(look::verdana(9, true));
    txtName->setFrame(false);
    // No length limit: QLineEdit would stop at 32767 characters.
    txtName->setMaxLength(std::numeric_limits<int>::max());
    look::useStandardColours(txtName);
    txtName->setGeometry(look::rect(1170, 405, 3585, 345));
    Label1->setBuddy(txtName);
    // A caption that would run under its box (Spanish "Nombre") moves left to end clear of it.
    if (Label1->geometry().right() >= txtName->x())
        Label1->move(std::max(0, txtName->x() - look::px(90) - Label1->width()), Label1->y());

    cboMonth =
        pickList(QStringLiteral("cboMonth"), tr("Birth month"), look::rect(1170, 855, 1455, 330), fraDetails);
    cboDate =
        pickList(QStringLiteral("cboDate"), tr("Birth day"), look::rect(2655, 855, 735, 330), fraDetails);
    cboYear =
        pickList(QStringLiteral("cboYear"), tr("Birth year"), look::rect(3420, 855, 1335, 330), fraDetails);
    spokenCaption(QStringLiteral("lblMonthCaption"), cboMonth);
    spokenCaption(QStringLiteral("lblDayCaption"), cboDate);
    spokenCaption(QStringLiteral("lblYearCaption"), cboYear);

    cmdProceed = button(QStringLiteral("cmdProceed"), tr("&Get My Financial Astrology Reading"),
                        tr("Get my financial astrology reading"), look::verdana(8.25, true),
                        look::rect(210, 1320, 4545, 375), fraDetails);
    look::useStandardColours(cmdProceed);
    connect(cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
}

void frmMain::createBottomBanner() {
    fraFullBrand = new QGroupBox(this);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setAccessibleName(tr("Offers"));
    look::paintBlack(fraFullBrand);
    fraFullBrand->setGeometry(look::rect(15, 3840, 7185, 855));

    lblFullBrand = new look::LinkLabel(QStringLiteral("lblFullBrand"), fraFullBrand, true);
    lblFullBrand->setText(ShownBanner(banner::kFullBrandOffer));
    lblFullBrand->setAccessibleName(tr("Full-brand offer"));
    lblFullBrand->setGeometry(look::rect(120, 165, 6945, 615));
    connect(lblFullBrand, &look::LinkLabel::clicked, this, [this] { OpenFullBrandPage(desktop_); });

    // Created last, so it lies in front as laid out.
    lblCobrand = new look::LinkLabel(QStringLiteral("lblCobrand"), fraFullBrand, true);
    lblCobrand->setText(ShownBanner(banner::kCoBrandOffer));
    lblCobrand->setAccessibleName(tr("Co-brand offer"));
    lblCobrand->setGeometry(look::rect(120, 160, 6945, 615));
    connect(lblCobrand, &look::LinkLabel::clicked, this, [this] { OpenCoBrandPage(desktop_); });
    bringCobrandToFront();
}

void frmMain::Form_Load() {
    for (const std::string& month : kMonthNames)
        cboMonth->addItem(Shown("Month", month), QString::fromStdString(month));
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);
    cboDate->addItems(days);
    cboYear->addItems(years);
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

void frmMain::bringCobrandToFront() {
    // The one behind is hidden too, so neither a click nor Tab can reach it.
    lblCobrand->show();
    lblCobrand->raise();
    lblFullBrand->hide();
}

void frmMain::bringFullBrandToFront() {
    lblFullBrand->show();
    lblFullBrand->raise();
    lblCobrand->hide();
}

bool frmMain::ValidateBirthDetails() {
    if (TrimSpaces(txtName->text().toStdString()).empty()) {
        desktop_.message(this, tr("Please Enter Your Name"), ProgramTitle(), Desktop::Icon::Critical);
        txtName->setFocus();
        return false;
    }
    const int day = cboDate->currentText().toInt();
    const int year = cboYear->currentText().toInt();
    const QString month = valueOf(cboMonth);
    // Every fourth year is a leap year here, 1900 included.
    const bool leap = year % 4 == 0;
    if (month == QLatin1String("February") && (day == 30 || day == 31 || (!leap && day == 29))) {
        desktop_.message(this, tr("Please Enter Correct Date Or Month!"), ProgramTitle(),
                         Desktop::Icon::Information);
        return false;
    }
    const bool thirtyDays = month == QLatin1String("April") || month == QLatin1String("June") ||
                            month == QLatin1String("September") || month == QLatin1String("November");
    if (thirtyDays && day == 31) {
        desktop_.message(this, tr("Please Enter Correct Date Or Month !"), ProgramTitle(),
                         Desktop::Icon::Information);
        return false;
    }
    return true;
}

void frmMain::cmdProceed_Click() {
    if (!ValidateBirthDetails())
        return;
    FillReading(reading_, txtName->text().toStdString(),
                static_cast<std::int16_t>(cboDate->currentText().toInt()), valueOf(cboMonth).toStdString(),
                static_cast<std::int16_t>(cboYear->currentText().toInt()));
    emit readingReady();
}

void frmMain::proceedWithStoredInput(const std::array<QString, 4>& input) {
    txtName->setText(input[0]);
    selectValue(cboMonth, input[1]);
    selectValue(cboDate, input[2]);
    selectValue(cboYear, input[3]);
    cmdProceed_Click();
}

// An empty result changes nothing: the controls and reading_ stay as they were.
void frmMain::cmdOpen_Click() {
    if (const auto input = OpenReading(desktop_, this))
        proceedWithStoredInput(*input);
}

void frmMain::OpenReadingFile(const QString& path) {
    if (const auto input = OpenReadingPath(path, desktop_, this))
        proceedWithStoredInput(*input);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Never refused; the application tells a move between windows from a real close.
    emit closing();
    event->accept();
}
