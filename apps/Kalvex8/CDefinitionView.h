#pragma once
// The element definition panel under the 3-D preview: it shows the definition of the element
// the user selected (a straight piece or an arc) in one of two panes, or an empty pane, and
// lets the user type its coordinates and dimensions. The panes share how values are shown and
// taken (DefinitionPane).
#include "platform/ui/CDialog.h"
#include "platform/ui/CFormView.h"

namespace kalvex {

class CDefinitionViewCirculaire;
class CDefinitionViewLineaire;
class Kalvex8Doc;

// What the line and arc panes share: the document, the display and reading of values, Enter
// moving to the next control.
class DefinitionPane : public CDialog {
public:
    explicit DefinitionPane(UINT modele) : CDialog(modele) {}
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // A field left holding no finite figure changes nothing: the pane shows the selection again.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The pane filled from the document's selection.
    virtual void RemplitSelection() = 0;
    // After a change of the geometry: the 3-D preview and the dimensions rebuilt, the pane
    // refilled, every view redrawn.
    void Actualise();

protected:
    Kalvex8Doc* Document() const;
    // The value rounded to the preferences' decimals, without trailing zeros.
    void EcritValeur(int id, float valeur);
    // The edit's text as a number (0 when it is not one).
    float LitValeur(int id) const;
    void Active(std::initializer_list<int> ids, bool actif);
    // The labels: the catalogue texts and the axis names of the preferences.
    void EcritLibelles(int a);
    // Every view of the document redraws.
    void RedessineVues();
    // An undo step recorded, the pane refilled.
    void Etape();
};

class CDefinitionViewNoElement : public CDialog {
public:
    CDefinitionViewNoElement() : CDialog(182) {}
};

class CDefinitionView : public CFormView {
    DECLARE_DYNCREATE(CDefinitionView)
public:
    enum { PANNEAU_VIDE = 0, PANNEAU_LINEAIRE = 1, PANNEAU_CIRCULAIRE = 2 };

    CDefinitionView();
    ~CDefinitionView() override;

    void OnInitialUpdate() override;
    void CreePanneaux();
    void CachePanneaux(const CDialog* sauf = nullptr);
    void AffichePanneau(int sorte);
    void MetAJour();
    // The document's lock of the shared end of two neighbours: relation 1 the start, 2 the end.
    void BloqueExtremite(bool arc, int relation);
    int GetTypePanneau() const { return m_typePanneau; }
    CDefinitionViewLineaire& GetLineaire() { return *m_pLineaire; }
    CDefinitionViewCirculaire& GetCirculaire() { return *m_pCirculaire; }
    CDefinitionViewNoElement& GetVide() { return *m_pVide; }
    Kalvex8Doc* GetDocumentProfil() const;

private:
    int m_typePanneau = PANNEAU_VIDE;
    CDefinitionViewLineaire* m_pLineaire;
    CDefinitionViewCirculaire* m_pCirculaire;
    CDefinitionViewNoElement* m_pVide;
};

} // namespace kalvex
