// The text windows of the information pane: the error window shows the error log of a
// single channel directly, and those of several channels under one heading each; a click on
// a log line moves the simulation to the record the line names; the measures window keeps
// its last line in sight.
#include <filesystem>
#include <fstream>

#include "platform/win32/WinFile.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/programs/CEditeurWnd.h"
#include "ui/programs/CErreurWnd.h"
#include "ui/programs/NCTextEditWnd.h"
#include "ui/programs/tests/FenetreVueProgramme.h"

namespace {

class FenetresTexte : public FenetreEssai {
protected:
    // A child window of the main frame, of that size.
    template <class F>
    void Cree(F& fenetre, int largeur = 400, int hauteur = 200)
    {
        ASSERT_TRUE(fenetre.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL,
                                   CRect(0, 0, largeur, hauteur), m_cadre, 4000));
        fenetre.MoveWindow(0, 0, largeur, hauteur);
    }
    static std::string Texte(NCListeProgString& lignes)
    {
        std::string t;
        for (UINT i = 0; i < lignes.GetNombre(); ++i)
            t += std::to_string(lignes.Element(i)->niveau) + ":" + lignes.Element(i)->texte.c_str() + "\n";
        return t;
    }
    static void EcritFichier(const CString& chemin, const std::string& texte) { std::ofstream(Hote(chemin)) << texte; }
    static std::string Hote(const CString& chemin) { return CheminHote(chemin).c_str(); }
};

TEST_F(FenetresTexte, TheErrorWindowShowsEachChannelsLogUnderItsHeading)
{
    struct Cas {
        const char* plan;
        std::string attendu;
    } cas[] = {
        // Two channels: the headings file, each log open under its heading.
        {"fraiseuse3_chargeur.ovn", "0:Machine 0, channel 0\n1:error of 0 0\n0:Machine 0, channel 1\n1:error of 0 1\n"},
        // One channel: its log alone.
        {"fraiseuse3.ovn", "0:error of 0 0\n"},
    };
    for (const Cas& c : cas) {
        Recalcule(c.plan);
        EcritFichier(GetCheminErreursBande(0, 0), "error of 0 0\n");
        EcritFichier(GetCheminErreursBande(0, 1), "error of 0 1\n");
        std::filesystem::remove(Hote(GetCheminTravail("nctape_errors_main.log")));
        CErreurWnd erreurs;
        ASSERT_NO_FATAL_FAILURE(Cree(erreurs));
        erreurs.ChargeErreurs(GetGammeCourante());
        EXPECT_EQ(Texte(erreurs.GetLignes()), c.attendu) << c.plan;
        EXPECT_EQ(std::filesystem::exists(Hote(GetCheminTravail("nctape_errors_main.log"))),
                  std::string(c.plan) == "fraiseuse3_chargeur.ovn")
            << c.plan;
        erreurs.Vide();
        EXPECT_EQ(erreurs.GetLignes().GetNombre(), 0u);
    }
}

TEST_F(FenetresTexte, AClickOnALogLineMovesTheSimulationToTheRecordItNames)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    ASSERT_GT(g.GetListeRecordsCourante()->GetNombre(), 121u);
    const CString chemin = GetCheminTravail("alertes-essai.out");
    EcritFichier(chemin, "Collisions\n[120,3] tool against fixture\n");
    CEditeurWnd alertes;
    ASSERT_NO_FATAL_FAILURE(Cree(alertes));
    alertes.AfficheFichier(chemin);
    ASSERT_EQ(alertes.GetLignes().GetNombre(), 2u);
    const int h = alertes.GetHauteurLigne();
    alertes.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, h + h / 2));
    EXPECT_EQ(g.GetIndiceCourant().GetNumero(), 120u);
    EXPECT_EQ(g.GetIndiceCourant().GetPas(), 3u);
    // The empty path empties the window.
    alertes.AfficheFichier("");
    EXPECT_EQ(alertes.GetLignes().GetNombre(), 0u);
}

TEST_F(FenetresTexte, TheMeasuresWindowKeepsItsLastLineTwoRowsAboveTheBottom)
{
    NCTextEditWnd mesures;
    ASSERT_NO_FATAL_FAILURE(Cree(mesures));
    mesures.CalculeNbLignes();
    const UINT visibles = mesures.GetVisibles();
    ASSERT_GT(visibles, 3u);
    for (UINT i = 0; i < visibles + 5; ++i) mesures.AjouteTexte(("distance " + std::to_string(i)).c_str());
    EXPECT_EQ(mesures.GetPremiere() + visibles, UINT(mesures.GetLignes().size()) + 2);
    mesures.SetTexte("one");
    EXPECT_EQ(mesures.GetLignes().size(), 1u);
    mesures.Efface();
    EXPECT_TRUE(mesures.GetLignes().empty());
}

} // namespace

// The error window shows a run's lines as a person reads them: a travel-limit error with the
// limits the axis broke (each line is drawn without its first bracketed group, an alert's
// record position, so the message keeps its limits out of brackets), and the controller
// definition read named by its path as the system writes it.
TEST_F(FenetresTexte, TheErrorWindowShowsATravelErrorWithItsLimitsAndPathsAsTheSystemWritesThem)
{
    Ecrit("ISO/hors_course.iso", "N10 G21 G90 G17 G94\nN20 T1 M6\nN30 S2000 M3\nN40 G0 X0 Y0 Z50\n"
                                 "N50 G1 X900 F1000\nN60 G0 X0\nN70 M30\n");
    Ecrit("Gammes/hors_course.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\n"
                                    "batch = 0\n\n[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\n\n"
                                    "[element gamme librairie outils]\n\nnom = fraisage.lib\nm_use = 1\n\n"
                                    "[element gamme programme iso]\n\nnom = hors_course.iso\nm_use = 1\n");
    Recalcule("hors_course.ovn");
    CErreurWnd erreurs;
    ASSERT_NO_FATAL_FAILURE(Cree(erreurs));
    erreurs.ChargeErreurs(GetGammeCourante());
    CString course, definition;
    for (UINT i = 0; i < erreurs.GetLignes().GetNombre(); ++i) {
        const NCProgString& ligne = *erreurs.GetLignes().Element(i);
        const CString affichee = TexteAffiche(ligne, erreurs.GetStyleAffichage());
        if (ligne.texte.Find("Travel limit exceeded on X") >= 0) course = affichee;
        if (ligne.texte.Find("Reading the controller definition") >= 0) definition = affichee;
    }
    ASSERT_FALSE(course.IsEmpty()) << Texte(erreurs.GetLignes());
    EXPECT_NE(course.Find("900"), -1) << course.c_str();
    EXPECT_NE(course.Find("-500"), -1) << course.c_str();
    ASSERT_FALSE(definition.IsEmpty()) << Texte(erreurs.GetLignes());
    EXPECT_EQ(definition.Find(":\\"), -1) << definition.c_str();
    EXPECT_NE(definition.Find("/Machines/fraiseuse3"), -1) << definition.c_str();
}
