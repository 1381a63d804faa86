// SPDX-License-Identifier: MIT
#pragma once

// What one edit did to a document: the runs of bytes it changed, each with
// its file offset and its bytes before and after the edit. Only bytes that
// really changed are kept, and neighbouring changed bytes form one run. The
// document applies a change backwards (undo) and forwards (redo); an undo
// history keeps nothing but these records.

#include "model/io/shared_bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace huevane {

class ByteChange
{
public:
    struct Run
    {
        std::ptrdiff_t offset = 0;
        std::span<const std::uint8_t> before;
        std::span<const std::uint8_t> after;
    };

    enum class Direction { Backward, Forward };

    bool isEmpty() const { return m_runs.empty(); }
    std::ptrdiff_t runCount() const { return std::ptrdiff_t(m_runs.size()); }
    Run run(std::ptrdiff_t i) const;
    // How many bytes changed, over all runs.
    std::ptrdiff_t byteCount() const { return m_byteCount; }
    // One past the last changed byte: the document must be at least this long.
    std::ptrdiff_t end() const;

    // Compares n bytes that stood at offset before an edit with what stands
    // there after it, and records those that differ. Calls come in increasing
    // offset order; a change at the end of the last run extends it.
    void record(std::ptrdiff_t offset, const std::uint8_t* before, const std::uint8_t* after,
                std::ptrdiff_t n);

    // The change that turns before into after, two versions of one document
    // of the same size. When most of their bytes differ, the change keeps the
    // two arrays themselves (shared, not copied) instead of copies of the
    // changed bytes.
    static ByteChange between(const SharedBytes& before, const SharedBytes& after);

    // One change for first followed by second on the same document: each
    // byte goes from what it was before first to what it is after second,
    // and bytes that end where they began drop out.
    static ByteChange combined(const ByteChange& first, const ByteChange& second);

    // Writes the bytes of one side into bytes (index = file offset): the
    // before side going backward, the after side going forward.
    void apply(std::span<std::uint8_t> bytes, Direction direction) const;

    // The whole version of the document on the side that direction leads to,
    // where the change keeps the two versions themselves; else null. A
    // document that holds the other version may take this one as it is.
    const SharedBytes* version(Direction direction) const;

    // The bytes that this change alone keeps: both sides of its runs, or of
    // two whole versions the one before it (the one after it is the
    // document's, or the next change's version before).
    std::ptrdiff_t keptBytes() const;

    bool operator==(const ByteChange& other) const;

private:
    struct Extent
    {
        std::ptrdiff_t offset;
        std::ptrdiff_t length;
        std::ptrdiff_t at; // where its bytes begin in m_before and m_after
    };
    void addRun(std::ptrdiff_t offset, const std::uint8_t* before, const std::uint8_t* after,
                std::ptrdiff_t length);

    std::vector<Extent> m_runs;
    // The bytes of the runs one after the other, or the whole two versions of
    // the document (each run at its own offset).
    SharedBytes m_before;
    SharedBytes m_after;
    std::ptrdiff_t m_byteCount = 0;
    bool m_keepsVersions = false;
};

} // namespace huevane
