// Arbitrary bytes parsed as a demo script. Besides crashes it checks what
// every parse must give: a command table filled from record 0 with no gap and
// zero after the last command, the settings within their mod rules, short
// messages of whole characters, and the same outcome whatever the line ends or a byte-order mark.

#include "model/demo/script_parser.h"
#include "model/huevane_error.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace huevane;

struct Outcome
{
    std::optional<DemoScript> script;
    QString error;

    bool operator==(const Outcome&) const = default;
};

Outcome parseOutcome(const QByteArray& bytes)
{
    Outcome o;
    try {
        o.script = parseScriptText(bytes);
    } catch (const HuevaneError& e) {
        o.error = e.text();
    }
    return o;
}

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

void checkScript(const DemoScript& s)
{
    check(s.commandCount >= 0 && s.commandCount <= kCommandTableSize);
    for (int r = 0; r < kCommandTableSize; ++r) {
        const ScriptCommand& c = s.commands[size_t(r)];
        if (r < s.commandCount) {
            check(c.kind == kCopyCommand || c.kind == kPortraitCommand);
            for (qint32 v : c.values)
                check(v >= 0); // only digits count, so no value is negative
        } else {
            check(c == ScriptCommand());
        }
    }
    check(s.xPadding >= 0 && s.yPadding >= 0);
    check(s.paletteLimit == 10 || (s.paletteLimit >= 0 && s.paletteLimit < 8));
    check((s.backgroundColor & 0xFF000000u) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Outcome outcome = parseOutcome(bytes);
    if (outcome.script)
        checkScript(*outcome.script);
    else
        check(!outcome.error.isEmpty() && outcome.error.size() < 200 &&
              outcome.error.isValidUtf16());

    // Lines ending in CR LF read as those ending in LF.
    if (!bytes.contains('\r') && bytes.contains('\n')) {
        QByteArray crlf = bytes;
        crlf.replace("\n", "\r\n");
        check(parseOutcome(crlf) == outcome);
    }
    // A byte-order mark in front changes nothing.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        check(parseOutcome("\xEF\xBB\xBF" + bytes) == outcome);
    return 0;
}
