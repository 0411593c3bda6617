/*
 * Exchanges the reference keys, then the placement through local copies filled with its current
 * values, so the same calls serve writing and reading.
 */
#include "plan/elements/NCGammeChgPosition.h"

#include "core/files/NCFile.h"

int NCGammeChgPosition::Echange(NCFile& fichier)
{
    int resultat = NCGammeReference::Echange(fichier);
    NCVecteur3D translation(m_mep.GetTranslation(0), m_mep.GetTranslation(1), m_mep.GetTranslation(2));
    // The placement changes only on a read that answers 4; otherwise its translation stays, and
    // each angle below follows the same rule.
    if (fichier.EchangeVecteur3D("mep trans", translation) == 4 && fichier.IsLecture())
        for (int i = 0; i < 3; ++i)
            m_mep.SetTranslation(i, i == 0 ? translation.x : i == 1 ? translation.y : translation.z);
    static const char* const cles[3] = {"mep rotX", "mep rotY", "mep rotZ"};
    for (int i = 0; i < 3; ++i) {
        float angle = 0.0f;
        m_mep.GetRotation(angle, i);
        if (fichier.EchangeReel(cles[i], angle) == 4 && fichier.IsLecture()) m_mep.SetRotationRadians(i, angle);
    }
    return resultat;
}
