/*
 * Wraps another curve and passes evaluation, bounds, sampling, junction search and reversal on to
 * it. Without a curve the answers are neutral: bounds 0 to 0, two points, no junction, and an
 * output point left as it was. The ownership flag set with the curve decides whether the
 * destructor, or a later replacement, deletes it.
 */
#include "geometry/models/curves/NCCourbe3D.h"

NCCourbe3D::~NCCourbe3D()
{
    if (m_bProprietaire) delete m_pCourbe;
}

void NCCourbe3D::SetCourbe(NCCourbe* courbe, bool proprietaire)
{
    // Passing the same pointer again changes just the ownership flag; without this test the curve
    // would be deleted and then kept.
    if (m_bProprietaire && m_pCourbe != courbe) delete m_pCourbe;
    m_pCourbe = courbe;
    m_bProprietaire = proprietaire ? 1 : 0;
}

void NCCourbe3D::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    if (m_pCourbe) m_pCourbe->CalculePoint(t, point, tangente);
}

void NCCourbe3D::GetBornes(float bornes[2])
{
    if (m_pCourbe) {
        m_pCourbe->GetBornes(bornes);
        return;
    }
    bornes[0] = bornes[1] = 0.0f;
}

unsigned int NCCourbe3D::GetNombrePoints(float tolerance, float* estimation)
{
    if (m_pCourbe) return m_pCourbe->GetNombrePoints(tolerance, estimation);
    if (estimation) *estimation = 0.0f;
    return 2;
}

int NCCourbe3D::GetRaccord(float a, float b, float* t) { return m_pCourbe ? m_pCourbe->GetRaccord(a, b, t) : 0; }

void NCCourbe3D::Inverse()
{
    if (m_pCourbe) m_pCourbe->Inverse();
}

void NCCourbe3D::CalculeBoite3D()
{
    m_Boite.RAZ();
    unsigned int n = GetNombrePoints(0.1f, nullptr);
    // The loop divides by n - 1, so fewer than two samples would divide by zero.
    if (n < 2) n = 2;
    float b[2] = {0.0f, 0.0f};
    GetBornes(b);
    for (unsigned int i = 0; i < n; ++i) {
        NCVecteur3D p;
        CalculePoint(b[0] + (b[1] - b[0]) * float(i) / float(n - 1), p, nullptr);
        m_Boite.Ajoute(p);
    }
}
