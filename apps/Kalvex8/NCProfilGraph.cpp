/*
 * Holds the drawn profile as an ordered list of points and arcs, and answers the questions
 * drawing, editing and saving ask of it. A straight piece stores only its end, so its start comes
 * from the element before it, while an arc carries both ends. The closed flag and the direction
 * flag are stored, not derived on demand: TesteFermeture and VerifieSens refresh them after
 * changes. SauveSous runs VerifieProfil first, which may reverse the profile itself.
 */
#include "apps/Kalvex8/NCProfilGraph.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/NCProfil2D.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "tools/kinds/CNcprofilDoc.h"

namespace kalvex {

namespace {

// Exact comparison without tolerance: an end point 0.001 away from the start leaves the profile
// open.
bool Egaux(const NCVecteur2D& a, const NCVecteur2D& b) { return a.x == b.x && a.y == b.y; }

float Normalise2Pi(float a)
{
    // fmod keeps the sign of its argument, so a negative remainder is moved up one turn: -pi/2
    // becomes 3pi/2.
    a = std::fmod(a, 2.0f * kPi);
    return a < 0.0f ? a + 2.0f * kPi : a;
}

void Message(int a, int b, int c, int d) { AfxMessageBox(CatalogueMessages.GetMessage(a, b, c, d), MB_OK); }

} // namespace

NCProfilGraph::NCProfilGraph(Kalvex8Doc* document) : m_pDocument(document)
{
    m_largeurTrait = GetPreferencesProfil().m_largeurTrait;
}

NCProfilGraph::NCProfilGraph(const NCProfilGraph& autre) : NCObjetGraphique(autre), NCProfilEvolue() { Copie(autre); }

NCProfilGraph::~NCProfilGraph() = default;

// ---- elements ----

NCVecteur2DEvolue* NCProfilGraph::GetElement(int i) const
{
    // The const_cast lets const methods hand out elements that the caller can modify.
    if (i < 0 || i >= int(GetNombre())) return nullptr;
    return const_cast<NCProfilGraph*>(this)->NCProfilEvolue::Element(UINT(i));
}

int NCProfilGraph::IndexElement(const NCVecteur2DEvolue* e) const
{
    // Elements are matched by address, not by value: a copy of an element gives -1.
    if (!e) return -1;
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i)
        if (GetElement(i) == e) return i;
    return -1;
}

NCVecteur2DEvolue* NCProfilGraph::Precedent(const NCVecteur2DEvolue* e, bool cyclique) const
{
    const int i = IndexElement(e);
    if (i < 0) return nullptr;
    // In a cyclic walk over a single element, that element is its own predecessor.
    if (i == 0) return cyclique ? DernierElement() : nullptr;
    return GetElement(i - 1);
}

NCVecteur2DEvolue* NCProfilGraph::Suivant(const NCVecteur2DEvolue* e, bool cyclique) const
{
    const int i = IndexElement(e);
    if (i < 0) return nullptr;
    if (i == int(GetNombre()) - 1) return cyclique ? Premier() : nullptr;
    return GetElement(i + 1);
}

// The previous drawn piece, which differs from the previous list entry because a leading point
// (type 0) only marks the start. For a closed triangle stored as P0, P1, P2, P0, the piece ending
// at index 1 is preceded by the one at index 3. The test on the last element keeps a piece from
// being its own neighbour.
NCVecteur2DEvolue* NCProfilGraph::PrecedentTrace(const NCVecteur2DEvolue* e) const
{
    if (!e || GetNombre() < 2) return nullptr;
    const int i = IndexElement(e);
    const bool dernier = e == DernierElement();
    if (i == 1 && e->m_type == 0 && Premier()->m_type == 0) return m_ferme && !dernier ? DernierElement() : nullptr;
    if (i == 0 && e->m_type == 1) return m_ferme && !dernier ? DernierElement() : nullptr;
    return Precedent(e, false);
}

NCVecteur2DEvolue* NCProfilGraph::SuivantTrace(const NCVecteur2DEvolue* e) const
{
    if (!e || GetNombre() < 2) return nullptr;
    if (e == DernierElement()) {
        if (!m_ferme) return nullptr;
        NCVecteur2DEvolue* premier = Premier();
        // A leading arc is itself a piece; a leading point is not, so the first piece is then at
        // index 1.
        if (premier->m_type == 1) return premier;
        NCVecteur2DEvolue* deuxieme = GetElement(1);
        return deuxieme && deuxieme != e ? deuxieme : nullptr;
    }
    return Suivant(e, false);
}

bool NCProfilGraph::SontVoisins(const NCVecteur2DEvolue* a, const NCVecteur2DEvolue* b) const
{
    if (IndexElement(a) < 0 || !b) return false;
    return PrecedentTrace(a) == b || SuivantTrace(a) == b;
}

NCVecteur2D NCProfilGraph::PremierPoint() const
{
    const NCVecteur2DEvolue* e = Premier();
    if (!e) return NCVecteur2D();
    return e->m_type == 1 ? e->m_arc.start : e->m_point;
}

NCVecteur2D NCProfilGraph::DernierPoint() const
{
    const NCVecteur2DEvolue* e = DernierElement();
    if (!e) return NCVecteur2D();
    return e->m_type == 1 ? e->m_arc.end : e->m_point;
}

// Returns false, leaving debut and fin untouched, for a null element or a starting point, which
// has no element before it.
bool NCProfilGraph::Extremites(const NCVecteur2DEvolue* e, NCVecteur2D& debut, NCVecteur2D& fin) const
{
    if (!e) return false;
    if (e->m_type == 1) {
        debut = e->m_arc.start;
        fin = e->m_arc.end;
        return true;
    }
    const NCVecteur2DEvolue* avant = Precedent(e, false);
    if (!avant) return false;
    debut = avant->m_type == 1 ? avant->m_arc.end : avant->m_point;
    fin = e->m_point;
    return true;
}

NCVecteur2D NCProfilGraph::PointDebut(const NCVecteur2DEvolue* e) const
{
    NCVecteur2D debut, fin;
    // A zero vector also stands for failure here; call Extremites where the difference matters.
    return Extremites(e, debut, fin) ? debut : NCVecteur2D();
}

NCVecteur2D NCProfilGraph::PointFin(const NCVecteur2DEvolue* e) const
{
    if (!e) return NCVecteur2D();
    // A lone starting point ends where it stands.
    return e->m_type == 1 ? e->m_arc.end : e->m_point;
}

NCAngle NCProfilGraph::DirectionElement(const NCVecteur2DEvolue* e) const
{
    if (!e) return NCAngle(0.0f);
    if (e->m_type == 1) return e->GetAngleFin();
    NCVecteur2D debut, fin;
    if (!Extremites(e, debut, fin)) return NCAngle(0.0f);
    // Angle in radians from start to end: a piece from (0,0) to (0,5) gives pi/2.
    return NCAngle(std::atan2(fin.y - debut.y, fin.x - debut.x));
}

// ---- state ----

void NCProfilGraph::RAZ()
{
    NCProfilEvolue::RAZ();
    m_ferme = false;
}

bool NCProfilGraph::TesteFermeture()
{
    // A lone element is not closed, although a single point is trivially equal to itself.
    m_ferme = GetNombre() > 1 && Egaux(PremierPoint(), DernierPoint());
    const int mode = m_ferme ? Kalvex8Doc::MODE_SELECTION : Kalvex8Doc::MODE_DESSIN;
    // The mode follows the closure: a closed profile goes to selection, an open one back to
    // drawing. SetModeDessin is called only on a real change of mode.
    if (m_pDocument && m_pDocument->m_mode != mode) m_pDocument->SetModeDessin(mode);
    return m_ferme;
}

void NCProfilGraph::VerifieSens(float tolerance)
{
    if (GetNombre() < 2) {
        m_sensHoraire = false;
        return;
    }
    std::unique_ptr<NCProfil<NCVecteur2D>> polyligne;
    if (m_ferme) {
        polyligne.reset(Discretise(tolerance));
    } else {
        // An open profile has no direction of its own, so a temporary copy is closed by a straight
        // piece back to the first point and measured; the real profile stays open.
        NCProfilEvolue ferme;
        ferme.NCProfil<NCVecteur2DEvolue>::Copie(*this);
        const NCVecteur2D p = PremierPoint();
        ferme.AjoutePoint(p.x, p.y, 1);
        polyligne.reset(ferme.Discretise(tolerance));
    }
    m_sensHoraire = !EstSensTrigo2D(*polyligne);
}

bool NCProfilGraph::IsSensDirect(bool reverifie)
{
    // Without reverifie the answer is the flag as last computed, so pass true after changes that
    // did not go through VerifieSens.
    if (reverifie) VerifieSens(0.01f);
    return !m_sensHoraire;
}

void NCProfilGraph::AjouteElementGraph(const NCVecteur2DEvolue& e)
{
    AjouteElement(e);
    VerifieSens(0.01f);
}

void NCProfilGraph::InsereElementGraph(int index, const NCVecteur2DEvolue& e)
{
    // A negative index is clamped to 0, since the cast to UINT would turn it into a huge one.
    InsereElement(UINT(index < 0 ? 0 : index), e);
    VerifieSens(0.01f);
}

void NCProfilGraph::SupprimeElementGraph(int index)
{
    const bool ferme = m_ferme;
    SupprimeElement(UINT(index));
    m_ferme = ferme; // the removal rebuilds the list; the closure is tested by the caller
}

NCProfilGraph& NCProfilGraph::Copie(const NCProfilGraph& autre)
{
    if (&autre == this) return *this;
    NCProfilEvolue::Copie(autre);
    m_largeurTrait = autre.m_largeurTrait;
    // The document pointer is shared, not owned: a copy refers to the same document as its source.
    m_pDocument = autre.m_pDocument;
    m_pointConstruction = autre.m_pointConstruction;
    m_ferme = autre.m_ferme;
    m_styleTrait = autre.m_styleTrait;
    return *this;
}

void NCProfilGraph::RestaureEtat(const NCProfilGraph& autre)
{
    // Works from a local copy, so autre is no longer read once this profile's contents start to
    // change.
    const NCProfilGraph copie(autre);
    Copie(copie);
}

// Rebuilds the list backwards: points A, B, C become C, B, A, and each piece keeps its coupant
// value. The new list is built aside because the start of each piece is still read from the old
// one.
void NCProfilGraph::InverseContour()
{
    const int n = int(GetNombre());
    if (n < 2) return;
    NCProfilEvolue inverse;
    const NCVecteur2DEvolue& dernier = *DernierElement();
    // Only a straight last piece needs a starting point added; a reversed arc brings its own.
    if (dernier.m_type == 0) {
        const NCVecteur2D fin = DernierPoint();
        inverse.AjoutePoint(fin.x, fin.y, dernier.coupant);
    }
    for (int i = n - 1; i >= 0; --i) {
        NCVecteur2DEvolue e = *GetElement(i);
        if (e.m_type == 1) {
            e.Inverse();
            inverse.AjouteElement(e);
        } else if (i > 0) {
            // The piece that ended at this point now starts there: it ends where it began.
            const NCVecteur2D debut = PointDebut(GetElement(i));
            inverse.AjoutePoint(debut.x, debut.y, e.coupant);
        }
    }
    const bool ferme = m_ferme;
    // Replaces only the base part, so line width, style and document stay; the closure is put back
    // because reversing does not alter it.
    NCProfilEvolue::Copie(inverse);
    m_ferme = ferme;
}

// ---- mouse helpers ----

float NCProfilGraph::DistanceEcran(const NCVecteur2D& a, float seuil, const NCVecteur2D& b) const
{
    if (!m_pDocument) return -1.0f;
    // Measured between window positions, so the threshold means the same distance on screen at any
    // zoom. A distance equal to the threshold still counts; -1 means too far or no document.
    const float d = m_pDocument->VersFenetre(a).Distance(m_pDocument->VersFenetre(b));
    return d > seuil ? -1.0f : d;
}

bool NCProfilGraph::ChercheAccrochePoint(const NCVecteur2D& curseur, NCVecteur2D& point) const
{
    const float zone = float(GetPreferencesProfil().m_repere.m_zoneAccrochePoint);
    bool trouve = false;
    float meilleure = 0.0f;
    auto candidat = [&](const NCVecteur2D& p) {
        const float d = DistanceEcran(p, zone, curseur);
        // Only a strictly nearer point replaces the one found, so on a tie the earlier stays, as
        // with the coinciding first and last points of a closed profile. With nothing in reach,
        // point is left unchanged.
        if (d < 0.0f || (trouve && !(d < meilleure))) return;
        trouve = true;
        meilleure = d;
        point = p;
    };
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i) {
        const NCVecteur2DEvolue* e = GetElement(i);
        if (e->m_type == 1) {
            candidat(e->m_arc.start);
            candidat(e->m_arc.center);
            candidat(e->m_arc.end);
        } else {
            candidat(e->m_point);
        }
    }
    return trouve;
}

NCVecteur3D NCProfilGraph::AideAngulaire(const NCVecteur3D& curseur) const
{
    const Kalvex8Doc* d = m_pDocument;
    if (!d || d->m_mode != Kalvex8Doc::MODE_DESSIN || !d->m_aideAngulaire) return curseur;
    // Notches are counted from the direction of the last element, or from the x axis when the
    // profile is empty.
    const float reference = GetNombre() ? Normalise2Pi(DirectionElement(DernierElement())) : 0.0f;
    const NCVecteur2D c(curseur.x, curseur.y);
    NCVecteur2D origine;
    float distance = 0.0f;
    const UINT construits = d->m_pointsConstruction.GetNombre();
    if (d->m_typeTrace == Kalvex8Doc::TRACE_SEGMENT && GetNombre() > 0) {
        origine = DernierPoint();
        distance = origine.Distance(c);
    } else if (d->m_typeTrace == Kalvex8Doc::TRACE_ARC && d->AttendCentreArc()) {
        origine = construits ? ElementDe(d->m_pointsConstruction, 0) : DernierPoint();
        distance = origine.Distance(c);
    } else if (d->m_typeTrace == Kalvex8Doc::TRACE_ARC && construits == 2) {
        origine = ElementDe(d->m_pointsConstruction, 1);
        // Here the distance is fixed by the two construction points, so the result stays on that
        // circle even when no notch is near.
        distance = ElementDe(d->m_pointsConstruction, 0).Distance(origine);
    } else {
        return curseur;
    }
    float direction = Normalise2Pi(std::atan2(c.y - origine.y, c.x - origine.x));
    // Both angles lie within one turn, but their difference may be negative: 10 - 350 = -340
    // degrees, brought to 20 by the next line.
    float relatif = std::fmod((direction - reference) * 180.0f / kPi, 360.0f);
    if (relatif < 0.0f) relatif += 360.0f;
    static const float kCrans[] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
    const float tolerance = GetPreferencesProfil().m_repere.m_toleranceAideAngulaire;
    // The first notch in reach wins. With a reference of 90 degrees, a cursor at 133 and a
    // tolerance of 3, the relative angle 43 snaps to 45 and the direction becomes 135. The closest
    // notches are 15 degrees apart, so a tolerance under 7.5 can match only one.
    for (float cran : kCrans)
        if (std::fabs(relatif - cran) <= tolerance) {
            direction = reference + cran * kPi / 180.0f;
            break;
        }
    return NCVecteur3D(origine.x + distance * std::cos(direction), origine.y + distance * std::sin(direction),
                       curseur.z);
}

// ---- files ----

int NCProfilGraph::VerifieProfil()
{
    CWaitCursor attente;
    if (!m_ferme) return PROFIL_OUVERT;
    // The checks run on a flattened copy, so the simplification does not touch the profile's own
    // elements.
    std::unique_ptr<NCProfil<NCVecteur2D>> polyligne(Discretise(0.01f));
    NCProfil2D contour;
    for (UINT i = 0; i < polyligne->GetNombre(); ++i) {
        const NCVecteur2D& p = ElementDe(*polyligne, i);
        *contour.AjouteElement() = NCProfil2DElement(p.x, p.y);
    }
    SimplifieContour2D(contour, 0.0001f);
    // Tested before the direction, which has no clear meaning for an outline that crosses itself.
    if (contour.SeCoupe(0.0001f)) return PROFIL_SE_COUPE;
    if (EstSensTrigo2D(contour)) return PROFIL_BON;
    // The check changes the profile: a clockwise one is reversed in place, so a second call
    // reports PROFIL_BON.
    InverseContour();
    m_sensHoraire = false;
    return PROFIL_INVERSE;
}

// An open or self-crossing profile is refused with a message and nothing is written. A clockwise
// one is announced, then saved as reversed, and it stays reversed in memory even if the write
// fails.
int NCProfilGraph::SauveSous(const CString& nom)
{
    switch (VerifieProfil()) {
    case PROFIL_OUVERT:
        Message(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_PROFIL, MsgKalvexErreurs::PROFIL_EST_PAS_FERME);
        return STATUT_EnTete;
    case PROFIL_SE_COUPE:
        Message(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_PROFIL, MsgKalvexErreurs::PROFIL_SE_RECOUPE);
        return STATUT_EnTete;
    case PROFIL_INVERSE:
        Message(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_PROFIL, MsgKalvexErreurs::PROFIL_RETOURNE);
        break;
    default: break;
    }
    // A failed write leaves the old profile (the save writes beside the file).
    return NCFileListe::SauveSous(nom);
}

bool NCProfilGraph::ChargeProfil(const CString& nom)
{
    const int statut = NCProfilEvolue::Charge(nom);
    if (statut == STATUT_Charge) return true;
    // A profile file whose values cannot be right is no older archive: its errors say why.
    if (statut == STATUT_Valeurs) return false;
    const int n = nom.GetLength();
    // Only names ending in .ncp are tried as the older archive; the length test comes first.
    if (n < 4 || nom.Right(4) != ".ncp") return false;
    CNcprofilDoc ancien;
    if (!ancien.LitFichier(nom)) return false;
    // The older document must compute its profile before exporting it into this one.
    ancien.CalculeProfil();
    ancien.Exporte(*this, 1);
    return false;
}

// ---- document access ----

void NCProfilGraph::RafraichitVues() const
{
    if (m_pDocument) m_pDocument->MetAJourVues();
}

NCVecteur2DEvolue* NCProfilGraph::Selection(int n) const
{
    // A profile without a document has no selection, and the two mode queries below give 0.
    return m_pDocument ? m_pDocument->ElementSelectionne(n) : nullptr;
}

int NCProfilGraph::ModeBlocage() const { return m_pDocument ? m_pDocument->m_modeBlocage : 0; }

int NCProfilGraph::ModeArc() const { return m_pDocument ? m_pDocument->m_modeArc : 0; }

} // namespace kalvex
