// SPDX-License-Identifier: MIT
#include "editor/script_failure.h"

#include "editor/model_text.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/safe_file.h"

#include <QCoreApplication>
#include <QList>

namespace huevane {

namespace {

bool parses(const QByteArray& text)
{
    try {
        parseScriptText(toBytes(text));
        return true;
    } catch (const HuevaneError&) {
        return false;
    }
}

// Where each line of text ends, its terminator not included.
QList<qsizetype> lineEnds(const QByteArray& text)
{
    QList<qsizetype> ends;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && text[i] != '\n' && text[i] != '\r')
            ++i;
        ends << i;
        if (i < n && text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        ++i;
    }
    return ends;
}

} // namespace

std::optional<int> scriptFailureLine(const QByteArray& text)
{
    if (text.size() > ScriptParser::kMaxScriptSize || parses(text))
        return std::nullopt;
    // Lines 1..low parse, lines 1..high do not: the parser goes line by
    // line, so what a shorter text refuses a longer one refuses too.
    const QList<qsizetype> ends = lineEnds(text);
    qsizetype low = 0;
    qsizetype high = ends.size();
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (parses(text.left(ends[middle - 1])))
            low = middle;
        else
            high = middle;
    }
    return high == 0 ? std::nullopt : std::optional<int>(int(high));
}

std::optional<int> scriptFileFailureLine(const QString& path)
{
    try {
        return scriptFailureLine(
            toQByteArray(readWholeFile(toUtf8(path), ScriptParser::kMaxScriptSize)));
    } catch (const HuevaneError&) {
        return std::nullopt;
    }
}

QString scriptFailureText(const QString& message, const QString& script, std::optional<int> line)
{
    // Whole patterns, so that a language may order the name and the line.
    const QString context =
        line ? QCoreApplication::translate("ScriptFailure", "Script: %1, line %2")
                   .arg(escapedText(script), QString::number(*line))
             : QCoreApplication::translate("ScriptFailure", "Script: %1").arg(escapedText(script));
    return message + QStringLiteral("\n\n") + context;
}

} // namespace huevane
