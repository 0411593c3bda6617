#include "ui/machine/CPositionAxeInitDlg.h"

#include <cmath>
#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/CMessage.h"
#include "ui/document/AccesseursApplication.h"

BEGIN_MESSAGE_MAP(CPositionAxeInitDlg, CDialog)
ON_WM_HSCROLL()
ON_NOTIFY(LVN_ITEMCHANGED, CPositionAxeInitDlg::IDC_GRILLE, OnChangeLigne)
ON_EN_KILLFOCUS(CPositionAxeInitDlg::IDC_SAISIE, OnSaisie)
END_MESSAGE_MAP()

namespace {

CString Reel(float valeur)
{
    CString texte;
    FormateReel(texte, valeur);
    return texte;
}

} // namespace

CPositionAxeInitDlg::CPositionAxeInitDlg(NCEtat* etat, NCMachineMove* machine, CWnd* parent)
    : CDialog(IDD, parent), m_pEtat(etat), m_pMachineMove(machine),
      m_pMachine(machine ? machine->GetMachine() : nullptr),
      m_pEtatMachine(etat && machine ? etat->GetEtatMachine(machine) : nullptr)
{
    if (m_pEtatMachine) m_sauvee = m_pEtatMachine->GetPosition();
}

BOOL CPositionAxeInitDlg::CreeFenetre(int mode)
{
    m_bRestreint = mode != 0;
    return Create(IDD, GetParent());
}

BOOL CPositionAxeInitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_curseur.SubclassDlgItem(IDC_CURSEUR, this);
    SetWindowText(GetMessage(2, 109, 1, 0));
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(GetMessage(6, 1, 1, 0));
    if (CWnd* annule = GetDlgItem(IDCANCEL)) annule->SetWindowText(GetMessage(6, 1, 2, 0));
    if (CWnd* libelle = GetDlgItem(5005)) libelle->SetWindowText(GetMessage(2, 109, 4, 0));
    if (CWnd* libelle = GetDlgItem(5006)) libelle->SetWindowText(GetMessage(2, 109, 5, 0));
    for (int controle : {IDC_MINIMUM, IDC_MAXIMUM, IDC_VALEUR}) SetDlgItemText(controle, "0");
    m_grille.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect r;
    m_grille.GetWindowRect(&r);
    const float w = float(r.Width());
    const struct {
        int d;
        float part;
    } colonnes[] = {{1, 0.2f}, {4, 0.16f}, {2, 0.16f}, {3, 0.16f}, {5, 0.16f}, {0, 0.15f}};
    for (int c = 0; c < 6; ++c)
        m_grille.InsertColumn(c, GetMessage(2, 109, 2, colonnes[c].d), LVCFMT_LEFT, int(w * colonnes[c].part));
    m_curseur.SetRange(0, CURSEUR_MAX);
    RemplitListe();
    return TRUE;
}

void CPositionAxeInitDlg::RemplitListe()
{
    m_grille.DeleteAllItems();
    if (!m_pEtatMachine) return;
    NCEtatEntite& entites = m_pEtatMachine->GetEntites();
    int ligne = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCMachineEntite* entite = entites.Element(i)->GetEntite();
        if (!entite || entite->GetRegistre() < 0) continue;
        for (int j = 0; j < entite->GetLiaison().GetNbDegresLiberte(); ++j, ++ligne) {
            m_grille.InsertItem(ligne, entite->GetNom());
            MetAJourLigne(ligne, entite, j);
        }
    }
}

void CPositionAxeInitDlg::MetAJourLigne(int ligne, NCMachineEntite* entite, int degre)
{
    if (ligne < 0 || ligne >= GetNombreLignes() || !m_pEtatMachine) return;
    m_bMiseAJour = true;
    const int r = entite->GetRegistre() + degre;
    m_grille.SetItemText(ligne, 0, entite->GetNom());
    m_grille.SetItemData(ligne, DWORD_PTR(entite));
    m_grille.SetItemText(ligne, 1, Reel(m_pEtatMachine->GetPosition().Ref(UINT(r))));
    m_grille.SetItemText(ligne, 2, Reel(entite->GetLiaison().GetCourseMin(degre)));
    m_grille.SetItemText(ligne, 3, Reel(entite->GetLiaison().GetCourseMax(degre)));
    m_grille.SetItemText(ligne, 4, Reel(m_pMachine ? m_pMachine->GetZeroMachine().Get(UINT(r)) : 0.0f));
    CString registre;
    registre.Format("%d", r);
    m_grille.SetItemText(ligne, 5, registre);
    m_bMiseAJour = false;
}

void CPositionAxeInitDlg::MetAJourLignes()
{
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (NCMachineEntite* entite = GetEntite(ligne))
            MetAJourLigne(ligne, entite, GetRegistre(ligne) - entite->GetRegistre());
    AfficheValeur();
}

int CPositionAxeInitDlg::GetNombreLignes() const { return m_grille.GetSafeHwnd() ? m_grille.GetItemCount() : 0; }

int CPositionAxeInitDlg::GetRegistre(int ligne) const
{
    if (ligne < 0 || ligne >= GetNombreLignes()) return -1;
    return std::atoi(m_grille.GetItemText(ligne, 5));
}

NCMachineEntite* CPositionAxeInitDlg::GetEntite(int ligne) const
{
    if (ligne < 0 || ligne >= GetNombreLignes()) return nullptr;
    return reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(ligne));
}

int CPositionAxeInitDlg::SelectionneEntite(const NCMachineEntite* entite)
{
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (GetEntite(ligne) == entite) {
            m_grille.EnsureVisible(ligne, FALSE);
            m_grille.SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ChoisitLigne(ligne);
            return ligne;
        }
    return GetNombreLignes();
}

void CPositionAxeInitDlg::OnChangeLigne(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* notification = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (m_bMiseAJour || !(notification->uNewState & LVIS_SELECTED)) return;
    ChoisitLigne(notification->iItem);
}

void CPositionAxeInitDlg::ChoisitLigne(int ligne)
{
    NCMachineEntite* entite = GetEntite(ligne);
    if (!entite || !m_pEtatMachine) return;
    m_nLigne = ligne;
    const int r = GetRegistre(ligne);
    m_fMin = entite->GetLiaison().GetCourseMin(r - entite->GetRegistre());
    m_fMax = entite->GetLiaison().GetCourseMax(r - entite->GetRegistre());
    m_fValeur = m_pEtatMachine->GetPosition().Get(UINT(r));
    AfficheValeur();
}

void CPositionAxeInitDlg::AfficheValeur()
{
    if (m_nLigne < 0 || m_nLigne >= GetNombreLignes()) return;
    SetDlgItemText(IDC_MINIMUM, Reel(m_fMin));
    SetDlgItemText(IDC_MAXIMUM, Reel(m_fMax));
    const float f = m_fMax > m_fMin ? float(CURSEUR_MAX) * (m_fValeur - m_fMin) / (m_fMax - m_fMin) : 0.0f;
    m_curseur.SetPos(int(f < 0 ? f - 0.5f : f + 0.5f));
    SetDlgItemText(IDC_VALEUR, Reel(m_fValeur));
    SetDlgItemText(IDC_SAISIE, Reel(m_fValeur));
    m_bMiseAJour = true;
    m_grille.SetItemText(m_nLigne, 1, Reel(m_fValeur));
    m_bMiseAJour = false;
}

void CPositionAxeInitDlg::SetValeurAxe(int ligne, float valeur)
{
    NCMachineEntite* entite = GetEntite(ligne);
    if (!entite || !m_pEtatMachine || !m_pEtat) return;
    m_nLigne = ligne;
    const int r = GetRegistre(ligne);
    m_fMin = entite->GetLiaison().GetCourseMin(r - entite->GetRegistre());
    m_fMax = entite->GetLiaison().GetCourseMax(r - entite->GetRegistre());
    // The display keeps to the travel; the register takes the value as given.
    m_fValeur = std::max(m_fMin, std::min(m_fMax, valeur));
    AfficheValeur();
    float& courant = m_pEtatMachine->GetPosition().Ref(UINT(r));
    if (std::fabs(courant - valeur) < 0.00001f) return;
    courant = valeur;
    Deplace();
}

void CPositionAxeInitDlg::Deplace()
{
    m_pEtat->PlaceObjets();
    RafraichitScenes();
}

void CPositionAxeInitDlg::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (m_nLigne < 0) return;
    SetValeurAxe(m_nLigne, m_fMin + (m_fMax - m_fMin) * float(m_curseur.GetPos()) / float(CURSEUR_MAX));
}

void CPositionAxeInitDlg::OnSaisie()
{
    CString texte;
    GetDlgItemText(IDC_SAISIE, texte);
    if (m_nLigne >= 0 && !texte.IsEmpty()) SetValeurAxe(m_nLigne, float(std::atof(texte)));
}

bool CPositionAxeInitDlg::IsModifie() const
{
    if (!m_pEtatMachine) return false;
    const NCMachinePosition& courante = m_pEtatMachine->GetPosition();
    if (courante.GetNombre() != m_sauvee.GetNombre()) return true;
    for (UINT i = 0; i < courante.GetNombre(); ++i)
        if (courante.Get(i) != m_sauvee.Get(i)) return true;
    return false;
}

void CPositionAxeInitDlg::OnOK()
{
    OnSaisie();
    ShowWindow(SW_HIDE);
    RafraichitScenes();
}

void CPositionAxeInitDlg::OnCancel()
{
    if (IsModifie()) {
        m_pEtatMachine->GetPosition() = m_sauvee;
        Deplace();
        MetAJourLignes();
    }
    ShowWindow(SW_HIDE);
    RafraichitScenes();
}
