#pragma once
// The plan's tolerances: those of rough, semi-finishing and finishing tools and the mould
// precision, and the toolpath filter switch. The defaults are the user's default
// tolerances when the object is made; the preference file keeps one of the same keys.
class NCFile;

class NCGammeTolerance {
public:
    NCGammeTolerance();

    // "TolOutilEbauche", "TolOutilSemiFinition", "TolOutilFinition", "TolDellow" and
    // "filtre_traj" in the file's current chapter; a missing key leaves its value.
    void Echange(NCFile& fichier);

    float m_fEbauche;
    float m_fSemiFinition;
    float m_fFinition;
    float m_fDellow;
    bool m_bFiltreTrajectoire = true;
};
