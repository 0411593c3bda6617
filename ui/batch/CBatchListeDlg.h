#pragma once
// The plans of every user's batch (598), with add and remove: one list of all entries, each
// with its owner; nothing is written before OK, which saves every user's batch plan.
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/NCBitmapButton.h"

class CBatchListeDlg : public CDialog {
    DECLARE_DYNAMIC(CBatchListeDlg)
public:
    enum {
        IDD = 598,
        IDC_LISTE = 2449,
        IDC_CADRE = 2450,
        IDC_LIBELLE = 2451,
        IDC_SUPPRIMER = 2452,
        IDC_AJOUTER = 2453,
    };

    // The entries of every user's batch plan, in the users' order.
    explicit CBatchListeDlg(CWnd* pParent = nullptr);
    ~CBatchListeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The plans chosen to add, as the current user's, in order: a path that is not an
    // existing ".ovn" file is skipped, one listed already (any user's, same text) is said and
    // skipped. True when one was added.
    bool AjoutePlans(const std::vector<CString>& chemins);
    // Every user's batch plan written from the list, each through a temporary file renamed
    // into place; a user whose file cannot be written is said and the others still saved.
    // True when every file was written.
    bool EnregistreBatchs();

    // The entries: plan paths and their owners, at the same positions.
    std::vector<CString> GetPlans();
    const std::vector<CString>& GetProprietaires() const { return m_proprietaires; }
    CListCtrl& GetListe() { return m_liste; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAjouter();
    void OnSupprimer();
    DECLARE_MESSAGE_MAP()

private:
    void RemplitListe();
    // The plan is listed already, any user's.
    bool IsListe(const CString& chemin);

    NCBitmapButton m_ajouter, m_supprimer, m_ok, m_annuler;
    CStatic m_libelle;
    CListCtrl m_liste;
    NCGamme m_gamme;
    std::vector<CString> m_proprietaires;
};
