#include "machine/model/NCLiaison.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/state/NCMachinePosition.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "services/messages/CMessage.h"

namespace {

// Degrees to radians: the rotation link's factor and the one of the ball and free joints.
constexpr float DegreRotation = 0.017453292f;
const float DegreRotule = static_cast<float>(3.1415927f * 0.005555555555555556);

bool Proches(const NCVecteur3D& a, const NCVecteur3D& b) { return a.EgalAvecTolerance(b, 1e-4f); }

// Number of travel limits a link of that kind keeps in the file.
int NbCoursesFichier(unsigned int type)
{
    switch (type) {
    case NCLiaison::TRANSLATION:
    case NCLiaison::ROTATION: return 1;
    case NCLiaison::ROTULE: return 3;
    case NCLiaison::FIXE:
    case NCLiaison::AUCUNE: return 0;
    default: return 6;
    }
}

} // namespace

NCLiaison::NCLiaison() : m_direction(0.0f, 0.0f, 1.0f)
{
    for (int i = 0; i < NB_DEGRES_MAX; ++i) {
        m_courseMin[i] = -1000.0f;
        m_courseMax[i] = 1000.0f;
    }
}

NCLiaison::~NCLiaison() = default;

NCLiaison& NCLiaison::operator=(const NCLiaison& autre)
{
    if (this == &autre) return *this;
    m_nType = autre.m_nType;
    m_centre = autre.m_centre;
    m_direction = autre.m_direction;
    m_repere = autre.m_repere;
    for (int i = 0; i < NB_DEGRES_MAX; ++i) {
        m_courseMin[i] = autre.m_courseMin[i];
        m_courseMax[i] = autre.m_courseMax[i];
        m_decalage[i] = autre.m_decalage[i];
    }
    return *this;
}

int NCLiaison::NbDegres(unsigned int type)
{
    switch (type) {
    case TRANSLATION:
    case ROTATION: return 1;
    case ROTULE: return 3;
    case LIBRE: return 6;
    default: return 0;
    }
}

bool NCLiaison::IsEgal(const NCLiaison& autre) const
{
    if (m_nType != autre.m_nType) return false;
    switch (m_nType) {
    case AUCUNE: return true;
    case FIXE: return m_repere.IsEgal(autre.m_repere, 1e-4f);
    case TRANSLATION: return Proches(m_direction, autre.m_direction);
    case ROTATION: {
        if (!Proches(m_direction, autre.m_direction)) return false;
        // The other centre must lie on this axis.
        const NCVecteur3D v = autre.m_centre - m_centre;
        const NCVecteur3D projete = m_centre + m_direction * v.ProduitScalaire(m_direction);
        return Proches(projete, autre.m_centre);
    }
    case ROTULE:
    case LIBRE: return Proches(m_centre, autre.m_centre);
    default: return false;
    }
}

void NCLiaison::Reinitialise()
{
    m_centre = NCVecteur3D::Nul;
    m_direction = NCVecteur3D::Nul;
    m_repere = NCRepere3D::Identite;
}

CString NCLiaison::GetNomType() const
{
    static const int numeros[6] = {2, 4, 1, 5, 6, 10};
    if (m_nType > AUCUNE) return CString();
    return GetMessage(17, 0, 1, numeros[m_nType]);
}

void NCLiaison::SetFixe(const NCRepere3D& repere)
{
    m_nType = FIXE;
    m_repere = repere;
    for (int i = 0; i < NB_DEGRES_MAX; ++i) m_courseMin[i] = m_courseMax[i] = 0.0f;
}

void NCLiaison::SetFixe(const NCMiseEnPosition& placement) { SetFixe(placement.GetRepere()); }

void NCLiaison::SetTranslation(const NCVecteur3D& direction, float min, float max)
{
    m_nType = TRANSLATION;
    m_direction = direction;
    m_direction.Normalise();
    SetCourses(0, min, max);
}

void NCLiaison::SetRotation(const NCVecteur3D& centre, const NCVecteur3D& direction, float min, float max)
{
    m_nType = ROTATION;
    m_centre = centre;
    m_direction = direction;
    m_direction.Normalise();
    SetCourses(0, min, max);
}

void NCLiaison::SetRotule(const NCVecteur3D& centre, float min0, float max0, float min1, float max1, float min2,
                          float max2)
{
    m_nType = ROTULE;
    m_centre = centre;
    SetCourses(0, min0, max0);
    SetCourses(1, min1, max1);
    SetCourses(2, min2, max2);
}

void NCLiaison::SetLibre(const NCVecteur3D& centre, const float courses[12])
{
    m_nType = LIBRE;
    m_centre = centre;
    for (int i = 0; i < NB_DEGRES_MAX; ++i) SetCourses(i, courses[2 * i], courses[2 * i + 1]);
}

void NCLiaison::NormaliseDirection()
{
    if (m_nType == TRANSLATION || m_nType == ROTATION) m_direction.Normalise();
}

NCRepere3D NCLiaison::GetRepereDefinition() const
{
    switch (m_nType) {
    case TRANSLATION:
    case ROTATION: {
        const NCMatrice33 rotation(m_direction);
        return NCRepere3D(m_nType == ROTATION ? m_centre : NCVecteur3D::Nul, rotation);
    }
    case FIXE:
    case ROTULE:
    case LIBRE: return m_repere;
    default: return NCRepere3D::Identite;
    }
}

NCRepere3D NCLiaison::GetRepere(NCMachinePosition& position, int r) const
{
    NCRepere3D repere;
    CalculeRepere(position, r, repere);
    return repere;
}

void NCLiaison::CalculeRepere(NCMachinePosition& position, int r, NCRepere3D& repere) const
{
    const int n = GetNbDegresLiberte();
    float valeurs[NB_DEGRES_MAX];
    // A link that drives no register stands at its offsets.
    for (int i = 0; i < n; ++i) {
        const float* v = r >= 0 ? position.Element(UINT(r + i)) : nullptr;
        valeurs[i] = (v ? *v : 0.0f) + m_decalage[i];
    }
    CalculeRepereValeurs(valeurs, repere);
}

void NCLiaison::CalculeRepereValeurs(const float* v, NCRepere3D& repere) const
{
    switch (m_nType) {
    case TRANSLATION:
        repere = NCRepere3D::Identite;
        repere.SetOrigine(m_direction * v[0]);
        return;
    case ROTATION: {
        repere = NCRepere3D::Identite;
        repere.SetRotationAutour(m_direction, v[0] * DegreRotation);
        // The centre stays where it is: origin = centre - centre.R.
        repere.SetOrigine(m_centre - repere.TourneVecteur(m_centre));
        return;
    }
    case FIXE: repere = m_repere; return;
    case ROTULE:
        // Computed in a frame of its own: the stored frame of the link is not touched.
        repere = NCRepere3D::Identite;
        repere.SetAnglesEuler(v[0] * DegreRotule, v[1] * DegreRotule, v[2] * DegreRotule);
        return;
    case LIBRE:
        repere = m_repere;
        repere.SetOrigine(NCVecteur3D(v[0], v[1], v[2]));
        repere.SetAnglesEuler(v[3] * DegreRotule, v[4] * DegreRotule, v[5] * DegreRotule);
        return;
    default: repere = NCRepere3D::Identite; return;
    }
}

bool NCLiaison::IsDansCourses(NCMachinePosition& position, int r) const
{
    const int n = GetNbDegresLiberte();
    for (int i = 0; i < n; ++i) {
        const float* p = r >= 0 ? position.Element(UINT(r + i)) : nullptr;
        const float v = (p ? *p : 0.0f) + m_decalage[i];
        if (!(m_courseMin[i] < v && v < m_courseMax[i])) return false;
    }
    return true;
}

void NCLiaison::Transforme(const NCRepere3D& repere)
{
    switch (m_nType) {
    case TRANSLATION: m_direction = repere.TourneVecteur(m_direction); return;
    case ROTATION:
        m_centre = repere.TransformePoint(m_centre);
        m_direction = repere.TourneVecteur(m_direction);
        return;
    case FIXE: m_repere = repere * m_repere; return;
    case ROTULE:
    case LIBRE: m_centre = repere.TransformePoint(m_centre); return;
    default: return;
    }
}

int NCLiaison::Echange(NCFile& fichier)
{
    fichier.EchangeSection("definition_liaison");
    int type = int(m_nType);
    if (fichier.EchangeEntier("Liaison_type", type) == 4) m_nType = unsigned(type);
    fichier.EchangeVecteur3D("Liaison_centre", m_centre);
    fichier.EchangeVecteur3D("Liaison_direction", m_direction);
    if (fichier.IsLecture()) m_direction.Normalise();
    fichier.EchangeRepere("Liaison_position", m_repere);
    const int n = NbCoursesFichier(m_nType);
    if (n > 0) {
        fichier.EchangeTabReels("Course min", n, m_courseMin);
        fichier.EchangeTabReels("Course max", n, m_courseMax);
    }
    fichier.SautLignes(1);
    return 4;
}
