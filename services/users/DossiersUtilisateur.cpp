/*
 * Decides whether a path falls inside the folders open to a user, and creates such folders. The
 * folders and the tested path are first turned into link-free host paths, then compared part by
 * part, so neither spelling nor links affect the answer. An empty path stands for failure
 * throughout: it is left out of a folder list and refused as a tested path.
 * ResoudDansRepertoiresUtilisateur builds on these tests to turn a name given by a command into a
 * stored path.
 */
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
fs::path ReelHote(const std::string& hote)
{
    if (hote.empty() || hote[0] != '/') return fs::path();
    std::deque<fs::path> reste;
    for (const fs::path& partie : fs::path(hote).relative_path()) reste.push_back(partie);
    fs::path reel = "/";
    int liens = 0;
    while (!reste.empty()) {
        const fs::path partie = reste.front();
        reste.pop_front();
        // A folder ending with a separator yields an empty last part; dropping it lets IsDans
        // match the folder against what lies below it.
        if (partie.empty() || partie == ".") continue;
        // The root is its own parent, so surplus ".." parts stay at "/".
        if (partie == "..") {
            reel = reel.parent_path();
            continue;
        }
        const fs::path suivant = reel / partie;
        std::error_code e;
        // A part that does not exist is no link either and is kept, so a file still to be created
        // resolves.
        if (!fs::is_symlink(fs::symlink_status(suivant, e))) {
            reel = suivant;
            continue;
        }
        const fs::path cible = fs::read_symlink(suivant, e);
        // The forty-first link gives up with an empty path, which ends a loop of links.
        if (e || ++liens > 40) return fs::path();
        if (cible.is_absolute()) reel = "/";
        const fs::path relative = cible.relative_path();
        // The target's parts go in front of those still waiting, as they may hold links or ".."
        // themselves. With b a link to ../c, /a/b/f stands at /a with "..", c and f waiting, and
        // ends as /c/f.
        reste.insert(reste.begin(), relative.begin(), relative.end());
    }
    return reel;
}

fs::path Reel(const char* chemin) { return ReelHote(CheminHote(chemin).str()); }

// Compares whole parts, not characters: /u/jean holds itself and /u/jean/x, but not /u/jeanne.
bool IsDans(const fs::path& dossier, const fs::path& chemin)
{
    const auto fin = std::mismatch(dossier.begin(), dossier.end(), chemin.begin(), chemin.end());
    return fin.first == dossier.end();
}

// Looks for a part that is exactly "..", under either separator: a/../b is caught, a..b is not.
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

// The user's folder of slot n, links resolved; empty for none, or a root folder (it would
// hold everything).
fs::path DossierReel(const CUser& utilisateur, int n)
{
    const CString dossier = utilisateur.GetRepertoire(n);
    if (dossier.GetLength() < 2) return fs::path();
    const fs::path d = Reel(dossier);
    return d.empty() || d == d.root_path() ? fs::path() : d;
}

// The public user's folders that hold what he shares rather than his own work.
bool IsRepertoirePartage(int n) { return n != 0 && n != 12 && n != 14 && n != 17; }

bool IsDansDossiers(const std::vector<std::string>& dossiers, const fs::path& reel)
{
    if (reel.empty()) return false;
    for (const std::string& d : dossiers)
        if (IsDans(fs::path(d), reel)) return true;
    return false;
}

} // namespace

CString CheminReel(const char* chemin) { return CString(Reel(chemin).c_str()); }

std::vector<std::string> DossiersReels(const CUser& utilisateur, bool partages)
{
    std::vector<std::string> dossiers;
    const auto ajoute = [&](const CUser& u, int n) {
        const fs::path d = DossierReel(u, n);
        if (!d.empty()) dossiers.push_back(d.string());
    };
    for (int n = 0; n < CUser::NombreRepertoires; ++n) ajoute(utilisateur, n);
    const CUser* public_ = partages && ListeUsersGlobal ? ListeUsersGlobal->GetUtilisateurPublic() : nullptr;
    // Skipped when the user is himself the public one, whose slots are all listed already.
    if (public_ && public_ != &utilisateur)
        for (int n = 0; n < CUser::NombreRepertoires; ++n)
            if (IsRepertoirePartage(n)) ajoute(*public_, n);
    return dossiers;
}

bool IsHoteDansDossiers(const std::vector<std::string>& dossiers, const char* cheminHote)
{
    return IsDansDossiers(dossiers, ReelHote(cheminHote ? cheminHote : ""));
}

// The folders are resolved again on each call, so a changed slot or link counts at once;
// GardeUtilisateur keeps its lists instead.
bool IsDansRepertoiresUtilisateur(const CUser& utilisateur, const char* chemin)
{
    return IsDansDossiers(DossiersReels(utilisateur, false), Reel(chemin));
}

bool IsLectureAutorisee(const CUser& utilisateur, const char* chemin)
{
    return IsDansDossiers(DossiersReels(utilisateur, true), Reel(chemin));
}

bool ResoudDansRepertoiresUtilisateur(const CUser& utilisateur, int n, const char* nom, CString& chemin)
{
    // Emptied first and set only after the last test, so each refusal leaves it empty.
    chemin.Empty();
    const CString texte(nom ? nom : "");
    if (texte.IsEmpty() || HasRemontee(texte)) return false;
    CString complet;
    if (NCFileSystem::IsCheminAbsolu(texte) || texte[0] == '/' || texte[0] == '\\')
        complet = CheminWindows(CheminHote(texte));
    else
        complet = utilisateur.GetRepertoire(n) + texte;
    if (complet.IsEmpty()) return false;
    // The shortcut is followed before the folder test, which must judge the path handed back and
    // not the shortcut's own place.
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
    // A trailing separator leaves an empty last name; without this step /u/a/ would be listed as
    // well as /u/a.
    if (chemin.filename().empty()) chemin = chemin.parent_path();
    std::vector<fs::path> manquants;
    std::error_code e;
    // Climbs to the first existing ancestor, listing the deepest folder first. The link itself is
    // looked at, so a dangling one counts as existing and the creation then ends in false.
    for (fs::path p = chemin; !p.empty() && !fs::exists(fs::symlink_status(p, e)); p = p.parent_path()) {
        manquants.push_back(p);
        if (p == p.parent_path()) break;
    }
    // Parents come first: with only /u present, the list holds /u/jean/a then /u/jean and is
    // walked backwards. EEXIST is accepted, as another process may have made the folder meanwhile.
    for (auto p = manquants.rbegin(); p != manquants.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST) return false;
    return fs::is_directory(chemin, e);
}
