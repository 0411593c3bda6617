/*
 * Copies, places, draws and picks one simulated object of a state. Links to the carrier and to the
 * machine state are only valid inside one state, so copies drop them and CopieEtat finds the
 * carrier again by its index. Drawing and boxes go through GetObjetDessin, while the three queries
 * go through GetListeObjets and share one nearest-hit search. That search runs in the object's own
 * coordinates, and its result is brought back by the global frame.
 */
#include "machine/state/NCAttribut.h"

#include <GL/glew.h>

#include <memory>

#include "core/files/NCFile.h"
#include "core/geometry/NCBoite3D.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/state/NCEtat.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/sets/DessineDansRepere.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjet.h"

NCAttribut::NCAttribut(int type) : m_nType(type) {}

NCAttribut::NCAttribut(const NCAttribut& autre) : NCObjetGraphique(), NCObjetFile(), m_nType(autre.m_nType)
{
    *this = autre;
}

NCAttribut::~NCAttribut() = default;

NCAttribut& NCAttribut::operator=(const NCAttribut& autre)
{
    if (&autre == this) return *this;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nNumero = autre.m_nNumero;
    m_pCollision = autre.m_pCollision;
    m_pDonnee = autre.m_pDonnee;
    // These three pointers lead into the source's state. The copy has no carrier or owner until
    // Initialise or Place, and SetEtat, give it its own.
    m_pSupport = nullptr;
    m_pEtat = nullptr;
    m_pEtatMachine = nullptr;
    return *this;
}

void NCAttribut::CopieEtat(const NCAttribut& autre)
{
    // On itself, clearing the carrier below would lose the index needed to find it again.
    if (&autre == this) return;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nMachine = autre.m_nMachine;
    m_nTable = autre.m_nTable;
    m_nTete = autre.m_nTete;
    m_nBrut = autre.m_nBrut;
    m_pSupport = nullptr;
    // The machine number may just have changed, so the cached state is dropped and GetEtatMachine
    // looks it up with the new number.
    m_pEtatMachine = nullptr;
    // The owner state must be set beforehand; without it the carrier stays null.
    if (m_pEtat) {
        NCEtatMachine* m = GetEtatMachine();
        // The index comes from the source's own machine state and is applied to this one: a
        // carrier at position 3 there becomes the entity at position 3 here. An index of -1, or
        // one past the end of this list, leaves no carrier.
        const int i = autre.GetIndiceSupport();
        if (m && i >= 0 && UINT(i) < m->GetEntites().GetNombre()) m_pSupport = m->GetEntites().Element(UINT(i));
    }
    m_pCollision = autre.m_pCollision;
}

// The number is taken before the increment: a counter at 7 gives 7 and is left at 8.
void NCAttribut::AttribueNumero(int& compteur) { m_nNumero = compteur++; }

void NCAttribut::Initialise(NCAttribut* support, void*, void* donnee, bool actif)
{
    m_pSupport = support;
    m_pDonnee = donnee;
    m_bActif = actif;
}

void NCAttribut::Place(NCAttribut* support, void*, const NCRepere3D& repere, const NCRepere3D& global, void* donnee,
                       bool actif)
{
    m_pSupport = support;
    m_repere = repere;
    m_repereGlobal = global;
    m_pDonnee = donnee;
    m_bActif = actif;
}

NCMachineEntite* NCAttribut::GetEntiteSupport() const
{
    // The kind test is what permits the static_cast below.
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return nullptr;
    return static_cast<const NCAttributEntite*>(m_pSupport)->GetEntite();
}

NCEtatMachine* NCAttribut::GetEtatMachine() const
{
    // Only a found state is kept; after a null answer the next call searches again.
    if (!m_pEtatMachine && m_pEtat) m_pEtatMachine = m_pEtat->GetEtatMachine(UINT(m_nMachine));
    return m_pEtatMachine;
}

int NCAttribut::GetIndiceSupport() const
{
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return -1;
    NCEtatMachine* m = GetEtatMachine();
    return m ? m->GetEntites().Indice(m_pSupport) : -1;
}

void NCAttribut::AttacheProprietes(NCVueProprieteObjet* objet) { PartageProprietes(objet); }

void NCAttribut::DetacheProprietes() { LibereProprietes(); }

void* NCAttribut::GetObjetAssocie() const
{
    if (PreferencesCourantes && PreferencesCourantes->m_bModePassant) return nullptr;
    return m_pDonnee;
}

NCListeD<NCObjetGraphique*>* NCAttribut::GetListeObjets()
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!objet) return nullptr;
    auto* liste = new NCListeD<NCObjetGraphique*>;
    *liste->AjouteElement() = objet;
    return liste;
}

void NCAttribut::DessineDans(NCGL* scene, NCObjetGraphique* objet, const NCRepere3D& repere, bool nomme)
{
    DessineDansRepere(scene, repere, [&] {
        // Loading a selection name is an OpenGL call and needs a current context; without one the
        // object is still asked to draw.
        if (nomme && IsContexteGLCourant()) glLoadName(GLuint(m_nNumero));
        objet->Dessiner(scene);
    });
}

void NCAttribut::PlaceBoite(NCVecteur3D& min, NCVecteur3D& max, const NCRepere3D& repere)
{
    NCBoite3D boite;
    boite.m_Min = min;
    boite.m_Max = max;
    // The placed box is again aligned with the axes, so a rotation can enlarge it: a 10 by 10
    // square turned 45 degrees about Z becomes about 14.1 by 14.1.
    const NCBoite3D placee = boite.Transforme(repere);
    min = placee.m_Min;
    max = placee.m_Max;
}

void NCAttribut::Dessiner(NCGL* scene)
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!scene || !m_bActif || !objet || !IsAffiche(scene->GetNumeroVue())) return;
    DessineDans(scene, objet, m_repereGlobal, true);
}

bool NCAttribut::GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global)
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!objet || !m_bActif || !IsAffiche(vue)) return false;
    // The extents are in the object's own coordinates; only the global request moves them.
    if (!objet->GetExtremites(min, max, false)) return false;
    if (global) PlaceBoite(min, max, m_repereGlobal);
    return true;
}

int NCAttribut::Echange(NCFile& fichier)
{
    fichier.EchangeListe("affichage", *GetProprietes());
    return 4;
}

namespace {

// Walks the objects that show the attribute in its own coordinates: `requete` answers for one
// object with a hit and its distance; the nearest one below the best is kept by `retient`.
template <class Requete>
bool MeilleurObjet(NCListeD<NCObjetGraphique*>* liste, float& distance, Requete requete)
{
    // Takes ownership of the list, so it is freed on every return; the objects in it are left
    // alone.
    std::unique_ptr<NCListeD<NCObjetGraphique*>> objets(liste);
    // Set before the null test, so the caller reads 1e8 even when there is no list.
    distance = 1e8f;
    bool trouve = false;
    if (!objets) return false;
    for (auto* n = objets->GetPremier(); n; n = n->Suivant()) {
        // Entries that are not an NCObjet are skipped.
        NCObjet* objet = dynamic_cast<NCObjet*>(n->valeur);
        // The distance is passed by reference as the best so far, and the request must lower it
        // itself when it accepts a hit.
        if (objet && requete(*objet, distance)) trouve = true;
    }
    return trouve;
}

} // namespace

bool NCAttribut::PointProche(const NCVecteur3D& p, NCVecteur3D& point, NCVecteur3D& normale, float& distance)
{
    const NCRepere3D inverse = m_repereGlobal.Inverse();
    const NCVecteur3D local = inverse.TransformePoint(p);
    NCVecteur3D meilleur, normaleMeilleure;
    const bool trouve = MeilleurObjet(GetListeObjets(), distance, [&](NCObjet& objet, float& best) {
        NCVecteur3D q, n;
        if (!objet.PointLePlusProche(local, q, n, best)) return false;
        const float d = (q - local).Norme();
        // The strict order keeps the first object on a tie. With distances 8, 3 and 5 the best
        // goes from 1e8 to 8, then 3, and 5 is refused.
        if (d >= best) return false;
        best = d;
        meilleur = q;
        normaleMeilleure = n;
        return true;
    });
    if (!trouve) return false;
    point = m_repereGlobal.TransformePoint(meilleur);
    normale = m_repereGlobal.TourneVecteur(normaleMeilleure);
    return true;
}

bool NCAttribut::Pique(const NCVecteur3D& origine, const NCVecteur3D& direction, NCVecteur3D& point,
                       NCVecteur3D& normale, int& element, int& valeur, float& distance, bool avantSeulement)
{
    // Written before the search, so both read 0 after a miss as well.
    element = 0;
    valeur = 0;
    const NCRepere3D inverse = m_repereGlobal.Inverse();
    const NCVecteur3D o = inverse.TransformePoint(origine);
    // A direction is only turned; the frame's translation applies to the origin alone.
    const NCVecteur3D d = inverse.TourneVecteur(direction);
    NCVecteur3D meilleur, normaleMeilleure;
    const bool trouve = MeilleurObjet(GetListeObjets(), distance, [&](NCObjet& objet, float& best) {
        NCVecteur3D q, n;
        unsigned int identifiant = 0;
        int nombre = 0;
        if (!objet.Intersecte(o, d, &q, &n, &identifiant, avantSeulement ? 1 : 0, &nombre)) return false;
        // Distance from the ray's origin to the hit, so objects compete by depth along the ray.
        const float t = (q - o).Norme();
        if (t >= best) return false;
        best = t;
        meilleur = q;
        normaleMeilleure = n;
        element = int(identifiant);
        return true;
    });
    if (!trouve) return false;
    point = m_repereGlobal.TransformePoint(meilleur);
    normale = m_repereGlobal.TourneVecteur(normaleMeilleure);
    return true;
}

bool NCAttribut::PiqueArete(NCGL* scene, const NCVecteur3D& origine, const NCVecteur3D& direction, NCVecteur3D& point,
                            NCVecteur3D& normale, int& element, int& valeur, float& distance, bool variante,
                            NCVecteur3D* fin1, NCVecteur3D* fin2)
{
    element = 0;
    valeur = variante ? 1 : 0;
    // Without a scene, the projection uses view 0.
    const int vue = scene ? scene->GetNumeroVue() : 0;
    const NCRepere3D inverse = m_repereGlobal.Inverse();
    const NCVecteur3D o = inverse.TransformePoint(origine);
    const NCVecteur3D d = inverse.TourneVecteur(direction);
    NCVecteur3D meilleur, normaleMeilleure, a, b;
    const bool trouve = MeilleurObjet(GetListeObjets(), distance, [&](NCObjet& objet, float& best) {
        NCVecteur3D q, n, e1, e2;
        NCObjet* touche = nullptr;
        float ecart = 1e8f;
        if (!objet.Projette(vue, o, d, q, n, &touche, &e1, &e2, &ecart)) return false;
        // Objects are ranked by distance from the ray's origin; ecart, filled by the projection,
        // takes no part in the choice.
        const float t = (q - o).Norme();
        if (t >= best) return false;
        best = t;
        meilleur = q;
        normaleMeilleure = n;
        // The ends are kept together with the point, so they belong to the same winning object.
        a = e1;
        b = e2;
        return true;
    });
    if (!trouve) return false;
    point = m_repereGlobal.TransformePoint(meilleur);
    normale = m_repereGlobal.TourneVecteur(normaleMeilleure);
    // Each end is optional and is written only after a hit, in global coordinates like the point.
    if (fin1) *fin1 = m_repereGlobal.TransformePoint(a);
    if (fin2) *fin2 = m_repereGlobal.TransformePoint(b);
    return true;
}
