// SPDX-License-Identifier: MIT
#include "model/demo/worker_threads.h"

#include <system_error>

namespace huevane {

namespace {

// pthread_create passes its thread function a single void pointer, so the callable travels as the
// address of m_work and is cast back here.
void* runWork(void* work)
{
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

} // namespace

// The threads run the copy in m_work, not the caller's object, so that member must stay in place
// until joinAll has returned.
WorkerThreads::WorkerThreads(const std::function<void()>& work, int count) : m_work(work)
{
    pthread_attr_t attributes;
    if (const int failed = pthread_attr_init(&attributes); failed != 0)
        throw std::system_error(failed, std::generic_category());
    int failed = pthread_attr_setstacksize(&attributes, kStackBytes);
    for (int t = 0; t < count && failed == 0; ++t) {
        pthread_t thread;
        failed = pthread_create(&thread, &attributes, runWork, &m_work);
        if (failed == 0)
            m_threads.push_back(thread);
    }
    pthread_attr_destroy(&attributes);
    // A constructor that throws gets no destructor call, so the threads already started are joined
    // here, before m_work goes.
    if (failed != 0) {
        joinAll();
        throw std::system_error(failed, std::generic_category());
    }
}

WorkerThreads::~WorkerThreads()
{
    joinAll();
}

void WorkerThreads::joinAll()
{
    for (const pthread_t thread : m_threads)
        pthread_join(thread, nullptr);
    m_threads.clear();
}

} // namespace huevane
