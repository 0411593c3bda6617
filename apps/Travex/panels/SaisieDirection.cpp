/*
 * Edits an orientation held in three numbers, which are either angles in degrees about X, Y and Z
 * or the components of a direction vector. m_bAngle tells which reading applies; changing mode
 * swaps labels and visible buttons but does not convert the numbers. The class works on controls
 * of the dialog it is given, and that dialog forwards its data exchange, button and spin events.
 * Commande and Spin alter just the stored values, so the caller reads the fields before them and
 * writes them after. GetRepere turns the numbers into a frame, and AfficheRepere does the reverse.
 */
#include "apps/Travex/panels/SaisieDirection.h"

#include <cmath>

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/geometry/NCMatrice33.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWnd.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// The dialog is kept by reference and must outlive this object. Both ids are the first of three in
// X, Y, Z order.
SaisieDirection::SaisieDirection(CWnd& dialogue, int moinsX, int plusX)
    : m_dialogue(dialogue), m_nMoinsX(moinsX), m_nPlusX(plusX)
{
}

void SaisieDirection::EcritLibelles()
{
    EcritTextes(m_dialogue, {{IDC_ANGLE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                              MsgEntiteDetails::ANGLES},
                             {IDC_DIRECTION, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                              MsgEntiteDetails::VECTEUR}});
}

void SaisieDirection::Echange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_V1, m_valeurs[0]);
    DDX_Text(pDX, IDC_V2, m_valeurs[1]);
    DDX_Text(pDX, IDC_V3, m_valeurs[2]);
}

void SaisieDirection::ModeAngle()
{
    m_bAngle = true;
    CocheControle(m_dialogue, IDC_ANGLE, true);
    CocheControle(m_dialogue, IDC_DIRECTION, false);
    MontreControles(m_dialogue, {1232, 1234, 1236, IDC_AIDE}, true);
    EcritTextes(
        m_dialogue,
        {{1232, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_X},
         {1234, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_Y},
         {1236, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_Z},
         {IDC_AIDE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
          MsgEntiteDetails::ROTATIONS_DEGRES_AUTOUR_X}});
    // Reversing, edge picking and the six axis buttons make sense for a vector only, so angle mode
    // hides them.
    MontreControles(
        m_dialogue,
        {IDC_INVERSE, IDC_PIQUE_ARETE, m_nMoinsX, m_nMoinsX + 1, m_nMoinsX + 2, m_nPlusX, m_nPlusX + 1, m_nPlusX + 2},
        false);
}

void SaisieDirection::ModeDirection()
{
    m_bAngle = false;
    CocheControle(m_dialogue, IDC_ANGLE, false);
    CocheControle(m_dialogue, IDC_DIRECTION, true);
    MontreControles(m_dialogue, {1232, 1234, 1236, IDC_AIDE}, false);
    MontreControles(
        m_dialogue,
        {IDC_INVERSE, IDC_PIQUE_ARETE, m_nMoinsX, m_nMoinsX + 1, m_nMoinsX + 2, m_nPlusX, m_nPlusX + 1, m_nPlusX + 2},
        true);
    EcritTextes(
        m_dialogue,
        {{IDC_INVERSE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::INVERSER},
         {IDC_PIQUE_ARETE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
          MsgEntiteDetails::ARETE},
         {m_nPlusX, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_X},
         {m_nPlusX + 1, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_Y},
         {m_nPlusX + 2, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_Z},
         {m_nMoinsX, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::MOINS_X},
         {m_nMoinsX + 1, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
          MsgEntiteDetails::MOINS_Y},
         {m_nMoinsX + 2, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
          MsgEntiteDetails::MOINS_Z}});
}

void SaisieDirection::SetValeurs(const NCVecteur3D& v)
{
    m_valeurs[0] = v.x;
    m_valeurs[1] = v.y;
    m_valeurs[2] = v.z;
}

// Does not look at the mode: with a vector in the fields its components would be reduced as if
// they were angles.
void SaisieDirection::ReduitAngles()
{
    for (float& v : m_valeurs) v = ReduitAngle(v);
}

bool SaisieDirection::Commande(int id)
{
    if (id == IDC_INVERSE) {
        // Turns the vector around: (0, 0, 1) becomes (0, 0, -1).
        for (float& v : m_valeurs) v = -v;
        return true;
    }
    for (int k = 0; k < 3; ++k) {
        if (id != m_nMoinsX + k && id != m_nPlusX + k) continue;
        NCVecteur3D axe;
        (k == 0 ? axe.x : k == 1 ? axe.y : axe.z) = id == m_nMoinsX + k ? -1.0f : 1.0f;
        SetValeurs(axe);
        return true;
    }
    return false;
}

bool SaisieDirection::Spin(long lParam)
{
    const int spin = IdSpin(LPARAM(lParam));
    // False lets the dialog try the spin as one of its own. The three ids must be consecutive, as
    // the offset from the first picks the value.
    if (spin < IDC_SPIN1 || spin > IDC_SPIN3) return false;
    m_valeurs[spin - IDC_SPIN1] += PasSpin(LPARAM(lParam), GetPas());
    return true;
}

NCRepere3D SaisieDirection::GetRepere() const
{
    if (m_bAngle) {
        NCMiseEnPosition placement;
        for (int i = 0; i < 3; ++i) placement.SetRotationRadians(i, m_valeurs[i] * RADIANS);
        NCRepere3D repere = placement.GetRepere();
        // The result carries an orientation alone, so its origin is cleared.
        repere.SetOrigine(NCVecteur3D());
        return repere;
    }
    NCVecteur3D v(m_valeurs[0], m_valeurs[1], m_valeurs[2]);
    // The copy is normalised, not the stored values: (0, 0, 2) stays in the fields and gives the
    // same frame as (0, 0, 1).
    v.Normalise();
    NCMatrice33 rotation;
    rotation.SetDirection(v);
    NCRepere3D repere;
    repere.SetRotation(rotation);
    return repere;
}

void SaisieDirection::AfficheRepere(const NCRepere3D& repere)
{
    if (m_bAngle) {
        NCMiseEnPosition placement;
        try {
            // A frame that cannot be turned into angles throws an int; the display then goes on
            // with what the placement holds.
            placement.SetRepereZYX(repere);
        } catch (int) {
        }
        // The file keeps the frame, not the angles: recomputed, a typed 10 comes back as
        // 9.999994. An angle is shown to a thousandth of a degree, the precision it is typed to.
        for (int i = 0; i < 3; ++i) {
            float a = 0;
            placement.GetRotation(a, i);
            // Adding 0.0f turns a negative zero into a plain one: -0.0002 rounds to -0 and would
            // otherwise show its sign.
            m_valeurs[i] = float(std::round(double(a * DEGRES) * 1000.0) / 1000.0) + 0.0f;
        }
    } else {
        // The direction is the frame's Z axis, so a turn of the frame about that axis is not
        // shown.
        SetValeurs(repere.GetAxeZ());
    }
}

} // namespace travex
