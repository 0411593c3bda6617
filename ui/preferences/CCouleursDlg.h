#pragma once
// What the four colour pages of the preferences share: for each palette entry a page edits,
// a label, a colour well button and a copy of the entry taken when the page is built. A
// colour chosen in a well goes into the copy; the sheet's OK asks the page for each entry.
// No page writes the palette itself.
#include <memory>
#include <vector>

#include "core/colours/NCCouleurBase.h"
#include "platform/ui/CPropertyPage.h"

class NCColorButton;
class NCPreferenceLib;

class CCouleursDlg : public CPropertyPage {
public:
    struct Entree {
        int libelle;   // label control
        int bouton;    // colour button control
        int index;     // palette entry
        int cle[4];    // label text
        bool popup;    // the well's material popup
        bool textures; // that popup offers textures
    };

    CCouleursDlg(UINT idd, NCPreferenceLib* preferences, std::vector<Entree> entrees);
    ~CCouleursDlg() override;

    BOOL OnInitDialog() override;
    // The page's copy for a palette index; black with coefficients 0.7, 0.5, 0.3 and 50 for
    // an index the page does not edit.
    NCCouleurBase GetCouleur(int index) const;
    const std::vector<Entree>& GetEntrees() const { return m_entrees; }
    // The well of a palette index, null when the page has none.
    NCColorButton* GetBouton(int index);

protected:
    // Every copy takes its well's colour and material (a colour chosen keeps the material; the
    // material popup changes it).
    LRESULT OnCouleurChoisie(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::vector<Entree> m_entrees;
    std::vector<NCCouleurBase> m_couleurs;
    std::vector<std::unique_ptr<NCColorButton>> m_boutons;
};
