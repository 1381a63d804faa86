// SPDX-License-Identifier: MIT
#include "app/size_hint_warning_filter.h"

#include <QString>

namespace {

// The handler that the living filter passes messages on to.
QtMessageHandler g_next = nullptr;

void dropSizeHintWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    g_next(type, context, message);
}

} // namespace

SizeHintWarningFilter::SizeHintWarningFilter()
    : m_before(qInstallMessageHandler(dropSizeHintWarning))
{
    g_next = m_before;
}

SizeHintWarningFilter::~SizeHintWarningFilter()
{
    qInstallMessageHandler(m_before);
}
