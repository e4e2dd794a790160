// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontPreload.h"

#if NAMOTIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// The kernel may first run a new thread on its parent's processor, where the two would take
// turns for several milliseconds instead of running side by side. Any other processor the
// program may use will do.
void runElsewhere([[maybe_unused]] std::thread &worker)
{
#if defined(__linux__)
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(worker.native_handle(), sizeof allowed, &allowed);
#endif
}

} // namespace

FontConfigurationPreload::FontConfigurationPreload()
{
#if NAMOTIX_HAVE_FONTCONFIG
    // The worker allocates as busily as the main thread does meanwhile; each keeps to a heap
    // of its own (the C library's default), as sharing one made both wait for its lock.
    // FcInit() makes the configuration it reads the current one, which the toolkit uses.
    m_worker = std::thread([] { FcInit(); });
    runElsewhere(m_worker);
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
