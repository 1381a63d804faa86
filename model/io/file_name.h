// SPDX-License-Identifier: MIT
#pragma once

// File names as the system has them: bytes, which need not be UTF-8. The
// model keeps every name as those bytes in a std::string and hands them to
// the system as they are, so that "out\xFE.bmp" is read and written as that
// name and no other. Messages show a byte that is not UTF-8 as \xHH
// (HuevaneError); the window turns names into its own strings and back at
// its edge (editor/model_text.h).

#include <string>
#include <string_view>

namespace huevane {

// Whether name, followed through symbolic links, is there.
bool fileExists(const std::string& name);

// name with "." steps and repeated or trailing slashes removed, and each
// ".." step taking away the step before it where there is one.
std::string cleanFileName(std::string_view name);

// The absolute form of name, made from the working directory when name is
// relative, cleaned as cleanFileName does.
std::string absoluteFileName(const std::string& name);

// The last step of path: "b.c.gpl" of "/a/b.c.gpl".
std::string_view fileNameOf(std::string_view path);
// The file name without its last extension: "b.c" of "/a/b.c.gpl".
std::string_view baseNameOf(std::string_view path);
// The last extension, without its dot: "gpl" of "/a/b.c.gpl"; empty when the
// name has none.
std::string_view extensionOf(std::string_view path);

} // namespace huevane
