#include "windows/frmAbout.h"
#include "seam/ProgramTitle.h"

#include "MakerHost.h"
#include "content/BannerTexts.h"
#include "reports/CatalogTranslator.h"
#include "shell/modHelp.h"
#include "windows/Look.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// A wrapped label grows downwards until its whole text shows; returns by how much it grew.
int growToFit(QLabel* label) {
    const int extra = std::max(0, label->heightForWidth(label->width()) - label->height());
    label->resize(label->width(), label->height() + extra);
    return extra;
}

// A one-line label whose text is wider than its place grows to the left, keeping its right edge.
void widenLeftwards(QLabel* label, int leftmost) {
    const QFontMetrics metrics(label->font());
    const int need = metrics.horizontalAdvance(label->text()) + 2 * label->margin() + 4;
    QRect box = label->geometry();
    if (need > box.width())
        box.setLeft(std::max(leftmost, box.right() + 1 - need));
    box.setHeight(std::max(box.height(), metrics.height()));
    label->setGeometry(box);
}

} // namespace

frmAbout::frmAbout(Desktop& desktop, QWidget* parent) : QDialog(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(WindowCaption());
    setWindowIcon(look::programIcon());
    setModal(true);
    createContents();

    // Centred on the screen the dialog will appear on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::createContents() {
    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(look::pictureFor(picIcon, look::programIcon(), QSize(32, 32)));
    picIcon->setGeometry(look::rect(105, 60, 480, 480));
    picIcon->setAccessibleName(tr("Program icon"));

    QLabel* Label2 =
        look::makeLabel(QStringLiteral("Label2"), WindowCaption(), look::verdana(14.25, true), this);
    Label2->setGeometry(look::rect(600, 195, 4710, 345));
    // The title keeps to one line; it may use the room up to the right edge.
    Label2->resize(std::clamp(Label2->sizeHint().width(), Label2->width(), look::px(6900 - 600)),
                   std::max(Label2->height(), Label2->sizeHint().height()));

    const QString description = ShownBanner(banner::kAboutDescription);
    QLabel* Label1 = look::makeLabel(QStringLiteral("Label1"), description, look::verdana(8.25), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(look::rect(600, 585, 6195, 855));
    int shift = growToFit(Label1);

    auto* lblHomePage = new look::LinkLabel(QStringLiteral("lblHomePage"), this, false);
    //: A link; %1 is the maker's web host.
    lblHomePage->setText(tr("Click here to visit %1").arg(QStringLiteral(KESTRAV_MAKER_HOST)));
    lblHomePage->setAccessibleName(lblHomePage->text());
    lblHomePage->setWordWrap(false);
    lblHomePage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblHomePage->setGeometry(look::rect(2745, 1365 + 15 * shift, 4050, 195));
    widenLeftwards(lblHomePage, look::px(600));
    connect(lblHomePage, &look::LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    const QString offer = ShownBanner(banner::kAboutOffer);
    QLabel* Label3 = look::makeLabel(QStringLiteral("Label3"), offer, look::verdana(8.25, true), this);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(look::rect(8, 1800 + 15 * shift, 6885, 435));
    Label3->setContentsMargins(look::px(90), 0, look::px(90), 0);
    shift += growToFit(Label3);

    auto* lblCobrand = new look::LinkLabel(QStringLiteral("lblCobrand"), this, false);
    lblCobrand->setText(tr("Click here for more details"));
    lblCobrand->setAccessibleName(lblCobrand->text());
    lblCobrand->setWordWrap(false);
    lblCobrand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCobrand->setGeometry(look::rect(4500, 2235 + 15 * shift, 2295, 195));
    widenLeftwards(lblCobrand, look::px(600));
    connect(lblCobrand, &look::LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);

    auto* Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(look::px(-30), look::px(2670) + shift - 1, look::px(7080 + 30), 3);
    Line2->setAccessibleName(tr("Separator"));

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(look::rect(5535, 2760 + 15 * shift, 1260, 345));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(cmdOK->text());
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    // Enter closes the window at once; the links come next in the Tab order.
    cmdOK->setFocus();

    // The client area is fixed; it only grows by what the wrapped texts needed beyond their places.
    setFixedSize(look::px(6900), look::px(3150) + shift);
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::lblHomePage_Click() {
    OpenHomePage(desktop_);
}

// This label stands under the full-brand offer, so it opens that page (not the co-brand one).
void frmAbout::lblCobrand_Click() {
    OpenFullBrandPage(desktop_);
}
