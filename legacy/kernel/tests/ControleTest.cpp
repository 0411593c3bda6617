// The check report replaying a recorded path, and plain moves read into curve records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "legacy/kernel/LectureMouvements.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/RapportControle.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/tests/NoyauEssai.h"
#include "platform/win32/WinFile.h"

namespace {

void Mouvement(NoyauAncien& k, int code, float x, float y, float z, int bloc, int outil = 1)
{
    EnregistrementTrajet* e = nullptr;
    NouvelEnregistrement(k, &e);
    e->genre = ENR_MOUVEMENT, e->code = int16_t(code), e->outil = int16_t(outil), e->bloc = bloc;
    e->valeurs[0] = x, e->valeurs[1] = y, e->valeurs[2] = z;
}

} // namespace

TEST(RapportControle, RejeuDUnTrajetEnregistreContreLeBrut)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.fichierTrace = n.dossier.Chemin("controle.log");
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    k.etat.numerosOutils[0] = 1; // the end mill FR10, its tip at the tool point
    k.etat.entreeOutil = 0;
    k.collisions.slots[0].present = 1;
    ObjetNoyau& bloc = k.slots.objets[0];
    ObjetInit(k, &bloc);
    bloc.genre = 4;
    const float a[3] = {-20, -20, -40}, b[3] = {20, 20, 0};
    MaillageBoite(&bloc.maillage, a, b, 9);
    k.collisions.options[3] = 1; // the tool against the objects
    k.collisions.tolerances[1] = 2.0f;
    // An empty path replays nothing.
    EXPECT_EQ(RejouerTrajet(k), 0);
    EXPECT_EQ(k.controle.controles, 0);
    // Above the block, down to 5 above it, then 10 into it, then out of it sideways.
    Mouvement(k, 1, 0, 0, 100, 1);
    Mouvement(k, 1, 0, 0, 50, 1);
    Mouvement(k, 0, 0, 0, 5, 2);
    Mouvement(k, 0, 0, 0, -10, 3);
    Mouvement(k, 0, 60, 0, -10, 4);
    EnteteRapport(k);
    k.modeTrace = 1;
    k.controle.debut = 0; // from record 1
    EXPECT_EQ(RejouerTrajet(k), 0);
    FinRapport(k);
    EXPECT_GT(k.controle.controles, 4);
    EXPECT_GE(k.controle.messages, 1);
    const std::string rapport = n.dossier.Lit("controle.log");
    EXPECT_NE(rapport.find("Check of"), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("Collision Tool against objects : on"), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("Collision Machine elements : off"), std::string::npos);
    EXPECT_NE(rapport.find("Collision object 1 - tool Tool slot 0"), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("End of check at"), std::string::npos);
    EXPECT_NE(rapport.find("Replay of the path"), std::string::npos);

    // All switches off: five lines with the off text.
    for (int& o : k.collisions.options) o = 0;
    EnteteRapport(k);
    const std::string entete = n.dossier.Lit("controle.log");
    int off = 0;
    for (size_t p = entete.find(": off"); p != std::string::npos; p = entete.find(": off", p + 1)) ++off;
    EXPECT_EQ(off, 5);

    // Between two positions 0.25 apart with a largest step of 0.1: the midpoint and the end.
    k.collisions.tolerances[1] = 0.1f;
    PositionControle p, q;
    q.v[1][0] = 0.25f;
    const int avant = k.controle.controles;
    EXPECT_EQ(ControleEntre(k, p, q), 0);
    EXPECT_EQ(k.controle.controles - avant, 2);
}

TEST(LectureMouvements, LignesDeMouvementsSimplesEnEnregistrementsCourbes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    InitialiseLecturePoints(k);
    EtatLecturePoints& l = k.lecture;
    k.etat.mode = MODE_LINEAIRE;
    k.etat.avances[0] = 500.0f;
    k.etat.genreAvance = 0;
    l.diviseursEntiers[0] = 1000.0f;
    n.dossier.Ecrit("p.iso", "X1000\nX2.5\nN30 X3.5 F500\nG2 X10\nX4\n");
    FILE* f = WinFopen(n.dossier.Chemin("p.iso").c_str(), "r");
    ASSERT_NE(f, nullptr);
    l.fichier = f;
    // Three lines that move X only: one curve record of kind 30 (Y tested before Z); the G2
    // line is left for the decoder, the file at its start.
    EXPECT_EQ(LitMouvementsSimples(k, 0), 0);
    ASSERT_EQ(k.trajet.Nombre(), 1);
    const EnregistrementTrajet& e = k.trajet.enregistrements[0];
    EXPECT_EQ(e.genre, ENR_COURBE_XZ);
    EXPECT_EQ(int(e.valeurs[1]), 3);
    float p[3];
    PointCourbe(e, p, 0);
    EXPECT_FLOAT_EQ(p[0], 1.0f); // X1000 with the integer divisor 1000
    PointCourbe(e, p, 2);
    EXPECT_FLOAT_EQ(p[0], 3.5f);
    // Times at feed 500: 3.5 along X (the first move from 0) in 0.42 s.
    EXPECT_NEAR(l.tempsUsinage, 3.5f * 60.0f / 500.0f, 1e-4f);
    char ligne[40] = {};
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    EXPECT_STREQ(ligne, "G2 X10\n");
    std::fclose(f);

    // After 100 lines the batch closes, more plain moves following.
    std::string cent;
    for (int i = 0; i < 130; ++i) cent += "X" + std::to_string(i) + ".0 Y" + std::to_string(i % 3) + ".0\n";
    n.dossier.Ecrit("q.iso", cent);
    f = WinFopen(n.dossier.Chemin("q.iso").c_str(), "r");
    l.fichier = f;
    EXPECT_EQ(LitMouvementsSimples(k, 0), 1);
    EXPECT_EQ(int(k.trajet.enregistrements.back().valeurs[1]), 100);
    EXPECT_EQ(k.trajet.enregistrements.back().genre, ENR_COURBE_XY);
    std::fclose(f);
    // Feed kind 0 with no feed: only the axis times.
    k.etat.avances[0] = 0.0f;
    l.tempsUsinage = 0.0f;
    l.vitessesMax[0] = 600.0f;
    const float a[3] = {l.dernierPoint[0] + 6, l.dernierPoint[1], l.dernierPoint[2]};
    AjoutePointLu(k, a);
    CreeEnregistrementCourbe(k);
    EXPECT_NEAR(l.tempsUsinage, 6.0f / 600.0f * 60.0f, 1e-4f);

    // The move from -3e38 to 3e38 takes a time no float holds: an error that adds nothing, and
    // the record keeps the time of the move before it.
    const float temps = l.tempsUsinage + 3e38f / 600.0f * 60.0f;
    const size_t journal = k.journal.size();
    const float loin[2][3] = {{-3e38f, l.dernierPoint[1], l.dernierPoint[2]}, {3e38f, 0, 0}};
    for (const float* p : loin) AjoutePointLu(k, p);
    CreeEnregistrementCourbe(k);
    EXPECT_FLOAT_EQ(l.tempsUsinage, temps);
    EXPECT_FLOAT_EQ(k.trajet.enregistrements.back().temps, temps);
    ASSERT_GT(k.journal.size(), journal);
    bool signale = false;
    for (size_t i = journal; i < k.journal.size(); ++i)
        signale = signale || k.journal[i].find("Machining time beyond what a value holds") != std::string::npos;
    EXPECT_TRUE(signale);
}
