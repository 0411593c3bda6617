#pragma once
// The framework's worker thread: an object whose Run runs on a thread of its own, created
// suspended or running, with a priority. The object never deletes itself: its owner waits
// for the thread (Attend) and then deletes it; deleting it while the thread runs waits first.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/win32/WinTypes.h"

#ifndef CREATE_SUSPENDED
#define CREATE_SUSPENDED 0x00000004u
#endif
#ifndef THREAD_PRIORITY_IDLE
#define THREAD_PRIORITY_IDLE (-15)
#endif
#ifndef THREAD_PRIORITY_NORMAL
#define THREAD_PRIORITY_NORMAL 0
#endif

struct SECURITY_ATTRIBUTES;

class CWinThread {
public:
    CWinThread() = default;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    // Waits for the thread when it was started.
    virtual ~CWinThread();

    // Runs first on the new thread; Run follows when it answers true.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int Run() { return 0; }

    // Starts the thread, held before InitInstance until ResumeThread with CREATE_SUSPENDED.
    // False when the system refuses the thread.
    BOOL CreateThread(DWORD drapeaux = 0, UINT pile = 0, SECURITY_ATTRIBUTES* securite = nullptr);
    // Lets a suspended thread go; the previous suspend count (0 when it was running).
    DWORD ResumeThread();
    BOOL SetThreadPriority(int priorite);
    int GetThreadPriority() const { return m_nPriorite; }
    // Waits until Run has returned; at once when the thread was never started. A thread
    // still suspended is released without running.
    void Attend();
    bool IsCree() const { return m_thread.joinable(); }
    int GetCodeSortie() const { return m_nCodeSortie; }

protected:
    // For derived destructors: waits for the thread before their members go.
    void AttendAvantDestruction() { Attend(); }

private:
    void Corps();

    std::thread m_thread;
    std::mutex m_verrou;
    std::condition_variable m_condition;
    bool m_bSuspendu = false;
    bool m_bAnnule = false;
    int m_nPriorite = THREAD_PRIORITY_NORMAL;
    int m_nCodeSortie = 0;
};

// The hook a test uses to make the system refuse new threads (CreateThread then fails).
void SetRefusThreads(bool refuse);
