// SPDX-License-Identifier: MIT
#pragma once

#include "model/message.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace huevane {

// The one exception type of the core. It carries the text a user reads, as
// UTF-8: the window's error boundary shows it in a message box, the command
// line prints it.
//
// Every message passes through here, so this is where control characters
// taken from files, names and scripts are made visible: a NUL would cut the
// text short, an escape sequence would drive the terminal, a line break would
// fake a line of its own. Line feed and carriage return are shown as \n and
// \r, the other C0 controls and DEL as \xHH, the C1 controls as \u00HH. A tab
// stays as it is: it is harmless white space, and a script's value may
// quote one. A byte that is not part of a UTF-8 character (a byte of a file
// name that is not UTF-8, see file_name.h) is shown as \xHH too.
//
// The model says each of its errors as a Message (model/message.h), which the
// error keeps beside its English text: the window says it in the user's
// language (editor/translated_message.h), escaped by the same rules.
class HuevaneError : public std::exception
{
public:
    explicit HuevaneError(Message message);
    HuevaneError(MessagePattern pattern, std::initializer_list<MessageArgument> arguments)
        : HuevaneError(Message(pattern, arguments))
    {}
    // A text composed in full (by the window, already in its language): a
    // message that is a value, said as it is.
    explicit HuevaneError(std::string text) : HuevaneError(Message(std::move(text))) {}
    explicit HuevaneError(std::string_view text) : HuevaneError(std::string(text)) {}
    explicit HuevaneError(const char* text) : HuevaneError(std::string(text)) {}

    // The English text, its control characters escaped.
    const std::string& text() const noexcept { return m_text; }
    const Message& message() const noexcept { return *m_message; }
    const char* what() const noexcept override { return m_text.c_str(); }

    static std::string escapeControls(std::string_view text);

    // text cut to its first length UTF-16 units and an ellipsis when it is
    // longer, whole characters only: a value from a file as a message quotes
    // it.
    static std::string shortened(std::string_view text, std::size_t length);

private:
    std::shared_ptr<const Message> m_message;
    std::string m_text;
};

} // namespace huevane
