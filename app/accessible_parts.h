// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The interfaces a screen reader uses on the window's own parts: the floating
// panels, the palette grid, the colour picker, the pictures and the labels
// that carry a name of their own; nothing for any other object.
QAccessibleInterface* accessiblePartsFactory(const QString& className, QObject* object);

// Installs accessiblePartsFactory, once for the program.
void installAccessibleParts();
