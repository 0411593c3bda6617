/*
 * Turns a window point into a hit on the objects of a state, and works out where a head's tool or
 * spindle point lies in an object's frame. PiqueEtat numbers the objects, reads the name under the
 * cursor, builds a ray in global coordinates and sends it through PiqueAttribut or
 * PiqueAttributArete to PiqueUn, which chooses between the object's own geometry, the engine and
 * the stock's collision object. The request carries both the rule to follow and the results. The
 * three GetPoint functions share PointTete, and CalculeEtatAuRecord rebuilds a working state from
 * a base and a cursor.
 */
#include "machine/state/PiquageEtat.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/TestsGeometriques.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/Indice.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/NCPiquageMoteur.h"
#include "machine/state/NCPointMesure.h"
#include "machine/state/RequetesEtat.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjetCol.h"

namespace {

// Same value as the request's default distance; a candidate must be strictly nearer than this to
// be kept.
constexpr float DISTANCE_DEPART = 100000000.0f;
// Half the length of the contour probe's ray segment, and the side of the pick square (pixels)
// that gives the depth it is centred on.
constexpr float DEMI_SONDE = 50.0f;
constexpr int CARRE_SONDE = 3;
// Display mode of the Z-buffer view's film frame, and the stock display type of collision geometry.
constexpr int MODE_FILM = 19;
constexpr int TYPE_COLLISION = 6;

// Where a ray (unit direction) enters a box: its parameter, 0 when it starts inside; false
// when it misses the box.
bool EntreeBoite(const NCVecteur3D& o, const NCVecteur3D& d, const NCVecteur3D& min, const NCVecteur3D& max,
                 float& entree)
{
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, a[3] = {min.x, min.y, min.z},
                b[3] = {max.x, max.y, max.z};
    // Starting the interval at 0 leaves out what lies behind the origin. From x = -10 along +X, a
    // box spanning 0 to 5 in X is entered at 10.
    float t0 = 0.0f, t1 = 1e30f;
    if (!CoupeIntervalleBoite(oo, dd, a, b, 3, t0, t1)) return false;
    entree = t0;
    return true;
}

// Tells PiqueEtat which table to search: these types are looked up among the state's placed
// objects, the others in its attribute table. 7, 12, 15 and 16 pass; 13 and 14 do not.
bool IsObjetPlace(int type) { return (type >= 7 && type <= 12) || type == 15 || type == 16; }

using PiqueFonction = bool (*)(int, int, NCGL*, NCAttribut*, NCVecteur3D&, NCVecteur3D&, const NCRepere3D&,
                               NCPointMesure*, NCPiquageMoteur*);

// A stock drawn by OpenGL from its own display object: every class but the kit's and the
// images, or the film frame, while the stock is not shown as its collision geometry.
bool IsBrutGeneral(NCGL* scene, NCAttribut* attribut, int classe)
{
    // The mode test widens the class test: in film mode even a kit or image stock is picked on its
    // own geometry, unless this view shows it as collision geometry.
    return (classe == CGL::CLASSE_AUTRE || scene->GetModeAffichage() == MODE_FILM) &&
           attribut->GetTypeAff(scene->GetNumeroVue()) != TYPE_COLLISION;
}

// The second hit of the general case by the request's rule; false when it is not had.
bool SecondPoint(NCGL* scene, NCAttribut* attribut, const NCVecteur3D& p, const NCVecteur3D& n, bool arete,
                 NCPointMesure& r)
{
    NCVecteur3D q, m;
    int element = 0, valeur = 0;
    float d = 0;
    bool trouve = false;
    switch (r.m_nRegle) {
    case NCPointMesure::SECOND_NORMALE:
    case NCPointMesure::SECOND_CONTRE_NORMALE: {
        // From just past the surface, so the first face is not found again.
        const NCVecteur3D sens = r.m_nRegle == NCPointMesure::SECOND_NORMALE ? n : -n;
        // The same vector gives the offset and the ray direction. Against a normal (0, 0, 1) at z
        // = 20, the second ray starts at about z = 19.999 and goes down through the body.
        trouve =
            arete ? attribut->PiqueArete(scene, p + sens * 1e-3f, sens, q, m, element, valeur, d, r.m_nAccrochage == 1)
                  : attribut->Pique(p + sens * 1e-3f, sens, q, m, element, valeur, d, true);
        break;
    }
    // Without a target object this rule gives no second point, so the pick does not count as
    // found.
    case NCPointMesure::SECOND_PROJECTION: trouve = r.m_pCible && r.m_pCible->PointProche(p, q, m, d); break;
    // The remaining rules need no second point, so the first hit is enough.
    default: return true;
    }
    // Takes effect only because PiqueUn has already stored the object through SetPremierPoint.
    if (trouve) r.SetSecondPoint(q, m, true);
    return trouve;
}

// The stock's collision object picked along the ray (global coordinates): its hit, and the
// second by the rule, brought back to global coordinates.
bool PiqueCollision(NCAttributBrut* brut, const NCVecteur3D& origine, const NCVecteur3D& direction, bool arete,
                    NCPointMesure& r)
{
    NCObjetCol* col = brut->GetObjetCollision();
    if (!col) return false;
    const NCRepere3D global = brut->GetRepereGlobal();
    const NCRepere3D local = global.Inverse();
    // The collision object is queried in the stock's own frame. Points take the whole transform,
    // while directions are only rotated; translating a direction would bend the ray.
    const NCVecteur3D o = local.TransformePoint(origine);
    const NCVecteur3D d = local.TourneVecteur(direction);
    // One probe for both hits, working in the stock's frame, so the second hit uses the same edge
    // or surface method as the first.
    auto touche = [&](const NCVecteur3D& a, const NCVecteur3D& v, NCVecteur3D& p, NCVecteur3D& n, int& element) {
        unsigned int id = 0;
        int nombre = 0;
        if (arete) {
            NCObjet* objet = nullptr;
            NCVecteur3D e1, e2;
            float ecart = 0;
            return col->Projette(0, a, v, p, n, &objet, &e1, &e2, &ecart);
        }
        if (!col->Intersecte(a, v, &p, &n, &id, 1, &nombre)) return false;
        element = int(id);
        return true;
    };
    NCVecteur3D p, n;
    int element = 0;
    if (!touche(o, d, p, n, element)) return false;
    r.m_nElement = element;
    // Both points are in the stock's frame, so the length needs no conversion as long as that
    // frame is rigid.
    r.m_fDistance = (p - o).Norme();
    const NCVecteur3D pg = global.TransformePoint(p), ng = global.TourneVecteur(n);
    switch (r.m_nRegle) {
    case NCPointMesure::SECOND_NORMALE:
    case NCPointMesure::SECOND_CONTRE_NORMALE: {
        const NCVecteur3D sens = r.m_nRegle == NCPointMesure::SECOND_NORMALE ? n : -n;
        NCVecteur3D q, m;
        int e = 0;
        // Leaving here comes before SetPremierPoint, so the object, the first point and the found
        // flag keep their earlier values; only the element and the distance have been written.
        if (!touche(p + sens * 1e-3f, sens, q, m, e)) return false;
        r.SetPremierPoint(brut, pg, ng, true);
        r.SetSecondPoint(global.TransformePoint(q), global.TourneVecteur(m), true);
        break;
    }
    case NCPointMesure::SECOND_ELEMENT: r.SetPremierPoint(brut, pg, ng, r.m_nElement != 0); break;
    default: r.SetPremierPoint(brut, pg, ng, true); break;
    }
    if (r.m_bTrouve) {
        r.m_bCollision = true;
        r.m_normale = ng;
    }
    return r.m_bTrouve;
}

bool PiqueUn(int x, int y, NCGL* scene, NCAttribut* attribut, NCVecteur3D& point, NCVecteur3D& direction,
             NCPointMesure* requete, NCPiquageMoteur* moteur, bool arete)
{
    NCPointMesure& r = *requete;
    const int classe = scene->GetTypeModeCourant();
    const bool brut = attribut->GetType() == NCAttribut::BRUT;
    if (!brut || IsBrutGeneral(scene, attribut, classe)) {
        NCVecteur3D p, n, fin1, fin2;
        int element = 0, valeur = 0;
        float d = 0;
        const bool touche = arete ? attribut->PiqueArete(scene, point, direction, p, n, element, valeur, d,
                                                         r.m_nAccrochage == 1, &fin1, &fin2)
                                  : attribut->Pique(point, direction, p, n, element, valeur, d, r.m_bAccrochage);
        // A miss writes no result and returns the flag the request came with; PiqueEtat clears
        // that flag before any pick.
        if (!touche) return r.m_bTrouve;
        r.m_nElement = element;
        r.m_nValeur = valeur;
        r.m_fDistance = d;
        // A vertex snap takes the nearer end of the edge hit.
        if (arete && r.m_nAccrochage == 1) p = (p - fin1).Norme() <= (p - fin2).Norme() ? fin1 : fin2;
        // The flag starts false and rises only once the rule is met. This call must come before
        // SetExtremites and SecondPoint, which both need the stored object.
        r.SetPremierPoint(attribut, p, n, false);
        if (arete) r.SetExtremites(fin1, fin2);
        // Here the hit counts only when it names an element: element 12 is found, element 0 is
        // not, though the first point stays in the request either way.
        if (r.m_nRegle == NCPointMesure::SECOND_ELEMENT) {
            r.m_bTrouve = r.m_nElement != 0;
            return r.m_bTrouve;
        }
        if (SecondPoint(scene, attribut, p, n, arete, r)) r.m_bTrouve = true;
        return r.m_bTrouve;
    }
    NCAttributBrut* stock = static_cast<NCAttributBrut*>(attribut);
    if (classe == CGL::CLASSE_KIT || classe == CGL::CLASSE_KIT2) {
        // The kit has no edge pick, so an edge request returns the flag unchanged without asking
        // the engine.
        if (arete) return r.m_bTrouve;
        return moteur && moteur->PiqueKit(x, y, scene, attribut, r);
    }
    if (classe == CGL::CLASSE_IMAGE) {
        if (arete) return r.m_bTrouve = false;
        if (!moteur || !moteur->PiqueZb(x, y, scene, attribut, r)) return false;
        switch (r.m_nRegle) {
        case NCPointMesure::SECOND_NORMALE:
        case NCPointMesure::SECOND_CONTRE_NORMALE:
            // The engine takes the direction as a boolean: true goes across the body, false along
            // the normal. Its answer becomes the found flag, so a first point alone is not enough
            // for these two rules.
            r.m_bTrouve = moteur->SecondZb(scene, r.m_nRegle == NCPointMesure::SECOND_CONTRE_NORMALE, r);
            break;
        case NCPointMesure::SECOND_PROJECTION: {
            // Cleared first because only SetSecondPoint raises it again, when the target object
            // gives a point. The search starts from the first point's global origin, which must be
            // in the request by then.
            r.m_bTrouve = false;
            NCVecteur3D q, m;
            float d = 0;
            if (r.m_pCible && r.m_pCible->PointProche(r.m_premierGlobal.GetOrigine(), q, m, d))
                r.SetSecondPoint(q, m, true);
            break;
        }
        default: r.m_bTrouve = true; break;
        }
        return r.m_bTrouve;
    }
    // IsBrutGeneral turns down a stock shown as collision geometry, so such a stock arrives here
    // instead of using its own pick.
    if (classe == CGL::CLASSE_AUTRE && stock->GetTypeAff(scene->GetNumeroVue()) == TYPE_COLLISION)
        return PiqueCollision(stock, point, direction, arete, r);
    return r.m_bTrouve;
}

} // namespace

int TypeAttributChoix(int choix)
{
    switch (choix) {
    case NCPointMesure::CHOIX_BRUT: return NCAttribut::BRUT;
    case NCPointMesure::CHOIX_ENTITE: return NCAttribut::ENTITE;
    case NCPointMesure::CHOIX_PIECE: return NCAttribut::PIECE;
    case NCPointMesure::CHOIX_TRAJECTOIRE: return NCAttributObjet::TRAJECTOIRE;
    case NCPointMesure::CHOIX_BRIDE: return NCAttribut::BRIDE;
    case NCPointMesure::CHOIX_TETE: return NCAttribut::HEAD;
    // CHOIX_NOMME and unknown choices have no single type; PiqueEtat searches nothing when it gets
    // a negative type.
    default: return -1;
    }
}

bool PiqueAttribut(int x, int y, NCGL* scene, NCAttribut* attribut, NCVecteur3D& point, NCVecteur3D& direction,
                   const NCRepere3D& repereVue, NCPointMesure* requete, NCPiquageMoteur* moteur)
{
    if (!scene || !attribut || !requete) return false;
    // A tool path is picked as an edge even when the request asks for no snap.
    if (attribut->GetType() == NCAttributObjet::TRAJECTOIRE)
        return PiqueAttributArete(x, y, scene, attribut, point, direction, repereVue, requete, moteur);
    return PiqueUn(x, y, scene, attribut, point, direction, requete, moteur, false);
}

bool PiqueAttributArete(int x, int y, NCGL* scene, NCAttribut* attribut, NCVecteur3D& point, NCVecteur3D& direction,
                        const NCRepere3D&, NCPointMesure* requete, NCPiquageMoteur* moteur)
{
    if (!scene || !attribut || !requete) return false;
    return PiqueUn(x, y, scene, attribut, point, direction, requete, moteur, true);
}

bool PiqueEtat(int x, int y, NCGL* scene, NCEtat*, NCEtat* etat, NCPointMesure* requete, NCPiquageMoteur* moteur)
{
    if (!scene || !etat || !requete) return false;
    NCPointMesure& r = *requete;
    r.m_bTrouve = false;
    const int mode = scene->GetModeAffichage();
    const int classe = scene->GetTypeModeCourant();
    int compteur = 1;
    // Numbering must come before the selection pass, since the name it returns is looked up as one
    // of these numbers by ChercheAttributNumero.
    NumerotePourSelection(etat, compteur);
    const unsigned int nom = scene->Selectionne(x, y, CGL::SELECTION_OBJET);
    if (classe == CGL::CLASSE_IMAGE && mode != MODE_FILM && moteur) moteur->LocaliseZb(x, y, scene);

    NCVecteur3D point, direction;
    scene->RayonFenetre(x, y, point, direction);
    const NCRepere3D vue = etat->GetRepereVue(scene);
    const NCRepere3D versGlobal = vue.Inverse();
    point = versGlobal.TransformePoint(point);
    direction = versGlobal.TourneVecteur(direction);
    // The box entry below and the backward step from the depth both treat distances along the ray
    // as lengths, which needs a unit direction.
    direction.Normalise();

    // Snap 0 picks surfaces, 1 and 2 pick edges. With another value the pointer is null, nothing
    // is tried and the found flag stays false.
    PiqueFonction pique = r.m_nAccrochage == 0                           ? PiqueAttribut
                          : r.m_nAccrochage == 1 || r.m_nAccrochage == 2 ? PiqueAttributArete
                                                                         : nullptr;
    NCAttribut* nomme = nom ? ChercheAttributNumero(etat, int(nom)) : nullptr;
    // The edge probes measure along a ray segment of 100 units: it starts near the object
    // named, not at the view's near plane, which may lie much farther: just before the depth
    // the OpenGL pick sees right under the cursor, else where the ray enters the object's box.
    const bool arete = pique == PiqueAttributArete || (nomme && nomme->GetType() == NCAttributObjet::TRAJECTOIRE);
    if (arete && nomme) {
        NCVecteur3D dessous, min, max;
        float entree = 0;
        if (scene->Selectionne(x, y, CGL::SELECTION_SECOND, &dessous, CARRE_SONDE) == nom) {
            // Stepping back half a segment centres it on the surface seen: a depth 1000 units
            // along the ray starts the probe at 950, covering 950 to 1050.
            const NCVecteur3D proche = versGlobal.TransformePoint(dessous) - direction * DEMI_SONDE;
            // The start only moves forward. For a surface 30 units away the step back would give
            // -20, behind the ray's origin, so the point is kept.
            if ((proche - point).ProduitScalaire(direction) > 0) point = proche;
        } else if (nomme->GetBoiteVue(scene->GetNumeroVue(), min, max, true) &&
                   EntreeBoite(point, direction, min, max, entree) && entree > 1.0f) {
            // Starts one unit before the box, so a face lying on its boundary is still ahead: an
            // entry at 400 gives a start at 399.
            point = point + direction * (entree - 1.0f);
        }
    }
    if (pique && r.m_nSelection == NCPointMesure::CHOIX_NOMME) {
        NCAttribut* candidat = nomme;
        // In the kit classes, a cursor with no named object under it falls back on the current
        // stock.
        if (!candidat && (classe == CGL::CLASSE_KIT || classe == CGL::CLASSE_KIT2))
            candidat = ChercheAttributType(etat, etat->GetBruts().m_nBrutCourant, NCAttribut::BRUT);
        if (candidat) pique(x, y, scene, candidat, point, direction, vue, requete, moteur);
    } else if (pique) {
        const int type = TypeAttributChoix(r.m_nSelection);
        // An object of the wanted kind under the cursor is tried alone; if its pick misses, the
        // other candidates are not searched.
        if (nomme && type >= 0 && nomme->GetType() == type) {
            pique(x, y, scene, nomme, point, direction, vue, requete, moteur);
        } else if (type >= 0) {
            // Every candidate of the kind with a copy of the request; the nearest hit wins,
            // the earlier one on a tie.
            const NCPointMesure modele = r;
            r.m_fDistance = DISTANCE_DEPART;
            auto essaie = [&](NCAttribut* a) {
                if (!a || !a->IsActif() || a->GetType() != type) return;
                NCPointMesure essai = modele;
                essai.m_fDistance = DISTANCE_DEPART;
                if (pique(x, y, scene, a, point, direction, vue, &essai, moteur) && essai.m_fDistance < r.m_fDistance)
                    r = essai;
            };
            if (IsObjetPlace(type)) {
                if (NCEtatObjet* objets = etat->GetEtatObjet())
                    for (UINT i = 0; i < objets->GetNombre(); ++i) essaie(objets->Element(i));
            } else {
                NCTab<NCAttribut*>& table = etat->GetAttributs();
                for (UINT i = 0; i < table.GetNombre(); ++i) essaie(*table.Element(i));
            }
        }
    }
    // No return lies between reading the mode and this line, so the view gets its display mode
    // back whether or not something was hit.
    scene->SetMode(mode);
    return r.m_bTrouve;
}

void CalculeEtatAuRecord(const NCConsult::Indice* curseur, NCEtat* base, NCEtat* travail)
{
    if (!base || !travail) return;
    // The order matters: the copy would overwrite anything the cursor had computed, and the
    // objects are placed last, from the state the cursor leaves. A null cursor gives the base
    // state itself, with its objects placed.
    travail->CopieEtatSansSemaphores(*base);
    travail->MiseAJourListes();
    if (curseur) curseur->CalculeEtat(*travail);
    travail->PlaceObjets();
}

namespace {

// Conditions and frames shared by the three tool-point questions.
bool PointTete(NCEtatMachine* machine, NCMachinePosition& position, NCAttributHead* tete, NCAttribut* objet, bool outil,
               NCVecteur3D& point, NCVecteur3D& axe)
{
    // The outputs are written only at the end, so point and axe keep their values whenever the
    // answer is false.
    if (!machine || !tete || !objet || !objet->GetSupport()) return false;
    const NCRepere3D O = objet->GetRepere().InverseOrthonorme();
    if (!tete->IsActif()) return false;
    const NCMachineEntite* element = tete->GetEntiteSupport();
    // A head with no support element counts as 0 and is accepted; 1 always refuses, and 2 accepts
    // only the current head.
    const unsigned simulation = element ? element->GetSimulation() : 0;
    if (simulation == 1 || (simulation == 2 && !tete->IsTeteCourante())) return false;
    if (outil && !tete->GetOutil()) return false;
    // Stays zero for the spindle question, or when no tool vector function is set, so the frame is
    // then computed without a tool offset.
    NCVecteur3D v(0, 0, 0);
    const NCFonctionsOutilEtat& f = NCAttributHead::GetFonctionsOutil();
    if (outil && f.vecteur) v = f.vecteur(tete->GetOutil());
    const NCRepere3D G =
        machine->CalculeRepere(position, v, tete->GetNumeroTete(), objet->GetSupport()->GetNumeroTable());
    // G first, then the object's frame inverse.
    const NCRepere3D H = O * G;
    // With G's origin at (100, 0, 50) and the object's frame unrotated at (20, 0, 10) on its
    // support, the point is (80, 0, 40).
    point = H.GetOrigine();
    axe = H.GetAxeZ();
    return true;
}

bool PointTeteEtat(NCEtat* etat, NCAttributHead* tete, NCAttribut* objet, bool outil, NCVecteur3D& point,
                   NCVecteur3D& axe)
{
    if (!etat || !tete || !objet || !objet->GetSupport()) return false;
    // Only one machine's axis position is used, so a head and an object on different machines have
    // no common answer.
    if (tete->GetNumeroMachine() != objet->GetNumeroMachine()) return false;
    NCEtatMachine* machine = etat->GetEtatMachine(UINT(objet->GetNumeroMachine()));
    return machine && PointTete(machine, machine->GetPosition(), tete, objet, outil, point, axe);
}

} // namespace

bool GetPointOutilObjet(NCEtat* etat, NCAttributHead* tete, NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe)
{
    // Asks for the tool, so a head without one gives false.
    return PointTeteEtat(etat, tete, objet, true, point, axe);
}

bool GetPointBroche(NCEtat* etat, NCAttributHead* tete, NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe)
{
    // Skips the tool conditions, so it also answers for a head that carries no tool.
    return PointTeteEtat(etat, tete, objet, false, point, axe);
}

bool GetPointOutilObjetPosition(NCEtatMachine* machine, NCMachinePosition* position, NCAttributHead* tete,
                                NCAttribut* objet, NCVecteur3D& point, NCVecteur3D& axe)
{
    // Uses the axis values given instead of the machine's current ones. Machine numbers are not
    // compared on this path, so the caller must pass the machine to which both head and object
    // belong.
    return position && PointTete(machine, *position, tete, objet, true, point, axe);
}
