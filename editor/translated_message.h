// SPDX-License-Identifier: MIT
#pragma once

// The model's messages in the user's language: each pattern, at every level
// of a message, goes through QCoreApplication::translate under its context;
// the values put into them (file names, quoted words) are the same in every
// language and are escaped as the English text escapes them
// (HuevaneError::escapeControls); counts are grouped with the language's
// separator of thousands. With no translator installed the text is the
// English one, byte for byte.

#include <QString>

namespace huevane {

class HuevaneError;
class Message;

QString translatedMessage(const Message& message);
QString translatedMessage(const HuevaneError& error);
// n as the window's texts write a count: "110,474" in English.
QString translatedCount(qint64 n);

} // namespace huevane
