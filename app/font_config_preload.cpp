// SPDX-License-Identifier: MIT
#include "app/font_config_preload.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace {

// The program's one preload, while it lives.
FontConfigPreload* g_preload = nullptr;

void* load(void*)
{
    FcInit();
    return nullptr;
}

} // namespace

FontConfigPreload::FontConfigPreload()
{
    g_preload = this;
    // A new thread would start on this processor and wait there for its turn:
    // it is placed on the others at once.
    cpu_set_t others;
    if (sched_getaffinity(0, sizeof others, &others) != 0)
        return;
    if (const int here = sched_getcpu(); here >= 0)
        CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0)
        return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        m_running = pthread_create(&m_loading, &attributes, load, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigPreload::~FontConfigPreload()
{
    join();
    g_preload = nullptr;
}

void FontConfigPreload::wait()
{
    if (g_preload != nullptr)
        g_preload->join();
}

void FontConfigPreload::join()
{
    if (m_running)
        pthread_join(m_loading, nullptr);
    m_running = false;
}
