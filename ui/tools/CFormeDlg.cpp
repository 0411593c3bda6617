/*
 * Moves dimensions between an object and its edit boxes, driven by the field table. Leaving a
 * listed box runs Applique, which writes the changed boxes and then calls MetAJour to show what
 * the object now holds and tell the page. Texte and Valeur convert in opposite directions and must
 * stay matched.
 */
#include "ui/tools/CFormeDlg.h"

#include "core/files/TexteValeurs.h"
#include "core/geometry/NCAngle.h"
#include "platform/ui/WinMessages.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/ControlesSimulation.h"

CFormeDlg::CFormeDlg(UINT idd, bool (*accepte)(const NCOutil&), std::vector<Champ> champs)
    : m_nIDD(idd), m_pAccepte(accepte), m_champs(std::move(champs))
{
}

BOOL CFormeDlg::OnInitDialog()
{
    COutilsDlgPage::OnInitDialog();
    // Drops the edit objects of an earlier initialisation, so that each box is subclassed by one
    // object only.
    m_editions.clear();
    for (const Champ& champ : m_champs) {
        auto edition = std::make_unique<NCEditVal>();
        if (edition->SubclassDlgItem(UINT(champ.id), this)) m_editions.push_back(std::move(edition));
    }
    return TRUE;
}

CPorteFormes* CFormeDlg::GetPorte() const { return GetPorteFormes(); }

NCOutil* CFormeDlg::GetOutil() const
{
    CPorteFormes* porte = GetPorte();
    NCOutil* objet = porte ? porte->GetObjetForme() : nullptr;
    return objet && m_pAccepte(*objet) ? objet : nullptr;
}

// A stored half angle of about 0.785 radians shows as 90 for ANGLE_COMPLET and as 45 for ANGLE.
CString CFormeDlg::Texte(float stocke, int genre)
{
    CString texte;
    switch (genre) {
    case DIAMETRE: FormateReel(texte, 2.0f * stocke); break;
    case ANGLE_COMPLET: FormateReel(texte, 2.0f * stocke * NCRadiansVersDegres); break;
    case ANGLE: FormateReel(texte, stocke * NCRadiansVersDegres); break;
    default: FormateReel(texte, stocke); break;
    }
    return texte;
}

float CFormeDlg::Valeur(const CString& texte, int genre)
{
    const float v = LitReelSaisi(texte);
    switch (genre) {
    case DIAMETRE: return v / 2.0f;
    case ANGLE_COMPLET: return v * NCDegresVersRadians / 2.0f;
    case ANGLE: return v * NCDegresVersRadians;
    default: return v;
    }
}

void CFormeDlg::MetAJour()
{
    NCOutil* objet = GetOutil();
    if (!objet) return;
    for (const Champ& champ : m_champs) EcritSiDifferent(*this, champ.id, Texte(champ.lit(*objet), champ.genre));
    if (CPorteFormes* porte = GetPorte()) porte->ApresForme();
}

void CFormeDlg::Applique()
{
    NCOutil* objet = GetOutil();
    if (!objet) return;
    if (Verifie(*objet)) {
        for (const Champ& champ : m_champs) {
            CString texte;
            GetDlgItemText(champ.id, texte);
            // An unchanged box is not written again: its text may round the stored value.
            if (texte == Texte(champ.lit(*objet), champ.genre)) continue;
            // The result of the store is not tested: after a refusal, MetAJour puts the kept value
            // back in the box.
            champ.ecrit(*objet, Valeur(texte, champ.genre));
        }
        EcritSuite(*objet);
    }
    MetAJour();
}

BOOL CFormeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Leaving any one of the boxes applies them all; other notifications go on to the base class.
    if (HIWORD(wParam) == EN_KILLFOCUS)
        for (const Champ& champ : m_champs)
            if (champ.id == int(LOWORD(wParam))) {
                Applique();
                return TRUE;
            }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
