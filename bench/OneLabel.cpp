// The start-up baseline: the smallest Qt Widgets program that shows one label of bold text in the
// program's font (Verdana where installed, else DejaVu Sans), so it pays the font set-up and the
// shaping and drawing of text, as any window with text must.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(
        QStringLiteral("Are you worrying about why you cant save money however hard your try? What kind "
                       "of person are you when it comes to financial dealings? Let Kestrav Financial "
                       "Astrology help you find your financial profile!"));
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(9);
    font.setBold(true);
    label.setFont(font);
    label.setWordWrap(true);
    label.show();
    return QApplication::exec();
}
