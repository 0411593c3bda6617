// The toolpath display sheet on the sample mill's plan, its scene showing the toolpath: a
// tool left out on the tool page leaves the scene without its path while the other tool's
// path stays; Cancel applies nothing but the controls that act at once; the mode and symbol
// pages' values brought into range; no sheet while a simulation runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "machine/state/NCAttributObjet.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilIndice.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/panels/CTrajAffichageDlg.h"
#include "ui/panels/CTrajAffichageModeDlg.h"
#include "ui/panels/CTrajAffichageOutilDlg.h"
#include "ui/panels/CTrajAffichagePhaseDlg.h"
#include "ui/panels/CTrajAffichageSymboleDlg.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class CCadreTraj : public SECMDIFrameWnd, public NCCadreDocument {};

using Etapes = std::function<void(CTrajAffichageDlg&)>;

class TrajAffichage : public PlanSceneEssai<CCadreTraj> {
protected:
    void SetUp() override
    {
        // The toolpath's colours come from the user's palette.
        m_avant = PreferencesCourantes;
        PreferencesCourantes = &m_preferences;
        PlanSceneEssai<CCadreTraj>::SetUp();
        if (HasFatalFailure()) return;
        InstalleFonctionsVues();
        gamme = document->GetGamme();
        ASSERT_NE(gamme, nullptr);
        // The whole toolpath shown in the scene, seen from above through the wireframe stock,
        // the view fitted on the path.
        vue->GetScene().SetStyleAffichage(0);
        vue->SendMessage(WM_COMMAND, ID_VUE_TRAJECTOIRE, 0);
        auto* attribut = static_cast<NCAttributObjet*>(ChercheObjetTrajectoire(gamme));
        ASSERT_NE(attribut, nullptr);
        NCBoite3D boite;
        attribut->GetObjetGraphique()->GetBoite(boite, true);
        const NCVecteur3D centre = attribut->GetRepereGlobal().TransformePoint((boite.m_Min + boite.m_Max) * 0.5f);
        vue->GetScene().VueDeDessus();
        vue->GetScene().AjusteVueSur(centre, (boite.m_Max - boite.m_Min).Norme());
    }
    void TearDown() override
    {
        SetFonctionsVuesGamme(NCFonctionsVuesGamme());
        PlanSceneEssai<CCadreTraj>::TearDown();
        PreferencesCourantes = m_avant;
    }
    // The sheet opened by the program views' command; the steps run once it is shown, then
    // the button closes it. False when no sheet came up.
    bool Execute(const Etapes& etapes, int bouton = IDOK)
    {
        bool ouverte = false;
        QTimer::singleShot(0, [&ouverte, etapes, bouton] {
            CTrajAffichageDlg* feuille = nullptr;
            const bool vue = AttendQue([&feuille] {
                feuille = dynamic_cast<CTrajAffichageDlg*>(NCPont::FenetreExacte(QApplication::activeModalWidget()));
                return feuille && feuille->IsWindowVisible();
            });
            if (!vue) return;
            ouverte = true;
            etapes(*feuille);
            feuille->GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
        OuvreTrajAffichage();
        return ouverte;
    }
    static void Clique(CWnd& page, int id) { page.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static CPropertyPage& Montre(CTrajAffichageDlg& feuille, CPropertyPage& page)
    {
        feuille.SetActivePage(&page);
        EXPECT_NE(page.GetSafeHwnd(), nullptr);
        return page;
    }
    // The scene's picture, pixel by pixel.
    std::vector<BYTE> Image()
    {
        std::vector<BYTE> image;
        ComptePixels(vue->GetScene(), [&image](const BYTE* p) {
            image.insert(image.end(), p, p + 3);
            return false;
        });
        return image;
    }
    static int Differences(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
    {
        int n = 0;
        for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            n += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
        return n;
    }

    NCGammeSelection* gamme = nullptr;
    NCPreferenceLibOVN m_preferences;
    NCPreferenceLib* m_avant = nullptr;
};

TEST_F(TrajAffichage, AToolLeftOutLosesItsPathWhileTheOtherToolsPathStays)
{
    NCListeTabFixe<NCOutilIndice> outils(100);
    gamme->ListerOutils(outils);
    ASSERT_EQ(outils.GetNombre(), 2u); // T1 for the pocket, T2 for the rest
    const std::vector<BYTE> lesDeux = Image();

    // The tool page, shown first, lists both tools with their flags; the row of the first
    // tool used is left out.
    ASSERT_TRUE(Execute([&](CTrajAffichageDlg& feuille) {
        CTrajAffichageOutilDlg& page = feuille.GetPageOutils();
        EXPECT_EQ(feuille.GetActivePage(), &page);
        CString titre;
        feuille.GetWindowText(titre);
        EXPECT_EQ(titre, GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_TRAJECTOIRE, 0));
        ASSERT_EQ(page.GetListe().GetCount(), 2);
        // Each row shows its own tool of the plan's list.
        EXPECT_EQ(page.GetOutilLigne(0) + page.GetOutilLigne(1), 1);
        for (int r = 0; r < 2; ++r) {
            EXPECT_TRUE(page.GetListe().GetSel(r)) << r;
            CString texte;
            page.GetListe().GetText(r, texte);
            EXPECT_EQ(texte.Find("lib "), 0) << texte;
        }
        for (int r = 0; r < 2; ++r)
            if (page.GetOutilLigne(r) == 0) page.GetListe().SetSel(r, FALSE);
        // The pages never shown apply nothing: the step count stays.
        gamme->GetParamPas()->m_nPasLigne = 7;
    }));
    EXPECT_FALSE(*gamme->GetOutilsAffiches().Element(0));
    EXPECT_TRUE(*gamme->GetOutilsAffiches().Element(1));
    EXPECT_EQ(gamme->GetParamPas()->m_nPasLigne, 7);
    const std::vector<BYTE> unSeul = Image();
    EXPECT_GT(Differences(lesDeux, unSeul), 50);

    // With no row selected, no tool's path is drawn: the other tool's path was still there.
    ASSERT_TRUE(Execute([](CTrajAffichageDlg& feuille) { Clique(feuille.GetPageOutils(), 2591); }));
    EXPECT_FALSE(*gamme->GetOutilsAffiches().Element(1));
    EXPECT_GT(Differences(unSeul, Image()), 50);

    ASSERT_TRUE(Execute([](CTrajAffichageDlg& feuille) { Clique(feuille.GetPageOutils(), 2590); }));
    EXPECT_EQ(Differences(lesDeux, Image()), 0);
}

TEST_F(TrajAffichage, CancelAppliesNothingButTheControlsThatActAtOnce)
{
    NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    const std::vector<BYTE> avant = Image();
    const bool fleches = param.m_bFleches;
    ASSERT_TRUE(Execute(
        [&](CTrajAffichageDlg& feuille) {
            Clique(feuille.GetPageOutils(), 2591);
            // The loaded-tool check disables the list at once.
            Clique(feuille.GetPageOutils(), 2605);
            EXPECT_FALSE(feuille.GetPageOutils().GetListe().IsWindowEnabled());
            CPropertyPage& mode = Montre(feuille, feuille.GetPageMode());
            Clique(mode, 2607);
            mode.SetDlgItemText(2665, "33");
            Clique(Montre(feuille, feuille.GetPageSymboles()), 2668);
        },
        IDCANCEL));
    EXPECT_TRUE(*gamme->GetOutilsAffiches().Element(0));
    EXPECT_TRUE(*gamme->GetOutilsAffiches().Element(1));
    EXPECT_TRUE(param.m_bCorrige);
    EXPECT_EQ(gamme->GetParamPas()->m_nPasLigne, 1);
    // Kept: the two checks that act at once.
    EXPECT_TRUE(param.m_bOutilCourant);
    EXPECT_NE(param.m_bFleches, fleches);
    param.m_bOutilCourant = false;
    param.m_bFleches = fleches;
    ReconstruitTrajectoire(gamme);
    EXPECT_EQ(Differences(avant, Image()), 0);
}

// The step count and the display mode as typed, then OK.
TEST_F(TrajAffichage, TheModePageBringsTheStepCountIntoRangeAndAnUnknownModeTextGivesModeZero)
{
    const struct {
        const char* pas;
        int attendu;
    } cas[] = {{"12", 12}, {"0", 1}, {"-4", 1}, {"5000", 1000}, {"abc", 1000}};
    for (const auto& c : cas) {
        ASSERT_TRUE(Execute([&](CTrajAffichageDlg& feuille) {
            CPropertyPage& page = Montre(feuille, feuille.GetPageMode());
            page.SetDlgItemText(2665, c.pas);
        }));
        EXPECT_EQ(gamme->GetParamPas()->m_nPasLigne, c.attendu) << c.pas;
    }
    NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    for (unsigned mode = 0; mode < 3; ++mode) {
        ASSERT_TRUE(Execute([&](CTrajAffichageDlg& feuille) {
            CTrajAffichageModeDlg& page = feuille.GetPageMode();
            Montre(feuille, page);
            page.SetDlgItemText(2916, page.GetTexteMode(int(mode)));
            if (mode == 0) Clique(page, 2609);
        }));
        EXPECT_EQ(param.m_nAffichage, mode);
    }
    EXPECT_TRUE(gamme->GetParamPas()->m_bDynamique);
    ASSERT_TRUE(Execute([&](CTrajAffichageDlg& feuille) {
        CTrajAffichageModeDlg& page = feuille.GetPageMode();
        Montre(feuille, page);
        // The stored mode is shown.
        CString texte;
        page.GetDlgItemText(2916, texte);
        EXPECT_EQ(texte, page.GetTexteMode(2));
        page.SetDlgItemText(2916, "no such mode");
    }));
    EXPECT_EQ(param.m_nAffichage, 0u);
}

TEST_F(TrajAffichage, TheArrowSpacingSpinsByOneAndIsNeverLeftBelowTwenty)
{
    NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    const struct {
        const char* texte;
        int sens; // +1 upper arrow, -1 lower arrow, 0 the edit left
        const char* montre;
    } cas[] = {{"20.5", 1, "21.5"}, {"20.5", -1, "19.5"}, {"19.5", -1, "19.5"}, {"19.5", 0, "20"},
               {"xyz", 0, "20"},    {"150", 0, "150"},    {"inf", 0, "20"},     {"nan", 0, "20"},
               {"1e40", 0, "20"},   {"inf", 1, "21"},     {"nan", -1, "20"}};
    for (const auto& c : cas) {
        CString montre;
        ASSERT_TRUE(Execute(
            [&](CTrajAffichageDlg& feuille) {
                CPropertyPage& page = Montre(feuille, feuille.GetPageSymboles());
                page.SetDlgItemText(2509, c.texte);
                if (c.sens != 0)
                    static_cast<CSpinButtonCtrl*>(page.GetDlgItem(2510))->Pas(c.sens);
                else
                    page.SendMessage(WM_COMMAND, MAKEWPARAM(2509, EN_KILLFOCUS), LPARAM(page.GetDlgItem(2509)->m_hWnd));
                page.GetDlgItemText(2509, montre);
            },
            IDCANCEL));
        EXPECT_EQ(montre, c.montre) << c.texte << " " << c.sens;
        EXPECT_FLOAT_EQ(param.m_fDistanceFleches, float(std::atof(c.montre))) << c.texte << " " << c.sens;
    }
}

TEST_F(TrajAffichage, APlanWithoutPhasesDisablesThePhasePage)
{
    ASSERT_EQ(gamme->GetPhases()->GetNombre(), 0u);
    ASSERT_TRUE(Execute([](CTrajAffichageDlg& feuille) {
        CTrajAffichagePhaseDlg& page = feuille.GetPagePhases();
        Montre(feuille, page);
        EXPECT_EQ(page.GetListe().GetCount(), 0);
        EXPECT_FALSE(page.IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(2586)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(2587)->IsWindowEnabled());
    }));
}

TEST_F(TrajAffichage, NoSheetOpensWhileASimulationRuns)
{
    // A run that was never let go counts as running.
    NCSimuThread thread(nullptr, gamme, nullptr);
    gamme->SetThreadSimulation(&thread);
    EXPECT_FALSE(Execute([](CTrajAffichageDlg&) {}, IDCANCEL));
    gamme->SetThreadSimulation(nullptr);
}

} // namespace
