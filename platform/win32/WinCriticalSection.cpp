/*
 * Builds a std::recursive_mutex by placement new in the structure's raw bytes and reaches it
 * through Verrou. InitializeCriticalSection must come before any other call, and
 * DeleteCriticalSection ends the mutex's life, so no thread may hold it then.
 */
#include "platform/win32/WinCriticalSection.h"

#include <new>

namespace {

std::recursive_mutex& Verrou(LPCRITICAL_SECTION section)
{
    return *std::launder(reinterpret_cast<std::recursive_mutex*>(section->stockage));
}

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION section) { new (section->stockage) std::recursive_mutex; }

void EnterCriticalSection(LPCRITICAL_SECTION section) { Verrou(section).lock(); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) { return Verrou(section).try_lock() ? TRUE : FALSE; }

void LeaveCriticalSection(LPCRITICAL_SECTION section) { Verrou(section).unlock(); }

void DeleteCriticalSection(LPCRITICAL_SECTION section) { Verrou(section).~recursive_mutex(); }
