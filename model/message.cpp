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

std::string groupedDigits(std::string_view digits, std::string_view separator)
{
    const std::size_t sign = !digits.empty() && digits.front() == '-' ? 1 : 0;
    std::string grouped(digits.substr(0, sign));
    for (std::size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

Message::Message(MessagePattern pattern, std::initializer_list<MessageArgument> arguments)
    : m_pattern(pattern)
{
    m_arguments.reserve(arguments.size());
    for (const MessageArgument& argument : arguments)
        m_arguments.push_back(argument.message());
}

Message::Message(std::string value) : m_value(std::move(value)) {}

Message Message::count(std::int64_t n)
{
    return countOfDigits(std::to_string(n));
}

Message Message::countOfDigits(std::string digits)
{
    Message message(std::move(digits));
    message.m_count = true;
    return message;
}

std::string Message::text() const
{
    return text([](const MessagePattern& pattern) { return std::string(pattern.text); });
}

std::string Message::text(const Translate& translate) const
{
    if (m_count)
        return groupedDigits(m_value, translate(kThousandsSeparator));
    if (isValue())
        return m_value;
    std::vector<std::string> arguments;
    arguments.reserve(m_arguments.size());
    for (const Message& argument : m_arguments)
        arguments.push_back(argument.text(translate));
    return substitute(translate(m_pattern), arguments);
}

} // namespace huevane
