// SPDX-License-Identifier: MIT
#pragma once

// A message of the model as a pattern and its arguments, so that the window
// can say it in the user's language while the command line says it in
// English. A pattern is English text with %1 .. %9 where its arguments go; an
// argument is a value (a file name, a word quoted from a script), which no
// language changes, a count, whose digits each language groups with its own
// separator ("1,078" in English, "1.078" in German), or a message of its own
// (the reason a file cannot be opened), which is translated in turn.
//
// Every pattern is a literal marked with HUEVANE_MESSAGE(context, text): the
// translation tools find the texts to translate by that mark (lupdate reads
// it as QT_TRANSLATE_NOOP), and the context groups them for the translator.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace huevane {

struct MessagePattern
{
    const char* context;
    const char* text;
};

#define HUEVANE_MESSAGE(context, text) (::huevane::MessagePattern{context, text})

class MessageArgument;

//: The separator of thousands in counts such as "1,078 bytes"
inline constexpr MessagePattern kThousandsSeparator = HUEVANE_MESSAGE("Numbers", ",");

class Message
{
public:
    // A pattern's text in another language; the English one is pattern.text.
    using Translate = std::function<std::string(const MessagePattern& pattern)>;

    // A message said by pattern, with its arguments for %1, %2, ...
    Message(MessagePattern pattern, std::initializer_list<MessageArgument> arguments = {});
    // A value, said as it is in every language. Explicit, so that a text
    // composed on the spot cannot stand where a message is asked for.
    explicit Message(std::string value);
    // A count, its digits grouped by thousands with kThousandsSeparator.
    static Message count(std::int64_t n);
    // The same for a count already written as digits, with a leading '-'
    // where it is negative (one wider than 64 bits).
    static Message countOfDigits(std::string digits);

    bool isValue() const { return m_pattern.text == nullptr; }
    // The pattern, for a message that is not a value.
    const MessagePattern& pattern() const { return m_pattern; }
    const std::vector<Message>& arguments() const { return m_arguments; }

    // The English text: each pattern's %n replaced by the text of argument n.
    std::string text() const;
    // The same with every pattern, at every level, said by translate.
    std::string text(const Translate& translate) const;

private:
    MessagePattern m_pattern = {nullptr, nullptr};
    std::string m_value;
    bool m_count = false;
    std::vector<Message> m_arguments;
};

// digits ("-1078") grouped by thousands with separator ("-1,078").
std::string groupedDigits(std::string_view digits, std::string_view separator);

// An argument of a pattern: a value (a file name, a number, a quoted word)
// or a message of its own.
class MessageArgument
{
public:
    MessageArgument(std::string value) : m_message(std::move(value)) {}
    MessageArgument(Message message) : m_message(std::move(message)) {}
    MessageArgument(MessagePattern pattern) : m_message(pattern) {}

    const Message& message() const { return m_message; }

private:
    Message m_message;
};

} // namespace huevane
