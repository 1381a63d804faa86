// SPDX-License-Identifier: MIT
#pragma once

// Where an encoder puts the bytes it makes, piece by piece in file order: bytes in
// memory, or a file that is being saved (SafeFileWriter), so
// that a large picture never needs to be held whole a second time.

#include "model/io/bytes.h"

#include <cstddef>
#include <cstdint>

namespace huevane {

class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // Appends n bytes. Throws HuevaneError when they cannot be written.
    virtual void write(const char* data, std::ptrdiff_t n) = 0;
    // The encoder expects to write about n bytes in all; a sink may prepare.
    virtual void expect(std::int64_t) {}
};

// Collects the bytes in memory.
class ByteArraySink : public ByteSink
{
public:
    void write(const char* data, std::ptrdiff_t n) override
    {
        const auto* from = reinterpret_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), from, from + n);
    }
    void expect(std::int64_t n) override { m_bytes.reserve(std::size_t(n)); }

    const Bytes& bytes() const { return m_bytes; }
    Bytes take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

} // namespace huevane
