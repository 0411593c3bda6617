#pragma once
// The lock of a user's work folder. The runs that write there (the batch run, the developer
// program) take it in turns, so that none removes or rewrites the run files of another: the
// lock file ".orvanix-travail.lock" in the folder, held while the run uses the folder.
#include <cstdio>
#include <functional>
#include <string>

#include "platform/mfc/CString.h"
#include "platform/win32/VerrouExclusif.h"

class VerrouTravail {
public:
    static constexpr const char* NOM_FICHIER = ".orvanix-travail.lock";

    // Takes the lock of the folder (a stored or host path). When another run holds it, says
    // so on sortie (when given) and to dit (once, when given) and waits for it, polling:
    // the wait ends when interruption answers true, and pompe is let through meanwhile. False,
    // with the reason, when the lock file cannot be opened or the wait was interrupted.
    bool Prend(const CString& dossier, FILE* sortie, const std::function<bool()>& interruption = nullptr,
               const std::function<void()>& pompe = nullptr, const std::function<void()>& dit = nullptr);
    bool IsPris() const { return m_verrou.IsPris(); }
    void Libere() { m_verrou.Libere(); }
    // The lock file's host path, and why the last Prend failed.
    const std::string& GetFichier() const { return m_fichier; }
    const CString& GetErreur() const { return m_erreur; }
    // The lock file of the folder is this one's.
    bool IsMemeDossier(const CString& dossier) const;

private:
    VerrouExclusif m_verrou;
    std::string m_fichier;
    CString m_erreur;
};
