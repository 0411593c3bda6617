#pragma once
// The validation page of the stock and part dialogs: checks the current element's collision
// bodies, refacets or approximates them, and shows the progress of the repair, which its Stop
// button ends. The page is the progress window of the repair it runs.
#include "geometry/polyhedra/NCProgress.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"

class CObjetDlg;
class NCObjetElement;

class CBrutDlgValidation : public CDialog, public NCPolyTool::NCFenetreProgression {
public:
    enum {
        IDC_FACETTER = 3033,
        IDC_APPROX = 3034,
        IDC_VALIDE_COMPLET = 3035,
        IDC_STOP = 3115,
        IDC_GROUPE = 3031,
        IDC_ETAT = 3144,
        IDC_PROGRES_TEXTE = 3123,
        IDC_PROGRES = 3122,
    };
    // The stock's page starts at the default stock tolerance.
    explicit CBrutDlgValidation(CObjetDlg* pDialogue, bool brut = true);

    // Takes the element and its tolerance; whether it is valid.
    bool SetElement(NCObjetElement* element, float tolerance);
    // Runs the validation (a simple test only tests the bodies); whether it is valid.
    bool Valide(bool simple);
    void Rafraichit();
    void OnValideComplet();
    void OnFacetter();
    void OnApprox();
    bool IsValideElement() const { return m_bValide; }
    float GetTolerance() const { return m_fTolerance; }

    // The repair's progress: step in the low word, steps in the high word, percentage.
    void EnvoieMessage(UINT message, UINT wParam, int lParam) override;
    bool TraiteMessageEnAttente() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    void MontreProgression(bool montre);
    void Etat(const CString& texte);

    CObjetDlg* m_pDialogue;
    NCObjetElement* m_pElement = nullptr;
    float m_fTolerance = 0.0f;
    bool m_bValide = false;
    bool m_bRefacetise = false;
    bool m_bApproxime = false;
    CProgressCtrl m_progres;
};
