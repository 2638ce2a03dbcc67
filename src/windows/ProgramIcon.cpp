// The program icon: its pictures are decoded only when a size is asked for, and once.
#include "windows/Look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace {

// The pictures compiled in, smallest first.
constexpr std::array<int, 6> kPictureSizes{16, 32, 48, 64, 128, 256};
// What a window manager is offered. On X11 Qt converts every offered size into _NET_WM_ICON when a
// window is created, so the 256 px picture (three quarters of the decoding, 256 KiB per window) is left out;
// Qt offers the same 16 to 128 for a scalable icon. Bigger requests (a 2x screen) are still served.
constexpr int kLargestOffered = 128;

class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() = default;

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty())
            return {};
        const int index = pictureFor(size);
        QPixmap& picture = decoded_[static_cast<std::size_t>(index)];
        if (picture.isNull())
            picture.load(QStringLiteral(":/icons/kestrav-%1.png").arg(kPictureSizes[index]));
        QPixmap result = picture;
        if (!result.isNull() && (result.width() > size.width() || result.height() > size.height()))
            result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = kPictureSizes[static_cast<std::size_t>(pictureFor(size))];
        return QSize(side, side).boundedTo(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        const QSize shown = picture.size() / ratio;
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kPictureSizes) {
            if (side <= kLargestOffered)
                sizes << QSize(side, side);
        }
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    ProgramIconEngine(const ProgramIconEngine&) = default;

    // The smallest picture that covers the request, else the largest.
    static int pictureFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (std::size_t i = 0; i < kPictureSizes.size(); ++i) {
            if (kPictureSizes[i] >= wanted)
                return static_cast<int>(i);
        }
        return static_cast<int>(kPictureSizes.size() - 1);
    }

    std::array<QPixmap, kPictureSizes.size()> decoded_;
};

} // namespace

namespace look {

QIcon programIcon() {
    // One engine for the whole run, so every window shares what has been decoded. Never destroyed on
    // purpose: pixmaps must not outlive the application object in a static destructor.
    static const QIcon* const icon = new QIcon(new ProgramIconEngine);
    return *icon;
}

} // namespace look
