#include "platform/win32/WinEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Evenement {
    static constexpr unsigned MARQUE = 0x45564e54u;
    unsigned marque = MARQUE;
    std::mutex verrou;
    std::condition_variable condition;
    bool manuel = false;
    bool signale = false;
};

Evenement* Cast(HANDLE h)
{
    auto* e = static_cast<Evenement*>(h);
    return e && e->marque == Evenement::MARQUE ? e : nullptr;
}

} // namespace

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manuel, BOOL etatInitial, LPCSTR)
{
    auto* e = new Evenement;
    e->manuel = manuel != FALSE;
    e->signale = etatInitial != FALSE;
    return e;
}

BOOL SetEvent(HANDLE h)
{
    Evenement* e = Cast(h);
    if (!e) return FALSE;
    // Notified under the lock: a waiter returns only once it is released, so it may close the
    // event at once without the notification touching freed memory.
    std::lock_guard<std::mutex> garde(e->verrou);
    e->signale = true;
    if (e->manuel)
        e->condition.notify_all();
    else
        e->condition.notify_one();
    return TRUE;
}

BOOL ResetEvent(HANDLE h)
{
    Evenement* e = Cast(h);
    if (!e) return FALSE;
    std::lock_guard<std::mutex> garde(e->verrou);
    e->signale = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE h, DWORD millisecondes)
{
    Evenement* e = Cast(h);
    if (!e) return WAIT_FAILED;
    std::unique_lock<std::mutex> garde(e->verrou);
    auto pret = [e] { return e->signale; };
    // A poll looks at the state and returns: no wait, no system call.
    if (millisecondes == 0 && !pret()) return WAIT_TIMEOUT;
    if (millisecondes == INFINITE)
        e->condition.wait(garde, pret);
    else if (!e->condition.wait_for(garde, std::chrono::milliseconds(millisecondes), pret))
        return WAIT_TIMEOUT;
    if (!e->manuel) e->signale = false;
    return WAIT_OBJECT_0;
}

BOOL CloseHandle(HANDLE h)
{
    Evenement* e = Cast(h);
    if (!e) return FALSE;
    e->marque = 0;
    delete e;
    return TRUE;
}
