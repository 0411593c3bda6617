/*
 * Checks the modal records, those that set something in the channel that lasts until changed:
 * trihedra, feed, spindle, inclined plane, compensations, tool centre mode and origin. Each test
 * fills a record, applies it to the prepared state and compares the channel member with the
 * record's value; dumps are searched for a fragment, which leaves the header out of the
 * comparison. Program calls and returns are checked through their text and through the search by
 * call number. The last test takes no record and calls the length correction directly on a
 * channel.
 */
#include "machine/records/RecordsModaux.h"

#include <gtest/gtest.h>

#include <cmath>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/values/CValeur.h"
#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;
using essai::Texte;

// Each test gets a fresh machine, list and state, so settings made by one test do not reach
// another.
class Modaux : public ::testing::Test {
protected:
    void SetUp() override { m.Prepare(etat); }
    NCEtatCanal* C() { return etat.GetEtatCanal(0, 0); }

    essai::MachineRecords m;
    NCEtat etat;
};

// One record class serves five kinds, and the kind alone decides which trihedron of the channel is
// written.
TEST_F(Modaux, TrihedraGoToTheTrihedronOfTheirKind)
{
    struct Cas {
        int type;
        // A pointer to member lets the table name the channel's trihedron without having a channel
        // at hand; C() supplies it in the loop.
        NCConsult::Triedre NCEtatCanal::*triedre;
        const char* texte;
    };
    const Cas cas[] = {
        {TRIEDRE_PRINCIPAL, &NCEtatCanal::m_triedrePrincipal, " triedre principal   1,-2,0"},
        {TRIEDRE_CIR, &NCEtatCanal::m_triedreCir, " triedre cir   1,-2,0"},
        {TRIEDRE_CIR2, &NCEtatCanal::m_triedreCir2, " triedre cir2  1,-2,0"},
        {TRIEDRE_LCOR, &NCEtatCanal::m_triedreLCor, " triedre lcor  1,-2,0"},
        {TRIEDRE_RCOR, &NCEtatCanal::m_triedreRCor, " triedre rcor  1,-2,0"},
    };
    for (const Cas& c : cas) {
        auto* r = Ajoute<RecordTriedre>(*m.liste, c.type);
        r->m_triedre.LitValeur("1,2,3,5,-1,0");
        r->Applique(0, &etat);
        // The dot binds tighter than ->*, so c.triedre is read first and then applied to the
        // channel.
        EXPECT_EQ(C()->*c.triedre, r->m_triedre) << c.type;
        EXPECT_NE(Texte(r).find(c.texte), std::string::npos) << Texte(r);
    }
}

// The feed is converted for display according to its unit code, and a code or value that cannot be
// shown prints as undef.
TEST_F(Modaux, FeedSpindleAndDwellDumps)
{
    auto* avance = Ajoute<RecordFeedrat>(*m.liste, FEEDRAT);
    avance->m_avance = C()->m_avance; // a new channel's feed is in mm per minute
    EXPECT_NE(Texte(avance).find(" feedrat mm/mn   0.0"), std::string::npos);
    // 10 x 25.4 = 254.0: the value is given in inches and shown in millimetres per minute.
    avance->SetAvance(19, 10);
    EXPECT_NE(Texte(avance).find(" feedrat mm/mn 254.0"), std::string::npos);
    // 120 / 60 = 2.0: here the dump shows the value divided by sixty under the label V_L.
    avance->SetAvance(27, 120);
    EXPECT_NE(Texte(avance).find(" feedrat V_L   2.0"), std::string::npos);
    avance->SetAvance(3, 1);
    EXPECT_NE(Texte(avance).find(" feedrat undef"), std::string::npos);
    // The channel takes the feed as it stands, even one the dump calls undef.
    avance->Applique(0, &etat);
    EXPECT_TRUE(C()->m_avance == avance->m_avance);

    auto* broche = Ajoute<RecordSpindl>(*m.liste, SPINDL);
    CValeur vitesse;
    vitesse.SetValeur(1500.0);
    broche->m_broche.SetBroche(7, vitesse);
    EXPECT_NE(Texte(broche).find(" spindl(sens=7)   1500"), std::string::npos);
    // An empty CValeur holds no number, so the dump keeps the direction 7 and prints undef for the
    // speed.
    broche->m_broche.SetBroche(7, CValeur());
    EXPECT_NE(Texte(broche).find(" spindl(sens=7)  undef"), std::string::npos);
    broche->Applique(0, &etat);
    EXPECT_TRUE(C()->m_broche.IsEgal(broche->m_broche));

    auto* tempo = Ajoute<RecordTempo>(*m.liste, TEMPO);
    tempo->m_fTempo = 1.25f;
    EXPECT_NE(Texte(tempo).find(" Tempo 1.250 sec"), std::string::npos);
}

// A spindle record gives back every member of the spindle it took: a spindle followed as an
// axis (flag, register, radius offset, maximum, a text speed) and, after it, a plain one whose
// followed-as-an-axis members are the defaults again; a copied record gives the same.
TEST_F(Modaux, SpindleRecordsGiveBackEveryMember)
{
    NCVitesseBroche suivie;
    CValeur texte;
    texte.SetValeur("S1200");
    suivie.SetBroche(8, texte);
    CValeur vitesse, rayon;
    vitesse.SetValeur(180.0);
    rayon.SetValeur(25.0);
    // Adds the followed-as-an-axis values to the spindle already set up by SetBroche, whose speed
    // was a text.
    suivie.SetValeurs(vitesse, rayon);
    suivie.m_nRegistre = 2;
    suivie.m_valeur3.SetValeur(3000.0);
    suivie.m_fValeur = 1146.0f;
    NCVitesseBroche simple;
    simple.m_nSens = 7;
    simple.m_vitesse.SetValeur(900.0);
    simple.m_fValeur = 900.0f;
    // The order goes full, plain, full: the plain spindle must not inherit members from the one
    // before it, and the full one must come back complete after it.
    for (const NCVitesseBroche* b : {&suivie, &simple, &suivie}) {
        auto* r = Ajoute<RecordSpindl>(*m.liste, SPINDL);
        r->m_broche = *b;
        r->Applique(0, &etat);
        EXPECT_TRUE(C()->m_broche.IsEgal(*b));
        auto* copie = Ajoute<RecordSpindl>(*m.liste, SPINDL);
        copie->Copie(*r);
        // Wipes the channel so that the next comparison can succeed only through the copied
        // record.
        C()->m_broche = NCVitesseBroche();
        copie->Applique(0, &etat);
        EXPECT_TRUE(C()->m_broche.IsEgal(*b));
    }
    // The loop ended on suivie, so the channel must differ from simple. This also shows that
    // IsEgal does tell the two apart.
    EXPECT_FALSE(C()->m_broche.IsEgal(simple));
}

TEST_F(Modaux, CallsAndReturns)
{
    m.liste->SetNiveauAppel(1);
    auto* appel = Ajoute<RecordProgCall>(*m.liste, PROG_CALL);
    appel->m_nAppel = 4;
    appel->m_nNiveau = 1;
    appel->m_nomProgramme = "O1234";
    EXPECT_NE(Texte(appel).find(" prog call 4 level 1 : O1234 "), std::string::npos);
    CValeur numero;
    numero.SetValeur(7);
    // Once set, the designation takes the place of the name: the dump shows 7 instead of O1234.
    // numero is a local, so the pointer holds only until the test body ends.
    appel->m_pDesignation = &numero;
    EXPECT_NE(Texte(appel).find(" prog call 4 level 1 : 7 "), std::string::npos);
    auto* retour = Ajoute<RecordProgRet>(*m.liste, PROG_RET);
    retour->m_nAppel = 4;
    retour->m_nNiveau = 0;
    EXPECT_NE(Texte(retour).find(" prog ret 4 level 0"), std::string::npos);
    // The return record carries call number 4 as well; the search must give the call. A number
    // with no call gives null.
    EXPECT_EQ(ChercheProgCall(m.liste, 4), appel);
    EXPECT_EQ(ChercheProgCall(m.liste, 5), nullptr);
}

// Goes through the records that set frames, corrections and modes, on one channel. The RTCP steps
// also add configurations to the machine, so their order matters.
TEST_F(Modaux, PlaneCompensationAndRtcp)
{
    auto* plan = Ajoute<RecordPlanIncline>(*m.liste, PLAN_INCLINE);
    plan->m_repere.SetRotationAxe(2, NCAngle(0.5f));
    plan->m_repere.SetOrigine(NCVecteur3D(1, 2, 3));
    plan->Applique(0, &etat);
    // A frame times its inverse is the identity, up to rounding, which proves that the channel's
    // inverse was renewed with the plane.
    EXPECT_TRUE((C()->m_planIncline * C()->m_planInclineInverse).IsEgal(NCRepere3D(), 1e-5f));
    // A singular frame: the plane is set, then the inverse throws.
    NCRepere3D singulier;
    // Two equal axes make the determinant zero, so this frame has no inverse.
    singulier.SetAxes(NCVecteur3D(1, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1));
    plan->m_repere = singulier;
    // The exception is an int, which a handler for std::exception would not catch. The next check
    // shows that the channel already holds the new plane at that point.
    EXPECT_THROW(plan->Applique(0, &etat), int);
    EXPECT_TRUE(C()->m_planIncline == singulier);

    auto* cutcom = Ajoute<RecordCutcom>(*m.liste, CUTCOM);
    cutcom->m_compRayon.m_nType = 10;
    cutcom->m_compRayon.m_fValeur = 4;
    cutcom->Applique(0, &etat);
    EXPECT_EQ(C()->m_compRayon.GetValeurSignee(), 4.0f);
    EXPECT_FALSE(C()->m_compRayon.IsCutcomSansEffet());
    // Mode 29 and number 0 were not set by the test; they are what a new record starts with.
    EXPECT_NE(Texte(cutcom).find(" cutcom  mode = 29, type = 10, num = 0,  val = 4.000000"), std::string::npos);

    auto* longueur = Ajoute<RecordCorrLongueur>(*m.liste, CORR_LONGUEUR);
    longueur->m_corr.m_th = NCVecteur3D(0, 0, 100);
    longueur->Applique(0, &etat);
    EXPECT_FALSE(C()->m_pCorrLongueur->IsDifferent(longueur->m_corr));

    auto* rtcp = Ajoute<RecordRtcp>(*m.liste, RTCP);
    rtcp->m_bRtcp = 1;
    rtcp->m_nMode = 3;
    rtcp->Applique(0, &etat);
    EXPECT_EQ(C()->m_bRtcp, 1);
    EXPECT_EQ(C()->m_nModeRtcp, 3);
    // The mode is kept in the channel even when no configuration matches it; only the pointer is
    // null.
    EXPECT_EQ(C()->m_pConfigRtcp, nullptr); // the machine has no configuration 3
    EXPECT_NE(Texte(rtcp).find(" rtcp : on, mode=3"), std::string::npos);
    NCListeRtcpConfig& configurations = m.machine.GetMachine()->GetListeRtcpConfig();
    configurations.AjouteElement();
    NCRtcpConfig* deuxieme = configurations.AjouteElement();
    // The mode is an index counted from 0, so 1 selects the second of the two configurations just
    // added.
    rtcp->m_nMode = 1;
    rtcp->Applique(0, &etat);
    EXPECT_EQ(C()->m_pConfigRtcp, deuxieme);
    // A negative mode must clear the configuration left by the previous record rather than keep
    // it.
    rtcp->m_nMode = -1;
    rtcp->Applique(0, &etat);
    EXPECT_EQ(C()->m_pConfigRtcp, nullptr);

    auto* origine = Ajoute<RecordOrigin>(*m.liste, ORIGIN);
    NCOrigine* valeur = new NCOrigine;
    valeur->m_nom = "G54";
    valeur->m_position.Set(0, 12);
    origine->SetValeur(valeur);
    origine->Applique(0, &etat);
    EXPECT_EQ(C()->m_origine.m_nom, CString("G54"));
    EXPECT_EQ(C()->m_origine.m_position.Get(0), 12.0f);
    EXPECT_NE(Texte(origine).find(" Origin(G54) "), std::string::npos);
}

// The correction vector is expressed in the head's axes, so the result depends on the position of
// the channel's axes. With the head straight, the vector comes back unchanged.
TEST(NCCorrLongueur, ValueVectorSeenFromTheHead)
{
    essai::MachineRecords m(true);
    NCEtat etat;
    m.Prepare(etat);
    NCEtatCanal* c = etat.GetEtatCanal(0, 0);
    const NCVecteur3D droit = NCCorrLongueur::CalculeValeur(*c, NCVecteur3D(1, 2, 3));
    EXPECT_NEAR(droit.x, 1, 1e-4);
    EXPECT_NEAR(droit.y, 2, 1e-4);
    EXPECT_NEAR(droit.z, 3, 1e-4);
    // With the head turned a quarter about Y, a move along Z lies along the head's X axis.
    c->m_position.Set(3, 90);
    const NCVecteur3D tourne = NCCorrLongueur::CalculeValeur(*c, NCVecteur3D(0, 0, 5));
    // The absolute value leaves the direction along X open; the test fixes the length 5 and the
    // axis, not the sign.
    EXPECT_NEAR(std::fabs(tourne.x), 5, 1e-3);
    EXPECT_NEAR(tourne.y, 0, 1e-3);
    EXPECT_NEAR(tourne.z, 0, 1e-3);
    // This channel was not prepared from a machine, and the result has x = 0 although the vector
    // given has 1.
    NCEtatCanal seul;
    const NCVecteur3D rien = NCCorrLongueur::CalculeValeur(seul, NCVecteur3D(1, 1, 1));
    EXPECT_EQ(rien.x, 0.0f);
}

} // namespace
