// What the engines record of a run: alerts kept once, collisions found in either order,
// removed volumes against rupture volumes, holder incidences, and the machining kind of a
// step.
#include <gtest/gtest.h>

#include "engines/simulation/NCAlerteDetecte.h"
#include "engines/simulation/NCCollisionDetecte.h"
#include "engines/simulation/NCLiClsbIncidence.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCMvtTool.h"
#include "scene/objects/NCObjet.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

// The test follows one step of a run: `course` holds the alerts kept so far, `etape` those of the
// step, and `nouvelles` receives the difference, which AjouteTout then merges into `course`.
TEST(NCTabAlerteDetecte, AnAlertThatRepeatsIsKeptOnceAtItsFirstPlace)
{
    NCAlerteParam rapide;
    rapide.SetDetection(NCAlerteParam::DETECTION_RAPIDE, true);
    // SetDetection only raises the flag; MemoriseDetections latches it. GetTypeAlerte reads
    // latched flags, so the kind of an alert that was not latched is 0.
    rapide.MemoriseDetections();
    NCAlerteParam broche;
    broche.SetDetection(NCAlerteParam::DETECTION_BROCHE, true);
    broche.MemoriseDetections();
    NCTabAlerteDetecte course, etape, nouvelles;
    course.Ajoute(0, 0, 1, 0, 12, 3, "10,0", rapide);
    EXPECT_EQ(course.Element(0)->m_nType, 2);

    etape.Ajoute(0, 0, 1, 0, 12, 3, "11,0", rapide); // the same, elsewhere in the record store
    EXPECT_FALSE(NCTabAlerteDetecte::ExtraitNouvelles(etape, course, nouvelles));
    EXPECT_EQ(nouvelles.GetNombre(), 0u);
    // `etape` now holds two alerts, but the rapid one is already in `course`, so just this one of
    // kind 1 is extracted.
    etape.Ajoute(0, 0, 1, 0, 12, 3, "11,0", broche); // another kind at the same place
    ASSERT_TRUE(NCTabAlerteDetecte::ExtraitNouvelles(etape, course, nouvelles));
    ASSERT_EQ(nouvelles.GetNombre(), 1u);
    EXPECT_EQ(nouvelles.Element(0)->m_nType, 1);
    NCTabAlerteDetecte::AjouteTout(nouvelles, course);
    EXPECT_EQ(course.GetNombre(), 2u);
    // The merge leaves the first entry as it was: its position is still "10,0", not the "11,0" of
    // the repeat.
    EXPECT_EQ(course.Element(0)->m_sPosition, "10,0");

    NCTabAlerteDetecte vide;
    // `nouvelles` goes in with the alert of the previous extraction, and the result must still be
    // false: it tells about the step, not about what the output table held.
    EXPECT_FALSE(NCTabAlerteDetecte::ExtraitNouvelles(vide, course, nouvelles));
    // A null table is a valid argument and means that nothing is found.
    EXPECT_EQ(NCTabAlerteDetecte::Cherche(*course.Element(0), nullptr), nullptr);
}

TEST(NCTabAlerteDetecte, TheKindIsTheFirstReportedDetectionInItsOrder)
{
    // The order in which flags are set plays no part, and the kind's number is not its rank: a
    // stopped spindle alone was recorded as 1 above, yet together with two other flags the result
    // here is 3. Likewise DETECTION_BRIDE alone gives 6, but gives way to DETECTION_NON_COUPANT,
    // which gives 4.
    typedef NCAlerteParam P;
    const struct {
        std::vector<int> drapeaux;
        int type;
    } cas[] = {{{}, 0},
               {{P::DETECTION_CADENCE, P::DETECTION_BROCHE, P::DETECTION_LONGUEUR}, 3},
               {{P::DETECTION_NON_COUPANT, P::DETECTION_BRIDE}, 4},
               {{P::DETECTION_BRIDE}, 6},
               {{P::DETECTION_BRUT_DEPLACE}, 8},
               {{P::DETECTION_LONGUEUR}, 10}};
    for (const auto& c : cas) {
        P a;
        for (int d : c.drapeaux) a.SetDetection(d, true);
        EXPECT_EQ(GetTypeAlerte(a), 0) << "only reported detections count";
        a.MemoriseDetections();
        EXPECT_EQ(GetTypeAlerte(a), c.type);
    }
}

TEST(NCTabCollisionDetecte, APairIsFoundInEitherOrderOnItsMachineAndChannel)
{
    NCObjet a, b, c;
    NCTabCollisionDetecte table;
    EXPECT_EQ(NCTabCollisionDetecte::Cherche(NCCollisionDetecte(&a, &b, 1, 3), &table), nullptr);
    table.Ajoute(NCCollisionDetecte(&a, &b, 1, 3, 7, 2, 0, 0));
    // The types swap along with the objects: (a, 1) and (b, 3) become (b, 3) and (a, 1). The key
    // leaves out the 7 and the 2 of the stored entry and matches all the same.
    EXPECT_NE(NCTabCollisionDetecte::Cherche(NCCollisionDetecte(&b, &a, 3, 1), &table), nullptr);
    EXPECT_EQ(NCTabCollisionDetecte::Cherche(NCCollisionDetecte(&a, &c, 1, 3), &table), nullptr);
    // Same objects and types as the stored entry; the seventh argument, 1 instead of 0, is enough
    // to make it a different collision.
    EXPECT_EQ(NCTabCollisionDetecte::Cherche(NCCollisionDetecte(&a, &b, 1, 3, 7, 2, 1, 0), &table), nullptr);
    // The sentence is put together from four catalogue words joined by single blanks; type 1 gives
    // the machine's word and type 3 the clamp's.
    EXPECT_EQ(NCCollisionDetecte(&a, &b, 1, 3).GetTexte(),
              GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::ENTRE, MsgCollisions::ENTRE_DE) + " " +
                  GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::MACHINE, 0) + " " +
                  GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " +
                  GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::BRIDE, 0));
    // With one object null there is no pair to describe, so the text is empty even though both
    // types are given.
    EXPECT_EQ(NCCollisionDetecte(&a, nullptr, 1, 3).GetTexte(), "");
    EXPECT_EQ(NCCollisionDetecte::GetTexteType(9), GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::OBJET, 0));
}

TEST(NCLiiRemovedAndRuptureVolume, TotalsPerToolAndProgramAgainstTheLimit)
{
    NCLiiRemovedAndRuptureVolume v;
    const NCOutilIndice t(2, 1, 1), autreLib(2, 1, 4), nonDefini(2, 0, 1);
    EXPECT_FALSE(v.IsRupture(0, 0, t, 1)) << "no lists";
    // Creates the lists, empty here; GetLimites is used only after this call.
    v.ChargeLimites(nullptr);
    NCVolumeEnleveOutil limite;
    limite.outil = t;
    limite.numero = 5;
    limite.volume = 5.0;
    v.GetLimites()->Ajoute(limite);
    v.GetLimites()->Ajoute(limite); // overwritten, not appended
    EXPECT_EQ(v.GetLimites()->GetNombre(), 1u);
    EXPECT_DOUBLE_EQ(v.GetLimite(autreLib), 0.0) << "another library's assembly";
    EXPECT_DOUBLE_EQ(v.GetLimite(nonDefini), 0.0);

    v.SetRemoved(0, 0, t, 5, 1, 4.9);
    EXPECT_FALSE(v.IsRupture(0, 0, t, 1));
    // The total replaces the earlier 4.9 and is not added to it. The margin decides the outcome:
    // 4.9 + 0.01 = 4.91 stays under the limit of 5, while 4.995 + 0.01 = 5.005 passes it.
    v.SetRemoved(0, 0, t, 5, 1, 4.995);
    EXPECT_EQ(v.GetEnleves()->GetNombre(), 1u);
    EXPECT_TRUE(v.IsRupture(0, 0, t, 1)) << "limit < 0.01 + removed";
    EXPECT_FALSE(v.IsRupture(0, 0, t, 2)) << "each program on its own";
    // A limit of 0 stands for no limit and needs its own test: by the comparison alone, 0 < 0.01 +
    // 100 would report a rupture.
    v.SetRemoved(0, 0, autreLib, 5, 1, 100.0);
    EXPECT_FALSE(v.IsRupture(0, 0, autreLib, 1)) << "no limit";
    // 4.995 + 100: the sum runs over both tools, including the one without a limit.
    EXPECT_DOUBLE_EQ(v.GetTotal(), 104.995);
    v.ChargeLimites(nullptr);
    EXPECT_DOUBLE_EQ(v.GetRemoved(0, 0, t, 1), 0.0) << "a new start forgets the totals";
}

TEST(NCLiClsbIncidence, APlaceIsKeptOnce)
{
    NCLiClsbIncidence t(50);
    NCClsbIncidence* a = t.Ajoute(1, 20, 0, 0, 0, 3, 0.0f);
    // The returned pointer addresses the stored entry, so what is written through it stays in the
    // table, and adding the same place again hands back that entry.
    a->longueur = 12.0f;
    EXPECT_EQ(t.Ajoute(1, 20, 0, 0, 2, 3, 0.0f), a) << "another stock, the same place";
    EXPECT_EQ(t.GetNombre(), 1u);
    NCClsbIncidence cle;
    // The key differs from the entry in its first two values, 4 and 99 against 1 and 20;
    // ChercheOutil matches without them.
    cle.Set(4, 99, 0, 0, 0, 3, 0.0f);
    EXPECT_EQ(t.ChercheOutil(cle), a);
    // The second value changes at each turn, so all 50 are new places. With the first entry that
    // makes 51, one more than the 50 given to the constructor, and a second block is opened.
    for (int i = 0; i < 50; ++i) t.Ajoute(2, i, 0, 0, 0, 1, 0.0f);
    EXPECT_EQ(t.GetNombre(), 51u);
    EXPECT_EQ(t.GetBlocs().nombre, 2u);
}

TEST(NCTypeMvtTool, MachiningCodesOfAStep)
{
    NCMvtTool droit;
    droit.SetDebut(NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, 1));
    droit.SetFin(NCVecteur3D(10, 0, 0), NCVecteur3D(0, 0, 1));
    NCMvtTool incline = droit;
    // The axis tilts between start and end, so this move has no constant orientation, unlike
    // `droit`.
    incline.SetFin(NCVecteur3D(10, 0, 0), NCVecteur3D(0, 1, 1));
    const struct {
        int moteur, famille, outil, piece;
        bool rapide;
        // A reference, so both moves have to exist before the table and outlive the loop.
        const NCMvtTool& m;
        int code, classe;
    } cas[] = {
        {4, 1, 0, 0, false, droit, 8, 5},    {4, 1, 0, 0, true, droit, 2, 2},     {4, 1, 1, 0, false, incline, 3, 2},
        {1, 2, 0, 1, false, droit, 4, 1},    {1, 2, 0, 0, false, droit, 5, 1},    {2, 2, 1, 1, false, droit, 7, 2},
        {1, 2, 1, 1, false, droit, 7, 2},    {4, 3, 0, 0, false, incline, 12, 4}, {4, 4, 0, 0, false, droit, 0, 0},
        {4, 5, 0, 1, false, incline, 10, 3}, {4, 9, 0, 0, false, droit, 1, 5},
    };
    // Rows that differ in one input show what it decides: the rapid flag turns code 8 into 2, and
    // for motor 1, family 2 with the tool stopped, a turning part gives 4 and a still one 5.
    for (const auto& c : cas) {
        const int code = NCTypeMvtTool::CalculeCode(c.moteur, c.famille, c.outil, c.piece, c.rapide, c.m);
        EXPECT_EQ(code, c.code) << c.moteur << " " << c.famille;
        EXPECT_EQ(NCTypeMvtTool::Classe(code), c.classe) << code;
    }
    // A turning tool moving along its own axis with both motors on turns.
    NCMvtTool plonge;
    // The inputs are those of the row that gives 7 with `droit`; only the path differs. `droit`
    // also moves across the axis, this one goes from 10 to 2 along it, and the code becomes 6.
    plonge.SetDebut(NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, 1));
    plonge.SetFin(NCVecteur3D(0, 0, 2), NCVecteur3D(0, 0, 1));
    EXPECT_EQ(NCTypeMvtTool::CalculeCode(1, 2, 1, 1, false, plonge), 6);
}

TEST(NCMvtTool, TheArcFrameTravelsWithAnArcOnly)
{
    NCMvtTool m;
    m.SetDebut(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1));
    m.SetFin(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1));
    EXPECT_TRUE(m.IsImmobile());
    EXPECT_TRUE(m.IsOrientationConstante());
    m.Translate(NCVecteur3D(1, 0, 0));
    EXPECT_EQ(m.GetRepere(NCMvtTool::ARC).GetOrigine().x, 0.0f) << "no arc: its frame stays";
    m.SetRepereArc(NCRepere3D(NCVecteur3D(5, 5, 0)));
    // The start and end points still coincide, as on a full circle, so comparing them is not
    // enough once an arc is set.
    EXPECT_FALSE(m.IsImmobile()) << "an arc always moves";
    const NCMvtTool copie = m;
    EXPECT_TRUE(copie.IsArc());
    m.Translate(NCVecteur3D(1, 0, 0));
    EXPECT_EQ(m.GetRepere(NCMvtTool::ARC).GetOrigine().x, 6.0f);
    // The start point took both translations, 1 + 1 + 1 = 3, the arc frame only the one made after
    // it was set, 5 + 1 = 6.
    EXPECT_EQ(m.GetRepereDebut().GetOrigine().x, 3.0f);
    m.Vide();
    EXPECT_FALSE(m.IsArc());
}
