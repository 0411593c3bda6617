// Tool measures: a pick on the floor of a slot gives the cutter that made it and its diameter
// at the contact, a pick on a turned face the diameter the insert turned there, a pick
// without a cut or on a record that is no move gives nothing, and a body of revolution gives
// its diameter at any height; the offset of a turning tool's cutting point by its code.
#include "engines/simulation/tests/SimulationEssai.h"

#include "engines/simulation/MesuresOutil.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/records/ListeRecords.h"
#include "tools/kinds/NCOutilTourLosange.h"

namespace {

class MesuresOutil : public SimulationEssai {};

} // namespace

TEST_F(MesuresOutil, APickOnASlotGivesTheCutterAndItsDiameter)
{
    // A 10 mm flat cutter (tool 1) plunged 2 mm at (10, 10) and moved to (30, 10).
    PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                   "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    NCIterateurSimuZb& zb = *SimuleAvec<NCIterateurSimuZb>("essai.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    NCAttribut* objet = nullptr;
    NCVecteur3D point, normale;
    int tag = 0;
    ASSERT_TRUE(zb.ChoisitPointNormale(NCVecteur3D(22, 11, 100), objet, point, normale, tag));
    // The pick in global coordinates, the stock where the run left its table.
    const NCRepere3D G = zb.RepereGlobalGrilles();
    point = G.TransformePoint(point);
    normale = G.TourneVecteur(normale);
    NCPointMesure pris;
    pris.SetPremierPoint(objet, point, normale, true);
    pris.m_nRecord = tag;

    NCPointMesure resultat;
    NCResultatMesure mesure;
    ASSERT_EQ(MesureDiametreOutil(zb.GetEtatAffichage(), pris, zb.GetListe(), resultat, mesure), MESURE_OUTIL_TROUVEE);
    EXPECT_EQ(mesure.outil.m_nNumero, 1);
    EXPECT_NEAR(mesure.diametre, 10.0f, 1e-3f);
    EXPECT_TRUE(mesure.outilMasque) << "found on the cutter's profile";
    EXPECT_FALSE(mesure.circulaire);
    EXPECT_NEAR(mesure.axeOutil.z, 1.0f, 1e-4f);
    // The contact and the opposite point lie across the axis at the pick's height, Z outwards.
    const NCVecteur3D K = resultat.m_premierGlobal.GetOrigine(), J = resultat.m_secondGlobal.GetOrigine();
    EXPECT_NEAR((K - J).Norme(), 10.0f, 1e-3f);
    EXPECT_NEAR(K.z, point.z, 1e-3f);
    // The tool's point is kept in the stock's own coordinates.
    const NCVecteur3D O = objet->GetRepereGlobal().TransformePoint(mesure.pointOutil);
    EXPECT_NEAR(((K + J) * 0.5f - O).Norme(), 0.0f, 1e-3f);
    EXPECT_GT(resultat.m_premierGlobal.GetAxeZ().ProduitScalaire(K - O), 0.0f);
    EXPECT_EQ(resultat.m_pObjet, objet);

    ASSERT_EQ(MesurePositionOutil(zb.GetEtatAffichage(), pris, zb.GetListe(), resultat, mesure), MESURE_OUTIL_TROUVEE);
    EXPECT_NEAR(resultat.m_premierGlobal.GetAxeZ().z, 1.0f, 1e-4f) << "the tool frame";

    // Against a plane: the contact and the tip of the flat cutter, both on the slot's floor.
    ASSERT_EQ(MesureOutilPlan(zb.GetEtatAffichage(), pris, zb.GetListe(), resultat, mesure), MESURE_OUTIL_TROUVEE);
    EXPECT_NEAR(mesure.diametre, 10.0f, 1e-3f);
    EXPECT_NEAR(objet->GetRepereGlobal().TransformePoint(mesure.pointOutil).z, point.z, 1e-2f);
    EXPECT_NEAR(objet->GetRepereGlobal().TransformePoint(mesure.pointOutil2).z, point.z, 1e-2f);

    // No cut, and a record that is no move.
    NCPointMesure sansCoupe = pris;
    sansCoupe.m_nRecord = 0;
    EXPECT_EQ(MesureDiametreOutil(zb.GetEtatAffichage(), sansCoupe, zb.GetListe(), resultat, mesure),
              MESURE_OUTIL_AUCUNE);
    NCPointMesure changement = pris;
    for (UINT i = 1; i < zb.GetListe()->GetNombre() && changement.m_nRecord == tag; ++i)
        if (zb.GetListe()->GetRecord(i)->GetType() == NCConsult::CHG_TOOL) changement.m_nRecord = int(i);
    ASSERT_NE(changement.m_nRecord, tag);
    EXPECT_EQ(MesurePositionOutil(zb.GetEtatAffichage(), changement, zb.GetListe(), resultat, mesure),
              MESURE_OUTIL_AUCUNE);
}

TEST(MesureDiametreObjet, ABodyOfRevolutionGivesItsDiameterAtAnyHeight)
{
    NCAttribut cylindre;
    cylindre.SetRepereGlobal(NCRepere3D(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1)));
    struct Cas {
        NCVecteur3D point, normale;
    } cas[] = {
        {{4, 6, 3}, {0.6f, 0.8f, 0}},    // on the surface, normal outwards
        {{1, -3, 40}, {0, -1, 0}},       // higher, another side
        {{4, 6, -7}, {-0.6f, -0.8f, 0}}, // a bore: the normal inwards
    };
    for (const Cas& c : cas) {
        NCPointMesure p, resultat;
        p.SetPremierPoint(&cylindre, c.point, c.normale, true);
        NCResultatMesure mesure;
        ASSERT_TRUE(MesureDiametreObjet(p, resultat, mesure));
        EXPECT_NEAR(mesure.diametre, 10.0f, 1e-4f) << c.point.z;
        EXPECT_TRUE(mesure.outilMasque);
        EXPECT_NEAR(mesure.pointOutil.z, c.point.z - 3.0f, 1e-4f) << "in the cylinder's own coordinates";
        // The first frame at the pick, its Z along the pick's normal; the second opposite.
        EXPECT_NEAR((resultat.m_premierGlobal.GetOrigine() - c.point).Norme(), 0.0f, 1e-4f);
        EXPECT_GT(resultat.m_premierGlobal.GetAxeZ().ProduitScalaire(c.normale), 0.99f);
        EXPECT_NEAR((resultat.m_secondGlobal.GetOrigine() - c.point).Norme(), 10.0f, 1e-4f);
        EXPECT_LT(resultat.m_secondGlobal.GetAxeZ().ProduitScalaire(c.normale), -0.99f);
    }
}

TEST_F(MesuresOutil, APickOnATurnedFaceGivesTheDiameterTheInsertTurnedThere)
{
    // The sample shaft: a pick on its turned face at z -30, across the axis from above.
    NCIterateurSimuZb& zb = *SimuleAvec<NCIterateurSimuZb>("tour2.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    NCAttribut* objet = nullptr;
    NCVecteur3D point, normale;
    int tag = 0;
    ASSERT_TRUE(zb.ChoisitRayon(NCVecteur3D(0, 40, -30), NCVecteur3D(0, -1, 0), objet, point, normale, tag));
    ASSERT_GT(tag, 0);
    const NCRepere3D G = zb.RepereGlobalGrilles();
    NCPointMesure pris;
    pris.SetPremierPoint(objet, G.TransformePoint(point), G.TourneVecteur(normale), true);
    pris.m_nRecord = tag;
    NCPointMesure resultat;
    NCResultatMesure mesure;
    ASSERT_EQ(MesureDiametreOutil(zb.GetEtatAffichage(), pris, zb.GetListe(), resultat, mesure), MESURE_OUTIL_TROUVEE);
    EXPECT_TRUE(mesure.outilMasque) << "found on the insert's nose";
    EXPECT_NEAR(mesure.diametre, 2.0f * std::fabs(point.y), 0.1f) << "the grid's face, within its cells";
    const NCVecteur3D K = resultat.m_premierGlobal.GetOrigine(), J = resultat.m_secondGlobal.GetOrigine();
    EXPECT_NEAR(K.z, -30.0f, 0.1f);
    EXPECT_NEAR((K + J).Norme(), 2.0f * 30.0f, 0.2f) << "opposite across the shaft's axis";
}

TEST(DecalageOutilTournage, OnlyCodesTenAndElevenOffsetTheCuttingPoint)
{
    const struct {
        unsigned code;
        bool vueInverse, inverse;
        float decalage;
    } cas[] = {
        {9, false, false, 0.0f},  {3, false, false, 0.0f}, {10, false, false, 0.8f}, {11, false, false, -0.8f},
        {10, true, false, -0.8f}, {11, true, false, 0.8f}, {10, false, true, -0.8f}, {11, true, true, -0.8f},
    };
    for (const auto& c : cas) {
        NCOutilTourLosange outil;
        outil.SetRayonBoutValide(0.8f);
        outil.SetItn(c.code);
        outil.SetVueInverse(c.vueInverse);
        EXPECT_FLOAT_EQ(DecalageOutilTournage(outil, c.inverse), c.decalage)
            << "code " << c.code << (c.vueInverse ? ", seen the other way" : "") << (c.inverse ? ", reversed" : "");
    }
}
