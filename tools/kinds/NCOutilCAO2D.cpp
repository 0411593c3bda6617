/*
 * Turns a drawing, point file or profile file into the (radius, height) outline of a revolved
 * tool. SetNomFichier empties the part and calls ConstruitProfil, which prepares the model and
 * picks a reader by its format. For a plain drawing, ConstruitProfilCouches runs PasseCouches over
 * the cutting layers and then the other ones, gathers flat segments and has the profile compute
 * their envelope. The heights are derived from the finished outline, and GetDimensions relies on
 * them. Changing the axis or the layer lists does not rebuild anything by itself.
 */
#include "tools/kinds/NCOutilCAO2D.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/kinds/CNcprofilDoc.h"
#include "tools/kinds/OutilsCAO.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Falls back to 4, height along +Z, as long as no preferences are loaded.
int AxeParDefaut() { return PreferencesCourantes ? PreferencesCourantes->m_nDirectionOutilCAO2D : 4; }

// "<cle> taille" then "<cle> <i>" an element; reading empties the list first and caps the
// count. 0 when the count key is missing.
int EchangeListeEntiers(NCFileListe& fichier, const char* cle, NCListeTabFixe<int>& liste, unsigned int maximum)
{
    // When writing, the count comes from the list; when reading it starts at 0 and the file
    // supplies it.
    unsigned int nombre = fichier.IsLecture() ? 0 : liste.GetNombre();
    if (fichier.IsLecture()) liste.RAZ();
    CString cleTaille;
    cleTaille.Format("%s taille", cle);
    // 4 is the success answer. The list was emptied above, so a missing count leaves it empty when
    // reading.
    if (fichier.EchangeNonSigne(cleTaille, nombre) != 4) return 0;
    // Bounds the loop against an absurd count read from a file.
    if (nombre > maximum) nombre = maximum;
    int resultat = 4;
    for (unsigned int i = 0; i < nombre; ++i) {
        CString cleElement;
        cleElement.Format("%s %d", cle, int(i));
        // Reading appends a slot and fills it; writing goes through the existing element, so one
        // call serves both directions.
        int* element = fichier.IsLecture() ? liste.AjouteElement() : liste.Element(i);
        resultat = fichier.EchangeEntier(cleElement, *element);
    }
    return resultat;
}

// (radius, height) of a drawing point about the axis code; (0, 0) for an unknown code.
NCVecteur2D Projette(const NCVecteur3D& p, int axe)
{
    float rayon = 0.0f, hauteur = 0.0f;
    // Codes go in pairs, one pair per axis: 0 and 1 for X, 2 and 3 for Y, 4 and 5 for Z. The
    // radius is the distance to that axis and so is never negative.
    switch (axe) {
    case 0:
    case 1: rayon = std::hypot(p.y, p.z), hauteur = p.x; break;
    case 2:
    case 3: rayon = std::hypot(p.x, p.z), hauteur = p.y; break;
    case 4:
    case 5: rayon = std::hypot(p.x, p.y), hauteur = p.z; break;
    default: return NCVecteur2D(0.0f, 0.0f);
    }
    // An odd code looks down the same axis the other way. The point (3, 4, 10) gives (5, 10) with
    // code 4 and (5, -10) with code 5.
    return NCVecteur2D(rayon, axe % 2 == 1 ? -hauteur : hauteur);
}

// The two coordinates across the axis.
void Travers(const NCVecteur3D& p, int axe, float& a, float& b)
{
    // Unlike Projette, this keeps the signs, which PasseCouches needs to tell whether a polyline
    // surrounds the axis or merely lies beside it.
    if (axe <= 1) {
        a = p.y;
        b = p.z;
    } else if (axe <= 3) {
        a = p.x;
        b = p.z;
    } else {
        a = p.x;
        b = p.y;
    }
}

void AjouteSegment(NCListeTabFixe<NCSegment2D>& segments, const NCVecteur3D& a, const NCVecteur3D& b, int axe,
                   unsigned char coupant)
{
    NCSegment2D s(Projette(a, axe), Projette(b, axe), coupant);
    s.Oriente();
    // An edge whose two ends share radius and height projects to a point, as the chords of a
    // circle around the axis do. Such segments are dropped here.
    if (s.m_p0.Distance(s.m_p1) <= 0.001f) return;
    *segments.AjouteElement() = s;
}

} // namespace

NCOutilCAO2D::NCOutilCAO2D()
{
    m_nType = 11;
    m_nAxe = AxeParDefaut();
    SetTypeTolerance(5);
}

int NCOutilCAO2D::Echange(NCFileListe* fichier)
{
    NCOutilDessinCAO::Echange(fichier);
    // The results of these exchanges are not looked at: a record without layer keys loads with
    // empty lists and the method still answers 4.
    EchangeListeEntiers(*fichier, "layers coupants", m_couchesCoupantes, 1000000);
    EchangeListeEntiers(*fichier, "layers non coupants", m_couchesNonCoupantes, 1000000);
    fichier->EchangeEntier("Axe de definition", m_nAxe);
    return 4;
}

// Resets the sizes and the axis only; the file name and the layer lists keep their values.
void NCOutilCAO2D::InitDefaut()
{
    m_fLongueurTotale = 100.0f;
    m_fHauteurBas = m_fHauteurHaut = 0.0f;
    m_nAxe = AxeParDefaut();
}

bool NCOutilCAO2D::ConstruitProfil()
{
    // The pointer is cleared together with the delete because the preparation below can return
    // early, and it must not be left on a released profile.
    delete m_pProfil;
    m_pProfil = nullptr;
    if (!PrepareModeleCAO2D(*this, *m_pPiece, Dossier(), m_sNomFichier)) return false;
    const CString chemin = m_pPiece->GetNomFichier();
    // Only the point file reader and the layer reader report through this flag. Formats 21 and 22
    // are judged by the height check on the box further down.
    bool lu = true;
    switch (m_pPiece->GetFormat()) {
    case 14: lu = LitFichierPointsOutil(chemin, *NouveauProfil(), true); break;
    case 21: {
        CNcprofilDoc document;
        document.LitFichier(chemin);
        document.CalculeProfil();
        document.Exporte(*NouveauProfil(), 1);
        break;
    }
    case 22: NouveauProfil()->Charge(chemin); break;
    default: lu = ConstruitProfilCouches(); break;
    }
    // The attach points are written even after a failed read, so a profile object has to exist
    // here.
    NCProfilEvolue* profil = m_pProfil ? m_pProfil : NouveauProfil();
    if (!lu) {
        m_fHauteurBas = m_fHauteurHaut = 0.0f;
        profil->m_point_accroche0 = profil->m_point_accroche1 = 0.0f;
        return false;
    }
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    m_fHauteurBas = min.y;
    m_fHauteurHaut = max.y;
    bool resultat = true;
    // A box less than 0.0001 high, or with its ends inverted, counts as no outline. The heights
    // return to 0, but the attach points are still taken from the profile.
    if (m_fHauteurBas + 0.0001f > m_fHauteurHaut) {
        m_fHauteurBas = m_fHauteurHaut = 0.0f;
        resultat = false;
    }
    // These two lines replace the attach points set by ConstruitProfilCouches: the upper one is
    // the top of the outline, except for ROLE_Attachement where it is 0.
    profil->m_point_accroche1 = m_nRole == ROLE_Attachement ? 0.0f : profil->GetYMax();
    profil->m_point_accroche0 = profil->GetYMin();
    return resultat;
}

bool NCOutilCAO2D::PasseCouches(const NCListeTabFixe<int>& couches, unsigned char coupant,
                                NCListeTabFixe<NCSegment2D>& segments)
{
    // The selection is held by the part, so the layers of the previous pass must be cleared or
    // they would be mixed into this one.
    m_pPiece->DeselectionneCouches();
    for (UINT i = 0; i < couches.GetNombre(); ++i) m_pPiece->SelectionneCouche(ElementDe(couches, i));
    NCObjetCol objet;
    m_pPiece->ConstruitFilaireSelection(objet);
    NCListeFilPoint* contour = objet.GetContour();
    if (!contour || contour->GetNombre() == 0) return false;
    bool avecPoints = false;
    bool enCours = false;
    NCVecteur3D premier, dernier;
    // Inverted bounds, so that the first point met sets all four.
    float amin = 1e8f, amax = -1e8f, bmin = 1e8f, bmax = -1e8f;
    auto boite = [&](const NCVecteur3D& p) {
        float a = 0.0f, b = 0.0f;
        Travers(p, m_nAxe, a, b);
        amin = std::fmin(amin, a);
        amax = std::fmax(amax, a);
        bmin = std::fmin(bmin, b);
        bmax = std::fmax(bmax, b);
    };
    // A closed polyline around the axis is closed on the axis from its last point.
    auto examine = [&]() {
        // Nothing to do before the first polyline, nor for one whose ends are 0.1 or more apart,
        // which counts as open.
        if (!enCours || premier.Distance(dernier) >= 0.1f) return;
        // The box must reach at least 0.1 on both sides of the axis in both directions. A circle
        // of radius 5 about the axis spans -5 to 5 and passes; one of radius 2 centred 10 away
        // starts at 8 and is skipped.
        if (amin > -0.1f || amax < 0.1f || bmin > -0.1f || bmax < 0.1f) return;
        // A circle of radius 5 at height 12 adds the segment (5, 12) to (0, 12). Its own chords
        // project to points and are dropped by AjouteSegment, so this segment is all it brings to
        // the outline.
        const NCVecteur2D fin = Projette(dernier, m_nAxe);
        NCSegment2D s(fin, NCVecteur2D(0.0f, fin.y), coupant);
        *segments.AjouteElement() = s;
    };
    ParcourtPolylignes(
        *contour,
        [&](const NCVecteur3D& p) {
            // The polyline just ended is examined before its end points and box are overwritten by
            // the new one.
            examine();
            premier = dernier = p;
            amin = bmin = 1e8f;
            amax = bmax = -1e8f;
            boite(premier);
            enCours = true;
            avecPoints = true;
        },
        [&](const NCVecteur3D& a, const NCVecteur3D& b) {
            AjouteSegment(segments, a, b, m_nAxe, coupant);
            dernier = b;
            boite(dernier);
        });
    // The last polyline of the pass is examined too.
    examine();
    // True as soon as one polyline has started, even if all its segments were too short to keep.
    return avecPoints;
}

bool NCOutilCAO2D::ConstruitProfilCouches()
{
    NCListeTabFixe<NCSegment2D> segments(100);
    // When the cutting layers give no points, the edges of the whole body are used instead, all
    // marked as cutting.
    if (!PasseCouches(m_couchesCoupantes, 1, segments)) {
        NCObjetCol corps;
        m_pPiece->ConstruitObjet(corps, true);
        ParcourtAretesFaces(
            corps, [&](const NCVecteur3D& a, const NCVecteur3D& b) { AjouteSegment(segments, a, b, m_nAxe, 1); });
    }
    // The answer is ignored, since a drawing without non-cutting lines is acceptable. This pass
    // also runs after the fallback above.
    PasseCouches(m_couchesNonCoupantes, 0, segments);
    NCProfilEvolue* profil = NouveauProfil();
    profil->CalculeEnveloppePleine(segments);
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    if (profil->GetNombre() < 2 || max.x - min.x < 0.0001f || max.y - min.y < 0.0001f) return false;
    profil->m_point_accroche0 = 0.0f;
    profil->m_point_accroche1 = profil->GetYMax();
    return true;
}

void NCOutilCAO2D::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    // GetProfilOutil cannot be called on a const object, hence the cast.
    const NCProfilEvolue* profil = const_cast<NCOutilCAO2D*>(this)->GetProfilOutil();
    if (!profil || profil->GetNombre() == 0) {
        longueurTotale = 120.0f;
        longueurCoupe = 100.0f;
        rayon = 20.0f;
        return;
    }
    NCVecteur2D min, max;
    profil->GetBoiteNonCoupant(min, max);
    longueurTotale = m_fHauteurHaut - m_fHauteurBas;
    longueurCoupe = max.y - min.y;
    rayon = max.x;
}

bool NCOutilCAO2D::SetNomFichier(const CString& nom)
{
    // The same name returns true without a rebuild, whatever the last build gave.
    if (nom == m_sNomFichier) return true;
    m_sNomFichier = nom;
    // Drops the former drawing, so that its entities do not serve for the new name.
    m_pPiece->Vide();
    const bool resultat = ConstruitProfil();
    // After a failed build the total length keeps its previous value.
    if (resultat) {
        SetLongueurTotale(m_fHauteurHaut - m_fHauteurBas, true);
        if (m_pElement) m_pElement->CalculeLongueurSousBroche();
    }
    // Set even on failure, because the stored name has already changed.
    m_bModifie = true;
    return resultat;
}

bool NCOutilCAO2D::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilCAO2D*>(autre);
    if (!o || !NCOutilDessinCAO::IsEgal(autre) || m_nAxe != o->m_nAxe) return false;
    // Layers are compared in order: the lists 1, 2 and 2, 1 are different.
    auto memes = [](const NCListeTabFixe<int>& a, const NCListeTabFixe<int>& b) {
        if (a.GetNombre() != b.GetNombre()) return false;
        for (UINT i = 0; i < a.GetNombre(); ++i)
            if (ElementDe(a, i) != ElementDe(b, i)) return false;
        return true;
    };
    return memes(m_couchesCoupantes, o->m_couchesCoupantes) && memes(m_couchesNonCoupantes, o->m_couchesNonCoupantes);
}

void NCOutilCAO2D::Copie(const NCOutil* autre)
{
    NCOutilDessinCAO::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilCAO2D*>(autre);
    // Copying onto itself must stop here, since emptying the lists below would empty the source as
    // well.
    if (!o || o == this) return;
    m_fHauteurBas = o->m_fHauteurBas;
    m_fHauteurHaut = o->m_fHauteurHaut;
    m_nAxe = o->m_nAxe;
    // A copy takes the other's layers in place of its own (appending kept the old ones too).
    m_couchesCoupantes.Vide();
    m_couchesNonCoupantes.Vide();
    for (UINT i = 0; i < o->m_couchesCoupantes.GetNombre(); ++i)
        *m_couchesCoupantes.AjouteElement() = ElementDe(o->m_couchesCoupantes, i);
    for (UINT i = 0; i < o->m_couchesNonCoupantes.GetNombre(); ++i)
        *m_couchesNonCoupantes.AjouteElement() = ElementDe(o->m_couchesNonCoupantes, i);
}
