#include "ui/tools/CTourFormeDlg.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinMessages.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "ui/simulation/ControlesSimulation.h"

// ---- polygonal inserts ----

CTourTriangleDlg::CTourTriangleDlg(UINT idd)
    : CFraiseFormeDlg(idd, 0, 0, 0, 0, 0, {{IDC_TAILLE, LONGUEUR}, {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CTourTriangleDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilTourNCotes*>(&outil); }

float CTourTriangleDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& t = static_cast<const NCOutilTourNCotes&>(outil);
    return i == 0 ? t.GetCote() : t.GetRayonBout();
}

bool CTourTriangleDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& t = static_cast<NCOutilTourNCotes&>(outil);
    return i == 0 ? t.SetCoteValide(valeur) : t.SetRayonBoutValide(valeur);
}

// ---- round insert ----

CTourRondDlg::CTourRondDlg() : CFraiseFormeDlg(IDD, 0, 0, 0, 0, 0, {{IDC_DIAMETRE, LONGUEUR}}) {}

bool CTourRondDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilTourRond*>(&outil); }

float CTourRondDlg::Lit(const NCOutil& outil, int) const
{
    return static_cast<const NCOutilTourRond&>(outil).GetDiametre();
}

bool CTourRondDlg::Ecrit(NCOutil& outil, int, float valeur)
{
    return static_cast<NCOutilTourRond&>(outil).SetDiametre(valeur);
}

// ---- inserts with an angle ----

CTourAngleDlg::CTourAngleDlg(UINT idd, int idAngle, std::vector<const char*> angles, std::vector<Champ> champs)
    : CFraiseFormeDlg(idd, 0, 0, 0, 0, 0, std::move(champs)), m_nIdAngle(idAngle), m_angles(std::move(angles))
{
}

BOOL CTourAngleDlg::OnInitDialog()
{
    CFraiseFormeDlg::OnInitDialog();
    if (CComboBox* liste = dynamic_cast<CComboBox*>(GetDlgItem(m_nIdAngle))) {
        liste->ResetContent();
        for (const char* angle : m_angles) liste->AddString(angle);
    }
    return TRUE;
}

void CTourAngleDlg::MontreAngle(const NCOutil& outil)
{
    auto* liste = dynamic_cast<CComboBox*>(GetDlgItem(m_nIdAngle));
    if (!liste) return;
    CString texte;
    FormateAngle(texte, LitAngleOutil(outil));
    const int i = liste->FindStringExact(-1, texte);
    if (i >= 0) {
        liste->SetCurSel(i);
    } else {
        liste->SetCurSel(-1);
        liste->SetWindowText(texte);
    }
}

void CTourAngleDlg::SelectionneAngle()
{
    if (NCOutil* outil = GetOutil()) MontreAngle(*outil);
    MetAJour();
}

void CTourAngleDlg::AfficheSuite(const NCOutil& outil)
{
    CString texte;
    FormateAngle(texte, LitAngleOutil(outil));
    if (TexteControle(*this, m_nIdAngle) != texte) MontreAngle(outil);
}

void CTourAngleDlg::EcritSuite(NCOutil& outil)
{
    auto* liste = dynamic_cast<CComboBox*>(GetDlgItem(m_nIdAngle));
    if (!liste) return;
    CString texte;
    const int choisi = liste->GetCurSel();
    if (choisi >= 0) {
        liste->GetLBText(choisi, texte);
    } else {
        liste->GetWindowText(texte);
        const float degres = LitReel(texte);
        if ((degres < 0.0f || degres > 180.0f) && liste->GetCount() > 0) {
            liste->SetCurSel(0);
            liste->GetLBText(0, texte);
        }
    }
    // An angle that reads as the stored one is not written again (its text rounds it).
    CString stocke;
    FormateAngle(stocke, LitAngleOutil(outil));
    if (texte == stocke) return;
    float radians = 0.0f;
    LitAngle(texte, radians);
    EcritAngleOutil(outil, radians);
}

BOOL CTourAngleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int code = HIWORD(wParam);
    if (int(LOWORD(wParam)) == m_nIdAngle && (code == CBN_KILLFOCUS || code == CBN_SELCHANGE)) {
        Applique();
        return TRUE;
    }
    return CFraiseFormeDlg::OnCommand(wParam, lParam);
}

// ---- rhombic insert ----

CTourLosangeDlg::CTourLosangeDlg()
    : CTourAngleDlg(IDD, IDC_ANGLE, {"35", "55", "75", "80", "86"}, {{IDC_COTE, LONGUEUR}, {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CTourLosangeDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilTourLosange*>(&outil); }

float CTourLosangeDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& t = static_cast<const NCOutilTourLosange&>(outil);
    return i == 0 ? t.GetCote() : t.GetRayonBout();
}

bool CTourLosangeDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& t = static_cast<NCOutilTourLosange&>(outil);
    return i == 0 ? t.SetCoteValide(valeur) : t.SetRayonBoutValide(valeur);
}

float CTourLosangeDlg::LitAngleOutil(const NCOutil& outil) const
{
    return static_cast<const NCOutilTourLosange&>(outil).GetAngle();
}

bool CTourLosangeDlg::EcritAngleOutil(NCOutil& outil, float radians)
{
    return static_cast<NCOutilTourLosange&>(outil).SetAngleValide(radians);
}

// ---- parallelogram insert ----

CTourParalleloDlg::CTourParalleloDlg()
    : CTourAngleDlg(IDD, IDC_ANGLE, {"55", "82", "85", "90"},
                    {{IDC_COTE1, LONGUEUR}, {IDC_COTE2, LONGUEUR}, {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CTourParalleloDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilTourParall*>(&outil); }

float CTourParalleloDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& t = static_cast<const NCOutilTourParall&>(outil);
    switch (i) {
    case 0: return t.GetCote1();
    case 1: return t.GetCote2();
    default: return t.GetRayonBout();
    }
}

bool CTourParalleloDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& t = static_cast<NCOutilTourParall&>(outil);
    switch (i) {
    case 0: return t.SetCote1Valide(valeur);
    case 1: return t.SetCote2Valide(valeur);
    default: return t.SetRayonBoutValide(valeur);
    }
}

float CTourParalleloDlg::LitAngleOutil(const NCOutil& outil) const
{
    return static_cast<const NCOutilTourParall&>(outil).GetAngle();
}

bool CTourParalleloDlg::EcritAngleOutil(NCOutil& outil, float radians)
{
    return static_cast<NCOutilTourParall&>(outil).SetAngleValide(radians);
}
