// SPDX-License-Identifier: MIT
#include "support/translation_check.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace testsupport {

namespace {

// %1 to %99 and %n, with or without the L that formats by the locale.
QSet<QString> placeHolders(const QString& text)
{
    // The L stays outside the capture, so "%L1" in a source and "%1" in its translation both
    // become "%1" and match.
    static const QRegularExpression holder(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : holder.globalMatch(text))
        found.insert(QLatin1Char('%') + m.captured(1));
    return found;
}

// One message as the reader gathers it. An ordinary message ends up with one form, or none when
// its translation has no text; a numerus message gets one for each <numerusform>.
struct Message
{
    QString source;
    QString type;      // the translation's type attribute
    QStringList forms; // the translation, or its plural forms
    bool numerus = false;
};

QStringList faultsOf(const QString& context, const Message& m)
{
    // Both values go in with one arg call, so a "%2" inside the context is not filled with the
    // source.
    const QString where = QStringLiteral("%1: \"%2\": ").arg(context, m.source);
    // The type is tested first and ends the check, so an unfinished entry that is also empty gives
    // one fault, not two.
    if (m.type == QLatin1String("unfinished") || m.type == QLatin1String("obsolete") ||
        m.type == QLatin1String("vanished"))
        return {where + m.type};
    if (m.forms.isEmpty())
        return {where + QStringLiteral("no translation")};
    QStringList faults;
    const QSet<QString> wanted = placeHolders(m.source);
    for (qsizetype i = 0; i < m.forms.size(); ++i) {
        const QString form = m.numerus ? QStringLiteral("plural form %1 ").arg(i + 1) : QString();
        if (m.forms[i].isEmpty()) {
            faults << where + form + QStringLiteral("is empty");
            // An empty form would also lack each place holder; it is reported once.
            continue;
        }
        const QSet<QString> there = placeHolders(m.forms[i]);
        // With source "%1 of %2" and form "%1", the fault ends in "lacks %2".
        for (const QString& h : wanted) {
            if (!there.contains(h))
                faults << where + form + QStringLiteral("lacks %1").arg(h);
        }
    }
    return faults;
}

// Reads one <translation>: its type and its text or its <numerusform>s.
void readTranslation(QXmlStreamReader& xml, Message& m)
{
    // Read before the first readNext, which moves the reader off the start tag and its attributes.
    m.type = xml.attributes().value(QLatin1String("type")).toString();
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            // Text can arrive in several pieces, so it is appended.
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement &&
                   xml.name() == QLatin1String("numerusform")) {
            m.forms << xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement &&
                   xml.name() == QLatin1String("translation")) {
            break;
        }
    }
    // For a numerus message, text holds only what stands between the forms, such as line breaks,
    // and is ignored.
    if (!m.numerus)
        m.forms = text.isEmpty() ? QStringList{} : QStringList{text};
}

} // namespace

QStringList translationFaults(const QString& text)
{
    QXmlStreamReader xml(text);
    QStringList faults;
    QString context;
    Message message;
    bool isTs = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == QLatin1String("TS")) {
                isTs = true;
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts afresh, because readTranslation appends plural forms to those already
                // there.
                message = Message();
                message.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                readTranslation(xml, message);
                faults << faultsOf(context, message);
            }
        }
    }
    // A parse error also ends the loops, so it is looked for afterwards; it replaces the faults
    // gathered so far.
    if (xml.hasError())
        return {QStringLiteral("not a translation file: %1").arg(xml.errorString())};
    if (!isTs)
        return {QStringLiteral("not a translation file: it has no <TS> element")};
    return faults;
}

} // namespace testsupport
