#include "ui/tools/CFraiseFormeDlg.h"

#include <cmath>

#include "core/files/TexteValeurs.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilApt5.h"
#include "tools/kinds/NCOutilChanfrein.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTaraud.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/tools/COutilsDlg.h"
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
    if (m_nIdLibelle) SetDlgItemText(m_nIdLibelle, GetMessage(m_cle[0], m_cle[1], m_cle[2], m_cle[3]));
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
    COutilsDlg* hote = page ? nullptr : GetHote();
    NCOutil* outil = page ? page->GetOutil() : (hote ? hote->GetOutilCourant() : nullptr);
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
    AfficheSuite(*outil);
    if (COutilsDlgDefinition* page = GetPageDefinition())
        page->MetAJourHote(0);
    else if (COutilsDlg* hote = GetHote())
        hote->MetAJourLigne(0);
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
        EcritSuite(*outil);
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

// ---- tap ----

CFraiseTaraudDlg::CFraiseTaraudDlg()
    : CFraiseFormeDlg(
          IDD, 1449, 2, 42, 1, 0,
          {{IDC_DIAMETRE, DIAMETRE}, {IDC_LONG_COUPE, LONGUEUR}, {IDC_LONG_TOTALE, LONGUEUR}, {IDC_PAS, LONGUEUR}})
{
}

bool CFraiseTaraudDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilTaraud*>(&outil); }

float CFraiseTaraudDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilTaraud&>(outil);
    switch (i) {
    case 0: return f.GetRayon();
    case 1: return f.GetLongueurCoupe();
    case 2: return f.GetLongueurTotale();
    default: return f.GetPas();
    }
}

bool CFraiseTaraudDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilTaraud&>(outil);
    switch (i) {
    case 0: return f.SetDiametre(2.0f * valeur);
    case 1: return f.SetLongueurCoupe(valeur);
    case 2: return EcritLongueurTotale(f, valeur);
    default: return f.SetPas(valeur);
    }
}

// ---- chamfer cutter ----

CFraiseChanfreinDlg::CFraiseChanfreinDlg()
    : CFraiseFormeDlg(IDD, 1427, 2, 38, 1, 0,
                      {{IDC_ANGLE, ANGLE},
                       {IDC_DIAMETRE, DIAMETRE},
                       {IDC_DIAMETRE_MIN, DIAMETRE},
                       {IDC_LONG_COUPE, LONGUEUR},
                       {IDC_LONG_TOTALE, LONGUEUR}})
{
}

bool CFraiseChanfreinDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilChanfrein*>(&outil); }

float CFraiseChanfreinDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilChanfrein&>(outil);
    switch (i) {
    case 0: return f.GetAngle();
    case 1: return f.GetRayon();
    case 2: return f.GetRayonMin();
    case 3: return f.GetLongueurCoupe();
    default: return f.GetLongueurTotale();
    }
}

bool CFraiseChanfreinDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilChanfrein&>(outil);
    switch (i) {
    case 0: return f.SetAngle(valeur);
    case 1: return f.SetDiametre(2.0f * valeur);
    case 2: return f.SetDiametreMin(2.0f * valeur);
    case 3: return f.SetLongueurCoupe(valeur);
    default: return EcritLongueurTotale(f, valeur);
    }
}

// ---- APT cutter ----

CFraiseApt5Dlg::CFraiseApt5Dlg()
    : CFraiseFormeDlg(IDD, 2944, 2, 160, 1, 0,
                      {{IDC_DEPOUILLE, ANGLE},
                       {IDC_POINTE, ANGLE_COMPLET},
                       {IDC_DIAMETRE, DIAMETRE},
                       {IDC_DIAMETRE_QUEUE, DIAMETRE},
                       {IDC_LONG_COUPE, LONGUEUR},
                       {IDC_LONG_TOTALE, LONGUEUR},
                       {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CFraiseApt5Dlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilApt5*>(&outil); }

float CFraiseApt5Dlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilApt5&>(outil);
    switch (i) {
    case 0: return f.GetAngleDepouille();
    case 1: return f.GetAnglePointe();
    case 2: return f.GetRayon();
    case 3: return f.GetRayonQueue();
    case 4: return f.GetLongueurCoupe();
    case 5: return f.GetLongueurTotale();
    default: return f.GetRayonBout();
    }
}

bool CFraiseApt5Dlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilApt5&>(outil);
    switch (i) {
    case 0: return f.SetAngleDepouille(valeur);
    case 1: return f.SetAnglePointe(2.0f * valeur);
    case 2: return f.SetDiametre(2.0f * valeur);
    case 3: return f.SetDiametreQueue(2.0f * valeur);
    case 4: return f.SetLongueurCoupe(valeur);
    case 5: return EcritLongueurTotale(f, valeur);
    default: return f.SetRayonBout(valeur);
    }
}

int CFraiseApt5Dlg::VerifieAngle()
{
    if (!GetOutil()) return -1;
    CString texte;
    GetDlgItemText(IDC_DIAMETRE, texte);
    const float d = LitReel(texte);
    GetDlgItemText(IDC_LONG_COUPE, texte);
    const float l = LitReel(texte);
    GetDlgItemText(IDC_POINTE, texte);
    float a = 0.0f;
    LitAngle(texte, a);
    return a < 2.0f * std::atan(d / (2.0f * l)) ? 1 : 0;
}

bool CFraiseApt5Dlg::Verifie(const NCOutil&)
{
    if (VerifieAngle() != 1) return true;
    CString texte;
    GetDlgItemText(IDC_DIAMETRE, texte);
    const float d = LitReel(texte);
    GetDlgItemText(IDC_LONG_COUPE, texte);
    const float minimum = 2.0f * std::atan(d / (2.0f * LitReel(texte)));
    MetAJour();
    CString message = GetMessage(3, 11, 27, 1) + TexteReel(minimum * 57.295776f) + " " + GetMessage(3, 11, 27, 2) +
                      TexteReel(minimum) + " " + GetMessage(3, 11, 27, 3);
    AfxMessageBox(message, MB_OK);
    return false;
}

// ---- three-sided cutter ----

CFraise3TDlg::CFraise3TDlg()
    : CFraiseFormeDlg(IDD, 1442, 2, 44, 1, 0,
                      {{IDC_DIAMETRE, DIAMETRE},
                       {IDC_DEPOUILLE, ANGLE},
                       {IDC_LONG_TOTALE, LONGUEUR},
                       {IDC_RAYON_SUP, LONGUEUR},
                       {IDC_RAYON_INF, LONGUEUR}})
{
}

bool CFraise3TDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutil3T*>(&outil); }

float CFraise3TDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutil3T&>(outil);
    switch (i) {
    case 0: return f.GetRayon();
    case 1: return f.GetAngleDepouille();
    case 2: return f.GetLongueurTotale();
    case 3: return f.GetRayonSup();
    default: return f.GetRayonInf();
    }
}

bool CFraise3TDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutil3T&>(outil);
    switch (i) {
    case 0: return f.SetDiametre(2.0f * valeur);
    case 1: return f.SetAngleDepouille(valeur);
    case 2: return EcritLongueurTotale(f, valeur);
    case 3: return f.SetRayonSup(valeur);
    default: return f.SetRayonInf(valeur);
    }
}

// ---- conical cutter ----

CFraiseConiqueDlg::CFraiseConiqueDlg()
    : CFraiseFormeDlg(IDD, 1421, 2, 39, 1, 0,
                      {{IDC_ANGLE, ANGLE_COMPLET},
                       {IDC_DIAMETRE, DIAMETRE},
                       {IDC_LONG_COUPE, LONGUEUR},
                       {IDC_LONG_TOTALE, LONGUEUR},
                       {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CFraiseConiqueDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilConique*>(&outil); }

float CFraiseConiqueDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilConique&>(outil);
    switch (i) {
    case 0: return f.GetAngle();
    case 1: return f.GetRayon();
    case 2: return f.GetLongueurCoupe();
    case 3: return f.GetLongueurTotale();
    default: return f.GetRayonBout();
    }
}

bool CFraiseConiqueDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilConique&>(outil);
    switch (i) {
    case 0: return f.SetAngleCone(2.0f * valeur);
    case 1: return f.SetDiametre(2.0f * valeur);
    case 2: return f.SetLongueurCoupe(valeur);
    case 3: return EcritLongueurTotale(f, valeur);
    default: return f.SetRayonBout(valeur);
    }
}

// ---- insert cutter ----

CFraisePlaquetteDlg::CFraisePlaquetteDlg()
    : CFraiseFormeDlg(IDD, 1455, 2, 40, 1, 0,
                      {{IDC_DIAMETRE_CORPS, DIAMETRE},
                       {IDC_DIAMETRE, DIAMETRE},
                       {IDC_HAUTEUR, LONGUEUR},
                       {IDC_LONG_TOTALE, LONGUEUR},
                       {IDC_RAYON_BOUT, LONGUEUR}})
{
}

bool CFraisePlaquetteDlg::IsOutil(const NCOutil& outil) const { return dynamic_cast<const NCOutilPlaquette*>(&outil); }

float CFraisePlaquetteDlg::Lit(const NCOutil& outil, int i) const
{
    const auto& f = static_cast<const NCOutilPlaquette&>(outil);
    switch (i) {
    case 0: return f.GetRayonCorps();
    case 1: return f.GetRayon();
    case 2: return f.GetHauteur();
    case 3: return f.GetLongueurTotale();
    default: return f.GetRayonBout();
    }
}

bool CFraisePlaquetteDlg::Ecrit(NCOutil& outil, int i, float valeur)
{
    auto& f = static_cast<NCOutilPlaquette&>(outil);
    switch (i) {
    case 0: f.SetDiametreCorps(2.0f * valeur); return true;
    case 1: f.SetDiametre(2.0f * valeur); return true;
    case 2: return f.SetHauteur(valeur);
    case 3: return EcritLongueurTotale(f, valeur);
    default: return f.SetRayonBout(valeur);
    }
}
