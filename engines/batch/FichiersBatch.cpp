/*
 * File helpers and clock lines for batch reports. Paths arrive in their stored form; the stat and
 * remove calls take them through Hote, while reading and writing hand them to the platform's own
 * open helpers. Failures come back as false or an empty text, not as exceptions thrown here.
 */
#include "engines/batch/FichiersBatch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosSimulateur.h"

namespace FichiersBatch {

std::string Hote(const CString& chemin) { return CheminHote(chemin).str(); }

bool Existe(const CString& chemin)
{
    struct stat e;
    // A directory or other non-regular entry counts as absent, and so does an empty path.
    return !chemin.IsEmpty() && ::stat(Hote(chemin).c_str(), &e) == 0 && S_ISREG(e.st_mode);
}

void Supprime(const CString& chemin)
{
    if (!chemin.IsEmpty()) std::remove(Hote(chemin).c_str());
}

std::string LitTout(const CString& chemin)
{
    std::string texte;
    // Binary mode, so line endings and zero bytes are kept as they stand.
    if (FILE* f = OuvreFichier(chemin, "rb")) {
        char bloc[4096];
        for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) texte.append(bloc, n);
        std::fclose(f);
    }
    return texte;
}

bool EcritFichier(const CString& chemin, const void* donnees, size_t taille, CString& erreur)
{
    FichierSortie f;
    if (!f.Ouvre(chemin)) {
        erreur = f.GetErreur();
        return false;
    }
    // With a size of 0 nothing is written and donnees is not read, so it may be null.
    if (taille && std::fwrite(donnees, 1, taille, f.GetFlux()) != taille) {
        erreur = std::strerror(errno);
        return false;
    }
    // Success is reported only once Termine has succeeded; written bytes alone are not enough.
    if (!f.Termine()) {
        erreur = f.GetErreur();
        return false;
    }
    return true;
}

CString TexteDate(long long moment)
{
    static const char* const jours[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const mois[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    const std::time_t t = std::time_t(moment);
    std::tm h{};
    localtime_r(&t, &h);
    CString date;
    // tm_wday counts from Sunday as 0 and tm_mon from January as 0, matching the tables; tm_year
    // counts from 1900, so 100 prints as 2000.
    date.Format("%s %d %s %d", jours[h.tm_wday], h.tm_mday, mois[h.tm_mon], h.tm_year + 1900);
    return date;
}

CString LigneDate() { return TexteDate(std::time(nullptr)) + "\n"; }

// fin picks the end text over the start text, retrait indents by two spaces, and videApres adds an
// empty line after.
CString LigneHeure(bool fin, bool retrait, bool videApres)
{
    const std::time_t t = std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    CString ligne;
    // Numbers are not zero-padded: 9 h 5 min 3 s prints as "9:5  3 s".
    ligne.Format(
        "%s%s  %d:%d  %d s\n%s", retrait ? "  " : "",
        (fin ? CatalogueMessages.GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BORNES, MsgJournalBatch::FIN)
             : CatalogueMessages.GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BORNES,
                                            MsgJournalBatch::DEBUT))
            .c_str(),
        h.tm_hour, h.tm_min, h.tm_sec, videApres ? "\n" : "");
    return ligne;
}

} // namespace FichiersBatch
