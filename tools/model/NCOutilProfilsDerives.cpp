// The profiles a tool derives from its placed profile: the monotone and flared outlines of
// revolution and the cutting and non-cutting parts.
#include <cmath>

#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/model/NCOutil.h"

namespace {

// Appends without clearing the target. Both bounds are inclusive, and a last index beyond the end
// stops at the last element.
void CopiePlage(const NCProfilEvolue& source, UINT premier, UINT dernier, NCProfilEvolue& cible)
{
    for (UINT i = premier; i <= dernier && i < source.GetNombre(); ++i) cible.AjouteElement(source.At(i));
}

// Gathers the stretches of the given flag word: for kinds 2 and 3 only the first (or the
// second when the first is the profile's first element alone); for the other kinds every
// stretch, two points on the axis joining one stretch to the next.
void CollecteTroncons(const NCProfilEvolue& profil, int flag, int type, NCProfilEvolue& cible)
{
    UINT premier = 0, dernier = 0;
    if (type == 2 || type == 3) {
        if (!profil.ChercheZone(0, flag, premier, dernier)) return;
        // Only a non-zero flag can skip a lone first element; for flag 0, the cutting part, the
        // first stretch is taken even when it is just element 0.
        const bool seulPremier = flag != 0 && premier == 0 && dernier == 0;
        if (seulPremier && profil.ChercheZone(1, flag, premier, dernier)) {
            CopiePlage(profil, premier, dernier, cible);
            return;
        }
        CopiePlage(profil, premier, dernier, cible);
        return;
    }
    bool avant = false;
    UINT finPrecedent = 0;
    for (UINT k = 0; profil.ChercheZone(k, flag, premier, dernier); ++k) {
        if (avant) {
            const NCVecteur2DEvolue& fin = profil.At(finPrecedent);
            const NCVecteur2DEvolue& debut = profil.At(premier);
            // The bridge runs along the axis at the heights of the two facing ends: a stretch
            // ending at (5, 10) followed by one whose first element ends at (8, 30) gets (0, 10)
            // and (0, 30) in between.
            cible.AjouteElement(NCVecteur2DEvolue(NCVecteur2D(0.0f, fin.GetPointFin().y), fin.coupant));
            cible.AjouteElement(NCVecteur2DEvolue(NCVecteur2D(0.0f, debut.GetPointFin().y), debut.coupant));
        }
        CopiePlage(profil, premier, dernier, cible);
        avant = true;
        finPrecedent = dernier;
    }
}

void SimplifieSur(NCProfilEvolue& profil, float tolerance)
{
    NCProfilEvolue simple;
    profil.Simplifie(simple, tolerance);
    profil.CopieElements(&simple);
}

} // namespace

NCProfilEvolue* NCOutil::GetProfilMonotone()
{
    NCProfilEvolue* place = GetProfilPlace();
    if (!place) return nullptr;
    // Here the result is the placed profile itself, not a copy, so changing it would change the
    // tool's placed profile.
    if (IsProfilMonotone(*place)) return place;
    // Rising segments, arcs cut into chords at 0.1, cutting where the later element cuts.
    NCListeTabFixe<NCSegment2D> segments(100);
    place->Segmente(segments);
    // The tool owns the outline and replaces it on such a call, so a pointer kept from an earlier
    // call no longer holds.
    delete m_pProfilMonotone;
    m_pProfilMonotone = new NCProfilEvolue;
    m_pProfilMonotone->CalculeEnveloppePleine(segments);
    m_pProfilMonotone->CopieAccroches(*place);
    return m_pProfilMonotone;
}

NCProfilEvolue* NCOutil::GetProfilEvase()
{
    // Dropped before the placed profile is requested: even when the answer is null, an outline
    // returned earlier is gone.
    delete m_pProfilEvase;
    m_pProfilEvase = nullptr;
    NCProfilEvolue* place = GetProfilPlace();
    if (!place) return nullptr;
    NCListeTabFixe<NCSegment2D> segments(100);
    place->Segmente(segments);
    m_pProfilEvase = new NCProfilEvolue;
    m_pProfilEvase->CalculeEnveloppe(segments);
    m_pProfilEvase->CopieAccroches(*place);
    bool avecPrecedent = false;
    float rayonPrecedent = 0.0f;
    const UINT n = m_pProfilEvase->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCVecteur2DEvolue& e = m_pProfilEvase->At(i);
        if (e.m_type != 0) continue;
        // Radii 5, 3, 8 become 5, 5, 8. A point on the axis stays at 0 and is also remembered as
        // the previous radius, so 5, 0, 3 is left unchanged: the rule starts afresh after it.
        if (avecPrecedent && e.m_point.x > 0.0f && e.m_point.x <= rayonPrecedent) e.m_point.x = rayonPrecedent;
        avecPrecedent = true;
        rayonPrecedent = e.m_point.x;
    }
    return m_pProfilEvase;
}

NCProfilEvolue* NCOutil::GetProfil(int type)
{
    if (type == 2) return GetProfilMonotone();
    if (type == 3) return GetProfilEvase();
    return GetProfilPlace();
}

bool NCOutil::GetProfilCoupant(int type, NCProfilEvolue& cible)
{
    // The target is emptied first, so nothing from an earlier call survives, even when the answer
    // is false.
    cible.RAZ();
    const NCProfilEvolue* profil = GetProfil(type);
    if (!profil) return false;
    CollecteTroncons(*profil, 0, type, cible);
    return FermePartie(cible, GetTolerance(), type);
}

bool NCOutil::GetProfilNonCoupant(int type, float distance, float tolerance, NCProfilEvolue& cible)
{
    cible.RAZ();
    // A kind that fills its own shank bypasses GetProfil, and `type` then matters only for the
    // closing step.
    if (!GetQueueNonCoupante(distance, cible)) {
        const NCProfilEvolue* profil = GetProfil(type);
        if (!profil) return false;
        CollecteTroncons(*profil, 1, type, cible);
    }
    return FermePartie(cible, tolerance, type);
}

bool NCOutil::FermePartie(NCProfilEvolue& cible, float t, int type)
{
    if (cible.GetNombre() == 0) return false;
    SimplifieSur(cible, t);
    // Two plain points enclose no area, so each one farther than the tolerance from the axis is
    // joined to it: (5, 0), (5, 20) becomes (0, 0), (5, 0), (5, 20), (0, 20).
    if (cible.GetNombre() < 3 && cible.GetNombre() >= 2 && cible.At(0).m_type == 0 && cible.At(1).m_type == 0) {
        const NCVecteur2DEvolue premier = cible.At(0);
        const NCVecteur2DEvolue second = cible.At(1);
        if (std::fabs(premier.m_point.x) > t)
            cible.InsereElement(0, NCVecteur2DEvolue(NCVecteur2D(0.0f, premier.m_point.y), premier.coupant));
        if (std::fabs(second.m_point.x) > t)
            cible.AjouteElement(NCVecteur2DEvolue(NCVecteur2D(0.0f, second.m_point.y), second.coupant));
    }
    if (!cible.IsSensTrigo(t)) {
        cible.Inverse();
        SimplifieSur(cible, t);
    }
    // Taken after the possible reversal, which changes the first element, and by value, because
    // the insertions below shift the elements.
    const NCVecteur2DEvolue premier = cible.At(0);
    // Kinds 2 and 3 are outlines of revolution and never count as closed here, so they go on to
    // the closing steps.
    const bool ferme = type != 2 && type != 3 && cible.IsFerme(t);
    // An arc in first place has no element before it to give its start, so that start is inserted
    // as a point, preceded by an axis point at the same height when the part is open and starts
    // off the axis.
    if (premier.m_type == 1) {
        const NCVecteur2D debut = premier.GetPointDebut();
        cible.InsereElement(0, NCVecteur2DEvolue(debut, premier.coupant));
        if (!ferme && std::fabs(debut.x) > t)
            cible.InsereElement(0, NCVecteur2DEvolue(NCVecteur2D(0.0f, debut.y), premier.coupant));
        return true;
    }
    if (ferme) return true;
    // A part that does not run in a single direction is closed on itself by repeating its first
    // element; otherwise only its start is brought to the axis, (5, 0) gaining (0, 0) in front.
    if (!IsProfilSensUnique(cible)) {
        cible.AjouteElement(premier);
        return true;
    }
    if (std::fabs(premier.m_point.x) > t)
        cible.InsereElement(0, NCVecteur2DEvolue(NCVecteur2D(0.0f, premier.m_point.y), premier.coupant));
    return true;
}
