// Draws the twelve sign pictures, the program icon and the reading-file icon into the source tree.
//
// Usage: make_sign_pictures <source-root> [<font file>]
// The glyphs are taken from the font file as outlines, so the result does not depend on which fonts the
// machine would substitute for the zodiac symbols.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRawFont>

#include <cmath>
#include <cstdio>

namespace {

const QColor kCyan(0, 255, 255);
const QColor kPink(255, 128, 255);
const QColor kLavender(128, 128, 255);
const QColor kOrange(255, 128, 0);

enum class Element { Fire, Earth, Air, Water };

struct Sign {
    const char* file;
    const char* name;
    char16_t glyph;
    Element element;
};

// Sign order as everywhere in the program; the glyphs are U+2648 to U+2653.
const Sign kSigns[] = {
    {"aries", "Aries", u'\u2648', Element::Fire},
    {"taurus", "Taurus", u'\u2649', Element::Earth},
    {"gemini", "Gemini", u'\u264A', Element::Air},
    {"cancer", "Cancer", u'\u264B', Element::Water},
    {"leo", "Leo", u'\u264C', Element::Fire},
    {"virgo", "Virgo", u'\u264D', Element::Earth},
    {"libra", "Libra", u'\u264E', Element::Air},
    {"scorpio", "Scorpio", u'\u264F', Element::Water},
    {"sagittarius", "Sagittarius", u'\u2650', Element::Fire},
    {"capricorn", "Capricorn", u'\u2651', Element::Earth},
    {"aquarius", "Aquarius", u'\u2652', Element::Air},
    {"pisces", "Pisces", u'\u2653', Element::Water},
};

QColor accentOf(Element element) {
    switch (element) {
    case Element::Fire:
        return kOrange;
    case Element::Earth:
        return kPink;
    case Element::Air:
        return kLavender;
    case Element::Water:
        return kCyan;
    }
    return kCyan;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QPainterPath textPath(const QRawFont& font, const QString& text, double tracking = 0) {
    QPainterPath path;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPointF pen;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i] + QPointF(tracking, 0);
    }
    return path;
}

// Scales and moves a path so that it fits the box, centred, keeping its proportions.
QPainterPath fitted(const QPainterPath& path, const QRectF& box) {
    const QRectF r = path.boundingRect();
    const double scale = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

void drawStars(QPainter& p, const QPointF& centre, double radius, quint32 seed, int count) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < count; ++i) {
        const double a = rng.generateDouble() * 2 * M_PI;
        const double r = std::sqrt(rng.generateDouble()) * radius;
        const QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a));
        const double size = 0.5 + rng.generateDouble() * rng.generateDouble() * 1.6;
        const int alpha = 90 + int(rng.generateDouble() * 150);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, alpha));
        p.drawEllipse(at, size, size);
        if (size > 1.6) { // a few bright ones get a small cross of light
            p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
            p.drawLine(at - QPointF(size * 2.4, 0), at + QPointF(size * 2.4, 0));
            p.drawLine(at - QPointF(0, size * 2.4), at + QPointF(0, size * 2.4));
        }
    }
}

// The picture is drawn in a 200-pixel box; scale 2 gives the same drawing in 400 pixels for 2x screens.
QImage signPicture(const Sign& sign, int index, const QRawFont& glyphFont, int scale) {
    QImage image(200 * scale, 200 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const QColor accent = accentOf(sign.element);
    // The disc in the middle of the picture: it carries no name, which the window shows under it in the
    // user's language.
    const QPointF centre(100, 100);
    const double radius = 80;

    // Night-sky disc, lit faintly from its middle in the element's colour.
    QRadialGradient sky(centre, radius, centre - QPointF(0, 18));
    sky.setColorAt(0, mix(QColor(10, 12, 40), accent, 0.35));
    sky.setColorAt(0.7, QColor(8, 10, 34));
    sky.setColorAt(1, QColor(3, 3, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawEllipse(centre, radius, radius);
    drawStars(p, centre, radius - 6, 1000u + quint32(index), 34);

    // Zodiac wheel on the rim: twelve marks, this sign's one lit at the top.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(Qt::black, accent, 0.85), 2));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(mix(Qt::black, accent, 0.35), 1));
    p.drawEllipse(centre, radius + 5, radius + 5);
    for (int i = 0; i < 12; ++i) {
        const double a = -M_PI / 2 + (i - index) * M_PI / 6;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * (radius + 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(i == index ? QColor(Qt::white) : mix(Qt::black, accent, 0.6));
        p.drawEllipse(at, i == index ? 2.6 : 1.3, i == index ? 2.6 : 1.3);
    }

    // The glyph, with a soft glow behind it.
    const QPainterPath glyph =
        fitted(textPath(glyphFont, QString(QChar(sign.glyph))), QRectF(55, 55, 90, 90));
    for (int w = 14; w >= 4; w -= 5) {
        QColor glow = accent;
        glow.setAlpha(34);
        p.setPen(QPen(glow, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
    }
    QLinearGradient fill(0, 55, 0, 145);
    fill.setColorAt(0, mix(accent, Qt::white, 0.75));
    fill.setColorAt(1, mix(accent, Qt::white, 0.15));
    p.setPen(QPen(mix(accent, Qt::black, 0.3), 1));
    p.setBrush(fill);
    p.drawPath(glyph);
    return image;
}

// A five-pointed star with its points on a circle of the given radius.
QPainterPath star(const QPointF& centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// The emblem: a gold coin holding a night sky with a gold star, a zodiac wheel of twelve marks on its band.
// The same drawing is written by hand in packaging/icons/kestrav-financial-astrology.svg (a 256 box).
void drawEmblem(QPainter& p, const QRectF& box) {
    const double s = box.width() / 256.0;
    const QPointF c = box.center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient gold(c - QPointF(0, 120 * s), c + QPointF(0, 120 * s));
    gold.setColorAt(0, QColor(255, 228, 122));
    gold.setColorAt(0.5, QColor(240, 176, 40));
    gold.setColorAt(1, QColor(176, 104, 12));
    p.setPen(QPen(QColor(110, 60, 0), std::max(1.0, 8 * s)));
    p.setBrush(gold);
    p.drawEllipse(c, 120 * s, 120 * s);

    QRadialGradient sky(c, 82 * s, c - QPointF(0, 20 * s));
    sky.setColorAt(0, QColor(40, 46, 120));
    sky.setColorAt(1, QColor(8, 10, 40));
    p.setPen(QPen(QColor(130, 74, 6), std::max(1.0, 6 * s)));
    p.setBrush(sky);
    p.drawEllipse(c, 82 * s, 82 * s);

    if (box.width() >= 32) { // too fine to read on the smallest icon
        p.setPen(QPen(QColor(130, 74, 6), 7 * s, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = -M_PI / 2 + (i + 0.5) * M_PI / 6;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(c + dir * 90 * s, c + dir * 110 * s);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c + QPointF(-44, -30) * s, 4 * s, 4 * s);
        p.drawEllipse(c + QPointF(46, -38) * s, 3 * s, 3 * s);
        p.drawEllipse(c + QPointF(40, 42) * s, 3.5 * s, 3.5 * s);
    }

    QLinearGradient starFill(c - QPointF(0, 66 * s), c + QPointF(0, 60 * s));
    starFill.setColorAt(0, QColor(255, 246, 190));
    starFill.setColorAt(1, QColor(255, 190, 40));
    p.setPen(QPen(QColor(255, 250, 220), std::max(0.6, 3 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(starFill);
    p.drawPath(star(c + QPointF(0, 6 * s), 66 * s, 27 * s));
    p.restore();
}

QImage appIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawEmblem(p, QRectF(0, 0, size, size));
    return image;
}

// A sheet of paper with a folded corner and the emblem on it;
// packaging/icons/application-x-kestrav-reading.svg is the same drawing in a 256 box.
QImage documentIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 256.0;
    p.scale(s, s);

    QPainterPath sheet;
    sheet.moveTo(40, 8);
    sheet.lineTo(164, 8);
    sheet.lineTo(216, 60);
    sheet.lineTo(216, 248);
    sheet.lineTo(40, 248);
    sheet.closeSubpath();
    QLinearGradient paper(0, 8, 0, 248);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(222, 226, 238));
    p.setPen(QPen(QColor(70, 76, 100), std::max(8.0, 1.2 / s), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(sheet);

    QPainterPath fold;
    fold.moveTo(164, 8);
    fold.lineTo(164, 60);
    fold.lineTo(216, 60);
    fold.closeSubpath();
    p.setBrush(QColor(190, 196, 214));
    p.drawPath(fold);

    if (size >= 48) { // lines of text above the emblem
        p.setPen(QPen(QColor(150, 156, 180), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 40), QPointF(140, 40));
        p.drawLine(QPointF(64, 64), QPointF(140, 64));
    }
    p.resetTransform();
    const double emblem = size >= 48 ? 152 : 168;
    drawEmblem(p, QRectF((128 - emblem / 2) * s, (size >= 48 ? 84 : 76) * s, emblem * s, emblem * s));
    return image;
}

bool save(const QImage& image, const QString& path, const char* format, int quality) {
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <source-root> [<font file>]\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString regularFile = argc == 3 ? QString::fromLocal8Bit(argv[2])
                                          : QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const QRawFont glyphFont(regularFile, 256);
    if (!glyphFont.isValid()) {
        std::fprintf(stderr, "cannot load the font %s\n", qPrintable(regularFile));
        return 1;
    }
    for (const Sign& sign : kSigns) {
        if (!glyphFont.supportsCharacter(QChar(sign.glyph))) {
            std::fprintf(stderr, "%s has no glyph for %s\n", qPrintable(regularFile), sign.name);
            return 1;
        }
    }

    bool ok = root.mkpath("src/content/images") && root.mkpath("src/content/icons") &&
              root.mkpath("packaging/icons");
    int index = 0;
    for (const Sign& sign : kSigns) {
        // Qt picks a "@2x" file beside the plain one on screens scaled by 1.5 or more.
        for (const int scale : {1, 2}) {
            const QImage image = signPicture(sign, index, glyphFont, scale);
            const QString suffix = scale == 1 ? QString() : QString("@%1x").arg(scale);
            ok = save(image, root.filePath(QString("src/content/images/%1%2.jpg").arg(sign.file, suffix)),
                      "JPG", 90) &&
                 ok;
        }
        ++index;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = appIcon(size);
        ok =
            save(icon, root.filePath(QString("src/content/icons/kestrav-%1.png").arg(size)), "PNG", -1) && ok;
        ok =
            save(icon, root.filePath(QString("packaging/icons/kestrav-financial-astrology-%1.png").arg(size)),
                 "PNG", -1) &&
            ok;
        ok = save(documentIcon(size),
                  root.filePath(QString("packaging/icons/application-x-kestrav-reading-%1.png").arg(size)),
                  "PNG", -1) &&
             ok;
    }
    return ok ? 0 : 1;
}
