#pragma once
// The CAD-model page of a stock element: the model file taken from the user's models folder
// (local mode) or anywhere (other mode), its unit conversion, the CAD layers it keeps and the
// coordinate plane that places it. The fixture and part pages are the same page; the fixture
// page neither clears the element's check flags nor asks for the check after a rebuild.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "ui/setup/CElementFichierDlg.h"

class NCPiece;

class CElementBrutModeleDlg : public CElementFichierDlg {
public:
    enum {
        IDC_GROUPE = 1505,
        IDC_LOCAL = 1553,
        IDC_LISTE = 1552,
        IDC_AUTRE = 1554,
        IDC_CHEMIN = 1506,
        IDC_PARCOURIR = 1507,
        IDC_FILTRE_LIBELLE = 2855,
        IDC_FILTRE = 2859,
        IDC_COUCHES_LIBELLE = 1621,
        IDC_COUCHES = 1619,
        IDC_APPLIQUER = 1610,
        IDC_REPERES_LIBELLE = 1622,
        IDC_REPERES = 1620,
        IDC_UNITE = 2140,
    };
    explicit CElementBrutModeleDlg(CDefinitionObjetDlg* pDefinition);

    // The files of the models folder and its sub-folders matching the filter's patterns.
    void ListeModeles() { ListeFichiers(); }
    // Unit, layers and frames of the element's part, as stored.
    void RemplitListes();
    // Decodes the model at that path into the element's part; 1 when it took it. A file that
    // is missing or does not decode leaves the element on its previous file, with a warning.
    int ChargeModele(const CString& chemin);
    // After a new model: no layer taken, the first plane as reference, and the rebuild.
    void ModeleCharge();

    void OnAppliquerCouches();
    void OnSelChangeUnite();
    void OnSelChangeRepere();

    CListBox& GetCouches() { return m_couches; }
    CListBox& GetReperes() { return m_reperes; }

protected:
    CElementBrutModeleDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, bool verifie);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CString GetMotifs() const override;
    CString GetFiltre() const override;
    int ChargeFichier(const CString& chemin) override { return ChargeModele(chemin); }
    void FichierCharge() override { ModeleCharge(); }
    void ApresRafraichit(bool fichier) override;

    // The layers the model uses, those of the part's selection selected when asked.
    void RemplitCouches(NCPiece& piece, bool selection);
    // The named planes (each item's data is its plane index), then the manual frame.
    void RemplitReperes(NCPiece& piece);
    void SelectionneRepere(int indice);
    // The object dialog's tolerances, the check flags cleared and the geometry rebuilt.
    void Reconstruit();
    // The change report, then (stock and part) the check.
    void Signale(bool verifie);

    CComboBox m_unite;
    CListBox m_couches;
    CListBox m_reperes;
    const bool m_bVerifie;
};
