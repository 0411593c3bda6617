/*
 * Converts a placement between stored angles plus a translation and a frame, in two rotation
 * orders that must not be mixed. GetRepereXYZ reads back what SetRepere stored, and GetRepere what
 * SetRepereZYX stored; the same angles read through the other getter generally give another
 * orientation. An explicit frame, once set, takes precedence over the angles in both getters. A
 * manual step either yields a frame of its own or adds its amount to one stored angle or
 * coordinate.
 */
#include "scene/objects/NCMiseEnPosition.h"

#include <cmath>

#include "core/files/EchangesStricts.h"
#include "core/files/NCFile.h"
#include "core/geometry/ErreursRepere.h"
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCMatrice33.h"

namespace {

const float DEGRE = 0.017453292f;
const float PI = NCAngle::Pi;

// Rotation of the angle (radians) about X (0), Y (1) or Z (any other index).
NCMatrice33 RotationAxe(int axe, float angle)
{
    NCMatrice33 r;
    r.SetRotationAxe(axe, angle);
    return r;
}

} // namespace

NCMiseEnPosition::NCMiseEnPosition() = default;

NCMiseEnPosition::~NCMiseEnPosition() = default;

bool NCMiseEnPosition::operator==(const NCMiseEnPosition& autre) const
{
    return m_rotation[0] == autre.m_rotation[0] && m_rotation[1] == autre.m_rotation[1] &&
           m_rotation[2] == autre.m_rotation[2] && m_translation.x == autre.m_translation.x &&
           m_translation.y == autre.m_translation.y && m_translation.z == autre.m_translation.z &&
           m_nTable == autre.m_nTable && m_nMachine == autre.m_nMachine;
}

// Adds angle by angle and coordinate by coordinate, which is not a composition of the two frames.
// The result has table and machine numbers 0 and no explicit frame.
NCMiseEnPosition NCMiseEnPosition::operator+(const NCMiseEnPosition& autre) const
{
    NCMiseEnPosition r;
    for (int i = 0; i < 3; ++i) r.m_rotation[i] = m_rotation[i] + autre.m_rotation[i];
    r.m_translation = m_translation + autre.m_translation;
    return r;
}

NCMiseEnPosition NCMiseEnPosition::operator-(const NCMiseEnPosition& autre) const
{
    NCMiseEnPosition r;
    for (int i = 0; i < 3; ++i) r.m_rotation[i] = m_rotation[i] - autre.m_rotation[i];
    r.m_translation = m_translation - autre.m_translation;
    return r;
}

// An index outside 0 to 2 leaves angle as it was, so the caller gives it a value beforehand.
void NCMiseEnPosition::GetRotation(float& angle, int i) const
{
    if (i >= 0 && i < 3) angle = m_rotation[i];
}

void NCMiseEnPosition::SetRotation(int i, float degres)
{
    if (i >= 0 && i < 3) m_rotation[i] = degres * DEGRE;
}

void NCMiseEnPosition::SetRotationRadians(int i, float radians)
{
    if (i >= 0 && i < 3) m_rotation[i] = radians;
}

float NCMiseEnPosition::GetTranslation(int i) const
{
    if (i == 0) return m_translation.x;
    if (i == 1) return m_translation.y;
    if (i == 2) return m_translation.z;
    return 0.0f;
}

void NCMiseEnPosition::SetTranslation(int i, float valeur)
{
    if (i == 0) m_translation.x = valeur;
    if (i == 1) m_translation.y = valeur;
    if (i == 2) m_translation.z = valeur;
}

void NCMiseEnPosition::GetNumeros(int& table, int& machine) const
{
    table = m_nTable;
    machine = m_nMachine;
}

void NCMiseEnPosition::SetNumeros(int table, int machine)
{
    m_nTable = table;
    m_nMachine = machine;
}

void NCMiseEnPosition::SetRepereExplicite(NCRepere3D repere)
{
    m_bRepereExplicite = 1;
    m_repereExplicite = repere;
}

NCRepere3D NCMiseEnPosition::GetRepere() const
{
    if (m_bRepereExplicite) return m_repereExplicite;
    const NCMatrice33 r = RotationAxe(2, m_rotation[2]) * RotationAxe(1, m_rotation[1]) * RotationAxe(0, m_rotation[0]);
    return NCRepere3D(m_translation, r);
}

NCRepere3D NCMiseEnPosition::GetRepereXYZ() const
{
    if (m_bRepereExplicite) return m_repereExplicite;
    const NCMatrice33 r = RotationAxe(0, m_rotation[0]) * RotationAxe(1, m_rotation[1]) * RotationAxe(2, m_rotation[2]);
    return NCRepere3D(m_translation, r);
}

void NCMiseEnPosition::SetRepere(const NCRepere3D& repere)
{
    if (!repere.IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    // A sine within 1e-5 of 1 means an angle within about 0.26 degree of 90. There the cosine is
    // too small to divide by, and a rounding overshoot such as 1.000001 would make asin return
    // NaN.
    const float e = 1e-5f;
    const auto& m = repere.m;
    const float c = m[0][2];
    // With Y at -90 degrees, X and Z turn about the same line and the matrix gives only their sum;
    // at +90 it gives Z - X. The Z angle already stored is kept and X takes the rest.
    if (std::fabs(c - 1.0f) < e) {
        m_rotation[1] = -PI / 2.0f;
        m_rotation[0] = std::atan2(m[2][1], m[2][0]) - m_rotation[2] + PI;
    } else if (std::fabs(c + 1.0f) < e) {
        m_rotation[1] = PI / 2.0f;
        m_rotation[0] = m_rotation[2] - std::atan2(m[2][1], m[2][0]);
    } else {
        // asin keeps Y between -90 and 90 degrees, so k is positive and the divisions don't change
        // the quadrant atan2 finds.
        m_rotation[1] = std::asin(-c);
        const float k = std::cos(m_rotation[1]);
        m_rotation[0] = std::atan2(m[1][2] / k, m[2][2] / k);
        m_rotation[2] = std::atan2(m[0][1] / k, m[0][0] / k);
    }
    m_translation = repere.GetOrigine();
}

// SetRepere tests the frame before it writes anything, so the catch still holds a default
// placement. Z is 0 in it, and that is the value kept when Y is at 90 degrees either way.
NCMiseEnPosition NCMiseEnPosition::DepuisRepere(const NCRepere3D& repere)
{
    NCMiseEnPosition mep;
    try {
        mep.SetRepere(repere);
        for (int i = 0; i < 3; ++i) mep.SetTranslation(i, repere.m[3][i]);
    } catch (int) {
        mep.SetRepereExplicite(repere);
    }
    return mep;
}

void NCMiseEnPosition::SetRepereZYX(const NCRepere3D& repere)
{
    if (!repere.IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    const float e = 1e-5f;
    const auto& m = repere.m;
    const float c = m[2][0];
    // Here X is the angle kept and Z takes the rest, the reverse of SetRepere, so the result
    // depends on the X angle stored before the call.
    if (std::fabs(c - 1.0f) < e) {
        m_rotation[1] = PI / 2.0f;
        m_rotation[2] = std::atan2(m[1][2], m[1][1]) - m_rotation[0];
    } else if (std::fabs(c + 1.0f) < e) {
        m_rotation[1] = -PI / 2.0f;
        m_rotation[2] = m_rotation[0] + std::atan2(-m[1][2], m[1][1]);
    } else {
        m_rotation[1] = std::asin(c);
        const float k = std::cos(m_rotation[1]);
        m_rotation[2] = std::atan2(-m[1][0] / k, m[0][0] / k);
        m_rotation[0] = std::atan2(-m[2][1] / k, m[2][2] / k);
    }
    m_translation = repere.GetOrigine();
}

// The angles are exchanged in radians. The two numbers pass through unsigned and come back by
// cast, so -1 survives the round trip; each changes only when its own exchange answers 4.
int NCMiseEnPosition::Echange(NCFile& fichier)
{
    // A figure that is not a finite number would place the object nowhere: it is reported.
    EchangeVecteur3DStrict(fichier, "mep trans", m_translation);
    EchangeReelStrict(fichier, "mep rotX", m_rotation[0]);
    EchangeReelStrict(fichier, "mep rotY", m_rotation[1]);
    EchangeReelStrict(fichier, "mep rotZ", m_rotation[2]);
    unsigned int table = unsigned(m_nTable);
    unsigned int machine = unsigned(m_nMachine);
    if (fichier.EchangeNonSigne("Numero Table", table) == 4) m_nTable = int(table);
    if (fichier.EchangeNonSigne("Numero Machine", machine) == 4) m_nMachine = int(machine);
    return 4;
}

void NCPasDeplacement::GetRepere(NCRepere3D& repere, float valeur) const
{
    repere = NCRepere3D();
    if (m_bRotation) {
        if (m_nAxe >= 0 && m_nAxe < 3) {
            repere = NCRepere3D(NCVecteur3D(), RotationAxe(m_nAxe, valeur * DEGRE));
        }
        return;
    }
    NCVecteur3D origine;
    origine.SetAxe(m_nAxe, valeur);
    repere.SetOrigine(origine);
}

void NCPasDeplacement::Applique(NCMiseEnPosition& mep, float valeur) const
{
    if (m_bRotation) {
        if (m_nAxe < 0 || m_nAxe > 2) return;
        float angle = 0.0f;
        mep.GetRotation(angle, m_nAxe);
        mep.SetRotationRadians(m_nAxe, angle + valeur * DEGRE);
        return;
    }
    if (m_nAxe < 0 || m_nAxe > 2) return;
    mep.SetTranslation(m_nAxe, mep.GetTranslation(m_nAxe) + valeur);
}
