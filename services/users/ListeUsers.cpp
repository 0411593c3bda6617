/*
 * Keeps the users directory: loads and saves it, finds users and the owner of a path, and carries
 * out the creation, change and removal of users. The management methods check the requester's
 * rights and the other conditions first and touch the list only afterwards, reporting the outcome
 * as a ResultatGestion. Users live by value in the nodes of a linked list, and UtilisateurCourant
 * points into it, so removing a user or destroying the list must also adjust that pointer.
 */
#include "services/users/ListeUsers.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/files/NCFileChapitre.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "platform/win32/OuvreFichier.h"
#include "services/filesystem/NCFileSystem.h"
#include "core/files/UtilitairesTexte.h"

namespace {

// The slots settled after a load, in this order.
const int OrdreRecalage[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 13, 15, 18, 17};
// The slots compared when looking for a path's owner, in this order.
const int OrdreProprietaire[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 17};

// A folder's host path with its links resolved (the part that does not exist kept as given).
std::filesystem::path Resolu(const CString& dossier)
{
    std::error_code e;
    std::filesystem::path p = std::filesystem::weakly_canonical(CheminHote(dossier).str(), e);
    return e ? std::filesystem::path() : p;
}

// True when b is a or lies inside it.
bool Contient(const std::filesystem::path& a, const std::filesystem::path& b)
{
    auto ia = a.begin(), ib = b.begin();
    for (; ia != a.end(); ++ia, ++ib) {
        if (ia->empty()) continue; // a trailing separator
        if (ib == b.end() || *ia != *ib) return false;
    }
    return true;
}

// Works on a copy, because NormaliseRepertoire changes its argument.
CString FormeRepertoire(const CString& texte)
{
    CString c(texte);
    NCFileSystem::NormaliseRepertoire(c);
    return c;
}

// The texts must be equal: dossier has to end with '\', as GetRepertoire's result does.
bool Possede(const CUser& u, const CString& dossier)
{
    for (int n : OrdreProprietaire)
        if (u.GetRepertoire(n) == dossier) return true;
    return false;
}

} // namespace

ListeUsers::ListeUsers(const CString& nomEnTete, const CString& versionObjet) : NCFileListe(nomEnTete, versionObjet) {}

ListeUsers::~ListeUsers()
{
    // Only a current user belonging to this list is cleared; one from another list stays valid.
    if (UtilisateurCourant) {
        for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
            if (&n->valeur == UtilisateurCourant) UtilisateurCourant = nullptr;
    }
}

int ListeUsers::Charge(const CString& nom)
{
    // The former users go before the file is read, so the new ones are not added behind them.
    m_utilisateurs.RAZ();
    int statut = NCFileListe::Charge(nom);
    if (statut != 0 || m_utilisateurs.GetNombre() == 0) return statut;
    // Each slot listed is settled on the folder it resolves to now. A failed or empty load returns
    // before this step.
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
        for (int slot : OrdreRecalage) n->valeur.RecaleRepertoire(slot, n->valeur.GetRepertoire(slot));
    return 0;
}

int ListeUsers::SauveSous(const CString& nom)
{
    if (nom.IsEmpty()) return 1;
    std::string hote = CheminHote(nom).str();
    if (hote.empty()) return 1;
    // The new directory is written to a fresh file of the owner only, then put in place.
    std::string temp;
    // The temporary file stands beside the target, so that the rename stays on one file system and
    // replaces the old file in one step. For process 4121 the first name tried ends in .~4121_0; a
    // name already taken leads to the next number, while another error stops at once.
    for (int essai = 0; essai < 100 && temp.empty(); ++essai) {
        std::string candidat = hote + ".~" + std::to_string(::getpid()) + "_" + std::to_string(essai);
        int fd = ::open(candidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            temp = candidat;
        } else if (errno != EEXIST) {
            return 1;
        }
    }
    if (temp.empty()) return 1;
    int statut = NCFileListe::SauveSous(CheminWindows(temp.c_str()));
    // The list keeps the requested name and not the temporary one, even when the save fails.
    SetNomFichier(nom);
    // On failure the temporary file is removed and the former directory file stays as it was.
    if (statut != 0 || ::rename(temp.c_str(), hote.c_str()) != 0) {
        ::unlink(temp.c_str());
        return statut != 0 ? statut : 1;
    }
    return 0;
}

int ListeUsers::EchangeEnTete()
{
    EchangeSection("Societe");
    // The key texts belong to the file format: a changed key would no longer match the files
    // already saved.
    EchangeChaine("Nom societe", m_sNomSociete);
    EchangeChaine("Adresse societe", m_sAdresseSociete);
    EchangeChaine("Code Postal societe", m_sCodePostalSociete);
    EchangeChaine("Ville societe", m_sVilleSociete);
    EchangeChaine("Tel societe", m_sTelSociete);
    EchangeChaine("Fax societe", m_sFaxSociete);
    EchangeChaine("EMail societe", m_sEMailSociete);
    return 4;
}

int ListeUsers::EchangeUtilisateurs(NCFileChapitre* chapitre)
{
    if (IsLecture()) {
        // Each user chapter adds one user, and chapters of another name are passed over. Only a
        // file of version "0.1" is read without the substitution for passwords that are not
        // hashes.
        if (chapitre && chapitre->IsElement("utilisateur"))
            AjouteUtilisateur()->Echange(*this, GetVersionFichier() != "0.1");
        return 4;
    }
    if (!IsEcriture()) return 4;
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant()) {
        SautLignes(2);
        EchangeSection("element utilisateur");
        n->valeur.Echange(*this, false);
    }
    return 4;
}

CUser* ListeUsers::AjouteUtilisateur() { return m_utilisateurs.AjouteElement(); }

// Compares with GetNom, not GetNomBrut, so a name holding variables must be expanded by the caller
// first. The first match wins.
CUser* ListeUsers::ChercheUtilisateur(const char* nom)
{
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
        if (n->valeur.GetNom() == nom) return &n->valeur;
    return nullptr;
}

// The last user flagged as default wins. When none is flagged, those named "public" receive the
// flag, so this search can change the list; null when there is neither.
CUser* ListeUsers::GetUtilisateurPublic()
{
    CUser* dernier = nullptr;
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
        if (n->valeur.IsParDefaut()) dernier = &n->valeur;
    if (dernier) return dernier;
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant()) {
        if (n->valeur.GetNom() == "public") {
            n->valeur.SetParDefaut(true);
            dernier = &n->valeur;
        }
    }
    return dernier;
}

// Tries the folder of the path, then each parent in turn. The public user is tested against all of
// them first, so his match on a high folder wins over another user's match on a deeper one. Among
// the others the deepest folder decides, then the order of the list. Empty when nobody owns the
// path.
CString ListeUsers::GetProprietaire(const char* chemin)
{
    std::vector<CString> candidats;
    for (CString c = RepertoireDuChemin(chemin) + "\\"; !c.IsEmpty(); c = RepertoireParent(c)) candidats.push_back(c);
    CUser* publique = GetUtilisateurPublic();
    if (publique)
        for (const CString& c : candidats)
            if (Possede(*publique, c)) return publique->GetNom();
    for (const CString& c : candidats)
        for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
            if (!n->valeur.IsParDefaut() && Possede(n->valeur, c)) return n->valeur.GetNom();
    return CString();
}

bool ListeUsers::SupprimeUtilisateur(const char* nom)
{
    auto* cible = m_utilisateurs.GetPremier();
    while (cible && cible->valeur.GetNom() != nom) cible = cible->Suivant();
    if (!cible) return false;
    // Must come before the shift, after which this node holds the next user.
    if (UtilisateurCourant == &cible->valeur) UtilisateurCourant = nullptr;
    // The later users move up one node and the last node goes; the current user's pointer
    // follows its user.
    for (auto* n = cible; n->Suivant(); n = n->Suivant()) {
        if (UtilisateurCourant == &n->Suivant()->valeur) UtilisateurCourant = &n->valeur;
        n->valeur = n->Suivant()->valeur;
    }
    m_utilisateurs.SupprimeFin();
    return true;
}

// Compares addresses and reads nothing through u, so it can be called before the pointer is used.
// A copy of a user is not a member.
bool ListeUsers::IsMembre(const CUser* u) const
{
    if (!u) return false;
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant())
        if (&n->valeur == u) return true;
    return false;
}

CUser* ListeUsers::CreeUtilisateur(const CUser* demandeur, const DefinitionUtilisateur& d, ResultatGestion* resultat)
{
    ResultatGestion r = ResultatGestion::Fait;
    // Membership is tested first, so a null requester is refused without being read.
    if (!IsMembre(demandeur) || !demandeur->IsAdministrateur())
        r = ResultatGestion::Refuse;
    else if (ChercheUtilisateur(ExpandeVariables(d.nom)))
        r = ResultatGestion::NomPris;
    if (resultat) *resultat = r;
    if (r != ResultatGestion::Fait) return nullptr;
    CUser* u = AjouteUtilisateur();
    if (!u) return nullptr;
    u->SetNom(d.nom);
    u->SetMotDePasse(d.motDePasse);
    // A user created here is never the public one.
    u->SetParDefaut(false);
    u->SetAdministrateur(d.administrateur);
    // Slots that the definition does not mention keep what the constructor gave them.
    for (const auto& f : d.dossiers) u->SetRepertoire(f.slot, f.type, f.texte);
    return u;
}

ResultatGestion ListeUsers::ModifieUtilisateur(const CUser* demandeur, CUser* cible, const DefinitionUtilisateur& d)
{
    if (!IsMembre(demandeur) || !IsMembre(cible)) return ResultatGestion::Refuse;
    // Whether a row names another place than the slot's folder today.
    const auto deplace = [cible](const DefinitionUtilisateur::Dossier& r) {
        return r.type != 2 &&
               FormeRepertoire(r.type == 1 ? cible->GetNomRepertoire(REPERTOIRE_PRINCIPAL) + r.texte : r.texte) !=
                   FormeRepertoire(cible->GetDefinitionRepertoire(r.slot).nom);
    };
    if (!demandeur->IsAdministrateur()) {
        // Without administrator rights a user may change only himself, keeping his name and
        // gaining no rights.
        if (cible != demandeur || d.administrateur || d.nom != cible->GetNomBrut()) return ResultatGestion::Refuse;
        for (const auto& r : d.dossiers) {
            // Such a user cannot change how a slot is defined either, and can move only the slots
            // that are not locked.
            if (r.type != cible->GetTypeRepertoire(r.slot)) return ResultatGestion::Refuse;
            if (IsSlotVerrouille(r.slot) && deplace(r)) return ResultatGestion::Refuse;
        }
    }
    const CUser* homonyme = ChercheUtilisateur(ExpandeVariables(d.nom));
    // Finding the user himself is no clash, so an unchanged name passes.
    if (homonyme && homonyme != cible) return ResultatGestion::NomPris;
    // A moved folder's old place is emptied and removed: never one that holds another's folder.
    for (const auto& r : d.dossiers)
        if (cible->GetTypeRepertoire(r.slot) != 2 && deplace(r) &&
            TientDossierDAutrui(*cible, cible->GetRepertoire(r.slot)))
            return ResultatGestion::DossierProtege;
    // Changes start here, after the last refusal, so a refused request leaves the user untouched.
    cible->Renomme(d.nom);
    // An empty password means unchanged, so this method cannot remove one.
    if (!d.motDePasse.IsEmpty()) cible->SetMotDePasse(d.motDePasse);
    cible->SetAdministrateur(d.administrateur);
    for (const auto& r : d.dossiers) cible->ModifieRepertoire(r.slot, r.type, r.texte);
    return ResultatGestion::Fait;
}

bool ListeUsers::IsDossierSupprimable(const CUser& u) const
{
    const CString dossier = u.GetRepertoire(REPERTOIRE_PRINCIPAL);
    // The folder in use must match the name stored for this user. A shared slot gives the public
    // user's folder, which is thus refused when it differs.
    if (dossier.IsEmpty() || dossier != FormeRepertoire(u.GetDefinitionRepertoire(REPERTOIRE_PRINCIPAL).nom))
        return false;
    const std::filesystem::path cible = Resolu(dossier);
    // An unresolved path is refused here, because TientDossierDAutrui answers false for one.
    return !cible.empty() && cible != cible.root_path() && !TientDossierDAutrui(u, dossier);
}

// Looks one way only: for /u/jean, another user's /u/jean/commun or /u/jean itself gives true,
// while his /u gives false. The user himself is skipped by address, so u must be the one in the
// list and not a copy.
bool ListeUsers::TientDossierDAutrui(const CUser& u, const CString& dossier) const
{
    const std::filesystem::path cible = Resolu(dossier);
    if (cible.empty()) return false;
    for (auto* n = m_utilisateurs.GetPremier(); n; n = n->Suivant()) {
        if (&n->valeur == &u) continue;
        for (int slot = 0; slot < CUser::NombreRepertoires; ++slot) {
            const CString autre = n->valeur.GetRepertoire(slot);
            if (autre.IsEmpty()) continue;
            const std::filesystem::path p = Resolu(autre);
            if (!p.empty() && Contient(cible, p)) return true;
        }
    }
    return false;
}

ResultatGestion ListeUsers::SupprimeUtilisateur(const CUser* demandeur, const char* nom, bool avecDossiers)
{
    if (!IsMembre(demandeur) || !demandeur->IsAdministrateur()) return ResultatGestion::Refuse;
    CUser* u = ChercheUtilisateur(nom);
    if (!u) return ResultatGestion::Introuvable;
    // Neither the requester himself nor the public user can be removed.
    if (u == demandeur || u->IsParDefaut()) return ResultatGestion::Refuse;
    // Tested while the user is still in the list, since it compares his folder with those of the
    // others.
    if (avecDossiers && !IsDossierSupprimable(*u)) return ResultatGestion::DossierProtege;
    // Copied now, because the removal overwrites or frees the node that u points to.
    const CString dossier = u->GetRepertoire(REPERTOIRE_PRINCIPAL);
    SupprimeUtilisateur(CString(nom));
    if (!avecDossiers) return ResultatGestion::Fait;
    // The user is already gone at this point: DossierNonSupprime means that only his folder
    // remains.
    return NCFileSystem(true).SupprimeRepertoire(dossier, true) ? ResultatGestion::Fait
                                                                : ResultatGestion::DossierNonSupprime;
}
