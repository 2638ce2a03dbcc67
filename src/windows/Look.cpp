#include "windows/Look.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace look {

namespace {
QString family(const QString& wanted) {
    static const QStringList families = QFontDatabase::families();
    if (families.contains(wanted, Qt::CaseInsensitive))
        return wanted;
    return QStringLiteral("DejaVu Sans");
}

// The platform's style, drawing every control with one shared palette object per set of colours, and with
// the colours our windows choose.
class SteadyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const SharedPalette shared(this, option, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const SharedPalette shared(this, option, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const SharedPalette shared(this, option, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // A few sets of colours serve every window; past this many something else is going on, and the
    // palettes are left as they come.
    static constexpr int kMostPalettes = 64;

    // Swaps the option's palette for the shared one with the same colours while it is drawn. Options are
    // the caller's own objects, filled in for this one call; the palette goes back afterwards.
    class SharedPalette {
    public:
        SharedPalette(const SteadyStyle* style, const QStyleOption* option, const QWidget* widget)
            : option_(const_cast<QStyleOption*>(option)), own_(option ? option->palette : QPalette()) {
            if (option_)
                option_->palette = style->shared(own_, widget);
        }
        ~SharedPalette() {
            if (option_)
                option_->palette = own_;
        }
        SharedPalette(const SharedPalette&) = delete;
        SharedPalette& operator=(const SharedPalette&) = delete;

    private:
        QStyleOption* option_;
        QPalette own_;
    };

    // Windows' style draws a box, a list or a button from the desktop theme unless the palette marks that
    // colour as set by the program. A colour set on a window reaches its boxes unmarked, so a black window
    // got white theme boxes. Every colour that differs from the platform's own for that kind of control is
    // ours, and marked so; the marks then follow from the colours alone.
    static QPalette ours(const QPalette& palette, const QWidget* widget) {
        const QPalette platform = widget ? QApplication::palette(widget) : QApplication::palette();
        QPalette marked = palette;
        marked.setResolveMask(0);
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                if (role != QPalette::NoRole && palette.brush(g, r) != platform.brush(g, r))
                    marked.setBrush(g, r, palette.brush(g, r));
            }
        }
        return marked;
    }

    QPalette shared(const QPalette& own, const QWidget* widget) const {
        const QPalette palette = ours(own, widget);
        // Palettes compare by colours alone; the marks count as well.
        for (const QPalette& known : palettes_) {
            if (known == palette && known.resolveMask() == palette.resolveMask())
                return known;
        }
        if (palettes_.size() >= kMostPalettes)
            return own;
        palettes_.append(palette);
        return palette;
    }

    mutable QList<QPalette> palettes_;
};

} // namespace

void useSteadyStyle() {
    if (dynamic_cast<SteadyStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new SteadyStyle(QStyleFactory::create(QApplication::style()->name())));
}

QFont verdana(double points, bool bold, bool underline) {
    QFont font(family(QStringLiteral("Verdana")));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(double points, bool bold) {
    QFont font(family(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAccessibleName(text);
    return label;
}

void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kBlack);
    palette.setColor(QPalette::Base, kBlack);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void useStandardColours(QWidget* widget) {
    // Every role set explicitly, so nothing of the black parent palette leaks in.
    const QPalette standard = QApplication::palette(widget);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, standard.brush(g, r));
        }
    }
    widget->setPalette(palette);
}

LinkLabel::LinkLabel(const QString& objectName, QWidget* parent, bool blackBackground) : QLabel(parent) {
    setObjectName(objectName);
    setFont(verdana(8.25, true, true));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setTextColor(this, kOrange);
    if (blackBackground)
        paintBlack(this);
    else
        setAttribute(Qt::WA_TranslucentBackground);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Keyboard users reach links with Tab and follow them with Enter or Space.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A label draws no focus of its own; without this the focus seems lost while a link holds it.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {
// Heard as a link that can be followed: Qt describes a QLabel as static text, which a screen reader
// reads out with nothing to say it can be activated.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            emit label()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction())
            // In the user's language, as the keys' names are written on their keyboard.
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                    QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};
} // namespace

QAccessibleInterface* LinkLabel::accessibleInterface(QObject* object) {
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new LinkLabelAccessible(link);
    return nullptr;
}

namespace {
// The picture in exactly the box's device pixels (drawn down smoothly if it is larger), marked with
// the screen's ratio so that it keeps its logical size.
QPixmap forRatio(QPixmap picture, const QSize& size, qreal ratio) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (picture.width() > pixels.width() || picture.height() > pixels.height())
        picture = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(picture.isNull() ? 1.0 : qreal(picture.width()) / size.width());
    return picture;
}
} // namespace

QPixmap pictureFor(const QWidget* box, const QString& file, const QSize& size) {
    const qreal ratio = box->devicePixelRatioF();
    if (ratio > 1.0) {
        QString twice = file;
        twice.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (QFile::exists(twice))
            return forRatio(QPixmap(twice), size, ratio);
    }
    return forRatio(QPixmap(file), size, ratio);
}

QPixmap pictureFor(const QWidget* box, const QIcon& icon, const QSize& size) {
    const qreal ratio = box->devicePixelRatioF();
    return forRatio(icon.pixmap((QSizeF(size) * ratio).toSize(), 1.0), size, ratio);
}

} // namespace look
