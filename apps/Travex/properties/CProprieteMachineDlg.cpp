/*
 * Gathers seven pages on one machine into a property sheet with its own OK and Cancel buttons. The
 * constructor makes the pages, titles them and adds them in tab order; OnInitDialog hides the
 * standard buttons and creates the bitmap ones. Those send the commands that reach OnValide and
 * OnAnnule, which pass the decision to each page in turn before closing the sheet. The machine's
 * modified mark is noted at construction, before a page can change it, so that Cancel can restore
 * it.
 */
#include "apps/Travex/properties/CProprieteMachineDlg.h"

#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/properties/CMachineDlgCollision.h"
#include "apps/Travex/properties/CMachineDlgTemps.h"
#include "apps/Travex/properties/CMoteurDlg.h"
#include "apps/Travex/properties/CNumerotationLvoDlg.h"
#include "apps/Travex/properties/CParametreHeadDlg.h"
#include "apps/Travex/properties/CPilotageLvoDlg.h"
#include "apps/Travex/properties/CRtcpConfigDlg.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachine.h"
#include "platform/ui/CPropertyPage.h"
#include "services/messages/CMessage.h"

namespace travex {

BEGIN_MESSAGE_MAP(CProprieteMachineDlg, CPropertySheet)
ON_COMMAND(ID_PROPRIETES_OK, OnValide)
ON_COMMAND(ID_PROPRIETES_ANNULER, OnAnnule)
END_MESSAGE_MAP()

CProprieteMachineDlg::CProprieteMachineDlg(NCMachine* machine, CWnd* parent)
    : CPropertySheet("_test", parent, 0), m_pMachine(machine), m_bModifieAvant(machine && machine->IsModifie())
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    std::vector<CWnd*> vues;
    // Without a main frame or scene the collision page simply gets an empty list of views.
    if (CMainFrame* cadre = CMainFrame::GetInstance())
        if (TravexView* vue = cadre->GetScene()) vues.push_back(vue);
    m_pCollision = std::make_unique<CMachineDlgCollision>(vues, machine, this);
    m_pTemps = std::make_unique<CMachineDlgTemps>(machine, this);
    m_pNumerotation = std::make_unique<CNumerotationLvoDlg>(machine, this);
    m_pMoteurs = std::make_unique<CMoteurDlg>(machine, this, m_pNumerotation.get());
    m_pPilotage = std::make_unique<CPilotageLvoDlg>(machine, this);
    m_pRtcp = std::make_unique<CRtcpConfigDlg>(machine, this);
    m_pTetes = std::make_unique<CParametreHeadDlg>(machine, this);
    const struct {
        CPropertyPage* page;
        int a, b, c;
    } titres[7] = {{m_pCollision.get(), 2, MsgCollisions::GROUPE, MsgCollisions::COLLISIONS},
                   {m_pTemps.get(), 2, MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_CYCLE},
                   {m_pNumerotation.get(), 2, MsgNumerotation::GROUPE, MsgNumerotation::NUMEROTATION},
                   {m_pMoteurs.get(), 2, MsgMoteurs::GROUPE, MsgMoteurs::MOTEURS},
                   {m_pPilotage.get(), 2, MsgControleur::GROUPE, MsgControleur::CONTROLEUR},
                   {m_pRtcp.get(), 2, MsgControleur::GROUPE, MsgControleur::RTCP},
                   {m_pTetes.get(), 2, MsgTetes::GROUPE, MsgTetes::TETES}};
    // The count must match titres and m_titres. A further page also needs its place in the tab
    // order below and its calls in OnValide and OnAnnule.
    for (int i = 0; i < 7; ++i) {
        m_titres[size_t(i)] = GetMessage(titres[i].a, titres[i].b, titres[i].c, 0);
        // pszTitle is only a pointer, so the text is kept in the member m_titres and not in a
        // temporary that would be gone when the sheet reads it.
        titres[i].page->m_psp.pszTitle = m_titres[size_t(i)].c_str();
        titres[i].page->m_psp.dwFlags |= PSP_USETITLE;
    }
    // The tab order: the numbering page is made before the motor page, which needs it, but
    // comes last.
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{m_pCollision.get(), m_pTemps.get(), m_pPilotage.get(), m_pRtcp.get(),
                                               m_pMoteurs.get(), m_pTetes.get(), m_pNumerotation.get()})
        AddPage(page);
}

CProprieteMachineDlg::~CProprieteMachineDlg()
{
    // The buttons are members and have a window only if OnInitDialog ran, hence the handle test.
    for (CWnd* b : {static_cast<CWnd*>(&m_ok), static_cast<CWnd*>(&m_annuler)})
        if (b->GetSafeHwnd()) b->DestroyWindow();
    // The pages leave the sheet before they go.
    while (GetPageCount() > 0) RemovePage(0);
}

BOOL CProprieteMachineDlg::OnInitDialog()
{
    // The base call comes first, since it creates the standard buttons hidden below and the font
    // the new buttons take over.
    const BOOL resultat = CPropertySheet::OnInitDialog();
    SetWindowText(GetMessage(2, MsgProprietesMachine::GROUPE, MsgProprietesMachine::PROPRIETES_MACHINE, 0));
    for (int id : {IDOK, IDCANCEL, IDHELP, 12321})
        if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
    CRect client;
    GetClientRect(client);
    // The table holds references, so Create works on the members themselves, which outlive this
    // function.
    const struct {
        NCBitmapButton& bouton;
        UINT commande, bitmap;
        int gauche, texte;
    } boutons[2] = {{m_ok, ID_PROPRIETES_OK, 231, 163, MsgProprietesMachine::OK},
                    {m_annuler, ID_PROPRIETES_ANNULER, 230, 83, MsgProprietesMachine::ANNULER}};
    for (const auto& b : boutons) {
        // Places each button from the lower right corner, 75 wide and 26 high. In a client area of
        // 400 by 300, OK spans 237 to 312 and Cancel 317 to 392, both from 270 to 296.
        const CRect r(client.right - b.gauche, client.bottom - 30, client.right - b.gauche + 75, client.bottom - 4);
        b.bouton.Create(GetMessage(2, MsgProprietesMachine::GROUPE, MsgProprietesMachine::PROPRIETES_MACHINE, b.texte),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP, r, this, b.commande);
        b.bouton.ChangeBitmap(b.bitmap);
        b.bouton.SetFont(GetFont());
    }
    CenterWindow();
    return resultat;
}

// The motor, controller, head and numbering pages do nothing here if they were never opened, as
// their Valide first tests that the page was initialised.
void CProprieteMachineDlg::OnValide()
{
    m_pCollision->Valide();
    m_pTemps->Valide();
    m_pMoteurs->Valide();
    m_pPilotage->Valide();
    m_pRtcp->Valide();
    m_pTetes->Valide();
    m_pNumerotation->Valide();
    // Closing comes last, so the pages can still read their controls.
    EndDialog(IDOK);
}

// The mark is cleared only if the machine was unmodified when the sheet was made; changes that
// were already waiting to be saved keep it set.
void CProprieteMachineDlg::OnAnnule()
{
    m_pCollision->Annule();
    m_pTemps->Annule();
    m_pMoteurs->Annule();
    m_pPilotage->Annule();
    m_pRtcp->Annule();
    m_pTetes->Annule();
    m_pNumerotation->Annule();
    // The pages mark the machine changed as they edit it; what they edited is put back, and
    // so is the mark.
    if (m_pMachine && !m_bModifieAvant) m_pMachine->SetModifie(false);
    EndDialog(IDCANCEL);
}

} // namespace travex
