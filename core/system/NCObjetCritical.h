#pragma once
// The lock of an object shared by the simulation thread and the user-interface thread.
// Recursive: the thread that holds it may take it again and releases it as many times.
#include "platform/win32/WinCriticalSection.h"

class NCObjetCritical {
public:
    NCObjetCritical();
    // A copy gets a lock of its own; the lock is never shared between objects.
    NCObjetCritical(const NCObjetCritical&);
    NCObjetCritical& operator=(const NCObjetCritical&) { return *this; }
    virtual ~NCObjetCritical();

    int Verrouille();
    int Deverrouille();
    // Takes the lock when no other thread holds it; true when taken.
    bool EssaieVerrouille();

private:
    CRITICAL_SECTION* m_pSection;
};
