// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the desktop's font configuration on a worker thread while the program connects to
// the window system. Fontconfig's configuration (its XML files and caches) is the largest
// single thing the first window waits for before it can measure text; read alongside the
// window system's set-up, it is ready by the time the window needs it. Where the platform
// has no fontconfig, nothing is done.
#pragma once

#include <thread>

class FontConfigurationPreload
{
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload &) = delete;
    FontConfigurationPreload &operator=(const FontConfigurationPreload &) = delete;

    // Returns once the configuration is read. Call it before the first window measures its
    // text, so the toolkit finds the configuration ready instead of reading a second copy.
    void wait();

private:
    std::thread m_worker;
};
