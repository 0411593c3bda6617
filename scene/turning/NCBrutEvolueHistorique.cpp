/*
 * Keeps the successive shapes of a turned stock as flat sections in (axial position, radius), each
 * state tagged with the program record that produced it. Initialise derives the first state from
 * the stock's outline. EnleveOutil then takes the last state, subtracts the tool profile in the
 * tool's frame, brings the pieces back and appends the result, after GardeUnMorceau has dropped
 * unwanted pieces. Affiche and GetSectionAffichee look a state up by record, whereas TestePoints
 * uses the last one. Sections are stored without their closing vertex, and Fermee gives a closed
 * copy to the computations that need one.
 */
#include "scene/turning/NCBrutEvolueHistorique.h"

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/DifferenceSections.h"
#include "geometry/profiles/IntersectionsSections.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "scene/sets/NCObjetSet.h"

namespace {

// Shared by all histories and set through SetRecalculBrutEvolue; while it is null, Recalcule does
// nothing.
NCRecalculBrutEvolue Recalcul = nullptr;

// Vertex count without the closing repetition of the first vertex.
UINT NombreSansFermeture(const NCProfil2D& s)
{
    UINT n = s.GetNombre();
    // The comparison is exact: a last vertex that is merely close to the first counts as a vertex
    // of its own. At least two vertices are required, so a single point is not taken for its own
    // closure.
    if (n >= 2 && s.At(0).x == s.At(n - 1).x && s.At(0).y == s.At(n - 1).y) --n;
    return n;
}

// A copy of the section with its first vertex repeated at its end, unless it is already.
NCProfil2D Ferme(const NCProfil2D& s)
{
    NCProfil2D f(s);
    if (NombreSansFermeture(s) == s.GetNombre() && s.GetNombre() > 0) {
        NCProfil2DElement premier = s.At(0);
        // The repeated vertex does not carry over the mark of the original.
        premier.m_marque = 0;
        *f.AjouteElement() = premier;
    }
    return f;
}

// The closing repetition of the first vertex dropped, when there is one.
void Ouvre(NCProfil2D& s)
{
    if (NombreSansFermeture(s) < s.GetNombre()) s.SupprimeSommet(s.GetNombre() - 1);
}

// The section with every vertex mapped by the frame as the point (x, y, 0).
void Transforme(NCProfil2D& s, const NCRepere3D& repere)
{
    for (UINT i = 0; i < s.GetNombre(); ++i) {
        NCProfil2DElement& e = s.At(i);
        // The section is taken as lying in the plane z = 0 of the frame, and the z of the mapped
        // point is dropped.
        const NCVecteur3D p = repere.TransformePoint(NCVecteur3D(e.x, e.y, 0.0f));
        e.x = p.x;
        e.y = p.y;
    }
}

} // namespace

void SetRecalculBrutEvolue(NCRecalculBrutEvolue recalcul) { Recalcul = recalcul; }

// Sums x times (next y - previous y) over the vertices, which is twice the signed area, positive
// for a counter-clockwise section. The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0
// = 2. An empty section gives 0.
float NCBrutEvolue::CalculeAire()
{
    const UINT n = NombreSansFermeture(*this);
    double somme = 0.0;
    for (UINT i = 0; i < n; ++i) {
        const UINT precedent = i == 0 ? n - 1 : i - 1, suivant = i + 1 == n ? 0 : i + 1;
        somme += double(At(i).x) * (double(At(suivant).y) - double(At(precedent).y));
    }
    m_fAire = float(somme);
    return m_fAire;
}

NCListeBrutEvolueRecord& NCListeBrutEvolueRecord::operator=(const NCListeBrutEvolueRecord& autre)
{
    // Needed because the sections are emptied before the copy: a self-assignment would lose them.
    if (&autre == this) return *this;
    m_sections.Vide();
    for (NCNoeudListeS<NCBrutEvolue>* n = autre.m_sections.GetPremier(); n; n = n->Suivant())
        *m_sections.AjouteElement() = n->valeur;
    m_nRecord = autre.m_nRecord;
    return *this;
}

NCProfil2D NCBrutEvolue::Fermee() const { return Ferme(*this); }

// Appends to the result what is left of a once b is removed, and returns 1 when a was cut or
// swallowed, 0 when it is left whole. The result list is not emptied first, so a caller can gather
// the pieces of several sections in it. Both inputs are worked on as closed copies.
int DifferenceProfils(NCProfil2D& a, NCProfil2D& b, NCListeS<NCBrutEvolue>& resultat, float tolerance)
{
    NCProfil2D A = Ferme(a), B = Ferme(b);
    auto ajoute = [&](const NCProfil2D& section) {
        NCBrutEvolue& s = *resultat.AjouteElement();
        // Only the profile part is assigned, so the area of the new section is not set here;
        // EnleveOutil computes it afterwards.
        static_cast<NCProfil2D&>(s) = section;
        Ouvre(s);
        for (UINT i = 0; i < s.GetNombre(); ++i) s.At(i).m_marque = 0;
    };
    // A section of fewer than four points is never cut: it goes whole when it lies within B.
    if (NombreSansFermeture(a) < 4 || NombreSansFermeture(b) < 4) {
        if (A.EstContenuDans(B, 1e-4f)) {
            // A swallowed section leaves an element without vertices, so the list is not empty in
            // this case.
            resultat.AjouteElement();
            return 1;
        }
        ajoute(A);
        return 0;
    }
    NCListeS<NCProfil2D> sections;
    const bool coupe = DifferenceSections(A, B, sections, tolerance);
    for (NCNoeudListeS<NCProfil2D>* n = sections.GetPremier(); n; n = n->Suivant()) ajoute(n->valeur);
    return coupe ? 1 : 0;
}

NCBrutEvolueHistorique::NCBrutEvolueHistorique(NCObjetSet* brut) : m_pBrut(brut) {}

NCBrutEvolueHistorique::~NCBrutEvolueHistorique() { m_etats.Vide(); }

// The piece rule is kept. The emptied object also forces the next Affiche to build again, even for
// the same record number.
void NCBrutEvolueHistorique::Vide()
{
    m_etats.Vide();
    m_objet.Vider();
}

void NCBrutEvolueHistorique::Recalcule()
{
    if (!Recalcul) return;
    // GardeUnMorceau may have replaced the rule during earlier moves, so a recalculation starts
    // again from the largest piece.
    m_nRegle = m_nReglePrecedente = REGLE_PLUS_GRANDE;
    Recalcul(*this);
}

// Adds the state of record 0. Its single section is created before the outline is known, so each
// early return leaves a state with an empty section.
void NCBrutEvolueHistorique::Initialise(const NCRepere3D& repereAxe, float t)
{
    m_repereAxe = repereAxe;
    NCListeBrutEvolueRecord& etat = *m_etats.AjouteElement();
    etat.m_nRecord = 0;
    etat.m_sections.Vide();
    NCBrutEvolue& S = *etat.m_sections.AjouteElement();
    NCObjetElement* element = m_pBrut ? m_pBrut->GetElement(0) : nullptr;
    if (!element) return;

    NCProfilEvolue contour;
    // A stock defined by a profile supplies its outline directly; otherwise the outline is
    // computed from its collision object about the given axis.
    if (element->GetType() == NCObjetElement::TYPE_PROFIL && element->GetProfilRevolution())
        contour = *element->GetProfilRevolution();
    else if (NCObjetCol* objet = element->GetObjetCollision())
        objet->CalculerProfilRevolution(contour, repereAxe, false, false);
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne(contour.Discretise(t));
    if (!ligne || ligne->GetNombre() < 3) return;
    SimplifieContour2D(*ligne, t);
    const UINT n = ligne->GetNombre();
    // Exchanging the two coordinates mirrors the outline and reverses its winding. A
    // counter-clockwise outline is therefore read backwards, and the section ends up
    // counter-clockwise in both cases.
    const bool inverse = EstSensTrigo2D(*ligne);
    // The outline's (radius, height) become the section's (axial position, radius).
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2D& p = *ligne->Element(inverse ? n - 1 - i : i);
        *S.AjouteElement() = NCProfil2DElement(p.y, p.x);
    }
    // A later vertex within the tolerance of an earlier one is dropped; the section is then
    // closed again on its first vertex.
    for (UINT i = 0; i < S.GetNombre(); ++i) {
        UINT j = i + 1;
        // After a removal the next vertex has moved into place j, so j advances only when nothing
        // was removed.
        while (j < S.GetNombre()) {
            if (S.At(i).IsProche(S.At(j), t))
                S.SupprimeSommet(j);
            else
                ++j;
        }
    }
    if (S.GetNombre() > 0) *S.AjouteElement() = S.At(0);
    // Simplified while closed, so that the edge back to the first vertex is present, then stored
    // open like the other sections.
    S.Simplifie(t);
    Ouvre(S);
    S.CalculeAire();
}

bool NCBrutEvolueHistorique::BalayeProfil(NCBalayage& b, NCProfil2D& region) { return BalaieSection(b, region); }

// Builds the outline covered by a section moved in a straight line, by placing each vertex at the
// start or the end of the move according to the side its edge faces. A unit square at the origin
// moved from (0,0) to (2,0) has its right edge carried to x = 3 and its left edge kept at x = 0,
// giving a 3 by 1 rectangle. On a false return the region is left as it was.
bool BalaieSection(NCBalayage& b, NCProfil2D& region)
{
    const NCProfil2D* P = b.section;
    if (!P || P->GetNombre() < 3) return false;
    const float t = b.tolerance;
    NCVecteur2D u = b.fin - b.debut;
    // A move without a direction sweeps nothing and is refused here.
    if (u.Normalise() != 0) return false;
    // Cross product of the move and the edge direction, both of unit length. For a
    // counter-clockwise section it is positive on edges facing the move, which go to its end, and
    // negative on trailing ones. A parallel edge gives 0 and stays at the start.
    auto cote = [&](const NCVecteur2D& a, const NCVecteur2D& c) {
        NCVecteur2D m = c - a;
        m.Normalise();
        return m.y * u.x - m.x * u.y;
    };
    NCProfil2D R;
    auto ajoute = [&](const NCVecteur2D& p, float c) {
        const NCVecteur2D q = p + (c > 0.0f ? b.fin : b.debut);
        *R.AjouteElement() = NCProfil2DElement(q.x, q.y);
    };
    // The section repeats its first vertex at its end: the walk starts from the edge that
    // comes into the first vertex.
    const UINT n = P->GetNombre();
    NCVecteur2D a = P->At(n - 2).GetPoint();
    float precedent = cote(a, P->At(0).GetPoint());
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2D p = P->At(i).GetPoint();
        // The start point a is not advanced over a short edge, so a run of tiny edges is measured
        // from the last vertex kept and its direction stays meaningful.
        if (a.Distance(p) < t) continue;
        const float c = cote(a, p);
        // Where the side changes the vertex is placed at both ends of the move.
        if (c * precedent <= 0.0f) ajoute(a, c);
        ajoute(p, c);
        precedent = c;
        a = p;
    }
    // The loop ends on the last edge; if the first edge faces the other way, the first vertex is
    // needed at the other end of the move too.
    const float premier = cote(P->At(0).GetPoint(), P->At(1).GetPoint());
    if (premier * precedent < 0.0f) ajoute(P->At(0).GetPoint(), premier);
    // Hands the side of the last edge kept back to the caller.
    b.cote = precedent;
    R.Simplifie(t);
    if (b.ferme && R.GetNombre() >= 4) {
        NCProfil2D propre;
        try {
            // The cleaned outline replaces the swept one only if it still has at least four
            // points.
            if (SupprimeAutoIntersections(R, propre, t) && propre.GetNombre() >= 4) R = propre;
        } catch (int) {
            // A failed clean-up keeps the swept outline as it is.
        }
    }
    region = R;
    return true;
}

// Cuts the tool profile T out of the last state and appends the outcome under the given record. F
// takes the section into the frame of T, and its inverse brings the pieces back. Without a state,
// with a frame that cannot be inverted or after a failed difference it returns 0 and the history
// is unchanged. Otherwise it returns the result of the last difference made. A state is appended
// even when nothing was cut, as long as a section remains.
int NCBrutEvolueHistorique::EnleveOutil(const NCRepere3D& F, int record, const NCProfil2D& T, const NCVecteur3D&,
                                        float t)
{
    if (m_etats.GetNombre() == 0) return 0;
    NCRepere3D Fi;
    try {
        Fi = F.Inverse();
    } catch (int) {
        return 0;
    }
    NCProfil2D outil(T);
    // The part of the tool below the axis cuts the other side of the stock: its mirror.
    NCProfil2D miroir;
    // Negating y reverses the winding, so the vertices are walked backwards to keep that of the
    // tool.
    for (UINT i = T.GetNombre(); i > 0; --i) {
        NCProfil2DElement e = T.At(i - 1);
        e.y = -e.y;
        e.m_marque = 0;
        *miroir.AjouteElement() = e;
    }
    bool dessous = false;
    for (UINT i = 0; i < T.GetNombre() && !dessous; ++i) dessous = T.At(i).y < -t;

    const UINT dernier = m_etats.GetNombre() - 1;
    // The new state is built apart from the history, so a difference that throws midway leaves no
    // partial state behind.
    NCListeBrutEvolueRecord nouveau;
    nouveau.m_nRecord = record;
    int resultat = 0;
    try {
        for (NCNoeudListeS<NCBrutEvolue>* s = m_etats.Element(dernier)->m_sections.GetPremier(); s; s = s->Suivant()) {
            NCProfil2D Q = s->valeur.Fermee();
            Transforme(Q, F);
            // A stock section that itself reaches below the axis calls for the mirror as well.
            // Once set, the flag holds for the sections that follow.
            for (UINT i = 0; i < Q.GetNombre() && !dessous; ++i) dessous = Q.At(i).y < -t;
            Q.Simplifie(t);
            // The frame may have turned the section over; it is made counter-clockwise again
            // before the difference.
            if (!EstSensTrigo2D(Q)) Q.Inverse();
            if (dessous) {
                // Two passes: the tool is removed first, then its mirror from each remaining
                // piece, and only the second pass fills the new state.
                NCListeS<NCBrutEvolue> provisoire;
                DifferenceProfils(Q, outil, provisoire, t);
                for (NCNoeudListeS<NCBrutEvolue>* p = provisoire.GetPremier(); p; p = p->Suivant())
                    resultat = DifferenceProfils(p->valeur, miroir, nouveau.m_sections, t);
            } else {
                resultat = DifferenceProfils(Q, outil, nouveau.m_sections, t);
            }
        }
    } catch (int) {
        // The difference failed: the stock stays as it was before the move.
        return 0;
    }
    for (NCNoeudListeS<NCBrutEvolue>* s = nouveau.m_sections.GetPremier(); s; s = s->Suivant()) {
        Transforme(s->valeur, Fi);
        // Computed before GardeUnMorceau, whose size rules compare the areas.
        s->valeur.CalculeAire();
    }
    GardeUnMorceau(nouveau);
    if (nouveau.m_sections.GetNombre() == 0) return resultat;
    *m_etats.AjouteElement() = nouveau;
    return resultat;
}

// Reduces a state of several pieces to the one the current rule selects; a state of one piece, or
// the rule REGLE_AUCUNE, is left alone.
void NCBrutEvolueHistorique::GardeUnMorceau(NCListeBrutEvolueRecord& etat)
{
    if (m_nRegle == REGLE_AUCUNE || etat.m_sections.GetNombre() <= 1) return;
    // The opposite rule is turned into a concrete one from the previous rule: REGLE_AVANT gives
    // REGLE_APRES, the largest gives the smallest. The outcome is written to m_nRegle, so later
    // cuts follow it without resolving it again.
    if (m_nRegle == REGLE_OPPOSEE) {
        switch (m_nReglePrecedente) {
        case REGLE_AVANT: m_nRegle = REGLE_APRES; break;
        case REGLE_APRES: m_nRegle = REGLE_AVANT; break;
        case REGLE_OPPOSEE:
        case REGLE_PLUS_PETITE: m_nRegle = REGLE_PLUS_GRANDE; break;
        default: m_nRegle = REGLE_PLUS_PETITE; break;
        }
    }
    const NCBrutEvolue* garde = nullptr;
    // Starts beyond the expected values, low when the greatest is sought and high when the
    // smallest is. The comparison is strict, so the first of two equal pieces is kept.
    float meilleur = (m_nRegle == REGLE_APRES || m_nRegle == REGLE_PLUS_GRANDE) ? -1e8f : 1e8f;
    auto prend = [&](const NCBrutEvolue& s, float valeur, bool plusGrand) {
        if (plusGrand ? valeur > meilleur : valeur < meilleur) {
            meilleur = valeur;
            garde = &s;
        }
    };
    NCListeS<NCBrutEvolue>& sections = etat.m_sections;
    if (m_nRegle == REGLE_AVANT || m_nRegle == REGLE_APRES) {
        // With pieces spanning 0 to 10 and 12 to 30, REGLE_AVANT keeps the first, because 10 < 12,
        // and REGLE_APRES the second.
        const bool avant = m_nRegle == REGLE_AVANT;
        // Among the sections wholly on that side of another one, the nearest to the end.
        for (NCNoeudListeS<NCBrutEvolue>* s = sections.GetPremier(); s; s = s->Suivant()) {
            bool separe = false;
            for (NCNoeudListeS<NCBrutEvolue>* o = sections.GetPremier(); o && !separe; o = o->Suivant())
                separe = o != s && (avant ? s->valeur.GetXMax() < o->valeur.GetXMin()
                                          : s->valeur.GetXMin() > o->valeur.GetXMax());
            if (separe) prend(s->valeur, avant ? s->valeur.GetXMax() : s->valeur.GetXMin(), !avant);
        }
        // When all pieces overlap along the axis none is separate, and the one reaching furthest
        // on the wanted side is kept: for 0 to 20 and 15 to 30, REGLE_AVANT takes the first.
        if (!garde)
            for (NCNoeudListeS<NCBrutEvolue>* s = sections.GetPremier(); s; s = s->Suivant())
                prend(s->valeur, avant ? s->valeur.GetXMin() : s->valeur.GetXMax(), !avant);
    } else {
        const bool plusGrand = m_nRegle == REGLE_PLUS_GRANDE;
        for (NCNoeudListeS<NCBrutEvolue>* s = sections.GetPremier(); s; s = s->Suivant())
            prend(s->valeur, s->valeur.GetAireSignee(), plusGrand);
    }
    if (!garde) return;
    // The chosen piece lives in the list about to be emptied, so it is copied first.
    const NCBrutEvolue copie(*garde);
    sections.Vide();
    *sections.AjouteElement() = copie;
}

double NCBrutEvolueHistorique::VolumeRevolution(const NCListeBrutEvolueRecord& etat)
{
    double volume = 0.0;
    for (const NCNoeudListeS<NCBrutEvolue>* s = etat.m_sections.GetPremier(); s; s = s->Suivant()) {
        const NCBrutEvolue& S = s->valeur;
        const UINT n = NombreSansFermeture(S);
        // The first moment of a polygon about the x axis: the sum over its edges of
        // (x0 y1 - x1 y0)(y0 + y1) / 6.
        double moment = 0.0;
        for (UINT i = 0; i < n; ++i) {
            const NCProfil2DElement &a = S.At(i), &b = S.At(i + 1 == n ? 0 : i + 1);
            moment += (double(a.x) * b.y - double(b.x) * a.y) * (double(a.y) + b.y) / 6.0;
        }
        // The volume is 2 pi times the moment. A rectangle of length 10 and radius 2 has the
        // moment 20 and gives 40 pi, the volume of that cylinder. The absolute value makes the
        // winding of a section irrelevant.
        volume += 2.0 * M_PI * std::fabs(moment);
    }
    return volume;
}

// Returns the last state added whose record does not exceed the one asked for, or the first state
// when all are later. With states at 0, 5, 5 and 9, record 7 gives the second 5. The pointer
// refers to the history's own element.
NCListeBrutEvolueRecord* NCBrutEvolueHistorique::GetRecord(int record)
{
    const UINT n = m_etats.GetNombre();
    if (n == 0) return nullptr;
    NCListeBrutEvolueRecord* trouve = m_etats.Element(0);
    for (UINT i = 0; i < n; ++i) {
        NCListeBrutEvolueRecord* e = m_etats.Element(i);
        if (e->m_nRecord <= record) trouve = e;
    }
    return trouve;
}

void NCBrutEvolueHistorique::Affiche(int record, bool secteurs)
{
    m_nRecordAffiche = record;
    NCListeBrutEvolueRecord* G = GetRecord(record);
    if (!G) return;
    // Several records can fall on the same state; the object built for it is then kept.
    if (G->m_nRecord == m_nEtatConstruit && !m_objet.EstVide()) return;
    m_nEtatConstruit = G->m_nRecord;
    m_objet.Vider();
    m_objet.SetTableCouleurs(11);
    m_objet.SetCouleurIndex(0, m_pBrut ? m_pBrut->GetCouleur(0) : NCCouleur());
    // Entry 0 is the stock's own colour, and entries 1 to 10 take the palette colours 15 to 24 for
    // the values carried by the vertices.
    for (int i = 1; i <= 10; ++i) m_objet.SetCouleurIndex(i, NCCouleur::CouleurPalette(14 + i));
    m_objet.SetCercles(false);
    m_objet.SetNbMeridiens(4);
    const float tolerance = m_pBrut ? m_pBrut->GetTolerance() : 0.1f;
    const NCVecteur3D origine = m_repereAxe.GetOrigine(), axe = m_repereAxe.GetAxeZ();
    bool premier = true;
    for (NCNoeudListeS<NCBrutEvolue>* s = G->m_sections.GetPremier(); s; s = s->Suivant()) {
        const NCProfil2D section = s->valeur.Fermee();
        // The points in reverse order, (radius, axial position) again, each coloured by the
        // value of the point that follows it in the section; the first point closes it.
        NCProfil<NCVecteur2DCouleur> profil(50);
        const UINT n = section.GetNombre();
        // Exchanging the coordinates mirrors the section, and the reverse walk restores its
        // winding.
        for (UINT i = n; i > 0; --i) {
            NCVecteur2DCouleur* p = profil.AjouteElement();
            p->x = section.At(i - 1).y;
            p->y = section.At(i - 1).x;
            p->couleur = i < n ? section.At(i).m_attribut : 0;
        }
        if (premier) {
            m_objet.ConstruireRevolution(origine, axe, profil, !secteurs, tolerance);
            premier = false;
            continue;
        }
        NCObjetCol autre;
        autre.ConstruireRevolution(origine, axe, profil, !secteurs, tolerance);
        m_objet.Ajouter(autre);
    }
}

// Picks the piece with the greatest signed area in the state last asked of Affiche. The pointer
// belongs to the history and must not be used after Vide.
const NCBrutEvolue* NCBrutEvolueHistorique::GetSectionAffichee()
{
    NCListeBrutEvolueRecord* G = GetRecord(m_nRecordAffiche);
    if (!G || G->m_sections.GetNombre() == 0) return nullptr;
    const NCBrutEvolue* garde = &G->m_sections.GetPremier()->valeur;
    for (NCNoeudListeS<NCBrutEvolue>* s = G->m_sections.GetPremier(); s; s = s->Suivant())
        if (s->valeur.GetAireSignee() > garde->GetAireSignee()) garde = &s->valeur;
    return garde;
}

bool NCBrutEvolueHistorique::EcritProfil(const char* nom)
{
    const NCBrutEvolue* section = GetSectionAffichee();
    return section && section->Ecrit(nom);
}

// Tells whether a point of the tool, shifted and placed by the frame, lies in the last state of
// the stock. Each point is reduced to its height and its distance from the Z axis, signed by the
// side it is on, then tested against each section.
bool NCBrutEvolueHistorique::TestePoints(const NCVecteur2D& decalage, const NCListeTabFixe<NCVecteur3D>& points,
                                         const NCObjetGraphique& outil, const NCRepere3D& repere)
{
    const UINT nbEtats = m_etats.GetNombre();
    if (nbEtats == 0) return false;
    NCListeBrutEvolueRecord* S = m_etats.Element(nbEtats - 1);
    const NCVecteur3D Z(0, 0, 1);
    // The reference side of the axis: across the tool's Y axis, else across its first point.
    NCVecteur3D r0 = (outil.GetPosition().GetAxeY() * -1.0f).ProduitVectoriel(Z);
    NCListeTabFixe<NCVecteur3D>& liste = const_cast<NCListeTabFixe<NCVecteur3D>&>(points);
    for (UINT i = 0; i < liste.GetNombre() && r0.Norme() < 1e-4f; ++i) r0 = liste.Element(i)->ProduitVectoriel(Z);
    if (r0.Norme() < 1e-4f) return false;
    r0 *= 1.0f / r0.Norme();
    // This is the unit part of the starting vector perpendicular to Z. A tool Y axis of (0,1,0)
    // gives (0,-1,0), so a point at x = 3, y = 4 gets the radius -5.
    const NCVecteur3D reference = Z.ProduitVectoriel(r0);
    std::vector<NCProfil2D> fermees;
    for (NCNoeudListeS<NCBrutEvolue>* s = S->m_sections.GetPremier(); s; s = s->Suivant()) {
        fermees.push_back(s->valeur.Fermee());
        for (UINT i = 0; i < liste.GetNombre(); ++i) {
            // The shift is in section order: its x moves the point along Z and its y along X,
            // before the frame is applied.
            const NCVecteur3D b = repere.TransformePoint(*liste.Element(i) + NCVecteur3D(decalage.y, 0, decalage.x));
            float rayon = std::sqrt(b.x * b.x + b.y * b.y);
            // The small margin keeps points lying almost on the dividing plane at a positive
            // radius.
            if (b.ProduitScalaire(reference) < -0.01f) rayon = -rayon;
            if (fermees.back().Contient(NCVecteur2D(b.z, rayon), 0.01f)) return true;
        }
    }
    return false;
}
