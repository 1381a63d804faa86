// SPDX-License-Identifier: MIT
// Saves a sheet over one file again and again, for the tests of interrupted
// and of concurrent saves.
//
//   save_loop TARGET               two versions in turn until it is killed;
//                                  prints "ready" once the first save is done
//   save_loop TARGET COUNT a|b     one version COUNT times, then exits: 0 when
//                                  every save succeeded, else 1 with the
//                                  messages on standard error

#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"
#include "support/sheet_builder.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: save_loop TARGET [COUNT a|b]\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QByteArray a = testsupport::patternedSheet();
    QByteArray b = a;
    for (char& c : b)
        c = char(~c);
    if (argc == 4) {
        const long count = std::strtol(argv[2], nullptr, 10);
        const QByteArray& bytes = std::strcmp(argv[3], "b") == 0 ? b : a;
        int failed = 0;
        for (long i = 0; i < count; ++i) {
            try {
                huevane::writeFileSafely(huevane::toUtf8(target), huevane::toBytes(bytes));
            } catch (const huevane::HuevaneError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                ++failed;
            }
        }
        return failed == 0 ? 0 : 1;
    }
    huevane::writeFileSafely(huevane::toUtf8(target), huevane::toBytes(a));
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        huevane::writeFileSafely(huevane::toUtf8(target), huevane::toBytes(b));
        huevane::writeFileSafely(huevane::toUtf8(target), huevane::toBytes(a));
    }
}
