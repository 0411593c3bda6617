/*
 * Wraps a heap-allocated Windows critical section, created and destroyed with its object.
 */
#include "core/system/NCObjetCritical.h"

NCObjetCritical::NCObjetCritical() : m_pSection(new CRITICAL_SECTION) { InitializeCriticalSection(m_pSection); }

// Delegates to the default constructor, so the source's section is not touched.
NCObjetCritical::NCObjetCritical(const NCObjetCritical&) : NCObjetCritical() {}

NCObjetCritical::~NCObjetCritical()
{
    // The section must be deleted before its memory is freed.
    DeleteCriticalSection(m_pSection);
    delete m_pSection;
}

int NCObjetCritical::Verrouille()
{
    EnterCriticalSection(m_pSection);
    return 0;
}

int NCObjetCritical::Deverrouille()
{
    LeaveCriticalSection(m_pSection);
    return 0;
}

bool NCObjetCritical::EssaieVerrouille() { return TryEnterCriticalSection(m_pSection) != FALSE; }
