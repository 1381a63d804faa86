#pragma once

// File names as the system has them: bytes, which need not be UTF-8. Qt turns
// names into QStrings as UTF-8 and replaces every byte that is not UTF-8 with
// U+FFFD, so "out\xFE.bmp" would be read or written as "out\xEF\xBF\xBD.bmp",
// another file. The model keeps such a byte in its QString as the lone
// surrogate U+DC80 + (byte - 0x80), which no UTF-8 text can give, and turns
// the name back into the same bytes wherever it reaches the system.
// Messages show such a byte as \xHH (HuevaneError).

#include <QByteArray>
#include <QString>

namespace huevane {

// The bytes of name as the system takes them: UTF-8, with every kept byte
// U+DC80..U+DCFF back as it was.
QByteArray nativeFileName(const QString& name);

// A name's bytes as a QString: UTF-8 decoded, each byte that is not part of a
// UTF-8 sequence kept as U+DC80..U+DCFF. nativeFileName gives the same bytes
// back for any input.
QString fileNameFromNative(const QByteArray& bytes);

// Whether name holds a kept byte (and so needs nativeFileName wherever it is
// opened: QFile would open another name).
bool holdsKeptBytes(const QString& name);

// Whether name, followed through symbolic links, is there.
bool fileExists(const QString& name);

// The absolute form of name, made from the working directory's own bytes
// when name is relative, with "." and ".." steps and repeated slashes
// removed.
QString absoluteFileName(const QString& name);

} // namespace huevane
