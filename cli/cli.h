// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace huevane::cli {

class Console;

// Runs one huevane-cli command line (without the program name), printing to
// console. Returns the exit status: 0 done, 1 failed (message on standard
// error), 2 usage error.
int run(const QStringList& arguments, Console& console);

} // namespace huevane::cli
