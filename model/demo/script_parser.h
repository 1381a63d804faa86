// SPDX-License-Identifier: MIT
#pragma once

// The demo script language: a text file read line by line, every space removed
// first, each line classified by how it begins (case-sensitive, first match
// wins): "//" comments, the commands "Portrait(" and "Copy(", and the settings
// "Col(", "XPadding(", "YPadding(", "Background(" and "Palettes(". Lines that
// match nothing are ignored. Commands fill the command table in file order;
// a setting counts wherever it stands, its last line winning.

#include "model/demo/demo_script.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace huevane {

// Reads a script file whole (at most ScriptParser::kMaxScriptSize bytes) and
// parses it. A missing file gives "File not found" with the path. Throws
// HuevaneError.
DemoScript parseScript(const std::string& path);

// Parses a script held in memory: UTF-8 text, lines ending in LF, CR LF or
// CR; a UTF-8 byte-order mark at the start is skipped. Throws HuevaneError.
DemoScript parseScriptText(std::span<const std::uint8_t> bytes);
DemoScript parseScriptText(std::string_view text);

// The parser of one script. m_line holds the line being examined, with its
// spaces removed; decimalArgument, hexArgument and storeCommandValues read the argument that
// starts after its first "(" and ends at the next ")".
class ScriptParser
{
public:
    // No script may be larger: 16 MiB, far more than 2,048 command lines need.
    static constexpr std::int64_t kMaxScriptSize = 16 * 1024 * 1024;

    explicit ScriptParser(DemoScript& script) : m_script(script) {}

    // Resets the script to its defaults and fills it from text.
    void parse(std::span<const std::uint8_t> bytes);

private:
    void parseLine();
    // The decimal argument of a setting: digits only, at most 2,147,483,647.
    std::int32_t decimalArgument();
    // The hexadecimal argument of "Background(": at most FFFFFFFF, values from
    // 80000000 on giving the negative number of the same 32 bits.
    std::int32_t hexArgument();
    // Stores the comma-separated values of a command line into fields 1, 2, 3,
    // ... of record index; within a value only the digits count. Values beyond
    // the seventh are checked but not stored.
    void storeCommandValues(int index);

    std::int64_t readNumber(int base, std::int64_t limit, std::string_view prefix);
    void storeValue(int index, int field, const std::string& digits);
    std::size_t argumentStart() const;
    [[noreturn]] void missingParenthesis() const;

    DemoScript& m_script;
    std::string m_line;
    int m_lineNumber = 0;
};

} // namespace huevane
