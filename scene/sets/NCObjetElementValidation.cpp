// Validation of an element for the solid engine: whether the element's base object, or its
// refaceted or approximated variant, makes a valid solid, repairing meshes on the way. The
// engine answers through the kit layer's services; every exception it raises is a failure
// and every body and solid it made is released.
#include <cmath>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/polyhedra/ReparationMaillage.h"
#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Set from outside through SetMoteurSolide. While it is null, no mesh can be proved solid and both
// functions below answer false.
NCMoteurSolide* Moteur = nullptr;

// Releases what the engine made, whatever way the caller leaves.
class Temporaires {
public:
    // Keeps a reference, so the engine must outlive this object.
    explicit Temporaires(NCMoteurSolide& moteur) : m_moteur(moteur) {}
    ~Temporaires()
    {
        try {
            m_moteur.Libere(corps, solide);
        } catch (...) {
            // A release the engine refuses leaves its objects to it: a destructor does not throw.
            corps = solide = nullptr;
        }
    }
    // Both start as null, so leaving before either is made hands two null pointers to Libere.
    void* corps = nullptr;
    void* solide = nullptr;

private:
    NCMoteurSolide& m_moteur;
};

} // namespace

NCMoteurSolide* GetMoteurSolide() { return Moteur; }
void SetMoteurSolide(NCMoteurSolide* moteur) { Moteur = moteur; }

// Tests the mesh as it is, with no repair: the engine must make a body from it, then a solid from
// that body. An empty mesh or an absent engine is a plain false.
bool TesteCorpsSolide(NCObjetCol* objet, float tolerance)
{
    if (!objet || objet->GetNombreFaces() == 0 || !Moteur) return false;
    Temporaires t(*Moteur);
    try {
        t.corps = Moteur->ConstruitCorps(*objet, tolerance);
        if (!t.corps) return false;
        t.solide = Moteur->Solide(t.corps);
        return t.solide != nullptr;
    } catch (...) {
        return false;
    }
}

// Tests the mesh and, if the engine finds defects, repairs it in place and tests it again. A
// repair changes the caller's object even when the second check then fails.
bool RepareCorpsSolide(NCObjetCol* objet, int mode, float tolerance, NCPolyTool::NCFenetreProgression* fenetre)
{
    if (!objet || objet->GetNombreFaces() == 0 || !Moteur) return false;
    Temporaires t(*Moteur);
    try {
        t.corps = Moteur->ConstruitCorps(*objet, tolerance);
        if (!t.corps) return false;
        // VerifieCorps receives no size along with this array, so 30 is a limit both sides must
        // share. The positions are not used here; only the yes or no answer counts.
        NCVecteur3D defauts[30];
        int nombre = 0;
        if (Moteur->IsErreur() || Moteur->VerifieCorps(t.corps, defauts, nombre)) {
            // The two repair tolerances bracket the given one: t1 is at most 0.02 and t2 at least
            // 0.2. A tolerance of 0.01 gives 0.01 and 0.2; a tolerance of 0.1 gives 0.02 and 0.5.
            const float t1 = std::min(tolerance, 0.02f), t2 = std::max(5.0f * tolerance, 0.2f);
            NCBoite3D boite;
            objet->GetBoite(boite, true);
            const float diagonale = (boite.m_Max - boite.m_Min).Norme();
            // Written as a negation so that a diagonal that is not a number is refused too. A 1 x
            // 1 x 1 box has half a diagonal of about 0.87 and is refused, a 2 x 1 x 1 box has
            // about 1.22 and goes on. A small object without defects never gets here.
            if (!(diagonale / 2.0f >= 1.0f)) {
                BoiteMessageApplication(
                    GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION, MsgValidation::OBJET_TROP_PETIT),
                    MB_OK);
                return false;
            }
            if (!RepareObjetSimulation(*objet, mode != 0, t1, t2, 20.0f, 1000, fenetre)) return false;
            Moteur->Libere(t.corps, nullptr);
            // The first body describes the mesh before the repair, so the check and the solid need
            // one built from the repaired mesh.
            t.corps = Moteur->ConstruitCorps(*objet, tolerance);
            // One repair is tried, with no loop: any defect left after it ends in failure.
            if (!t.corps || Moteur->VerifieCorps(t.corps, defauts, nombre)) return false;
        }
        t.solide = Moteur->Solide(t.corps);
        return t.solide != nullptr;
    } catch (...) {
        return false;
    }
}

// Looks for a valid object in a fixed order: base body, cached variants, refaceted variant,
// approximated variant. With testSeul the meshes are only tested and m_bValidationComplete stays
// unset for parts and profiles, so a later call does the work again; otherwise each is repaired as
// needed.
bool NCObjetElement::Valide(float tolerance, bool testSeul, NCPolyTool::NCFenetreProgression* fenetre)
{
    if (m_bValidationComplete && (m_bOrigineCorrect || m_bRefacetiseCorrect || m_bApproxCorrect)) return true;
    // RAZValidation comes next, so the earlier flags are kept aside; the repair path puts a flag
    // back when its own repair fails.
    const bool origine = m_bOrigineCorrect, refacetise = m_bRefacetiseCorrect, approx = m_bApproxCorrect;
    RAZValidation();
    if (m_nType == TYPE_BOITE || m_nType == TYPE_CYLINDRE) {
        // Boxes and cylinders are accepted on their type alone, without asking the engine.
        m_bOrigineCorrect = true;
        m_bValidationComplete = true;
        return true;
    }
    if (testSeul) {
        if (TesteCorpsSolide(m_pObjetCol, tolerance)) {
            m_bOrigineCorrect = true;
            return true;
        }
    } else {
        if (RepareCorpsSolide(m_pObjetCol, 0, tolerance, fenetre)) {
            m_bOrigineCorrect = true;
            m_bValidationComplete = true;
            return true;
        }
        m_bOrigineCorrect = origine;
    }
    ChargeFichiersVariantes();
    // These flags were reset above, so one that is set here comes from an up-to-date file just
    // read. Such a variant is accepted without a new engine test.
    if (m_bRefacetiseCorrect || m_bApproxCorrect) return true;
    if (testSeul) {
        if (TesteCorpsSolide(GetObjetColRefacetise(), tolerance)) {
            m_bRefacetiseCorrect = true;
            return true;
        }
        if (TesteCorpsSolide(GetObjetColApprox(), tolerance)) {
            m_bApproxCorrect = true;
            return true;
        }
        return false;
    }
    m_bRefacetiseCorrect = RepareCorpsSolide(GetObjetColRefacetise(), 0, tolerance, fenetre);
    if (!m_bRefacetiseCorrect) {
        m_bRefacetiseCorrect = refacetise;
        // The approximated variant is tried only when the refaceted one could not be repaired.
        m_bApproxCorrect = RepareCorpsSolide(GetObjetColApprox(), 0, tolerance, fenetre);
        if (!m_bApproxCorrect) {
            m_bApproxCorrect = approx;
            return false;
        }
    }
    m_bValidationComplete = true;
    return true;
}

// Rebuilds the refaceted variant with the part's faceter and keeps it only if the engine makes a
// solid from it.
bool NCObjetElement::ValideRefacetise(float tolerance)
{
    try {
        NCPiece* piece = GetPiece();
        if (!piece) return false;
        NCObjetCol* variante = GetObjetColRefacetise();
        if (!piece->ConstruitParFaceteur(*variante) || !TesteCorpsSolide(variante, tolerance)) return false;
        // The flag must be set before the save, because SauveFichiersVariantes skips a refaceted
        // variant that is not flagged.
        m_bRefacetiseCorrect = true;
        SauveFichiersVariantes();
        return true;
    } catch (...) {
        return false;
    }
}

// Tries the engine's approximation through a solid first, then its simpler one. Each attempt fills
// a temporary object that is added to the variant only on success, so facets of a failed attempt
// do not end up in it.
bool NCObjetElement::ConstruitApprox()
{
    NCPiece* piece = GetPiece();
    if (!piece || !m_pObjetCol) return false;
    const float tolerance = piece->GetTolerance();
    NCObjetCol* variante = GetObjetColApprox();
    NCObjetCol temporaire;
    bool fait = false;
    if (Moteur) {
        Temporaires t(*Moteur);
        try {
            t.corps = Moteur->ConstruitApproximation(*m_pObjetCol, tolerance);
            t.solide = t.corps ? Moteur->Solide(t.corps) : nullptr;
            if (t.solide) {
                temporaire.Vider();
                variante->Vider();
                fait = Moteur->FacettesSolide(t.solide, temporaire);
                if (fait) variante->Ajouter(temporaire);
            }
        } catch (...) {
            fait = false;
        }
        // The first attempt may have emptied the variant or failed before that point, so both
        // objects are cleared before the second one.
        if (!fait) {
            temporaire.Vider();
            variante->Vider();
            try {
                if (Moteur->ApproximationSimple(temporaire, *m_pObjetCol)) variante->Ajouter(temporaire);
            } catch (...) {
                // An engine failure is no approximation: the variant stays empty, refused below.
                variante->Vider();
            }
        }
    }
    // An approximation that gave nothing is no valid variant.
    if (variante->EstVide()) return false;
    // SauveFichiersVariantes writes the approximation only when this flag is already set.
    m_bApproxCorrect = true;
    m_bValidationComplete = true;
    SauveFichiersVariantes();
    return true;
}
