// SPDX-License-Identifier: MIT
#pragma once

#include "app/side_thread.h"

// Loads the system's font configuration (fontconfig's configuration files and
// its font caches, some milliseconds of work) on a thread of its own from the
// start of the program, on another processor than the one starting it: the
// toolkit loads its platform and the window makes its menus and panels
// meanwhile. The first text the window measures waits for it (wait()), and
// the toolkit then finds the configuration loaded. Where the program has one processor, or no
// thread can be had, nothing is started and the toolkit loads it in its turn.
// fontconfig's loading is safe to start from two threads: a font measured
// before wait() only has the configuration loaded twice.
class FontConfigPreload
{
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits for the loading that the program's preload started, if any.
    // From the thread that made the preload.
    static void wait();

private:
    SideThread m_loading;
};
