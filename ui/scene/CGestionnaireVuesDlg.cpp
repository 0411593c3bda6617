/*
 * Ties the rows of a list control to the entries of a view list, row i standing for entry i, and
 * copies the chosen entry into the active scene. The buttons select a row through
 * SelectionneLigne, the list's own notifications arrive in OnSelection, and both end in Applique,
 * which skips the row held in m_nDerniere. Supprime and VueStandard reset that field to -1. Edits
 * go straight to the caller's list, while m_pCopie holds what OnCancel puts back before Termine
 * destroys the window.
 */
#include "ui/scene/CGestionnaireVuesDlg.h"

#include "platform/ui/NCBoitesMessage.h"
#include "scene/gl/NCGLVue.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesScene.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/CSceneView.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CGestionnaireVuesDlg, CDialog)
ON_BN_CLICKED(IDC_HAUT, Monte)
ON_BN_CLICKED(IDC_BAS, Descend)
ON_BN_CLICKED(IDC_NOUVELLE, OnNouvelle)
ON_BN_CLICKED(IDC_SUPPRIMER, OnSupprime)
ON_BN_CLICKED(IDC_ISO, OnIso)
ON_BN_CLICKED(IDC_XY, OnXY)
ON_BN_CLICKED(IDC_YZ, OnYZ)
ON_BN_CLICKED(IDC_XZ, OnXZ)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTE, OnSelection)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

void MetAJourMenus()
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourMenus();
}

} // namespace

CGestionnaireVuesDlg::CGestionnaireVuesDlg(NCGLListeVues& vues, CWnd* parent)
    : CDialog(IDD, parent), m_vues(vues), m_pCopie(new NCGLListeVues(4))
{
    m_pCopie->CopieDepuis(vues);
    if (NCServicesScene* services = GetServicesScene()) services->EnregistreGestionnaireVues(this);
}

CGestionnaireVuesDlg::~CGestionnaireVuesDlg()
{
    NCServicesScene* services = GetServicesScene();
    // The registration is cleared only while it still names this dialog, so a manager registered
    // later keeps its place when this one is destroyed.
    if (services && services->GetDlgGestionnaireVues() == this) services->EnregistreGestionnaireVues(nullptr);
    delete m_pCopie;
}

BOOL CGestionnaireVuesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this, {{IDC_HAUT, 812, NCBitmapButton::CENTRE},
                            {IDC_BAS, 805, NCBitmapButton::CENTRE},
                            {IDC_NOUVELLE, 808, NCBitmapButton::CENTRE},
                            {IDC_SUPPRIMER, 804, NCBitmapButton::CENTRE},
                            {IDC_ISO, 3064},
                            {IDC_XY, 3065},
                            {IDC_YZ, 3066},
                            {IDC_XZ, 3067}});
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    SetWindowText(GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, 0));
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    if (CWnd* annule = GetDlgItem(IDCANCEL))
        annule->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    m_liste.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect r;
    m_liste.GetClientRect(&r);
    // The two columns take 33 and 65 percent of the client width: 99 and 195 pixels out of 300,
    // which leaves 6 unused.
    m_liste.InsertColumn(0, GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::NUMERO),
                         LVCFMT_LEFT, r.Width() * 33 / 100);
    m_liste.InsertColumn(1, GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::NOM),
                         LVCFMT_LEFT, r.Width() * 65 / 100);
    Remplit();
    return TRUE;
}

// The rows are rebuilt from nothing, so none is selected afterwards; a caller that wants a
// selection sets it again, as Nouvelle does.
void CGestionnaireVuesDlg::Remplit()
{
    if (!m_liste.GetSafeHwnd()) return;
    m_liste.DeleteAllItems();
    for (UINT i = 0; i < m_vues.GetNombre(); ++i) {
        CString numero;
        numero.Format("%u", i);
        m_liste.InsertItem(int(i), numero);
        m_liste.SetItemText(int(i), 1, m_vues.Element(i)->m_sNom);
    }
}

int CGestionnaireVuesDlg::GetLigneSelectionnee() const
{
    return m_liste.GetSafeHwnd() ? m_liste.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CGestionnaireVuesDlg::SelectionneLigne(int ligne)
{
    // Changing the state of a row that was not selected sends LVN_ITEMCHANGED, so OnSelection may
    // already have applied it. The direct call below then stops on m_nDerniere; it does the work
    // itself when the list has no window.
    if (m_liste.GetSafeHwnd()) m_liste.SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Applique(ligne);
}

void CGestionnaireVuesDlg::OnSelection(NMHDR*, LRESULT* pResult)
{
    // The notification also comes when a row loses its selection, so the current selection is read
    // instead of the message; with no row selected it is -1, which Applique ignores.
    Applique(GetLigneSelectionnee());
    if (pResult) *pResult = 0;
}

void CGestionnaireVuesDlg::Applique(int ligne)
{
    CSceneView* vue = GetServicesVues().GetSceneViewActive();
    // With no active scene the method leaves before m_nDerniere is set, so the same row can still
    // be applied once a scene is active.
    if (!m_bApplique || !vue || ligne < 0 || UINT(ligne) >= m_vues.GetNombre() || ligne == m_nDerniere) return;
    vue->GetScene().GetVue().Copie(*m_vues.Element(UINT(ligne)));
    vue->GetScene().AjusteEtRedessine();
    m_nDerniere = ligne;
}

void CGestionnaireVuesDlg::Monte()
{
    const int ligne = GetLigneSelectionnee();
    if (ligne > 0) SelectionneLigne(ligne - 1);
}

void CGestionnaireVuesDlg::Descend()
{
    const int ligne = GetLigneSelectionnee();
    if (ligne >= 0 && ligne + 1 < int(m_vues.GetNombre())) SelectionneLigne(ligne + 1);
}

bool CGestionnaireVuesDlg::Nouvelle()
{
    CSceneView* vue = GetServicesVues().GetSceneViewActive();
    if (!vue) return false;
    if (m_vues.IsPleine()) {
        AfxMessageBox(
            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::GAMME_GARDE_PLUS_16),
            MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Notifications raised while the rows are rebuilt must not copy a view into the scene, so
    // Applique is held off until the list is complete.
    m_bApplique = false;
    m_vues.Ajoute(vue->GetScene().GetVue());
    Remplit();
    m_bApplique = true;
    SelectionneLigne(int(m_vues.GetNombre()) - 1);
    MetAJourMenus();
    return true;
}

bool CGestionnaireVuesDlg::Supprime()
{
    const int ligne = GetLigneSelectionnee();
    if (ligne < 0 || !m_vues.Supprime(UINT(ligne))) return false;
    // Entries after the deleted one move up: with row 1 of three deleted, the old row 2 becomes
    // row 1. A remembered 1 would make Applique skip this different view.
    m_nDerniere = -1;
    Remplit();
    MetAJourMenus();
    return true;
}

void CGestionnaireVuesDlg::Renomme(int ligne, const CString& nom)
{
    if (ligne < 0 || UINT(ligne) >= m_vues.GetNombre()) return;
    m_vues.Element(UINT(ligne))->m_sNom = nom;
    Remplit();
}

void CGestionnaireVuesDlg::VueStandard(int type)
{
    CSceneView* vue = GetServicesVues().GetSceneViewActive();
    if (!vue) return;
    CScene& scene = vue->GetScene();
    switch (type) {
    case 0: scene.VueIsometrique(); break;
    case 1: scene.VueXY(); break;
    case 2: scene.VueYZ(); break;
    default: scene.VueXZ(); break;
    }
    scene.AjusteEtRedessine();
    // The scene no longer shows the row applied last, so choosing that row again has to take
    // effect.
    m_nDerniere = -1;
}

void CGestionnaireVuesDlg::OnOK()
{
    Termine();
    GetServicesVues().RafraichitScenes();
}

void CGestionnaireVuesDlg::OnCancel()
{
    // This comes before Termine because destroying the window ends in PostNcDestroy, which deletes
    // the dialog and, with it, m_pCopie. After Termine neither OnOK nor OnCancel may touch a
    // member.
    m_vues.CopieDepuis(*m_pCopie);
    Termine();
    GetServicesVues().RafraichitScenes();
}

void CGestionnaireVuesDlg::Termine()
{
    if (GetSafeHwnd())
        DestroyWindow();
    else
        EndDialog(IDOK);
}

void CGestionnaireVuesDlg::OnDestroy()
{
    CDialog::OnDestroy();
    MetAJourMenus();
}
