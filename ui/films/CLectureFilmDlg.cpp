/*
 * Fills the playback dialog from the image settings, keeps its controls consistent while the user
 * edits, and writes the values back on OK. The message map sends clicks on the check box to
 * OnChaqueNieme and edits of the delay to OnChangeDelai; OnInitDialog also calls OnChaqueNieme
 * itself so that the n edit starts enabled or greyed as the box says. The settings object is only
 * borrowed, and with a null one nothing is loaded or stored.
 */
#include "ui/films/CLectureFilmDlg.h"

#include <cmath>

#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CLectureFilmDlg, CDialog)

BEGIN_MESSAGE_MAP(CLectureFilmDlg, CDialog)
ON_BN_CLICKED(CLectureFilmDlg::IDC_CHAQUE_NIEME, OnChaqueNieme)
ON_EN_CHANGE(CLectureFilmDlg::IDC_DELAI, OnChangeDelai)
END_MESSAGE_MAP()

CLectureFilmDlg::CLectureFilmDlg(NCImageParam* images, CWnd* pParent) : CDialog(IDD, pParent), m_pImages(images) {}

BOOL CLectureFilmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgLectureFilm::GROUPE, MsgLectureFilm::LECTURE_FILM, 0));
    EcritTextes(
        *this,
        {{IDC_CHAQUE_NIEME, 2, MsgLectureFilm::GROUPE, MsgLectureFilm::MONTRER_IMAGE, 0},
         {IDC_LIBELLE_NIEME, 2, MsgLectureFilm::GROUPE, MsgLectureFilm::MONTRER_IMAGE, MsgLectureFilm::IMAGES},
         {IDC_LIBELLE_DELAI, 2, MsgLectureFilm::GROUPE, MsgLectureFilm::DELAI_ENTRE_DEUX_IMAGES, 0},
         {IDC_UNITE_DELAI, 2, MsgLectureFilm::GROUPE, MsgLectureFilm::DELAI_ENTRE_DEUX_IMAGES, MsgLectureFilm::MS},
         {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
         {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    // Both controls are attached first, because the spin is then linked to m_delai and the stored
    // delay is written through it.
    m_delai.SubclassDlgItem(IDC_DELAI, this);
    m_spin.SubclassDlgItem(IDC_SPIN_DELAI, this);
    m_spin.SetEdit(&m_delai);
    m_spin.SetRangeValeurs(0.0f, 10000.0f);
    m_spin.SetPasValeur(100.0f);
    // A range of its own that rises, so that the up arrow raises the delay.
    m_spin.SetRange32(0, 10000);
    if (m_pImages) {
        m_delai.SetValeur(float(m_pImages->GetDelai()));
        EcritEntierControle(*this, IDC_NIEME, int(m_pImages->GetValeurPasImage()));
        CocheControle(*this, IDC_CHAQUE_NIEME, m_pImages->IsPasImage());
    }
    OnChaqueNieme();
    return TRUE;
}

void CLectureFilmDlg::OnChaqueNieme() { ActiveControle(*this, IDC_NIEME, IsCoche(*this, IDC_CHAQUE_NIEME)); }

void CLectureFilmDlg::OnChangeDelai()
{
    // A negative delay is turned into its absolute value as it is typed.
    if (m_bCorrection || !m_delai.GetSafeHwnd()) return;
    const CString texte = TexteControle(*this, IDC_DELAI);
    // A lone "-" is left in place so that the digits can follow; "-40" becomes "40".
    if (texte.IsEmpty() || texte[0] != '-' || texte.GetLength() < 2) return;
    // Setting the text can raise EN_CHANGE again; the flag makes that nested call return at once.
    m_bCorrection = true;
    SetDlgItemText(IDC_DELAI, texte.Mid(1));
    m_bCorrection = false;
}

void CLectureFilmDlg::OnOK()
{
    if (m_pImages) {
        const int n = LitEntierControle(*this, IDC_NIEME);
        // 0 matches neither branch and keeps the stored step; -2 stores 1 and 3 stores 3.
        if (n < 0)
            m_pImages->SetValeurPasImage(1);
        else if (n > 0)
            m_pImages->SetValeurPasImage(unsigned(n));
        m_pImages->SetPasImage(IsCoche(*this, IDC_CHAQUE_NIEME));
        const float delai = m_delai.GetValeur();
        // The setting is unsigned, so a negative value becomes 0 before the conversion.
        m_pImages->SetDelai(delai < 0.0f ? 0u : unsigned(std::lround(delai)));
    }
    CDialog::OnOK();
}
