#pragma once
// The turning insert shape sub-dialogs: a drawing of the insert with edit boxes laid on the
// dimensions they stand for, written into the host's current turning tool through its
// guarded stores. The turning definition page shows the one of the tool's type. The rhombic
// and parallelogram inserts add an editable list of their usual angles.
#include <vector>

#include "ui/tools/CFormeDlg.h"

// The polygonal inserts: square, triangle, octagon, pentagon and hexagon share the class and
// differ only by their dialog (drawing and places of the boxes); the sides follow the type.
class CTourTriangleDlg : public CFormeDlg {
public:
    enum {
        IDD_CARRE = 20518,
        IDD_TRIANGLE = 20521,
        IDD_OCTOGONE = 20522,
        IDD_PENTAGONE = 20523,
        IDD_HEXAGONE = 20526,
        IDC_TAILLE = 2232,
        IDC_RAYON_BOUT = 2233
    };
    explicit CTourTriangleDlg(UINT idd);
};

// The round insert: its diameter; the nose radius follows as half of it.
class CTourRondDlg : public CFormeDlg {
public:
    enum { IDD = 20520, IDC_DIAMETRE = 2232 };
    CTourRondDlg();
};

// An insert with an angle at its nose, chosen from a list or typed (degrees); a typed angle
// outside 0..180 falls back to the list's first entry.
class CTourAngleDlg : public CFormeDlg {
public:
    CTourAngleDlg(UINT idd, bool (*accepte)(const NCOutil&), std::vector<Champ> champs, int idAngle,
                  std::vector<const char*> angles, Champ angle);

    BOOL OnInitDialog() override;
    void MetAJour() override;
    // Selects the list entry that reads as the tool's angle, or else puts the angle in the
    // edit part with no entry selected; then the refresh.
    void SelectionneAngle();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EcritSuite(NCOutil& outil) override;

private:
    void MontreAngle(const NCOutil& outil);

    int m_nIdAngle;
    std::vector<const char*> m_angles;
    Champ m_angle;
};

// The rhombic insert: edge, nose radius, angle.
class CTourLosangeDlg : public CTourAngleDlg {
public:
    enum { IDD = 20524, IDC_COTE = 2232, IDC_RAYON_BOUT = 2233, IDC_ANGLE = 2938 };
    CTourLosangeDlg();
};

// The parallelogram insert: first and second edges, nose radius, angle.
class CTourParalleloDlg : public CTourAngleDlg {
public:
    enum { IDD = 20525, IDC_COTE1 = 2232, IDC_COTE2 = 2235, IDC_RAYON_BOUT = 2233, IDC_ANGLE = 2941 };
    CTourParalleloDlg();
};
