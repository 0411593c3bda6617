#include "ui/tools/CFraiseFormeDlg.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/tools/COutilsDlgDefinition.h"

namespace {

constexpr float DEGRES = 57.295776f;
constexpr float RADIANS = 0.017453292f;

} // namespace

CFraiseFormeDlg::CFraiseFormeDlg(UINT idd, int idLibelle, int a, int b, int c, int d, std::vector<Champ> champs)
    : m_nIDD(idd), m_nIdLibelle(idLibelle), m_cle{a, b, c, d}, m_champs(std::move(champs))
{
}

BOOL CFraiseFormeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(m_nIdLibelle, GetMessage(m_cle[0], m_cle[1], m_cle[2], m_cle[3]));
    return TRUE;
}

COutilsDlgDefinition* CFraiseFormeDlg::GetPageDefinition() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* page = dynamic_cast<COutilsDlgDefinition*>(w)) return page;
    return nullptr;
}

NCOutil* CFraiseFormeDlg::GetOutil() const
{
    COutilsDlgDefinition* page = GetPageDefinition();
    NCOutil* outil = page ? page->GetOutil() : nullptr;
    return outil && IsOutil(*outil) ? outil : nullptr;
}

CString CFraiseFormeDlg::Texte(float stocke, int genre) const
{
    CString texte;
    switch (genre) {
    case DIAMETRE: FormateReel(texte, 2.0f * stocke); break;
    case ANGLE_COMPLET: FormateReel(texte, 2.0f * stocke * DEGRES); break;
    case ANGLE: FormateReel(texte, stocke * DEGRES); break;
    default: FormateReel(texte, stocke); break;
    }
    return texte;
}

float CFraiseFormeDlg::Valeur(const CString& texte, int genre) const
{
    const float v = LitReel(texte);
    switch (genre) {
    case DIAMETRE: return v / 2.0f;
    case ANGLE_COMPLET: return v * RADIANS / 2.0f;
    case ANGLE: return v * RADIANS;
    default: return v;
    }
}

void CFraiseFormeDlg::MetAJour()
{
    NCOutil* outil = GetOutil();
    if (!outil) return;
    for (size_t i = 0; i < m_champs.size(); ++i) {
        const CString texte = Texte(Lit(*outil, int(i)), m_champs[i].genre);
        CString actuel;
        GetDlgItemText(m_champs[i].id, actuel);
        if (actuel != texte) SetDlgItemText(m_champs[i].id, texte);
    }
    if (COutilsDlgDefinition* page = GetPageDefinition()) page->MetAJourHote(0);
}

void CFraiseFormeDlg::Applique()
{
    NCOutil* outil = GetOutil();
    if (!outil) return;
    if (Verifie(*outil)) {
        for (size_t i = 0; i < m_champs.size(); ++i) {
            CString texte;
            GetDlgItemText(m_champs[i].id, texte);
            const float valeur = Valeur(texte, m_champs[i].genre);
            // An unchanged box is not written again: its text may round the stored value.
            if (texte == Texte(Lit(*outil, int(i)), m_champs[i].genre)) continue;
            Ecrit(*outil, int(i), valeur);
        }
    }
    MetAJour();
}

BOOL CFraiseFormeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_KILLFOCUS)
        for (const Champ& champ : m_champs)
            if (champ.id == int(LOWORD(wParam))) {
                Applique();
                return TRUE;
            }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

bool CFraiseFormeDlg::EcritLongueurTotale(NCOutil& outil, float valeur)
{
    auto* fraise = dynamic_cast<NCOutilFraisage*>(&outil);
    if (!fraise || !fraise->SetLongueurTotale(valeur, true)) return false;
    if (NCOutilLibElement* element = outil.GetElement()) element->MiseAJourOutil();
    return true;
}

// ---- standard cutter ----

CFraiseStandardDlg::CFraiseStandardDlg()
    : CFraiseFormeDlg(IDD, 1353, 2, 43, 1, 0,
                      {{IDC_DIAMETRE, DIAMETRE},
                       {IDC_LONG_COUPE, LONGUEUR},
                       {IDC_LONG_TOTALE, LONGUEUR},
                       {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CFraiseStandardDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilStandard*>(&outil); }

float CFraiseStandardDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilStandard&>(outil);
    switch (i) {
    case 0: return f.GetRayon();
    case 1: return f.GetLongueurCoupe();
    case 2: return f.GetLongueurTotale();
    default: return f.GetRayonBout();
    }
}

bool CFraiseStandardDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilStandard&>(outil);
    switch (i) {
    case 0: return f.SetDiametre(2.0f * valeur);
    case 1: return f.SetLongueurCoupe(valeur);
    case 2: return EcritLongueurTotale(f, valeur);
    default: return f.SetRayonBout(valeur);
    }
}

// ---- drill ----

CFraiseForetDlg::CFraiseForetDlg()
    : CFraiseFormeDlg(IDD, 1348, 2, 44, 1, 0,
                      {{IDC_DIAMETRE, DIAMETRE},
                       {IDC_LONG_COUPE, LONGUEUR},
                       {IDC_ANGLE, ANGLE_COMPLET},
                       {IDC_LONG_TOTALE, LONGUEUR}})
{
}

bool CFraiseForetDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilForet*>(&outil); }

float CFraiseForetDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilForet&>(outil);
    switch (i) {
    case 0: return f.GetRayon();
    case 1: return f.GetLongueurCoupe();
    case 2: return f.GetAnglePointe() / 2.0f;
    default: return f.GetLongueurTotale();
    }
}

bool CFraiseForetDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilForet&>(outil);
    switch (i) {
    case 0: return f.SetDiametre(2.0f * valeur);
    case 1: return f.SetLongueurCoupe(valeur);
    case 2: return f.SetAnglePointe(2.0f * valeur);
    default: return EcritLongueurTotale(f, valeur);
    }
}
