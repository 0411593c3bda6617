/*
 * Describes each insert dialog as a table of fields, pairing a control with a getter and a setter
 * of the tool class, and hands it to CFormeDlg. Inserts with an angle keep that field apart in
 * m_angle, because its control is a combo box with its own rules. CTourAngleDlg shows it in
 * MontreAngle and stores it in EcritSuite. Both compare texts rather than numbers, so the tool's
 * angle must go through the same Texte call in each.
 */
#include "ui/tools/CTourFormeDlg.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinMessages.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "ui/controls/ControlesSimulation.h"

// ---- polygonal and round inserts ----

CTourTriangleDlg::CTourTriangleDlg(UINT idd)
    : CFormeDlg(
          idd, Est<NCOutilTourNCotes>,
          {De<NCOutilTourNCotes>(IDC_TAILLE, LONGUEUR, &NCOutilTourNCotes::GetCote, &NCOutilTourNCotes::SetCoteValide),
           De<NCOutilTourNCotes>(IDC_RAYON_BOUT, LONGUEUR, &NCOutilTournage::GetRayonBout,
                                 &NCOutilTournage::SetRayonBoutValide)})
{
}

// Control 2232 is an edge length in the other insert dialogs and the diameter here, so the number
// alone does not tell the dimension.
CTourRondDlg::CTourRondDlg()
    : CFormeDlg(
          IDD, Est<NCOutilTourRond>,
          {De<NCOutilTourRond>(IDC_DIAMETRE, LONGUEUR, &NCOutilTourRond::GetDiametre, &NCOutilTourRond::SetDiametre)})
{
}

// ---- inserts with an angle ----

CTourAngleDlg::CTourAngleDlg(UINT idd, bool (*accepte)(const NCOutil&), std::vector<Champ> champs, int idAngle,
                             std::vector<const char*> angles, Champ angle)
    : CFormeDlg(idd, accepte, std::move(champs)), m_nIdAngle(idAngle), m_angles(std::move(angles)),
      m_angle(std::move(angle))
{
}

// The order of m_angles counts, as EcritSuite falls back on entry 0. The list is emptied first so
// that entries it may already hold are not doubled.
BOOL CTourAngleDlg::OnInitDialog()
{
    CFormeDlg::OnInitDialog();
    if (CComboBox* liste = dynamic_cast<CComboBox*>(GetDlgItem(m_nIdAngle))) {
        liste->ResetContent();
        for (const char* angle : m_angles) liste->AddString(angle);
    }
    return TRUE;
}

// With the rhombic list, an angle that reads "55" selects entry 1; one that reads "60" matches no
// entry and goes into the edit part.
void CTourAngleDlg::MontreAngle(const NCOutil& outil)
{
    auto* liste = dynamic_cast<CComboBox*>(GetDlgItem(m_nIdAngle));
    if (!liste) return;
    const CString texte = Texte(m_angle.lit(outil), ANGLE);
    const int i = liste->FindStringExact(-1, texte);
    if (i >= 0) {
        liste->SetCurSel(i);
    } else {
        // Deselecting comes first: it clears the edit part and would wipe a text set before it.
        liste->SetCurSel(-1);
        liste->SetWindowText(texte);
    }
}

// Skips the text test of MetAJour, so the matching entry gets selected even when the edit part
// already shows the same text.
void CTourAngleDlg::SelectionneAngle()
{
    if (NCOutil* outil = GetOutil()) MontreAngle(*outil);
    MetAJour();
}

// The angle is shown again only when its text differs from the tool's, which leaves a matching
// selection untouched.
void CTourAngleDlg::MetAJour()
{
    CFormeDlg::MetAJour();
    NCOutil* outil = GetOutil();
    if (outil && TexteControle(*this, m_nIdAngle) != Texte(m_angle.lit(*outil), ANGLE)) MontreAngle(*outil);
}

// A selected entry is taken as it is; only typed text is checked, with 0 and 180 themselves
// allowed. In the rhombic dialog a typed 200 selects entry 0, and "35" is what goes on to be
// stored.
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
        const float degres = LitReelSaisi(texte);
        if ((degres < 0.0f || degres > 180.0f) && liste->GetCount() > 0) {
            liste->SetCurSel(0);
            liste->GetLBText(0, texte);
        }
    }
    // An angle that reads as the stored one is not written again (its text rounds it).
    if (texte == Texte(m_angle.lit(outil), ANGLE)) return;
    m_angle.ecrit(outil, Valeur(texte, ANGLE));
}

// A chosen entry arrives as CBN_SELCHANGE, a typed angle as CBN_KILLFOCUS once the control is
// left.
BOOL CTourAngleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int code = HIWORD(wParam);
    if (int(LOWORD(wParam)) == m_nIdAngle && (code == CBN_KILLFOCUS || code == CBN_SELCHANGE)) {
        Applique();
        return TRUE;
    }
    return CFormeDlg::OnCommand(wParam, lParam);
}

// ---- rhombic and parallelogram inserts ----

CTourLosangeDlg::CTourLosangeDlg()
    : CTourAngleDlg(
          IDD, Est<NCOutilTourLosange>,
          {De<NCOutilTourLosange>(IDC_COTE, LONGUEUR, &NCOutilTourLosange::GetCote, &NCOutilTourLosange::SetCoteValide),
           De<NCOutilTourLosange>(IDC_RAYON_BOUT, LONGUEUR, &NCOutilTournage::GetRayonBout,
                                  &NCOutilTournage::SetRayonBoutValide)},
          IDC_ANGLE, {"35", "55", "75", "80", "86"},
          De<NCOutilTourLosange>(IDC_ANGLE, ANGLE, &NCOutilTourLosange::GetAngle, &NCOutilTourLosange::SetAngleValide))
{
}

// A typed angle out of range becomes 55 here, the first entry, where the rhombic dialog gives 35.
CTourParalleloDlg::CTourParalleloDlg()
    : CTourAngleDlg(
          IDD, Est<NCOutilTourParall>,
          {De<NCOutilTourParall>(IDC_COTE1, LONGUEUR, &NCOutilTourParall::GetCote1, &NCOutilTourParall::SetCote1Valide),
           De<NCOutilTourParall>(IDC_COTE2, LONGUEUR, &NCOutilTourParall::GetCote2, &NCOutilTourParall::SetCote2Valide),
           De<NCOutilTourParall>(IDC_RAYON_BOUT, LONGUEUR, &NCOutilTournage::GetRayonBout,
                                 &NCOutilTournage::SetRayonBoutValide)},
          IDC_ANGLE, {"55", "82", "85", "90"},
          De<NCOutilTourParall>(IDC_ANGLE, ANGLE, &NCOutilTourParall::GetAngle, &NCOutilTourParall::SetAngleValide))
{
}
