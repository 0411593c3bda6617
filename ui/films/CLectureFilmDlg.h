#pragma once
// The playback settings of a film (dialog 680): the delay between two images, and whether
// only every n-th image is shown. It edits the simulation element's image settings in place
// on OK; Cancel changes nothing.
#include "platform/ui/CDialog.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"

class NCImageParam;

class CLectureFilmDlg : public CDialog {
    DECLARE_DYNAMIC(CLectureFilmDlg)
public:
    enum {
        IDD = 680,
        IDC_CHAQUE_NIEME = 2801,
        IDC_NIEME = 2802,
        IDC_LIBELLE_NIEME = 2803,
        IDC_DELAI = 2804,
        IDC_SPIN_DELAI = 2805,
        IDC_LIBELLE_DELAI = 2806,
        IDC_UNITE_DELAI = 2807,
    };

    CLectureFilmDlg(NCImageParam* images, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnChaqueNieme();
    void OnChangeDelai();
    DECLARE_MESSAGE_MAP()

private:
    NCImageParam* m_pImages;
    CNumEdit m_delai;
    CNumSpinCtrl m_spin;
    bool m_bCorrection = false;
};
