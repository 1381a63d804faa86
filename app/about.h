// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The address the About box gives: the project's documentation as it is
// installed (the README beside the package's copyright file). The project
// keeps no web site, and an address that leads nowhere would be worse than a
// local one that is always there once installed.
inline constexpr const char* kHuevaneWebAddress = "file://" HUEVANE_DOC_DIR "/README.md";

QString aboutText();
