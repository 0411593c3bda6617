#pragma once
// The plan tree of the plan window: one item a shown element of the plan, in plan order, the
// machine, channel and synchronisation groups of a multi-machine plan nested as branches;
// each item carries its element and a state icon (in use and loaded, in use and not loaded,
// not in use). The tree is rebuilt whole from the plan after every change.
#include "ui/trees/NCTreeCtrl.h"

class CGammeViewTree;
class NCGamme;
class NCGammeElement;

class CTreeGamme : public NCTreeCtrl {
public:
    CTreeGamme();
    ~CTreeGamme() override;

    void SetGamme(NCGamme* gamme) { m_gamme = gamme; }
    NCGamme* GetGamme() const { return m_gamme; }
    void SetEditeur(CGammeViewTree* editeur) { m_editeur = editeur; }
    CGammeViewTree* GetEditeur() const { return m_editeur; }

    // Every item made again from the plan.
    void RemplitGamme(NCGamme* gamme);
    // The position of the item's element in the plan's main list; -1 without plan or item.
    int GetPositionItem(HTREEITEM item) const;
    // The element of the selected item; null without plan, selection or element.
    NCGammeElement* GetElementSelectionne() const;
    // The first item, depth first, that shows the element; null when none.
    HTREEITEM ChercheItem(const NCGammeElement* element) const;
    // A machine element stands at or before the item in tree order (anywhere in the tree for
    // no item): what an initialisation or a machine activation dropped there needs.
    bool MachineEnVigueur(HTREEITEM item) const;
    // The image of a shown type, -1 for a type the tree does not show; and back (0 for none).
    static int GetImageType(int type);
    static int GetTypeImage(int image);
    static bool IsAffiche(int type) { return GetImageType(type) >= 0; }
    // The label of an element in the tree.
    static CString GetLibelle(NCGamme& gamme, NCGammeElement& element);
    using NCTreeCtrl::GetLibelle;

    // The plan view fills the tree, shows its menu and deletes elements.
    void Remplit() override { RemplitGamme(m_gamme); }
    void AfficheMenu(UINT, int, int) override {}
    bool PeutGlisser(HTREEITEM) override { return false; }

protected:
    bool IsSuppressionParTouche() const override { return false; }

private:
    HTREEITEM ChercheDans(HTREEITEM item, const NCGammeElement* element) const;

    NCGamme* m_gamme = nullptr;
    CGammeViewTree* m_editeur = nullptr;
};
