#pragma once
// The display-parameter dialog of a plan element: modeless, one tab page a colour of the
// element (a part, fixture or stock one, the floor two, the tool library four). The pages
// apply their changes at once; OK keeps them and saves the element's object file, Cancel
// gives the element back the colours it had when the dialog opened. Either ends the dialog
// through the application, which forgets and destroys it.
#include <memory>
#include <vector>

#include "core/colours/NCCouleur.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CTabCtrl.h"
#include "ui/controls/NCBoutonsImages.h"

class CSceneDlgCouleur;
class CSceneDlgVueTournage;
class NCGammeElement;

class CSceneDlgParam : public CDialog {
public:
    enum { IDD = 408, IDC_ONGLETS = 1372, IDC_TAB = 1373 };

    CSceneDlgParam(NCGammeElement* element, int page, CWnd* parent = nullptr);
    ~CSceneDlgParam() override;

    // Modeless, on the template, under the parent given.
    BOOL Cree();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    NCGammeElement* GetElement() const { return m_pElement; }
    int GetNombrePages() const { return int(m_pages.size()); }
    CSceneDlgVueTournage* GetPageTournage() const { return m_pTournage.get(); }
    CSceneDlgCouleur* GetPage(int i) const { return m_pages[size_t(i)]; }
    // The page shown.
    void ChoisitPage(int i);
    int GetPageActive() const { return m_onglets.GetCurSel(); }

    // The colours the element's pages start from, in page order (count 1, 2 or 4 by kind; none
    // for a kind without pages).
    static std::vector<NCCouleur> CouleursElement(NCGammeElement* element);

protected:
    void OnChangeOnglet(NMHDR* pNMHDR, LRESULT* pResult);
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    void Termine();

    NCGammeElement* m_pElement;
    int m_nPageInitiale;
    CWnd* m_pParent;
    CTabCtrl m_onglets;
    std::vector<CSceneDlgCouleur*> m_pages;
    std::vector<NCCouleur> m_sauvees;
    // The turning page of a stock with a turning state, after the colour pages.
    std::unique_ptr<CSceneDlgVueTournage> m_pTournage;
    NCBoutonsImages m_images;
};
