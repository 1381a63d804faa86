// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace huevane::cli {

class Console;

// Runs one huevane-cli command line (without the program name), its words
// as the bytes they are, printing to console. Returns the exit status: 0
// done, 1 failed (message on standard error), 2 usage error.
int run(const std::vector<std::string>& arguments, Console& console);

} // namespace huevane::cli
