#pragma once
// The toolkit's toolbar customisation: a property sheet with the toolbars page (the frame's
// toolbars, shown or hidden by their check boxes and renamed; a new one named in
// SECNewToolBar; a bar's default buttons back; tooltips, large buttons, cool look) and the
// commands page (the buttons by category, each dragged with the mouse onto a toolbar of the
// frame). Both work on the frame through SECGestionBarres; a change shows at once, the three
// options at OK.
#include <memory>
#include <vector>

#include <QIcon>

#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"

class CToolBar;

// What the customisation asks of its frame.
class SECGestionBarres {
public:
    virtual ~SECGestionBarres() = default;
    // The toolbars the user may customise, in order.
    virtual std::vector<CToolBar*> GetBarres() = 0;
    // A new empty toolbar of that name, shown; null when it cannot be made.
    virtual CToolBar* CreeBarre(const CString& nom) = 0;
    // The button of a command put into a toolbar before the button at that index (-1: at its
    // end); false when the bar holds that command already.
    virtual bool AjouteBouton(CToolBar& barre, UINT commande, int position) = 0;
    // The bar's default buttons back (a bar of the user's has none).
    virtual void ReinitialiseBarre(CToolBar& barre) = 0;
    virtual void MontreBarre(CToolBar& barre, bool montre) = 0;
    virtual void RenommeBarre(CToolBar& barre, const CString& nom) = 0;
    // The picture of a command's button (a null icon when it has none) and its description.
    virtual QIcon IconeCommande(UINT commande) = 0;
    virtual CString DescriptionCommande(UINT) { return CString(); }
    struct Options {
        bool bulles = true;
        bool grandes = false;
        bool relief = true;
    };
    virtual Options GetOptions() = 0;
    virtual void SetOptions(const Options& options) = 0;
};

// Names a new toolbar; OK with an empty name keeps it open.
class SECNewToolBar : public CDialog {
public:
    enum { IDD = 20512, IDC_LIBELLE = 1066, IDC_NOM = 1067, IDC_AIDE = 57670 };
    explicit SECNewToolBar(CWnd* pParent = nullptr);
    CString m_sNom;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};

class SECToolBarsPage : public CPropertyPage {
public:
    enum {
        IDD = 20513,
        IDC_LIBELLE_LISTE = 1062,
        IDC_BARRES = 43096,
        IDC_LIBELLE_NOM = 43097,
        IDC_NOUVELLE = 43098,
        IDC_NOM = 43099,
        IDC_REINITIALISE = 43100,
        IDC_BULLES = 43101,
        IDC_GRANDES = 43103,
        IDC_RELIEF = 43104,
    };
    explicit SECToolBarsPage(SECGestionBarres* gestion);
    CListCtrl& GetListe() { return m_liste; }
    // The bar of the list's selected row, null when none.
    CToolBar* GetBarreChoisie();
    // New: the naming dialog, then the bar made, listed and chosen.
    void NouvelleBarre();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;
    // The naming dialog of a new bar (the program's gives it its texts).
    virtual std::unique_ptr<SECNewToolBar> CreeDialogueNom() { return std::make_unique<SECNewToolBar>(this); }
    void Remplit(CToolBar* choisie);

    SECGestionBarres* m_pGestion;
    CListCtrl m_liste;
    std::vector<CToolBar*> m_barres;
    bool m_bRemplissage = false;
};

class SECToolBarCmdPage : public CPropertyPage {
public:
    enum {
        IDD = 20509,
        IDC_CONSIGNE = 43093,
        IDC_CATEGORIES = 43094,
        IDC_BOUTONS = 43095,
        IDC_DESCRIPTION = 43092,
        IDC_LIBELLE_CATEGORIES = 1063,
        IDC_LIBELLE_BOUTONS = 1064,
        IDC_LIBELLE_DESCRIPTION = 1065,
    };
    explicit SECToolBarCmdPage(SECGestionBarres* gestion);
    ~SECToolBarCmdPage() override;
    // A category of buttons, listed in the order given (0 is a separator, not shown).
    void AjouteCategorie(const CString& nom, const std::vector<UINT>& commandes);
    CListBox& GetCategories() { return m_categories; }
    // The window of the chosen category's buttons, a button's cell in it, and its command.
    CWnd* GetZoneBoutons() const;
    CRect GetCelluleBouton(int n) const;
    const std::vector<UINT>& GetBoutonsCategorie() const;
    // A button let go at that screen point: put into the toolbar found there (false: none).
    bool Depose(UINT commande, POINT ecran);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void MontreCategorie(int n);

    class Zone;
    SECGestionBarres* m_pGestion;
    CListBox m_categories;
    std::vector<std::pair<CString, std::vector<UINT>>> m_listes;
    std::unique_ptr<Zone> m_pZone;
};

class SECToolBarSheet : public CPropertySheet {
public:
    explicit SECToolBarSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr);
};
