// SPDX-License-Identifier: MIT
#include "app/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace {

// The program's one preload, while it lives.
FontConfigPreload* g_preload = nullptr;

void* load(void*)
{
    // Sets up the default configuration, which the whole process shares.
    FcInit();
    return nullptr;
}

} // namespace

FontConfigPreload::FontConfigPreload()
{
    g_preload = this;
    m_loading.start(load, nullptr);
}

FontConfigPreload::~FontConfigPreload()
{
    m_loading.join();
    g_preload = nullptr;
}

void FontConfigPreload::wait()
{
    // Null before the preload is made and after it is gone; wait() then returns at once.
    if (g_preload != nullptr)
        g_preload->m_loading.join();
}
