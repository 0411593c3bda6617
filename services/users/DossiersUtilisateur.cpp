#include "services/users/DossiersUtilisateur.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/ListeUsers.h"

namespace fs = std::filesystem;

namespace {

// A host path with every link on it resolved, a link whose target is missing too (a write
// through it would create that target); empty when it cannot be.
fs::path Reel(const char* chemin)
{
    const CString hote = CheminHote(chemin);
    if (hote.IsEmpty() || hote[0] != '/') return fs::path();
    std::deque<fs::path> reste;
    for (const fs::path& partie : fs::path(hote.c_str()).relative_path()) reste.push_back(partie);
    fs::path reel = "/";
    int liens = 0;
    while (!reste.empty()) {
        const fs::path partie = reste.front();
        reste.pop_front();
        if (partie.empty() || partie == ".") continue;
        if (partie == "..") {
            reel = reel.parent_path();
            continue;
        }
        const fs::path suivant = reel / partie;
        std::error_code e;
        if (!fs::is_symlink(fs::symlink_status(suivant, e))) {
            reel = suivant;
            continue;
        }
        const fs::path cible = fs::read_symlink(suivant, e);
        if (e || ++liens > 40) return fs::path();
        if (cible.is_absolute()) reel = "/";
        const fs::path relative = cible.relative_path();
        reste.insert(reste.begin(), relative.begin(), relative.end());
    }
    return reel;
}

bool IsDans(const fs::path& dossier, const fs::path& chemin)
{
    const auto fin = std::mismatch(dossier.begin(), dossier.end(), chemin.begin(), chemin.end());
    return fin.first == dossier.end();
}

bool HasRemontee(const CString& nom)
{
    CString reste = nom;
    reste.Replace('/', '\\');
    for (int debut = 0; debut <= reste.GetLength();) {
        int fin = reste.Find('\\', debut);
        if (fin < 0) fin = reste.GetLength();
        if (reste.Mid(debut, fin - debut) == "..") return true;
        debut = fin + 1;
    }
    return false;
}

// Whether the resolved path lies inside the user's folder of slot n (a root folder counts as
// none: it would hold everything).
bool IsDansRepertoire(const CUser& utilisateur, int n, const fs::path& reel)
{
    const CString dossier = utilisateur.GetRepertoire(n);
    if (dossier.GetLength() < 2) return false;
    const fs::path d = Reel(dossier);
    return !d.empty() && d != d.root_path() && IsDans(d, reel);
}

bool IsDansRepertoires(const CUser& utilisateur, const fs::path& reel)
{
    for (int n = 0; n < CUser::NombreRepertoires; ++n)
        if (IsDansRepertoire(utilisateur, n, reel)) return true;
    return false;
}

// The public user's folders that hold what he shares rather than his own work.
bool IsRepertoirePartage(int n) { return n != 0 && n != 12 && n != 14 && n != 17; }

} // namespace

CString CheminReel(const char* chemin) { return CString(Reel(chemin).c_str()); }

bool IsDansRepertoiresUtilisateur(const CUser& utilisateur, const char* chemin)
{
    const fs::path reel = Reel(chemin);
    return !reel.empty() && IsDansRepertoires(utilisateur, reel);
}

bool IsLectureAutorisee(const CUser& utilisateur, const char* chemin)
{
    const fs::path reel = Reel(chemin);
    if (reel.empty()) return false;
    if (IsDansRepertoires(utilisateur, reel)) return true;
    const CUser* public_ = ListeUsersGlobal ? ListeUsersGlobal->GetUtilisateurPublic() : nullptr;
    if (!public_) return false;
    for (int n = 0; n < CUser::NombreRepertoires; ++n)
        if (IsRepertoirePartage(n) && IsDansRepertoire(*public_, n, reel)) return true;
    return false;
}

bool ResoudDansRepertoiresUtilisateur(const CUser& utilisateur, int n, const char* nom, CString& chemin)
{
    chemin.Empty();
    const CString texte(nom ? nom : "");
    if (texte.IsEmpty() || HasRemontee(texte)) return false;
    CString complet;
    if (NCFileSystem::IsCheminAbsolu(texte) || texte[0] == '/' || texte[0] == '\\')
        complet = CheminWindows(CheminHote(texte));
    else
        complet = utilisateur.GetRepertoire(n) + texte;
    if (complet.IsEmpty()) return false;
    if (NCFileSystem::IsRaccourci(complet)) complet = NCFileSystem(true).ResoudRaccourci(complet);
    if (complet.IsEmpty() || !IsDansRepertoiresUtilisateur(utilisateur, complet)) return false;
    chemin = complet;
    return true;
}

bool CreeRepertoireUtilisateur(const char* dossier)
{
    const CString hote = CheminHote(dossier);
    if (hote.IsEmpty()) return false;
    fs::path chemin(hote.c_str());
    if (chemin.filename().empty()) chemin = chemin.parent_path();
    std::vector<fs::path> manquants;
    std::error_code e;
    for (fs::path p = chemin; !p.empty() && !fs::exists(fs::symlink_status(p, e)); p = p.parent_path()) {
        manquants.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto p = manquants.rbegin(); p != manquants.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(chemin, e);
}
