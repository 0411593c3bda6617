/*
 * Keeps the placement of a static part in step with the common tool data through exchange,
 * comparison and copy, and gives access to its rotations axis by axis. A rotation change is read
 * from the placement, validated, written back, and followed by ConstruitProfil, which derived
 * kinds can override.
 */
#include "tools/model/NCOutilStatic.h"

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"

NCOutilStatic::NCOutilStatic() { m_nTypeTolerance = 5; }

int NCOutilStatic::Echange(NCFileListe* fichier)
{
    NCOutil::Echange(fichier);
    float orientation = 0.0f;
    if (fichier->IsLecture() && EchangeReelFini(*fichier, "m_orientation", orientation) == 4) {
        // The older angle is in radians and is converted to degrees here, 1.5708 giving about 90;
        // the placement's own keys are then not read.
        m_miseEnPosition.SetRotation(2, orientation * 57.295776f);
        return 4;
    }
    m_miseEnPosition.Echange(*fichier);
    return 4;
}

bool NCOutilStatic::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilStatic*>(autre);
    return o && NCOutil::IsEgal(autre) && m_miseEnPosition == o->m_miseEnPosition;
}

void NCOutilStatic::Copie(const NCOutil* autre)
{
    NCOutil::Copie(autre);
    if (const auto* o = dynamic_cast<const NCOutilStatic*>(autre)) m_miseEnPosition = o->m_miseEnPosition;
}

NCRepere3D NCOutilStatic::RotationAxe(int axe, float angle, const NCVecteur3D& origine)
{
    NCRepere3D repere(origine);
    repere.SetRotationAxe(axe, NCAngle(angle));
    return repere;
}

float NCOutilStatic::GetRotation(int axe) const
{
    float angle = 0.0f;
    m_miseEnPosition.GetRotation(angle, axe);
    return angle;
}

bool NCOutilStatic::SetRotation(int axe, float radians)
{
    // The rotation lives inside the placement, not in a float member, so the validated setter
    // works on a local copy that is stored only once accepted.
    float angle = GetRotation(axe);
    if (!SetReel(angle, radians)) return false;
    m_miseEnPosition.SetRotationRadians(axe, angle);
    ConstruitProfil();
    return true;
}
