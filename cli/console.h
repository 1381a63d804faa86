// SPDX-License-Identifier: MIT
#pragma once

// Standard output and standard error of huevane-cli. What a command prints
// to standard output is gathered and written when it is done, so that a
// write that fails (a full disk, a closed descriptor) is found and reported: the
// command then fails. Messages go to standard error at once.
//
// Texts are bytes (file_name.h): a file name that is not UTF-8 comes out as
// the bytes it was given as.

#include <string>
#include <string_view>

namespace huevane::cli {

class Console
{
public:
    // errIsTerminal: standard error is a terminal that can draw demo-batch's
    // progress line (not TERM=dumb).
    Console(int outFd, int errFd, bool errIsTerminal);

    bool errIsTerminal() const { return m_errIsTerminal; }

    // Adds text to what goes to standard output.
    void print(std::string_view text);
    // Writes text to standard error now; a failure there has nowhere to be told.
    void error(std::string_view text);

    // Writes what print() gathered. Throws HuevaneError when standard output
    // cannot take it.
    void flushOut();

private:
    int m_outFd;
    int m_errFd;
    bool m_errIsTerminal;
    std::string m_out;
};

} // namespace huevane::cli
