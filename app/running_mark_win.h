// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While a program of Quomira100 runs it holds a named mutex, so that the
// installer and the uninstaller can see it run and leave its files alone.
// Global, so that a copy run in another user's session counts as well. The
// programs hold it by including app/running_mark_held_win.h.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace app {

inline constexpr const wchar_t* runningMarkName = L"Global\\Quomira100.Running";

class RunningMark
{
public:
    RunningMark()
        : mutex_(CreateMutexW(nullptr, FALSE, runningMarkName))
    {
    }
    ~RunningMark()
    {
        if (mutex_ != nullptr)
            CloseHandle(mutex_);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    HANDLE mutex_;
};

} // namespace app
#endif
