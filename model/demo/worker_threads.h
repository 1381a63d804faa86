// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <pthread.h>

namespace huevane {

// The threads of a batch, each running the same work on a stack of
// kStackBytes, joined when they go. A batch starts up to one thread a
// processor and ends them: with the system's default stacks of 8 MB, more
// than five do not fit in the C library's cache of freed stacks (40 MB), so
// every batch mapped the others' stacks anew and unmapped them at its end,
// and each unmapping interrupts every processor the process runs on.
class WorkerThreads
{
public:
    // The composer's deepest calls take some tens of kilobytes.
    static constexpr std::size_t kStackBytes = std::size_t(2) << 20;

    // Starts count threads running work; throws std::system_error where a
    // thread cannot be had, after joining those started.
    WorkerThreads(const std::function<void()>& work, int count);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

private:
    void joinAll();

    std::function<void()> m_work;
    std::vector<pthread_t> m_threads;
};

} // namespace huevane
