// A click in the scene window of the sample plan: on an element, the plan tree selects it, and
// a second click on it deselects it; a stock is never selectable. After a Z-buffer run, a
// click on the toolpath moves the plan to the record of the segment clicked, and a click on
// the cut stock, seen from a direction other than the grids', to the record that cut there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/tests/PiecePocheEssai.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/OutilMesure.h"
#include "machine/state/NCAttributMesure.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/NCEtatObjet.h"
#include "engines/simulation/NCSimuZBSession.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/zbuffer/tiles/ZBChutes.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCPointMesure.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "machine/state/NCAttributMep.h"
#include "scene/objects/NCObjetCol.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "ui/document/CCommandesElement.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/batch/NCExportZBuffer.h"
#include "ui/scene/CSceneView.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class SceneSelection : public SimulationSceneEssai {
protected:
    // The toolpath is built by the application's hook.
    void SetUp() override
    {
        SimulationSceneEssai::SetUp();
        InstalleFonctionsVues();
    }
    void TearDown() override
    {
        SimulationSceneEssai::TearDown();
        SetFonctionsVuesGamme(NCFonctionsVuesGamme());
        SetFonctionsMesures(NCFonctionsMesures());
    }
    // The vice, which stands in front of the block, not drawn.
    void CacheEtau()
    {
        CCommandesElement commandes;
        ASSERT_TRUE(commandes.SetTypeAffichage(document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRIDE),
                                               vue->GetObjetScene(), 0, 3));
        SynchroniseVues();
        vue->GetScene().Redessine();
    }
    NCGammeElement* SelectionArbre() { return document->GetArbreGamme()->GetElementSelection(); }
    UINT RecordCourant() { return document->GetGamme()->GetIndiceCourant().GetNumero(); }
    // The window point of a point of the stock's frame.
    CPoint FenetreBrut(const NCVecteur3D& p)
    {
        CScene& scene = vue->GetScene();
        const NCRepere3D bloc = scene.GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
        const NCVecteur3D f =
            scene.SceneVersFenetre(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(bloc.TransformePoint(p)));
        return CPoint(int(std::lround(f.x)), int(std::lround(f.y)));
    }
    // The view closed in on the block of the stock.
    void VueSurBloc(float taille)
    {
        CScene& scene = vue->GetScene();
        const NCRepere3D bloc = scene.GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
        scene.AjusteVueSur(
            scene.GetEtat()->GetRepereVue(&scene).TransformePoint(bloc.TransformePoint(NCVecteur3D(20, 10, -5))),
            taille);
        scene.Redessine();
    }
    // The first window point, on a coarse grid, where the pick names an attribute of that kind.
    bool ChercheType(int type, CPoint& point)
    {
        CScene& scene = vue->GetScene();
        for (int y = 8; y < scene.GetHauteur(); y += 16)
            for (int x = 8; x < scene.GetLargeur(); x += 16) {
                vue->Selectionne(x, y);
                NCAttribut* a = vue->GetAttributSelection();
                if (a && a->GetType() == type) {
                    point = CPoint(x, y);
                    return true;
                }
            }
        return false;
    }
};

TEST_F(SceneSelection, ASecondClickOnTheSelectedElementDeselectsIt)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    // Without a run the stock is an element like the others. A machine body is picked in the
    // view as the plan opens; the stock, which the spindle head hides from above, seen from
    // the front and close in.
    for (const int type : {int(NCAttribut::ENTITE), int(NCAttribut::BRUT)}) {
        if (type == NCAttribut::BRUT) {
            vue->GetScene().VueXZ();
            ASSERT_NO_FATAL_FAILURE(VueSurBloc(80.0f));
        }
        CPoint clic;
        ASSERT_TRUE(ChercheType(type, clic)) << type;
        vue->ActionPoint(clic.x, clic.y);
        NCGammeElement* element = vue->GetElementSelection();
        ASSERT_NE(element, nullptr) << type;
        EXPECT_EQ(SelectionArbre(), element) << type;
        CTreeGamme& arbre = document->GetArbreGamme()->GetTree();
        EXPECT_EQ(arbre.GetObjetSurligne(), vue->GetAttributSelection()) << "the object clicked is highlighted";
        vue->ActionPoint(clic.x, clic.y);
        EXPECT_EQ(SelectionArbre(), nullptr) << type;
        EXPECT_EQ(arbre.GetObjetSurligne(), nullptr) << type;
        EXPECT_EQ(vue->GetElementSelection(), element) << "the pick itself stays";
        vue->ActionPoint(clic.x, clic.y);
        EXPECT_EQ(SelectionArbre(), element) << type;
    }
}

TEST_F(SceneSelection, OnlyAStockCannotBeSelected)
{
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
    NCEtat* etat = vue->GetScene().GetEtat();
    int compteur = 1;
    NumerotePourSelection(etat, compteur);
    NCAttribut* brut = etat->GetBruts().Element(0);
    ASSERT_NE(brut, nullptr);
    EXPECT_FALSE(vue->IsSelectionnable(brut->GetNumero()));
    NCAttribut* autre = nullptr;
    for (int n = 1; n < compteur && !autre; ++n)
        if (NCAttribut* a = ChercheAttributNumero(etat, n); a && a->GetType() != NCAttribut::BRUT) autre = a;
    ASSERT_NE(autre, nullptr);
    EXPECT_TRUE(vue->IsSelectionnable(autre->GetNumero()));
    EXPECT_TRUE(vue->IsSelectionnable(0)) << "nothing picked";
}

TEST_F(SceneSelection, AClickOnTheToolpathMovesThePlanToTheRecordOfTheSegmentClicked)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    vue->SendMessage(WM_COMMAND, ID_VUE_TRAJECTOIRE, 0);
    ASSERT_TRUE(vue->IsTrajectoireVisible());
    ASSERT_NO_FATAL_FAILURE(VueSurBloc(80.0f));
    CScene& scene = vue->GetScene();
    auto* trajectoire = static_cast<NCAttributObjet*>(ChercheObjetTrajectoire(scene.GetGamme()));
    ASSERT_NE(trajectoire, nullptr);
    auto* objet = dynamic_cast<NCObjetCol*>(trajectoire->GetObjetGraphique());
    ASSERT_NE(objet, nullptr);
    NCListeFilPoint* contour = objet->GetContour();
    ASSERT_NE(contour, nullptr);

    // The middle of every long segment that the pick finds on the toolpath (the tool hides
    // some of them) moves the plan to the record mark before that segment; a segment another
    // one of another record passes near along the view is left out.
    const NCRepere3D place = trajectoire->GetRepereGlobal() * objet->GetPosition();
    NCVecteur3D origine, vers;
    scene.RayonFenetre(0, 0, origine, vers);
    vers = scene.GetEtat()->GetRepereVue(&scene).InverseOrthonorme().TourneVecteur(vers);
    vers.Normalise();
    auto seul = [&](UINT i, const NCVecteur3D& milieu, int balise) {
        const NCVecteur3D* a = nullptr;
        for (UINT j = 0; j < contour->GetNombre(); ++j) {
            const NCVecteur3D* b = contour->Element(j)->GetPointPropre();
            int autre = -1;
            if (b && a && j != i && contour->BaliseAvant(j, autre) && autre != balise)
                for (int k = 0; k <= 20; ++k) {
                    const NCVecteur3D q = place.TransformePoint(*a + (*b - *a) * (float(k) / 20.0f)) - milieu;
                    if ((q - vers * q.ProduitScalaire(vers)).Norme() < 2.5f) return false;
                }
            if (b) a = b;
        }
        return true;
    };
    std::set<int> records;
    const NCVecteur3D* precedent = nullptr;
    for (UINT i = 0; i < contour->GetNombre(); ++i) {
        const NCVecteur3D* p = contour->Element(i)->GetPointPropre();
        const int type = contour->Element(i)->GetType();
        if (p && precedent && (type == 4 || type == 5) && (*p - *precedent).Norme() > 5.0f) {
            const NCVecteur3D milieu = place.TransformePoint((*p + *precedent) * 0.5f);
            const NCVecteur3D f = scene.SceneVersFenetre(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(milieu));
            vue->Selectionne(int(f.x), int(f.y));
            int attendu = -1;
            if (vue->GetAttributSelection() == trajectoire && contour->BaliseAvant(i, attendu) &&
                seul(i, milieu, attendu)) {
                vue->ActionPoint(int(f.x), int(f.y));
                EXPECT_EQ(RecordCourant(), UINT(attendu)) << "segment ending at contour point " << i;
                records.insert(attendu);
            }
        }
        if (p) precedent = p;
    }
    EXPECT_GE(records.size(), 5u) << "the toolpath is found under the cursor";
}

TEST_F(SceneSelection, AClickOnTheCutStockSeenAslantMovesThePlanToTheRecordThatCutIt)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    CScene& scene = vue->GetScene();
    auto* zb = dynamic_cast<NCIterateurSimuZb*>(GetSimulation()->GetIterateur());
    ASSERT_NE(zb, nullptr);
    // Seen from above, then turned 35 degrees about the screen's vertical: along the pocket's
    // band at y = 0, away from the grids' own axis.
    scene.VueXY();
    NCRepere3D tourne;
    tourne.SetRotationAxe(1, NCAngle(35.0f * NCDegresVersRadians));
    NCGLVue& vueSauvee = scene.GetVue();
    vueSauvee.m_repereObservateur = tourne * vueSauvee.m_repereObservateur;
    ASSERT_NO_FATAL_FAILURE(VueSurBloc(60.0f));

    // The pocket's floor, 4 mm deep, in the band of the second pass; the record is the one
    // the grid's entry at that depth carries.
    const NCVecteur3D fond(20, 0, -4);
    const NCRepere3D bloc = scene.GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
    const NCVecteur3D grilles =
        zb->RepereGlobalGrilles().InverseOrthonorme().TransformePoint(bloc.TransformePoint(fond));
    int attendu = 0;
    float cellule = 0;
    for (int c = 0; c < zb->NombreStocks() && attendu == 0; ++c) {
        const int correspondance = zb->CorrespondanceStock(c);
        const ZBGrilleTuiles* g = zb->GetSession(zb->GetSessionPrincipale()).GetGrille(correspondance);
        cellule = 1.0f / g->vue.echelle;
        const NCVecteur3D q = zb->RepereVersGrille(correspondance).TransformePoint(grilles);
        int tete = -1;
        const int tuile = ZBCelluleTete(g, int(std::lround(q.y)), int(std::lround(q.x)), &tete);
        for (int e = tuile < 0 ? -1 : tete; e >= 0; e = g->tuiles[tuile].entrees[e].suivant)
            if (std::fabs(g->tuiles[tuile].entrees[e].profondeur - q.z) < std::max(0.5f, 0.25f / cellule))
                attendu = int(g->tuiles[tuile].entrees[e].identifiant & 0x00FFFFFFu);
    }
    ASSERT_GT(attendu, 0) << "the floor was cut";

    const CPoint clic = FenetreBrut(fond);
    NCPointMesure point(NCPointMesure::SECOND_AUCUN, NCPointMesure::CHOIX_NOMME);
    ASSERT_TRUE(scene.AnalyseSelection(clic.x, clic.y, point));
    ASSERT_NE(point.m_pObjet, nullptr);
    EXPECT_EQ(point.m_pObjet->GetType(), NCAttribut::BRUT);
    const NCVecteur3D touche = bloc.InverseOrthonorme().TransformePoint(point.m_premierGlobal.GetOrigine());
    // On the floor, to the grid's cell size: the grids are laid along another direction.
    EXPECT_LT((touche - fond).Norme(), 1.5f * cellule) << touche.x << " " << touche.y << " " << touche.z;
    EXPECT_EQ(point.m_nRecord, attendu);
    vue->ActionPoint(clic.x, clic.y);
    EXPECT_EQ(RecordCourant(), UINT(attendu));
}

TEST_F(SceneSelection, TheZBufferPictureOffersTheObjectMenuOfTheObjectUnderTheCursor)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
    CScene& scene = vue->GetScene();
    ASSERT_TRUE(ZBFuncsLib::IsSceneZBuffer(&scene));
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    scene.VueXY();
    ASSERT_NO_FATAL_FAILURE(VueSurBloc(80.0f));
    scene.SetModeAffichage(15);
    const std::vector<UINT> vide = vue->ElementsMenuContextuel(1, 1);
    EXPECT_EQ(vide, (std::vector<UINT>{ID_VUE_SIGNE_COMPARAISON})) << "nothing under the corner";
    const CPoint clic = FenetreBrut(NCVecteur3D(20, 0, -4));
    const std::vector<UINT> menu = vue->ElementsMenuContextuel(clic.x, clic.y);
    const std::vector<UINT> attendu{ID_VUE_SIGNE_COMPARAISON,
                                    0,
                                    ID_ELEMENT_SUPPRIME_CHUTE,
                                    ID_ELEMENT_GARDER_BRUT,
                                    ID_ELEMENT_RAZ_COULEUR,
                                    0,
                                    ID_VUE_EXPORT_OBJET,
                                    ID_VUE_EXPORT_ZBUFFER,
                                    0,
                                    ID_ELEMENT_IMAGE,
                                    ID_ELEMENT_TRANSPARENT,
                                    0,
                                    ID_ELEMENT_VISIBLE};
    EXPECT_EQ(menu, attendu);
    ASSERT_NE(vue->GetAttributSelection(), nullptr);
    EXPECT_EQ(vue->GetAttributSelection(), scene.GetEtat()->GetBruts().Element(0)) << "the plan's stock";
    // The comparison's sign turns round.
    vue->SendMessage(WM_COMMAND, ID_VUE_SIGNE_COMPARAISON, 0);
    EXPECT_EQ(vue->GetImageLogicielle().GetSigneComparaison(), -1);
    scene.SetModeAffichage(0);
}

// The Z-buffer picture exported from the stock's menu becomes the facets the first stock
// shows: the block's extent, and the pocket's floor 4 mm down where the cutter went.
TEST_F(SceneSelection, TheZBufferPictureExportedIntoTheStockShowsTheCutStocksShape)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    CScene& scene = vue->GetScene();
    scene.VueXY();
    ASSERT_NO_FATAL_FAILURE(VueSurBloc(80.0f));
    scene.SetModeAffichage(15);
    auto* brut = dynamic_cast<NCAttributBrut*>(scene.GetEtat()->GetBruts().Element(0));
    ASSERT_NE(brut, nullptr);
    NCObjetGraphique* avant = brut->GetObjetGraphique();
    const CPoint clic = FenetreBrut(NCVecteur3D(20, 0, -4));
    const std::vector<UINT> menu = vue->ElementsMenuContextuel(clic.x, clic.y);
    ASSERT_NE(std::find(menu.begin(), menu.end(), UINT(ID_VUE_EXPORT_ZBUFFER)), menu.end());
    vue->SendMessage(WM_COMMAND, ID_VUE_EXPORT_ZBUFFER, 0);
    scene.SetModeAffichage(0);
    scene.Redessine();

    NCObjetCol* objet = brut->GetObjetCollision();
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(brut->GetObjetGraphique(), objet);
    EXPECT_NE(brut->GetObjetGraphique(), avant);
    ASSERT_GT(objet->GetListeCollisionFixe()->GetNombre(), 0u);
    const NCCollisionFixe& piece = *objet->GetListeCollisionFixe()->Element(0);
    ASSERT_GT(piece.m_nNbFaces, 100);
    EXPECT_TRUE(piece.EstCoherente());
    // The grid's cells are a fraction of a millimetre: the facets keep the block's extent.
    NCVecteur3D min, max;
    ASSERT_TRUE(brut->GetBoiteObjet(min, max, false));
    const NCBoite3D boite = objet->GetBoite(false);
    const auto proche = [](const NCVecteur3D& a, const NCVecteur3D& b) {
        return std::fabs(a.x - b.x) < 1.0f && std::fabs(a.y - b.y) < 1.0f && std::fabs(a.z - b.z) < 1.0f;
    };
    EXPECT_TRUE(proche(boite.GetMin(), min)) << boite.GetMin().x << " " << boite.GetMin().y << " " << boite.GetMin().z;
    EXPECT_TRUE(proche(boite.GetMax(), max)) << boite.GetMax().x << " " << boite.GetMax().y << " " << boite.GetMax().z;
    int fond = 0, dessus = 0;
    for (int p = 0; p < piece.m_nNbPoints; ++p) {
        const NCVecteur3D& v = piece.m_pPoints[p];
        if (std::fabs(v.x - 20) < 2 && std::fabs(v.y) < 2) {
            if (std::fabs(v.z + 4) < 0.3f) ++fond;
            if (std::fabs(v.z) < 0.3f) ++dessus;
        }
    }
    EXPECT_GT(fond, 0) << "the pocket's floor";
    EXPECT_EQ(dessus, 0) << "no material left over the pocket";
}

// Without a Z-buffer run the export changes nothing.
TEST_F(SceneSelection, WithoutAZBufferRunTheExportChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_KIT));
    CScene& scene = vue->GetScene();
    auto* brut = dynamic_cast<NCAttributBrut*>(scene.GetEtat()->GetBruts().Element(0));
    ASSERT_NE(brut, nullptr);
    NCObjetGraphique* avant = brut->GetObjetGraphique();
    NCObjetCol* collision = brut->GetObjetCollision();
    ExporteZBuffer(&scene);
    EXPECT_EQ(brut->GetObjetGraphique(), avant);
    EXPECT_EQ(brut->GetObjetCollision(), collision);
}

// In a live display a click measures the stock's distance to the compared part: the
// block's uncut top stands 3.5 mm over the part's pocket floor.
TEST_F(SceneSelection, AClickInALiveDisplayMeasuresTheStocksDistanceToThePart)
{
    ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
    ASSERT_NO_FATAL_FAILURE(CacheEtau());
    CScene& scene = vue->GetScene();
    NCEtat& etat = *scene.GetEtat();
    NCObjetElement element;
    PiecePoche(*element.GetObjetCol());
    NCAttribut* piece = etat.AjoutePiece(&element, nullptr, -1, nullptr);
    ASSERT_NE(piece, nullptr);
    piece->SetRepereGlobal(etat.GetBruts().Element(0)->GetRepereGlobal());
    GetSimulation()->GetComparaison().SetBrutPiece(0, 0);
    scene.VueXY();
    ASSERT_NO_FATAL_FAILURE(VueSurBloc(80.0f));
    NCOngletMesuresTexte onglet;
    scene.SetOngletMesures(&onglet);
    scene.SetModeAffichage(20);
    ASSERT_TRUE(scene.IsModeDynamique());
    const CPoint dessus = FenetreBrut(NCVecteur3D(20, 15, 0));
    scene.ActionSelection(dessus.x, dessus.y);
    const CString texte = onglet.GetTexte();
    const CString cle = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::SUREPAISSEUR) + " = ";
    ASSERT_EQ(texte.Find(cle), 0) << static_cast<const char*>(texte);
    // The Z-buffer pick finds the top to the grid's cell.
    auto* zb = dynamic_cast<NCIterateurSimuZb*>(GetSimulation()->GetIterateur());
    ASSERT_NE(zb, nullptr);
    const float cellule =
        1.0f / zb->GetSession(zb->GetSessionPrincipale()).GetGrille(zb->CorrespondanceStock(0))->vue.echelle;
    EXPECT_NEAR(std::atof(static_cast<const char*>(texte) + cle.GetLength()), 3.5f, 1.5f * cellule)
        << static_cast<const char*>(texte);
    onglet.Efface();
    scene.ActionSelection(1, 1);
    EXPECT_TRUE(onglet.GetTexte().IsEmpty()) << "the background";
    scene.SetModeAffichage(0);
    scene.SetOngletMesures(nullptr);
}

// The Z-buffer picture as the engine shows it, read back in RGB.
struct ImageZb {
    std::vector<uint8_t> rgb;
    int largeur = 0, hauteur = 0;
    // Pixels of the square of that half side around the point that differ from the other
    // picture's.
    int Ecarts(const ImageZb& autre, const CPoint& p, int cote) const
    {
        int n = 0;
        for (int y = std::max(0, int(p.y) - cote); y <= std::min(hauteur - 1, int(p.y) + cote); ++y)
            for (int x = std::max(0, int(p.x) - cote); x <= std::min(largeur - 1, int(p.x) + cote); ++x) {
                const size_t i = 3 * (size_t(y) * size_t(largeur) + size_t(x));
                n += !std::equal(&rgb[i], &rgb[i] + 3, &autre.rgb[i]);
            }
        return n;
    }
    int EcartsPartout(const ImageZb& autre) const
    {
        return Ecarts(autre, CPoint(largeur / 2, hauteur / 2), std::max(largeur, hauteur));
    }
    void Ecrit(const char* nom) const
    {
        if (const char* dossier = std::getenv("ORVANIX_IMAGES_SCENE"))
            QImage(rgb.data(), largeur, hauteur, 3 * largeur, QImage::Format_RGB888)
                .save((std::string(dossier) + "/" + nom).c_str());
    }
};

// After a Z-buffer run, the engine's picture of the scene, drawn again when the engine asks as
// the main frame has it drawn; measure picks are double clicks on points of the block, as the
// user's mouse settings bind them.
class MesuresZb : public SceneSelection {
protected:
    void SetUp() override
    {
        SceneSelection::SetUp();
        ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
        ASSERT_NO_FATAL_FAILURE(CacheEtau());
        vue->GetScene().SetModeAffichage(15);
        zb = dynamic_cast<NCIterateurSimuZb*>(GetSimulation()->GetIterateur());
        ASSERT_NE(zb, nullptr);
        ZBFuncsLib::SetCrochetRafraichit([](int numero) {
            NCIterateurSimuZb* moteur = ZBFuncsLib::GetIterateur();
            for (int s = 0; moteur && s < moteur->GetNombreSessions(); ++s)
                if (const CGL* v = moteur->GetSession(s).GetVue();
                    v && (numero == ZBFuncsLib::TOUTES_VUES || v->GetNumeroVue() == numero))
                    moteur->RafraichitVue(v->GetNumeroVue());
        });
        ASSERT_TRUE(zb->RafraichitVue(vue->GetScene().GetNumeroVue()));
    }
    void TearDown() override
    {
        ZBFuncsLib::SetCrochetRafraichit(nullptr);
        if (vue) vue->GetScene().SetModeAffichage(0);
        SceneSelection::TearDown();
    }
    ImageZb Image()
    {
        ImageZb i;
        EXPECT_TRUE(zb->ImageRGB(i.rgb, i.largeur, i.hauteur));
        return i;
    }
    // The pixel of the picture where the n-th measure of that kind stands.
    CPoint Pixel(int type, int n = 0, bool actives = true)
    {
        NCAttributMesure* m = vue->GetScene().GetEtat()->GetEtatMesure()->ChercheMesure(n, type, actives);
        EXPECT_NE(m, nullptr) << type << " " << n;
        NCRepere3D ecran;
        EXPECT_TRUE(zb->RepereEcran(ecran));
        const NCVecteur3D q = ecran.TransformePoint(zb->RepereGlobalGrilles().InverseOrthonorme().TransformePoint(
            m ? m->GetRepereGlobal().GetOrigine() : NCVecteur3D()));
        return CPoint(int(std::lround(q.x)), int(std::lround(q.y)));
    }
    void Clique(const CPoint& f)
    {
        QTest::mouseDClick(vue->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(f.x, f.y));
        QCoreApplication::processEvents();
    }
    NCIterateurSimuZb* zb = nullptr;
};

// A distance measured with two picks in the Z-buffer picture: each picked point gets its mark
// where it stands in the picture as it is picked (the first one alone, then both joined by a
// line), and the measures cleared take them off again.
TEST_F(MesuresZb, MeasurePicksInTheZBufferPictureDrawTheirMarks)
{
    const ImageZb avant = Image();
    // Two points of the block's uncut top, well apart.
    const CPoint clics[2] = {FenetreBrut(NCVecteur3D(8, 15, 0)), FenetreBrut(NCVecteur3D(32, 15, 0))};
    vue->SendMessage(WM_COMMAND, ID_MESURE_DISTANCE, 0);
    ASSERT_EQ(vue->GetScene().GetOutilMesure(), MESURE_DISTANCE);

    Clique(clics[0]);
    const ImageZb premier = Image();
    const CPoint a = Pixel(6);
    EXPECT_GE(premier.Ecarts(avant, a, 6), 10) << "the first point's mark";
    EXPECT_EQ(premier.Ecarts(avant, a, 6), premier.EcartsPartout(avant)) << "nothing drawn but the mark";

    Clique(clics[1]);
    const ImageZb deux = Image();
    ASSERT_EQ(vue->GetScene().GetEtat()->GetEtatMesure()->CompteMesures(7, true), 1) << "the distance was measured";
    const CPoint b = Pixel(7), milieu((a.x + b.x) / 2, (a.y + b.y) / 2);
    ASSERT_GT(std::abs(b.x - a.x) + std::abs(b.y - a.y), 20);
    EXPECT_GE(deux.Ecarts(avant, a, 6), 10) << "the first point stays marked";
    EXPECT_GE(deux.Ecarts(avant, b, 6), 10) << "the second point's mark";
    EXPECT_GT(deux.Ecarts(avant, milieu, 2), 0) << "the line between them";
    deux.Ecrit("mesure-zbuffer.png");

    vue->SendMessage(WM_COMMAND, ID_MESURE_EFFACE, 0);
    EXPECT_EQ(Image().rgb, avant.rgb) << "the marks go with the measures";
}

// A circle through three picks: each pick keeps its mark, unjoined, until the circle is found,
// and the three stay marked with it. A distance begun before the circle and ended after it
// shows its own pair only.
TEST_F(MesuresZb, ACirclesThreePicksEachKeepTheirMarkInTheZBufferPicture)
{
    const ImageZb avant = Image();
    // Three points of the island's uncut top, not in a line, and one more for the distance.
    const CPoint clics[3] = {FenetreBrut(NCVecteur3D(8, 15, 0)), FenetreBrut(NCVecteur3D(32, 15, 0)),
                             FenetreBrut(NCVecteur3D(20, 24, 0))};
    vue->SendMessage(WM_COMMAND, ID_MESURE_DISTANCE, 0);
    Clique(FenetreBrut(NCVecteur3D(8, 6, 0)));
    const CPoint depart = Pixel(6);
    vue->SendMessage(WM_COMMAND, ID_MESURE_CERCLE, 0);
    ASSERT_EQ(vue->GetScene().GetOutilMesure(), MESURE_CERCLE);
    NCEtatMesure& mesures = *vue->GetScene().GetEtat()->GetEtatMesure();

    std::vector<CPoint> pixels;
    ImageZb image;
    for (int n = 0; n < 3; ++n) {
        Clique(clics[n]);
        image = Image();
        const bool fini = n == 2;
        ASSERT_EQ(mesures.CompteMesures(NCAttributMesure::ARC, true), fini ? 1 : 0) << n;
        pixels.push_back(Pixel(15, n, !fini));
        if (fini)
            for (int i = 0; i < 3; ++i) pixels[size_t(i)] = Pixel(15, i, false);
        int marques = 0;
        for (const CPoint& p : pixels) {
            EXPECT_GE(image.Ecarts(avant, p, 6), 10) << "pick " << n << ": the mark at " << p.x << "," << p.y;
            marques += image.Ecarts(avant, p, 6);
        }
        EXPECT_EQ(marques, image.EcartsPartout(avant)) << "pick " << n << ": nothing drawn but the marks";
    }
    image.Ecrit("cercle-zbuffer.png");

    // The distance ended: its two marks joined, none left of the circle.
    vue->SendMessage(WM_COMMAND, ID_MESURE_DISTANCE, 0);
    Clique(clics[1]);
    const ImageZb distance = Image();
    distance.Ecrit("cercle-puis-distance-zbuffer.png");
    ASSERT_EQ(mesures.CompteMesures(7, true), 1) << "the distance was measured";
    const CPoint fin = Pixel(7), milieu((depart.x + fin.x) / 2, (depart.y + fin.y) / 2);
    EXPECT_GE(distance.Ecarts(avant, depart, 6), 10) << "the distance's first point";
    EXPECT_GE(distance.Ecarts(avant, fin, 6), 10) << "the distance's second point";
    EXPECT_GT(distance.Ecarts(avant, milieu, 2), 0) << "the distance's line";
    EXPECT_EQ(distance.Ecarts(avant, pixels[2], 6), 0) << "the circle's last pick is no longer marked";

    vue->SendMessage(WM_COMMAND, ID_MESURE_EFFACE, 0);
    EXPECT_EQ(Image().rgb, avant.rgb) << "the marks go with the measures";
}

} // namespace
