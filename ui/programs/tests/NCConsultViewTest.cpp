// The program view of a channel on a sample plan's run: it follows the position it is given,
// scrolling only when the current row leaves the shown rows; a double click in the margin
// moves the plan there and sets a stop mark (never on the first line of the main listing);
// a second view takes the next free channel.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <utility>

#include "plan/current/NCParamTrajectoire.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "platform/ui/CFindReplaceDialog.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/OuvreFichier.h"
#include "ui/panels/CTrajAffichageDlg.h"
#include "ui/programs/NCConsultView.h"
#include "ui/programs/tests/FenetreVueProgramme.h"
#include "ui/ressources/IdentifiantsCommandes.h"

namespace {

class VueProgramme : public FenetreVueProgramme<NCConsultView, RUNTIME_CLASS(NCConsultView)> {
protected:
    NCConsultView* Ouvre() { return OuvreVue(500, 300); }
    static int RangCourant(NCConsultView& v) { return FenetreVueProgramme::RangCourant(v.GetLignes()); }
};

TEST_F(VueProgramme, FollowsThePositionItIsGivenAndScrollsOnlyWhenItLeavesTheShownRows)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = Ouvre();
    ASSERT_NE(vue, nullptr);
    NCConsult::ListeRecords* liste = g.GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(vue->GetEditeur().GetNbLignesVisibles(), 4);
    ASSERT_FALSE(vue->GetEditeur().IsVide());
    // The called programs are shown open under their calls.
    EXPECT_GT(vue->OuvreTout(), 0);

    // Each record's position of the channel is shown as the current row, with its line.
    int defilements = 0, premiere = vue->GetEditeur().GetPremiereLigne();
    // Every 7th record, variable records aside: those of a program's start come before its
    // call record and carry the position the channel had before.
    for (UINT n = 0, k = 0; n < liste->GetNombre(); ++n) {
        const int genre = liste->GetRecord(n)->GetType();
        if (genre == NCConsult::VARIABLE || genre == NCConsult::MACROVAR || k++ % 7 != 0) continue;
        NCConsult::Indice i(liste, n, 0);
        const int programme = liste->GetProgramme(i, 0, 0), ligne = liste->GetLigne(i, 0, 0);
        vue->SetProgrammeCourant(programme, ligne);
        const int rang = RangCourant(*vue);
        ASSERT_GE(rang, 0) << n;
        const NCProgString& r = *vue->GetLignes().Element(UINT(rang));
        EXPECT_EQ(r.lien, vue->GetEditeur().GetLienAppel(programme)) << n;
        EXPECT_EQ(r.ligne, ligne) << n;
        EXPECT_LT(rang, vue->GetEditeur().GetNbLignesVisibles() - 1) << n;
        if (vue->GetEditeur().GetPremiereLigne() != premiere) ++defilements;
        premiere = vue->GetEditeur().GetPremiereLigne();
    }
    // A long run scrolls, but not at every step.
    EXPECT_GT(defilements, 0);
    EXPECT_LT(defilements, int(liste->GetNombre() / 7));
}

TEST_F(VueProgramme, ADoubleClickInTheMarginMovesThePlanThereAndTogglesAStopMark)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = Ouvre();
    ASSERT_NE(vue, nullptr);
    const int h = vue->GetHauteurLigne();
    // The first row is line 0 of the main listing: the plan moves, no mark is set.
    vue->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, h / 2));
    EXPECT_EQ(vue->GetLignes().Element(0)->marque, 0);
    // Row 3: the plan's position is on that line and the row carries a mark.
    vue->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 3 * h + h / 2));
    const NCProgString ligne = *vue->GetLignes().Element(3);
    EXPECT_EQ(ligne.marque, 1);
    NCConsult::Indice i = g.GetIndiceCourant();
    i.SetListe(g.GetListeRecordsCourante());
    EXPECT_EQ(g.GetListeRecordsCourante()->GetLigne(i, 0, 0), ligne.ligne);
    vue->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 3 * h + h / 2));
    EXPECT_EQ(vue->GetLignes().Element(3)->marque, 0);
}

TEST_F(VueProgramme, ASecondViewTakesTheNextFreeChannelOrNone)
{
    struct Cas {
        const char* plan;
        int canaux;
    } cas[] = {{"fraiseuse3_chargeur.ovn", 2}, {"fraiseuse3.ovn", 1}};
    for (const Cas& c : cas) {
        NCGammeSelection& g = Recalcule(c.plan);
        ASSERT_EQ(g.GetNbCanaux(0), c.canaux) << c.plan;
        NCConsultView* premiere = Ouvre();
        ASSERT_NE(premiere, nullptr);
        EXPECT_EQ(premiere->GetCanal(), 0);
        CFrameWnd* cadre = m_modele->CreateNewFrame(m_document, nullptr);
        ASSERT_NE(cadre, nullptr);
        m_modele->InitialUpdateFrame(cadre, m_document, TRUE);
        auto* seconde = dynamic_cast<NCConsultView*>(cadre->GetActiveView());
        ASSERT_NE(seconde, nullptr);
        if (c.canaux == 2) {
            EXPECT_EQ(seconde->GetMachine(), 0) << c.plan;
            EXPECT_EQ(seconde->GetCanal(), 1) << c.plan;
            EXPECT_FALSE(seconde->GetEditeur().IsVide()) << c.plan;
        } else {
            // Every channel is shown already: the view shows nothing, not channel 0 again.
            EXPECT_TRUE(seconde->GetEditeur().IsVide()) << c.plan;
        }
        m_document->OnCloseDocument();
        m_document = nullptr;
    }
}

} // namespace

namespace {

// A click on a row moves the plan to that row's line; the Left and Right keys close and open
// the program called at the current row; the range commands set and clear the plan's
// toolpath range at the current position and the view's range marks with it; printing
// writes the tree's rows.
TEST_F(VueProgramme, ClicksKeysAndRangeCommandsActOnThePlanAndTheTree)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = Ouvre();
    ASSERT_NE(vue, nullptr);
    const int h = vue->GetHauteurLigne();
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 2 * h + h / 2));
    const NCProgString ligne = *vue->GetLignes().Element(2);
    NCConsult::Indice i = g.GetIndiceCourant();
    i.SetListe(g.GetListeRecordsCourante());
    EXPECT_EQ(g.GetListeRecordsCourante()->GetLigne(i, 0, 0), ligne.ligne);

    // The row that calls the main program, made current.
    int appel = -1;
    for (UINT r = 0; r < vue->GetLignes().GetNombre() && appel < 0; ++r)
        if (vue->GetLignes().Element(r)->appel != 0) appel = int(r);
    ASSERT_GE(appel, 0);
    const NCProgString rangAppel = *vue->GetLignes().Element(UINT(appel));
    vue->SetLigneCourante(rangAppel.lien, rangAppel.ligne);
    const int premiere = vue->GetEditeur().GetPremiereLigne();
    MSG touche{};
    touche.hwnd = vue->m_hWnd;
    touche.message = WM_KEYDOWN;
    for (const auto& [code, ouvert] : {std::pair{VK_LEFT, false}, std::pair{VK_RIGHT, true}}) {
        touche.wParam = WPARAM(code);
        vue->PreTranslateMessage(&touche);
        EXPECT_EQ(vue->GetEditeur().IsLienOuvert(premiere + appel), ouvert) << code;
    }

    NCParamTrajectoire* t = g.GetParamTrajectoire();
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(t->m_bDebutActif);
    vue->SendMessage(WM_COMMAND, ID_PROGRAMME_DEBUT_TRAJECTOIRE, 0);
    EXPECT_TRUE(t->m_bDebutActif);
    EXPECT_TRUE(vue->GetEditeur().GetMarqueDebut().actif);
    EXPECT_EQ(vue->GetEditeur().GetMarqueDebut().ligne, rangAppel.ligne);
    vue->SendMessage(WM_COMMAND, ID_PROGRAMME_DEBUT_TRAJECTOIRE, 0);
    EXPECT_FALSE(t->m_bDebutActif);
    EXPECT_FALSE(vue->GetEditeur().GetMarqueDebut().actif);

    EXPECT_TRUE(vue->Imprime(false));
}

} // namespace

namespace {

// Find and replace through the modeless dialog: a find moves the match to the next
// occurrence after the current line; a replace, with match case off, changes a match written
// in another case into the program's working copy (version 1 of the element); a replace-all
// of a text that is nowhere changes nothing; closing the dialog forgets it.
TEST_F(VueProgramme, FindAndReplaceWriteTheChangedLineIntoTheProgramsWorkingCopy)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = Ouvre();
    ASSERT_NE(vue, nullptr);
    vue->OuvreTout();
    vue->SendMessage(WM_COMMAND, ID_EDIT_REPLACE, 0);
    CFindReplaceDialog* dialogue = vue->GetDialogueRecherche();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_TRUE(dialogue->IsRemplacement());

    dialogue->SetDlgItemText(CFindReplaceDialog::ID_TEXTE, "g1");
    dialogue->SetDlgItemText(CFindReplaceDialog::ID_REMPLACEMENT, "G01");
    dialogue->Notifie(FR_FINDNEXT);
    const NCConsultView::Correspondance c = vue->GetCorrespondance();
    ASSERT_GE(c.debut, 0);
    EXPECT_EQ(vue->GetEditeur().LitLigne(c.lien, c.ligne).Mid(c.debut, 2), "G1");

    dialogue->Notifie(FR_REPLACE);
    EXPECT_TRUE(vue->IsRemplacements());
    EXPECT_TRUE(vue->IsModifie());
    auto* programme = static_cast<NCGammeProgrammeIso*>(g.GetElement(0, NCGammeElement::TYPE_PROGRAMME_ISO));
    ASSERT_NE(programme, nullptr);
    EXPECT_EQ(programme->GetVersion(), 1);
    EXPECT_EQ(vue->GetEditeur().LitLigne(c.lien, c.ligne).Mid(c.debut, 3), "G01");
    const auto copie = [&] {
        std::string texte;
        if (FILE* f = OuvreFichier(programme->CheminVersionCourante(), "rt")) {
            for (int ch; (ch = std::fgetc(f)) != EOF;) texte += char(ch);
            std::fclose(f);
        }
        return texte;
    };
    const std::string avant = copie();
    EXPECT_NE(avant.find("G01"), std::string::npos);

    // Nothing to replace: the working copy stays as it was.
    dialogue->SetDlgItemText(CFindReplaceDialog::ID_TEXTE, "NOWHERE IN THE PROGRAM");
    dialogue->Notifie(FR_REPLACEALL);
    EXPECT_EQ(copie(), avant);

    dialogue->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(vue->GetDialogueRecherche(), nullptr);
    EXPECT_FALSE(vue->IsRemplacements());

    // Save all copies the working copy over the program's own file, at version 0.
    vue->SendMessage(WM_COMMAND, ID_PROGRAMME_ENREGISTRE_TOUT, 0);
    EXPECT_EQ(programme->GetVersion(), 0);
    EXPECT_FALSE(vue->IsModifie());
    std::string propre;
    if (FILE* p = OuvreFichier(programme->CheminVersion(0), "rt")) {
        for (int ch; (ch = std::fgetc(p)) != EOF;) propre += char(ch);
        std::fclose(p);
    }
    EXPECT_EQ(propre, avant);
    // Undo without a working copy only clears the changed flag.
    vue->SendMessage(WM_COMMAND, ID_PROGRAMME_ANNULE_COPIE, 0);
    EXPECT_EQ(programme->GetVersion(), 0);
    EXPECT_FALSE(vue->IsModifie());
}

} // namespace

namespace {

// The toolpath command opens the display sheet that the panels register by name, through the
// application's registry.
TEST_F(VueProgramme, TheToolpathCommandOpensThePanelsDisplaySheetByName)
{
    Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = Ouvre();
    ASSERT_NE(vue, nullptr);
    bool ouverte = false, fini = false;
    QTimer::singleShot(0, [&ouverte, &fini] {
        CTrajAffichageDlg* feuille = nullptr;
        ouverte = AttendQue([&feuille] {
            feuille = dynamic_cast<CTrajAffichageDlg*>(NCPont::FenetreExacte(QApplication::activeModalWidget()));
            return feuille && feuille->IsWindowVisible();
        });
        if (ouverte) feuille->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        fini = true;
    });
    vue->SendMessage(WM_COMMAND, ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, 0);
    ASSERT_TRUE(AttendQue([&fini] { return fini; }));
    EXPECT_TRUE(ouverte);
}

} // namespace
