/*
 * Turns a picked point into measures of the state's measure state and writes results to the
 * measure tab. TraiteMesure checks its input, wraps context and point in a Mesures and branches by
 * mode. Modes that take several clicks keep no progress here: the types of the measures already
 * visible tell how far the user has come, so those branches look them up to choose the next step,
 * and change a type or make a point inactive to close a group.
 */
#include "engines/simulation/OutilMesure.h"

#include "core/geometry/NCAngle.h"
#include "engines/simulation/MesuresOutil.h"
#include "engines/simulation/NCOngletMesures.h"
#include "machine/state/NCPointMesure.h"
#include "engines/simulation/TextesMesure.h"
#include "geometry/profiles/NCProfilEvolue3D.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"

namespace {

constexpr float TOLERANCE_GEOMETRIE = 0.001f;

// Lives for one click and holds references, so context and point must outlive it. The constructor
// dereferences the measure state, which TraiteMesure has already checked for null.
class Mesures {
public:
    Mesures(const NCContexteMesure& c, const NCPointMesure& p) : contexte(c), point(p), etat(*c.etat->GetEtatMesure())
    {
    }

    // Rank n counts from 0, so Visible(15, 2) asks for a third circle point; callers take null as
    // none.
    NCAttributMesure* Visible(int type, int n = 0) { return etat.ChercheMesure(n, type, true); }

    NCAttributMesure* Ajoute(int type, const NCRepere3D& relatif, const NCRepere3D& global,
                             const NCVecteur3DEvolue* arc = nullptr)
    {
        return etat.AjouteMesure(type, point.m_pObjet, relatif, global, &contexte.nom, arc);
    }
    NCAttributMesure* AjoutePremier(int type) { return Ajoute(type, point.m_premierRelatif, point.m_premierGlobal); }

    void Affiche(NCAttributMesure* m, const NCAttributMesure* autre = nullptr)
    {
        if (contexte.onglet && m) AfficheResultatMesure(*contexte.onglet, NCAffichageMesure{}, m, autre);
    }

    int Echec(int code)
    {
        if (contexte.onglet) SignaleEchecMesure(*contexte.onglet, code);
        return code;
    }

    const NCContexteMesure& contexte;
    const NCPointMesure& point;
    NCEtatMesure& etat;
};

// A measure of another kind that keeps its label (name, summary and reference frame).
void ChangeType(NCAttributMesure* m, int type)
{
    const NCEtiquetteMesure etiquette = m->GetEtiquette();
    m->SetType(type, nullptr);
    m->SetEtiquette(etiquette);
}

// Expresses the global frame in the support's own frame. Without a support, or when Inverse throws
// because the support's frame has no inverse, the global frame itself is used.
NCRepere3D Relatif(const NCAttributMesure* m, const NCRepere3D& global)
{
    if (!m->GetSupport()) return global;
    try {
        return m->GetSupport()->GetRepereGlobal().Inverse() * global;
    } catch (int) {
        return global;
    }
}

// Completes a direction marker with the pick: the direction across the marker's origin and the
// picked point, turned to the marker's side. False when the pick lies on the marker's origin.
bool Complete(NCAttributMesure* marqueur, const NCPointMesure& point)
{
    const NCVecteur3D o = marqueur->GetRepereGlobal().GetOrigine();
    const NCVecteur3D p = point.m_premierGlobal.GetOrigine(), d = point.m_premierGlobal.GetAxeZ();
    if ((p - o).Norme() <= TOLERANCE_GEOMETRIE) return false;
    // The product is perpendicular to both the line from origin to pick and the picked direction.
    // With o (0,0,0), p (10,0,0) and d (0,0,1) it is (0,-10,0); a marker whose Z is (0,1,0) gives
    // a negative scalar product, so u is turned to (0,10,0) and normalised to (0,1,0). A pick
    // straight along d gives a null vector, and the marker stays as it was.
    NCVecteur3D u = (p - o).ProduitVectoriel(d);
    if (u.ProduitScalaire(marqueur->GetRepereGlobal().GetAxeZ()) < 0.0f) u = NCVecteur3D(0, 0, 0) - u;
    if (u.Normalise() != 0) return false;
    const NCRepere3D global(o, u);
    marqueur->SetRepereGlobal(global);
    marqueur->SetRepere(Relatif(marqueur, global));
    return true;
}

// A new direction marker: the picked frame turned by 45 degrees about its own Z axis, then
// turned once around the picked direction in the view.
void NouveauMarqueur(Mesures& m, int type)
{
    NCRepere3D quart;
    quart.SetRotationAxe(2, NCAngle(0.7853982f));
    const NCRepere3D global = m.point.m_premierGlobal * quart;
    NCAttributMesure* marqueur = m.Ajoute(type, m.point.Relatif(global), global);
    const NCVecteur3D d = m.point.m_premierGlobal.GetAxeZ();
    if (m.contexte.vue && d.Norme() >= TOLERANCE_GEOMETRIE) marqueur->Tourne(m.contexte.vue, d);
}

// Each of the two directions takes one free click or two snapped ones. Free picks give type 9,
// then 12. A snapped pick places a marker, 8 for the first direction or 11 for the second, and the
// next snapped pick completes it to 9 or 12. Once the second direction exists the first becomes
// 10, so the next click finds no 9 and starts a new angle.
void Angle(Mesures& m)
{
    NCAttributMesure* premier = m.Visible(9);
    const bool libre = m.point.m_nAccrochage == 0;
    if (libre) {
        if (premier) {
            NCAttributMesure* second = m.AjoutePremier(12);
            ChangeType(premier, 10);
            m.Affiche(second, premier);
        } else {
            m.Affiche(m.AjoutePremier(9));
        }
        return;
    }
    const int type = premier ? 11 : 8;
    NCAttributMesure* marqueur = m.Visible(type);
    if (!marqueur) {
        NouveauMarqueur(m, type);
        return;
    }
    // A pick that gives no direction leaves the marker waiting for another click.
    if (!Complete(marqueur, m.point)) return;
    if (!premier) {
        ChangeType(marqueur, 9);
        return;
    }
    ChangeType(marqueur, 12);
    ChangeType(premier, 10);
    m.Affiche(marqueur, premier);
}

void Cercle(Mesures& m)
{
    m.Affiche(m.AjoutePremier(15));
    if (!m.Visible(15, 2)) return;
    NCPointMesure cercle;
    NCVecteur3DEvolue geometrie;
    if (!CalculeCercleTroisPoints(*m.contexte.etat, cercle, geometrie)) return;
    NCAttributMesure* arc = m.etat.AjouteMesure(NCAttributMesure::ARC, cercle.m_pObjet, cercle.m_premierRelatif,
                                                cercle.m_premierGlobal, &m.contexte.nom, &geometrie);
    arc->SetGeometrie(geometrie.m_arc);
    m.Affiche(arc);
    // Rank 0 is looked up afresh each time, because a point made inactive drops out of the visible
    // ones. With all three gone, the next click starts a new circle.
    for (int i = 0; i < 3; ++i)
        if (NCAttributMesure* p = m.Visible(15)) p->SetActif(false);
}

int Outil(Mesures& m, int mode)
{
    NCPointMesure resultat;
    NCResultatMesure mesure;
    const NCEtat& etat = *m.contexte.etat;
    NCConsult::ListeRecords* liste = m.contexte.liste;
    // This mode needs a plane first: without a visible type 18 the click just sets it. The plane
    // keeps its type afterwards, so later clicks measure against the same one.
    if (mode == MESURE_OUTIL_PLAN && !m.Visible(18)) {
        m.Affiche(m.AjoutePremier(18));
        return MESURE_OUTIL_TROUVEE;
    }
    int code = MESURE_OUTIL_TROUVEE;
    switch (mode) {
    case MESURE_DIAMETRE:
        if (liste)
            code = MesureDiametreOutil(etat, m.point, liste, resultat, mesure);
        else
            MesureDiametreObjet(m.point, resultat, mesure);
        break;
    case MESURE_POSITION_OUTIL: code = MesurePositionOutil(etat, m.point, liste, resultat, mesure); break;
    default: code = MesureOutilPlan(etat, m.point, liste, resultat, mesure); break;
    }
    // Nothing has been added to the measure state yet, so a failed tool measure leaves it
    // unchanged.
    if (code > 0) return m.Echec(code);
    auto ajoute = [&](int type, bool second) {
        NCAttributMesure* a =
            m.etat.AjouteMesure(type, resultat.m_pObjet ? resultat.m_pObjet : m.point.m_pObjet,
                                second ? resultat.m_secondRelatif : resultat.m_premierRelatif,
                                second ? resultat.m_secondGlobal : resultat.m_premierGlobal, &m.contexte.nom, nullptr);
        a->SetResultat(mesure);
        return a;
    };
    switch (mode) {
    case MESURE_DIAMETRE: {
        NCAttributMesure* contact = ajoute(17, false);
        ajoute(17, true);
        m.Affiche(contact);
        break;
    }
    case MESURE_POSITION_OUTIL: {
        // Looked up before the new measure is added, since it decides that measure's type. The
        // first position is 13; the second is 14 and turns the first into 14 too, which closes the
        // pair.
        NCAttributMesure* premier = m.Visible(13);
        NCAttributMesure* position = ajoute(premier ? 14 : 13, false);
        if (premier) {
            ChangeType(premier, 14);
            m.Affiche(position, premier);
        }
        break;
    }
    default: m.Affiche(ajoute(19, false), m.Visible(18)); break;
    }
    return MESURE_OUTIL_TROUVEE;
}

} // namespace

int TraiteMesure(int mode, const NCContexteMesure& contexte, const NCPointMesure& point)
{
    if (!point.m_bTrouve || !contexte.etat || !contexte.etat->GetEtatMesure()) return MESURE_OUTIL_TROUVEE;
    Mesures m(contexte, point);
    switch (mode) {
    case MESURE_POINT: m.Affiche(m.AjoutePremier(3)); break;
    case MESURE_EPAISSEUR: {
        const int type = point.m_nRegle == NCPointMesure::SECOND_NORMALE ? 2 : 1;
        NCAttributMesure* premier = m.AjoutePremier(type);
        NCAttributMesure* second = m.Ajoute(type, point.m_secondRelatif, point.m_secondGlobal);
        m.Affiche(premier, second);
        break;
    }
    case MESURE_DISTANCE:
    case MESURE_PLAN: {
        const int base = mode == MESURE_DISTANCE ? 6 : 4;
        // The first click sets the reference, type 6 or 4, and later ones add a 7 or 5 against it.
        // The lookup comes before the addition, or a first click would be measured against itself.
        NCAttributMesure* reference = m.Visible(base);
        NCAttributMesure* nouveau = m.AjoutePremier(reference ? base + 1 : base);
        m.Affiche(nouveau, reference);
        break;
    }
    case MESURE_CERCLE: Cercle(m); break;
    case MESURE_ANGLE: Angle(m); break;
    case MESURE_DIAMETRE:
    case MESURE_POSITION_OUTIL:
    case MESURE_OUTIL_PLAN: return Outil(m, mode);
    default: break;
    }
    return MESURE_OUTIL_TROUVEE;
}

// On false the point record may already be partly filled, so neither output may be used.
bool CalculeCercleTroisPoints(NCEtat& etat, NCPointMesure& point, NCVecteur3DEvolue& geometrie)
{
    NCEtatMesure* mesures = etat.GetEtatMesure();
    if (!mesures) return false;
    NCAttributMesure* p[3];
    for (int i = 0; i < 3; ++i)
        if (!(p[i] = mesures->ChercheMesure(i, 15, true))) return false;
    const NCVecteur3D A = p[0]->GetRepereGlobal().GetOrigine(), B = p[1]->GetRepereGlobal().GetOrigine(),
                      C = p[2]->GetRepereGlobal().GetOrigine();
    // The length of N is twice the triangle's area, so near zero the points are aligned or
    // coincide and define no plane. A (0,0,0), B (2,0,0) and C (0,2,0) give (0,0,4), normalised to
    // (0,0,1).
    NCVecteur3D N = (B - A).ProduitVectoriel(C - A);
    if (N.Norme() < 1e-4f || N.Normalise() != 0) return false;
    NCGeometrieMesure arc;
    if (!ArcParTroisPoints(A, B, C, A, N, arc)) return false;
    NCVecteur3D debut = arc.GetDebut(), fin = arc.GetFin();
    // The geometry is written below with sense 0, so an arc of the other sense has its ends
    // exchanged first.
    if (arc.GetSens() != 0) std::swap(debut, fin);
    const NCRepere3D G(arc.GetCentre(), N);
    point.m_pObjet = p[0]->GetSupport();
    point.m_premierGlobal = G;
    point.m_premierRelatif = point.Relatif(G);
    point.m_bCercle = true;
    point.m_normaleCercle = N;
    NCRepere3D local;
    try {
        local = G.Inverse();
    } catch (int) {
        return false;
    }
    geometrie.SetArc(local.TransformePoint(arc.GetCentre()), local.TransformePoint(debut), local.TransformePoint(fin),
                     NCVecteur3D(0, 0, 1), 0, geometrie.coupant);
    return true;
}
