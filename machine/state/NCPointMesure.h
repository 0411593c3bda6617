#pragma once
// One point picked with the scene's measure tool, as the picking fills it and the measures
// read it: how a second point is found, the snap, the object hit and the point's frame (origin
// the point, Z axis the surface normal) both in global coordinates and relative to the
// object, so that a measure follows its object when it moves; the ends of a snapped edge, the
// second point, the record whose cut made the picked surface, and a circle's normal.
#include <cstdint>

#include "core/geometry/NCRepere3D.h"

class NCAttribut;

class NCPointMesure {
public:
    // Second-point rules: none, a second hit through the body against the normal, one along
    // the normal, the target object's own pick from the first point, and the first hit only,
    // found when it names an element.
    enum { SECOND_AUCUN = 0, SECOND_CONTRE_NORMALE = 1, SECOND_NORMALE = 2, SECOND_PROJECTION = 3, SECOND_ELEMENT = 5 };
    // Objects to pick (m_nSelection): stock, machine element, part, tool path, fixture,
    // spindle head, and whatever carries the selection name under the mouse.
    enum {
        CHOIX_BRUT = 0,
        CHOIX_ENTITE = 1,
        CHOIX_PIECE = 2,
        CHOIX_TRAJECTOIRE = 3,
        CHOIX_BRIDE = 4,
        CHOIX_TETE = 5,
        CHOIX_NOMME = 6
    };

    NCPointMesure(int regle = 0, int selection = 0, int accrochage = 0, bool drapeauAccrochage = false,
                  NCAttribut* cible = nullptr);
    void Set(int regle, int selection, int accrochage, bool drapeauAccrochage, NCAttribut* cible);

    // The object and the first point: the frame at the point with its Z axis along the normal,
    // and the frame relative to the object; nothing when the object is null.
    void SetPremierPoint(NCAttribut* objet, const NCVecteur3D& point, const NCVecteur3D& normale, bool trouve);
    // The second point, relative to the object already stored; nothing without one.
    void SetSecondPoint(const NCVecteur3D& point, const NCVecteur3D& normale, bool trouve);
    // The origins of the edge ends' frames; nothing without an object.
    void SetExtremites(const NCVecteur3D& a, const NCVecteur3D& b);
    // A global frame relative to the object: Inverse(object's global frame) x frame.
    NCRepere3D Relatif(const NCRepere3D& global) const;

    int m_nRegle = 0;
    int m_nSelection = 0;
    int m_nAccrochage = 0;
    bool m_bAccrochage = false;
    NCAttribut* m_pCible = nullptr;
    bool m_bTrouve = false;
    NCAttribut* m_pObjet = nullptr;
    NCRepere3D m_premierRelatif;
    NCRepere3D m_premierGlobal;
    int32_t m_nElement = 0;
    // The second value of the hit (the edge pick's variant).
    int32_t m_nValeur = 0;
    float m_fDistance = 100000000.0f;
    NCRepere3D m_extremite1Relatif;
    NCRepere3D m_extremite1Global;
    NCRepere3D m_extremite2Relatif;
    NCRepere3D m_extremite2Global;
    int32_t m_nRecord = 0;
    NCRepere3D m_secondRelatif;
    NCRepere3D m_secondGlobal;
    bool m_bCercle = false;
    NCVecteur3D m_normaleCercle;
    // The hit was taken on a stock's collision geometry; its normal in global coordinates.
    bool m_bCollision = false;
    NCVecteur3D m_normale;
};
