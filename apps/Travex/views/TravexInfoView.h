#pragma once
// The information pane of the machine builder: two tabs, the data of the entity shown last,
// and the construction geometry (points and edges picked on the machine or built by the
// point and edge dialogs), which the machine view's scene draws and picks among and the
// dialogs take their coordinates from.
#include <vector>

#include "apps/Travex/views/NCInfoWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/SECTabWnd.h"
#include "scene/objects/NCObjetArete.h"

class NCMachineEntite;

namespace travex {

struct NCSelectionPiquee;

class TravexInfoView : public CView {
    DECLARE_DYNCREATE(TravexInfoView)
public:
    enum { ID_ONGLETS = 0xE900, ID_TEXTE = 100001, ID_LISTE = 100002 };

    TravexInfoView();
    ~TravexInfoView() override;

    void AfficheEntite(NCMachineEntite* entite);
    // Shows the remembered entity again when it is the argument (or the argument is null) and
    // still belongs to the machine.
    void RafraichitEntite(NCMachineEntite* entite);
    NCMachineEntite* GetEntiteAffichee() const { return m_pEntite; }
    // An object at the picked coordinates (within 0.001; an edge in either direction), or a
    // new one appended when none matches or nouveau is set.
    NCObjetSelection* TrouveOuCreeSelection(const NCSelectionPiquee& donnees, bool nouveau);
    void SupprimeSelection(NCObjetSelection* objet);
    void SupprimeSelection(int i);
    void SupprimeTout();
    // Every object deleted, the entity text emptied.
    void Reinitialise();
    // The block of a point (2 lines) or an edge (4 lines).
    static CString TexteSelection(const NCSelectionPiquee& donnees);
    // The object of a line of the selection tab; -1 past the text.
    int ObjetDeLigne(int ligne) const;
    // Selects object i (-1 none): marked in the views and in the list.
    void SelectionneObjet(int i);

    NCListeObjetSelection& GetObjets() { return m_objets; }
    const std::vector<CString>& GetTextes() const { return m_textes; }
    int GetIndiceSelection() const { return m_nSelection; }
    NCInfoWnd& GetFenetreTexte() { return m_texte; }
    NCInfoWnd& GetFenetreListe() { return m_liste; }
    SECTabWnd& GetOnglets() { return m_onglets; }
    int GetOngletActif() const { return m_nOnglet; }
    void ActiveOnglet(int i);

    void OnDraw(CDC*) override {}

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnBasculeAffiche();
    void OnSeule();
    void OnMontreTout();
    void OnCacheTout();
    void OnSupprime();
    void OnSupprimeTout();
    DECLARE_MESSAGE_MAP()

private:
    void RafraichitListe();
    void AfficheTous(bool affiche);

    SECTabWnd m_onglets;
    NCInfoWnd m_texte;
    NCInfoWnd m_liste;
    NCListeObjetSelection m_objets;
    std::vector<CString> m_textes;
    int m_nSelection = -1;
    NCMachineEntite* m_pEntite = nullptr;
    bool m_bSurvolPique = false;
    int m_nOnglet = 0;
};

} // namespace travex
