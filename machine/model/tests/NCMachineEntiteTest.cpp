/*
 * Entities are tested both alone, read from a short text, and inside a small machine where links,
 * placements and identifiers depend on one another. The second part checks what a machine
 * recomputes after a change, namely registers, zero values, mounts and channel names, and what an
 * assignment carries over. Most tests start from a machine built in memory, change it, and then
 * look at the derived data. Identifiers such as 7 for the B head come from those builders, so
 * renumbering a builder's entities breaks the expectations here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "machine/model/tests/FichierEssaiMachine.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

const char* const EnTete = "[[essai]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n";

TEST(NCMachineEntite, AxisTimesAndLinkKindsAsRead)
{
    // Speeds are given per minute and used per second: 3000 becomes 50. Accelerations are
    // multiplied by 360 for a rotation and by 1000 for a translation, so 2 becomes 720 or 2000,
    // and a deceleration of 0 takes the acceleration's value. Without a register the link is
    // dropped (kind 5), except on a table, which keeps the kind it was given; the identifier 9999
    // marks a base, whose link becomes fixed (kind 2).
    const struct {
        const char* nom;
        const char* axe;
        const char* temps;
        unsigned typeLu;
        float vitesse, acceleration, deceleration;
    } cas[] = {
        {"rotary axis", "id = 3\nregistre = 0\n", "vitesse_max = 3000\nacceleration = 2\ndeceleration = 0\n", 1,
         50.000004f, 720, 720},
        {"linear axis", "id = 3\nregistre = 0\n", "acceleration = 2\ndeceleration = 3\n", 0, 100.00001f, 2000, 3000},
        {"no register: no link", "id = 3\nregistre = -1\n", "", 5, 100.00001f, 0, 0},
        {"table without register", "id = 3\nregistre = -1\ntype = 1\n", "", 1, 100.00001f, 0, 0},
        {"base", "id = 9999\nregistre = 0\n", "", 2, 100.00001f, 0, 0},
    };
    for (const auto& c : cas) {
        DossierTemporaire dossier;
        // The row's name decides the link kind written to the text, so renaming the linear row
        // would silently turn it into a rotation.
        const bool rotation = std::string(c.nom) != "linear axis";
        const std::string texte = std::string(EnTete) + "[definition_axe]\n" + c.axe +
                                  "[definition_liaison]\nLiaison_type = " + (rotation ? "1" : "0") + "\n[axe time]\n" +
                                  c.temps;
        NCMachineEntite e;
        essai::Lit(dossier, texte, [&](NCFile& f) { e.Echange(f); });
        EXPECT_EQ(e.GetLiaison().GetType(), c.typeLu) << c.nom;
        EXPECT_FLOAT_EQ(e.GetTime()->m_fVitesseSeconde, c.vitesse) << c.nom;
        EXPECT_FLOAT_EQ(e.GetTime()->m_fAccelerationUtile, c.acceleration) << c.nom;
        EXPECT_FLOAT_EQ(e.GetTime()->m_fDecelerationUtile, c.deceleration) << c.nom;
    }
}

TEST(NCMachineEntite, ModelFilesAreKeptRelativeToTheMachineFile)
{
    DossierTemporaire dossier;
    // The machine file sits in machines/m1 and the model in machines/modeles, so the stored name
    // has to climb one folder. Only names are handled: neither model file is created.
    dossier.CreeDossier("machines/m1");
    const CString fichierMachine = dossier.Win("machines/m1/") + "control.kin";
    NCMachine m;
    NCMachineEntite* base = essai::Entite(m, "base", 0, -1, -1);
    NCObjetElement* voisin = base->AjouteElement();
    voisin->SetType(NCObjetElement::TYPE_PIECE);
    voisin->SetNomFichier(dossier.Win("machines/modeles/") + "piece.stl");
    // The second name is on another drive, where no relative path can lead, and it goes into the
    // collision set so that both element lists are covered.
    NCObjetElement* ailleurs = base->GetEnsembleCollision().AjouteElement();
    ailleurs->SetType(NCObjetElement::TYPE_PIECE);
    ailleurs->SetNomFichier("D:\\modeles\\autre.stl");
    m.MiseAJour();
    ASSERT_EQ(m.SauveMachine(fichierMachine), 0);
    const std::string texte = dossier.Lit("machines/m1/control.kin");
    EXPECT_NE(texte.find("Nom = ..\\modeles\\piece.stl\n"), std::string::npos);
    EXPECT_NE(texte.find("Nom = D:\\modeles\\autre.stl\n"), std::string::npos);
    // In memory the names stay absolute, and read back absolute.
    EXPECT_EQ(voisin->GetNomFichier(), dossier.Win("machines/modeles/") + "piece.stl");
    // A second machine is loaded from the same path, because relative names are resolved against
    // the folder of the file being read.
    NCMachine lu;
    ASSERT_EQ(lu.ChargeMachine(fichierMachine), 0);
    NCMachineEntite* e = lu.GetEntiteBase();
    ASSERT_EQ(e->GetNbElements(), 1u);
    EXPECT_EQ(e->GetElement(0)->GetNomFichier(), dossier.Win("machines/modeles/") + "piece.stl");
    EXPECT_EQ(e->GetEnsembleCollision().GetElement(0)->GetNomFichier(), CString("D:\\modeles\\autre.stl"));
}

TEST(NCMachineEntite, CopiesAndClones)
{
    NCMachine m;
    essai::CinqAxesTeteTable(m);
    // Entity 7 is the B head: register 3, tool-change value 3 as set by the builder, and the two
    // mounts 8 and 9.
    NCMachineEntite* b = m.GetEntite(7);
    b->SetCanal(2);
    b->SetNumPot(4);
    b->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
    b->GetIhm()->SetDirectionVsAngle(1);
    // Clone hands over ownership of a new entity, which the caller must delete; the pointer to the
    // machine is shared with the source.
    std::unique_ptr<NCMachineEntite> clone(b->Clone());
    EXPECT_EQ(clone->GetMachine(), &m);
    EXPECT_EQ(clone->GetId(), 7);
    EXPECT_EQ(clone->GetRegistre(), 3);
    EXPECT_EQ(clone->GetCallMu(), 3u);
    EXPECT_TRUE(clone->GetLiaison().IsEgal(b->GetLiaison()));
    EXPECT_EQ(clone->GetNbElements(), 1u);
    EXPECT_EQ(clone->GetIhm()->GetDirectionVsAngle(), 1);
    // Channel, pot and master head are not copied.
    EXPECT_EQ(clone->GetCanal(), 0);
    EXPECT_EQ(clone->GetNumPot(), 0);
    // The list of mounts does come along, with both heads in it.
    EXPECT_EQ(clone->GetMontages().GetNombre(), 2u);

    NCMachineEntite e(&m);
    e.SetId(4);
    e.SetParentId(-1);
    e.SetAncrageId(9);
    // The shift lets a group of entities be renumbered without clashes. It must leave -1 alone,
    // since that means no entity: 4 becomes 14 and 9 becomes 19, while the parent and the base
    // stay at -1.
    e.DecaleIdentifiants(10);
    EXPECT_EQ(e.GetId(), 14);
    EXPECT_EQ(e.GetParentId(), -1);
    EXPECT_EQ(e.GetAncrageId(), 19);
    EXPECT_EQ(e.GetBaseId(), -1);
}

TEST(NCMachineEntite, ElementsAreNumberedFromTheIdentifier)
{
    NCMachine m;
    NCMachineEntite* e = essai::Entite(m, "e", 3, -1, -1);
    e->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    e->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    e->GetEnsembleCollision().AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // An element's number is the identifier times 100 plus its rank, and the collision elements
    // carry on after the displayed ones: 300 and 301, then 302.
    e->NumeroteElements();
    EXPECT_EQ(e->GetElement(0)->GetIndice(), 300);
    EXPECT_EQ(e->GetElement(1)->GetIndice(), 301);
    EXPECT_EQ(e->GetEnsembleCollision().GetElement(0)->GetIndice(), 302);
}

TEST(NCMachineEntite, PlacementsMoveTheLinkWithTheEntity)
{
    NCMachine m;
    essai::CinqAxesTeteTable(m);
    // The placement used throughout is a shift of 25 along X.
    NCMiseEnPosition decale;
    decale.SetTranslation(0, 25);
    // A rotary axis: its centre follows; an axis without register keeps its link.
    NCMachineEntite* b = m.GetEntite(7);
    b->GetIhm()->PlaceLiaison(decale, true);
    EXPECT_TRUE(b->GetLiaison().GetCentre().EgalAvecTolerance(NCVecteur3D(25, 0, 100), 1e-4f));
    EXPECT_EQ(b->GetMiseEnPosition().GetTranslation(0), 25.0f);
    NCMachineEntite* libre = essai::Entite(m, "accessoire", 30, 0, -1);
    libre->GetLiaison().SetFixe(essai::Translation(1, 2, 3));
    libre->GetIhm()->PlaceLiaison(decale, true);
    EXPECT_TRUE(libre->GetLiaison().GetRepereFixe().GetOrigine().EgalAvecTolerance(NCVecteur3D(1, 2, 3), 1e-4f));
    // A head's frame follows; composing adds to the placement already there.
    NCMachineEntite* tete = m.GetEntite(5);
    // Applied twice, the shift adds up to 50, both in the link's frame and in the entity's own
    // placement; the two must stay in step.
    tete->GetIhm()->ComposeLiaison(decale, true);
    tete->GetIhm()->ComposeLiaison(decale, true);
    EXPECT_TRUE(tete->GetLiaison().GetRepereFixe().GetOrigine().EgalAvecTolerance(NCVecteur3D(50, 0, 0), 1e-4f));
    EXPECT_NEAR(tete->GetMiseEnPosition().GetTranslation(0), 50.0f, 1e-4f);
    // The axis-definition placement moves only when asked to.
    NCMachineEntite* c = m.GetEntite(6);
    // This setting is what makes the axis-definition placement follow. Entity 7 below has not had
    // it set, so its own stays at 0 after the same move.
    c->GetIhm()->SetDirectionVsAngle(1);
    c->GetIhm()->PlaceLiaison(decale, true);
    EXPECT_NEAR(c->GetIhm()->GetMepDefinitionAxe().GetRepereXYZ().GetOrigine().x, 25.0f, 1e-4f);
    b->GetIhm()->PlaceLiaison(decale, true);
    EXPECT_EQ(b->GetIhm()->GetMepDefinitionAxe().GetRepereXYZ().GetOrigine().x, 0.0f);
    // The base ignores placements.
    NCMachineEntite* base = m.GetEntiteBase();
    base->GetIhm()->PlaceLiaison(decale, true);
    EXPECT_EQ(base->GetMiseEnPosition().GetTranslation(0), 0.0f);
    // Rebuilt at the next drawing; the name switched off, the link symbol of a plain axis too.
    b->GetIhm()->SetRenduLiaison(true);
    b->GetIhm()->SetRenduNom(true);
    b->GetIhm()->Reinitialise();
    EXPECT_FALSE(b->GetIhm()->IsRenduNom());
    EXPECT_FALSE(b->GetIhm()->IsRenduLiaison());
    // Kind 6 matches none of the real kinds, 0 to 5, so the copy kept from the last drawing cannot
    // equal the link and the symbol is drawn again.
    EXPECT_EQ(b->GetIhm()->GetDessinLiaison().GetCopie().GetType(), 6u);
    // On a head the link symbol stays switched on through the reset, unlike on the plain axis
    // above.
    tete->GetIhm()->SetRenduLiaison(true);
    tete->GetIhm()->Reinitialise();
    EXPECT_TRUE(tete->GetIhm()->IsRenduLiaison());
}

TEST(NCMachine, DerivedDataAfterChanges)
{
    NCMachine m;
    essai::MachineFraiseuse(m);
    m.GetZeroMachine().Set(1, 7);
    // A new axis on a higher register keeps the zero values and adds zeros.
    essai::Entite(m, "W", 9, 0, 5)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1, 1);
    m.MiseAJour();
    // The count is the highest register used plus one: W on register 5 makes six, although
    // registers 3 and 4 drive nothing, which is why the axis time of register 3 is null.
    EXPECT_EQ(m.GetZeroMachine().GetNombre(), 6u);
    EXPECT_EQ(m.GetZeroMachine().Get(1), 7.0f);
    EXPECT_EQ(m.GetZeroMachine().Get(5), 0.0f);
    EXPECT_EQ(m.GetTempsAxe(3), nullptr);
    // Removing an entity refreshes the derived data by itself, with no MiseAJour here: the zeros
    // shrink back to three and the 7 is kept.
    m.SupprimeEntite(m.GetEntite(9));
    EXPECT_EQ(m.GetZeroMachine().GetNombre(), 3u);
    EXPECT_EQ(m.GetZeroMachine().Get(1), 7.0f);

    // An active mount index beyond the new mount list goes back to 0.
    NCMachineEntite* z = m.GetEntite(4);
    // Entity 4 has no mounts, so no index but 0 can stand after the update.
    z->SetMontageActif(3);
    m.MiseAJour();
    EXPECT_EQ(z->GetMontageActif(), 0);

    // Channel names grow on demand.
    m.SetNomCanal(1, "second");
    // Asking for a name is enough to extend the list, and the generated name counts from 1: index
    // 5 gives number 6. The size has to be checked after this call.
    EXPECT_EQ(m.GetNomCanal(5), CString("_Canal 6"));
    EXPECT_EQ(m.GetNbNomsCanaux(), 6u);
}

TEST(NCMachine, CopyIsIndependentOfItsSource)
{
    // The copy is declared outside the block so that the source is destroyed before the checks. A
    // pointer still leading into the source would dangle here.
    NCMachine copie;
    {
        NCMachine source;
        essai::CinqAxesTeteTable(source);
        source.GetTemps().m_fChgTool = 9;
        copie = source;
    }
    EXPECT_EQ(copie.GetNbEntites(), 10);
    EXPECT_EQ(copie.GetEntite(7)->GetMachine(), &copie);
    // The table of times by register must point to the copy's own entity, not merely hold equal
    // values.
    EXPECT_EQ(copie.GetTempsAxe(3), copie.GetEntite(7)->GetTime());
    EXPECT_FLOAT_EQ(copie.GetTemps().m_fChgTool, 9.0f);
    EXPECT_EQ(copie.GetNomMGI(), CString("mgi_tc"));
    ASSERT_EQ(copie.GetListeRtcpConfig().GetNombre(), 1u);
    // Register 3 is B's, found again from the configuration's axis names among the copied
    // entities.
    EXPECT_TRUE(copie.GetListeRtcpConfig().GetConfig(0)->GetRegistresRotatifs().Get(3));
    EXPECT_FLOAT_EQ(copie.GetZeroMachine().Get(0), 12.5f);
    EXPECT_EQ(copie.GetTete(0)->GetParent(), copie.GetEntite(7));
    // Not copied: the special positions and the collision pairs.
    EXPECT_EQ(copie.GetPositionsSpeciales().GetNombre(), 0u);
    // Assigning a machine to itself must not clear the entities before copying them; all ten are
    // still there.
    copie = copie;
    EXPECT_EQ(copie.GetNbEntites(), 10);
}

} // namespace
