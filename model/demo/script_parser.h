#pragma once

// The demo script language: a text file read line by line, every space removed
// first, each line classified by how it begins (case-sensitive, first match
// wins): "//" comments, the commands "Portrait(" and "Copy(", and the settings
// "Col(", "XPadding(", "YPadding(", "Background(" and "Palettes(". Lines that
// match nothing are ignored. Commands fill the command table in file order;
// a setting counts wherever it stands, its last line winning.

#include "model/demo/demo_script.h"

#include <QByteArray>
#include <QString>

namespace huevane {

// Reads a script file whole (at most ScriptParser::kMaxScriptSize bytes) and
// parses it. A missing file gives "File not found" with the path. Throws
// HuevaneError.
DemoScript parseScript(const QString& path);

// Parses a script held in memory: UTF-8 text, lines ending in LF, CR LF or
// CR; a UTF-8 byte-order mark at the start is skipped. Throws HuevaneError.
DemoScript parseScriptText(const QByteArray& bytes);

// The parser of one script. m_line holds the line being examined, with its
// spaces removed; decimalArgument, hexArgument and storeCommandValues read the argument that
// starts after its first "(" and ends at the next ")".
class ScriptParser
{
public:
    // No script may be larger: 16 MiB, far more than 2,048 command lines need.
    static constexpr qint64 kMaxScriptSize = 16 * 1024 * 1024;

    explicit ScriptParser(DemoScript& script) : m_script(script) {}

    // Resets the script to its defaults and fills it from text.
    void parse(const QByteArray& bytes);

private:
    void parseLine();
    // The decimal argument of a setting: digits only, at most 2,147,483,647.
    qint32 decimalArgument();
    // The hexadecimal argument of "Background(": at most FFFFFFFF, values from
    // 80000000 on giving the negative number of the same 32 bits.
    qint32 hexArgument();
    // Stores the comma-separated values of a command line into fields 1, 2, 3,
    // ... of record index; within a value only the digits count. Values beyond
    // the seventh are checked but not stored.
    void storeCommandValues(int index);

    qint64 readNumber(int base, qint64 limit, const QString& prefix);
    void storeValue(int index, int field, const QString& digits);
    qsizetype argumentStart() const;
    [[noreturn]] void missingParenthesis() const;

    DemoScript& m_script;
    QString m_line;
    int m_lineNumber = 0;
};

} // namespace huevane
