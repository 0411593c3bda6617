#pragma once
// Win32 critical sections over std::recursive_mutex: a thread that holds one may take it
// again and releases it as many times.
#include <mutex>

#include "platform/win32/WinTypes.h"

struct CRITICAL_SECTION {
    alignas(std::recursive_mutex) unsigned char stockage[sizeof(std::recursive_mutex)];
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
