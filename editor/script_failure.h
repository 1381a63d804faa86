// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace huevane {

// The line at which a script's text stops parsing: the first line whose text,
// with every line before it, the parser refuses. Lines end in LF, CR LF or
// CR, as the parser reads them. nullopt when the whole text parses (the
// failure came later, in the composition) or when it fails before any line
// is read (a script too large).
std::optional<int> scriptFailureLine(const QByteArray& text);

// The same for the script file at path; nullopt when it cannot be read.
std::optional<int> scriptFileFailureLine(const QString& path);

// The message of a failed run of script (the name its list line shows),
// exactly as the run gave it, and beneath it which script and line it was:
// "'a' is not a valid integer value\n\nScript: closeups/head, line 4".
QString scriptFailureText(const QString& message, const QString& script, std::optional<int> line);

} // namespace huevane
