/*
 * Checks that the jacks of a parallel head stay consistent while they are created, resized, looked
 * up, copied and deleted. The tests change a small machine, recompute it with MiseAJour where its
 * entities have moved, then count entities and read identifiers, registers and anchors back. A
 * jack is a chain that starts on the base and ends anchored to the head, so the checks concentrate
 * on the first and last entity of a chain.
 */
#include <gtest/gtest.h>

#include <set>

#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

using essai::Entite;

// Every identifier and every driven register of the machine is used once.
void AttendUniques(NCMachine& m)
{
    // A joint with n degrees of freedom takes n consecutive registers from GetRegistre() on: three
    // degrees at register 4 claim 4, 5 and 6. A negative register means that nothing is driven,
    // and the inner loop is skipped. insert() gives false in second for a value already present.
    std::set<int> ids, registres;
    for (UINT i = 0; i < m.GetCinematique().GetNombre(); ++i) {
        NCMachineEntite* e = m.GetCinematique().GetEntiteIndice(i);
        EXPECT_TRUE(ids.insert(e->GetId()).second) << "identifier " << e->GetId();
        for (int k = 0; k < e->GetLiaison().GetNbDegresLiberte() && e->GetRegistre() >= 0; ++k)
            EXPECT_TRUE(registres.insert(e->GetRegistre() + k).second) << "register " << e->GetRegistre() + k;
    }
}

TEST(NCCinematiqueParallele, NewJacksAreNumberedAfterTheirHead)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    NCMachineEntite* p = Entite(m, "P", 10, 0, 0);
    p->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1, 1);
    p->SetBaseId(0);
    m.MiseAJour();
    NCCinematiqueParallele tete(&m);
    tete.Cree(p, 3, 4);
    ASSERT_EQ(tete.GetNbVerinsConstruits(), 3);
    // Three jacks of four entities plus the head itself, which comes last, at index 12.
    EXPECT_EQ(tete.GetNombre(), 13u);
    EXPECT_EQ(tete.GetEntiteIndice(12), p);
    for (int k = 0; k < 3; ++k) {
        NCVerin verin;
        tete.CopieVerin(verin, k);
        ASSERT_EQ(verin.GetNombre(), 4u);
        for (UINT i = 0; i < 4; ++i) {
            NCMachineEntite* e = verin.GetEntiteIndice(i);
            // Numbering goes on from the head's identifier 10 and register 0, jack after jack: the
            // last entity of jack 2 gets 11 + 8 + 3 = 22 and register 12.
            EXPECT_EQ(e->GetId(), 11 + 4 * k + int(i));
            EXPECT_EQ(e->GetParentId(), i == 0 ? 0 : e->GetId() - 1);
            EXPECT_EQ(e->GetAncrageId(), i == 3 ? 10 : -1);
            EXPECT_EQ(e->GetRegistre(), 1 + 4 * k + int(i));
            EXPECT_EQ(e->GetLiaison().GetType(), unsigned(NCLiaison::TRANSLATION));
        }
    }
    NCVerin dernier;
    tete.CopieVerin(dernier, 2);
    EXPECT_EQ(dernier.GetEntiteIndice(0)->GetNom(), CString("P_verin2_axe0"));
    EXPECT_EQ(tete.GetNbDegresLiberteVerin(), 4);

    // A jack keeps three entities at least.
    NCVerin* verin = tete.GetVerins().Element(0);
    // A count below the minimum is ignored, not raised to three: the jack keeps its four entities.
    verin->SetNbEntites(2);
    EXPECT_EQ(verin->GetNombre(), 4u);
    verin->SetNbEntites(6);
    // The anchor stays on the last entity only, so growing to six moves it from index 3 to index
    // 5.
    EXPECT_EQ(verin->GetNombre(), 6u);
    EXPECT_EQ(verin->GetEntiteIndice(5)->GetAncrageId(), 10);
    EXPECT_EQ(verin->GetEntiteIndice(3)->GetAncrageId(), -1);
    verin->SetNbEntites(3);
    EXPECT_EQ(verin->GetNombre(), 3u);
    // The test destroys the jack entities itself, while the head that lists them still exists.
    for (NCNoeudListeS<NCVerin>* v = tete.GetVerins().GetPremier(); v; v = v->Suivant()) v->valeur.DetruitEntites();
}

TEST(NCCinematiqueParallele, HeadWithoutJacksHasItsCentresAtTheOrigin)
{
    NCMachine m;
    Entite(m, "base", 0, -1, -1);
    NCMachineEntite* p = Entite(m, "P", 1, 0, 0);
    p->SetBaseId(0);
    p->SetTypeAxe(NCMachineEntite::AXE_Parallele);
    m.MiseAJour();
    NCCinematiqueParallele* tete = p->GetCinematiqueParallele();
    ASSERT_NE(tete, nullptr);
    EXPECT_EQ(tete->GetNbVerins(), 0);
    tete->CalculeCentreBase();
    tete->CalculeCentrePlateforme();
    EXPECT_EQ(tete->GetCentreBase().x, 0.0f);
    EXPECT_EQ(tete->GetCentrePlateforme().z, 0.0f);
    // A centre averaged over zero jacks would be 0 / 0, a NaN.
    EXPECT_FALSE(std::isnan(tete->GetCentreBase().y));
    // A serial entity has no head.
    EXPECT_EQ(m.GetEntiteBase()->GetCinematiqueParallele(), nullptr);
}

TEST(NCCinematiqueParallele, JacksAreTheBaseChildrenAnchoredToTheHead)
{
    NCMachine m;
    essai::Tricept(m);
    NCMachineEntite* p = m.GetEntite(3);
    NCCinematiqueParallele* tete = p->GetCinematiqueParallele();
    EXPECT_EQ(tete->GetNbVerins(), 3);
    // A branch on the base that ends anchored elsewhere is not a jack.
    NCMachineEntite* autre = Entite(m, "autre", 40, 0, -1);
    Entite(m, "bout", 41, 40, -1)->SetAncrageId(1);
    // Moving the stray branch to index 1 puts it ahead of the jacks in the list. Jack numbers must
    // not shift because of it: jack 2 still starts at entity 12.
    m.GetCinematique().Retire(UINT(m.GetCinematique().Indice(autre)));
    m.GetCinematique().Insere(1, autre);
    m.MiseAJour();
    EXPECT_EQ(tete->GetNbVerins(), 3);
    NCVerin verin;
    ASSERT_TRUE(tete->GetVerin(2, verin));
    EXPECT_EQ(verin.GetEntiteIndice(0)->GetId(), 12);
    EXPECT_FALSE(tete->GetVerin(3, verin));

    // Removing jack 0 again and again removes them all.
    const int avant = m.GetNbEntites();
    tete->RetireVerins(true);
    // Three jacks of four go; the stray branch, already counted in avant, stays.
    EXPECT_EQ(m.GetNbEntites(), avant - 12);
    EXPECT_EQ(tete->GetNbVerins(), 0);
    EXPECT_FALSE(tete->IsConstruit());
}

TEST(NCCinematiqueParallele, ResizingKeepsIdentifiersAndRegistersUnique)
{
    NCMachine m;
    essai::Tricept(m);
    NCMachineEntite* p = m.GetEntite(3);
    NCCinematiqueParallele* tete = p->GetCinematiqueParallele();
    const int avant = m.GetNbEntites();
    tete->Redimensionne(4, 4);
    m.MiseAJour();
    EXPECT_EQ(tete->GetNbVerins(), 4);
    // Sixteen jack entities replace twelve; the next resize gives 3 x 5 = 15, hence avant + 3.
    EXPECT_EQ(m.GetNbEntites(), avant + 4);
    AttendUniques(m);
    tete->Redimensionne(3, 5);
    m.MiseAJour();
    EXPECT_EQ(tete->GetNbVerins(), 3);
    EXPECT_EQ(tete->GetNbEntitesVerin(), 5);
    EXPECT_EQ(m.GetNbEntites(), avant + 3);
    AttendUniques(m);
}

TEST(NCCinematiqueParallele, CopyingAndDeletingAParallelEntity)
{
    NCMachine m;
    essai::Tricept(m);
    const int avant = m.GetNbEntites();
    NCMachineEntite* p = m.GetEntite(3);
    NCMachineEntite* copie = m.InsereBranche(p, m.GetEntite(2));
    m.MiseAJour();
    // The head, its three jacks of four and its wrist and spindle.
    EXPECT_EQ(m.GetNbEntites(), avant + 1 + 12 + 3);
    ASSERT_TRUE(copie->IsParallele());
    EXPECT_EQ(copie->GetBase(), m.GetEntiteBase());
    NCCinematiqueParallele* tete = copie->GetCinematiqueParallele();
    EXPECT_EQ(tete->GetNbVerins(), 3);
    NCVerin verin;
    ASSERT_TRUE(tete->GetVerin(0, verin));
    // The copied jacks must be anchored to the copy. Left on p, they would count as jacks of the
    // source.
    EXPECT_EQ(verin.GetEntiteIndice(3)->GetAncrage(), copie);
    EXPECT_EQ(verin.GetEntiteIndice(0)->GetId(), copie->GetId() + 1);
    EXPECT_EQ(p->GetCinematiqueParallele()->GetNbVerins(), 3);
    AttendUniques(m);
    EXPECT_EQ(m.GetNbTetes(), 2u);

    // Deleting the copy removes its branch and its jacks, not the source's.
    m.SupprimeEntite(copie);
    // The copied jacks start on the base, not under the copy, so removing its descendants alone
    // would leave twelve entities behind.
    EXPECT_EQ(m.GetNbEntites(), avant);
    EXPECT_EQ(p->GetCinematiqueParallele()->GetNbVerins(), 3);
}

} // namespace
