#pragma once
// An exclusive lock on a lock file, held for the object's life (an advisory lock of the
// system: every program of the suite that takes the same lock file waits for the others).
// The lock file is created when missing and is never opened through a link.
#include "platform/mfc/CString.h"

class VerrouExclusif {
public:
    VerrouExclusif() = default;
    VerrouExclusif(const VerrouExclusif&) = delete;
    VerrouExclusif& operator=(const VerrouExclusif&) = delete;
    ~VerrouExclusif() { Libere(); }

    // Takes the lock on the file (a stored or host path). Without attente, false at once
    // when another holds it (IsOccupe then tells so); false, with the reason, when the lock
    // file cannot be opened.
    bool Prend(const char* chemin, bool attente);
    bool IsPris() const { return m_fd >= 0; }
    // The last Prend failed only because another holds the lock.
    bool IsOccupe() const { return m_bOccupe; }
    void Libere();
    const CString& GetErreur() const { return m_erreur; }

private:
    int m_fd = -1;
    bool m_bOccupe = false;
    CString m_erreur;
};
