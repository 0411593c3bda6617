#pragma once
// The base of the simulator's trees (the plan tree, the function palette, the user file tree):
// image lists, copy, cut and paste of items inside one tree, drag and drop inside a tree and
// from one tree to another through a drop protocol of virtual operations, label editing
// only on request, a logical multi-selection (Ctrl+click), keys and a context menu.
#include <memory>
#include <vector>

#include "platform/ui/CImageList.h"
#include "platform/ui/CTreeCtrl.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class NCTreeCtrl : public CTreeCtrl {
    DECLARE_DYNCREATE(NCTreeCtrl)
public:
    NCTreeCtrl();
    ~NCTreeCtrl() override;

    // Ends a drag at a client point (the left button released).
    virtual void FinGlisser(UINT nFlags, int x, int y);
    // Forgets every reference to the item, then deletes it with its children.
    virtual void SupprimeItem(HTREEITEM item);
    virtual void CreeImages();
    virtual void Remplit();
    virtual void Redessine();
    virtual void AfficheMenu(UINT nFlags, int x, int y);
    virtual CString GetLibelle(HTREEITEM item) const;
    // The text handed to another tree for a dropped item.
    virtual CString GetTexteGlisse(HTREEITEM item) const;
    // One dropped entry offered to this tree; true when accepted. The base refuses.
    virtual bool DeposeTexte(CString texte, int type, HTREEITEM cible, bool reinitialiser, bool rafraichir);
    virtual bool PeutGlisser(HTREEITEM item);
    virtual bool PeutDeposer(HTREEITEM source, HTREEITEM cible);
    // Hands the current drag over to another tree of the family.
    virtual void DeposeVers(NCTreeCtrl* fenetre, const CString& texte, int type);
    // A copy of one item (text, images, datum, state image) under parent after apres.
    virtual HTREEITEM InsereCopie(HTREEITEM item, HTREEITEM parent, HTREEITEM apres);
    // Number of selected items when two or more are selected, else 0.
    virtual int GetNbSelection() const;
    // Image lists again; with complet the content too, else the item (or the selection) as caret.
    virtual void Rafraichit(HTREEITEM item = nullptr, bool complet = false);

    HTREEITEM CopieBranche(HTREEITEM item, HTREEITEM parent);
    void SupprimeEnfants(HTREEITEM item);
    void OublieItem(HTREEITEM item);
    void AutoriseEdition(bool oui);
    void SetOverlay(HTREEITEM item, int index);
    HTREEITEM GetRacine(HTREEITEM item) const;
    CString GetTexte(HTREEITEM item) const;
    // Every item deleted, the pending copy, cut and drag forgotten.
    void VideArbre();
    // The selected rows in selection order: the multi-selection, or the caret item alone.
    std::vector<HTREEITEM> GetSelection() const;
    // The multi-selection (Ctrl+click adds or removes a row, a plain click empties it).
    void SetSelectionMultiple(const std::vector<HTREEITEM>& items);
    // A drag of the item started as the mouse would (tests, and the begin-drag notice).
    bool CommenceGlisser(HTREEITEM item);
    // The tree of the family under a screen point, or null.
    static NCTreeCtrl* ArbreSous(CPoint ecran);

    HTREEITEM m_item_copie = nullptr;
    HTREEITEM m_item_coupe = nullptr;
    HTREEITEM m_item_colle = nullptr;
    HTREEITEM m_item_glisse = nullptr;
    HTREEITEM m_item_cible = nullptr;
    bool m_glisse_en_cours = false;
    bool m_mode_copie = false;
    bool m_mode_deplacement = false;
    bool m_edition_permise = false;
    bool m_overlay_pret = false;
    CString m_libelle_avant;
    NCTreeCtrl* m_fenetre_source = nullptr;
    CWnd* m_fenetre_survol = nullptr;
    bool m_sur_source = true;

protected:
    // The tree's image lists from its bitmap (the large one with the preference "Grandes
    // Icones pour les arbres"), black transparent, and the state icons all trees share.
    void ChargeImages(CImageList& images, CImageList& etats, UINT bitmap, UINT bitmapGrand);
    // Moves the item with its children to the last place under parent (the base's paste and
    // drop in move mode); nothing when parent is the item itself.
    void DeplaceBranche(HTREEITEM item, HTREEITEM parent);
    // The base's handling of a dropped item inside this tree.
    void DeposeInterne();
    // True when the Delete key deletes the selected item in the tree itself.
    virtual bool IsSuppressionParTouche() const { return true; }
    void OnCopier();
    void OnCouper();
    void OnColler();
    void OnAnnuler();
    void OnNouveau();
    void OnRenommer();
    void OnRien() {}
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDebutGlisser(NMHDR* n, LRESULT* resultat);
    void OnDebutEdition(NMHDR* n, LRESULT* resultat);
    void OnFinEdition(NMHDR* n, LRESULT* resultat);
    void ArreteGlisser();
    DECLARE_MESSAGE_MAP()

    CImageList m_images;
    CImageList m_images_etat;
    std::vector<HTREEITEM> m_selection;
};
