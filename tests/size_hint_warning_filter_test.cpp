// SPDX-License-Identifier: MIT
// The filter of the platforms' size hint warning: while it lives, that one
// warning is dropped and every other message, of any kind, reaches the
// handler installed before it; once it goes, that handler is back.

#include "app/size_hint_warning_filter.h"

#include <QtTest>

namespace {

QStringList g_received;

void noteMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_received.append(message);
}

const char kSizeHintWarning[] = "This plugin does not support propagateSizeHints()";

} // namespace

class SizeHintWarningFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dropsOnlyTheSizeHintWarning()
    {
        const QtMessageHandler before = qInstallMessageHandler(noteMessage);
        g_received.clear();
        {
            const SizeHintWarningFilter filter;
            qWarning("%s", kSizeHintWarning);
            qWarning("This plugin does not support propagateSizeHints() either");
            qDebug("%s", kSizeHintWarning);
            qWarning("another warning");
        }
        qWarning("%s", kSizeHintWarning);
        qInstallMessageHandler(before);
        const QStringList expected{
            QStringLiteral("This plugin does not support propagateSizeHints() either"),
            QString::fromLatin1(kSizeHintWarning), QStringLiteral("another warning"),
            QString::fromLatin1(kSizeHintWarning)};
        QCOMPARE(g_received, expected);
    }
};

QTEST_GUILESS_MAIN(SizeHintWarningFilterTest)
#include "size_hint_warning_filter_test.moc"
