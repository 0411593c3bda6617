#pragma once
// One user of the users directory: names, rights, the salted password hash and the nineteen
// directory slots by which every part of the suite files its documents.
#include "platform/mfc/CString.h"
#include "services/users/RepertoiresUtilisateur.h"

class NCFile;

// One directory slot: the resolved folder, the folder as stored, and how it is defined.
struct CUserRepertoire {
    CString chemin; // the stored name with its %NAME% references expanded
    CString nom;    // as stored in the users file
    int type = -1;  // -1 none, 0 explicit (slot 0 only), 1 default sub-folder, 2 shared, 3 explicit
};

class CUser {
public:
    enum { NombreRepertoires = 19 };

    CUser();
    virtual ~CUser();

    CString GetNom() const { return m_nom; }
    CString GetNomBrut() const { return m_nomBrut; }
    void SetNom(const char* nom);
    // Renames the user: his preferences and batch files, named after him, follow him.
    void Renomme(const char* nom);
    CString GetWeb() const { return m_web; }
    void SetWeb(const char* web) { m_web = web; }

    // A new random salt and the Argon2id hash of the password; the clear text is not kept.
    // An empty password means none: only an empty candidate is then accepted.
    void SetMotDePasse(const char* motDePasse);
    // A right password read from the users file in an older coding (clear or reversible) is
    // rewritten there as its hash at once.
    bool VerifieMotDePasse(const char* candidat) const;
    // The password was read in an older coding and the users file still holds it so.
    bool IsAncienCodage() const { return m_bAncienCodage; }
    bool HasMotDePasse() const { return !m_motDePasse.IsEmpty(); }

    bool IsAdministrateur() const { return m_administrateur; }
    void SetAdministrateur(bool oui) { m_administrateur = oui; }
    bool IsParDefaut() const { return m_public; }
    void SetParDefaut(bool oui) { m_public = oui; }

    int GetTypeRepertoire(int n) const;
    CUserRepertoire GetDefinitionRepertoire(int n) const;
    // The slot's folder (the public user's for a shared slot), expanded, ending with '\'.
    CString GetRepertoire(int n) const;
    // The slot's stored folder (not expanded), ending with '\'.
    CString GetNomRepertoire(int n) const;
    // A name made a full path in the slot's folder (an absolute name unchanged; a resulting
    // shortcut replaced by its target). Slot 16 has no folder: the name itself.
    CString GetCheminComplet(int n, const char* nom) const;
    // A path made relative to the slot's folder when it lies inside it; slot 16 keeps the leaf.
    CString GetCheminRelatif(int n, const char* chemin) const;
    CString GetCheminRelatifRepertoire(int n, const char* repertoire) const;
    bool IsCheminDansRepertoire(int n, const char* chemin) const;

    void SetRepertoire(int n, int type, const char* nom);
    void ModifieRepertoire(int n, int type, const char* nom);
    void RecaleRepertoire(int n, const char* repertoire);

    CString GetCheminPreferences() const;
    CString GetCheminBatch();
    CString GetCheminBatchTemporaire();
    void CreeRepertoireBatch();

    // Reads or writes the user's keys in the file's current chapter. substitution: a password
    // that is not a hash was written with the older reversible substitution. Returns 4.
    int Echange(NCFile& fichier, bool substitution);

    // The older reversible substitution of password values, both ways.
    static CString CodeSubstitution(const char* clair);
    static CString DecodeSubstitution(const char* code);
    // True for a value in the stored hash form.
    static bool IsFormeHachee(const char* valeur);

private:
    const CUser& Source(int n) const;
    CString CheminBatch(const char* suffixe);
    void ReecritMotDePasseHache() const;

    CUserRepertoire m_repertoires[NombreRepertoires];
    CString m_nom;
    CString m_nomBrut;
    CString m_web;
    CString m_motDePasse;
    bool m_administrateur;
    bool m_public;
    mutable bool m_bAncienCodage = false;
};

// For each default sub-folder slot of the current user that does not exist: asks once
// whether to create the missing folders, then asks for each one.
void VerifieRepertoiresUtilisateur();
// The same for a given user (the login's chosen one, before he is current).
void VerifieRepertoiresUtilisateur(CUser* u);
