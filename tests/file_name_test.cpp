// SPDX-License-Identifier: MIT
// File names as bytes: every byte string comes back the same through the
// QString the window keeps, UTF-8 reads as text, and each byte that is not
// UTF-8 is kept apart as U+DC80..U+DCFF.

#include "editor/model_text.h"
#include "model/io/file_name.h"

#include <QtTest>

using namespace huevane;

// Checks the conversion of file names between raw bytes and QString in both directions, and the
// making of absolute names on top of it. A byte b that is not part of valid UTF-8 is expected as
// the single unit 0xDC00 + b, so 0xFE becomes U+DCFE and can be turned back.
class FileNameTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void absolute_data();
    void absolute();
};

void FileNameTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name"); // as the model keeps it
    QTest::newRow("ASCII") << QByteArray("sheets/a.bmp") << QStringLiteral("sheets/a.bmp");
    // The literal is split because a hexadecimal escape takes every hex digit after it: the e
    // would otherwise join \x9F.
    QTest::newRow("UTF-8") << QByteArray("gr\xC3\xBC\xC3\x9F"
                                         "e \xE6\x97\xA5.bmp")
                           << QStringLiteral("grüße 日.bmp");
    QTest::newRow("four-byte UTF-8")
        << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("\U0001F600");
    QTest::newRow("a byte that is not UTF-8")
        << QByteArray("out\xFE.bmp")
        << QStringLiteral("out") + QChar(0xDCFE) + QStringLiteral(".bmp");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << QStringLiteral("caf") + QChar(0xDCE9);
    // E6 announces three bytes but only two are there, so each is kept by itself.
    QTest::newRow("a sequence cut short")
        << QByteArray("\xE6\x97") << QString(QChar(0xDCE6)) + QChar(0xDC97);
    // Decoded loosely, C0 AF would give a slash and change the path.
    QTest::newRow("an overlong slash")
        << QByteArray("\xC0\xAF") << QString(QChar(0xDCC0)) + QChar(0xDCAF);
    // These bytes would decode to U+DCFE, the unit that stands for a raw FE, and two different
    // names would become one.
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xED\xB3\xBE") << QString(QChar(0xDCED)) + QChar(0xDCB3) + QChar(0xDCBE);
    // The four bytes would decode to 0x110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80")
        << QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80);
    QTest::newRow("a lone continuation byte, then UTF-8")
        << QByteArray("\x80\xC3\xA9") << QString(QChar(0xDC80)) + QChar(0xE9);
}

void FileNameTest::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const std::string native(bytes.constData(), size_t(bytes.size()));
    QCOMPARE(toQString(native), name);
    QCOMPARE(toUtf8(name), native);
}

void FileNameTest::absolute_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("absolute");
    QTest::newRow("absolute") << "/a//b/./c.bmp"
                              << "/a/b/c.bmp";
    // The directory b is not created here; the name is resolved as text.
    QTest::newRow("relative") << "b/../c.bmp" << QDir::currentPath() + QStringLiteral("/c.bmp");
    const QString kept = QStringLiteral("in") + QChar(0xDCFF) + QStringLiteral(".bmp");
    QTest::newRow("a kept byte") << kept << QDir::currentPath() + QLatin1Char('/') + kept;
}

void FileNameTest::absolute()
{
    QFETCH(QString, name);
    QFETCH(QString, absolute);
    QCOMPARE(toQString(absoluteFileName(toUtf8(name))), absolute);
}

QTEST_GUILESS_MAIN(FileNameTest)
#include "file_name_test.moc"
