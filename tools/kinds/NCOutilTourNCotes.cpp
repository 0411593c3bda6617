/*
 * Draws a regular polygon insert from a side length and a side count. The count fixes the type
 * code through SetTypeSelonCotes, and GetAngleSommet then answers from that code, not from the
 * count. ConstruitProfil walks round the polygon to find its corners and centre, then hands them
 * to ConstruitPlaquette with the inherited nose radius.
 */
#include "tools/kinds/NCOutilTourNCotes.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
// A side count read from a file is not trusted to size the outline: beyond this the insert
// is a circle for every purpose.
constexpr unsigned int COTES_MAX = 1000;
} // namespace

// Only the count is set here; the type code that GetAngleSommet relies on comes from
// SetTypeSelonCotes or from reading a file.
NCOutilTourNCotes::NCOutilTourNCotes(unsigned int nombreCotes) : m_nNombreCotes(nombreCotes) {}

int NCOutilTourNCotes::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fCote);
    fichier->EchangeNonSigne("nb_cotes", m_nNombreCotes);
    if (fichier->IsLecture()) SetTypeSelonCotes();
    return 4;
}

void NCOutilTourNCotes::SetTypeSelonCotes()
{
    switch (m_nNombreCotes) {
    case 3: m_nType = 15; break;
    case 4: m_nType = 14; break;
    case 5: m_nType = 25; break;
    case 6: m_nType = 28; break;
    case 8: m_nType = 24; break;
    // Other counts, such as 7, leave the type code as it was.
    default: break;
    }
}

bool NCOutilTourNCotes::IsValide() const { return 2.0f * m_fRayonBout < m_fCote && m_nNombreCotes >= 3; }

bool NCOutilTourNCotes::ConstruitProfil()
{
    // Limits only the drawing: 0 is drawn with 3 sides and 5000 with 1000, while the stored count
    // stays unchanged.
    const unsigned int n = m_nNombreCotes < 3 ? 3 : (m_nNombreCotes > COTES_MAX ? COTES_MAX : m_nNombreCotes);
    const float pas = 2.0f * PI / float(n);
    std::vector<NCVecteur2D> coins;
    NCVecteur2D coin(0.0f, 0.0f);
    NCVecteur2D cote(m_fCote, 0.0f);
    // Adds the current corner, steps along one side, then turns the side by pas. For 4 sides of 20
    // this gives (0,0), (20,0), (20,20), (0,20); n turns make a full circle, so the outline closes
    // by itself.
    for (unsigned int k = 0; k < n; ++k) {
        coins.push_back(coin);
        coin += cote;
        const float c = std::cos(pas), s = std::sin(pas);
        cote = NCVecteur2D(cote.x * c - cote.y * s, cote.y * c + cote.x * s);
    }
    const float demi = m_fCote / 2.0f;
    // The first side lies on the x axis, so the centre is above its middle at the inscribed
    // radius: (10, 10) for a square of side 20, and y of about 5.77 for a triangle.
    const NCVecteur2D centre(demi, demi * std::tan(PI / 2.0f - PI / float(n)));
    ConstruitPlaquette(coins, m_fRayonBout, centre, centre);
    return true;
}

void NCOutilTourNCotes::InitDefaut()
{
    NCOutilTournage::InitDefaut();
    m_fCote = 20.0f;
}

bool NCOutilTourNCotes::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourNCotes*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_fCote == o->m_fCote && m_nNombreCotes == o->m_nNombreCotes;
}

void NCOutilTourNCotes::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourNCotes*>(autre);
    if (!o) return;
    m_fCote = o->m_fCote;
    m_nNombreCotes = o->m_nNombreCotes;
}

NCAngle NCOutilTourNCotes::GetAngleSommet() const
{
    // Interior angles, (n - 2) * 180 / n: 108 degrees for 5 sides.
    switch (m_nType) {
    case 14: return NCAngle(PI / 2.0f);
    case 15: return NCAngle(PI / 3.0f);
    case 24: return NCAngle(135.0f * PI / 180.0f);
    case 25: return NCAngle(108.0f * PI / 180.0f);
    case 28: return NCAngle(120.0f * PI / 180.0f);
    default: return NCAngle(0.0f);
    }
}

void NCOutilTourNCotes::SetPlaquette(float, float cote, float rayonBout)
{
    m_fCote = cote;
    m_fRayonBout = rayonBout;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilTourNCotes::GetPlaquette(float& angle, float& cote, float& rayonBout) const
{
    // This is the turn between sides, 72 degrees for 5 sides, not the interior angle. A count of 0
    // is replaced by 1 to avoid dividing by zero.
    angle = 2.0f * PI / float(m_nNombreCotes == 0 ? 1 : m_nNombreCotes);
    cote = m_fCote;
    rayonBout = m_fRayonBout;
}
