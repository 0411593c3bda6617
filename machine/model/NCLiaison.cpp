/*
 * Turns the register values of one machine link into a motion, either as a frame of its own
 * (CalculeRepere) or composed straight onto a frame or a vector during a walk towards the root
 * (ComposeApres, TourneApres). Frames act on row vectors: rows 0 to 2 are the turned axes and row
 * 3 is the origin. A value is the register plus the link's offset, in degrees for angles. Two
 * flags kept by AnalyseRepere describe the fixed frame and must be renewed whenever that frame
 * changes, since the shortcuts depend on them.
 */
#include "machine/model/NCLiaison.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/state/NCMachinePosition.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Degrees to radians: the rotation link's factor and the one of the ball and free joints.
constexpr float DegreRotation = 0.017453292f;
const float DegreRotule = static_cast<float>(3.1415927f * 0.005555555555555556);

// One tolerance serves for points and unit directions alike, so on a direction it amounts to about
// 1e-4 radian.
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
    // LIBRE ends here, and so does a kind outside the enumeration, for which NbDegres answers 0:
    // the file still carries six pairs for it, but no register is read.
    default: return 6;
    }
}

// Register i of a link's run plus its offset: read in place, growing the position only when
// the register lies past its count; a link that drives no register stands at its offsets.
inline float ValeurRegistre(NCMachinePosition& position, int r, int i, float decalage)
{
    // The offset alone is returned, so the position is neither read nor grown.
    if (r < 0) return decalage;
    const UINT k = UINT(r + i);
    // Qualified calls: no virtual dispatch on the frame computations' path.
    if (k < position.NCTab<float>::GetNombre()) return position.GetElements()[k] + decalage;
    const float* v = position.NCMachinePosition::Element(k);
    return (v ? *v : 0.0f) + decalage;
}

// The rotation by angle (radians, right-hand rule) about the direction k, as the rows of a
// frame (a row vector v turns into v.R).
void RotationAutour(const NCVecteur3D& direction, float angle, float r[3][3])
{
    NCVecteur3D k(direction);
    const float l2 = k.x * k.x + k.y * k.y + k.z * k.z;
    // The direction is normalised on a copy, and only when its squared length is off by 1e-6 or
    // more. Written as a negated "less than", the test also sends a NaN length to Normalise.
    if (!(std::fabs(l2 - 1.0f) < 1e-6f)) k.Normalise();
    // Rodrigues' formula. For the axis (0, 0, 1) and 90 degrees, c = 0, s = 1 and t = 1: row 0 is
    // (0, 1, 0) and row 1 is (-1, 0, 0), so X turns into Y.
    const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    r[0][0] = c + t * k.x * k.x;
    r[0][1] = t * k.x * k.y + s * k.z;
    r[0][2] = t * k.x * k.z - s * k.y;
    r[1][0] = t * k.x * k.y - s * k.z;
    r[1][1] = c + t * k.y * k.y;
    r[1][2] = t * k.y * k.z + s * k.x;
    r[2][0] = t * k.x * k.z + s * k.y;
    r[2][1] = t * k.y * k.z - s * k.x;
    r[2][2] = c + t * k.z * k.z;
}

// repere followed by the rotation rot and the translation o.
inline void Enchaine(NCRepere3D& repere, const float (&rot)[3][3], const float (&o)[3])
{
    float m[4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = repere.m[i][j];
    float t[4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = m[i][0] * rot[0][j] + m[i][1] * rot[1][j] + m[i][2] * rot[2][j];
    // Only the origin row takes the translation; the other three are directions, which a
    // translation leaves alone.
    for (int j = 0; j < 3; ++j) t[3][j] += o[j];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) repere.m[i][j] = t[i][j];
}

} // namespace

// A new link has no motion, since its kind starts at AUCUNE. The wide limits of -1000 to 1000 hold
// until a setter or a file replaces them.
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
    // The two flags go with the frame they describe, so it need not be analysed again.
    m_bRepereTranslation = autre.m_bRepereTranslation;
    m_bRepereRigide = autre.m_bRepereRigide;
    for (int i = 0; i < NB_DEGRES_MAX; ++i) {
        m_courseMin[i] = autre.m_courseMin[i];
        m_courseMax[i] = autre.m_courseMax[i];
        m_decalage[i] = autre.m_decalage[i];
    }
    return *this;
}

// Fixed, absent and unknown kinds have no degree of freedom, so the loops over degrees run zero
// times for them.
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

// Compares motion only: limits and offsets are left out. Two opposite directions count as
// different, since the same register value would move them opposite ways.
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
        // For a Z axis through the origin, the centre (0, 0, 50) projects onto itself and the axes
        // are the same; (5, 0, 50) projects to (0, 0, 50) and they differ. The projection needs
        // m_direction to be of unit length.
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
    // With the identity in place, both flags become true again.
    AnalyseRepere();
}

CString NCLiaison::GetNomType() const
{
    // Indexed by the kind, so the order must follow the enumeration. AUCUNE is the last valid
    // index; anything above it gets an empty name before the table is read.
    static const int numeros[6] = {2, 4, 1, 5, 6, 10};
    if (m_nType > AUCUNE) return CString();
    return GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, numeros[m_nType]);
}

void NCLiaison::SetFixe(const NCRepere3D& repere)
{
    m_nType = FIXE;
    m_repere = repere;
    AnalyseRepere();
    // These zeros do not make IsDansCourses fail, because a fixed link has no degree to test.
    for (int i = 0; i < NB_DEGRES_MAX; ++i) m_courseMin[i] = m_courseMax[i] = 0.0f;
}

void NCLiaison::SetFixe(const NCMiseEnPosition& placement) { SetFixe(placement.GetRepere()); }

void NCLiaison::SetTranslation(const NCVecteur3D& direction, float min, float max)
{
    m_nType = TRANSLATION;
    m_direction = direction;
    // With a unit direction the register value is the distance travelled along it.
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
    // The pairs are interleaved: degree 2 takes courses[4] as its minimum and courses[5] as its
    // maximum.
    for (int i = 0; i < NB_DEGRES_MAX; ++i) SetCourses(i, courses[2 * i], courses[2 * i + 1]);
}

void NCLiaison::NormaliseDirection()
{
    // The other kinds do not move along or about m_direction, so theirs is left as it is.
    if (m_nType == TRANSLATION || m_nType == ROTATION) m_direction.Normalise();
}

NCRepere3D NCLiaison::GetRepereDefinition() const
{
    switch (m_nType) {
    case TRANSLATION:
    case ROTATION: {
        const NCMatrice33 rotation(m_direction);
        // A rotation's axis frame sits on its centre. A translation has no place of its own, so
        // its frame is put at the machine origin.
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
    // Only the first n values are filled; CalculeRepereValeurs reads no further than the degrees
    // of the link's kind.
    float valeurs[NB_DEGRES_MAX];
    for (int i = 0; i < n; ++i) valeurs[i] = ValeurRegistre(position, r, i, m_decalage[i]);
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
        float rot[3][3];
        RotationAutour(m_direction, v[0] * DegreRotation, rot);
        repere = NCRepere3D::Identite;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) repere.m[i][j] = rot[i][j];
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
    // The first three values are lengths used as they stand, the last three are angles in degrees.
    // The caller supplies all six.
    case LIBRE:
        repere = m_repere;
        repere.SetOrigine(NCVecteur3D(v[0], v[1], v[2]));
        repere.SetAnglesEuler(v[3] * DegreRotule, v[4] * DegreRotule, v[5] * DegreRotule);
        return;
    default: repere = NCRepere3D::Identite; return;
    }
}

// Must follow each change of m_repere. A stale translation flag would make ComposeApres drop a
// rotation, and a stale rigidity flag would make NCMachine::GetRepereOutil invert a deforming
// table frame by transposing it.
void NCLiaison::AnalyseRepere()
{
    const auto& m = m_repere.m;
    // The comparison is exact on purpose: even a tiny rotation sends ComposeApres through the full
    // product, so nothing is lost by the shortcut.
    m_bRepereTranslation = true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != (i == j ? 1.0f : 0.0f)) m_bRepereTranslation = false;
    m_bRepereRigide = true;
    // Rigid means that the rows have unit length and are square to each other within 1e-5. The
    // products are symmetric, so j starts at i, and a NaN fails the negated test.
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
            const float p = m[i][0] * m[j][0] + m[i][1] * m[j][1] + m[i][2] * m[j][2];
            if (!(std::fabs(p - (i == j ? 1.0f : 0.0f)) < 1e-5f)) m_bRepereRigide = false;
        }
    // A mirror such as (-1, 0, 0), (0, 1, 0), (0, 0, 1) passes the row tests, and only its
    // determinant of -1 gives it away.
    if (m_repere.Determinant() < 0.0f) m_bRepereRigide = false;
}

// Does the work of CalculeRepere followed by a product, but in place for translations, rotations
// and fixed frames, which skip the intermediate frame.
void NCLiaison::ComposeApres(NCMachinePosition& position, int r, NCRepere3D& repere) const
{
    switch (m_nType) {
    case TRANSLATION: {
        const float v = ValeurRegistre(position, r, 0, m_decalage[0]);
        // Moving the frame along the axis changes its origin only, so the three axis rows are left
        // untouched.
        repere.m[3][0] += m_direction.x * v;
        repere.m[3][1] += m_direction.y * v;
        repere.m[3][2] += m_direction.z * v;
        return;
    }
    case ROTATION: {
        float rot[3][3];
        RotationAutour(m_direction, ValeurRegistre(position, r, 0, m_decalage[0]) * DegreRotation, rot);
        const NCVecteur3D& c = m_centre;
        // The origin that keeps the centre in place, c - c.R. With the centre (10, 0, 0) and 90
        // degrees about Z, c.R is (0, 10, 0) and o is (10, -10, 0), which brings the centre back
        // to (10, 0, 0).
        const float o[3] = {c.x - (c.x * rot[0][0] + c.y * rot[1][0] + c.z * rot[2][0]),
                            c.y - (c.x * rot[0][1] + c.y * rot[1][1] + c.z * rot[2][1]),
                            c.z - (c.x * rot[0][2] + c.y * rot[1][2] + c.z * rot[2][2])};
        Enchaine(repere, rot, o);
        return;
    }
    case AUCUNE: return;
    case FIXE: {
        // Bases, tables and heads are often only moved: no rotation to compose.
        if (m_bRepereTranslation) {
            for (int j = 0; j < 3; ++j) repere.m[3][j] += m_repere.m[3][j];
            return;
        }
        const float rot[3][3] = {{m_repere.m[0][0], m_repere.m[0][1], m_repere.m[0][2]},
                                 {m_repere.m[1][0], m_repere.m[1][1], m_repere.m[1][2]},
                                 {m_repere.m[2][0], m_repere.m[2][1], m_repere.m[2][2]}};
        const float o[3] = {m_repere.m[3][0], m_repere.m[3][1], m_repere.m[3][2]};
        Enchaine(repere, rot, o);
        return;
    }
    case ROTULE:
    case LIBRE: {
        NCRepere3D lien;
        CalculeRepere(position, r, lien);
        // The right-hand operand acts first: the frame so far, then this link.
        repere = lien * repere;
        return;
    }
    default: return;
    }
}

// Only the rotation part counts for a vector, so centres and travelled distances play no role
// here, and a translation hands the vector back unchanged.
NCVecteur3D NCLiaison::TourneApres(NCMachinePosition& position, int r, const NCVecteur3D& v) const
{
    switch (m_nType) {
    case TRANSLATION:
    case AUCUNE: return v;
    case ROTATION: {
        float rot[3][3];
        RotationAutour(m_direction, ValeurRegistre(position, r, 0, m_decalage[0]) * DegreRotation, rot);
        return NCVecteur3D(v.x * rot[0][0] + v.y * rot[1][0] + v.z * rot[2][0],
                           v.x * rot[0][1] + v.y * rot[1][1] + v.z * rot[2][1],
                           v.x * rot[0][2] + v.y * rot[1][2] + v.z * rot[2][2]);
    }
    case FIXE: return m_repere.TourneVecteur(v);
    case ROTULE:
    case LIBRE: {
        NCRepere3D lien;
        CalculeRepere(position, r, lien);
        return lien.TourneVecteur(v);
    }
    default: return v;
    }
}

// The limits apply to the register plus its offset, and a value exactly on a limit is out. With
// limits 0 and 100 and an offset of 10, register 89 is inside but 90 is not. A link without
// degrees of freedom is always inside.
bool NCLiaison::IsDansCourses(NCMachinePosition& position, int r) const
{
    const int n = GetNbDegresLiberte();
    for (int i = 0; i < n; ++i) {
        const float v = ValeurRegistre(position, r, i, m_decalage[i]);
        if (!(m_courseMin[i] < v && v < m_courseMax[i])) return false;
    }
    return true;
}

void NCLiaison::Transforme(const NCRepere3D& repere)
{
    switch (m_nType) {
    // The direction is turned but not normalised again. A rigid frame keeps its length; after a
    // frame that scales, NormaliseDirection is there to restore it.
    case TRANSLATION: m_direction = repere.TourneVecteur(m_direction); return;
    case ROTATION:
        m_centre = repere.TransformePoint(m_centre);
        m_direction = repere.TourneVecteur(m_direction);
        return;
    case FIXE:
        // The given frame comes on the left, so it acts after the link's own. The flags describe
        // the old frame until they are analysed again.
        m_repere = repere * m_repere;
        AnalyseRepere();
        return;
    case ROTULE:
    case LIBRE: m_centre = repere.TransformePoint(m_centre); return;
    default: return;
    }
}

// The same calls read or write depending on the mode of the file, so their order and keys are the
// file layout. The offsets are not stored: NCMachine::AppliqueZeroMachine sets them again from the
// machine zero.
int NCLiaison::Echange(NCFile& fichier)
{
    fichier.EchangeSection("definition_liaison");
    int type = int(m_nType);
    // The kind is taken over only when the exchange reports 4; otherwise the link keeps the one it
    // had.
    if (fichier.EchangeEntier("Liaison_type", type) == 4) m_nType = unsigned(type);
    fichier.EchangeVecteur3D("Liaison_centre", m_centre);
    fichier.EchangeVecteur3D("Liaison_direction", m_direction);
    // The rest of the class counts on a unit direction, and the values in a file may have been
    // rounded.
    if (fichier.IsLecture()) m_direction.Normalise();
    fichier.EchangeRepere("Liaison_position", m_repere);
    if (fichier.IsLecture()) AnalyseRepere();
    // The number of limits depends on the kind, so the kind has to be exchanged first.
    const int n = NbCoursesFichier(m_nType);
    if (n > 0) {
        fichier.EchangeTabReels("Course min", n, m_courseMin);
        fichier.EchangeTabReels("Course max", n, m_courseMax);
    }
    fichier.SautLignes(1);
    return 4;
}
