/*
 * Holds the data shared by turning inserts and turns a list of corners into a rounded outline
 * around the nose centre. Validated changes end in ConstruitProfil, where a kind can call
 * ConstruitPlaquette to replace the own profile and set the reference vector that GetDecalage
 * returns. Orientation is applied while the outline is built, so a new angle shows only after a
 * rebuild.
 */
#include "tools/model/NCOutilTournage.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"
#include "geometry/profiles/ValeursFinies.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTournage::NCOutilTournage() { m_nFamille = FAMILLE_Tournage; }

int NCOutilTournage::Echange(NCFileListe* fichier)
{
    NCOutil::Echange(fichier);
    EchangeReelFini(*fichier, "epaisseur", m_fEpaisseur);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    EchangeAngleFini(*fichier, "orientation", m_fOrientation);
    EchangeAngleFini(*fichier, "m_depouille", m_fDepouille);
    fichier->EchangeNonSigne("itn", m_nItn);
    fichier->EchangeBooleen("vue inverse", m_bVueInverse);
    EchangeAngleFini(*fichier, "capto_x", m_fCaptoX);
    EchangeAngleFini(*fichier, "capto_z", m_fCaptoZ);
    return 4;
}

// Clearance, coupling angles and the reference vector keep their current values.
void NCOutilTournage::InitDefaut()
{
    m_fEpaisseur = 3.0f;
    m_fRayonBout = 3.0f;
    m_fOrientation = 0.0f;
    m_nItn = 0;
    m_bVueInverse = false;
}

bool NCOutilTournage::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTournage*>(autre);
    return o && NCOutil::IsEgal(autre) && m_fEpaisseur == o->m_fEpaisseur && m_fRayonBout == o->m_fRayonBout &&
           m_fOrientation == o->m_fOrientation && m_fDepouille == o->m_fDepouille && m_nItn == o->m_nItn &&
           m_bVueInverse == o->m_bVueInverse && m_fCaptoX == o->m_fCaptoX && m_fCaptoZ == o->m_fCaptoZ;
}

void NCOutilTournage::Copie(const NCOutil* autre)
{
    NCOutil::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTournage*>(autre);
    if (!o) return;
    m_fEpaisseur = o->m_fEpaisseur;
    m_fRayonBout = o->m_fRayonBout;
    m_fOrientation = o->m_fOrientation;
    m_fDepouille = o->m_fDepouille;
    m_nItn = o->m_nItn;
    m_bVueInverse = o->m_bVueInverse;
    m_fCaptoX = o->m_fCaptoX;
    m_fCaptoZ = o->m_fCaptoZ;
    // The reference vector is copied although IsEgal ignores it: it is a result of building the
    // outline, and nothing here rebuilds the copy.
    m_vReference = o->m_vReference;
}

void NCOutilTournage::AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, float sens,
                                int coupant)
{
    if (debut.x == fin.x && debut.y == fin.y) return;
    if (!m_pProfil) NouveauProfil();
    m_pProfil->AjouteArc(centre, debut, fin, sens != 0.0f ? 1 : 0, coupant);
}

bool NCOutilTournage::SetItn(unsigned int itn)
{
    int valeur = int(m_nItn);
    if (!SetEntier(valeur, int(itn))) return false;
    m_nItn = unsigned(valeur);
    ConstruitProfil();
    // Besides the rebuild, a new code also marks the attached library element as modified, which
    // ChangeValeur does not do.
    if (m_pElement) m_pElement->SetModifie(true);
    return true;
}

NCVecteur3D NCOutilTournage::GetVecteurNez() const
{
    static const int SIGNES[9][2] = {{0, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Codes above 8 lie outside the table and give a zero vector, as code 0 does. Code 3 with a
    // nose radius of 0.8 gives (-0.8, 0, -0.8).
    if (m_nItn > 8) return NCVecteur3D(0.0f, 0.0f, 0.0f);
    return NCVecteur3D(SIGNES[m_nItn][0] * m_fRayonBout, 0.0f, SIGNES[m_nItn][1] * m_fRayonBout);
}

// Needs at least one corner, since the first fillet serves as the nose and becomes the origin.
void NCOutilTournage::ConstruitPlaquette(const std::vector<NCVecteur2D>& coins, float rayon, const NCVecteur2D& centre,
                                         const NCVecteur2D& test)
{
    const size_t n = coins.size();
    std::vector<NCVecteur2DEvolue::Arc> conges(n);
    for (size_t k = 0; k < n; ++k) {
        NCVecteur2DEvolue e;
        NCVecteur2DEvolue::Arc& c = conges[k];
        if (!NCVecteur2DEvolue::SetConge(e, coins[k], coins[(k + 1) % n], coins[(k + n - 1) % n], rayon)) {
            // A corner that cannot be rounded becomes an arc of no length: AjouteArc skips it
            // below, and the sharp corner point alone remains.
            c.start = c.end = c.center = coins[k];
        } else {
            c = e.m_arc;
            // The centre moves a little further into the insert, left of the chord.
            const NCVecteur2D corde = c.end - c.start;
            const float l = corde.Norme();
            if (l > 0.0f) c.center += NCVecteur2D(-corde.y, corde.x) * (0.01f / l);
        }
    }
    NouveauProfil();
    // The outline starts and ends in the middle of the first side, so the seam falls on a straight
    // edge. With fillets leaving (1, 0) and (9, 0) on that side, the seam is at (5, 0).
    const NCVecteur2D milieu = (conges[0].end + conges[n > 1 ? 1 : 0].start) * 0.5f;
    AjoutePoint(milieu.x, milieu.y, 0);
    for (size_t i = 1; i <= n; ++i) {
        // The modulo puts the nose last: four corners are visited as 1, 2, 3, 0, which leads back
        // to the first side.
        const NCVecteur2DEvolue::Arc& c = conges[i % n];
        AjoutePoint(c.start.x, c.start.y, 0);
        AjouteArc(c.center, c.start, c.end, 0.0f, 0);
    }
    AjoutePoint(milieu.x, milieu.y, 0);
    const NCVecteur2D c0 = conges[0].center;
    // The move must come before the rotation, so that the insert turns about its nose centre, here
    // the slightly shifted one.
    m_pProfil->Translate(-c0);
    m_pProfil->Tourne(NCAngle(m_fOrientation));

    // Cleared first, so a short `test` leaves no vector from an earlier build.
    m_vReference.Set(0.0f, 0.0f, 0.0f);
    if (test.Norme() <= 0.001f) return;
    const float x = centre.x - c0.x;
    const float z = centre.y - c0.y;
    const float co = std::cos(m_fOrientation), si = std::sin(m_fOrientation);
    // The centre's offset from the nose is turned by the same angle as the outline: an offset of
    // (3, 1) at 90 degrees gives x = -1 and z = 3.
    m_vReference.Set(x * co - z * si, 0.0f, z * co + x * si);
}

// Sides 10 and 5 at 90 degrees give (0, 0), (10, 0), (10, 5), (0, 5). With positive sides, the
// angle, in radians, must lie between 0 and pi for the counter-clockwise order ConstruitPlaquette
// expects.
std::vector<NCVecteur2D> NCOutilTournage::CoinsParallelogramme(float a, float b, float angle)
{
    const NCVecteur2D oblique(b * std::cos(angle), b * std::sin(angle));
    return {NCVecteur2D(0.0f, 0.0f), NCVecteur2D(a, 0.0f), NCVecteur2D(a, 0.0f) + oblique, oblique};
}
