#pragma once
// Test helpers for writes that do not complete: a file-size limit that makes writes fail as a
// full disk would, and a child process killed in the middle of a write.
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A file size limit of the process for the helper's life: writes past it fail (EFBIG), as they
// would on a full disk.
class LimiteTaille {
public:
    explicit LimiteTaille(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_avant);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_avant;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTaille()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_avant);
        std::signal(SIGXFSZ, m_signal);
    }
    LimiteTaille(const LimiteTaille&) = delete;
    LimiteTaille& operator=(const LimiteTaille&) = delete;

private:
    rlimit m_avant{};
    void (*m_signal)(int) = SIG_DFL;
};

// Runs ecrit in a child process, which calls the halt it is given once part of its file is
// written; the child is sent the signal there. The signal that ended the child; -1 when it
// never reached the halt or ended otherwise.
inline int ArreteAuMilieu(int signal, const std::function<void(const std::function<void()>& halte)>& ecrit)
{
    int tube[2];
    if (::pipe(tube) != 0) return -1;
    const pid_t enfant = ::fork();
    if (enfant < 0) return -1;
    if (enfant == 0) {
        ::close(tube[0]);
        ecrit([&] {
            const char c = 'h';
            if (::write(tube[1], &c, 1) != 1) ::_exit(3);
            for (;;) ::pause();
        });
        ::_exit(0);
    }
    ::close(tube[1]);
    char c = 0;
    const bool arrive = ::read(tube[0], &c, 1) == 1;
    ::close(tube[0]);
    if (arrive) ::kill(enfant, signal);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    return arrive && WIFSIGNALED(statut) ? WTERMSIG(statut) : -1;
}

// As ArreteAuMilieu with SIGKILL: true when the child was killed at the halt.
inline bool TueAuMilieu(const std::function<void(const std::function<void()>& halte)>& ecrit)
{
    return ArreteAuMilieu(SIGKILL, ecrit) == SIGKILL;
}
