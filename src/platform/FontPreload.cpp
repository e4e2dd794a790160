// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontPreload.h"

#if NAMOTIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

FontConfigurationPreload::FontConfigurationPreload()
{
#if NAMOTIX_HAVE_FONTCONFIG
#if defined(__GLIBC__)
    // The program's few threads share one heap. A heap of its own for a worker that runs
    // once would keep the memory it frees apart from everything else (~130 KiB at start).
    mallopt(M_ARENA_MAX, 1);
#endif
    // FcInit() makes the configuration it reads the current one, which the toolkit uses.
    m_worker = std::thread([] { FcInit(); });
#endif
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (m_worker.joinable())
        m_worker.join();
}
