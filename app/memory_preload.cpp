// SPDX-License-Identifier: MIT
#include "app/memory_preload.h"

#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

// The program's one preload, while it lives.
MemoryPreload* g_preload = nullptr;

} // namespace

MemoryPreload::MemoryPreload(std::size_t bytes)
{
    g_preload = this;
    // Set before the malloc below: at the usual, much lower threshold the block would be mapped on
    // its own and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    m_block = static_cast<unsigned char*>(std::malloc(bytes));
    if (m_block != nullptr)
        m_bytes = bytes;
    // Started last, because the thread reads m_block and m_bytes.
    m_touching.start(touch, this);
}

MemoryPreload::~MemoryPreload()
{
    giveBack();
    g_preload = nullptr;
}

void MemoryPreload::release()
{
    if (g_preload != nullptr)
        g_preload->giveBack();
}

void* MemoryPreload::touch(void* preload)
{
    const auto* self = static_cast<const MemoryPreload*>(preload);
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    // volatile keeps the compiler from dropping writes that nothing reads.
    volatile unsigned char* const block = self->m_block;
    for (std::size_t offset = 0; offset < self->m_bytes; offset += page)
        block[offset] = 0;
    return nullptr;
}

void MemoryPreload::giveBack()
{
    // The thread may still be writing, so the block is freed only after the join. The destructor
    // after a release() frees a null pointer, which does nothing.
    m_touching.join();
    std::free(m_block);
    m_block = nullptr;
    m_bytes = 0;
}
