#pragma once

#include <QStringList>

class QTextStream;

namespace huevane::cli {

// Runs one huevane-cli command line (without the program name). Returns the
// exit status: 0 done, 1 failed (message on err), 2 usage error.
// stderrIsTerminal turns on demo-batch's progress line.
int run(const QStringList& arguments, QTextStream& out, QTextStream& err,
        bool stderrIsTerminal = false);

} // namespace huevane::cli
