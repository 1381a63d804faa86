// SPDX-License-Identifier: MIT
// Arbitrary bytes parsed as a demo script. Besides crashes it checks what
// every parse must give: a command table filled from record 0 with no gap and
// zero after the last command, the settings within their mod rules, short
// messages of whole characters, and the same outcome whatever the line ends or a byte-order mark.

#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/bytes.h"
#include "model/io/utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace huevane;

struct Outcome
{
    std::optional<DemoScript> script;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

Outcome parseOutcome(const Bytes& bytes)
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
            for (std::int32_t v : c.values)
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
    const Bytes bytes(data, data + size);
    const Outcome outcome = parseOutcome(bytes);
    if (outcome.script)
        checkScript(*outcome.script);
    else
        check(!outcome.error.empty() && utf8::utf16Length(outcome.error) < 200 &&
              utf8::replacingInvalid(outcome.error) == outcome.error);

    // Lines ending in CR LF read as those ending in LF.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find('\r') == text.npos && text.find('\n') != text.npos) {
        Bytes crlf;
        for (const std::uint8_t b : bytes) {
            if (b == '\n')
                crlf.push_back('\r');
            crlf.push_back(b);
        }
        check(parseOutcome(crlf) == outcome);
    }
    // A byte-order mark in front changes nothing.
    if (!text.starts_with("\xEF\xBB\xBF")) {
        Bytes marked{0xEF, 0xBB, 0xBF};
        marked.insert(marked.end(), bytes.begin(), bytes.end());
        check(parseOutcome(marked) == outcome);
    }
    return 0;
}
