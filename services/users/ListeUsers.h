#pragma once
// The users directory "users.lst": the installation's company details and the list of
// users, a chapter file of one element chapter per user.
#include "core/containers/NCListeDEvolue.h"
#include "core/files/NCFileListe.h"
#include "services/users/CUser.h"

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

    CString m_sNomSociete;
    CString m_sAdresseSociete;
    CString m_sCodePostalSociete;
    CString m_sVilleSociete;
    CString m_sTelSociete;
    CString m_sFaxSociete;
    CString m_sEMailSociete;

private:
    NCListeDEvolue<CUser> m_utilisateurs;
};
