#pragma once
// Attribute of a machine element in a state. Its two values are the motor state and the
// second motor value that the motor records put back.
#include "machine/state/NCAttribut.h"

class NCObjetRevol;

class NCAttributEntite : public NCAttribut {
public:
    NCAttributEntite();
    NCAttributEntite(const NCAttributEntite& autre);
    ~NCAttributEntite() override;
    // The base assignment; the element is shared and marked not owned; the envelope is not
    // copied.
    NCAttributEntite& operator=(const NCAttributEntite& autre);
    void CopieEtat(const NCAttribut& autre) override;
    void MetAJourProprietes() override;

    void Initialise(NCAttribut* support, NCMachineEntite* entite, const NCRepere3D& repere, const NCRepere3D& global,
                    void* donnee, bool actif);

    NCMachineEntite* GetEntite() const { return m_pEntite; }
    void SetEntite(NCMachineEntite* entite);
    NCObjetRevol* GetObjetRevol() const { return m_pObjetRevol; }
    void SetObjetRevol(NCObjetRevol* objet) { m_pObjetRevol = objet; }
    int GetEtatMoteur() const { return m_nEtatMoteur; }
    int GetValeurMoteur() const { return m_nValeurMoteur; }
    void SetMoteur(int etat, int valeur)
    {
        m_nEtatMoteur = etat;
        m_nValeurMoteur = valeur;
    }

protected:
    NCObjetGraphique* GetObjetDessin() override;

private:
    NCMachineEntite* m_pEntite = nullptr;
    bool m_bEntiteNonPossedee = true;
    NCObjetRevol* m_pObjetRevol = nullptr;
    int m_nEtatMoteur = 0;
    int m_nValeurMoteur = 0;
};
