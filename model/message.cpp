// SPDX-License-Identifier: MIT
#include "model/message.h"

namespace huevane {

namespace {

// pattern with each %1 .. %9 replaced by the text of that argument, in one
// pass: an argument's own text is never searched for markers, so a file
// named "%1.bmp" stays as it is. A marker without its argument, and a % not
// followed by a digit 1 .. 9, stay as they are.
std::string substitute(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = std::size_t(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

Message::Message(MessagePattern pattern, std::initializer_list<MessageArgument> arguments)
    : m_pattern(pattern)
{
    m_arguments.reserve(arguments.size());
    for (const MessageArgument& argument : arguments)
        m_arguments.push_back(argument.message());
}

Message::Message(std::string value) : m_value(std::move(value)) {}

std::string Message::text() const
{
    return text([](const MessagePattern& pattern) { return std::string(pattern.text); });
}

std::string Message::text(const Translate& translate) const
{
    if (isValue())
        return m_value;
    std::vector<std::string> arguments;
    arguments.reserve(m_arguments.size());
    for (const Message& argument : m_arguments)
        arguments.push_back(argument.text(translate));
    return substitute(translate(m_pattern), arguments);
}

} // namespace huevane
