// SPDX-License-Identifier: MIT
#pragma once

#include <QtMessageHandler>

// Qt's platforms that keep no window size hints (the offscreen and the
// minimal one) warn "This plugin does not support propagateSizeHints()" at
// every layout pass that changes a window's smallest size. The window's
// status texts change it as they change width, so under those platforms a
// drag on the picker wrote the warning at every report; a desktop platform
// never writes it. While a filter lives, that one warning is dropped and
// every other message goes on to the handler installed before it.
class SizeHintWarningFilter
{
public:
    SizeHintWarningFilter();
    ~SizeHintWarningFilter();
    SizeHintWarningFilter(const SizeHintWarningFilter&) = delete;
    SizeHintWarningFilter& operator=(const SizeHintWarningFilter&) = delete;

private:
    QtMessageHandler m_before;
};
