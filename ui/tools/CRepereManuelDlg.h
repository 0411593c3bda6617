#pragma once
// The manual reference frame of a CAD model: origin, three rotations in degrees and the
// symmetry. OK stores them into the model, which then takes its manual frame; Cancel changes
// nothing.
#include "core/geometry/NCVecteur3D.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"

class NCPiece;

class CRepereManuelDlg : public CDialog {
public:
    enum {
        IDD = 1132,
        IDC_SYMETRIE = 1133,
        IDC_ORIGINE_X = 1141,
        IDC_ORIGINE_Y = 1142,
        IDC_ORIGINE_Z = 1143,
        IDC_ROTATION_X = 1144,
        IDC_ROTATION_Y = 1145,
        IDC_ROTATION_Z = 1146
    };

    CRepereManuelDlg(NCPiece* piece, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    NCPiece* m_pPiece;
    NCVecteur3D m_origine;
    float m_rotations[3] = {0.0f, 0.0f, 0.0f};
    int m_nSymetrie = 0;
    NCBoutonsOkAnnuler m_boutons;
};
