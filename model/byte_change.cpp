#include "model/byte_change.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace huevane {

namespace {

constexpr quint64 kOnes = 0x0101010101010101ull;
constexpr quint64 kHighs = 0x8080808080808080ull;

// Whether no byte of word is zero.
bool noZeroByte(quint64 word)
{
    return ((word - kOnes) & ~word & kHighs) == 0;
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

// Eight bytes at a time: a word with no change closes the open run, a word
// changed in every byte extends it, and only words changed in part are looked
// at byte by byte.
void ByteChange::record(qsizetype offset, const quint8* before, const quint8* after, qsizetype n)
{
    // Room for every byte changing, cut to what did at the end.
    const qsizetype at = m_before.size();
    m_before.resize(at + n);
    m_after.resize(at + n);
    char* toBefore = m_before.data() + at;
    char* toAfter = m_after.data() + at;
    qsizetype out = 0;
    bool open = false;
    const auto openRun = [&](qsizetype i) {
        open = true;
        if (!m_runs.empty() && m_runs.back().offset + m_runs.back().length == offset + i)
            return; // a change at the end of the last run extends it
        m_runs.push_back({offset + i, 0, at + out});
    };
    const auto closeRun = [&] {
        if (open)
            m_runs.back().length = at + out - m_runs.back().at;
        open = false;
    };
    const auto byteAt = [&](qsizetype i) {
        if (before[i] == after[i]) {
            closeRun();
            return;
        }
        if (!open)
            openRun(i);
        toBefore[out] = char(before[i]);
        toAfter[out] = char(after[i]);
        ++out;
    };

    const auto word = [](const quint8* p) {
        quint64 w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    qsizetype i = 0;
    while (i + 8 <= n) {
        const quint64 x = word(before + i);
        const quint64 y = word(after + i);
        if (x == y) {
            closeRun();
            for (i += 8; i + 8 <= n && word(before + i) == word(after + i);)
                i += 8;
            continue;
        }
        if (!noZeroByte(x ^ y)) {
            for (const qsizetype end = i + 8; i < end; ++i)
                byteAt(i);
            continue;
        }
        // A stretch of words changed in every byte, copied whole.
        if (!open)
            openRun(i);
        qsizetype end = i + 8;
        while (end + 8 <= n && noZeroByte(word(before + end) ^ word(after + end)))
            end += 8;
        std::memcpy(toBefore + out, before + i, size_t(end - i));
        std::memcpy(toAfter + out, after + i, size_t(end - i));
        out += end - i;
        i = end;
    }
    for (; i < n; ++i)
        byteAt(i);
    closeRun();

    m_before.resize(at + out);
    m_after.resize(at + out);
}

void ByteChange::reserve(qsizetype n)
{
    m_before.reserve(n);
    m_after.reserve(n);
}

void ByteChange::squeeze()
{
    m_before.squeeze();
    m_after.squeeze();
    m_runs.shrink_to_fit();
}

// A sweep over both lists of runs in offset order: where only one change
// covers a stretch, its two sides stand; where both do, the stretch goes from
// first's before to second's after. record() keeps what differs.
ByteChange ByteChange::combined(const ByteChange& first, const ByteChange& second)
{
    struct Cursor
    {
        const ByteChange& change;
        size_t run = 0;
        qsizetype into = 0; // bytes of the run already swept

        bool done() const { return run == change.m_runs.size(); }
        qsizetype start() const
        {
            return done() ? std::numeric_limits<qsizetype>::max()
                          : change.m_runs[run].offset + into;
        }
        qsizetype end() const { return change.m_runs[run].offset + change.m_runs[run].length; }
        const quint8* side(const QByteArray& bytes) const
        {
            return reinterpret_cast<const quint8*>(bytes.constData()) + change.m_runs[run].at +
                   into;
        }
        const quint8* before() const { return side(change.m_before); }
        const quint8* after() const { return side(change.m_after); }
        void advance(qsizetype n)
        {
            into += n;
            if (change.m_runs[run].offset + into == end()) {
                ++run;
                into = 0;
            }
        }
    };

    ByteChange out;
    out.reserve(first.byteCount() + second.byteCount());
    Cursor a{first};
    Cursor b{second};
    while (!a.done() || !b.done()) {
        const qsizetype at = std::min(a.start(), b.start());
        if (a.start() < b.start()) {
            const qsizetype n = std::min(a.end(), b.start()) - at;
            out.record(at, a.before(), a.after(), n);
            a.advance(n);
        } else if (b.start() < a.start()) {
            const qsizetype n = std::min(b.end(), a.start()) - at;
            out.record(at, b.before(), b.after(), n);
            b.advance(n);
        } else {
            const qsizetype n = std::min(a.end(), b.end()) - at;
            out.record(at, a.before(), b.after(), n);
            a.advance(n);
            b.advance(n);
        }
    }
    out.squeeze();
    return out;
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
