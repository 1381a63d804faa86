// SPDX-License-Identifier: MIT
#pragma once

// Where Qt meets the model: the model's text is UTF-8 in std::string, its
// file names are the system's bytes and its documents byte vectors; Qt has
// QString and QByteArray. Qt turns a name into a QString as UTF-8 and
// replaces every byte that is not UTF-8 with U+FFFD, so "out\xFE.bmp" would
// become another name; a name's QString therefore keeps such a byte as the
// lone surrogate U+DC80 + (byte - 0x80), which no UTF-8 text can give, and
// turns back into the same bytes on its way to the model.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

// The model's text or file name as a QString: UTF-8 decoded, each byte that
// is not part of a UTF-8 sequence kept as U+DC80..U+DCFF.
QString toQString(std::string_view text);
// A QString as the model's text or file name: UTF-8, with every kept byte
// U+DC80..U+DCFF back as it was. toQString of any bytes gives them back.
std::string toUtf8(const QString& text);
// The same for a name's bytes held in a QByteArray.
QString fileNameFromNative(const QByteArray& bytes);
QByteArray nativeFileName(const QString& name);

// text with its control characters (and a name's kept bytes) shown as the
// model's messages show them (HuevaneError::escapeControls).
QString escapedText(const QString& text);

// Whether name holds a kept byte.
bool holdsKeptBytes(const QString& name);

// Byte vectors and QByteArrays.
QByteArray toQByteArray(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> toBytes(const QByteArray& bytes);

// Lists of the model's values (colours, names) and QLists.
template <class T> QList<T> toQList(const std::vector<T>& values)
{
    return QList<T>(values.begin(), values.end());
}
template <class T> std::vector<T> toVector(const QList<T>& values)
{
    return std::vector<T>(values.begin(), values.end());
}

} // namespace huevane
