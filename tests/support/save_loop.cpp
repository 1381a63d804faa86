// Saves two versions of a sheet over one file, one after the other, until it
// is killed: the subject of the kill test. Prints "ready" once the first
// save is done.

#include "model/safe_file.h"
#include "support/sheet_builder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop TARGET\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QByteArray a = testsupport::patternedSheet();
    QByteArray b = a;
    for (char& c : b)
        c = char(~c);
    huevane::writeFileSafely(target, a);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        huevane::writeFileSafely(target, b);
        huevane::writeFileSafely(target, a);
    }
}
