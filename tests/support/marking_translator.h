// SPDX-License-Identifier: MIT
#pragma once

// A translator for tests of translated texts: it says every text of the
// contexts it is given as "<context: text>", so that each piece of a
// composed message shows whether it went through translation, and leaves
// every other context untranslated. A pattern given a text of its own is
// said that way instead (a language that turns the arguments round).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace testsupport {

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QStringList contexts, QHash<QString, QString> own = {})
        : m_contexts(std::move(contexts)), m_own(std::move(own))
    {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString from = QString::fromUtf8(context);
        if (!m_contexts.contains(from))
            return QString();
        const QString text = QString::fromUtf8(source);
        if (const auto own = m_own.constFind(text); own != m_own.cend())
            return *own;
        return u'<' + from + QStringLiteral(": ") + text + u'>';
    }

private:
    QStringList m_contexts;
    QHash<QString, QString> m_own;
};

} // namespace testsupport
