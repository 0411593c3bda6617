/*
 * Attaches the placed objects of a setup to the state tree: a common base derives the global frame
 * from the carrier, and the stock, fixture and part attributes follow the display properties of
 * the object they refer to without owning it. The stock also has a display object, equal to the
 * stock until a replacement is set. Properties then flow from the stock to the attribute and on to
 * the replacement. Its collision object is owned, and a kit body can be.
 */
#include "machine/state/NCAttributMep.h"

#include <GL/glew.h>

#include "core/system/NCObjetCritical.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjet.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/DessineDansRepere.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"

NCAttributMep::NCAttributMep(int type) : NCAttribut(type) {}

// The copy starts as type OBJET and then takes the base assignment; the ordinal is not copied.
NCAttributMep::NCAttributMep(const NCAttributMep& autre) : NCAttributMep(OBJET) { NCAttribut::operator=(autre); }

NCAttributMep& NCAttributMep::operator=(const NCAttributMep& autre)
{
    NCAttribut::operator=(autre);
    return *this;
}

void NCAttributMep::CopieEtat(const NCAttribut& autre)
{
    NCAttribut::CopieEtat(autre);
    // The global frame is worked out again from this attribute's own carrier, so it must come
    // after the base copy.
    MetAJourRepereGlobal();
}

bool NCAttributMep::MetAJourRepereGlobal()
{
    // The carrier's frame stands on the left: with no rotation, a carrier at x = 100 and a
    // relative x of 20 give a global x of 120. Without a carrier the global frame is left as it
    // was.
    if (m_pSupport) m_repereGlobal = m_pSupport->GetRepereGlobal() * m_repere;
    return true;
}

void NCAttributMep::SetRepereRelatif(const NCRepere3D& repere)
{
    m_repere = repere;
    // Unlike MetAJourRepereGlobal, an object without a carrier gets its relative frame as the
    // global one here.
    m_repereGlobal = m_pSupport ? m_pSupport->GetRepereGlobal() * m_repere : m_repere;
}

// ---- stock ----

NCAttributBrut::NCAttributBrut() : NCAttributMep(BRUT) {}

NCAttributBrut::NCAttributBrut(const NCAttributBrut& autre) : NCAttributBrut() { *this = autre; }

NCAttributBrut::~NCAttributBrut()
{
    if (m_bPossedeKit) delete m_pKit;
    delete m_pObjetCol;
}

NCAttributBrut& NCAttributBrut::operator=(const NCAttributBrut& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    // The outgoing replacement must let go of this attribute's properties before the pointer is
    // overwritten, as nothing else here would reach it later. The test against m_pObjet leaves the
    // stock out: it is the source of the properties, not a follower.
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->LibereProprietes();
    m_pObjet = autre.m_pObjet;
    if (m_pObjet) AttacheProprietes(m_pObjet);
    // A source without a display object falls back to the stock, which keeps the rule that a stock
    // without a replacement shows itself.
    m_pAffichage = autre.m_pAffichage ? autre.m_pAffichage : m_pObjet;
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->PartageProprietes(this);
    return *this;
}

void NCAttributBrut::CopieEtat(const NCAttribut& autre)
{
    NCAttributMep::CopieEtat(autre);
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->PartageProprietes(this);
}

void NCAttributBrut::MetAJourProprietes()
{
    if (m_pObjet) AttacheProprietes(m_pObjet);
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->PartageProprietes(this);
}

void NCAttributBrut::SetObjet(NCObjet* objet)
{
    m_pObjet = objet;
    m_pAffichage = objet;
    if (objet) AttacheProprietes(objet);
}

NCObjetGraphique* NCAttributBrut::GetObjetPlace() const { return m_pObjet; }

void NCAttributBrut::Dessiner(NCGL* scene)
{
    if (!scene || !m_bActif || !m_pAffichage || !IsAffiche(scene->GetNumeroVue())) return;
    // An object that is not an NCBrut has no planes or sector to offer; the plane list stays empty
    // and the plain drawing is used.
    NCBrut* brut = dynamic_cast<NCBrut*>(m_pObjet);
    // Only the planes that cut the stock away: the section appearances are the kit's.
    NCListeS<NCPlansCoupe*> plans;
    if (brut && scene->IsCoupeAutorisee())
        for (NCNoeudListeS<NCPlansCoupe*>* n = brut->GetPlansCoupe().GetPremier(); n; n = n->Suivant())
            if (n->valeur && n->valeur->GetAspect() == 0) *plans.AjouteElement() = n->valeur;
    // Set before the choice between plain and cut drawing, so the sector angles apply to both.
    if (brut) scene->SetSecteurAffichage(brut->GetAngleDebutCoupe(), brut->GetAngleOuvertureCoupe());
    if (!plans.GetPremier()) {
        NCAttribut::Dessiner(scene);
        return;
    }
    scene->SetListePlansCoupe(&plans);
    scene->SetIndexRepereCoupe(m_nBrut);
    scene->SetNumeroPlansCoupe(m_nNumero);
    // Locking is optional: a display object that does not derive from NCObjetCritical is drawn
    // without it.
    NCObjetCritical* verrou = dynamic_cast<NCObjetCritical*>(m_pAffichage);
    if (verrou) verrou->Verrouille();
    DessineDansRepere(scene, m_repereGlobal, [&] {
        // OpenGL calls need a current context, so the selection name is loaded only when there is
        // one.
        if (IsContexteGLCourant()) glLoadName(GLuint(m_nNumero));
        m_pAffichage->DessineCoupe(scene);
    });
    if (verrou) verrou->Deverrouille();
    // The planes cut this stock only.
    scene->GetListePlansCoupe().Vide();
    plans.Vide();
}

void NCAttributBrut::SetObjetGraphique(NCObjetGraphique* objet)
{
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->LibereProprietes();
    m_pAffichage = objet;
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->PartageProprietes(this);
}

void NCAttributBrut::RetireObjetGraphique()
{
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->LibereProprietes();
    // The display pointer returns to the stock rather than to null, so the attribute can still be
    // drawn.
    m_pAffichage = m_pObjet;
}

void NCAttributBrut::RestaureObjetGraphique(NCListeTabFixe<TYPE_prop>* proprietes)
{
    // The replacement is released first, so the display types given are set on an attribute that
    // shows its stock again. A null list leaves the types unchanged.
    RetireObjetGraphique();
    if (proprietes) SetTypesAff(proprietes);
}

NCObjetCol* NCAttributBrut::CreeObjetCollision()
{
    // A pointer obtained earlier from GetObjetCollision is no longer valid after this call.
    delete m_pObjetCol;
    m_pObjetCol = new NCObjetCol;
    m_pObjetCol->PartageProprietes(this);
    if (m_pObjet) m_pObjetCol->SetCouleur(m_pObjet->GetCouleur(0));
    return m_pObjetCol;
}

NCObjetCol* NCAttributBrut::SetObjetKit(NCObjetCol* corps)
{
    // Giving the same body again keeps it. From here on the attribute owns the body and deletes it
    // on replacement, in LibereObjetKit or in the destructor.
    if (m_bPossedeKit && m_pKit != corps) delete m_pKit;
    m_bPossedeKit = true;
    m_pKit = corps;
    // Without a display object the body is stored but gets neither properties nor colour. The
    // colour comes from what is shown, which may be a replacement, not from the stock.
    if (m_pKit && m_pAffichage) {
        m_pKit->PartageProprietes(this);
        if (NCObjet* affichage = dynamic_cast<NCObjet*>(m_pAffichage)) m_pKit->SetCouleur(affichage->GetCouleur(0));
    }
    return m_pKit;
}

bool NCAttributBrut::IsObjetKitActif() const
{
    if (!m_pKit) return false;
    NCListeTabFixe<NCCollisionFixe>* pieces = m_pKit->GetListeCollisionFixe();
    return pieces && pieces->GetNombre() > 0;
}

void NCAttributBrut::LibereObjetKit()
{
    if (m_bPossedeKit) delete m_pKit;
    m_bPossedeKit = false;
    m_pKit = nullptr;
}

void NCAttributBrut::VideObjetKit()
{
    if (m_pKit) m_pKit->Vider();
}

bool NCAttributBrut::GetBoiteObjet(NCVecteur3D& min, NCVecteur3D& max, bool global)
{
    if (!m_pObjet || !m_pObjet->GetExtremites(min, max, false)) return false;
    if (global) PlaceBoite(min, max, m_repereGlobal);
    return true;
}

// ---- fixture ----

NCAttributBride::NCAttributBride() : NCAttributMep(BRIDE) {}

NCAttributBride::NCAttributBride(const NCAttributBride& autre) : NCAttributBride() { *this = autre; }

NCAttributBride& NCAttributBride::operator=(const NCAttributBride& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    // Both attributes now refer to the same fixture. A null one is accepted: the properties
    // brought by the base assignment then stay.
    SetObjet(autre.m_pObjet);
    return *this;
}

void NCAttributBride::SetObjet(NCObjet* objet)
{
    m_pObjet = objet;
    if (objet) AttacheProprietes(objet);
}

NCObjetGraphique* NCAttributBride::GetObjetPlace() const { return m_pObjet; }

NCObjetGraphique* NCAttributBride::GetObjetDessin() { return m_pObjet; }

// ---- part ----

NCAttributPiece::NCAttributPiece() : NCAttributMep(PIECE) {}

NCAttributPiece::NCAttributPiece(const NCAttributPiece& autre) : NCAttributPiece() { *this = autre; }

NCAttributPiece& NCAttributPiece::operator=(const NCAttributPiece& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    SetObjet(autre.m_pObjet);
    return *this;
}

void NCAttributPiece::SetObjet(NCObjetElement* objet)
{
    m_pObjet = objet;
    if (objet) AttacheProprietes(objet);
}

NCObjetGraphique* NCAttributPiece::GetObjetPlace() const { return m_pObjet; }

// The part supplies the display properties through GetObjetPlace, but what is drawn is its
// collision object; without a part there is nothing to draw.
NCObjetGraphique* NCAttributPiece::GetObjetDessin() { return m_pObjet ? m_pObjet->GetObjetCol() : nullptr; }

namespace {

// A new list of the one object, or null without it.
NCListeD<NCVueProprieteObjet*>* ListeDe(NCVueProprieteObjet* objet)
{
    if (!objet) return nullptr;
    auto* liste = new NCListeD<NCVueProprieteObjet*>;
    *liste->AjouteElement() = objet;
    return liste;
}

} // namespace

NCListeD<NCVueProprieteObjet*>* NCAttributBrut::GetSousObjets() { return ListeDe(m_pAffichage); }

NCListeD<NCVueProprieteObjet*>* NCAttributBride::GetSousObjets() { return ListeDe(m_pObjet); }

NCListeD<NCVueProprieteObjet*>* NCAttributPiece::GetSousObjets()
{
    return ListeDe(m_pObjet ? m_pObjet->GetObjetCol() : nullptr);
}
