// The object picked in a scene written by the export dialog in every format it offers, and
// read back through the suite's own readers: the stock, part and fixture of the sample mill
// plan as STL and VRML, its stock cut by the kit as a kit body and by the Z-buffer engine as
// a Z-buffer stock, and the turned bar of the sample lathe plan as a turning profile and an
// IGES contour (read by the IGES decoder). Each comes back with the volume, or the area of
// the profile, of the object it came from.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/parts/LanceProgramme.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"
#include "platform/win32/WinFile.h"
#include "scene/gl/CGL.h"
#include "scene/objects/MaillagesPlaces.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/reports/CSceneDlgExportObj.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The volume a mesh encloses (positive when its facets face outwards).
double Volume(NCMaillageCol& objet)
{
    double v = 0.0;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT ip = 0; pieces && ip < pieces->GetNombre(); ++ip)
        for (const NCFacettePiece& f : pieces->Element(ip)->Facettes()) {
            if (!f.SommetsValides()) continue;
            const NCVecteur3D a = f.Point(0);
            for (int k = 1; k + 1 < f.Nombre(); ++k) {
                const NCVecteur3D b = f.Point(k), c = f.Point(k + 1);
                v += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) +
                      double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
                      double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                     6.0;
            }
        }
    return v;
}

double VolumeKit(LtPrimitive corps)
{
    double v = 0.0;
    GetMWFuncsLib().Kit().LiViSolidGetVolume(corps, v);
    return v;
}

// Area of a closed chain of points of the plane given by two coordinates.
template <class X, class Y>
double Aire(const std::vector<NCVecteur3D>& points, X x, Y y)
{
    double a = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const NCVecteur3D& p = points[i];
        const NCVecteur3D& q = points[(i + 1) % points.size()];
        a += double(x(p)) * y(q) - double(x(q)) * y(p);
    }
    return std::fabs(a) / 2.0;
}

std::vector<NCVecteur3D> Points(NCListeFilPoint& contour)
{
    std::vector<NCVecteur3D> points;
    for (UINT i = 0; i < contour.GetNombre(); ++i) points.push_back(contour.Element(i)->GetPoint());
    return points;
}

class ExportObjet : public SimulationSceneEssai {
protected:
    // The sample plan, with a part added beside the vice, in one scene window.
    void OuvrePlan(const std::string& plan)
    {
        ASSERT_NO_FATAL_FAILURE(OuvrePlanScene(application, m_dossier.Win(Demo("Gammes/" + plan)), document, vue));
    }
    void AjoutePiece()
    {
        // A cylinder of radius 8 and length 30 as the part file "cale.prt".
        NCObjetElement cale;
        cale.SetType(NCObjetElement::TYPE_CYLINDRE);
        cale.SetCylindreAxe(2, 0.0f, 30.0f, 0.0f, 8.0f);
        static_cast<NCFile&>(cale).SetNomFichier(m_dossier.Win(Demo("Pieces/cale.prt")));
        ASSERT_EQ(cale.Sauve(), 0);
        std::string plan = Lit("Gammes/fraiseuse3.ovn");
        const size_t programme = plan.find("[element gamme programme iso]");
        ASSERT_NE(programme, std::string::npos);
        plan.insert(programme, "[element gamme piece]\n\nnom = cale.prt\nm_use = 1\n"
                               "mep trans = 100.000000 0.000000 0.000000\n\n\n\n\n");
        Ecrit("Gammes/fraiseuse3_cale.ovn", plan);
    }
    // The plan cut to its end by the engine of that kind.
    void Usine(unsigned type)
    {
        NCGammeSelection* gamme = document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(type);
        gamme->SetGammeSimulation(simulation);
        cadre->sansFenetre.SetGamme(gamme);
        document->OnUsinerBrut();
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 60000));
    }

    // The dialog as the scene's command opens it on a picked attribute, given the format of
    // that code and the name, then closed by OK; the file it wrote, empty when none.
    CString Exporte(NCAttribut* attribut, int classe, int code, const char* nom,
                    const NCVecteur3D& point = NCVecteur3D())
    {
        std::vector<int> formats;
        int choix = -1;
        QTimer::singleShot(0, [&] {
            CSceneDlgExportObj* d = nullptr;
            ASSERT_TRUE(AttendQue([&d] {
                QWidget* modale = QApplication::activeModalWidget();
                d = modale ? dynamic_cast<CSceneDlgExportObj*>(NCPont::FenetreExacte(modale)) : nullptr;
                return d && d->IsWindowVisible();
            }));
            formats = d->GetFormats();
            choix = static_cast<CComboBox*>(d->GetDlgItem(CSceneDlgExportObj::IDC_FORMAT))->GetCurSel();
            auto* liste = static_cast<CComboBox*>(d->GetDlgItem(CSceneDlgExportObj::IDC_FORMAT));
            for (size_t i = 0; i < formats.size(); ++i)
                if (formats[i] == code) liste->SetCurSel(int(i));
            d->SetDlgItemText(CSceneDlgExportObj::IDC_NOM, nom);
            d->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            if (d->IsWindowVisible()) d->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        auto* place = dynamic_cast<NCAttributMep*>(attribut);
        CSceneDlgExportObj dialogue(point, attribut ? attribut->GetNumero() : 0,
                                    place ? place->GetObjetGraphique() : nullptr, classe, attribut, vue);
        dialogue.DoModal();
        offerts = formats;
        choisi = choix;
        return dialogue.GetFichierEcrit();
    }
    // An STL or VRML file of folder 12 read back as a model reads it.
    double VolumeRelu(const CString& fichier, int code)
    {
        NCModel modele;
        modele.SetNomFichier(fichier);
        NCMaillageCol relu;
        const int lu = code == CSceneDlgExportObj::STL_BINAIRE ? modele.LitStlBinaire(relu)
                       : code == CSceneDlgExportObj::STL_TEXTE ? modele.LitStlAscii(relu)
                                                               : modele.LitVrml(relu, Couches());
        EXPECT_EQ(lu, 0) << fichier.c_str();
        return Volume(relu);
    }
    static const int* Couches()
    {
        static int couches[256];
        for (int& c : couches) c = 1;
        return couches;
    }
    // The volume of an attribute's objects (each in its own frame: the volume stays).
    static double VolumeObjets(NCAttribut& attribut)
    {
        std::unique_ptr<NCListeD<NCObjetGraphique*>> liste(attribut.GetListeObjets());
        double v = 0.0;
        if (liste)
            for (const NCMaillagePlace& m : MaillagesPlaces(*liste)) v += Volume(*m.maillage);
        return v;
    }
    CString Dossier() const { return GetRepertoireUtilisateur(REPERTOIRE_SAUVEGARDES); }

    NCScriptBoites boites;
    std::vector<int> offerts;
    int choisi = -1;
};

} // namespace

TEST_F(ExportObjet, StockPartAndFixtureReadBackFromStlAndVrmlWithTheirVolume)
{
    ASSERT_NO_FATAL_FAILURE(AjoutePiece());
    ASSERT_NO_FATAL_FAILURE(OuvrePlan("fraiseuse3_cale.ovn"));
    std::filesystem::create_directories(CheminHote(Dossier()).c_str());
    NCEtat* etat = vue->GetScene().GetEtat();
    struct Objet {
        NCAttribut* attribut;
        const char* nom;
        double volume; // exact, 0 where the facets are what the object is (vice, faceted cylinder)
    };
    ASSERT_GT(etat->GetPieces().GetNombre(), 0u);
    const Objet objets[] = {{etat->GetBruts().Element(0), "bloc", 60.0 * 40.0 * 20.0},
                            {etat->GetBrides().Element(0), "etau", 0.0},
                            {etat->GetPieces().Element(0), "cale", 0.0}};
    for (const Objet& o : objets) {
        ASSERT_NE(o.attribut, nullptr) << o.nom;
        const double source = VolumeObjets(*o.attribut);
        ASSERT_GT(source, 0.0) << o.nom;
        if (o.volume > 0) {
            EXPECT_NEAR(source, o.volume, o.volume * 0.005) << o.nom;
        }
        for (int code : {CSceneDlgExportObj::STL_BINAIRE, CSceneDlgExportObj::STL_TEXTE, CSceneDlgExportObj::VRML}) {
            const std::string nom = std::string(o.nom) + std::to_string(code);
            const CString fichier = Exporte(o.attribut, CGL::CLASSE_AUTRE, code, nom.c_str());
            ASSERT_EQ(fichier, Dossier() + nom.c_str() + (code == CSceneDlgExportObj::VRML ? ".wrl" : ".stl"));
            EXPECT_NEAR(VolumeRelu(fichier, code), source, source * 0.005) << o.nom << " " << code;
        }
        // A fixture or part offers neither the kit body nor a stock's formats.
        if (o.attribut->GetType() != NCAttribut::BRUT) {
            EXPECT_EQ(offerts, (std::vector<int>{1, 2, 3})) << o.nom;
        }
    }
    // No temporary file is left in the folder.
    for (const auto& f : std::filesystem::directory_iterator(CheminHote(Dossier()).c_str()))
        EXPECT_NE(f.path().filename().string().rfind(".export.", 0), 0u) << f.path();
}

TEST_F(ExportObjet, TheKitStockReadsBackFromItsBodyFileAndStl)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan("fraiseuse3.ovn"));
    ASSERT_NO_FATAL_FAILURE(Usine(NCGammeSimulation::SIMULATION_KIT));
    std::filesystem::create_directories(CheminHote(Dossier()).c_str());
    NCAttribut* brut = vue->GetScene().GetEtat()->GetBruts().Element(0);
    auto* lw = dynamic_cast<NCObjetLw*>(static_cast<NCAttributBrut*>(brut)->GetObjetGraphique());
    ASSERT_TRUE(lw && lw->GetCorps());
    const double coupe = VolumeKit(lw->GetCorps());
    EXPECT_LT(coupe, 60.0 * 40.0 * 20.0 - 100.0) << "the cutter took material";

    const CString corps = Exporte(brut, CGL::CLASSE_AUTRE, CSceneDlgExportObj::CORPS_KIT, "usine");
    EXPECT_EQ(offerts, (std::vector<int>{1, 2, 3, 4})) << "a kit run offers the kit body";
    ASSERT_EQ(corps, Dossier() + "usine.arbel");
    NCObjetLw relu;
    ASSERT_TRUE(relu.ChargeCorps(corps, true));
    EXPECT_NEAR(VolumeKit(relu.GetCorps()), coupe, coupe * 0.005);

    for (int code : {CSceneDlgExportObj::STL_BINAIRE, CSceneDlgExportObj::STL_TEXTE}) {
        const std::string nom = "usine" + std::to_string(code) + ".stl";
        const CString fichier = Exporte(brut, CGL::CLASSE_AUTRE, code, nom.c_str());
        ASSERT_EQ(fichier, Dossier() + nom.c_str());
        EXPECT_NEAR(VolumeRelu(fichier, code), coupe, coupe * 0.005) << code;
    }
}

TEST_F(ExportObjet, TheZBufferStockUnderThePickedPointReadsBackWithItsVolume)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan("fraiseuse3.ovn"));
    ASSERT_NO_FATAL_FAILURE(Usine(NCGammeSimulation::SIMULATION_ZBUFFER));
    std::filesystem::create_directories(CheminHote(Dossier()).c_str());
    CScene& scene = vue->GetScene();
    NCAttribut* brut = scene.GetEtat()->GetBruts().Element(0);
    scene.AjusteVueSur(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(
                           brut->GetRepereGlobal().TransformePoint(NCVecteur3D(20, 10, -5))),
                       60.0f);
    scene.Redessine();
    NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur();
    ASSERT_NE(zb, nullptr);
    // A point of the block's untouched top in the grids' space (the stock's own frame), as the
    // scene's pick gives it.
    const NCVecteur3D point(20, 15, -0.5f);
    ASSERT_GE(zb->IndexGrille(point), 0);
    const double coupe = zb->VolumeGrille(0, 0);
    EXPECT_LT(coupe, 60.0 * 40.0 * 20.0 - 100.0) << "the cutter took material";

    const CString fichier = Exporte(brut, CGL::CLASSE_IMAGE, CSceneDlgExportObj::ZBUFFER, "usine", point);
    EXPECT_EQ(offerts, (std::vector<int>{CSceneDlgExportObj::ZBUFFER}));
    ASSERT_EQ(fichier, Dossier() + "usine.mat");
    // Read back by the engine's own reader of a grid file.
    ZBEtatNoyau noyau;
    ZBLieStockageNoyau(noyau);
    ZBGrilleTuiles relue;
    ZBInitGrille(noyau, &relue);
    ASSERT_EQ(ZBChargeTuiles(noyau, &relue, fichier, nullptr, nullptr), 0);
    EXPECT_NEAR(ZBVolumeGrille(&relue), coupe, coupe * 0.005);
    ZBLibereGrille(&relue);

    // Nothing under the point: no file and the reason.
    EXPECT_TRUE(
        Exporte(brut, CGL::CLASSE_IMAGE, CSceneDlgExportObj::ZBUFFER, "vide", NCVecteur3D(-1e6f, -1e6f, 0)).IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(CheminHote(Dossier() + "vide.mat").c_str()));
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::AUCUN_OBJET_SELECTIONNE_EXPORT,
                         MsgErreursFenetres::OBJET_SELECTIONNE_RIEN_ECRIRE));
}

TEST_F(ExportObjet, TheTurnedBarReadsBackFromItsProfileAndItsIgesContour)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan("tour2.ovn"));
    std::filesystem::create_directories(CheminHote(Dossier()).c_str());
    NCAttribut* brut = vue->GetScene().GetEtat()->GetBruts().Element(0);
    ASSERT_NE(brut, nullptr);
    auto* element = dynamic_cast<NCGammeBrut*>(static_cast<NCGammeElement*>(brut->GetObjetAssocie()));
    ASSERT_TRUE(element && element->IsBrutEvolueActif());
    NCBrutEvolueHistorique* historique = element->GetEtatTournage();
    NCListeBrutEvolueRecord* etat = historique->GetRecord(historique->GetRecordAffiche());
    ASSERT_NE(etat, nullptr);
    double section = 0.0;
    for (NCNoeudListeS<NCBrutEvolue>* s = etat->m_sections.GetPremier(); s; s = s->Suivant())
        section = std::max(section, std::fabs(double(s->valeur.GetAireSignee())) / 2.0);
    ASSERT_GT(section, 100.0);

    // In a Z-buffer scene without a run the kit body's entry, chosen first, writes the profile.
    const CString profil = Exporte(brut, CGL::CLASSE_KIT_COMPARE, CSceneDlgExportObj::CORPS_KIT, "barre");
    EXPECT_EQ(offerts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(choisi, 3);
    ASSERT_EQ(profil, Dossier() + "barre.rgh");
    NCPiece piece;
    piece.SetNomFichier(profil);
    piece.SetFormat(NCModel::FORMAT_ProfilOvn);
    NCMaillageCol relu;
    piece.ConstruitObjet(relu, true);
    std::vector<NCVecteur3D> points = Points(*relu.GetContour());
    ASSERT_GT(points.size(), 3u);
    const auto x = [](const NCVecteur3D& p) { return p.x; };
    const auto y = [](const NCVecteur3D& p) { return p.y; };
    EXPECT_NEAR(Aire(points, x, y), section, section * 0.005);

    // The IGES contour is that profile in arcs and lines, decoded as the part model does.
    const CString iges = Exporte(brut, CGL::CLASSE_AUTRE, CSceneDlgExportObj::IGES, "barre.igs");
    ASSERT_EQ(iges, Dossier() + "barre.igs");
    const CString decode = Dossier() + "barre.bin";
    int code = -1;
    ASSERT_TRUE(LanceProgramme(PELLICK_PROGRAMME,
                               {CheminHote(iges).c_str(), "0.01", "-out", CheminHote(decode).c_str()}, code));
    ASSERT_EQ(code, 0);
    NCPiece modele;
    modele.SetNomFichier(decode);
    modele.SetFormat(NCModel::FORMAT_Bin);
    modele.SetTolerance(0.01f);
    ASSERT_EQ(modele.Decode(), 0);
    NCMaillageCol courbes;
    modele.ConstruitObjet(courbes, true);
    points = Points(*courbes.GetContour());
    ASSERT_GT(points.size(), 3u);
    EXPECT_NEAR(Aire(points, x, y), section, section * 0.005);
}
