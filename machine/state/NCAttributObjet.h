#pragma once
// Attribute of an object placed into a state during the simulation (tool paths, measures,
// the machine zero, cut planes, the view reference point, lights, collision markers, objects
// drawn at their carrier). Its display object is either owned (copies into an owning
// attribute duplicate it) or shared.
#include "machine/state/NCAttributMep.h"

class NCEtatObjet;

class NCAttributObjet : public NCAttributMep {
public:
    // Kinds of placed objects.
    enum {
        TRAJECTOIRE = 7,
        MESURES = 8,
        ZERO_MACHINE = 9,
        PLANS_COUPE = 10,
        POINT_REFERENCE = 11,
        LUMIERE = 12,
        MARQUE_COLLISION = 15,
        OBJET_PORTE = 16
    };

    NCAttributObjet();
    NCAttributObjet(const NCAttributObjet& autre);
    NCAttributObjet(int type, NCObjetGraphique* objet);
    ~NCAttributObjet() override;
    // The base assignment, then the other's display object taken in this attribute's own
    // ownership mode.
    NCAttributObjet& operator=(const NCAttributObjet& autre);
    void CopieEtat(const NCAttribut& autre) override;

    // With ownership, the display object becomes a copy of the given one (its own kept when
    // it is given itself); without, the given one is shared. possede is the mode afterwards.
    void SetObjet(NCObjetGraphique* objet, bool possede);
    NCObjetGraphique* GetObjetGraphique() const override { return m_pObjet; }
    bool IsPossedeObjet() const { return m_bPossede; }
    // Gives up the display object without deleting it: the caller takes it over.
    NCObjetGraphique* LibereObjet()
    {
        NCObjetGraphique* objet = m_pObjet;
        m_pObjet = nullptr;
        m_bPossede = false;
        return objet;
    }
    NCEtatObjet* GetTable() const { return m_pTable; }
    void SetTable(NCEtatObjet* table) { m_pTable = table; }

    // A light's box is the cube about the origin through its object's farthest coordinate.
    bool GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global) override;

protected:
    NCObjetGraphique* GetObjetDessin() override { return m_pObjet; }

private:
    bool m_bPossede = false;
    NCObjetGraphique* m_pObjet = nullptr;
    NCEtatObjet* m_pTable = nullptr;
};
