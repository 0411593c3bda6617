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
    const char* cleType = "type";
    if (f.EchangeNonSigne(cleType, type) != 4 && f.EchangeNonSigne("m_type", type) == 4) cleType = "m_type";
    m_type = int(type);
    f.EchangeEntier("coupant", coupant);
    if (m_type == 0) {
        if (EchangeVecteur2DFini(f, "point", m_point, true) != 4) EchangeVecteur2DFini(f, "m_point", m_point, true);
        return 4;
    }
    int trouves = 0;
    for (const char* prefixe : {"arc", "m_arc"}) {
        const CString base(prefixe);
        unsigned direction = unsigned(m_arc.direction);
        trouves += EchangeVecteur2DFini(f, base + " center", m_arc.center, true) == 4;
        trouves += EchangeVecteur2DFini(f, base + " start", m_arc.start, true) == 4;
        trouves += EchangeVecteur2DFini(f, base + " end", m_arc.end, true) == 4;
        trouves += f.EchangeNonSigne(base + " direction", direction) == 4;
        m_arc.direction = int(direction);
        if (trouves > 0) break;
    }
    // A type that is neither a point nor an arc is taken as an arc; without any arc key its
    // geometry is unknown, and a point at the origin would stand in for it.
    if (trouves == 0 && m_type != 1) {
        CString texte;
        texte.Format("element type %d is neither a point (0) nor an arc (1), and the chapter gives no arc", m_type);
        f.SignaleErreurLecture(cleType, texte);
    }
    return 4;
}

int NCProfilEvolue::EchangeEnTete()
{
    NCFile& f = *this;
    EchangeReelFini(f, "m_point_accroche0", m_point_accroche0, true);
    EchangeReelFini(f, "m_point_accroche1", m_point_accroche1, true);
    EchangeReelFini(f, "m_point_elastique_y", m_point_elastique_y, true);
    return 4;
}

int NCProfilEvolue::Charge(const CString& nom)
{
    const UINT avant = GetNombre();
    const float accroches[3] = {m_point_accroche0, m_point_accroche1, m_point_elastique_y};
    int statut = NCFileListe::Charge(nom);
    if (statut == STATUT_Charge && !GetErreursLecture().empty()) statut = STATUT_Valeurs;
    if (statut == STATUT_Valeurs) {
        // A file read with values that cannot be right changes nothing of the profile.
        while (GetNombre() > avant) SupprimeElement(GetNombre() - 1);
        m_point_accroche0 = accroches[0];
        m_point_accroche1 = accroches[1];
        m_point_elastique_y = accroches[2];
    }
    return statut;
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
