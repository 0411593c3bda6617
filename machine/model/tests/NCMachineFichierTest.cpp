/*
 * Whole machine files go through loading and saving here. Three stored machines must come back
 * byte for byte and with the expected tree, registers and frames, while short texts written on the
 * spot cover default values, load statuses and damaged content. The helpers assemble a header, a
 * version chapter and a body, write them to a temporary folder and let a machine load the result.
 * Every load is checked through its status first, because the checks that follow read entities by
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/kinematics/NCTableCollision.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// The source directory comes from a macro that the build must define as a string literal.
std::string Fixture(const std::string& machine)
{
    return std::string(ORVANIX_SOURCE_DIR) + "/machine/model/tests/data/" + machine + "/control.kin";
}

// Binary mode keeps line endings as they are, so comparisons are exact to the byte. A file that
// cannot be opened yields an empty string.
std::string LitHote(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void AttendPoint(const NCVecteur3D& p, float x, float y, float z, float tol = 1e-3f)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

using essai::Position;

// The header and version chapter of a machine file, then the body.
std::string Fichier(const std::string& corps, const char* version = "0.1", const char* format = "0.2")
{
    // The text of corps placed before its first chapter title belongs to the [Version] chapter;
    // that is where the tests below put "axe taille".
    return std::string("[[machine]]\n[Version]\nVersion ft = ") + format + "\nVersion = " + version + "\n" + corps;
}

TEST(NCMachineFichier, RealisticMachinesLoadAndSaveUnchanged)
{
    for (const char* nom : {"fraiseuse3", "cinqaxes", "tricept"}) {
        SCOPED_TRACE(nom);
        DossierTemporaire dossier;
        const std::string original = LitHote(Fixture(nom));
        // The stored file is copied into the temporary folder first, so loading and saving never
        // touch the source tree.
        dossier.Ecrit(std::string(nom) + "/control.kin", original);
        NCMachine m;
        ASSERT_EQ(m.ChargeMachine(dossier.Chemin(std::string(nom) + "/control.kin")), 0);
        // Loading a file of the current version must not by itself mark the machine as changed.
        EXPECT_FALSE(m.IsModifie());
        ASSERT_EQ(m.SauveMachine(dossier.Chemin("copie.kin")), 0);
        EXPECT_EQ(dossier.Lit("copie.kin"), original);
    }
}

TEST(NCMachineFichier, AWholeCopySavesTheSameFileAsItsSource)
{
    // What a copy saved under another name must keep: collision pairs, special positions,
    // channel names and channels (the five-axis machine), tolerances, pots and master heads.
    for (const char* nom : {"fraiseuse3", "cinqaxes", "tricept"}) {
        SCOPED_TRACE(nom);
        DossierTemporaire dossier;
        NCMachine source;
        ASSERT_EQ(source.ChargeMachine(Fixture(nom).c_str()), 0);
        // These settings are made by hand so that the copy has values other than the stored
        // machine's to lose; the pot and master head go on the last entity of the chain.
        source.SetTolerances(0.5f, 0.25f, 2.0f);
        NCCinematique& chaine = source.GetCinematique();
        ASSERT_GT(chaine.GetNombre(), 1u);
        chaine.GetEntiteIndice(chaine.GetNombre() - 1)->SetNumPot(7);
        chaine.GetEntiteIndice(chaine.GetNombre() - 1)->SetIdTeteMaitre(1);
        // The source is saved after the changes, and that file, not the stored one, is the
        // reference for the copy.
        ASSERT_EQ(source.SauveMachine(dossier.Chemin("source.kin")), 0);
        NCMachine copie;
        // CopieEntiere carries more than the assignment operator, which leaves out the special
        // positions and the collision pairs.
        copie.CopieEntiere(source);
        ASSERT_EQ(copie.SauveMachine(dossier.Chemin("copie.kin")), 0);
        EXPECT_EQ(dossier.Lit("copie.kin"), dossier.Lit("source.kin"));
    }
}

TEST(NCMachineFichier, ThreeAxisMillKeepsItsTreeZeroPairsAndNames)
{
    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(Fixture("fraiseuse3").c_str()), 0);
    ASSERT_EQ(m.GetNbEntites(), 6);
    EXPECT_EQ(m.GetNbRegistres(), 3);
    EXPECT_EQ(m.GetTable(0)->GetNom(), CString("table"));
    EXPECT_EQ(m.GetTete(0)->GetNom(), CString("broche"));
    EXPECT_EQ(m.GetEntiteBase()->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    EXPECT_EQ(m.GetEntite(3)->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    // The expected value repeats the single-precision factor for one sixtieth, giving about 333.33
    // per second from 20000 per minute.
    EXPECT_FLOAT_EQ(m.GetEntite(1)->GetTime()->m_fVitesseSeconde, 20000 * 0.016666668f);
    EXPECT_FLOAT_EQ(m.GetEntite(1)->GetTime()->m_fAccelerationUtile, 2000.0f);
    EXPECT_FLOAT_EQ(m.GetTemps().m_fChgTool, 4.5f);
    EXPECT_EQ(m.GetNomCanal(0), CString("Canal principal"));
    // The zero of Z shifts the spindle: nose 300 above Z's origin, Z at 10 plus 50.
    NCMachinePosition p = Position(m, {10, 20, 10});
    AttendPoint(m.GetRepereEntite(m.GetTete(0), p).GetOrigine(), 0, 0, 360);
    // The table follows X and Y by 10 and 20 and keeps its own height of 100; the zero of 50
    // belongs to Z and does not reach it.
    AttendPoint(m.GetRepereEntite(m.GetTable(0), p).GetOrigine(), 10, 20, 100);
    EXPECT_TRUE(m.IsCollision(4, 3));
    EXPECT_TRUE(m.IsCollisionSpeciale(4, 3));
    EXPECT_FALSE(m.IsCollision(3, 5)); // the spindle has no display element, hence no row
    EXPECT_FALSE(m.IsCollisionSpeciale(1, 3));
}

TEST(NCMachineFichier, FiveAxisMachineKeepsMountsRtcpPositionsAndChannels)
{
    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(Fixture("cinqaxes").c_str()), 0);
    EXPECT_EQ(m.GetNbRegistres(), 5);
    // Channels are numbered from 0, so one axis on channel 1 is enough to make two.
    EXPECT_EQ(m.GetNbCanaux(), 2);
    EXPECT_EQ(m.GetNbNomsCanaux(), 2u);
    EXPECT_EQ(m.GetNomCanal(1), CString("Canal 1"));
    EXPECT_EQ(m.GetNomMGI(), CString("mgi_tc"));
    NCMachineEntite* b = m.GetEntite(7);
    ASSERT_EQ(b->GetMontages().GetNombre(), 2u);
    // The list holds identifiers, while the active mount is a rank in that list: rank 1 means
    // entity 9, so 9 is active and 8 is not.
    EXPECT_EQ(*b->GetMontages().Element(0), 8);
    EXPECT_EQ(*b->GetMontages().Element(1), 9);
    EXPECT_EQ(b->GetMontageActif(), 1);
    EXPECT_EQ(b->GetCallMu(), 3u);
    EXPECT_TRUE(m.GetEntite(9)->IsMontageActif());
    EXPECT_FALSE(m.GetEntite(8)->IsMontageActif());
    // Both mounts count as heads whether active or not, along with one more head of the machine.
    EXPECT_EQ(m.GetNbTetes(), 3u);

    ASSERT_EQ(m.GetListeRtcpConfig().GetNombre(), 1u);
    NCRtcpConfig* rtcp = m.GetListeRtcpConfig().GetConfig(0);
    EXPECT_EQ(rtcp->GetNomsAxes().GetNombre(), 2u);
    EXPECT_EQ(rtcp->GetNumUlvo(), 1);
    AttendPoint(rtcp->GetPivot(), 0, 0, -100);
    // The axis names of the configuration have been turned into registers: 3 for B and 4 for C.
    // Register 2 is a linear axis and must stay out.
    EXPECT_TRUE(rtcp->GetRegistresRotatifs().Get(3));
    EXPECT_TRUE(rtcp->GetRegistresRotatifs().Get(4));
    EXPECT_FALSE(rtcp->GetRegistresRotatifs().Get(2));

    ASSERT_EQ(m.GetPositionsSpeciales().GetNombre(), 2u);
    NCMachinePosition* changement = m.GetPositionsSpeciales().Element(1);
    EXPECT_EQ(changement->GetNom(), CString("changement outil"));
    EXPECT_FLOAT_EQ(changement->Get(3), -90.0f);
    EXPECT_FLOAT_EQ(m.GetZeroMachine().Get(0), 12.5f);
    // The zero of register 0 ends up as the offset of the link that the register drives, which is
    // how it enters the motion.
    EXPECT_FLOAT_EQ(m.GetEntite(1)->GetLiaison().GetDecalage(0), 12.5f);
}

TEST(NCMachineFichier, TriceptKeepsItsParallelHead)
{
    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(Fixture("tricept").c_str()), 0);
    NCMachineEntite* e3 = m.GetEntite(3);
    ASSERT_TRUE(e3->IsParallele());
    EXPECT_EQ(e3->GetBase(), m.GetEntiteBase());
    NCCinematiqueParallele* tete = e3->GetCinematiqueParallele();
    ASSERT_NE(tete, nullptr);
    // Each of the three jacks has two rotations, one extension and a ball joint: four entities and
    // 1 + 1 + 1 + 3 = 6 degrees of freedom.
    EXPECT_EQ(tete->GetNbVerinsConstruits(), 3);
    EXPECT_EQ(tete->GetNbEntitesVerin(), 4);
    EXPECT_EQ(tete->GetNbDegresLiberteVerin(), 6);
    AttendPoint(tete->GetCentreBase(), 0, 0, 0);
    // The platform's centre is that of the circle of ball joints at z = -800, and the base's is
    // that of the circle of feet at z = 0.
    AttendPoint(tete->GetCentrePlateforme(), 0, 0, -800);
    // Entity 15 is the last one of the third jack, 4 + 4 * 2 + 3, and it is anchored on the
    // parallel entity, which closes the loop.
    EXPECT_EQ(m.GetEntite(15)->GetAncrage(), e3);
    EXPECT_EQ(m.GetEntite(4)->GetNom(), CString("A3_verin0_axe0"));
    // Three for the central leg, 3 * 6 for the jacks and two for the wrist make 23.
    EXPECT_EQ(m.GetNbRegistres(), 23);
}

TEST(NCMachineFichier, ReadsTheKeysOfEachChapterWhereTheyLive)
{
    // A base and one linear axis carried by it, with most keys left out.
    const std::string texte = Fichier("axe taille = 2\n"
                                      "[axe 0:nouvelle_section]\nnc_type_element = 0\n"
                                      "[axe 0:definition_axe]\nnom = base\ntype = 0\nid = 0\nparent_id = -1\n"
                                      "registre = -1\n"
                                      "[axe 1:nouvelle_section]\nnc_type_element = 0\n"
                                      "[axe 1:definition_axe]\nnom = X\ntype = 0\nid = 1\nparent_id = 0\n"
                                      "registre = 0\n"
                                      "[axe 1:definition_liaison]\nLiaison_type = 0\nLiaison_direction = 2 0 0\n"
                                      "ancrage_id = 7\n"
                                      "[zero_machine]\nzm taille = 1\nzm 0 = 4.000000\n"
                                      "[Positions_Speciales:nouvelle_section]\nnb_positions = 0\n"
                                      "[MGI]\nnom_MGI = \nnom canal taille = 3\nnom canal 0 = A\nnom canal 1 = B\n"
                                      "nom canal 2 = C\n");
    DossierTemporaire dossier;
    dossier.Ecrit("control.kin", texte);
    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(dossier.Chemin("control.kin")), 0);
    ASSERT_EQ(m.GetNbEntites(), 2);
    NCMachineEntite* x = m.GetEntite(1);
    EXPECT_EQ(x->GetNom(), CString("X"));
    EXPECT_EQ(x->GetParent(), m.GetEntite(0));
    // The anchor's key is read from the link chapter, not from the axis chapter that holds the
    // other identifiers.
    EXPECT_EQ(x->GetAncrageId(), 7);
    // The direction 2 0 0 of the file is brought to unit length.
    AttendPoint(x->GetLiaison().GetDirection(), 1, 0, 0);
    // The base gets a fixed link whatever it said.
    EXPECT_EQ(m.GetEntite(0)->GetLiaison().GetType(), unsigned(NCLiaison::FIXE));
    EXPECT_EQ(m.GetNbRegistres(), 1);
    EXPECT_FLOAT_EQ(x->GetLiaison().GetDecalage(0), 4.0f);
    // With no RTCP configuration in the file, the channel names are read from the [MGI] chapter.
    EXPECT_EQ(m.GetNbNomsCanaux(), 3u);
    EXPECT_EQ(m.GetNomCanal(2), CString("C"));
    // What was read is written back and read again the same.
    ASSERT_EQ(m.SauveMachine(dossier.Chemin("relu.kin")), 0);
    NCMachine relu;
    ASSERT_EQ(relu.ChargeMachine(dossier.Chemin("relu.kin")), 0);
    ASSERT_EQ(relu.SauveMachine(dossier.Chemin("relu2.kin")), 0);
    // The two saved files are compared with each other and not with the first text, which leaves
    // out keys that saving writes.
    EXPECT_EQ(dossier.Lit("relu2.kin"), dossier.Lit("relu.kin"));
}

TEST(NCMachineFichier, LoadStatuses)
{
    // Status 0 is loaded, 2 a major or format version that is not accepted, 4 no version chapter,
    // and 5 a wrong header or a file that cannot be opened. A different minor version loads but
    // marks the machine as changed.
    struct {
        const char* nom;
        std::string texte;
        int statut;
        bool modifie;
    } cas[] = {
        {"loaded", Fichier(""), 0, false},
        {"other minor version", Fichier("", "0.7"), 0, true},
        {"other major version", Fichier("axe taille = 1\n[axe 0:nouvelle_section]\n", "1.1"), 2, false},
        {"other format version", Fichier("", "0.1", "0.3"), 2, false},
        {"no version chapter", "[[machine]]\n[autre]\nVersion ft = 0.2\n", 4, false},
        {"other header", "[[machinerie]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n", 5, false},
    };
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        dossier.Ecrit("control.kin", c.texte);
        NCMachine m;
        EXPECT_EQ(m.ChargeMachine(dossier.Chemin("control.kin")), c.statut) << c.nom;
        EXPECT_EQ(m.IsModifie(), c.modifie) << c.nom;
        // A refused file must leave no entity behind, even the one whose text announces an axis.
        EXPECT_EQ(m.GetNbEntites(), 0) << c.nom;
    }
    // The same machine goes through two failed loads and then a successful one, so a failure must
    // leave it fit for another load.
    NCMachine m;
    EXPECT_EQ(m.ChargeMachine(""), 5);
    EXPECT_EQ(m.ChargeMachine("/nonexistent/control.kin"), 5);
    // Without entities: one register, no table, no head.
    DossierTemporaire dossier;
    dossier.Ecrit("control.kin", Fichier("[MGI]\nnom_MGI = x\n"));
    ASSERT_EQ(m.ChargeMachine(dossier.Chemin("control.kin")), 0);
    // The register count never drops to zero here: a machine without any axis still reports one.
    EXPECT_EQ(m.GetNbRegistres(), 1);
    EXPECT_EQ(m.GetNbTables(), 0u);
    EXPECT_EQ(m.GetNbTetes(), 0u);
    EXPECT_EQ(m.GetNomMGI(), CString("x"));
}

// Two entities (ids 1 and 2) under a base; the body of each comes from the test.
std::string TroisEntites(const char* parent1, const char* parent2, const std::string& reste)
{
    // Entity i drives register i - 1, so the base has -1 and the two others registers 0 and 1,
    // both sliding along X. Each one carries a unit box, which gives it a displayed part for the
    // collision table. The parents are passed as text so that a test can ask for a cycle.
    std::string t = "axe taille = 3\n";
    const char* parents[3] = {"-1", parent1, parent2};
    for (int i = 0; i < 3; ++i) {
        t += "[axe " + std::to_string(i) + ":nouvelle_section]\nnc_type_element = 0\n";
        t += "[axe " + std::to_string(i) + ":definition_axe]\nnom = e" + std::to_string(i) +
             "\nid = " + std::to_string(i) + "\nparent_id = " + parents[i] + "\nregistre = " + std::to_string(i - 1) +
             "\n";
        t += "[axe " + std::to_string(i) + ":definition_liaison]\nLiaison_type = 0\nLiaison_direction = 1 0 0\n";
        t += "[axe " + std::to_string(i) + ":General]\nelement taille = 1\n";
        t += "[axe " + std::to_string(i) + ":element 0:nouvelle_section]\ntype = 1\nbmin = 0 0 0\nbmax = 1 1 1\n";
    }
    return Fichier(t + reste);
}

TEST(NCMachineFichier, DamagedFilesStayBounded)
{
    DossierTemporaire dossier;
    // A cycle of parents is reported at the line of a parent_id, and the load fails; what was
    // read stays bounded: both entities count as unparented, so every walk ends.
    dossier.Ecrit("cycle.kin", TroisEntites("2", "1", ""));
    NCMachine cycle;
    // The load reports bad values, yet the entities read stay in the machine and can be inspected.
    ASSERT_EQ(cycle.ChargeMachine(dossier.Chemin("cycle.kin")), NCFile::STATUT_Valeurs);
    ASSERT_FALSE(cycle.GetErreursLecture().empty());
    EXPECT_NE(cycle.GetErreursLecture()[0].Find("cycle.kin line "), -1) << cycle.GetErreursLecture()[0].c_str();
    EXPECT_NE(cycle.GetErreursLecture()[0].Find("a cycle of links"), -1) << cycle.GetErreursLecture()[0].c_str();
    EXPECT_EQ(cycle.GetEntite(1)->GetParent(), nullptr);
    EXPECT_EQ(cycle.GetEntite(2)->GetParent(), nullptr);
    // Only the base remains in the ordered chain, since neither of the two others leads back to
    // it.
    EXPECT_EQ(cycle.GetChaineOrdonnee().GetNombre(), 1u);
    EXPECT_EQ(cycle.GetEntite(1)->GetProfondeur(), 0);
    NCMachinePosition p = Position(cycle, {5, 7});
    // Entity 2 moves by its own register alone, 7. Had it still been carried by entity 1, the
    // result would be 5 + 7 = 12.
    AttendPoint(cycle.GetRepereEntite(cycle.GetEntite(2), p).GetOrigine(), 7, 0, 0);
    NCCinematique branche(&cycle);
    EXPECT_EQ(cycle.GetDescendants(cycle.GetEntite(1), branche), 1u);

    // A collision table claiming far more rows than the machine has parts.
    dossier.Ecrit("dim.kin", TroisEntites("0", "1", "[tab_collision]\ndim = 100000000\ncol 1 0 = 1,5,0,4,1\n"));
    NCMachine dim;
    ASSERT_EQ(dim.ChargeMachine(dossier.Chemin("dim.kin")), 0);
    // The number of rows follows what the machine holds plus a fixed margin, not the hundred
    // million that the file claims.
    EXPECT_EQ(dim.GetTableCollision().GetNbLignes(), 3 + 4 + NCTableCollision::MARGE_LIGNES);
    // The pair given in the file is still read into the bounded table.
    EXPECT_TRUE(dim.IsCollision(4, 5));
    dossier.Ecrit("negatif.kin", TroisEntites("0", "1", "[tab_collision]\ndim = -3\n"));
    NCMachine negatif;
    ASSERT_EQ(negatif.ChargeMachine(dossier.Chemin("negatif.kin")), 0);
    // A negative size counts as an empty table and does not make the load fail.
    EXPECT_EQ(negatif.GetTableCollision().GetNbLignes(), 0);

    // More entities counted than the file holds: those present are read, and the count is
    // reported.
    std::string compte = TroisEntites("0", "1", "");
    // 14 is the exact length of "axe taille = 3"; a change to that text in TroisEntites needs the
    // same change here.
    compte.replace(compte.find("axe taille = 3"), 14, "axe taille = 900000");
    dossier.Ecrit("compte.kin", compte);
    NCMachine trop;
    // Unlike the oversized collision table, a wrong entity count changes the status, although the
    // three entities present are all kept.
    ASSERT_EQ(trop.ChargeMachine(dossier.Chemin("compte.kin")), NCFile::STATUT_Valeurs);
    EXPECT_EQ(trop.GetNbEntites(), 3);
    ASSERT_EQ(trop.GetErreursLecture().size(), 1u);
    EXPECT_NE(trop.GetErreursLecture()[0].Find("axe taille = 900000: the file holds 3 axes"), -1)
        << trop.GetErreursLecture()[0].c_str();
}

TEST(NCMachineFichier, ChannelNamesLiveInTheChapterCurrentAfterTheRtcpConfigurations)
{
    DossierTemporaire dossier;
    // Configurations 0 and 2: the first missing index ends the list; the names are in the
    // last configuration's chapter.
    dossier.Ecrit("control.kin", Fichier("[MGI]\nnom_MGI = m\nnom canal taille = 1\nnom canal 0 = pas ici\n"
                                         "[rtcp config 0]\nmode = A!!C\nnom canal taille = 2\nnom canal 0 = un\n"
                                         "nom canal 1 = deux\n"
                                         "[rtcp config 2]\nmode = B\n"));
    NCMachine m;
    ASSERT_EQ(m.ChargeMachine(dossier.Chemin("control.kin")), 0);
    EXPECT_EQ(m.GetListeRtcpConfig().GetNombre(), 1u);
    // Two names, not one: those of the configuration's chapter are used and the "pas ici" of [MGI]
    // is ignored.
    ASSERT_EQ(m.GetNbNomsCanaux(), 2u);
    EXPECT_EQ(m.GetNomCanal(0), CString("un"));
    // Written back into the same chapter.
    ASSERT_EQ(m.SauveMachine(dossier.Chemin("sortie.kin")), 0);
    const std::string sortie = dossier.Lit("sortie.kin");
    const size_t rtcp = sortie.find("[rtcp config 0]");
    ASSERT_NE(rtcp, std::string::npos);
    // The search starts at the configuration's title, so a name written earlier, under [MGI],
    // would not satisfy it.
    EXPECT_NE(sortie.find("nom canal 1 = deux", rtcp), std::string::npos);
    // Only the configuration that was read is written back; the one numbered 2 came after the gap
    // and is not renumbered to 1.
    EXPECT_EQ(sortie.find("[rtcp config 1]"), std::string::npos);
}

} // namespace
