// The same-widgets floor for start-up: a bare Qt program that builds the birth-details window's widgets
// from a file written by bench_capture and shows them; none of the program's code is linked in.
// Usage: bench_replica_window <file>
#include "Replica.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    bench::Layout layout;
    in >> layout;
    if (in.status() != QDataStream::Ok || layout.isEmpty())
        return 1;
    std::unique_ptr<QWidget> window(bench::Build(layout));
    window->show();
    return QApplication::exec();
}
