#pragma once

#include "model/io/bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace huevane {

// Bytes that several holders share until one of them writes: a document and
// the records of its edits keep one copy of a version between them, and the
// first write to a shared version copies it for the writer alone.
class SharedBytes
{
public:
    SharedBytes() = default;
    explicit SharedBytes(Bytes bytes) : m_bytes(std::make_shared<Bytes>(std::move(bytes))) {}

    bool empty() const { return size() == 0; }
    std::size_t size() const { return m_bytes ? m_bytes->size() : 0; }
    const std::uint8_t* data() const { return m_bytes ? m_bytes->data() : nullptr; }
    std::span<const std::uint8_t> span() const { return {data(), size()}; }
    // Whether another holder shares the bytes.
    bool isShared() const { return m_bytes.use_count() > 1; }

    // The bytes to change, this holder's alone: copied first when shared.
    Bytes& writable()
    {
        if (!m_bytes)
            m_bytes = std::make_shared<Bytes>();
        else if (isShared())
            m_bytes = std::make_shared<Bytes>(*m_bytes);
        return *m_bytes;
    }

private:
    std::shared_ptr<Bytes> m_bytes;
};

} // namespace huevane
