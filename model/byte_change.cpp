#include "model/byte_change.h"

#include <cstring>

namespace huevane {

namespace {

// The first i in [from, n) where a and b differ (or n), eight bytes at a time.
qsizetype firstDifference(const quint8* a, const quint8* b, qsizetype from, qsizetype n)
{
    qsizetype i = from;
    for (; i + 8 <= n; i += 8) {
        quint64 x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// The first i in [from, n) where a and b agree (or n).
qsizetype firstAgreement(const quint8* a, const quint8* b, qsizetype from, qsizetype n)
{
    qsizetype i = from;
    while (i < n && a[i] != b[i])
        ++i;
    return i;
}

} // namespace

ByteChange::Run ByteChange::run(qsizetype i) const
{
    const Extent& e = m_runs[size_t(i)];
    return {e.offset, QByteArrayView(m_before.constData() + e.at, e.length),
            QByteArrayView(m_after.constData() + e.at, e.length)};
}

qsizetype ByteChange::end() const
{
    return m_runs.empty() ? 0 : m_runs.back().offset + m_runs.back().length;
}

void ByteChange::record(qsizetype offset, const quint8* before, const quint8* after, qsizetype n)
{
    qsizetype i = firstDifference(before, after, 0, n);
    while (i < n) {
        const qsizetype j = firstAgreement(before, after, i, n);
        append(offset + i, before + i, after + i, j - i);
        i = firstDifference(before, after, j, n);
    }
}

void ByteChange::append(qsizetype offset, const quint8* before, const quint8* after, qsizetype n)
{
    if (!m_runs.empty() && m_runs.back().offset + m_runs.back().length == offset)
        m_runs.back().length += n;
    else
        m_runs.push_back({offset, n, m_before.size()});
    m_before.append(reinterpret_cast<const char*>(before), n);
    m_after.append(reinterpret_cast<const char*>(after), n);
}

void ByteChange::apply(std::span<quint8> bytes, Direction direction) const
{
    Q_ASSERT(qsizetype(bytes.size()) >= end());
    const QByteArray& side = direction == Direction::Forward ? m_after : m_before;
    for (const Extent& e : m_runs) {
        if (e.offset + e.length <= qsizetype(bytes.size()))
            std::memcpy(bytes.data() + e.offset, side.constData() + e.at, size_t(e.length));
    }
}

bool ByteChange::operator==(const ByteChange& other) const
{
    if (m_runs.size() != other.m_runs.size() || m_before != other.m_before ||
        m_after != other.m_after)
        return false;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].offset != other.m_runs[i].offset ||
            m_runs[i].length != other.m_runs[i].length)
            return false;
    }
    return true;
}

} // namespace huevane
