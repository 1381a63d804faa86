// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace huevane {

// The one exception type of the core. It carries the text a user reads, as
// UTF-8: the window's error boundary shows it in a message box, the command
// line prints it.
//
// Every message passes through here, so this is where control characters
// taken from files, names and scripts are made visible: a NUL would cut the
// text short, an escape sequence would drive the terminal, a line break would
// fake a line of its own. Line feed and carriage return are shown as \n and
// \r, the other C0 controls and DEL as \xHH, the C1 controls as \u00HH. A tab
// stays as it is: it is harmless white space, and a script's value may
// quote one. A byte that is not part of a UTF-8 character (a byte of a file
// name that is not UTF-8, see file_name.h) is shown as \xHH too.
class HuevaneError : public std::exception
{
public:
    explicit HuevaneError(std::string_view text) : m_text(escapeControls(text)) {}

    const std::string& text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

    static std::string escapeControls(std::string_view text);

    // text cut to its first length UTF-16 units and an ellipsis when it is
    // longer, whole characters only: a value from a file as a message quotes
    // it.
    static std::string shortened(std::string_view text, std::size_t length);

private:
    std::string m_text;
};

} // namespace huevane
