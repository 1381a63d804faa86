// SPDX-License-Identifier: MIT
#pragma once

// Whether a Qt Linguist file (.ts) is a complete translation: every message
// translated and finished (no "unfinished", "obsolete" or "vanished" entry,
// no empty translation), and every place holder of a source (%1, %2, %n) in
// its translation, in each plural form. QtCore only.

#include <QString>
#include <QStringList>

namespace testsupport {

// What is missing from the .ts text xml, one line a fault naming the
// context, the source text and what is wrong; empty when it is complete.
// A file that is no .ts file at all is one fault.
QStringList translationFaults(const QString& xml);

} // namespace testsupport
