#include "ui/document/NCApplicationDocument.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "scene/films/NCCompressor.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/simulation/CComparaisonDialog.h"

NCApplicationDocument::NCApplicationDocument() : m_vues(16) {}

NCCompressor& NCApplicationDocument::GetCompresseurs()
{
    if (!m_pCompresseurs) m_pCompresseurs = std::make_unique<NCCompressor>();
    return *m_pCompresseurs;
}

CComparaisonDialog* NCApplicationDocument::RemplaceDlgComparaison(CWnd* parent, CScene* scene)
{
    m_pComparaison = std::make_unique<CComparaisonDialog>(parent, scene);
    return m_pComparaison.get();
}

NCApplicationDocument::~NCApplicationDocument()
{
    m_pComparaison.reset();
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
