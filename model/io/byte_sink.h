#pragma once

// Where an encoder puts the bytes it makes, piece by piece in file order: a
// QByteArray in memory, or a file that is being saved (SafeFileWriter), so
// that a large picture never needs to be held whole a second time.

#include <QByteArray>
#include <QtGlobal>

namespace huevane {

class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // Appends n bytes. Throws HuevaneError when they cannot be written.
    virtual void write(const char* data, qsizetype n) = 0;
    // The encoder expects to write about n bytes in all; a sink may prepare.
    virtual void expect(qint64 n) { Q_UNUSED(n); }
};

// Collects the bytes in a QByteArray.
class ByteArraySink : public ByteSink
{
public:
    void write(const char* data, qsizetype n) override { m_bytes.append(data, n); }
    void expect(qint64 n) override { m_bytes.reserve(qsizetype(n)); }

    const QByteArray& bytes() const { return m_bytes; }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

} // namespace huevane
