#pragma once
// The simulator's two developer dialogs, which no command opens. "Depug Export" (908) runs
// the collision construction test on the current plan's stock, steps through the faces of the
// test's mesh showing each one in the scenes, and runs the correction; it also shows the
// mesh's neighbour table after a preparation. "Search" (900) moves the plan's position to the
// next record of a chosen kind, and writes the current state dump or the channel statistics
// dump into the user's work folder.
#include <memory>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class NCGammeBrut;
class NCObjetDebug3D;
class NCTestCollisionConstruct;

class CDebugExportDlg : public CDialog {
public:
    enum {
        IDD = 908,
        IDC_PREC = 3026,
        IDC_SUIV = 3025,
        IDC_PREPARATION = 3027,
        IDC_EXECUTION = 3028,
        IDC_TEXTE = 2665
    };

    // The first stock element of the current plan, if any.
    explicit CDebugExportDlg(CWnd* parent = nullptr);
    ~CDebugExportDlg() override;

    void OnPrec() {}
    void OnSuiv();
    void OnPreparation();
    void OnExecution();

    NCGammeBrut* GetBrut() const { return m_pBrut; }
    int GetFace() const { return m_nFace; }
    NCTestCollisionConstruct* GetTest() const { return m_pTest.get(); }
    NCObjetDebug3D* GetObjetDebug() const { return m_pDebug; }
    // The result of the last execution (false before any).
    bool IsExecutionReussie() const { return m_bExecution; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void AfficheIndiceFace();

    NCGammeBrut* m_pBrut = nullptr;
    int m_nFace = 0;
    std::unique_ptr<NCTestCollisionConstruct> m_pTest;
    // Owned by the object attribute of the plan's state that shows it.
    NCObjetDebug3D* m_pDebug = nullptr;
    bool m_bExecution = false;
};

class CDebugSearchDlg : public CDialog {
public:
    enum { IDD = 900, IDC_SUIVANT = 2978, IDC_GENRE = 2979, IDC_ETAT = 2980, IDC_STATISTIQUES = 2981 };

    explicit CDebugSearchDlg(CWnd* parent = nullptr);
    ~CDebugSearchDlg() override;

    BOOL OnInitDialog() override;
    // The plan's position moves to the next record of the chosen kind (never the current
    // one); nothing without a choice or such a record.
    void OnSuivant();
    // The dumps, each written anew into its file of the work folder; false when it failed.
    bool OnEtatCourant();
    bool OnStatistiques();
    static CString GetFichierEtat();
    static CString GetFichierStatistiques();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CComboBox m_genre;
};
