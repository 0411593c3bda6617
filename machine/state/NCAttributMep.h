#pragma once
// Attributes of the placed objects of a process plan: stock, fixture and part. Each is
// carried by the table it is placed on and keeps its ordinal among the objects of its kind.
#include "machine/state/NCAttribut.h"

class NCObjet;
class NCObjetCol;
class NCObjetElement;

class NCAttributMep : public NCAttribut {
public:
    explicit NCAttributMep(int type = OBJET);
    NCAttributMep(const NCAttributMep& autre);
    NCAttributMep& operator=(const NCAttributMep& autre);
    // The base copy, then the global frame from the new carrier.
    void CopieEtat(const NCAttribut& autre) override;
    // Global frame = relative frame . carrier's global frame, when carried.
    bool MetAJourRepereGlobal();
    void SetRepereRelatif(const NCRepere3D& repere);
    int GetOrdinal() const { return m_nOrdinal; }
    void SetOrdinal(int ordinal) { m_nOrdinal = ordinal; }

private:
    int m_nOrdinal = 0;
};

class NCAttributBrut : public NCAttributMep {
public:
    NCAttributBrut();
    NCAttributBrut(const NCAttributBrut& autre);
    ~NCAttributBrut() override;
    // The base assignment and the stock and display objects; the collision object stays.
    NCAttributBrut& operator=(const NCAttributBrut& autre);
    // The display object.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }
    NCObjetGraphique* GetAffichage() const { return m_pAffichage; }

private:
    NCObjet* m_pObjet = nullptr;
    NCObjetGraphique* m_pAffichage = nullptr;
    NCObjetCol* m_pObjetCol = nullptr;
};

class NCAttributBride : public NCAttributMep {
public:
    NCAttributBride();
    NCAttributBride(const NCAttributBride& autre);
    NCAttributBride& operator=(const NCAttributBride& autre);
    // The fixture object.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjet* objet);
    NCObjet* GetObjet() const { return m_pObjet; }

private:
    NCObjet* m_pObjet = nullptr;
};

class NCAttributPiece : public NCAttributMep {
public:
    NCAttributPiece();
    NCAttributPiece(const NCAttributPiece& autre);
    NCAttributPiece& operator=(const NCAttributPiece& autre);
    // The displayed collision object of the part.
    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void SetObjet(NCObjetElement* objet) { m_pObjet = objet; }
    NCObjetElement* GetObjet() const { return m_pObjet; }

private:
    NCObjetElement* m_pObjet = nullptr;
};
