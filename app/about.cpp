// SPDX-License-Identifier: MIT
#include "app/about.h"

#include "app/tform1.h"

#include <QCoreApplication>

// Fills the translatable text's two places in order: %1 with the program's caption and %2 with the
// documentation address.
QString aboutText()
{
    return QCoreApplication::translate(
               "About", "%1\n\nA palette editor for 8-bit sprite sheets.\nBy the Huevane "
                        "developers.\n%2")
        .arg(QString::fromLatin1(TForm1::kCaption), QString::fromLatin1(kHuevaneWebAddress));
}
