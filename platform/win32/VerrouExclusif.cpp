/*
 * Holds an flock through an open descriptor: Prend keeps the descriptor only once the lock is
 * granted, and Libere closes it, which drops the lock.
 */
#include "platform/win32/VerrouExclusif.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/win32/ModeCreation.h"
#include "platform/win32/WinFile.h"

bool VerrouExclusif::Prend(const char* chemin, bool attente)
{
    // A lock already held is given up first, so a failed Prend leaves the object without any lock.
    Libere();
    m_bOccupe = false;
    m_erreur.Empty();
    const CString hote = CheminHote(chemin);
    const int fd = ::open(hote.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, ModeCreation(hote.str(), 0644));
    if (fd < 0) {
        m_erreur = std::strerror(errno);
        return false;
    }
    int r;
    while ((r = ::flock(fd, LOCK_EX | (attente ? 0 : LOCK_NB))) != 0 && errno == EINTR) {}
    if (r != 0) {
        m_bOccupe = errno == EWOULDBLOCK;
        m_erreur = std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void VerrouExclusif::Libere()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}
