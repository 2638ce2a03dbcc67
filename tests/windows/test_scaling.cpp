// Every window on a screen scaled by QT_SCALE_FACTOR, in the language KESTRAV_LANGUAGE names (English
// without it; one run per factor and language): no label, button, tab, check box, frame title, list entry,
// value box or menu shows its text cut, no two controls of a window share an access key, and the picture
// boxes are drawn from sources as fine as the screen.
#include "ShownWindow.h"
#include "core/modFinancialAstrology.h"
#include "shell/Languages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QtTest>
#include <memory>

namespace {

// What each scale must give: the screen's ratio, and the picture boxes' pixels for a 200-pixel sign
// picture and the 32-pixel program icon.
struct Scale {
    // Matched as text against QT_SCALE_FACTOR, so the spelling counts: "1.5" finds its row, "1.50"
    // finds none.
    const char* factor;
    qreal ratio;
    // The 200-pixel picture times the ratio, 200 x 1.5 = 300 for example. The sign test also picks
    // its source file by this number.
    int signPixels;
    // 32 times the ratio. The number is also part of the icon's file name in
    // iconPicturesFitTheScreen.
    int iconPixels;
};
constexpr Scale kScales[] = {
    {"1", 1.0, 200, 32},
    {"1.5", 1.5, 300, 48},
    {"2", 2.0, 400, 64},
};

// Gives a pointer into the constant table, so nobody owns or frees it. An unset or unlisted factor
// gives null, which initTestCase turns into a failure.
const Scale* currentScale() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    for (const Scale& scale : kScales) {
        if (factor == QLatin1String(scale.factor))
            return &scale;
    }
    return nullptr;
}

// One date in each sign, in sign order.
const std::pair<std::int16_t, const char*> kSignDays[] = {
    {1, "April"},   {1, "May"},      {1, "June"},     {1, "July"},    {1, "August"},   {1, "September"},
    {1, "October"}, {1, "November"}, {1, "December"}, {1, "January"}, {1, "February"}, {1, "March"},
};

// Window and widget name joined by a slash, as in "fixture/narrowLabel". A widget without an
// object name goes by its class name, so a report line still points somewhere.
QString nameOf(const QWidget* widget) {
    return widget->window()->objectName() + QLatin1Char('/') +
           (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName());
}

// The part of a widget that its parents leave visible, in the widget's own coordinates.
QRect unclipped(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    QRect part(origin, widget->size());
    // Cuts the rectangle by one ancestor after another, in window coordinates. In the fixture,
    // clippedLabel starts at x 30 in a holder 60 wide, so 30 of its 200 pixels remain; moving back
    // by the origin gives 0,0 30x30.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        part &= QRect(w == window ? QPoint(0, 0) : w->mapTo(window, QPoint(0, 0)), w->size());
    return part.translated(-origin);
}

// What lies over a widget: its later siblings and those of its ancestors (window coordinates).
QRegion coveredFromAbove(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRegion covered;
    // Climbs from the widget to the window, because a panel laid over a parent hides the widget as
    // well. For the window itself the loop does not run and the region stays empty.
    for (const QWidget* w = widget; w != window; w = w->parentWidget()) {
        const QObjectList& siblings = w->parentWidget()->children();
        // Qt paints siblings in the order of the child list, so those after this one lie above it.
        // The cast merely gives indexOf the pointer type it wants; nothing is changed through it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            // Children that are not widgets, such as layouts, give null here. Separate windows and
            // hidden widgets cover nothing. What passes counts with its whole rectangle,
            // see-through or not.
            if (above && !above->isWindow() && above->isVisible())
                covered += QRect(above->mapTo(window, QPoint(0, 0)), above->size());
        }
    }
    return covered;
}

// A text that needs the rectangle `needed` where the widget gives it `room` (widget coordinates).
struct Text {
    // Borrowed from the window being examined, which must outlive the list.
    const QWidget* widget;
    QString what;
    QString text;
    QRect room;
    QRect needed;
};

// The flags align the text within the room, and wrapping uses the room's width, but the result is
// not clipped to the room. A text that is too long therefore gives a rectangle that sticks out,
// which is what cutTexts looks for.
QRect textRect(const QFont& font, const QRect& room, int flags, const QString& text) {
    return QFontMetrics(font).boundingRect(room, flags, text);
}

void collectLabel(const QLabel* label, QList<Text>& out) {
    // Rich text is left out because font metrics would measure its markup as if it were words.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    // contentsRect already leaves out the frame, but not the label's own margin, so that comes off
    // each side here.
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(label->alignment());
    // With wrapping a long text grows downwards, so it shows up as too tall rather than too wide.
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // A label with a buddy draws "&P" as an underlined P. Without this flag the ampersand would be
    // measured as a visible character.
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    out << Text{label, QStringLiteral("label"), label->text(), room,
                textRect(label->font(), room, flags, label->text())};
}

void collectButton(const QAbstractButton* button, QList<Text>& out) {
    if (button->text().isEmpty())
        return;
    // The style works out the contents area from this option, so it gets the button's state, text
    // and icon as they are now.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool checkBox = qobject_cast<const QCheckBox*>(button) != nullptr;
    // For a check box this is the area beside the indicator, so the box itself does not count as
    // room for text.
    const QRect room = button->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const int flags = Qt::TextShowMnemonic | (checkBox ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    out << Text{button, checkBox ? QStringLiteral("check box") : QStringLiteral("button"), button->text(),
                room, textRect(button->font(), room, flags, button->text())};
}

void collectGroupBox(const QGroupBox* box, QList<Text>& out) {
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    // The style makes the title's place as wide as its text: a text wider than the frame runs out of it.
    const QRect room =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    out << Text{
        box, QStringLiteral("frame title"), box->title(), room,
        textRect(box->font(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->title())};
}

void collectComboBox(const QComboBox* list, QList<Text>& out) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // Every entry, not only the one shown: any of them may be picked.
    for (int i = 0; i < list->count(); ++i)
        out << Text{list, QStringLiteral("list entry"), list->itemText(i), room,
                    textRect(list->font(), room, Qt::AlignLeft | Qt::AlignVCenter, list->itemText(i))};
}

void collectLineEdit(const QLineEdit* box, QList<Text>& out) {
    // Only the boxes that show a value of the reading; what the user types may scroll.
    if (!box->isReadOnly() || box->text().isEmpty())
        return;
    const QMargins margins = box->textMargins();
    // QLineEdit keeps two pixels on each side of its text.
    const QRect room = box->contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0);
    out << Text{box, QStringLiteral("value"), box->text(), room,
                textRect(box->font(), room, Qt::AlignLeft | Qt::AlignVCenter, box->text())};
}

void collectMenuBar(const QMenuBar* bar, QList<Text>& out) {
    // A title that does not fit moves behind the bar's extension button, out of sight.
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        out << Text{bar, QStringLiteral("menu"), action->text(), place.isEmpty() ? QRect() : place,
                    place.isEmpty() ? QRect(0, 0, 1, 1) : place};
    }
}

void collectTabs(const QTabBar* bar, QList<Text>& out) {
    const int hSpace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    const int vSpace = bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        // A tab holds its text with the style's spacing around it, as QTabBar sizes its tabs.
        const QRect tab = bar->tabRect(i);
        // The second half is taken as the remainder, so an odd spacing loses no pixel: 25 gives 12
        // on one side and 13 on the other.
        const QRect room =
            tab.adjusted(hSpace / 2, vSpace / 2, -(hSpace - hSpace / 2), -(vSpace - vSpace / 2));
        out << Text{bar, QStringLiteral("tab %1").arg(i), bar->tabText(i), room,
                    textRect(bar->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic, bar->tabText(i))};
    }
}

// Every cut text of the window's shown labels, buttons, tabs and check boxes, one line each.
QStringList cutTexts(const QWidget* window) {
    QList<Text> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<const QLabel*>(widget))
            collectLabel(label, texts);
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            collectButton(button, texts);
        else if (auto* bar = qobject_cast<const QTabBar*>(widget))
            collectTabs(bar, texts);
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            collectGroupBox(box, texts);
        else if (auto* list = qobject_cast<const QComboBox*>(widget))
            collectComboBox(list, texts);
        else if (auto* line = qobject_cast<const QLineEdit*>(widget))
            collectLineEdit(line, texts);
        else if (auto* menus = qobject_cast<const QMenuBar*>(widget))
            collectMenuBar(menus, texts);
    }
    QStringList cut;
    auto rectText = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const Text& t : texts) {
        const QRect visible = unclipped(t.widget) & t.room;
        const QPoint origin = t.widget->mapTo(t.widget->window(), QPoint(0, 0));
        const QRegion covered = coveredFromAbove(t.widget).translated(-origin);
        // A widget wholly behind another is hidden on purpose (a banner under its twin), not cut.
        const bool behind = (covered & t.widget->rect()) == QRegion(t.widget->rect());
        if (!visible.contains(t.needed)) {
            cut << QStringLiteral("%1 (%2) \"%3\": needs %4, has %5")
                       .arg(nameOf(t.widget), t.what, t.text.left(40), rectText(t.needed), rectText(visible));
        } else if (!behind && covered.intersects(t.needed)) {
            cut << QStringLiteral("%1 (%2) \"%3\": %4 partly covered by %5")
                       .arg(nameOf(t.widget), t.what, t.text.left(40), rectText(t.needed),
                            rectText((covered & t.needed).boundingRect()));
        }
    }
    return cut;
}

// The access key a text marks with "&", lower-cased; none for "&&" or no mark.
QString accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QString();
}

// Keys that two controls of one scope share: the window (its buttons, captions tied to a box, frame titles,
// tabs and menu titles), and each menu's own items. One line per clash.
QStringList accessKeyClashes(const QWidget* window) {
    QMap<QString, QMap<QString, QStringList>> scopes; // scope -> key -> what has it
    auto note = [&scopes](const QString& scope, const QString& what, const QString& text) {
        const QString key = accessKey(text);
        if (!key.isEmpty())
            scopes[scope][key] << QStringLiteral("%1 \"%2\"").arg(what, text);
    };
    const QString windowScope = window->objectName();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->isVisible())
                note(windowScope, nameOf(button), button->text());
        } else if (auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy())
                note(windowScope, nameOf(label), label->text());
        } else if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (box->isVisible())
                note(windowScope, nameOf(box), box->title());
        } else if (auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                note(windowScope, nameOf(bar), bar->tabText(i));
        } else if (auto* menus = qobject_cast<const QMenuBar*>(widget)) {
            for (QAction* action : menus->actions()) {
                note(windowScope, nameOf(menus), action->text());
                if (QMenu* menu = action->menu()) {
                    for (QAction* item : menu->actions())
                        note(windowScope + QLatin1Char('/') + menu->objectName(), menu->objectName(),
                             item->text());
                }
            }
        }
    }
    QStringList clashes;
    for (auto scope = scopes.cbegin(); scope != scopes.cend(); ++scope) {
        for (auto key = scope->cbegin(); key != scope->cend(); ++key) {
            if (key->size() > 1)
                clashes << QStringLiteral("%1: Alt+%2 for %3")
                               .arg(scope.key(), key.key().toUpper(), key->join(QStringLiteral(", ")));
        }
    }
    return clashes;
}

// The index must be 0 to 11, as it is not checked. Index 8, for example, takes 1 December, which
// falls in Sagittarius.
Reading readingOfSign(int index) {
    Reading reading;
    FillReading(reading, "Ada Lovelace", kSignDays[index].first, kSignDays[index].second, 1915);
    return reading;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

    const Scale* scale_ = nullptr;

    // The box must not be null. A failed check leaves this function but not its caller, which goes
    // on to its next step.
    void expectPicture(const QLabel* box, int pixels, const QString& source) {
        const QPixmap shown = box->pixmap();
        QCOMPARE(shown.devicePixelRatio(), scale_->ratio);
        // A pixmap's size is in device pixels, so at 1.5 a picture 200 wide in the layout must
        // hold 300.
        QCOMPARE(shown.size(), QSize(pixels, pixels));
        if (!source.isEmpty()) {
            QImage expected(source);
            QVERIFY2(!expected.isNull(), qPrintable(source));
            expected.setDevicePixelRatio(scale_->ratio);
            // Compared premultiplied, as the pixmap holds them: taking the alpha back out rounds by one
            // step here and there depending on the processor's vector unit and how Qt splits the work.
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

private slots:
    void initTestCase() {
        // The language under test, as the program puts it in place; its catalog must be there.
        const QString language = qEnvironmentVariable("KESTRAV_LANGUAGE", QStringLiteral("en"));
        QVERIFY2(ShippedLanguages().contains(language), qPrintable(language));
        QCOMPARE(InstallLanguage(language), language);
        BuildFinancialTables();
        scale_ = currentScale();
        QVERIFY2(scale_, "QT_SCALE_FACTOR must be one of 1, 1.5 and 2");
        QCOMPARE(qApp->devicePixelRatio(), scale_->ratio);
    }

    // The check itself: a small window with one cut text of each kind, and one that fits.
    void cutTextIsFound() {
        QWidget window;
        window.setObjectName(QStringLiteral("fixture"));
        window.resize(400, 300);
        auto place = [&window](QWidget* widget, const char* name, const QRect& where) {
            widget->setObjectName(QString::fromLatin1(name));
            widget->setGeometry(where);
        };
        place(new QLabel(QStringLiteral("Financial Profile"), &window), "narrowLabel", QRect(0, 0, 20, 40));
        auto* wrapped =
            new QLabel(QStringLiteral("Three lines of text cannot stand in a box one line high"), &window);
        wrapped->setWordWrap(true);
        place(wrapped, "shortLabel", QRect(0, 50, 120, 16));
        auto* holder = new QWidget(&window);
        place(holder, "holder", QRect(0, 80, 60, 40));
        place(new QLabel(QStringLiteral("Beyond its frame"), holder), "clippedLabel", QRect(30, 0, 200, 30));
        place(new QPushButton(QStringLiteral("&Print"), &window), "narrowButton", QRect(0, 130, 20, 30));
        place(new QCheckBox(QStringLiteral("Click Here To Visit"), &window), "narrowCheck",
              QRect(0, 170, 40, 30));
        auto* tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("Sun Sign Profile"));
        tabs->addTab(QStringLiteral("Financial Profile"));
        place(tabs, "narrowTabs", QRect(0, 210, 150, 30));
        place(new QLabel(QStringLiteral("Under a panel"), &window), "coveredLabel", QRect(200, 100, 150, 40));
        place(new QWidget(&window), "panel", QRect(200, 120, 150, 60));
        place(new QLabel(QStringLiteral("Fits"), &window), "roomyLabel", QRect(200, 0, 150, 40));
        place(new QGroupBox(QStringLiteral("Personal Details"), &window), "narrowFrame",
              QRect(200, 190, 40, 40));
        auto* list = new QComboBox(&window);
        list->addItems({QStringLiteral("May"), QStringLiteral("September and a long way beyond it")});
        place(list, "narrowList", QRect(250, 190, 80, 24));
        auto* value = new QLineEdit(QStringLiteral("Burgundy and Black"), &window);
        value->setReadOnly(true);
        place(value, "narrowValue", QRect(250, 220, 40, 20));
        auto* typed = new QLineEdit(QStringLiteral("What the user types may scroll"), &window);
        place(typed, "typedValue", QRect(250, 250, 40, 20));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList found;
        for (const QString& line : cutTexts(&window))
            found << line.section(QLatin1Char('"'), 0, 0).trimmed();
        found.sort();
        QCOMPARE(found, QStringList({"fixture/clippedLabel (label)", "fixture/coveredLabel (label)",
                                     "fixture/narrowButton (button)", "fixture/narrowCheck (check box)",
                                     "fixture/narrowFrame (frame title)", "fixture/narrowLabel (label)",
                                     "fixture/narrowList (list entry)", "fixture/narrowTabs (tab 1)",
                                     "fixture/narrowValue (value)", "fixture/shortLabel (label)"}));

        // A menu bar too narrow for its last title hides it behind its extension button.
        QMainWindow main;
        main.setObjectName(QStringLiteral("menus"));
        main.menuBar()->addMenu(QStringLiteral("&File"));
        main.menuBar()->addMenu(QStringLiteral("&Help with a title far too long for this window"));
        main.setFixedWidth(120);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        found.clear();
        for (const QString& line : cutTexts(&main))
            found << line.section(QLatin1Char('"'), 0, 1).trimmed();
        QCOMPARE(found, QStringList{
                            QStringLiteral("menus/QMenuBar (menu) \"&Help with a title far too long for this")});
    }

    void noTextCut_data() {
        QTest::addColumn<QString>("window");
        // For the result window this is sign * 2 + tab: sign 8 with tab 1 gives 17, and noTextCut
        // gets them back as 17 / 2 = 8 and 17 % 2 = 1.
        QTest::addColumn<int>("variant");  // sign index and tab, or appeal
        QTest::addColumn<QString>("shot"); // its picture for the docs, where KESTRAV_SCREENSHOT_DIR asks
        QTest::newRow("birth details") << "frmMain" << 0 << "birth-details";
        for (int sign = 0; sign < 12; ++sign) {
            for (int tab = 0; tab < 2; ++tab) {
                const bool docs = kSignNames[std::size_t(sign)] == "Sagittarius";
                QTest::addRow("result, %s, tab %d", kSignNames[std::size_t(sign)].c_str(), tab)
                    << "frmFinancialResult" << sign * 2 + tab
                    << (docs ? (tab == 0 ? "result-sun-sign" : "result-financial") : "");
            }
        }
        QTest::newRow("report") << "frmSave" << 0 << "report";
        QTest::newRow("about") << "frmAbout" << 0 << "about";
        // noTextCut divides the appeal by 4.0, so the four rows pass 0, 0.25, 0.5 and 0.75 to
        // ShownWindow.
        for (int appeal = 0; appeal < 4; ++appeal)
            QTest::addRow("exit screen, appeal %d", appeal)
                << "frmExitScreen" << appeal << (appeal == 1 ? "exit-screen" : "");
    }

    void noTextCut() {
        QFETCH(QString, window);
        QFETCH(int, variant);
        QFETCH(QString, shot);
        const bool result = window == QLatin1String("frmFinancialResult");
        // The docs show Sagittarius, the ninth sign.
        ShownWindow w(window, readingOfSign(result ? variant / 2 : 8), variant / 4.0);
        if (result)
            w.find<QTabBar>(QStringLiteral("TS"))->setCurrentIndex(variant % 2);
        QWidget* shown = w.window.get();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList cut = cutTexts(shown);
        // A failure returns here, so no picture is saved of a window with cut text.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        const QString out = qEnvironmentVariable("KESTRAV_SCREENSHOT_DIR");
        if (!out.isEmpty() && !shot.isEmpty())
            QVERIFY(shown->grab().save(out + QLatin1Char('/') + shot + QStringLiteral(".png")));
    }

    // The check itself: two buttons with one key in a small window.
    void accessKeyClashIsFound() {
        QWidget window;
        window.setObjectName(QStringLiteral("fixture"));
        auto* save = new QPushButton(QStringLiteral("&Save"), &window);
        save->setObjectName(QStringLiteral("save"));
        auto* show = new QPushButton(QStringLiteral("&show"), &window);
        show->setObjectName(QStringLiteral("show"));
        auto* both = new QPushButton(QStringLiteral("Salt && &Pepper"), &window);
        both->setObjectName(QStringLiteral("pepper"));
        window.show();
        QCOMPARE(
            accessKeyClashes(&window),
            QStringList{QStringLiteral("fixture: Alt+S for fixture/save \"&Save\", fixture/show \"&show\"")});
    }

    void noAccessKeyTwice_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmMain", "frmFinancialResult", "frmSave", "frmAbout", "frmExitScreen"})
            QTest::newRow(window) << window;
    }

    void noAccessKeyTwice() {
        QFETCH(QString, window);
        ShownWindow w(window);
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        const QStringList clashes = accessKeyClashes(w.window.get());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void signPictureFitsTheScreen_data() {
        QTest::addColumn<int>("sign");
        for (int sign = 0; sign < 12; ++sign)
            QTest::newRow(kSignNames[std::size_t(sign)].c_str()) << sign;
    }

    void signPictureFitsTheScreen() {
        QFETCH(int, sign);
        FakeDesktop desktop;
        const Reading reading = readingOfSign(sign);
        frmFinancialResult window(reading, desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString file = QString::fromStdString(kSignNames[std::size_t(sign)]).toLower();
        // At 1.5 the 400-pixel picture is drawn down to 300 pixels, so no file holds what is shown.
        const QString source = scale_->signPixels == 200   ? QStringLiteral(":/images/%1.jpg").arg(file)
                               : scale_->signPixels == 400 ? QStringLiteral(":/images/%1@2x.jpg").arg(file)
                                                           : QString();
        auto* box = window.findChild<QLabel*>(QStringLiteral("picSign"));
        expectPicture(box, scale_->signPixels, source);

        // On screen the picture's pixels land one to one on the screen's pixels.
        const QImage screen = window.grab().toImage();
        // The layout counts in logical pixels and the grabbed image in device pixels, so the
        // corner is multiplied by the ratio: 10,20 becomes 15,30 at 1.5.
        const QPoint topLeft = box->mapTo(&window, box->contentsRect().topLeft());
        const QRect onScreen(QPointF(topLeft * scale_->ratio).toPoint(),
                             QSize(scale_->signPixels, scale_->signPixels));
        // Both sides are brought to one format without alpha, so that just the colours are
        // compared.
        QCOMPARE(screen.copy(onScreen).convertToFormat(QImage::Format_RGB32),
                 box->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void iconPicturesFitTheScreen() {
        FakeDesktop desktop;
        // The icon has its own file at each scale, kestrav-48.png at 1.5 for example, so the
        // pixels are compared at that scale too, unlike the sign picture's.
        const QString source = QStringLiteral(":/icons/kestrav-%1.png").arg(scale_->iconPixels);
        // Neither window is shown here, so the picture must be in place once the constructor is
        // done.
        frmAbout about(desktop);
        expectPicture(about.findChild<QLabel*>(QStringLiteral("picIcon")), scale_->iconPixels, source);
        frmExitScreen exitScreen(desktop, [] { return 0.0; });
        expectPicture(exitScreen.findChild<QLabel*>(QStringLiteral("picExitScreenIcon")), scale_->iconPixels,
                      source);
    }
};

// Qt reads the scale factor when the application object is created, so one process can test one
// factor.
QTEST_MAIN(TestScaling)
#include "test_scaling.moc"
