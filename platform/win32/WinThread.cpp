/*
 * Runs an object's work on a std::thread held at a gate: m_bSuspendu, guarded by m_verrou and
 * signalled through m_condition. CreateThread sets the flag before the thread exists, Corps waits
 * for it to clear before InitInstance and Run, and ResumeThread or Attend clears it.
 */
#include "platform/win32/WinThread.h"

#include <atomic>
#include <system_error>

namespace {

std::atomic<bool> s_refus{false};

} // namespace

void SetRefusThreads(bool refuse) { s_refus = refuse; }

CWinThread::~CWinThread() { Attend(); }

BOOL CWinThread::CreateThread(DWORD drapeaux, UINT, SECURITY_ATTRIBUTES*)
{
    if (m_thread.joinable() || s_refus) return FALSE;
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_bSuspendu = (drapeaux & CREATE_SUSPENDED) != 0;
    }
    try {
        m_thread = std::thread([this] { Corps(); });
    } catch (const std::system_error&) {
        return FALSE;
    }
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    std::lock_guard<std::mutex> garde(m_verrou);
    const DWORD avant = m_bSuspendu ? 1 : 0;
    m_bSuspendu = false;
    m_condition.notify_all();
    return avant;
}

BOOL CWinThread::SetThreadPriority(int priorite)
{
    // The host scheduler keeps its own priorities; the value is kept for the callers.
    m_nPriorite = priorite;
    return TRUE;
}

void CWinThread::Attend()
{
    if (!m_thread.joinable()) return;
    // A thread cannot join itself, so a call made from Run returns at once.
    if (m_thread.get_id() == std::this_thread::get_id()) return;
    {
        // A thread still held before its start never runs.
        std::lock_guard<std::mutex> garde(m_verrou);
        if (m_bSuspendu) m_bAnnule = true;
        m_bSuspendu = false;
        m_condition.notify_all();
    }
    m_thread.join();
}

void CWinThread::Corps()
{
    {
        std::unique_lock<std::mutex> garde(m_verrou);
        // The predicate lets a ResumeThread that came before this wait count too.
        m_condition.wait(garde, [this] { return !m_bSuspendu; });
        if (m_bAnnule) return;
    }
    // A refusal here skips Run and leaves the exit code as it was.
    if (!InitInstance()) return;
    m_nCodeSortie = Run();
}
