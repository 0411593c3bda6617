#pragma once
// The plan tree of the plan window: one item a shown element of the plan, in plan order, the
// machine, channel and synchronisation groups of a multi-machine plan nested as branches;
// each item carries its element and a state icon (in use and loaded, in use and not loaded,
// not in use). The tree is rebuilt whole from the plan after every change.
#include "ui/controls/NCTreeCtrl.h"

class CGammeViewTree;
class NCAttribut;
class NCGamme;
class NCGammeElement;

class CTreeGamme : public NCTreeCtrl {
    DECLARE_DYNCREATE(CTreeGamme)
public:
    CTreeGamme();
    ~CTreeGamme() override;

    void SetGamme(NCGamme* gamme)
    {
        m_gamme = gamme;
        m_objet_surligne = nullptr;
    }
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
    // The image of a shown type, -1 for a type the tree does not show; and back (0 for none).
    static int GetImageType(int type);
    static int GetTypeImage(int image);
    static bool IsAffiche(int type) { return GetImageType(type) >= 0; }
    // The label of an element in the tree.
    static CString GetLibelle(NCGamme& gamme, NCGammeElement& element);
    using NCTreeCtrl::GetLibelle;

    void Remplit() override { RemplitGamme(m_gamme); }
    // The plan tree's own images, large with the preference "Grandes Icones pour les arbres".
    void CreeImages() override;

    // ---- selection link with the scene (CTreeGammeSelection.cpp) ----
    // The scene object that stands for the element highlighted (a machine: its reference
    // entity);
    // an element without one clears the highlight. The tree's selection is left as it is.
    void SelectionneElement(NCGammeElement* element);
    // The object highlighted in every scene view, the others not (none clears them all); with
    // selectionner, the item of its element becomes the selection (none deselects).
    void SelectionneObjet(NCAttribut* objet, bool selectionner);
    NCAttribut* GetObjetSurligne() const { return m_objet_surligne; }
    // The program items whose toolpath is hidden drawn tinted, when the current plan has
    // several ISO programs; the others drawn plain. Called after the flags changed.
    void MetAJourTeintes();
    // The tint of a picture's pixels other than the background's: red pulled towards the
    // background's red.
    static BYTE RougeTeinte(BYTE rouge, BYTE fond) { return BYTE((fond + ((fond + ((fond + rouge) >> 1)) >> 1)) >> 1); }

    // ---- editing (CTreeGammeEdition.cpp) ----
    // One entry dropped from the palette or the user tree (kind: the plan-tree image of its
    // element type): the element, or the synchronisation group, inserted at the target's
    // place and its dialog shown; true when an element was inserted and kept.
    bool DeposeTexte(CString texte, int kind, HTREEITEM cible, bool reinitialiser, bool rafraichir) override;
    bool PeutGlisser(HTREEITEM item) override { return GetPositionItem(item) >= 0; }
    bool PeutDeposer(HTREEITEM source, HTREEITEM cible) override;
    void FinGlisser(UINT nFlags, int x, int y) override;
    // A drag inside the tree ended on the target: the element (or its group) copied right
    // after it, or moved just before it; true when the plan changed.
    bool DeposeDansGamme(HTREEITEM source, HTREEITEM cible, bool copie);
    // The menu of the selected element's kind, its commands sent to the plan pane.
    void AfficheMenu(UINT nFlags, int x, int y) override;
    // After a change: the plan reloaded by its document and marked modified (when the tree
    // lies in the plan pane), then the tree rebuilt.
    void RafraichitArbre(bool reinitialiser, int option, bool recharger);

    // The insertion rules of a type dropped on the target; a refusal shows [9,2,3,4].
    bool ValideInsertion(int type, HTREEITEM cible) const;
    // The channels of the machine in force at the target: 0 without a machine, 1 for one
    // not loaded.
    int NbCanauxMachine(HTREEITEM cible) const;
    // The position of the last begin marker before the target not closed by its end; -1.
    int GroupeOuvert(HTREEITEM cible, int debut, int fin) const;
    // A machine element is in force before the target (before the plan's end for none):
    // the last one, forgotten at every machine begin or end marker.
    bool MachineEnVigueur(HTREEITEM cible) const;
    // The number of plan elements the item stands for: a whole group for a begin marker.
    int TailleGroupe(HTREEITEM item) const;
    // n machine (or channel) groups, numbered from 1, after the begin marker at position,
    // then the synchronisation's end marker: the last element inserted.
    NCGammeElement* CreeGroupesMachines(int n, int position);
    NCGammeElement* CreeGroupesCanaux(int n, int position);
    // Every machine element of the plan loaded and placed again, in order.
    static void MetAJourMachines(NCGamme* gamme);
    // The Delete key on the selected item: its element, or its whole group, removed from the
    // plan after the plan's check; true when removed.
    bool SupprimeSelection();

protected:
    bool IsSuppressionParTouche() const override { return false; }
    // A click on an item highlights its element's object; a click beside every item
    // deselects and clears the highlight. Ignored without a current plan.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void PrepareImage(HTREEITEM hItem, QImage& image) override;
    // Whether an item is drawn tinted: a program whose toolpath is hidden, in a current plan
    // of several ISO programs.
    bool IsTeinte(HTREEITEM item) const;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM ChercheDans(HTREEITEM item, const NCGammeElement* element) const;
    // The plan position a target stands for: its element's, or the plan's count for none.
    int PositionCible(HTREEITEM cible) const;
    // One element inserted at the place of a drop on the target (first in a machine or
    // channel group, before the target, or at the end); its position, -1 when none.
    int InsereA(const CString& nom, int type, HTREEITEM cible);
    // The last machine element before the position (after the position debut when >= 0).
    NCGammeElement* DerniereMachine(int debut, int fin, bool oublieAuxMarqueurs) const;
    // The conditions of the menu's entries: several ISO programs (a), a computed state and no
    // run (b), an active turning stock (c), a drawn stock object (d), a run of engine kind 1 (e).
    bool ConditionMenu(char condition, NCGammeElement* element) const;

    NCGamme* m_gamme = nullptr;
    CGammeViewTree* m_editeur = nullptr;
    // The scene object highlighted from the tree or the scene; not owned.
    NCAttribut* m_objet_surligne = nullptr;
};
