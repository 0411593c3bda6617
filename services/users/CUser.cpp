#include "services/users/CUser.h"

#include <iterator>
#include <sodium.h>

#include "core/files/NCFile.h"
#include "core/files/UtilitairesTexte.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/ListeUsers.h"

namespace {

// Keys of a slot in the users file: the type and folder keys are texts [1,n] of the system
// catalogue (or literal texts for slots 15, 17 and 18), and so is the default sub-folder.
struct CleRepertoire {
    int cleType;
    int cleNom;
    int cleDefaut;
    const char* type;
    const char* nom;
    const char* defaut;
};

const CleRepertoire Cles[CUser::NombreRepertoires] = {
    {MsgSystemeDossiers::TYPE_PRINCIPAL, MsgSystemeDossiers::DOSSIER_PRINCIPAL, 0, nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_APT, MsgSystemeDossiers::DOSSIER_APT, MsgSystemeDossiers::DEFAUT_APT, nullptr, nullptr,
     nullptr},
    {MsgSystemeDossiers::TYPE_CONTROLEUR, MsgSystemeDossiers::DOSSIER_CONTROLEUR,
     MsgSystemeDossiers::DEFAUT_CONTROLEURS, nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_MODELE_OUTIL, MsgSystemeDossiers::DOSSIER_MODELE_OUTIL,
     MsgSystemeDossiers::DEFAUT_MODELES_OUTILS, nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_BRIDE, MsgSystemeDossiers::DOSSIER_BRIDE, MsgSystemeDossiers::DEFAUT_BRIDES, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_BRUT, MsgSystemeDossiers::DOSSIER_BRUT, MsgSystemeDossiers::DEFAUT_BRUTS, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_GAMME, MsgSystemeDossiers::DOSSIER_GAMME, MsgSystemeDossiers::DEFAUT_GAMMES, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_MACHINE, MsgSystemeDossiers::DOSSIER_MACHINE, MsgSystemeDossiers::DEFAUT_MACHINES,
     nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_MODELE, MsgSystemeDossiers::DOSSIER_MODELE, MsgSystemeDossiers::DEFAUT_MODELES, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_OUTIL, MsgSystemeDossiers::DOSSIER_OUTIL, MsgSystemeDossiers::DEFAUT_OUTILS, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_PIECE, MsgSystemeDossiers::DOSSIER_PIECE, MsgSystemeDossiers::DEFAUT_PIECES, nullptr,
     nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_ISO, MsgSystemeDossiers::DOSSIER_ISO, MsgSystemeDossiers::DEFAUT_ISO, nullptr, nullptr,
     nullptr},
    {MsgSystemeDossiers::TYPE_SAUVEGARDE, MsgSystemeDossiers::DOSSIER_SAUVEGARDE,
     MsgSystemeDossiers::DEFAUT_SAUVEGARDES, nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_INITIALISATION, MsgSystemeDossiers::DOSSIER_INITIALISATION,
     MsgSystemeDossiers::DEFAUT_INITIALISATIONS, nullptr, nullptr, nullptr},
    {MsgSystemeDossiers::TYPE_TRAVAIL, MsgSystemeDossiers::DOSSIER_TRAVAIL, MsgSystemeDossiers::DEFAUT_TRAVAIL, nullptr,
     nullptr, nullptr},
    {0, 0, 0, "RT XML", "RN XML", "XML\\"},
    {0, 0, 0, nullptr, nullptr, nullptr},
    {0, 0, 0, "RT REP BATCH", "RN REP BATCH", "Batch\\"},
    {0, 0, 0, "RT TEXTURE", "RN TEXTURE", "Texture\\"},
};

// The order in which the slots are written (slot 16 is never stored).
const int OrdreFichier[] = {
    REPERTOIRE_PRINCIPAL,   REPERTOIRE_APT,     REPERTOIRE_CONTROLEURS,     REPERTOIRE_MODELES_OUTILS,
    REPERTOIRE_BRIDES,      REPERTOIRE_BRUTS,   REPERTOIRE_GAMMES,          REPERTOIRE_MACHINES,
    REPERTOIRE_MODELES,     REPERTOIRE_OUTILS,  REPERTOIRE_PIECES,          REPERTOIRE_ISO,
    REPERTOIRE_SAUVEGARDES, REPERTOIRE_TRAVAIL, REPERTOIRE_INITIALISATIONS, REPERTOIRE_XML,
    REPERTOIRE_BATCH,       REPERTOIRE_TEXTURES};

CString Systeme(int n) { return CatalogueSysteme.GetMessage(1, n, 0, 0); }

CString CleType(int n) { return Cles[n].type ? CString(Cles[n].type) : Systeme(Cles[n].cleType); }

CString CleNom(int n) { return Cles[n].nom ? CString(Cles[n].nom) : Systeme(Cles[n].cleNom); }

CString SousRepertoireDefaut(int n) { return Cles[n].defaut ? CString(Cles[n].defaut) : Systeme(Cles[n].cleDefaut); }

bool SlotValide(int n) { return n >= 0 && n < CUser::NombreRepertoires; }

CString FormeDossier(const char* texte)
{
    CString c(texte);
    return NormaliseRepertoire(c);
}

// A name that may become part of a file name: no separator, no drive, no parent step.
bool NomFichierSur(const CString& nom) { return !nom.IsEmpty() && nom.FindOneOf("\\/:") < 0 && nom.Find("..") < 0; }

// The older substitution of password characters, kept only to read old files: each printable
// ASCII character c (32 to 126) was written as 32 + ((c - 32) * 47 + 13) mod 95; other bytes
// were kept. 47 is prime to 95, so the substitution is one-to-one; 93 is its inverse factor.
char Code(char c)
{
    unsigned char u = (unsigned char)c;
    if (u < 32 || u > 126) return c;
    return char(32 + ((u - 32) * 47 + 13) % 95);
}

char Decode(char c)
{
    unsigned char u = (unsigned char)c;
    if (u < 32 || u > 126) return c;
    return char(32 + ((u - 32 + 95 - 13) * 93) % 95);
}

} // namespace

CUser::CUser() : m_administrateur(false), m_public(false) {}

CUser::~CUser()
{
    sodium_memzero(m_motDePasse.GetBuffer(0), size_t(m_motDePasse.GetLength()));
    m_motDePasse.ReleaseBuffer(0);
}

void CUser::SetNom(const char* nom)
{
    m_nomBrut = nom;
    m_nom = ExpandeVariables(nom);
}

void CUser::SetMotDePasse(const char* motDePasse)
{
    CString clair(motDePasse);
    if (clair.IsEmpty()) {
        m_motDePasse.Empty();
        return;
    }
    if (sodium_init() < 0) return;
    char hache[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hache, clair, (unsigned long long)clair.GetLength(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return;
    m_motDePasse = hache;
    sodium_memzero(clair.GetBuffer(0), size_t(clair.GetLength()));
    clair.ReleaseBuffer(0);
}

bool CUser::VerifieMotDePasse(const char* candidat) const
{
    CString c(candidat);
    if (m_motDePasse.IsEmpty()) return c.IsEmpty();
    if (sodium_init() < 0) return false;
    if (crypto_pwhash_str_verify(m_motDePasse, c, (unsigned long long)c.GetLength()) != 0) return false;
    if (m_bAncienCodage) ReecritMotDePasseHache();
    return true;
}

// The users file is read again and saved with this user's hash, so that nothing another
// program saved there meanwhile is lost; every password of the older coding it still holds
// is saved as its hash with it.
void CUser::ReecritMotDePasseHache() const
{
    const CString fichier = ListeUsersGlobal ? ListeUsersGlobal->GetNomFichier() : CString();
    if (fichier.IsEmpty()) return;
    ListeUsers relue;
    if (relue.Charge(fichier) != 0) return;
    CUser* lu = relue.ChercheUtilisateur(m_nom);
    if (!lu || !lu->m_bAncienCodage) {
        // Rewritten meanwhile, or gone: nothing is left in the older coding.
        m_bAncienCodage = false;
        return;
    }
    lu->m_motDePasse = m_motDePasse;
    lu->m_bAncienCodage = false;
    if (relue.SauveSous(fichier) == 0) m_bAncienCodage = false;
}

bool CUser::IsFormeHachee(const char* valeur) { return CString(valeur).Left(10) == "$argon2id$"; }

CString CUser::CodeSubstitution(const char* clair)
{
    CString r(clair);
    for (int i = 0; i < r.GetLength(); ++i) r.SetAt(i, Code(r[i]));
    return r;
}

CString CUser::DecodeSubstitution(const char* code)
{
    CString r(code);
    for (int i = 0; i < r.GetLength(); ++i) r.SetAt(i, Decode(r[i]));
    return r;
}

int CUser::GetTypeRepertoire(int n) const { return SlotValide(n) ? m_repertoires[n].type : -1; }

CUserRepertoire CUser::GetDefinitionRepertoire(int n) const
{
    return SlotValide(n) ? m_repertoires[n] : CUserRepertoire();
}

// A shared slot takes the public user's folder; without a public user, the user's own.
const CUser& CUser::Source(int n) const
{
    if (m_repertoires[n].type != 2 || !ListeUsersGlobal) return *this;
    const CUser* publique = ListeUsersGlobal->GetUtilisateurPublic();
    return publique ? *publique : *this;
}

CString CUser::GetRepertoire(int n) const
{
    if (!SlotValide(n)) return CString();
    return FormeDossier(ExpandeVariables(Source(n).m_repertoires[n].chemin));
}

CString CUser::GetNomRepertoire(int n) const
{
    if (!SlotValide(n)) return CString();
    return FormeDossier(Source(n).m_repertoires[n].nom);
}

CString CUser::GetCheminComplet(int n, const char* nom) const
{
    CString c(nom);
    if (c.IsEmpty()) return CString();
    NormaliseChemin(c);
    if (IsCheminAbsolu(c)) return c;
    CString r = GetRepertoire(n) + c;
    if (NCFileSystem::IsRaccourci(r)) return NCFileSystem(true).ResoudRaccourci(r);
    return r;
}

CString CUser::GetCheminRelatif(int n, const char* chemin) const
{
    if (n == REPERTOIRE_AUCUN) return NomFichierDuChemin(chemin);
    CString c(chemin);
    if (c.IsEmpty()) return CString();
    NormaliseChemin(c);
    // The folder must exist, as when it was made the current directory; the current
    // directory itself is left alone.
    CString dossier = GetRepertoire(n);
    if (dossier.IsEmpty() || !NCFileSystem(true).IsRepertoire(dossier)) return FichierLisible(c) ? c : CString();
    if (c.Left(dossier.GetLength()).CompareNoCase(dossier) == 0) return c.Mid(dossier.GetLength());
    return c;
}

CString CUser::GetCheminRelatifRepertoire(int n, const char* repertoire) const
{
    CString r(repertoire);
    if (r.IsEmpty()) return CString();
    NCFileSystem::NormaliseRepertoire(r);
    if (!NCFileSystem(true).IsRepertoire(r)) {
        BoiteMessageApplication(
            GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_INTROUVABLE, 0) + " : " + r, MB_OK);
        return CString();
    }
    CString dossier = GetRepertoire(n);
    if (!dossier.IsEmpty() && r.Left(dossier.GetLength()) == dossier) {
        r = r.Mid(dossier.GetLength());
        if (r.IsEmpty()) r = "\\";
    }
    return r;
}

bool CUser::IsCheminDansRepertoire(int n, const char* chemin) const
{
    CString c(chemin);
    NormaliseChemin(c);
    return GetCheminComplet(n, NomFichierDuChemin(c)) == c;
}

void CUser::SetRepertoire(int n, int type, const char* nom)
{
    if (!SlotValide(n)) return;
    CString valeur;
    if (type == 0 || type == 3)
        valeur = nom;
    else if (type == 1)
        valeur = GetNomRepertoire(REPERTOIRE_PRINCIPAL) + nom;
    if (type == 2) {
        // A shared slot keeps no folder of its own (the XML and texture slots record the
        // main folder), but it is shared all the same.
        if (n != REPERTOIRE_XML && n != REPERTOIRE_TEXTURES) {
            m_repertoires[n].nom.Empty();
            m_repertoires[n].chemin.Empty();
            m_repertoires[n].type = 2;
            return;
        }
        valeur = GetNomRepertoire(REPERTOIRE_PRINCIPAL) + nom;
    }
    NCFileSystem::NormaliseRepertoire(valeur);
    m_repertoires[n].nom = valeur;
    m_repertoires[n].chemin = ExpandeVariables(valeur);
    CreeRepertoireUtilisateur(GetRepertoire(n));
    m_repertoires[n].type = type;
}

namespace {

// Moves the contents of a user's old folder to its new one. Both are expanded first, so a
// stored reference never becomes a literal folder name.
void DeplaceContenu(const CString& ancien, const CString& nouveau)
{
    CString a = ExpandeVariables(ancien), n = ExpandeVariables(nouveau);
    if (a.IsEmpty() || n.IsEmpty() || a == n) return;
    NCFileSystem fs(true);
    if (!fs.IsRepertoire(a)) return;
    fs.DeplaceRepertoire(a, n);
}

} // namespace

void CUser::ModifieRepertoire(int n, int type, const char* nom)
{
    if (!SlotValide(n)) return;
    // A shared slot's old folder is the public user's: it is never moved away.
    bool aMoi = m_repertoires[n].type != 2;
    CString ancien = GetNomRepertoire(n);
    CString valeur;
    if (type == 0 || type == 3)
        valeur = nom;
    else if (type == 1)
        valeur = GetNomRepertoire(REPERTOIRE_PRINCIPAL) + nom;
    NCFileSystem::NormaliseRepertoire(valeur);
    m_repertoires[n].nom = valeur;
    m_repertoires[n].chemin = ExpandeVariables(valeur);
    m_repertoires[n].type = type;
    if (aMoi && ancien != valeur) DeplaceContenu(ancien, valeur);
}

void CUser::RecaleRepertoire(int n, const char* repertoire)
{
    if (!SlotValide(n)) return;
    bool aMoi = m_repertoires[n].type != 2;
    CString ancien = GetNomRepertoire(n);
    CString r(repertoire);
    NCFileSystem::NormaliseRepertoire(r);
    m_repertoires[n].nom = r;
    m_repertoires[n].chemin = ExpandeVariables(r);
    if (aMoi && ancien != r) DeplaceContenu(ancien, r);
}

CString CUser::GetCheminPreferences() const
{
    if (!NomFichierSur(m_nom)) return CString();
    return GetCheminComplet(REPERTOIRE_PRINCIPAL, m_nom + ".prf");
}

void CUser::CreeRepertoireBatch()
{
    if (GetRepertoire(REPERTOIRE_BATCH).IsEmpty()) SetRepertoire(REPERTOIRE_BATCH, 1, "BATCH");
}

void CUser::Renomme(const char* nom)
{
    if (GetNom() == ExpandeVariables(nom)) {
        SetNom(nom);
        return;
    }
    const bool batch = !GetRepertoire(REPERTOIRE_BATCH).IsEmpty();
    const CString anciens[] = {GetCheminPreferences(), batch ? GetCheminBatch() : CString(),
                               batch ? GetCheminBatchTemporaire() : CString()};
    SetNom(nom);
    const CString nouveaux[] = {GetCheminPreferences(), batch ? GetCheminBatch() : CString(),
                                batch ? GetCheminBatchTemporaire() : CString()};
    NCFileSystem fs(true);
    for (size_t i = 0; i < std::size(anciens); ++i)
        if (!anciens[i].IsEmpty() && !nouveaux[i].IsEmpty() && fs.Existe(anciens[i]) && !fs.Existe(nouveaux[i]))
            fs.RenommeFichier(anciens[i], nouveaux[i]);
}

CString CUser::CheminBatch(const char* suffixe)
{
    if (!NomFichierSur(m_nom)) return CString();
    CString dossier = GetRepertoire(REPERTOIRE_BATCH);
    if (dossier.IsEmpty()) {
        CreeRepertoireBatch();
        dossier = GetRepertoire(REPERTOIRE_BATCH);
    }
    return ExpandeVariables(dossier + m_nom + suffixe);
}

CString CUser::GetCheminBatch() { return CheminBatch("-BATCH.ovn"); }

CString CUser::GetCheminBatchTemporaire() { return CheminBatch("-BATCH.tmp"); }

int CUser::Echange(NCFile& fichier, bool substitution)
{
    const bool lecture = fichier.IsLecture();
    CString nomBrut = m_nomBrut;
    fichier.EchangeChaine(Systeme(MsgSystemeDossiers::NOM), nomBrut);
    if (lecture) SetNom(nomBrut);
    fichier.EchangeBooleen(Systeme(MsgSystemeDossiers::ADMINISTRATEUR), m_administrateur);
    fichier.EchangeBooleen(Systeme(MsgSystemeDossiers::PUBLIC), m_public);
    CString motDePasse = m_motDePasse;
    if (fichier.EchangeChaine(Systeme(MsgSystemeDossiers::MOT_DE_PASSE), motDePasse) == 4 && lecture) {
        if (IsFormeHachee(motDePasse))
            m_motDePasse = motDePasse;
        else
            SetMotDePasse(substitution ? DecodeSubstitution(motDePasse) : motDePasse);
        m_bAncienCodage = !motDePasse.IsEmpty() && !IsFormeHachee(motDePasse);
    }
    fichier.EchangeChaine("Web", m_web);
    for (int n : OrdreFichier) {
        CUserRepertoire& r = m_repertoires[n];
        bool avecType = fichier.EchangeEntier(CleType(n), r.type) == 4;
        if (lecture && (n == REPERTOIRE_XML || n == REPERTOIRE_TEXTURES) && !avecType) {
            r.type = 2;
            continue;
        }
        fichier.EchangeChaine(CleNom(n), r.nom);
    }
    if (!lecture) return 4;
    m_repertoires[0].chemin = ExpandeVariables(m_repertoires[0].nom);
    for (int n = 1; n < NombreRepertoires; ++n) {
        CUserRepertoire& r = m_repertoires[n];
        if (r.type == 1) {
            CString defaut = SousRepertoireDefaut(n);
            r.nom = GetNomRepertoire(REPERTOIRE_PRINCIPAL) + defaut;
            r.chemin = ExpandeVariables(GetRepertoire(REPERTOIRE_PRINCIPAL) + defaut);
        } else if (r.type == 3) {
            r.chemin = ExpandeVariables(r.nom);
        } else {
            r.chemin.Empty();
        }
    }
    return 4;
}

void VerifieRepertoiresUtilisateur() { VerifieRepertoiresUtilisateur(UtilisateurCourant); }

void VerifieRepertoiresUtilisateur(CUser* u)
{
    if (!u) return;
    NCFileSystem fs(true);
    bool demande = false;
    for (int n = 0; n < CUser::NombreRepertoires; ++n) {
        if (u->GetTypeRepertoire(n) != 1) continue;
        CString chemin = u->GetRepertoire(n);
        if (chemin.IsEmpty() || fs.IsRepertoire(chemin)) continue;
        if (!demande) {
            demande = true;
            if (BoiteMessageApplication(
                    GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIERS_ABSENTS_CREER, 0),
                    MB_YESNO | MB_ICONQUESTION) == IDNO)
                return;
        }
        if (BoiteMessageApplication(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::CREER_DOSSIER, 0) +
                                        chemin,
                                    MB_YESNO | MB_ICONQUESTION) == IDYES)
            CreeRepertoireUtilisateur(chemin);
    }
}
