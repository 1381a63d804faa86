// SPDX-License-Identifier: MIT
#pragma once

#include "model/io/bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace huevane {

// Bytes that several holders share until one of them writes: a document and
// the records of its edits keep one copy of a version between them, and the
// first write to a shared version copies it for the writer alone. The bytes
// may also be someone else's memory, read in place and copied on the first
// write.
class SharedBytes
{
public:
    SharedBytes() = default;
    explicit SharedBytes(Bytes bytes) : m_owned(std::make_shared<Bytes>(std::move(bytes))) {}
    // size bytes at data, which data's owner keeps alive.
    SharedBytes(std::shared_ptr<const std::uint8_t> data, std::size_t size)
        : m_view(std::move(data)), m_viewSize(size)
    {}

    bool empty() const { return size() == 0; }
    std::size_t size() const { return m_owned ? m_owned->size() : m_viewSize; }
    const std::uint8_t* data() const { return m_owned ? m_owned->data() : m_view.get(); }
    std::span<const std::uint8_t> span() const { return {data(), size()}; }
    // Whether another holder shares the bytes.
    bool isShared() const { return m_view || m_owned.use_count() > 1; }

    // This holder's bytes moved out for reuse when no other holder shares
    // them, else nothing; either way this holder is left empty.
    Bytes takeUnshared()
    {
        Bytes taken;
        if (m_owned && !isShared())
            taken = std::move(*m_owned);
        *this = SharedBytes();
        return taken;
    }

    // The bytes to change, this holder's alone: copied first when shared.
    Bytes& writable()
    {
        if (m_view) {
            m_owned = std::make_shared<Bytes>(m_view.get(), m_view.get() + m_viewSize);
            m_view.reset();
            m_viewSize = 0;
        } else if (!m_owned) {
            m_owned = std::make_shared<Bytes>();
        } else if (isShared()) {
            m_owned = std::make_shared<Bytes>(*m_owned);
        }
        return *m_owned;
    }

private:
    std::shared_ptr<Bytes> m_owned;
    std::shared_ptr<const std::uint8_t> m_view;
    std::size_t m_viewSize = 0;
};

} // namespace huevane
