// The plan's bodies of revolution: which objects get one and when, which follow the state,
// and the preference that turns them all off.
#include "plan/current/RevolutionsGamme.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCObjetRevol.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/running/tests/TableTournanteEssai.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/RequetesEtat.h"
#include "plan/elements/NCGammeElement.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "plan/process/NCGamme.h"
#include "tools/model/NCOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/factory/CreeOutil.h"
#include "machine/state/NCAttributHead.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"

namespace {

using E = NCGammeElement;

// The five-axis test machine whose C table turns, a fixture on its table off the C axis, and a
// plan whose simulation state holds them, with a record store.
class Revolutions : public testing::Test {
protected:
    void SetUp() override
    {
        essai::TableTournante(machine);
        etat = new NCEtat;
        gamme.SetEtat(0, etat);
        MetAJourEtatGammeCourante(*etat);
        d.Ecrit("bride.fix", "fixture");
        bride.SetNomFichier(d.Win("bride.fix"));
        bride.AjouteBoite(NCVecteur3D(10, 0, 0), NCVecteur3D(20, 5, 10));
        etat->DimensionneBrides(1);
        attribut = etat->AjouteBride(&bride, nullptr, 0, &machine);
        etat->MiseAJourListes();
        etat->PlaceObjets();
        gamme.SetListeRecordsCourante(gamme.CreeListeRecords());
        debug = PreferencesCourantes->GetDebug()->m_bCalculObjetRevol;
        PreferencesCourantes->GetDebug()->m_bCalculObjetRevol = true;
    }
    void TearDown() override { PreferencesCourantes->GetDebug()->m_bCalculObjetRevol = debug; }

    void Ajoute(int type) { gamme.AjouteElement(gamme.CreerElement(type)); }
    std::vector<NCObjetRevol*> Corps()
    {
        std::vector<NCObjetRevol*> v;
        for (NCNoeudListeD<NCObjetRevol*>* n = gamme.GetRevolutions().GetPremier(); n; n = n->Suivant())
            v.push_back(n->valeur);
        return v;
    }
    NCObjetRevol* CorpsDe(int type)
    {
        for (NCObjetRevol* r : Corps())
            if (r->GetTypeAttribut() == type) return r;
        return nullptr;
    }

    NCMachineMove machine;
    essai::GammeEssai courante{&machine};
    NCGamme gamme;
    NCEtat* etat = nullptr;
    NCBride bride;
    NCAttributBride* attribut = nullptr;
    DossierTemporaire d;
    bool debug = true;
};

TEST_F(Revolutions, TheFirstProgramOrInitialisationStartsTheBodiesOfWhatTurns)
{
    struct Cas {
        std::vector<int> elements;
        bool corps;
    };
    const Cas cas[] = {
        {{E::TYPE_PROGRAMME_ISO}, true},
        {{E::TYPE_BRUT, E::TYPE_PROGRAMME_APT}, true},
        {{E::TYPE_INITIALISATION}, true},
        {{E::TYPE_BRUT, E::TYPE_PIECE}, false},
        {{}, false},
    };
    for (const Cas& c : cas) {
        std::vector<NCGammeElement*> elements;
        for (int t : c.elements) {
            elements.push_back(gamme.CreerElement(t));
            gamme.AjouteElement(elements.back());
        }
        const int n = gamme.ConstruitRevolutions();
        for (int t : c.elements) gamme.RetireTypeElements(t);
        for (NCGammeElement* e : elements) delete e;
        EXPECT_EQ(n, int(Corps().size()));
        EXPECT_EQ(n > 0, c.corps) << c.elements.size() << " elements";
        if (!c.corps) continue;
        // The fixture turns with the table: its body is built and handed its envelope.
        NCObjetRevol* b = CorpsDe(NCAttribut::BRIDE);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsCalcule());
        EXPECT_EQ(b->GetElementRotatif(), machine.GetMachine()->GetEntite(6));
        EXPECT_EQ(b->GetFichierCache(), d.Win("bride.fix") + "_3_0_rev");
        // The table carries a cylinder of its own: an element body, handed to its attribute.
        NCObjetRevol* t = CorpsDe(NCAttribut::ENTITE);
        ASSERT_NE(t, nullptr);
        NCAttributEntite* table =
            etat->GetEtatMachine(0u)->GetEntites().ChercheAttribut(machine.GetMachine()->GetEntite(6));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetObjetRevol(), t);
    }
    // Made again, not added to.
    Ajoute(E::TYPE_PROGRAMME_ISO);
    const int n = gamme.ConstruitRevolutions();
    EXPECT_EQ(gamme.ConstruitRevolutions(), n);
    EXPECT_EQ(int(Corps().size()), n);

    // Without a record store nothing is made, and the old bodies are gone.
    gamme.SetListeRecordsCourante(nullptr);
    EXPECT_EQ(gamme.ConstruitRevolutions(), 0);
    EXPECT_TRUE(Corps().empty());
}

TEST_F(Revolutions, OnlyActiveBodiesFollowTheStateAndThePreferenceTurnsEverythingOff)
{
    Ajoute(E::TYPE_PROGRAMME_ISO);
    ASSERT_GT(gamme.ConstruitRevolutions(), 0);
    NCObjetRevol* b = CorpsDe(NCAttribut::BRIDE);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GetNombreCache(), 1);

    // The fixture moved on the table: an active body computes a second envelope.
    auto deplace = [&](float x) {
        attribut->SetRepereRelatif(NCRepere3D(NCVecteur3D(x, 0, 0)));
        etat->PlaceObjets();
        gamme.MetAJourRevolutions(*etat);
    };
    attribut->SetActif(false);
    gamme.ActiveRevolutions(*etat);
    EXPECT_FALSE(b->IsActif());
    deplace(5);
    EXPECT_EQ(b->GetNombreCache(), 1) << "an inactive body stays";
    attribut->SetActif(true);
    gamme.ActiveRevolutions(*etat);
    EXPECT_TRUE(b->IsActif());
    deplace(5);
    EXPECT_EQ(b->GetNombreCache(), 2);

    // With the preference off the three operations do nothing.
    PreferencesCourantes->GetDebug()->m_bCalculObjetRevol = false;
    const size_t avant = Corps().size();
    EXPECT_EQ(gamme.ConstruitRevolutions(), 0);
    EXPECT_EQ(Corps().size(), avant) << "the bodies are kept";
    deplace(8);
    EXPECT_EQ(b->GetNombreCache(), 2);
    attribut->SetActif(false);
    gamme.ActiveRevolutions(*etat);
    EXPECT_TRUE(b->IsActif());
}

// A head's plan element is the library element of its tool; an attribute the plan did not
// make stands for no element.
TEST_F(Revolutions, AHeadLeadsToItsToolLibraryElement)
{
    auto* lib = static_cast<NCGammeOutilLib*>(gamme.CreerElement(E::TYPE_OUTIL_LIB));
    gamme.AjouteElement(lib);
    NCOutilLibElement* outil = lib->GetOutilLib()->AjouteOutil(CreeOutil(1, NCOutil::ROLE_Outil));
    ASSERT_GT(etat->GetTetes().GetNombre(), 0u);
    NCAttributHead* tete = etat->GetTetes().GetElements()[0];
    tete->SetOutil(1, 1, 1, outil);
    tete->SetActif(true);
    int numero = 1;
    NumerotePourSelection(etat, numero);
    ASSERT_GT(tete->GetNumero(), 0);
    EXPECT_EQ(gamme.ElementDeAttribut(tete->GetNumero()), lib);
    ASSERT_GT(attribut->GetNumero(), 0);
    EXPECT_EQ(gamme.ElementDeAttribut(attribut->GetNumero()), nullptr);
}

TEST_F(Revolutions, TheBodiesWriteTheirCacheFiles)
{
    Ajoute(E::TYPE_PROGRAMME_ISO);
    ASSERT_GT(gamme.ConstruitRevolutions(), 0);
    EXPECT_TRUE(gamme.SauveRevolutions());
    EXPECT_TRUE(d.Existe("bride.fix_3_0_rev"));
}

} // namespace

namespace {

class ObjetsTournage : public EnvironnementGamme {};

} // namespace

// The plan element an attribute of the simulation state stands for, found by the attribute's
// number: a stock's element, a head's tool-library element; and the attributes follow their
// objects' display properties again.
TEST_F(ObjetsTournage, TheStatesAttributesLeadToTheirPlanElementsAndFollowTheirObjects)
{
    {
        NCBrut barre;
        barre.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 40);
        ASSERT_EQ(barre.SauveSous(m_dossier.Win("bruts/barre.rgh")), 0);
    }
    NCGamme gamme;
    EXPECT_EQ(gamme.ElementDeAttribut(1), nullptr) << "no state";
    auto* brut = static_cast<NCGammeBrut*>(gamme.CreerElement(E::TYPE_BRUT));
    gamme.AjouteElement(brut);
    brut->SetNom("barre.rgh");
    ASSERT_TRUE(brut->Charge());
    auto* etat = new NCEtat;
    gamme.SetEtat(0, etat);
    gamme.MetAJourEtat(*etat);
    NCAttribut* stock = etat->GetAttribut(NCAttribut::BRUT, 0);
    ASSERT_NE(stock, nullptr);
    int numero = 1;
    NumerotePourSelection(etat, numero);
    ASSERT_GT(stock->GetNumero(), 0);
    EXPECT_EQ(gamme.ElementDeAttribut(stock->GetNumero()), brut);
    EXPECT_EQ(gamme.ElementDeAttribut(stock->GetNumero() + 100), nullptr);

    // A stock attribute that let go of its object's properties follows them again.
    stock->DetacheProprietes();
    brut->GetBrut()->SetTypeAff(0, 6);
    EXPECT_NE(stock->GetTypeAff(0), 6);
    gamme.MetAJourProprietesEtat();
    EXPECT_EQ(stock->GetTypeAff(0), 6);
}

namespace {

} // namespace

TEST_F(ObjetsTournage, AnActiveTurningStockTurnsTheFixturesProfileBodiesAgainAtTheirSetsTolerance)
{
    // A jaw turned about X from its outline, a 20 x 40 rectangle, and a bar of stock.
    NCProfilEvolue profil;
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 0}, {20, 40}, {0, 40}}) profil.AjoutePoint(float(x), float(y), 1);
    ASSERT_EQ(profil.SauveSous(m_dossier.Win("brides/mors.ncp")), 0);
    {
        NCBride mors;
        NCObjetElement* e = mors.AjouteElement();
        e->SetNomProfil("mors.ncp");
        e->SetAxeProfil(0);
        e->SetType(NCObjetElement::TYPE_PROFIL);
        ASSERT_EQ(mors.SauveSous(m_dossier.Win("brides/mors.clp")), 0);
        NCBrut barre;
        barre.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 40);
        ASSERT_EQ(barre.SauveSous(m_dossier.Win("bruts/barre.rgh")), 0);
    }
    NCGamme gamme;
    auto* brut = static_cast<NCGammeBrut*>(gamme.CreerElement(E::TYPE_BRUT));
    gamme.AjouteElement(brut);
    brut->SetNom("barre.rgh");
    ASSERT_TRUE(brut->Charge());
    auto* bride = static_cast<NCGammeBride*>(gamme.CreerElement(E::TYPE_BRIDE));
    gamme.AjouteElement(bride);
    bride->SetNom("mors.clp");
    ASSERT_TRUE(bride->Charge());
    NCBride* set = bride->GetBride();
    ASSERT_EQ(set->GetNbElements(), 1u);
    NCObjetCol* corps = set->GetElement(0)->GetObjetCol();
    const int avant = corps->GetNombreFaces();
    ASSERT_GT(avant, 0);

    set->SetToleranceRevol(0.001f);
    EXPECT_TRUE(gamme.ReconstruitRevolutions());
    EXPECT_EQ(corps->GetNombreFaces(), avant) << "no stock turns yet";

    brut->CreeEtatTournage();
    ASSERT_NE(brut->GetEtatTournage(), nullptr);
    brut->GetEtatTournage()->SetActif(true);
    EXPECT_TRUE(gamme.ReconstruitRevolutions());
    const int fines = corps->GetNombreFaces();
    EXPECT_GT(fines, avant) << "a finer revolution tolerance";
    set->SetToleranceRevol(1.0f);
    EXPECT_TRUE(gamme.ReconstruitRevolutions());
    EXPECT_LT(corps->GetNombreFaces(), fines);
    const NCBoite3D b = corps->GetBoite(false);
    EXPECT_NEAR(b.m_Max.x, 40.0f, 1e-3f) << "turned about its own axis, where it stood";
    EXPECT_NEAR(b.m_Max.y, 20.0f, 0.3f);
}
