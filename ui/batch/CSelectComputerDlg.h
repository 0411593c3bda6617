#pragma once
// The computer picker (890): the folders ("domains") of the network and their computers. On
// this platform the network is the Slurm cluster: its partitions are the folders and their
// nodes the computers, as sinfo lists them. The caller reads the selection after an OK.
#include <memory>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/CSizer.h"

// One selected row: the computer and the folder that holds it.
struct CSelectedComputer {
    CString ordinateur;
    CString domaine;
};

// The network's folders and computers (the cluster's partitions and nodes).
class CSelectComputerNetwork {
public:
    virtual ~CSelectComputerNetwork() = default;
    // Appends the folders' names; false when the network cannot be walked.
    virtual bool GetDomainNames(std::vector<CString>& noms);
    // Appends the computers of the folder (none for an unknown one); false on failure.
    virtual bool GetComputerNames(const CString& domaine, std::vector<CString>& noms);
    // This computer's name.
    virtual CString GetNomLocal();
};

class CSelectComputerDlg : public CDialog {
    DECLARE_DYNAMIC(CSelectComputerDlg)
public:
    enum { IDD = 890, IDC_LISTE = 2957, IDC_DOMAINES = 2958, IDC_LIBELLE = 2959 };

    // reseau: the network walked (null: the cluster's).
    explicit CSelectComputerDlg(CWnd* pParent = nullptr, std::unique_ptr<CSelectComputerNetwork> reseau = nullptr,
                                bool simple = true, bool sansTous = true);
    ~CSelectComputerDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const std::vector<CSelectedComputer>& GetSelection() const { return m_selection; }
    CListCtrl& GetListe() { return m_liste; }
    CComboBox& GetDomaines() { return m_domaines; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeDomain();
    void OnDropDownDomain();
    // Every change of the list's rows: the selection and OK follow it.
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    void OnSizing(UINT fwSide, LPRECT pRect);
    DECLARE_MESSAGE_MAP()

private:
    void InitSizers();
    void InitList();
    void InitDomains();
    void FillComputerList(const CString& domaine);
    void MetsAJourSelection();

    CListCtrl m_liste;
    CComboBox m_domaines;
    std::vector<CSelectedComputer> m_selection;
    bool m_bSimple;
    bool m_bSansTous;
    int m_nLigneLocale = 0;
    int m_nDomaineLocal = 0;
    std::vector<CString> m_domainesNoms;
    std::vector<CString> m_ordinateurs;
    std::unique_ptr<CSelectComputerNetwork> m_pReseau;
    std::unique_ptr<CSizerCollection> m_pRegles;
};
