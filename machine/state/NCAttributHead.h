#pragma once
// Attribute of a spindle head in a state: which head is current for its channel and the tool
// assembly mounted on it (referred to, not owned).
#include "machine/state/NCAttribut.h"

class NCOutilLibElement;
class NCObjetRevol;

class NCAttributHead : public NCAttribut {
public:
    NCAttributHead();
    NCAttributHead(const NCAttributHead& autre);
    ~NCAttributHead() override;
    NCAttributHead& operator=(const NCAttributHead& autre);
    void CopieEtat(const NCAttribut& autre) override;

    // Stores the tool reference (number, present flag, holder) and the assembly; 1 with an
    // assembly, else 0. (The head does not follow the assembly's display properties yet: the
    // tool classes sit above the machine states.)
    int SetOutil(int reference, unsigned char present, int reference2, NCOutilLibElement* outil);

    bool IsTeteCourante() const { return m_bTeteCourante; }
    void SetTeteCourante(bool courante) { m_bTeteCourante = courante; }
    int GetReferenceOutil() const { return m_nReference; }
    unsigned char GetPresenceOutil() const { return m_bPresent; }
    int GetReferenceOutil2() const { return m_nReference2; }
    NCOutilLibElement* GetOutil() const { return m_pOutil; }
    int GetCanal() const { return m_nCanal; }
    void SetCanal(int canal) { m_nCanal = canal; }
    bool IsTeteMaitre() const { return m_bTeteMaitre; }
    void SetTeteMaitre(bool maitre) { m_bTeteMaitre = maitre; }

private:
    bool m_bTeteCourante = true;
    int m_nReference = 0;
    unsigned char m_bPresent = 0;
    int m_nReference2 = 0;
    NCOutilLibElement* m_pOutil = nullptr;
    int m_nCanal = 0;
    NCObjetRevol* m_pObjetRevol = nullptr;
    bool m_bTeteMaitre = false;
};
