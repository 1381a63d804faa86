// SPDX-License-Identifier: MIT
#include "model/sheet/byte_change.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace huevane {

namespace {

// Bit k set when byte k of the 16 at a and b differs.
[[gnu::always_inline]] inline unsigned changedMask16(const std::uint8_t* a, const std::uint8_t* b)
{
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
#else
    unsigned mask = 0;
    for (int k = 0; k < 16; ++k)
        mask |= unsigned(a[k] != b[k]) << k;
    return mask;
#endif
}

// Whether the 64 bytes at a and b differ in every byte (differing) or in none.
[[gnu::always_inline]] inline bool alike64(const std::uint8_t* a, const std::uint8_t* b,
                                           bool differing)
{
#if defined(__SSE2__)
    const auto equal = [&](int k) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k)));
    };
    const __m128i e0 = equal(0);
    const __m128i e1 = equal(16);
    const __m128i e2 = equal(32);
    const __m128i e3 = equal(48);
    if (differing)
        return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) == 0;
    return _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(e0, e1), _mm_and_si128(e2, e3))) == 0xFFFF;
#else
    for (int k = 0; k < 64; k += 16) {
        if (changedMask16(a + k, b + k) != (differing ? 0xFFFFu : 0u))
            return false;
    }
    return true;
#endif
}

// Calls run(i, length) for every maximal stretch of bytes in which the n
// bytes at a and b differ, in increasing order. Sixteen bytes at a time, and
// while a long stretch lasts (or a long equal one), sixty-four: only blocks
// that differ in part are taken apart.
template <class Run>
void forEachDifference(const std::uint8_t* a, const std::uint8_t* b, std::ptrdiff_t n, Run&& run)
{
    std::ptrdiff_t start = -1; // where the open stretch began
    const auto differ = [&](std::ptrdiff_t i) {
        if (start < 0)
            start = i;
    };
    const auto same = [&](std::ptrdiff_t i) {
        if (start >= 0)
            run(start, i - start);
        start = -1;
    };
    std::ptrdiff_t i = 0;
    while (i + 16 <= n) {
        const unsigned changed = changedMask16(a + i, b + i);
        if (changed == 0xFFFFu || changed == 0) {
            if (changed == 0)
                same(i);
            else
                differ(i);
            // Further blocks alike, four at a time.
            const bool differing = changed != 0;
            for (i += 16; i + 64 <= n && alike64(a + i, b + i, differing);)
                i += 64;
            continue;
        }
        for (int k = 0; k < 16;) {
            const unsigned rest = changed >> k;
            if ((rest & 1u) != 0) {
                differ(i + k);
                k += std::countr_one(rest);
            } else {
                same(i + k);
                if (rest == 0)
                    break;
                k += std::countr_zero(rest);
            }
        }
        i += 16;
    }
    for (; i < n; ++i) {
        if (a[i] != b[i])
            differ(i);
        else
            same(i);
    }
    same(n);
}

} // namespace

ByteChange::Run ByteChange::run(std::ptrdiff_t i) const
{
    const Extent& e = m_runs[size_t(i)];
    return {e.offset, m_before.span().subspan(size_t(e.at), size_t(e.length)),
            m_after.span().subspan(size_t(e.at), size_t(e.length))};
}

std::ptrdiff_t ByteChange::end() const
{
    return m_runs.empty() ? 0 : m_runs.back().offset + m_runs.back().length;
}

void ByteChange::addRun(std::ptrdiff_t offset, const std::uint8_t* before,
                        const std::uint8_t* after, std::ptrdiff_t length)
{
    assert(std::ptrdiff_t(m_before.size()) ==
           m_byteCount); // not a change that keeps two whole versions
    if (!m_runs.empty() && m_runs.back().offset + m_runs.back().length == offset)
        m_runs.back().length += length; // a change at the end of the last run extends it
    else
        m_runs.push_back({offset, length, std::ptrdiff_t(m_before.size())});
    Bytes& toBefore = m_before.writable();
    toBefore.insert(toBefore.end(), before, before + length);
    Bytes& toAfter = m_after.writable();
    toAfter.insert(toAfter.end(), after, after + length);
    m_byteCount += length;
}

void ByteChange::record(std::ptrdiff_t offset, const std::uint8_t* before,
                        const std::uint8_t* after, std::ptrdiff_t n)
{
    forEachDifference(before, after, n, [&](std::ptrdiff_t i, std::ptrdiff_t length) {
        addRun(offset + i, before + i, after + i, length);
    });
}

ByteChange ByteChange::between(const SharedBytes& before, const SharedBytes& after)
{
    assert(before.size() == after.size());
    ByteChange change;
    forEachDifference(before.data(), after.data(), std::ptrdiff_t(before.size()),
                      [&](std::ptrdiff_t i, std::ptrdiff_t length) {
                          change.m_runs.push_back({i, length, i});
                          change.m_byteCount += length;
                      });
    if (2 * change.m_byteCount >= std::ptrdiff_t(before.size())) {
        change.m_before = before;
        change.m_after = after;
        change.m_keepsVersions = !change.m_runs.empty();
        return change;
    }
    // Few bytes changed: copies of them are smaller than the two versions.
    const std::vector<Extent> runs = std::move(change.m_runs);
    const std::ptrdiff_t count = change.m_byteCount;
    change = ByteChange();
    change.m_runs.reserve(runs.size());
    change.m_before.writable().reserve(size_t(count));
    change.m_after.writable().reserve(size_t(count));
    for (const Extent& e : runs)
        change.addRun(e.offset, before.data() + e.offset, after.data() + e.offset, e.length);
    return change;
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
        std::ptrdiff_t into = 0; // bytes of the run already swept

        bool done() const { return run == change.m_runs.size(); }
        std::ptrdiff_t start() const
        {
            return done() ? std::numeric_limits<std::ptrdiff_t>::max()
                          : change.m_runs[run].offset + into;
        }
        std::ptrdiff_t end() const { return change.m_runs[run].offset + change.m_runs[run].length; }
        const std::uint8_t* side(const SharedBytes& bytes) const
        {
            return bytes.data() + change.m_runs[run].at + into;
        }
        const std::uint8_t* before() const { return side(change.m_before); }
        const std::uint8_t* after() const { return side(change.m_after); }
        void advance(std::ptrdiff_t n)
        {
            into += n;
            if (change.m_runs[run].offset + into == end()) {
                ++run;
                into = 0;
            }
        }
    };

    ByteChange out;
    Cursor a{first};
    Cursor b{second};
    while (!a.done() || !b.done()) {
        const std::ptrdiff_t at = std::min(a.start(), b.start());
        if (a.start() < b.start()) {
            const std::ptrdiff_t n = std::min(a.end(), b.start()) - at;
            out.record(at, a.before(), a.after(), n);
            a.advance(n);
        } else if (b.start() < a.start()) {
            const std::ptrdiff_t n = std::min(b.end(), a.start()) - at;
            out.record(at, b.before(), b.after(), n);
            b.advance(n);
        } else {
            const std::ptrdiff_t n = std::min(a.end(), b.end()) - at;
            out.record(at, a.before(), b.after(), n);
            a.advance(n);
            b.advance(n);
        }
    }
    return out;
}

void ByteChange::apply(std::span<std::uint8_t> bytes, Direction direction) const
{
    assert(std::ptrdiff_t(bytes.size()) >= end());
    const SharedBytes& side = direction == Direction::Forward ? m_after : m_before;
    for (const Extent& e : m_runs) {
        if (e.offset + e.length <= std::ptrdiff_t(bytes.size()))
            std::memcpy(bytes.data() + e.offset, side.data() + e.at, size_t(e.length));
    }
}

const SharedBytes* ByteChange::version(Direction direction) const
{
    if (!m_keepsVersions)
        return nullptr;
    return direction == Direction::Forward ? &m_after : &m_before;
}

std::ptrdiff_t ByteChange::keptBytes() const
{
    return m_keepsVersions ? std::ptrdiff_t(m_before.size()) : 2 * m_byteCount;
}

bool ByteChange::operator==(const ByteChange& other) const
{
    if (m_runs.size() != other.m_runs.size() || m_byteCount != other.m_byteCount)
        return false;
    for (std::ptrdiff_t i = 0; i < runCount(); ++i) {
        const Run a = run(i);
        const Run b = other.run(i);
        if (a.offset != b.offset || !std::ranges::equal(a.before, b.before) ||
            !std::ranges::equal(a.after, b.after))
            return false;
    }
    return true;
}

} // namespace huevane
