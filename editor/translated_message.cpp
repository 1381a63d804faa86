// SPDX-License-Identifier: MIT
#include "editor/translated_message.h"

#include "editor/model_text.h"
#include "model/huevane_error.h"

#include <QCoreApplication>

namespace huevane {

// The whole text is composed in UTF-8 first and escaped as one, as the
// English text is: a value's bytes that are not UTF-8 meet the same
// neighbours in either.
QString translatedMessage(const Message& message)
{
    const std::string text = message.text([](const MessagePattern& pattern) {
        return toUtf8(QCoreApplication::translate(pattern.context, pattern.text));
    });
    return toQString(HuevaneError::escapeControls(text));
}

QString translatedMessage(const HuevaneError& error)
{
    return translatedMessage(error.message());
}

QString translatedCount(qint64 n)
{
    return translatedMessage(Message::count(n));
}

} // namespace huevane
