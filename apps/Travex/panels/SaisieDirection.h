#pragma once
// The direction input shared by the floor and repetition dialogs: three values in edits 1028,
// 1031 and 1034, read either as three rotation angles in degrees (angle mode) or as a vector
// (direction mode), with their spins, the invert button, the six main-axis buttons and the
// edge pick that gives a vector.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

class CDataExchange;
class CWnd;

namespace travex {

class SaisieDirection {
public:
    enum {
        IDC_AIDE = 1027,
        IDC_V1 = 1028,
        IDC_V2 = 1031,
        IDC_V3 = 1034,
        IDC_SPIN1 = 1109,
        IDC_SPIN3 = 1111,
        IDC_INVERSE = 1118,
        IDC_PIQUE_ARETE = 6004,
        IDC_ANGLE = 1264,
        IDC_DIRECTION = 1265,
    };

    // moinsX: the first of the -X, -Y, -Z buttons; plusX: the first of +X, +Y, +Z.
    SaisieDirection(CWnd& dialogue, int moinsX, int plusX);

    void Echange(CDataExchange* pDX);
    // The captions of the angle and vector mode buttons.
    void EcritLibelles();
    void ModeAngle();
    void ModeDirection();
    bool IsAngle() const { return m_bAngle; }
    float GetPas() const { return m_bAngle ? 10.0f : 0.1f; }
    float* GetValeurs() { return m_valeurs; }
    void SetValeurs(const NCVecteur3D& v);
    // Every value folded into (-360, 360).
    void ReduitAngles();
    // The invert and main-axis buttons; false for another command.
    bool Commande(int id);
    // A spin of the three values: the step added (up) or taken (down); false for another
    // notification.
    bool Spin(long lParam);
    // Angle mode: the frame of the three rotations; direction mode: a frame whose Z axis is
    // the normalised vector (X for a null one). Origin 0.
    NCRepere3D GetRepere() const;
    NCVecteur3D GetDirection() const { return GetRepere().GetAxeZ(); }
    // The values shown for a frame: its angles in degrees, or its Z axis.
    void AfficheRepere(const NCRepere3D& repere);

private:
    CWnd& m_dialogue;
    int m_nMoinsX;
    int m_nPlusX;
    bool m_bAngle = true;
    float m_valeurs[3] = {0, 0, 1};
};

} // namespace travex
