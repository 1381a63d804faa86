// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The project's web address, shown in the About box.
inline constexpr const char* kHuevaneWebAddress = "https://huevane.example/";

QString aboutText();
