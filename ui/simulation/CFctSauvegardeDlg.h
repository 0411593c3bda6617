#pragma once
// The save element's dialog (497): the stock whose machined body it writes, the file name
// (without folder or extension) and the format. The kit's cut engines write binary STL only.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsImages.h"

class NCGamme;
class NCGammeSauvegarde;

class CFctSauvegardeDlg : public CDialog {
    DECLARE_DYNAMIC(CFctSauvegardeDlg)
public:
    enum {
        IDD = 497,
        IDC_LIBELLE_NOM = 1930,
        IDC_GROUPE = 1931,
        IDC_LISTE = 1932,
        IDC_NOM = 1933,
        IDC_STL = 2333,
        IDC_INTERNE = 2334,
        IDC_TOURNAGE = 2335,
    };

    CFctSauvegardeDlg(NCGamme* gamme, int position, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    NCGamme* m_pGamme;
    NCGammeSauvegarde* m_pElement;
    NCBoutonsImages m_images;
};
