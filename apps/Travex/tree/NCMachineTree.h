#pragma once
// The machine tree of the builder's left pane: the entities of the machine as a hierarchy
// (each under its parent) below an item for the machine and one for the floor, with an item
// for the stock under every table and for the tool under every head. It keeps the selection
// in step with the machine view and the information pane, and carries the entity commands:
// properties, delete, cut, copy, paste, drag and drop (which move or, with Ctrl, copy an
// entity with everything it carries), duplicate, display type, visibility and mountings.
#include <map>
#include <vector>

#include "apps/Travex/common/ArbreMachine.h"
#include "ui/controls/NCTreeCtrl.h"

class NCAttribut;
class NCMachine;
class NCMachineEntite;

namespace travex {

class NCMachineTree : public NCTreeCtrl, public ArbreMachine {
    DECLARE_DYNCREATE(NCMachineTree)
public:
    // The data of the items that carry no entity.
    enum { ITEM_MACHINE = 100, ITEM_SOL = 101, ITEM_BRUT = 102, ITEM_OUTIL = 103 };
    static constexpr int LARGEUR_IMAGE = 16;
    static constexpr int HAUTEUR_IMAGE = 17;
    // The mounting box drawn left of an item's image.
    static constexpr int LARGEUR_ETAT = 16;

    NCMachineTree();
    ~NCMachineTree() override;

    // Another machine (or none) ends the floor dialogs opened on the one before.
    void SetMachine(NCMachine* machine);
    NCMachine* GetMachine() const { return m_pMachine; }

    // Every item built again from the machine; nothing selected.
    void Remplit() override;
    void SelectionneItem(HTREEITEM item, bool active);
    void Selectionne(NCMachineEntite* entite) override;
    HTREEITEM GetItemSelectionne() const { return m_itemSelectionne; }
    NCMachineEntite* GetEntiteSelectionnee() const { return m_pEntiteSelectionnee; }
    // The mounting marks of the entity (its inactive flag), of every entity.
    bool MetAJourEtat(NCMachineEntite* entite);
    void MetAJourEtats();
    HTREEITEM ChercheItem(const NCMachineEntite* entite) const;
    NCMachineEntite* ChercheEntite(HTREEITEM item) const;
    bool IsInactif(HTREEITEM item) const;
    // Whether the point (in the tree's client coordinates) is on the mounting box of the item.
    bool IsCaseMontage(HTREEITEM item, CPoint point) const;
    static int GetImageEntite(NCMachineEntite* entite, bool serie);
    // "name : register", "name : first-last" or "name : [2,3,5,0]".
    static CString LibelleEntite(const NCMachineEntite* entite);
    // The width and height that show every item.
    void CalculeTaille(int& largeur, int& hauteur);

    void Couper();
    void Copier();
    void Coller();
    void Dupliquer();
    void Supprimer();
    void Proprietes();
    // The stock or tool item's attribute shown or hidden; the stock or tool chosen.
    void BasculeBrut();
    void BasculeOutil();
    void ChoisitBrut();
    void ChoisitOutil();
    void ParametresSol() override;
    void SolFilaire() override;
    void SolOmbre() override;
    // The selected stock or tool item's table or head rank; -1 for another item.
    int GetBrutItem() const;
    int GetOutilItem() const;

    // Removes the entity with what it carries; false for an anchored entity.
    bool SupprimeEntite(NCMachineEntite* entite);
    void DemandeSuppression(HTREEITEM item);
    void CopierSous(HTREEITEM source, HTREEITEM cible);
    void Deplacer(HTREEITEM source, HTREEITEM cible);
    void Deposer(HTREEITEM source, HTREEITEM cible, bool copie);
    bool HasCollePossible() const { return m_item_copie || m_item_coupe; }

    void FinGlisser(UINT nFlags, int x, int y) override;
    void CreeImages() override;
    bool PeutGlisser(HTREEITEM item) override;
    bool PeutDeposer(HTREEITEM source, HTREEITEM cible) override;
    void AfficheMenu(UINT nFlags, int x, int y) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSelectionChangee(NMHDR* pNMHDR, LRESULT* pResult);
    void PrepareImage(HTREEITEM item, QImage& image) override;
    bool IsSuppressionParTouche() const override { return false; }
    DECLARE_MESSAGE_MAP()

private:
    struct Lien {
        NCMachineEntite* entite;
        HTREEITEM item;
    };
    // The first machine state's attribute of the stock or tool item's carrier.
    NCAttribut* AttributItem(int donnee) const;
    bool IsSerie() const;
    // The tree's picture size, with a mounting box's room when the machine has mountings.
    void AjusteImages();

    std::vector<Lien> m_liens;
    NCMachine* m_pMachine = nullptr;
    // The floor dialogs opened on the machine (modeless, they delete themselves); each edits
    // the machine's base entity, so none may outlive the machine.
    std::vector<HWND> m_dialoguesSol;
    HTREEITEM m_itemSelectionne = nullptr;
    NCMachineEntite* m_pEntiteSelectionnee = nullptr;
    bool m_bSelectionFaite = false;
    bool m_bSelectionInterne = false;
    std::vector<HTREEITEM> m_inactifs;
    // The mounting mark of an item: 0 none, 1 inactive mounting, 2 active mounting.
    std::map<HTREEITEM, UINT> m_etats;
    // Whether the machine has mountings, whose boxes the pictures make room for.
    bool m_bBoites = false;
};

} // namespace travex
