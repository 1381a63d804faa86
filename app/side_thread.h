// SPDX-License-Identifier: MIT
#pragma once

#include <pthread.h>

// A thread of the start-up's preloads, started on the processors other than
// the one starting it: a new thread would otherwise start on this processor
// and wait there for its turn. Joined once, at the latest when it goes.
class SideThread
{
public:
    SideThread() = default;
    ~SideThread() { join(); }
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Runs work(argument) on the other processors. False, and nothing runs,
    // where the program has one processor or no thread can be had.
    bool start(void* (*work)(void*), void* argument);
    // Waits for the work, if it runs.
    void join();

private:
    pthread_t m_thread{};
    bool m_running = false;
};
