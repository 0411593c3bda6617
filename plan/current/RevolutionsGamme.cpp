/*
 * Builds, follows and saves the bodies of revolution of what turns with a motor-driven machine
 * element, and turns profile bodies of fixtures and parts again from their outlines.
 * ConstruitRevolutions fills m_revolutions from the plan's state just before its first program;
 * the other methods walk that list. ActiveRevolutions decides which bodies are active and
 * MetAJourRevolutions then updates only those, both under the state's lock. The last methods draw
 * the state, refresh its properties and lead from one of its attributes back to the plan element
 * behind it.
 */
#include "plan/current/RevolutionsGamme.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/containers/NCListeTabFixe.h"
#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCObjetRevol.h"
#include "machine/records/Indice.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/RequetesEtat.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/process/NCGamme.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

using E = NCGammeElement;

// The state's lock for the lifetime of an update.
struct Verrou {
    // Locking in the constructor and unlocking in the destructor releases the state on every way
    // out of the scope. The state is held by reference and must outlive this object.
    explicit Verrou(NCEtat& etat) : m_etat(etat) { m_etat.GetVerrou().Verrouille(); }
    ~Verrou() { m_etat.GetVerrou().Deverrouille(); }
    NCEtat& m_etat;
};

// A machine element that turns what it carries: a motor-driven head, table or rotary axis.
bool IsRotatif(const NCAttributEntite& attribut)
{
    const NCMachineEntite* e = attribut.GetEntite();
    // The link type matters only for an element that is neither head nor table: a motor-driven
    // table passes whatever its link, a motor-driven sliding axis does not.
    return e && e->IsMoteur() && (e->IsTete() || e->IsTable() || e->GetLiaison().GetType() == NCLiaison::ROTATION);
}

// The file a body's cache goes beside, and whether the attribute gets a body: a fixture by its
// object's file, a machine element with objects of its own by its file, a head by its tool's
// library (none without a tool).
bool NomRevolution(NCAttribut& attribut, CString& nom)
{
    // The name is emptied first, and true may come back with it still empty: a head without a
    // tool, or a fixture whose object is not an NCObjetSet, still gets a body.
    nom = CString();
    switch (attribut.GetType()) {
    case NCAttribut::BRIDE: {
        auto* objets = dynamic_cast<NCObjetSet*>(static_cast<NCAttributBride&>(attribut).GetObjet());
        if (objets) nom = objets->GetNomFichier();
        return true;
    }
    case NCAttribut::ENTITE: {
        NCMachineEntite* e = static_cast<NCAttributEntite&>(attribut).GetEntite();
        if (!e || e->GetNbElements() == 0) return false;
        nom = e->GetNomFichier();
        return true;
    }
    case NCAttribut::HEAD: {
        NCOutilLibElement* outil = static_cast<NCAttributHead&>(attribut).GetOutil();
        if (outil && outil->GetLib()) nom = outil->GetLib()->GetNomFichier();
        return true;
    }
    default: return false;
    }
}

} // namespace

bool IsRevolutionsDemandees()
{
    // The pointers are tested in order, so the answer is false as long as no preferences are
    // loaded.
    return PreferencesCourantes && PreferencesCourantes->GetDebug() &&
           PreferencesCourantes->GetDebug()->m_bCalculObjetRevol;
}

// Returns the number of bodies built, 0 when there is nothing to build from. The old bodies go
// before the records and state are checked, so a return of 0 after that point leaves no stale
// ones; with the preference off the list is not touched.
int NCGamme::ConstruitRevolutions()
{
    if (!IsRevolutionsDemandees()) return 0;
    DetruitRevolutions();
    NCConsult::ListeRecords* records = GetListeRecordsCourante();
    NCEtat* etat = GetEtat(0);
    if (!records || !etat) return 0;
    // The state where the first program or initialisation starts.
    bool debut = false;
    // Starts from the element count, so that any element found can only lower it. With a program
    // at 6 and an initialisation at 4, position becomes 4 and the state is computed at record 3.
    int position = int(GetNombre());
    for (int type : {E::TYPE_PROGRAMME_ISO, E::TYPE_PROGRAMME_APT, E::TYPE_INITIALISATION})
        if (NCGammeElement* e = GetPremierElement(type)) {
            debut = true;
            position = std::min(position, GetNumeroElement(e));
        }
    if (!debut) return 0;
    // The bound at 0 matters when the program is the first element: -1 turned into UINT would be a
    // huge record number. Objects are placed after the state is computed, since their places
    // depend on it.
    NCConsult::Indice(records, UINT(std::max(0, position - 1)), 0).CalculeEtat(*etat);
    etat->PlaceObjets();

    int nombre = 0;
    // Shared by all machines and carriers: an attribute carried by two nested rotary elements is
    // met twice but gets one body.
    std::set<NCAttribut*> faits;
    for (UINT b = 0; b < etat->GetNombreMachines(); ++b) {
        NCEtatEntite& entites = etat->GetEtatMachine(b)->GetEntites();
        for (UINT i = 0; i < entites.GetNombre(); ++i) {
            NCAttributEntite* porteur = entites.Element(i);
            if (!IsRotatif(*porteur)) continue;
            NCListeTabFixe<NCAttribut*> portes(16);
            ChercheAttributsPortes(etat, porteur, portes);
            *portes.AjouteElement() = porteur;
            for (UINT k = 0; k < portes.GetNombre(); ++k) {
                NCAttribut* a = *portes.Element(k);
                CString nom;
                // The insertion comes first, so an attribute that gets no body is also remembered
                // and not examined again under another carrier.
                if (!faits.insert(a).second || !NomRevolution(*a, nom)) continue;
                auto* revol = new NCObjetRevol;
                *m_revolutions.AjouteFin() = revol;
                // Type and rank identify the attribute without a pointer, which lets
                // ActiveRevolutions look it up in whatever state it is given.
                revol->Definit(nom, a->GetType(), RangAttributType(etat, a), int(b));
                revol->Prepare(etat);
                // Machine elements and heads are told of their body; a fixture's body is reached
                // through m_revolutions alone.
                if (a->GetType() == NCAttribut::ENTITE) static_cast<NCAttributEntite*>(a)->SetObjetRevol(revol);
                if (a->GetType() == NCAttribut::HEAD) static_cast<NCAttributHead*>(a)->SetObjetRevol(revol);
                ++nombre;
            }
        }
    }
    return nombre;
}

void NCGamme::MetAJourRevolutions(NCEtat& etat)
{
    if (!IsRevolutionsDemandees()) return;
    Verrou verrou(etat);
    // Activity is what ActiveRevolutions last set, so that call must come first when the state's
    // active attributes have changed.
    for (NCNoeudListeD<NCObjetRevol*>* n = m_revolutions.GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->IsActif()) n->valeur->MetAJour(&etat);
}

void NCGamme::ActiveRevolutions(NCEtat& etat)
{
    if (!IsRevolutionsDemandees()) return;
    Verrou verrou(etat);
    for (NCNoeudListeD<NCObjetRevol*>* n = m_revolutions.GetPremier(); n; n = n->Suivant()) {
        NCObjetRevol* revol = n->valeur;
        if (!revol) continue;
        NCAttribut* a = ChercheAttributType(&etat, revol->GetIndiceAttribut(), revol->GetTypeAttribut());
        // A head's tool can change during the program, so the body is given the current one,
        // possibly null, before it is made active or not.
        if (a && a->GetType() == NCAttribut::HEAD) revol->SetOutil(static_cast<NCAttributHead*>(a)->GetOutil());
        // A body whose attribute is no longer found in this state becomes inactive, but stays in
        // the list and can be activated again later.
        revol->SetActif(a && a->IsActif());
    }
}

bool NCGamme::SauveRevolutions()
{
    bool ok = true;
    // The call stands before "&& ok" so that one failed save does not stop the others from being
    // tried; the result is true only if all succeed. The same holds for the bodies below.
    for (int i = 0; NCGammeMachine* m = GetMachine(i); ++i) ok = m->SauveFichier() && ok;
    for (NCNoeudListeD<NCObjetRevol*>* n = m_revolutions.GetPremier(); n; n = n->Suivant())
        if (n->valeur) ok = n->valeur->Sauve() && ok;
    return ok;
}

namespace {

// A body of revolution read from a profile turned again about its axis from the outline it
// keeps, stepped and revolved at that tolerance; false for another element or without one.
bool TourneProfil(NCObjetElement& e, float tolerance)
{
    NCProfilEvolue* profil = e.GetProfilRevolution();
    NCObjetCol* corps = e.GetObjetCol();
    // Written as a negated comparison, the tolerance test also refuses NaN. All refusals come
    // before the geometry is emptied, so a body that cannot be turned again keeps its present
    // shape.
    if (e.GetType() != NCObjetElement::TYPE_PROFIL || e.GetOffset() != 0 || !profil || !corps || !(tolerance > 0.0f))
        return false;
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne(profil->Discretise(tolerance));
    // An outline needs at least two points to sweep a surface.
    if (!ligne || ligne->GetNombre() < 2) return false;
    e.ViderGeometrie();
    corps->SetPosition(NCRepere3D());
    // The outline is revolved with the body at the default frame; ReplaceEnsemble follows, and the
    // display lists are invalidated last so that the new geometry gets drawn.
    corps->TournerProfil(NCVecteur3D(), DirectionCode(e.GetAxeProfil()), *ligne, tolerance);
    e.ReplaceEnsemble();
    corps->InvaliderListes();
    return true;
}

} // namespace

bool NCGamme::ReconstruitRevolutions() { return ReconstruitObjetsTournage(); }

// The bodies of revolution are rebuilt in any case, but fixtures and parts are turned again only
// if some stock element has IsBrutEvolueActif true. The answer is true on every path: neither the
// count of bodies nor a refusal by TourneProfil changes it.
bool NCGamme::ReconstruitObjetsTournage()
{
    ConstruitRevolutions();
    bool tournage = false;
    for (int i = 0; i < GetNbElements(NCGammeElement::TYPE_BRUT) && !tournage; ++i)
        if (auto* brut = dynamic_cast<NCGammeBrut*>(GetElement(i, NCGammeElement::TYPE_BRUT)))
            tournage = brut->IsBrutEvolueActif();
    if (!tournage) return true;
    for (int i = 0; i < GetNbElements(NCGammeElement::TYPE_BRIDE); ++i) {
        auto* element = dynamic_cast<NCGammeBride*>(GetElement(i, NCGammeElement::TYPE_BRIDE));
        NCBride* bride = element ? element->GetBride() : nullptr;
        for (UINT k = 0; bride && k < bride->GetNbElements(); ++k)
            if (NCObjetElement* e = bride->GetElement(k)) TourneProfil(*e, bride->GetToleranceRevol());
    }
    for (int i = 0; i < GetNbElements(NCGammeElement::TYPE_PIECE); ++i) {
        auto* element = dynamic_cast<NCGammePiece*>(GetElement(i, NCGammeElement::TYPE_PIECE));
        NCObjetElement* e = element ? element->GetObjetElement() : nullptr;
        NCPiece* modele = e ? e->GetPieceSansCharger() : nullptr;
        // A part uses the tolerance of its own model, while the elements of a fixture share that
        // of the fixture.
        if (modele) TourneProfil(*e, modele->GetToleranceRevolution());
    }
    return true;
}

void NCGamme::DessineEtat(NCGL* scene)
{
    if (NCEtat* etat = GetEtat(0)) etat->Dessiner(scene);
}

NCGammeElement* NCGamme::ElementDeAttribut(int numero) const
{
    NCEtat* etat = GetEtat(0);
    NCAttribut* a = etat ? ChercheAttributNumero(etat, numero) : nullptr;
    if (!a) return nullptr;
    if (a->GetType() == NCAttribut::HEAD) {
        NCOutilLibElement* outil = static_cast<NCAttributHead*>(a)->GetOutil();
        // A head leads to the element of its tool's library, not to a linked object; without a
        // tool or library there is none.
        return outil && outil->GetLib() ? ChercheElementOutilLib(outil->GetLib()) : nullptr;
    }
    // The linked element, when it is one of the plan's.
    const void* lie = a->GetObjetAssocie();
    // The link is an untyped pointer, so it is only compared by address and never cast. What is
    // returned comes from the plan's own iteration; a null link ends the loop at once.
    for (NCIterateurGamme it(*this, true); lie && !it.EstFini(); it.Suivant())
        if (it.GetElement() == lie) return it.GetElement();
    return nullptr;
}

void NCGamme::MetAJourProprietesEtat()
{
    if (NCEtat* etat = GetEtat(0)) etat->MetAJourProprietes();
}
