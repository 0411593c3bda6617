#pragma once
// The user file tree of the workspace pane: one root a user, under it one branch a kind of
// file (programs, fixtures, stocks, plans, machines, tool libraries, parts, results, batch),
// under a branch the folders and files of that user's folder of that kind. The tree keeps
// no copy of the disk: an item is listed when it is expanded, and what it stands for (kind,
// owner, branch, path) is computed from its place whenever a command needs it.
//
// Every path a command writes, renames, moves or deletes lies inside the owner's folders:
// names typed by the user are leaf names, a move never loses its source before the copy is
// made, and deletions ask first.
#include <map>
#include <vector>

#include "ui/controls/NCTreeCtrl.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class ClientEchange;
class CUser;

class CTreeUsers : public NCTreeCtrl {
    DECLARE_DYNCREATE(CTreeUsers)
public:
    // The dialogs and the called-program search of the plan import and export, which the
    // workspace gives; without them nothing is chosen and the command ends.
    void SetClientEchange(ClientEchange* client) { m_pClientEchange = client; }
    // Kinds of item.
    enum { AUCUN = 0, PUBLIC = 1, UTILISATEUR = 2, BRANCHE = 3, DOSSIER = 4, FICHIER = 5 };
    // Branches, by the user's folder slot they show.
    enum {
        B_APT = 1,
        B_BRIDES = 4,
        B_BRUTS = 5,
        B_GAMMES = 6,
        B_MACHINES = 7,
        B_OUTILS = 9,
        B_PIECES = 10,
        B_ISO = 11,
        B_RESULTATS = 12,
        B_BATCH = 17,
        B_AUCUNE = 19,
    };
    static constexpr int kBranches[10] = {1, 4, 5, 6, 7, 9, 10, 11, 12, 17};

    CTreeUsers();
    ~CTreeUsers() override;

    void CreeImages() override;
    void Remplit() override;
    void AfficheTousUtilisateurs();
    void AfficheUtilisateurCourant();
    void Rafraichit(HTREEITEM item = nullptr, bool complet = false) override;
    // The item's content read again from disk: its branches, files and folders, or batch.
    void RemplitItem(HTREEITEM item);
    // Lists and expands a collapsed item, collapses an expanded one.
    void Deploie(HTREEITEM item);
    void Replie(HTREEITEM item);

    int GetTypeItem(HTREEITEM item) const;
    int GetNumeroBranche(HTREEITEM item) const;
    CString GetBranche(HTREEITEM item) const;
    CUser* GetUtilisateur(HTREEITEM item) const;
    bool IsUtilisateurCourant(HTREEITEM item) const;
    CString GetCheminComplet(HTREEITEM item) const;
    CString GetTexteGlisse(HTREEITEM item) const override;
    HTREEITEM ChercheItem(const CString& chemin) const;
    HTREEITEM ChercheRacine(const CString& nom) const;
    // The entry of the batch branch: the plan's path it names.
    CString GetCheminBatch(HTREEITEM item) const;

    // Opening: a double-click on an item, the Properties command.
    void OuvreItem(HTREEITEM item);
    void Proprietes(HTREEITEM item);
    // The stock, fixture or part dialog on a file of those branches; false for another branch.
    bool OuvreObjet(HTREEITEM item);
    // A new stock, fixture or part named in the folder of a branch or folder of those
    // branches: the empty object written, then its dialog; false for another branch.
    bool NouvelObjet(HTREEITEM item);
    // The machine dialog on an installation item, for its owner.
    void OuvreMachine(HTREEITEM item);
    // A new installation in a machines branch or folder: named, written empty, opened.
    void NouvelleMachine(HTREEITEM dossier);
    // The commands of the context menu for the item, in order (0 a separator), after the
    // rules of rights, ownership, kind and branch.
    std::vector<UINT> GetEntreesMenu(HTREEITEM item) const;
    void AfficheMenu(UINT nFlags, int x, int y) override;

    // File commands on the selected item.
    void Nouveau();
    void NouveauDossier();
    // A new tool library named in the folder of the item, then opened in the tool dialog.
    void NouvelleLibrairie(HTREEITEM item);
    void OuvreLibrairie(CUser* utilisateur, const CString& nom);
    void Renomme();
    // A rename of the item's file or folder to a new leaf name; false when refused or failed
    // (the item keeps its label).
    bool RenommeItem(HTREEITEM item, const CString& nouveau);
    // Deletes the item after asking; false on No or when refused.
    bool Supprime(HTREEITEM item, bool parTouche = false);

    // Copy, cut and paste; the disk side of a paste or drop.
    bool PeutColler(HTREEITEM source, HTREEITEM cible) const;
    void Colle(HTREEITEM cible);
    bool CopieFichiers(HTREEITEM source, HTREEITEM cible, bool deplacement);
    // A shortcut to the pending copy in the target folder ("label.lnk"); the copy is then
    // forgotten. False when refused or not written (an existing file is never replaced).
    bool CollerRaccourci(HTREEITEM cible);
    bool PeutGlisser(HTREEITEM item) override;
    bool PeutDeposer(HTREEITEM source, HTREEITEM cible) override;
    void FinGlisser(UINT nFlags, int x, int y) override;
    // The end of a drag on a tree at a target (this tree or another of the family).
    void DeposeSur(NCTreeCtrl* arbre, HTREEITEM cible, bool ctrl);
    HTREEITEM InsereCopie(HTREEITEM source, HTREEITEM parent, HTREEITEM apres) override;
    void DonneDossierAArbre(NCTreeCtrl* arbre, int type);
    // The plan tree's drop kind of an item's branch; -1 for none.
    int GetTypeGlisse(HTREEITEM item) const;

    // The user's batch.
    bool AjouteAuBatch(const CString& batch);
    bool RetireDuBatch();
    bool DeplaceDansBatch(const CString& batch, HTREEITEM cible);

    // Results pages listed in the results branch.
    static bool IsPageAffichable(const CString& chemin);

protected:
    bool IsSuppressionParTouche() const override { return false; }
    void OnDeploiement(NMHDR* n, LRESULT* resultat);
    void OnFinEditionUsers(NMHDR* n, LRESULT* resultat);
    void OnDebutEditionUsers(NMHDR* n, LRESULT* resultat);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCollerUsers();
    void OnCollerRaccourci() { CollerRaccourci(GetSelectedItem()); }
    void OnNouveauUsers() { Nouveau(); }
    void OnNouveauDossier() { NouveauDossier(); }
    void OnRenommerUsers() { Renomme(); }
    void OnSupprimerUsers();
    void OnProprietesUsers();
    // The installation viewer of the current user, modeless.
    void OnExplorer();
    void OnAjouteProgrammes();
    void OnDansBatch();
    void OnHorsBatch();
    void OnOuvreBatch();
    void OnLanceBatch();
    void OnImporter();
    void OnExporter();
    // The frame film of a results item written as the AVI film the user names.
    void ExporteFilm(const CString& film);
    DECLARE_MESSAGE_MAP()

private:
    void InsereUtilisateur(const CUser& u, bool courant);
    void ListeFichiers(HTREEITEM item, int branche, const CString& dossier);
    void ListeBatch(HTREEITEM item);
    void MetPlaceholder(HTREEITEM item, const char* texte, int image);
    void Parcourt(HTREEITEM item, std::vector<HTREEITEM>& ordre) const;
    // The paths of the open folders, branches and users, outermost first.
    std::vector<CString> CheminsDeployes() const;
    // True when the path lies in one of the owner's folders shown by the tree.
    bool IsDansDossiers(const CUser* u, const CString& chemin) const;
    // The models, controller and kinematics folders a copied file refers to, into the
    // target owner's folders; false when a machine names no controller or kinematics.
    bool CopieReferences(HTREEITEM source, HTREEITEM cible);
    CString CheminBatchUtilisateur(CUser* u) const;

    CImageList m_imagesUsers;
    CImageList m_etatsUsers;
    // The plan path of each batch entry.
    std::map<HTREEITEM, CString> m_chemins_batch;
    ClientEchange* m_pClientEchange = nullptr;
};
