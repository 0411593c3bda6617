#pragma once
// Asks how many machines (mode 1) or channels a synchronisation joins (688): 2 at least, no
// upper bound. A number typed is the start of the next arrow step; OK keeps the last step's.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsImages.h"

class CSynchroDlg : public CDialog {
    DECLARE_DYNAMIC(CSynchroDlg)
public:
    enum { IDD = 688, IDC_NUMERO = 2665, IDC_LIBELLE = 2829, IDC_FLECHES = 2831 };

    CSynchroDlg(int canal, int mode, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    int GetNombre() const { return m_nNombre; }
    int GetCanal() const { return m_nCanal; }

protected:
    void OnDeltaFleches(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int m_nCanal;
    int m_nMode;
    int m_nNombre = 2;
    NCBoutonsImages m_images;
};
