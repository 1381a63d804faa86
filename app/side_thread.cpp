// SPDX-License-Identifier: MIT
#include "app/side_thread.h"

#include <sched.h>

// Runs work on a thread kept off the processor the caller is on when it starts. start() returns
// false where no other processor is allowed or the thread cannot be made. m_running records
// whether there is a thread to wait for, so a second join() does nothing.
bool SideThread::start(void* (*work)(void*), void* argument)
{
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0)
        return false;
    if (const int here = sched_getcpu(); here >= 0)
        CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0)
        return false;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // Set in the attributes, the affinity holds from the thread's first instruction.
    m_running = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0 &&
                pthread_create(&m_thread, &attributes, work, argument) == 0;
    pthread_attr_destroy(&attributes);
    return m_running;
}

void SideThread::join()
{
    if (m_running)
        pthread_join(m_thread, nullptr);
    m_running = false;
}
