// SPDX-License-Identifier: MIT
#pragma once

// The list of sheets that demo-batch reads with --files-from FILE: the bytes
// of FILE, or of standard input for "-", cut into names at each separator
// (a line feed, or a NUL byte with --null), so that a batch may have more
// sheets than a command line can hold. A last name need not end with a
// separator; names are bytes, taken as they are.

#include <string>
#include <vector>

namespace huevane::cli {

// The names of the list at path ("-": standard input), separated by
// separator. Throws HuevaneError when the list cannot be read or holds an
// empty name (two separators together, or one at the start).
std::vector<std::string> readSheetList(const std::string& path, char separator);

} // namespace huevane::cli
