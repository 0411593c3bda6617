/*
 * Keeps an edge consistent with whatever refers to it and answers geometric questions about it.
 * Two optional owned records hang on a number that is 0 while the edge has neither; copying,
 * resetting and destroying all go through that number. Deletion also undoes the references others
 * hold to the edge. The geometry reads the two ends directly, so a method that does not test them
 * needs both set. Searches for edges over the same two ends go through the cells, which may build
 * their index on the way.
 */
#include "geometry/polyhedra/NCArete.h"

#include <cmath>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCProjectionSommet.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

NCArete::NCArete(const NCArete& autre) : NCEntiteTopologique(autre)
{
    sommets[0] = autre.sommets[0];
    sommets[1] = autre.sommets[1];
    facettes[0] = autre.facettes[0];
    facettes[1] = autre.facettes[1];
    vive = autre.vive;
    type = autre.type;
    CopieProjection(autre);
}

NCArete& NCArete::operator=(const NCArete& autre)
{
    NCEntiteTopologique::operator=(autre);
    sommets[0] = autre.sommets[0];
    sommets[1] = autre.sommets[1];
    facettes[0] = autre.facettes[0];
    facettes[1] = autre.facettes[1];
    vive = autre.vive;
    type = autre.type;
    CopieProjection(autre);
    return *this;
}

// Frees only what the edge owns: the vertices its list names may already be gone
// when a whole table is deleted.
NCArete::~NCArete()
{
    if (m_annexe) LibereAnnexes();
}

void NCArete::LibereAnnexes()
{
    AnnexeArete& r = AnnexesAretes()[m_annexe];
    delete r.projection;
    delete r.sommetsProches;
    AnnexesAretes().Retire(m_annexe);
    m_annexe = 0;
}

// The member pointer selects the record, so both setters share this path. Null on an edge without
// records takes no number, and setting the pointer already held must not delete it.
template <class T>
void NCArete::PoseAnnexe(T* AnnexeArete::*champ, T* valeur)
{
    if (!m_annexe) {
        if (!valeur) return;
        m_annexe = AnnexesAretes().Ajoute();
    }
    AnnexeArete& r = AnnexesAretes()[m_annexe];
    if (r.*champ != valeur) delete (r.*champ);
    r.*champ = valeur;
    // The number goes back with the last record.
    if (!r.projection && !r.sommetsProches) {
        AnnexesAretes().Retire(m_annexe);
        m_annexe = 0;
    }
}

void NCArete::SetProjection(NCProjectionArete* p) { PoseAnnexe(&AnnexeArete::projection, p); }

void NCArete::SetSommetsProches(NCListeS<NCSommet*>* liste) { PoseAnnexe(&AnnexeArete::sommetsProches, liste); }

void NCArete::Supprime()
{
    SupprimeEntite(*this);
    SupprimeProjection();
    // The ends are cleared last: a cell's index finds an edge under its vertices, so the edge must
    // leave the cells while it still has them.
    sommets[0] = sommets[1] = nullptr;
    facettes[0] = facettes[1] = nullptr;
}

void NCArete::RetireDesBoites()
{
    // Each cell strikes the edge from its own list and leaves this one alone, so the walk stays
    // valid until the list is emptied.
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->RetireArete(this);
    boites.Vide();
}

void NCArete::Reinitialise()
{
    numero = 0;
    actif = 1;
    marque = 0;
    boites.Vide();
    sommets[0] = sommets[1] = nullptr;
    facettes[0] = facettes[1] = nullptr;
    vive = 1;
    type = 0;
    if (m_annexe) LibereAnnexes();
}

NCVecteur3D NCArete::Direction() const
{
    NCVecteur3D d = *sommets[1] - *sommets[0];
    d.Normalise();
    return d;
}

NCVecteur3D NCArete::Milieu() const { return (*sommets[0] + *sommets[1]) * 0.5f; }

void NCArete::Droite(NCLin& ligne) const { ligne.Set(*sommets[0], *sommets[1] - *sommets[0]); }

bool NCArete::IsDegeneree() const { return (!sommets[0] && !sommets[1]) || sommets[0] == sommets[1]; }

bool NCArete::IsVive(float angleLimite)
{
    if (!actif) return false;
    // Retyping can delete an edge that lost an end, so actif is read again below. The angle test
    // is signed: with angleLimite 0.5, an angle of -0.2 passes and -0.7 does not.
    if (MetAJourType() == 2) return false;
    if (!actif || !facettes[0] || !facettes[1]) return false;
    float angle = 0.0f;
    NCFacette::AngleDiedre(angle, *facettes[0], *facettes[1]);
    return angle > -angleLimite;
}

// The foot is written even when the answer is false. The tolerance runs from the foot, not from p:
// on an edge from x = 0 to 10, a foot at x = 12 needs a tol of 2 or more.
bool NCArete::ProjettePoint(const NCVecteur3D& p, NCVecteur3D& out, float tol) const
{
    NCLin ligne;
    Droite(ligne);
    NCVecteur3D pied;
    ligne.Projete(p, pied);
    out.x = pied.x;
    out.y = pied.y;
    out.z = pied.z;
    return DistancePointSegment(pied, *sommets[0], *sommets[1], 1) <= tol;
}

int NCArete::Intersection(const NCArete& autre, NCVecteur3D& p1, NCVecteur3D& p2, float tol) const
{
    if (&autre == this) {
        p1 = *sommets[0];
        p2 = *sommets[1];
        return 2;
    }
    if (!sommets[0] || !sommets[1] || !autre.sommets[0] || !autre.sommets[1]) return 0;
    NCVecteur3D sortie[2];
    const int r = IntersecteSegments(*sommets[0], *sommets[1], *autre.sommets[0], *autre.sommets[1], sortie, 1, 1, tol);
    if (r == 2) {
        p1 = sortie[0];
        p2 = sortie[1];
        return 2;
    }
    // Result 4 counts as a crossing only when its two points lie within tol of each other. Only p1
    // is written then, and neither point when 0 is returned.
    if (r == 4 && Distance(sortie[0], sortie[1]) <= tol) {
        p1 = sortie[0];
        return 1;
    }
    return 0;
}

NCSommet* NCArete::SommetCommun(const NCArete& a, const NCArete& b)
{
    // Empty ends are skipped, or two edges each lacking an end would seem to share it. When both
    // ends are shared, the first of a is given.
    if (a.sommets[0] && b.APourSommet(a.sommets[0])) return a.sommets[0];
    if (a.sommets[1] && b.APourSommet(a.sommets[1])) return a.sommets[1];
    return nullptr;
}

float NCArete::AngleAuSommet(const NCArete& a, const NCArete& b)
{
    const NCSommet* commun = SommetCommun(a, b);
    if (!commun) return 0.0f;
    NCVecteur3D da = a.Direction();
    // Both directions are turned to leave the common vertex, so the angle does not depend on how
    // either edge is oriented.
    if (a.sommets[1] == commun) da = -da;
    NCVecteur3D db = b.Direction();
    if (b.sommets[1] == commun) db = -db;
    NCAngle angle;
    angle.AngleEntre(da, db);
    return angle;
}

NCArete* NCArete::Trouve(const NCSommet* a, const NCSommet* b, NCBox3& grille)
{
    NCBox* boites[8];
    for (const NCSommet* s : {a, b}) {
        const int n = grille.BoitesDuPoint(*s, boites);
        for (int i = 0; i < n; ++i)
            if (NCArete* arete = boites[i]->TrouveArete(a, b)) return arete;
    }
    return nullptr;
}

void NCArete::ProjetteSurAretes(float tolerance)
{
    SetProjection(nullptr);
    NCProjectionArete* p = new NCProjectionArete(this);
    SetProjection(p);
    p->CalculeAretesVoisines(tolerance);
}

void NCArete::SupprimeProjection()
{
    SetProjection(nullptr);
    // The list outlives the edge's own record because it names the vertex records to clean: each
    // active vertex drops its mention of this edge before the list is deleted.
    NCListeS<NCSommet*>* proches = SommetsProches();
    if (!proches) return;
    for (NCNoeudListeS<NCSommet*>* n = proches->GetPremier(); n; n = n->Suivant()) {
        NCSommet* s = n->valeur;
        NCProjectionSommet* p = s && s->actif ? s->Projection() : nullptr;
        if (!p) continue;
        const int position = PositionElement(p->aretesVoisines, this);
        if (position >= 0) p->RetireArete(position);
    }
    SetSommetsProches(nullptr);
}

// Each edge deletes its own records, so contents are copied into records of this edge, made when
// lacking; a record the source lacks is deleted here.
void NCArete::CopieProjection(const NCArete& source)
{
    if (!m_annexe && !source.m_annexe) return;
    NCProjectionArete* p = Projection();
    if (const NCProjectionArete* q = source.Projection()) {
        if (!p) {
            p = new NCProjectionArete(this);
            SetProjection(p);
        }
        p->Copie(*q);
    } else if (p) {
        SetProjection(nullptr);
    }
    NCListeS<NCSommet*>* proches = SommetsProches();
    const NCListeS<NCSommet*>* sources = source.SommetsProches();
    if (!sources) {
        if (proches) SetSommetsProches(nullptr);
        return;
    }
    if (!proches) {
        proches = new NCListeS<NCSommet*>;
        SetSommetsProches(proches);
    }
    if (proches != sources) *proches = *sources;
}

void NCArete::AjouteSommetProche(NCSommet* s)
{
    NCListeS<NCSommet*>* proches = SommetsProches();
    if (!proches) {
        proches = new NCListeS<NCSommet*>;
        SetSommetsProches(proches);
    }
    AjouteUnique(*proches, s);
}

// Leaves an empty list rather than none, so AAnnexes is true afterwards and MetAJourTypeLocal
// declines the edge while it is interior.
void NCArete::VideSommetsProches()
{
    NCListeS<NCSommet*>* proches = SommetsProches();
    if (!proches) {
        proches = new NCListeS<NCSommet*>;
        SetSommetsProches(proches);
    }
    proches->Vide();
}

bool NCArete::ExisteDoublon() const
{
    std::vector<NCArete*> candidates;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        n->valeur->AretesDe(sommets[0], candidates);
        // Inactive edges do not count here, whereas AretesSuperposees lists them too, once each
        // even when several cells hold them.
        for (const NCArete* a : candidates)
            if (a != this && a->actif && a->APourSommet(sommets[1])) return true;
    }
    return false;
}

int NCArete::AretesSuperposees(NCListeS<NCArete*>& liste) const
{
    liste.Vide();
    std::vector<NCArete*> candidates;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        n->valeur->AretesDe(sommets[0], candidates);
        for (NCArete* a : candidates)
            if (a != this && a->APourSommet(sommets[1])) AjouteUnique(liste, a);
    }
    return int(liste.GetNombre());
}

} // namespace NCPolyTool
