// SPDX-License-Identifier: MIT
#pragma once

#include "app/side_thread.h"

#include <cstddef>

// Makes ready, on a thread of its own on another processor, the memory that
// the window's first paint takes: its backing store, the sheet's pictures,
// the fonts' caches. A fresh page costs the system a fault of some
// microseconds at its first touch, and the first paint touches a thousand
// of them. From the start of the program, the thread touches a block of the
// main heap while the fonts load; release() gives the block back to the
// heap, whose next blocks are then cut from memory already there. The heap
// keeps blocks of up to 32 MB in itself rather than mapping each (so the
// backing store comes from it too) and keeps what is freed at its top.
// Where no thread can be had, nothing is touched ahead.
class MemoryPreload
{
public:
    explicit MemoryPreload(std::size_t bytes = kFirstPaintBytes);
    ~MemoryPreload();
    MemoryPreload(const MemoryPreload&) = delete;
    MemoryPreload& operator=(const MemoryPreload&) = delete;

    // Waits for the touching, then gives the block to the heap: from the
    // thread that made the preload, before the window's first large blocks.
    static void release();

    // What the window's first paint takes beyond what it holds when its
    // panels are built, measured at 1,073 × 640: some 3.3 MB (the backing
    // store, the sheet's pictures, the fonts' caches).
    static constexpr std::size_t kFirstPaintBytes = std::size_t(4) << 20;

private:
    static void* touch(void* preload);
    void giveBack();

    unsigned char* m_block = nullptr;
    std::size_t m_bytes = 0;
    SideThread m_touching;
};
