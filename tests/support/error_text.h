// SPDX-License-Identifier: MIT
#pragma once

// The text of the HuevaneError that a piece of code throws, for tests that
// compare messages.

#include "editor/model_text.h"
#include "model/huevane_error.h"

#include <QString>

namespace testsupport {

// The error's text, or an empty string when run throws nothing.
template <class Run> QString errorOf(Run&& run)
{
    try {
        run();
    } catch (const huevane::HuevaneError& e) {
        return huevane::toQString(e.text());
    }
    return QString();
}

} // namespace testsupport
