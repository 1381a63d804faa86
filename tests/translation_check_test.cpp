// SPDX-License-Identifier: MIT
// The completeness check of the translation files, on small files written
// here: each kind of gap is found and named, a complete file passes.

#include "support/translation_check.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::translationFaults;

namespace {

// A .ts file for German of one context, TForm1, holding messages.
QString tsFile(const QString& messages)
{
    // The messages go in as ready XML, so the rows write &amp;File where the window has &File. A
    // single arg() does not look again at the text it has put in, so a %1 inside the messages
    // survives.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n"
                          "<context>\n    <name>TForm1</name>\n%1</context>\n</TS>\n")
        .arg(messages);
}

// Takes the whole <translation> element and not just its text, which lets a row set its type
// attribute or leave it empty.
QString message(const QString& source, const QString& translation)
{
    // Both arguments go in with one call because the sources hold markers themselves. With two
    // chained calls the second would replace the %1 of a source such as "x %1, y %2".
    return QStringLiteral(
               "    <message>\n        <source>%1</source>\n        %2\n    </message>\n")
        .arg(source, translation);
}

// Writes one <numerusform> for each text, in the order given. The faults number the forms in that
// order, counting from 1.
QString plural(const QString& source, const QStringList& forms)
{
    QString inside;
    for (const QString& f : forms)
        inside += QStringLiteral("<numerusform>%1</numerusform>").arg(f);
    // One call with both arguments here too, so that a marker in the source is left alone.
    return QStringLiteral("    <message numerus=\"yes\">\n        <source>%1</source>\n"
                          "        <translation>%2</translation>\n    </message>\n")
        .arg(source, inside);
}

// A <translation> without a type attribute counts as finished.
QString done(const QString& text)
{
    return QStringLiteral("<translation>%1</translation>").arg(text);
}

} // namespace

// faultsFound() calls the checking function directly, while commandFailsOnAnyGap() runs the
// command on files on disk, to see its exit status and its report as well.
class TranslationCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faultsFound_data();
    void faultsFound();
    void commandFailsOnAnyGap_data();
    void commandFailsOnAnyGap();
};

// Each row gives the full list of faults, so one reported too many fails as well as one missed. A
// fault reads context, source, kind, and the source appears with its XML entities decoded.
void TranslationCheckTest::faultsFound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("faults");
    const QString file = message(QStringLiteral("&amp;File"), done(QStringLiteral("&amp;Datei")));
    const QString steps =
        plural(QStringLiteral("%n unsaved steps"), {QStringLiteral("%n ungespeicherter Schritt"),
                                                    QStringLiteral("%n ungespeicherte Schritte")});
    // Two things must not count as gaps: markers in another order, and %L1, the form with the
    // locale's digits, in place of %1.
    QTest::newRow("complete")
        << tsFile(file + steps +
                  message(QStringLiteral("Save changes to %1?"),
                          done(QStringLiteral("Änderungen an %1 speichern?"))) +
                  message(QStringLiteral("x %1, y %2"), done(QStringLiteral("y %2, x %L1"))))
        << QStringList{};
    // An unfinished entry without a text gives one fault and not a second one for being empty.
    QTest::newRow("unfinished")
        << tsFile(file + message(QStringLiteral("&amp;Edit"),
                                 QStringLiteral("<translation type=\"unfinished\"></translation>")))
        << QStringList{"TForm1: \"&Edit\": unfinished"};
    // The type decides: a text that is there does not make the entry finished.
    QTest::newRow("unfinished with a text")
        << tsFile(message(
               QStringLiteral("&amp;Edit"),
               QStringLiteral("<translation type=\"unfinished\">&amp;Bearbeiten</translation>")))
        << QStringList{"TForm1: \"&Edit\": unfinished"};
    QTest::newRow("obsolete")
        << tsFile(
               message(QStringLiteral("&amp;Ramp"),
                       QStringLiteral("<translation type=\"obsolete\">&amp;Verlauf</translation>")))
        << QStringList{"TForm1: \"&Ramp\": obsolete"};
    QTest::newRow("vanished")
        << tsFile(message(
               QStringLiteral("&amp;Swap"),
               QStringLiteral("<translation type=\"vanished\">&amp;Tauschen</translation>")))
        << QStringList{"TForm1: \"&Swap\": vanished"};
    // Marked as finished by having no type, but without a text, so the type alone is not enough.
    QTest::newRow("empty and finished")
        << tsFile(
               message(QStringLiteral("&amp;Zoom"), QStringLiteral("<translation></translation>")))
        << QStringList{"TForm1: \"&Zoom\": no translation"};
    QTest::newRow("a place holder lost")
        << tsFile(message(QStringLiteral("Save changes to %1?"),
                          done(QStringLiteral("Änderungen speichern?"))))
        << QStringList{"TForm1: \"Save changes to %1?\": lacks %1"};
    // The translation has as many markers as the source, but %1 twice. The markers must be
    // compared one by one and not counted.
    QTest::newRow("the second of two lost")
        << tsFile(message(QStringLiteral("x %1, y %2"), done(QStringLiteral("x %1, y %1"))))
        << QStringList{"TForm1: \"x %1, y %2\": lacks %2"};
    // The first form is sound German for one step, yet it is a fault: each form must hold %n.
    QTest::newRow("%n lost in one plural form")
        << tsFile(plural(QStringLiteral("%n unsaved steps"),
                         {QStringLiteral("ein ungespeicherter Schritt"),
                          QStringLiteral("%n ungespeicherte Schritte")}))
        << QStringList{"TForm1: \"%n unsaved steps\": plural form 1 lacks %n"};
    // An empty form is reported as empty and not also as lacking %n.
    QTest::newRow("an empty plural form")
        << tsFile(plural(QStringLiteral("%n unsaved steps"),
                         {QStringLiteral("%n ungespeicherter Schritt"), QString()}))
        << QStringList{"TForm1: \"%n unsaved steps\": plural form 2 is empty"};
    // The faults come in the order of the file, and the complete message between the two adds
    // nothing.
    QTest::newRow("every fault, in order")
        << tsFile(message(QStringLiteral("&amp;Edit"),
                          QStringLiteral("<translation type=\"unfinished\"></translation>")) +
                  file +
                  message(QStringLiteral("%1 already exists. Replace it?"),
                          done(QStringLiteral("Ersetzen?"))))
        << QStringList{"TForm1: \"&Edit\": unfinished",
                       "TForm1: \"%1 already exists. Replace it?\": lacks %1"};
    // The part after the colon is the XML reader's own wording, so this row depends on Qt's text.
    QTest::newRow("not XML") << QStringLiteral("<TS><context>")
                             << QStringList{"not a translation file: Premature end of document."};
    // Well-formed XML, so the reader finds no error, and the missing <TS> element has to be
    // noticed separately.
    QTest::newRow("no TS element") << QStringLiteral("<?xml version=\"1.0\"?><html></html>")
                                   << QStringList{"not a translation file: it has no <TS> element"};
}

void TranslationCheckTest::faultsFound()
{
    QFETCH(QString, file);
    QFETCH(QStringList, faults);
    QCOMPARE(translationFaults(file), faults);
}

// The report names a file without its folder, since the folder is a temporary one that differs
// from run to run.
void TranslationCheckTest::commandFailsOnAnyGap_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("report");
    const QString complete =
        tsFile(message(QStringLiteral("&amp;File"), done(QStringLiteral("&amp;Datei"))));
    const QString gap =
        tsFile(message(QStringLiteral("&amp;Edit"),
                       QStringLiteral("<translation type=\"unfinished\"></translation>")));
    // Success is silent: status 0 and nothing on the error output.
    QTest::newRow("complete") << QStringList{complete} << 0 << QString();
    QTest::newRow("one gap") << QStringList{gap} << 1
                             << QStringLiteral("file0.ts: TForm1: \"&Edit\": unfinished\n");
    // A complete file before the gap must neither end the check nor hide the failure, and it adds
    // no line to the report.
    QTest::newRow("gap in the second file")
        << QStringList{complete, gap} << 1
        << QStringLiteral("file1.ts: TForm1: \"&Edit\": unfinished\n");
}

void TranslationCheckTest::commandFailsOnAnyGap()
{
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QString, report);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    // The position gives the name the rows expect: the second text, i = 1, becomes file1.ts.
    for (qsizetype i = 0; i < files.size(); ++i) {
        paths << dir.filePath(QStringLiteral("file%1.ts").arg(i));
        // Destroyed at the end of each turn, which flushes and closes the file before the command
        // reads it.
        QFile file(paths.back());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(files[i].toUtf8());
    }
    QProcess check;
    // HUEVANE_CHECK_TRANSLATIONS has to expand to a string literal, because QStringLiteral cannot
    // take anything else.
    check.start(QStringLiteral(HUEVANE_CHECK_TRANSLATIONS), paths);
    // Also false if the command could not be started, so a wrong path fails here and not at the
    // exit code.
    QVERIFY(check.waitForFinished());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    QCOMPARE(check.exitCode(), status);
    QCOMPARE(QString::fromUtf8(check.readAllStandardError()), report);
}

// No application object is made: waitForFinished() does its waiting without an event loop.
QTEST_APPLESS_MAIN(TranslationCheckTest)
#include "translation_check_test.moc"
