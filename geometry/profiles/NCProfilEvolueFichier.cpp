// The profile file (".ncp"): attach keys in the "Version" chapter, one chapter an element.
#include "core/files/NCFileChapitre.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
const char* const kChapitreElement = "element vecteur";
}

int NCVecteur2DEvolue::Echange(NCFile& f)
{
    if (f.IsEcriture()) {
        f.EchangeEntier("type", m_type);
        f.EchangeEntier("coupant", coupant);
        if (m_type == 0) {
            f.EchangeVecteur2D("point", m_point);
            return 4;
        }
        unsigned direction = unsigned(m_arc.direction);
        f.EchangeArc2D("arc", m_arc.center, m_arc.start, m_arc.end, direction);
        return 4;
    }
    unsigned type = unsigned(m_type);
    if (f.EchangeNonSigne("type", type) != 4) f.EchangeNonSigne("m_type", type);
    m_type = int(type);
    f.EchangeEntier("coupant", coupant);
    if (m_type == 0) {
        if (EchangeVecteur2DFini(f, "point", m_point) != 4) EchangeVecteur2DFini(f, "m_point", m_point);
        return 4;
    }
    for (const char* prefixe : {"arc", "m_arc"}) {
        const CString base(prefixe);
        unsigned direction = unsigned(m_arc.direction);
        int trouves = 0;
        trouves += EchangeVecteur2DFini(f, base + " center", m_arc.center) == 4;
        trouves += EchangeVecteur2DFini(f, base + " start", m_arc.start) == 4;
        trouves += EchangeVecteur2DFini(f, base + " end", m_arc.end) == 4;
        trouves += f.EchangeNonSigne(base + " direction", direction) == 4;
        m_arc.direction = int(direction);
        if (trouves > 0) break;
    }
    return 4;
}

int NCProfilEvolue::EchangeEnTete()
{
    NCFile& f = *this;
    EchangeReelFini(f, "m_point_accroche0", m_point_accroche0);
    EchangeReelFini(f, "m_point_accroche1", m_point_accroche1);
    EchangeReelFini(f, "m_point_elastique_y", m_point_elastique_y);
    return 4;
}

int NCProfilEvolue::EchangeElements(NCFileChapitre* chapitre)
{
    if (IsEcriture()) {
        const UINT n = GetNombre();
        for (UINT i = 0; i < n; ++i) {
            SautLignes(2);
            EchangeSection(kChapitreElement);
            At(i).Echange(*this);
        }
        return 4;
    }
    // Foreign chapters count as handled, so that such files still load cleanly.
    if (!IsLecture() || !chapitre || chapitre->GetNom().CompareNoCase(kChapitreElement) != 0) return 4;
    NCVecteur2DEvolue e;
    e.Echange(*this);
    AjouteElement(e);
    return 4;
}
