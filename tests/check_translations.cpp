// SPDX-License-Identifier: MIT
// check_translations FILE.ts...: lists what each translation file still
// lacks and fails when any file lacks something.

#include "support/translation_check.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>

// Checks the named files in turn, printing the faults of each to standard error under its bare
// file name, and goes on after a file that cannot be read. The exit status is 2 without arguments,
// 1 when a file has faults and 0 otherwise.
int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("Usage: check_translations FILE.ts...\n", stderr);
        return 2;
    }
    int faulty = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        QFile file(path);
        QStringList faults;
        if (!file.open(QIODevice::ReadOnly))
            faults << QStringLiteral("cannot read it: %1").arg(file.errorString());
        else
            faults = testsupport::translationFaults(QString::fromUtf8(file.readAll()));
        for (const QString& fault : faults)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(path).fileName()),
                         qPrintable(fault));
        // Counts files, not faults: three faults in one file add one.
        if (!faults.isEmpty())
            ++faulty;
    }
    return faulty == 0 ? 0 : 1;
}
