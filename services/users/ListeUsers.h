#pragma once
// The users directory "users.lst": the installation's company details and the list of
// users, a chapter file of one element chapter per user.
#include <vector>

#include "core/containers/NCListeDEvolue.h"
#include "core/files/NCFileListe.h"
#include "services/users/CUser.h"

// A user's record as the users forms give it. Slot 0 (the main folder) comes first among
// the folders; each folder is stored in the order given.
struct DefinitionUtilisateur {
    struct Dossier {
        int slot;
        int type;
        CString texte;
    };
    CString nom; // as entered (references kept)
    // Creation: the password. Modification: an empty text keeps the stored password.
    CString motDePasse;
    bool administrateur = false;
    std::vector<Dossier> dossiers;
};

// What a management request of the users directory came to.
enum class ResultatGestion {
    Fait,
    Refuse,             // the requester may not do it; nothing changed
    Introuvable,        // no such user; nothing changed
    NomPris,            // another user has that name; nothing changed
    DossierProtege,     // the main folder may not be deleted; nothing changed
    DossierNonSupprime, // the user is removed, his main folder could not be deleted whole
};

class ListeUsers : public NCFileListe {
public:
    explicit ListeUsers(const CString& nomEnTete = "Liste utilisateurs", const CString& versionObjet = "0.2");
    ~ListeUsers() override;

    // Empties the list, loads the file, then settles every user's folders on their resolved
    // form (a stored folder that resolves elsewhere moves there). The load status.
    int Charge(const CString& nom) override;
    // Writes beside the file and renames over it, readable by its owner only, so that a
    // failed save leaves the old directory in place. 0 written, 1 otherwise.
    int SauveSous(const CString& nom) override;
    int EchangeFichier() override { return EchangeEnTete(); }
    int EchangeChapitre(NCFileChapitre* chapitre) override { return EchangeUtilisateurs(chapitre); }

    // The chapter "Societe" with the seven company keys; 4.
    int EchangeEnTete();
    // Reading: a chapter "element utilisateur" becomes a new user. Writing: every user as an
    // element chapter. 4 in every case.
    int EchangeUtilisateurs(NCFileChapitre* chapitre);

    NCListeDEvolue<CUser>& GetListe() { return m_utilisateurs; }
    // A new user at the end of the list.
    CUser* AjouteUtilisateur();
    CUser* ChercheUtilisateur(const char* nom);
    // The last user flagged public; without one, every user named "public" is flagged and
    // the last of them returned; none when there is no such user.
    CUser* GetUtilisateurPublic();
    // The name of the user whose folders hold the path (the public user first); empty.
    CString GetProprietaire(const char* chemin);
    bool SupprimeUtilisateur(const char* nom);

    // Management on behalf of a user of this directory: only an administrator creates,
    // modifies or deletes another user; any user modifies himself, but neither his rights,
    // his name, his main folder nor the kind of a folder, nor the XML, texture and batch
    // folders. A refused request changes nothing. The caller saves the directory.
    bool IsMembre(const CUser* u) const;
    // The new user at the end of the list, his folders created; none when refused (resultat
    // says why).
    CUser* CreeUtilisateur(const CUser* demandeur, const DefinitionUtilisateur& d, ResultatGestion* resultat = nullptr);
    // The record changed and every folder whose place changed moved there (copied, then
    // removed at its old place once the copy is complete).
    // A folder moved away from a place that holds another user's folder is refused
    // (DossierProtege): the move would remove that folder with the old place.
    ResultatGestion ModifieUtilisateur(const CUser* demandeur, CUser* cible, const DefinitionUtilisateur& d);
    // Removes the user (neither the public user nor the requester) and, with avecDossiers, his
    // main folder with all it holds: never a main folder written with an environment
    // reference, and never one that holds, once links are resolved, a folder of another user.
    ResultatGestion SupprimeUtilisateur(const CUser* demandeur, const char* nom, bool avecDossiers);
    // True when the user's main folder may be deleted with him (see SupprimeUtilisateur).
    bool IsDossierSupprimable(const CUser& u) const;
    // True for the slots whose place a user who is not an administrator may not change (the
    // main, XML export, batch and texture folders).
    static bool IsSlotVerrouille(int slot) { return slot == 0 || slot == 15 || slot == 17 || slot == 18; }

    CString m_sNomSociete;
    CString m_sAdresseSociete;
    CString m_sCodePostalSociete;
    CString m_sVilleSociete;
    CString m_sTelSociete;
    CString m_sFaxSociete;
    CString m_sEMailSociete;

private:
    // True when the folder (a stored form) holds, once links are resolved, a folder of a user
    // other than u, or is one.
    bool TientDossierDAutrui(const CUser& u, const CString& dossier) const;

    NCListeDEvolue<CUser> m_utilisateurs;
};
