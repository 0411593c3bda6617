/*
 * Lets the user choose the cutter's shape and shows that shape's dimensions in a shared frame. The
 * table from GetFormes links button, type code and sub-dialog, and both directions use it: a click
 * goes through ChangeForme, which has the host change the tool, and a tool's type goes through
 * MetAJourForme and AfficheForme to the display. The 2-D CAD sub-dialog is held apart from the
 * others and so has its own steps. The tool pointer is borrowed from the host and fetched again by
 * GetOutil before use.
 */
#include "ui/tools/COutilsDlgDefinition.h"

#include "platform/ui/CButton.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFraiseCAO2DDlg.h"
#include "ui/tools/CFraiseFormeDlg.h"
#include "ui/tools/CFraiseProfilDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

// The table is built at the first call and then shared. In the drill's row, button 1343 makes type
// 2 and shows dialog 327. A new shape needs a row here and a sub-dialog with that id in the
// constructor.
const std::vector<COutilsDlgDefinition::Forme>& COutilsDlgDefinition::GetFormes()
{
    static const std::vector<Forme> formes = {
        {1341, 2, MsgForme::GROUPE, MsgForme::STANDARD, 0, 1, 330},
        {1343, 2, MsgForme::GROUPE, MsgForme::FORET, 0, 2, 327},
        {1347, 2, MsgForme::GROUPE, MsgForme::TARAUD, 0, 3, 371},
        {1349, 2, MsgForme::GROUPE, MsgForme::CHANFREIN, 0, 6, 368},
        {1359, 2, MsgForme::GROUPE, MsgForme::APT, 0, 7, 369},
        {1344, 2, MsgForme::GROUPE, MsgForme::TEXTE_3_TAILLES, 0, 8, 370},
        {1362, 2, MsgForme::GROUPE, MsgForme::CONIQUE, 0, 9, 367},
        {1348, 2, MsgForme::GROUPE, MsgForme::PLAQUETTE, 0, 13, 373},
        {1350, 2, MsgForme::GROUPE, MsgForme::PROFIL, 0, 10, 20514},
        {1355, 2, MsgForme::GROUPE, MsgForme::CAO_2D, 0, 11, 20515},
    };
    return formes;
}

COutilsDlgDefinition::COutilsDlgDefinition()
{
    // In the order of creation: 3-D, APT, chamfer, conical, drill, insert, standard, tap,
    // profile.
    m_formes.push_back(std::make_unique<CFraise3TDlg>());
    m_formes.push_back(std::make_unique<CFraiseApt5Dlg>());
    m_formes.push_back(std::make_unique<CFraiseChanfreinDlg>());
    m_formes.push_back(std::make_unique<CFraiseConiqueDlg>());
    m_formes.push_back(std::make_unique<CFraiseForetDlg>());
    m_formes.push_back(std::make_unique<CFraisePlaquetteDlg>());
    m_formes.push_back(std::make_unique<CFraiseStandardDlg>());
    m_formes.push_back(std::make_unique<CFraiseTaraudDlg>());
    m_formes.push_back(std::make_unique<CFraiseProfilDlg>());
    m_pCAO2D = std::make_unique<CFraiseCAO2DDlg>(0);
}

// Defined here and not in the header, where the sub-dialog classes are just declared: the
// unique_ptr members need the full types to delete them.
COutilsDlgDefinition::~COutilsDlgDefinition() = default;

BOOL COutilsDlgDefinition::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_GROUPE, GetMessage(2, MsgForme::GROUPE, MsgForme::FORME, 0));
    for (const Forme& f : GetFormes()) SetDlgItemText(f.bouton, GetMessage(f.a, f.b, f.c, f.d));
    CRect cadre;
    if (CWnd* c = GetDlgItem(IDC_CADRE)) {
        c->GetWindowRect(&cadre);
        // MoveWindow places a child in its parent's client coordinates, while GetWindowRect gives
        // screen ones.
        ScreenToClient(&cadre);
    }
    for (auto& forme : m_formes) {
        // A sub-dialog whose creation fails is passed over and keeps a null window handle, which
        // is why the later code tests m_hWnd before showing or hiding.
        if (!forme->Create(forme->GetIDD(), this)) continue;
        forme->MoveWindow(&cadre);
        forme->ShowWindow(SW_SHOW);
    }
    if (m_pCAO2D->Create(CFraiseCAO2DDlg::IDD, this)) {
        m_pCAO2D->MoveWindow(&cadre);
        m_pCAO2D->ShowWindow(SW_HIDE);
    }
    MetAJour();
    return TRUE;
}

// Searches the dimension sub-dialogs alone: the id of the 2-D CAD one gives null.
CFraiseFormeDlg* COutilsDlgDefinition::GetForme(UINT dialogue) const
{
    for (const auto& f : m_formes)
        if (f->GetIDD() == dialogue) return f.get();
    return nullptr;
}

// IsWindowVisible also takes the parents into account, so the result is null while the page itself
// is hidden, and also while the 2-D CAD sub-dialog has the frame.
CFraiseFormeDlg* COutilsDlgDefinition::GetFormeAffichee() const
{
    for (const auto& f : m_formes)
        if (f->m_hWnd && f->IsWindowVisible()) return f.get();
    return nullptr;
}

void COutilsDlgDefinition::SetOutilCourant()
{
    COutilsDlg* hote = GetHote();
    m_pOutil = hote ? hote->GetOutilCourant() : nullptr;
}

// Callers use m_pOutil after testing this result. The fetch is needed because the host can put
// another tool in place, which would leave the stored pointer out of date.
NCOutil* COutilsDlgDefinition::GetOutil()
{
    SetOutilCourant();
    return m_pOutil;
}

void COutilsDlgDefinition::MetAJour()
{
    if (!GetOutil()) return;
    MetAJourForme(m_pOutil->GetType());
    MetAJourHote(0);
}

void COutilsDlgDefinition::MetAJourHote(int ajuste)
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(ajuste);
}

void COutilsDlgDefinition::MetAJourForme(int type)
{
    if (!GetOutil()) return;
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->MetAJourTypeLigne(*m_pOutil);
    // A milling tool cannot be edited in the turning pages, so the milling set replaces them if
    // they are on screen.
    if (hote->GetJeu(COutilsDlg::JEU_TOURNAGE).m_hWnd && hote->GetJeu(COutilsDlg::JEU_TOURNAGE).IsWindowVisible())
        hote->AfficheJeuPages(NCOutil::FAMILLE_Fraisage);
    UINT dialogue = 0;
    for (const Forme& f : GetFormes())
        if (f.type == type) dialogue = f.dialogue;
    // Type 58 has no button of its own and shares the profile sub-dialog with type 10. For a type
    // with no row, such as 12, the id stays 0 and the shape on display is left.
    if (type == 58) dialogue = 20514;
    if (!dialogue) return;
    AfficheForme(dialogue);
}

void COutilsDlgDefinition::AfficheForme(UINT dialogue)
{
    for (const Forme& f : GetFormes()) CocheControle(*this, f.bouton, false);
    for (const auto& forme : m_formes)
        if (forme->m_hWnd) forme->ShowWindow(SW_HIDE);
    if (m_pCAO2D->m_hWnd) m_pCAO2D->ShowWindow(SW_HIDE);
    for (const Forme& f : GetFormes())
        if (f.dialogue == dialogue) {
            CocheControle(*this, f.bouton, true);
            break;
        }
    if (dialogue == CFraiseCAO2DDlg::IDD && m_pCAO2D->m_hWnd) {
        // The fields are filled before the window is shown, so the previous tool's values do not
        // appear.
        m_pCAO2D->MetAJour();
        m_pCAO2D->ShowWindow(SW_SHOW);
        m_pCAO2D->Invalidate(TRUE);
        return;
    }
    CFraiseFormeDlg* forme = GetForme(dialogue);
    if (!forme || !forme->m_hWnd) return;
    forme->MetAJour();
    forme->ShowWindow(SW_SHOW);
    forme->Invalidate(TRUE);
}

void COutilsDlgDefinition::ChangeForme(int type)
{
    // Choosing the type the tool already has stops here, so the tool and its dimensions are not
    // replaced.
    if (!GetOutil() || m_pOutil->GetType() == type) return;
    COutilsDlg* hote = GetHote();
    NCOutil* nouveau = hote ? hote->ChangeTypeOutil(type) : nullptr;
    // Null means no host or no new tool, and the page stays as it was. Past this test the host is
    // known to exist.
    if (!nouveau) return;
    m_pOutil = nouveau;
    MetAJourForme(type);
    hote->MetAJourVue(0);
    hote->MetAJourPages();
}

BOOL COutilsDlgDefinition::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        for (const Forme& f : GetFormes())
            if (f.bouton == int(LOWORD(wParam))) {
                if (!IsLigneCourante()) {
                    // The click changes nothing: the button shows the shape it showed.
                    if (GetOutil()) MetAJourForme(m_pOutil->GetType());
                    return TRUE;
                }
                ChangeForme(f.type);
                // For an unchanged type ChangeForme returns before it touches the buttons, so the
                // tick is set here.
                CocheControle(*this, f.bouton, true);
                return TRUE;
            }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
