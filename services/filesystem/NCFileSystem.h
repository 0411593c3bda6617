#pragma once
// File and folder operations of the suite: path texts, listings with attribute filters,
// creation, deletion and renaming, file status and disk queries, and the copies, moves,
// backups and comparisons of files and folder trees.
//
// A small value object: callers make one on the stack for a few calls. Paths are Windows-form
// 8-bit texts; they reach the host only through the platform's path seam. No operation
// changes the process's current directory, and no recursive operation follows a symbolic
// link: a link is an entry of its own (attribute 0x400) that is copied, moved or removed as
// a link.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/WinTypes.h"

class NCFileSystem {
public:
    // Entry attributes, as the Windows attribute bits.
    enum : DWORD {
        AttrLectureSeule = 0x01,
        AttrCache = 0x02,
        AttrSysteme = 0x04,
        AttrRepertoire = 0x10,
        AttrArchive = 0x20,
        AttrNormal = 0x80,
        AttrLien = 0x400,
    };
    // Listing masks: -1 every entry, 0 or 128 plain files, any other value the entries with
    // at least one of its attributes (16: folders).
    static constexpr int MasqueTout = -1;
    static constexpr int MasqueFichiers = 128;
    static constexpr int MasqueRepertoires = 16;

    explicit NCFileSystem(bool sauvegarde = true);
    virtual ~NCFileSystem();
    NCFileSystem(const NCFileSystem&) = delete;
    NCFileSystem& operator=(const NCFileSystem&) = delete;

    bool GetSauvegarde() const { return m_sauvegarde; }
    void SetSauvegarde(bool sauvegarde) { m_sauvegarde = sauvegarde; }

    // Path texts (no file-system access).
    static bool IsCheminAbsolu(const char* chemin);
    static CString& NormaliseChemin(CString& chemin);
    static CString& NormaliseRepertoire(CString& chemin);
    static CString GetRepertoire(const char* chemin);
    static CString GetRepertoireFichier(const char* chemin, bool garderLecteur = true);
    static CString GetNomFichier(const char* chemin);
    static CString GetExtension(const char* chemin);
    static CString GetNomSansExtension(const char* chemin);
    static CString GetRacine(const char* chemin);
    static CString Concatene(const char* repertoire, const char* nom);
    static CString GetCheminRelatif(const char* chemin, const char* base);
    static bool IsRaccourci(const char* chemin);
    static void TrieListe(CStringList& liste, bool casse);

    // File-system queries.
    bool Existe(const char* chemin);
    bool IsRepertoire(const char* chemin);
    bool IsSousRepertoire(const char* chemin, const char* base);
    CString ResoudRaccourci(const char* chemin);
    CString GetCheminAbsolu(const char* nom);
    CString GetRepertoireAbsolu(const char* repertoire);
    bool GetDateModification(const char* chemin, time_t& date);
    bool GetDateCreation(const char* chemin, time_t& date);
    bool GetDateAcces(const char* chemin, time_t& date);
    bool GetTaille(const char* chemin, uint64_t& taille);
    bool GetAttributs(const char* chemin, BYTE& attributs);
    // The dates of the first entry matched by a path or pattern.
    static bool GetDateCreationFichier(const char* chemin, time_t& date);
    static bool GetDateAccesFichier(const char* chemin, time_t& date);
    static bool GetDateEcritureFichier(const char* chemin, time_t& date);
    bool IsProtegeEnEcriture(const char* repertoire);
    CString GetLecteurCourant();
    CStringList* ListeLecteurs();
    bool IsLecteur(const char* texte);
    int GetTypeLecteur(const char* racine);
    uint64_t GetTailleDisque(const char* chemin);
    uint64_t GetEspaceLibre(const char* chemin);
    DWORD GetTailleDisque32(const char* chemin);

    // Listings. A list that is not given is created; the caller owns and deletes it.
    CStringList* ListeFichiers(const char* motif, int masque, bool recursif, CStringList* liste = nullptr);
    CStringList* ListeFichiers2Motifs(const char* motif1, const char* motif2, int masque, bool recursif,
                                      CStringList* liste = nullptr);
    CStringList* ListeSousRepertoires(const char* repertoire);
    int64_t TailleRepertoire(const char* repertoire, const char* motif, bool recursif);

    // Creation, deletion and renaming.
    bool CreeRepertoire(const char* repertoire);
    bool CreeArborescence(const char* chemin);
    bool SupprimeFichier(const char* chemin);
    bool SupprimeFichiers(const char* motif, int masque);
    bool SupprimeRepertoire(const char* repertoire, bool recursif);
    // Never onto another existing entry; a new name that changes only the case of the old
    // one renames the entry itself. False, with errno set by the system when it refused,
    // on failure.
    bool RenommeFichier(const char* ancien, const char* nouveau);
    bool RenommeRepertoire(const char* ancien, const char* nouveau);
    // True when the two paths name one entry on disk (the same path, or another spelling of
    // it that the path seam matches without regard to case).
    static bool IsMemeEntree(const char* a, const char* b);

    // Backups, copies, moves and comparisons.
    bool SauveAncienFichier(const char* chemin);
    bool SauveAncienRepertoire(const char* repertoire);
    bool CopieFichier(const char* source, const char* cible, bool echecSiExiste);
    bool CopieFichierAvecSauvegarde(const char* source, const char* cible);
    bool CopieFichierSansEcraser(const char* source, const char* cible);
    // The same with the two words of the copy names given.
    bool CopieFichierSansEcraser(const char* source, const char* cible, const char* t0, const char* t1);
    bool CopieFichierParBlocs(const char* source, const char* cible, int taille);
    bool CopieFichiers(const char* motif, const char* repertoire, bool continuer, int masque);
    bool CopieRepertoire(const char* source, const char* cible);
    bool CopieRepertoireSauf(const char* source, const char* cible, const char* finExclue);
    bool RemplaceRepertoire(const char* source, const char* cible);
    bool FusionneRepertoire(const char* source, const char* cible);
    bool DeplaceRepertoire(const char* ancien, const char* nouveau);
    bool CompareFichiers(const char* a, const char* b, int taille);
    bool CompareRepertoires(const char* a, const char* b, bool recursif, bool contenu, int masque);
    static bool FermeFichier(FILE* fichier);

    // The names that CopieFichierSansEcraser tries: "<T0> <T1> leaf", then
    // "<T0> (i) <T1> leaf" for i = 1, 2 ...
    static CString NomCopie(const char* feuille, const char* t0, const char* t1, int i);
    // The two words from the main catalogue (keys [6,7,1,0] and [6,7,1,1]).
    static void TextesCopie(CString& t0, CString& t1);

private:
    struct Entree {
        std::string nom; // host name (UTF-8)
        DWORD attributs;
    };
    // The find step: the first step (a pattern given) reads and sorts the folder; the
    // following steps (empty pattern) go on. False when the find is exhausted; otherwise
    // nom is the entry's name when the mask accepts it, else empty.
    bool ChercheEntree(const char* motif, int masque, CString& nom);
    // The next accepted entry; false when the find is exhausted.
    bool ProchaineEntree(const char* motif, int masque, CString& nom);
    void FermeRecherche();
    CStringList* ListeSousRepertoires(const char* repertoire, bool cheminsComplets);
    // Copies a tree: the folders, then the entries the mask accepts (never a folder).
    // finExclue: a target ending not copied (may be null).
    bool CopieArbre(CString source, CString cible, const char* finExclue, int masque);
    // Copies every file of the tree with CopieFichierAvecSauvegarde (replace and merge).
    bool CopieArbreAvecSauvegarde(const CString& source, const CString& cible);
    bool MemeFichier(const char* a, const char* b);

    bool m_sauvegarde;
    std::vector<Entree> m_entrees;
    size_t m_prochaine;
    std::string m_motifFeuille;
    bool m_rechercheOuverte;
};
