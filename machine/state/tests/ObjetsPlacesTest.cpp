// Placed objects of a state and its measures: where an object added is carried, removals
// that keep the objects behind, searches by kind and pick number, copies of a table, the
// symbols and label frames of measures, showing and clearing them, the view's reference point
// following what the view follows, and a measure turned about an axis.
#include <gtest/gtest.h>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/NCEtatObjet.h"
#include "scene/cutplanes/NCObjetFleche.h"
#include "scene/gl/CGL.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/objects/NCObjetArc.h"
#include "scene/objects/NCObjetCol.h"

namespace {

using O = NCAttributObjet;

// A tolerance is needed because global frames are products of several float transforms.
bool Proches(const NCRepere3D& a, const NCRepere3D& b) { return a.IsEgal(b, 1e-3f); }

class ObjetsPlaces : public testing::Test {
protected:
    // Positions are set before PlaceObjets, so the carriers' global frames match registers of 10,
    // 20, 30, 40 and 50 by the time a test adds an object. The table is created last, on a state
    // already placed.
    void SetUp() override
    {
        essai::CinqAxesTeteTable(*machine.GetMachine());
        machine.MetAJourCanaux();
        MetAJourEtatGammeCourante(etat);
        NCEtatMachine& m = *etat.GetEtatMachine(0u);
        for (UINT i = 0; i < 5; ++i) m.GetPosition().Set(i, float(10 * (i + 1)));
        etat.PlaceObjets();
        table = etat.CreeEtatObjet();
        placement.SetTranslation(2, 7.0f);
    }
    NCMachine* Machine() { return machine.GetMachine(); }

    // Order matters: gamme keeps the address of machine, and table points to an object obtained
    // from etat. The table does not own objet, so the fixture alone destroys it.
    NCMachineMove machine;
    essai::GammeEssai gamme{&machine};
    NCEtat etat;
    NCEtatObjet* table = nullptr;
    NCObjetCol objet;
    NCMiseEnPosition placement;
};

TEST_F(ObjetsPlaces, AnObjectIsCarriedByTheElementGivenUnlessItsKindHasNoCarrier)
{
    // One past the last valid element index, used below as a carrier that does not exist.
    const int n = Machine()->GetNbEntites();
    // The expected carrier is found through the kinematic order, so the 5 passed to AjouteObjet is
    // a place in that order.
    NCAttribut* porteur = etat.GetMachines().ChercheAttribut(Machine()->GetCinematique().GetEntiteIndice(5));
    ASSERT_NE(porteur, nullptr);
    // The first three cases pass the same element 5, and only the kind decides whether it becomes
    // the carrier. A carrier index out of range still adds the object, without support. A missing
    // display object is accepted for a reference point but refused for a light.
    struct Cas {
        int type;
        bool objet;
        int entite;
        // False when AjouteObjet has to return null and leave nothing to inspect.
        bool ajoute;
        // True when the element given has to become the support; otherwise the support is null
        // although the object is added.
        bool porte;
    } cas[] = {
        {O::TRAJECTOIRE, true, 5, true, true},      {O::ZERO_MACHINE, true, 5, true, false},
        {O::MESURES, true, 5, true, false},         {O::TRAJECTOIRE, true, n, true, false},
        {O::POINT_REFERENCE, false, 5, true, true}, {O::LUMIERE, false, 0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        NCAttributObjet* a =
            table->AjouteObjet(c.type, c.objet ? &objet : nullptr, &objet, &placement, c.entite, Machine());
        ASSERT_EQ(a != nullptr, c.ajoute);
        if (!a) continue;
        EXPECT_EQ(a->GetSupport(), c.porte ? porteur : nullptr);
        // With a carrier the placement is relative to it, so the carrier's frame comes first in
        // the product. Without one the placement is already the global frame.
        const NCRepere3D attendu = c.porte ? porteur->GetRepereGlobal() * placement.GetRepere() : placement.GetRepere();
        EXPECT_TRUE(Proches(a->GetRepereGlobal(), attendu));
        EXPECT_EQ(a->GetTable(), table);
        EXPECT_EQ(a->GetEtat(), &etat);
        EXPECT_EQ(a->GetDonnee(), &objet);
        EXPECT_FALSE(a->IsPossedeObjet());
    }
    // A table built without a state refuses even a light that has its display object.
    NCEtatObjet orpheline(nullptr);
    EXPECT_EQ(orpheline.AjouteObjet(O::LUMIERE, &objet, nullptr, nullptr, 0, nullptr), nullptr);
}

TEST_F(ObjetsPlaces, RemovalsKeepTheObjectsBehindAndSearchesFollowTheirRules)
{
    NCObjetCol lumiere1, lumiere2, coupe1, coupe2;
    table->AjouteObjet(O::LUMIERE, &lumiere1, nullptr, nullptr, 0, nullptr);
    NCAttributObjet* l2 = table->AjouteObjet(O::LUMIERE, &lumiere2, &lumiere2, &placement, 5, Machine());
    table->AjouteObjet(O::PLANS_COUPE, &coupe1, nullptr, nullptr, 0, nullptr);
    NCAttributObjet* c2 = table->AjouteObjet(O::PLANS_COUPE, &coupe2, nullptr, nullptr, 0, nullptr);
    // Pick numbers are set by hand here so that the lookups below have known values to find.
    l2->SetNumero(21);
    c2->SetNumero(22);
    c2->SetActif(false);
    // Frame and support are saved now because the checks after the removal go through Element(0),
    // not through l2.
    const NCRepere3D global = l2->GetRepereGlobal();
    NCAttribut* porteur = l2->GetSupport();
    // Ranks start at 0 within one kind, so rank 1 is the second cut plane, whatever lights stand
    // before it.
    EXPECT_EQ(ChercheObjetType(table, 1, O::PLANS_COUPE)->GetObjetGraphique(), &coupe2) << "inactive ones count";
    EXPECT_EQ(table->ChercheObjetNumero(22), nullptr) << "the pick ignores inactive objects";
    EXPECT_EQ(table->ChercheObjetNumero(21)->GetObjetGraphique(), &lumiere2);
    EXPECT_EQ(table->ChercheObjetGraphique(&coupe1)->GetType(), O::PLANS_COUPE);

    // Removes the first light, so the other three entries move down: lumiere2 from 1 to 0 and
    // coupe2 from 3 to 2. They have to arrive with their frame, support, data and active state
    // intact.
    ASSERT_TRUE(table->RetireObjet(O::LUMIERE, 0));
    ASSERT_EQ(table->GetNombre(), 3u);
    NCAttributObjet* premier = table->Element(0);
    EXPECT_EQ(premier->GetObjetGraphique(), &lumiere2);
    EXPECT_TRUE(Proches(premier->GetRepereGlobal(), global));
    EXPECT_EQ(premier->GetSupport(), porteur);
    EXPECT_EQ(premier->GetDonnee(), &lumiere2);
    EXPECT_EQ(table->Element(2)->GetObjetGraphique(), &coupe2);
    EXPECT_FALSE(table->Element(2)->IsActif());
    // One light is left, at rank 0, so rank 1 matches nothing and the removal reports false.
    EXPECT_FALSE(table->RetireObjet(O::LUMIERE, 1));

    ActiveObjetsType(table, O::PLANS_COUPE, true);
    EXPECT_TRUE(table->Element(2)->IsActif());
    NCEtatObjet copie(nullptr);
    // The copy takes over the source's state pointer, though it was built with none. Carriers are
    // dropped and each entry's table link names the copy, while display objects are shared and not
    // duplicated.
    copie = *table;
    ASSERT_EQ(copie.GetNombre(), 3u);
    EXPECT_EQ(copie.GetEtat(), &etat);
    EXPECT_EQ(copie.Element(0)->GetSupport(), nullptr);
    EXPECT_EQ(copie.Element(0)->GetObjetGraphique(), &lumiere2) << "the same display objects";
    EXPECT_EQ(copie.Element(0)->GetTable(), &copie);
    // Through the list interface the table copies its own way too.
    NCEtatObjet parListe(nullptr);
    // Calling through the base type has to reach the table's own copy; copying entries as they are
    // would leave support and table links aimed at the source.
    static_cast<NCListe<NCAttributObjet>&>(parListe).Copie(*table);
    ASSERT_EQ(parListe.GetNombre(), 3u);
    EXPECT_EQ(parListe.Element(0)->GetSupport(), nullptr);
    EXPECT_EQ(parListe.Element(0)->GetTable(), &parListe);
    RetirePlansCoupe(table);
    EXPECT_EQ(ChercheObjetType(table, 0, O::PLANS_COUPE)->GetObjetGraphique(), &coupe2);
}

TEST_F(ObjetsPlaces, MeasuresGetTheSymbolOfTheirKindAndTheLabelFrameOfTheCursor)
{
    NCEtatMesure& mesures = *etat.GetEtatMesure();
    EXPECT_EQ(mesures.GetSymboleRepere().GetType(), 21);
    struct Cas {
        int type;
        // Type number of the arrow expected as the symbol.
        int fleche; // -1: no arrow
        // True when the symbol has to be an arc, which also means that no arrow is expected.
        bool arc;
    } cas[] = {{0, -1, false}, {1, 3, false},  {3, 0, false},  {5, 0, false},   {7, 0, false}, {9, 5, false},
               {12, 6, false}, {14, 9, false}, {16, -1, true}, {19, 11, false}, {25, 0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        NCAttributMesure m(c.type, nullptr);
        // The cast gives null both when there is no symbol (type 0) and when the symbol is
        // something else (type 16), so both count as -1; the arc check below tells them apart.
        auto* fleche = dynamic_cast<NCObjetFleche*>(m.GetSymbole());
        EXPECT_EQ(fleche ? fleche->GetType() : -1, c.fleche);
        EXPECT_EQ(dynamic_cast<NCObjetArc*>(m.GetSymbole()) != nullptr, c.arc);
        if (fleche) {
            EXPECT_TRUE(fleche->IsConserveEchelle());
        }
        // The list is handed to the caller, who has to delete it, hence the unique_ptr.
        std::unique_ptr<NCListeD<NCObjetGraphique*>> liste(m.GetListeObjets());
        EXPECT_EQ(liste->GetNombre(), c.type == 0 ? 0u : 1u);
    }

    NCRepere3D curseur(NCVecteur3D(1, 2, 3));
    // Set before the measure is added, because the new label receives the inverse of the cursor
    // frame.
    mesures.SetRepereCurseur(curseur);
    const CString texte("12.5");
    NCAttributMesure* a =
        mesures.AjouteMesure(14, nullptr, NCRepere3D(), NCRepere3D(NCVecteur3D(5, 0, 0)), &texte, nullptr);
    EXPECT_TRUE(a->IsActif());
    EXPECT_EQ(a->GetEtiquette().GetTexte(), "12.5");
    EXPECT_TRUE(a->GetEtiquette().IsRepere());
    EXPECT_TRUE(Proches(a->GetEtiquette().GetRepere(), curseur.Inverse()));
    // An inactive measure of the same kind, so that counting and searching give different answers
    // with and without the active-only flag: 2 against 1 for kind 14.
    mesures.AjouteMesure(14, nullptr, NCRepere3D(), NCRepere3D(), nullptr, nullptr)->SetActif(false);
    mesures.AjouteMesure(3, nullptr, NCRepere3D(), NCRepere3D(), nullptr, nullptr);
    EXPECT_EQ(mesures.CompteMesures(14, false), 2);
    EXPECT_EQ(mesures.CompteMesures(14, true), 1);
    EXPECT_EQ(mesures.ChercheMesure(1, 14, false)->IsActif(), false);
    // With inactive measures skipped, kind 14 has rank 0 alone; the measure of kind 3 added last
    // does not fill rank 1.
    EXPECT_EQ(mesures.ChercheMesure(1, 14, true), nullptr);

    NCRepere3D singulier;
    // Three null axes make a frame that has no inverse.
    singulier.SetAxes(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 0));
    mesures.SetRepereCurseur(singulier);
    NCAttributMesure* b = mesures.AjouteMesure(1, nullptr, NCRepere3D(), NCRepere3D(), nullptr, nullptr);
    EXPECT_TRUE(Proches(b->GetEtiquette().GetRepere(), singulier)) << "a singular cursor is taken as it is";

    NCEtiquetteMesure etiquette;
    etiquette.SetTexte("a");
    EXPECT_EQ(etiquette.GetTexteAffiche(), "a");
    // Once a second text is set it is the one displayed, in place of the first and not appended to
    // it.
    etiquette.SetTexte2("b");
    EXPECT_EQ(etiquette.GetTexteAffiche(), "b");
}

TEST_F(ObjetsPlaces, MeasuresAreShownOnceAndClearedWithTheirFlag)
{
    AfficheMesures(&etat, Machine());
    // The second call has to find the entry made by the first; adding another would put the same
    // measures in the table twice.
    AfficheMesures(&etat, Machine());
    ASSERT_EQ(table->GetNombre(), 1u);
    NCAttributObjet* a = table->Element(0);
    EXPECT_EQ(a->GetObjetGraphique(), etat.GetEtatMesure());
    EXPECT_EQ(a->GetSupport(), nullptr);
    etat.GetEtatMesure()->AjouteMesure(3, nullptr, NCRepere3D(), NCRepere3D(), nullptr, nullptr);
    bool affichees = false;
    // The flag reports whether measures were being shown before the call, which lets a caller show
    // them again later. The measures are deleted, but their table entry is only made inactive.
    EffaceMesures(&etat, affichees);
    EXPECT_TRUE(affichees);
    EXPECT_FALSE(a->IsActif());
    EXPECT_EQ(etat.GetEtatMesure()->GetMesures().GetNombre(), 0u);
    EffaceMesures(&etat, affichees);
    // Nothing was shown any more, so the call writes false over the true left by the first one.
    EXPECT_FALSE(affichees);
    AfficheMesures(&etat, Machine());
    // The same entry is switched back on, so the pointer a taken before the clearing is still the
    // one in the table.
    EXPECT_TRUE(a->IsActif());
    EXPECT_EQ(table->GetNombre(), 1u);
}

TEST_F(ObjetsPlaces, TheReferencePointFollowsTheHeadTheViewFollows)
{
    // A second state from the same set-up, given the same registers as etat except register 2, so
    // any move of the point comes from that axis alone.
    NCEtat apres;
    MetAJourEtatGammeCourante(apres);
    NCEtatMachine& m = *apres.GetEtatMachine(0u);
    for (UINT i = 0; i < 5; ++i) m.GetPosition().Set(i, float(10 * (i + 1)));
    m.GetPosition().Set(2, 80.0f); // Z from 30 to 80: the head rises by 50
    apres.PlaceObjets();
    NCMiseEnPosition point;
    point.SetTranslation(0, 3.0f);
    table->AjouteObjet(O::POINT_REFERENCE, nullptr, nullptr, &point, 0, nullptr);
    // Values that cannot be the expected result, so a match proves the call wrote the point.
    NCVecteur3D p(9, 9, 9);
    // The fourth argument says what the view follows: 1 is a fixed view, 3 follows the head and 4
    // the stock.
    GetPointReferenceVue(table, &etat, &apres, 1, 0, 0, 0, p);
    EXPECT_NEAR(p.x, 3.0f, 1e-4f) << "a fixed view keeps the point where it was picked";
    p = NCVecteur3D(9, 9, 9);
    // Index 5 lies beyond the single machine of each state; the point then falls back to where it
    // was picked, as for a fixed view.
    GetPointReferenceVue(table, &etat, &apres, 3, 5, 0, 0, p);
    EXPECT_NEAR(p.x, 3.0f, 1e-4f) << "a machine index past the states' is not read";
    // Going from the first state to the second carries the point along with the head: z = 0 + (80
    // - 30) = 50, with x still 3.
    GetPointReferenceVue(table, &etat, &apres, 3, 0, 0, 0, p);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 50.0f, 1e-3f) << "the point rises with the head";
    p = NCVecteur3D(0, 0, 0);
    GetPointReferenceVue(table, &etat, &apres, 4, 0, 0, 0, p);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f) << "without a stock the point is where it was picked";
    NCVecteur3D q(0, 0, 0);
    GetPointReferenceVue(table, &etat, &etat, 3, 0, 0, 0, q);
    EXPECT_NEAR(q.x, 3.0f, 1e-3f) << "between a state and itself the point stays";
}

// Stands in for a real view and counts the redraws requested, so an animation can be tested
// without a window.
class VueComptee : public CGL {
public:
    int Redessine() override
    {
        ++dessins;
        return 1;
    }
    int dessins = 0;
};

TEST_F(ObjetsPlaces, AMeasureTurnsOnceAroundItsAxis)
{
    NCAttribut* porteur = etat.GetMachines().ChercheAttribut(Machine()->GetCinematique().GetEntiteIndice(5));
    NCAttributMesure* m =
        etat.GetEtatMesure()->AjouteMesure(3, porteur, NCRepere3D(), porteur->GetRepereGlobal(), nullptr, nullptr);
    VueComptee vue;
    // An axis of length 0.05 is too short to give a direction, so the call returns without a
    // single redraw.
    m->Tourne(&vue, NCVecteur3D(0, 0, 0.05f));
    EXPECT_EQ(vue.dessins, 0);
    const NCRepere3D avant = m->GetRepereGlobal();
    m->Tourne(&vue, NCVecteur3D(0, 0, 1));
    // 36 redraws for a whole turn make 10 degrees per redraw on average.
    EXPECT_EQ(vue.dessins, 36);
    // A tolerance is used because the frame has been through a turn in float arithmetic and need
    // not come back bit for bit.
    EXPECT_TRUE(m->GetRepereGlobal().IsEgal(avant, 1e-3f)) << "a whole turn";
    m->SetActif(false);
    m->Tourne(&vue, NCVecteur3D(0, 0, 1));
    // The counter is not reset, so staying at 36 means that an inactive measure asks for no
    // redraw.
    EXPECT_EQ(vue.dessins, 36);
}

} // namespace
