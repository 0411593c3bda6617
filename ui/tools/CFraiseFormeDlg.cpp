/*
 * Builds the milling cutter forms from tables: a constructor hands CFormeDlg one row per edit box,
 * giving the box, the kind of value, a reader and a store on the tool. When a form opens, its
 * heading is written first, then the cutter is drawn with its dimensions placed where the edit
 * boxes stand. Total lengths go through one shared store that also refreshes the library element
 * holding the tool. The APT form adds a check across several boxes, made on the typed texts rather
 * than on the tool.
 */
#include "ui/tools/CFraiseFormeDlg.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "core/files/TexteValeurs.h"
#include "core/geometry/NCAngle.h"
#include "platform/ui/NCBoitesMessage.h"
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
#include "platform/ui/CStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlgDefinition.h"
#include "ui/tools/DessinCotesFraise.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Readers and stores shared by the cutters: the radius shown as a diameter and the total
// length, which places the assembly again.
const auto Rayon = [](const auto& f) { return f.GetRayon(); };
// Rows of kind DIAMETRE carry a radius in both directions, so a store that takes a diameter
// doubles it here: a value of 5 reaches SetDiametre as 10. The ANGLE_COMPLET rows follow the same
// pattern with half angles, which is why the drill halves its point angle when reading and doubles
// it when storing.
const auto Diametre = [](auto& f, float rayon) { return f.SetDiametre(2.0f * rayon); };
const auto LongueurCoupe = [](const auto& f) { return f.GetLongueurCoupe(); };
const auto EcritCoupe = [](auto& f, float v) { return f.SetLongueurCoupe(v); };
const auto LongueurTotale = [](const auto& f) { return f.GetLongueurTotale(); };
const auto RayonBout = [](const auto& f) { return f.GetRayonBout(); };
const auto EcritRayonBout = [](auto& f, float v) { return f.SetRayonBout(v); };

} // namespace

// The message key is only stored here, since the label it belongs to has no window yet;
// OnInitDialog looks the text up and writes it. The four numbers keep the order of GetMessage's
// arguments.
CFraiseFormeDlg::CFraiseFormeDlg(UINT idd, int idLibelle, int a, int b, int c, int d, bool (*accepte)(const NCOutil&),
                                 std::vector<Champ> champs)
    : CFormeDlg(idd, accepte, std::move(champs)), m_nIdLibelle(idLibelle), m_cle{a, b, c, d}
{
}

BOOL CFraiseFormeDlg::OnInitDialog()
{
    // The base runs first because the label and the edit boxes must exist before the text is set
    // and DessineCotes measures them.
    CFormeDlg::OnInitDialog();
    SetDlgItemText(m_nIdLibelle, GetMessage(m_cle[0], m_cle[1], m_cle[2], m_cle[3]));
    DessineCotes();
    return TRUE;
}

// Finds the picture, converts the box rectangles to its coordinates and replaces its image with a
// drawing of the same size. It runs once, on opening, so the dimensions match the layout of that
// moment.
void CFraiseFormeDlg::DessineCotes()
{
    // The drawing is the sub-dialog's largest picture; the boxes stand on its dimensions.
    CStatic* dessin = nullptr;
    CRect zone;
    for (CWnd* enfant : GetEnfants()) {
        auto* s = dynamic_cast<CStatic*>(enfant);
        if (!s || s->GetDlgCtrlID() == m_nIdLibelle) continue;
        CRect r;
        s->GetWindowRect(&r);
        // Compares areas, taking the first candidate unconditionally: after a 100 by 50 static
        // (5000), one of 60 by 60 (3600) is passed over. On equal areas the earlier one stays.
        if (!dessin || r.Width() * r.Height() > zone.Width() * zone.Height()) {
            dessin = s;
            zone = r;
        }
    }
    if (!dessin || zone.Width() < 20 || zone.Height() < 20) return;
    std::vector<CoteFraise> cotes;
    for (const Champ& champ : GetChamps())
        if (CWnd* boite = GetDlgItem(champ.id)) {
            CRect r;
            boite->GetWindowRect(&r);
            // Both rectangles come from GetWindowRect and share one origin, so subtracting the
            // picture's corner gives a position inside the picture: a box at left 140 over a
            // picture at left 100 lands at x = 40.
            cotes.push_back({champ.genre, QRect(r.left - zone.left, r.top - zone.top, r.Width(), r.Height())});
        }
    // Drill, conical, chamfer and APT cutters end in a point.
    const UINT idd = GetIDD();
    // The outline is chosen by dialog number, so a new pointed cutter form has to be added to this
    // list to be drawn with a point.
    const bool pointe = idd == CFraiseForetDlg::IDD || idd == CFraiseConiqueDlg::IDD ||
                        idd == CFraiseChanfreinDlg::IDD || idd == CFraiseApt5Dlg::IDD;
    // A picture takes no input: it shows in its colours.
    dessin->EnableWindow(TRUE);
    if (auto* image = qobject_cast<QLabel*>(dessin->GetWidget()))
        image->setPixmap(QPixmap::fromImage(DessineCotesFraise(QSize(zone.Width(), zone.Height()), pointe, cotes)));
}

// Climbs the chain of parent windows until one is the definition page, however many windows lie
// between. The result is null when the form is hosted elsewhere, so callers test it.
COutilsDlgDefinition* CFraiseFormeDlg::GetPageDefinition() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* page = dynamic_cast<COutilsDlgDefinition*>(w)) return page;
    return nullptr;
}

// Takes the base NCOutil so that one function address serves the tables of the different cutter
// kinds; the cast then refuses a tool that is not a milling one.
bool CFraiseFormeDlg::EcritLongueurTotale(NCOutil& outil, float valeur)
{
    auto* fraise = dynamic_cast<NCOutilFraisage*>(&outil);
    if (!fraise || !fraise->SetLongueurTotale(valeur, true)) return false;
    // Runs only once the length has been accepted, so a refused value leaves the assembly alone. A
    // tool without a library element still counts as stored.
    if (NCOutilLibElement* element = outil.GetElement()) element->MiseAJourOutil();
    return true;
}

// ---- standard cutter ----

CFraiseStandardDlg::CFraiseStandardDlg()
    : CFraiseFormeDlg(IDD, 1353, 2, MsgFraiseStandard::GROUPE, MsgFraiseStandard::FRAISE_STANDARD, 0,
                      &Est<NCOutilStandard>,
                      {De<NCOutilStandard>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
                       De<NCOutilStandard>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
                       De<NCOutilStandard>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
                       De<NCOutilStandard>(IDC_RAYON_BOUT, LONGUEUR, RayonBout, EcritRayonBout)})
{
}

// ---- drill ----

CFraiseForetDlg::CFraiseForetDlg()
    : CFraiseFormeDlg(IDD, 1348, 2, MsgForet::GROUPE, MsgForet::FORET, 0, &Est<NCOutilForet>,
                      {De<NCOutilForet>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
                       De<NCOutilForet>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
                       De<NCOutilForet>(
                           IDC_ANGLE, ANGLE_COMPLET, [](const NCOutilForet& f) { return f.GetAnglePointe() / 2.0f; },
                           [](NCOutilForet& f, float v) { return f.SetAnglePointe(2.0f * v); }),
                       De<NCOutilForet>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale)})
{
}

// ---- tap ----

CFraiseTaraudDlg::CFraiseTaraudDlg()
    : CFraiseFormeDlg(IDD, 1449, 2, MsgTaraud::GROUPE, MsgTaraud::TARAUD, 0, &Est<NCOutilTaraud>,
                      {De<NCOutilTaraud>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
                       De<NCOutilTaraud>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
                       De<NCOutilTaraud>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
                       De<NCOutilTaraud>(IDC_PAS, LONGUEUR, &NCOutilTaraud::GetPas, &NCOutilTaraud::SetPas)})
{
}

// ---- chamfer cutter ----

CFraiseChanfreinDlg::CFraiseChanfreinDlg()
    : CFraiseFormeDlg(IDD, 1427, 2, MsgFraiseChanfrein::GROUPE, MsgFraiseChanfrein::FRAISE_CHANFREINER, 0,
                      &Est<NCOutilChanfrein>,
                      {De<NCOutilChanfrein>(IDC_ANGLE, ANGLE, &NCOutilChanfrein::GetAngle, &NCOutilChanfrein::SetAngle),
                       De<NCOutilChanfrein>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
                       De<NCOutilChanfrein>(IDC_DIAMETRE_MIN, DIAMETRE, &NCOutilChanfrein::GetRayonMin,
                                            [](NCOutilChanfrein& f, float v) { return f.SetDiametreMin(2.0f * v); }),
                       De<NCOutilChanfrein>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
                       De<NCOutilChanfrein>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale)})
{
}

// ---- APT cutter ----

CFraiseApt5Dlg::CFraiseApt5Dlg()
    : CFraiseFormeDlg(
          IDD, 2944, 2, MsgFraiseApt::GROUPE, MsgFraiseApt::FRAISE_APT, 0, &Est<NCOutilApt5>,
          {De<NCOutilApt5>(IDC_DEPOUILLE, ANGLE, &NCOutilApt5::GetAngleDepouille, &NCOutilApt5::SetAngleDepouille),
           De<NCOutilApt5>(IDC_POINTE, ANGLE_COMPLET, &NCOutilApt5::GetAnglePointe,
                           [](NCOutilApt5& f, float v) { return f.SetAnglePointe(2.0f * v); }),
           De<NCOutilApt5>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
           De<NCOutilApt5>(IDC_DIAMETRE_QUEUE, DIAMETRE, &NCOutilApt5::GetRayonQueue,
                           [](NCOutilApt5& f, float v) { return f.SetDiametreQueue(2.0f * v); }),
           De<NCOutilApt5>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
           De<NCOutilApt5>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
           De<NCOutilApt5>(IDC_RAYON_BOUT, LONGUEUR, RayonBout, EcritRayonBout)})
{
}

// Compares the typed point angle, in radians, with the angle whose cone is exactly as long as the
// cutting length. With D = 10 and L = 20 the limit is 2 atan(10 / 40), about 0.49 rad or 28
// degrees: 20 degrees gives 1, because its cone would be about 28.4 long, and 30 degrees gives 0
// with a cone of about 18.7. A cutting length read as 0 with a positive diameter makes the
// quotient infinite and the limit pi.
int CFraiseApt5Dlg::VerifieAngle()
{
    if (!GetOutil()) return -1;
    CString texte;
    GetDlgItemText(IDC_DIAMETRE, texte);
    const float d = LitReelSaisi(texte);
    GetDlgItemText(IDC_LONG_COUPE, texte);
    const float l = LitReelSaisi(texte);
    GetDlgItemText(IDC_POINTE, texte);
    float a = 0.0f;
    LitAngle(texte, a);
    return a < 2.0f * std::atan(d / (2.0f * l)) ? 1 : 0;
}

bool CFraiseApt5Dlg::Verifie(const NCOutil&)
{
    // Only 1 is a refusal; -1, for no tool, lets the form go on just as 0 does.
    if (VerifieAngle() != 1) return true;
    CString texte;
    GetDlgItemText(IDC_DIAMETRE, texte);
    const float d = LitReelSaisi(texte);
    GetDlgItemText(IDC_LONG_COUPE, texte);
    // The limit is worked out again from the boxes before MetAJour refreshes the form, so the
    // message speaks of the values that were typed.
    const float minimum = 2.0f * std::atan(d / (2.0f * LitReelSaisi(texte)));
    MetAJour();
    CString message = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ANGLE_POINTE_DOIT_VALOIR,
                                 MsgErreursFenetres::ANGLE_POINTE_DOIT_VALOIR) +
                      TexteReel(minimum * NCRadiansVersDegres) + " " +
                      GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ANGLE_POINTE_DOIT_VALOIR,
                                 MsgErreursFenetres::DEGRES_SOIT) +
                      TexteReel(minimum) + " " +
                      GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ANGLE_POINTE_DOIT_VALOIR,
                                 MsgErreursFenetres::RADIANS_DIAMETRE_LONGUEUR_COUPE);
    AfxMessageBox(message, MB_OK);
    return false;
}

// ---- three-sided cutter ----

CFraise3TDlg::CFraise3TDlg()
    : CFraiseFormeDlg(
          IDD, 1442, 2, MsgForet::GROUPE, MsgForet::FORET, 0, &Est<NCOutil3T>,
          {De<NCOutil3T>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
           De<NCOutil3T>(IDC_DEPOUILLE, ANGLE, &NCOutil3T::GetAngleDepouille, &NCOutil3T::SetAngleDepouille),
           De<NCOutil3T>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
           De<NCOutil3T>(IDC_RAYON_SUP, LONGUEUR, &NCOutil3T::GetRayonSup, &NCOutil3T::SetRayonSup),
           De<NCOutil3T>(IDC_RAYON_INF, LONGUEUR, &NCOutil3T::GetRayonInf, &NCOutil3T::SetRayonInf)})
{
}

// ---- conical cutter ----

CFraiseConiqueDlg::CFraiseConiqueDlg()
    : CFraiseFormeDlg(IDD, 1421, 2, MsgFraiseConique::GROUPE, MsgFraiseConique::FRAISE_CONIQUE, 0, &Est<NCOutilConique>,
                      {De<NCOutilConique>(IDC_ANGLE, ANGLE_COMPLET, &NCOutilConique::GetAngle,
                                          [](NCOutilConique& f, float v) { return f.SetAngleCone(2.0f * v); }),
                       De<NCOutilConique>(IDC_DIAMETRE, DIAMETRE, Rayon, Diametre),
                       De<NCOutilConique>(IDC_LONG_COUPE, LONGUEUR, LongueurCoupe, EcritCoupe),
                       De<NCOutilConique>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
                       De<NCOutilConique>(IDC_RAYON_BOUT, LONGUEUR, RayonBout, EcritRayonBout)})
{
}

// ---- insert cutter ----

CFraisePlaquetteDlg::CFraisePlaquetteDlg()
    : CFraiseFormeDlg(
          IDD, 1455, 2, MsgFraisePlaquette::GROUPE, MsgFraisePlaquette::FRAISE_PLAQUETTES, 0, &Est<NCOutilPlaquette>,
          {De<NCOutilPlaquette>(IDC_DIAMETRE_CORPS, DIAMETRE, &NCOutilPlaquette::GetRayonCorps,
                                [](NCOutilPlaquette& f, float v) {
                                    // The store returns true whatever the setter does, so the form
                                    // never sees a refusal for this diameter; the cutter diameter
                                    // below works the same way.
                                    f.SetDiametreCorps(2.0f * v);
                                    return true;
                                }),
           De<NCOutilPlaquette>(IDC_DIAMETRE, DIAMETRE, Rayon,
                                [](NCOutilPlaquette& f, float v) {
                                    f.SetDiametre(2.0f * v);
                                    return true;
                                }),
           De<NCOutilPlaquette>(IDC_HAUTEUR, LONGUEUR, &NCOutilPlaquette::GetHauteur, &NCOutilPlaquette::SetHauteur),
           De<NCOutilPlaquette>(IDC_LONG_TOTALE, LONGUEUR, LongueurTotale, &EcritLongueurTotale),
           De<NCOutilPlaquette>(IDC_RAYON_BOUT, LONGUEUR, RayonBout, EcritRayonBout)})
{
}
