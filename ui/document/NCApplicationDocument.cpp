#include "ui/document/NCApplicationDocument.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "scene/films/NCCompressor.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/setup/CPositionDlg.h"
#include "ui/scene/CSceneDlgParam.h"
#include "ui/simulation/CComparaisonDialog.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"

NCApplicationDocument::NCApplicationDocument() : m_vues(16) {}

NCCompressor& NCApplicationDocument::GetCompresseurs()
{
    if (!m_pCompresseurs) m_pCompresseurs = std::make_unique<NCCompressor>();
    return *m_pCompresseurs;
}

CComparaisonDialog* NCApplicationDocument::RemplaceDlgComparaison(CWnd* parent, CScene* scene)
{
    FermeDialoguesModeless();
    m_pComparaison = std::make_unique<CComparaisonDialog>(parent, scene);
    return m_pComparaison.get();
}

NCApplicationDocument::~NCApplicationDocument()
{
    NCApplicationDocument::FermeDialoguesModeless();
    if (m_pProgression) {
        m_pProgression->DestroyWindow();
        delete m_pProgression;
    }
}

int NCApplicationDocument::PrendNumeroScene()
{
    UINT i = 0;
    while (i < m_vues.GetNombre() && *m_vues.Element(i)) ++i;
    *m_vues.Element(i) = true;
    return int(i);
}

void NCApplicationDocument::LibereNumeroScene(int numero)
{
    if (numero >= 0 && UINT(numero) < m_vues.GetNombre()) *m_vues.Element(UINT(numero)) = false;
}

bool NCApplicationDocument::IsNumeroSceneUtilise(int numero)
{
    return numero >= 0 && UINT(numero) < m_vues.GetNombre() && *m_vues.Element(UINT(numero));
}

CProgressDlg* NCApplicationDocument::AfficheProgression()
{
    if (!m_pProgression) {
        m_pProgression = new CProgressDlg;
        m_pProgression->Cree();
    }
    if (m_pProgression->GetSafeHwnd()) m_pProgression->ShowWindow(SW_SHOW);
    m_pProgression->Reinitialise();
    m_bProgressionAffichee = true;
    return m_pProgression;
}

void NCApplicationDocument::MasqueProgression()
{
    if (m_pProgression && m_pProgression->GetSafeHwnd()) m_pProgression->ShowWindow(SW_HIDE);
    m_bProgressionAffichee = false;
}

void NCApplicationDocument::SetDlgGestionnaireVues(CDialog* dialogue)
{
    if (dialogue && m_pGestionnaireVues && m_pGestionnaireVues != dialogue) {
        CDialog* ancien = m_pGestionnaireVues;
        m_pGestionnaireVues = nullptr;
        ancien->SendMessage(WM_COMMAND, IDOK, 0);
    }
    m_pGestionnaireVues = dialogue;
}

NCApplicationDocument* GetApplicationDocument() { return dynamic_cast<NCApplicationDocument*>(AfxGetApp()); }

namespace {

// A modeless dialog of the application: kept in its slot while its window is made, then
// shown; a dialog that never got its window is not deleted by it, so it goes here.
template <class D>
D* CreeModeless(D* dialogue, D*& emplacement)
{
    emplacement = dialogue;
    if (!dialogue->Cree()) {
        emplacement = nullptr;
        delete dialogue;
        return nullptr;
    }
    dialogue->ShowWindow(SW_SHOW);
    return dialogue;
}

// The window given, else the main window.
CWnd* ParentDialogue(CWnd* parent)
{
    if (parent) return parent;
    CWinApp* application = AfxGetApp();
    return application ? application->m_pMainWnd : nullptr;
}

} // namespace

CSceneDlgParam* NCApplicationDocument::CreeDlgAffichage(NCGammeElement* element, int page, CWnd* cadre)
{
    FermeDialoguesModeless();
    return CreeModeless(new CSceneDlgParam(element, page, ParentDialogue(cadre)), m_pDlgAffichage);
}

CPositionAxeInitDlg* NCApplicationDocument::CreeDlgPositionAxes(NCGamme* gamme, int numero)
{
    FermeDialoguesModeless();
    NCListeD<NCGammeElement*>* liste = gamme ? &gamme->GetListe() : nullptr;
    if (!liste || numero < 0 || UINT(numero) >= liste->GetNombre()) return nullptr;
    auto* machine = dynamic_cast<NCGammeMachine*>(*liste->Element(UINT(numero)));
    if (!machine || !machine->GetMachineMove() || !gamme->GetEtat(0)) return nullptr;
    CWinApp* application = AfxGetApp();
    auto* dialogue = new CPositionAxeInitDlg(gamme->GetEtat(0), machine->GetMachineMove(),
                                             application ? application->m_pMainWnd : nullptr);
    if (!dialogue->CreeFenetre(1)) {
        delete dialogue;
        return nullptr;
    }
    m_pDlgPositionAxes = dialogue;
    return dialogue;
}

CPositionDlg* NCApplicationDocument::CreeDlgPosition(NCGamme* gamme, int position, CWnd* parent)
{
    FermeDialoguesModeless();
    return CreeModeless(new CPositionDlg(gamme, position, ParentDialogue(parent)), m_pDlgPosition);
}

void NCApplicationDocument::FermeDialoguesModeless()
{
    m_pComparaison.reset();
    // The dialog deletes itself with its window.
    if (CPositionDlg* dialogue = m_pDlgPosition) {
        m_pDlgPosition = nullptr;
        if (dialogue->GetSafeHwnd())
            dialogue->DestroyWindow();
        else
            delete dialogue;
    }
    if (CPositionAxeInitDlg* dialogue = m_pDlgPositionAxes) {
        m_pDlgPositionAxes = nullptr;
        dialogue->DestroyWindow();
    }
    // The dialog deletes itself with its window.
    if (CSceneDlgParam* dialogue = m_pDlgAffichage) {
        m_pDlgAffichage = nullptr;
        if (dialogue->GetSafeHwnd())
            dialogue->DestroyWindow();
        else
            delete dialogue;
    }
}
