#pragma once
// Attribute of a spindle head in a state: which head is current for its channel and the tool
// assembly mounted on it (referred to, not owned).
#include "core/geometry/NCVecteur3D.h"
#include "machine/state/NCAttribut.h"

class NCOutilLibElement;
class NCObjetRevol;

// What a head attribute asks of the tool assembly it mounts, which sits above the states:
// the tool layer installs these functions at start-up. Without them a head shows no tool.
struct NCFonctionsOutilEtat {
    // The assembly as a displayable object (its display properties).
    NCObjetGraphique* (*graphique)(NCOutilLibElement* outil) = nullptr;
    // Its four display objects in drawing order (tool, extension, holder, accessory), null
    // where absent, brought up to date first.
    void (*objets)(NCOutilLibElement* outil, NCObjetGraphique* objets[4]) = nullptr;
    // Its own box; false when it has none.
    bool (*boite)(NCOutilLibElement* outil, NCVecteur3D& min, NCVecteur3D& max) = nullptr;
    // The tool family of its cutting tool (1 milling, 2 turning ...); 0 without one.
    int (*famille)(NCOutilLibElement* outil) = nullptr;
    // The tool vector of the assembly (from the head frame to the tool point).
    NCVecteur3D (*vecteur)(NCOutilLibElement* outil) = nullptr;
};

class NCAttributHead : public NCAttribut {
public:
    static void SetFonctionsOutil(const NCFonctionsOutilEtat& fonctions);
    static const NCFonctionsOutilEtat& GetFonctionsOutil();

    NCAttributHead();
    NCAttributHead(const NCAttributHead& autre);
    ~NCAttributHead() override;
    NCAttributHead& operator=(const NCAttributHead& autre);
    // The base copy, the current flag, the tool (its reference and assembly, sharing the
    // assembly's properties) and the channel; not the master flag.
    void CopieEtat(const NCAttribut& autre) override;
    void MetAJourProprietes() override;

    // Stores the tool reference (number, present flag, holder) and the assembly, whose
    // display properties the head then follows; 1 with an assembly, else 0.
    int SetOutil(int reference, unsigned char present, int reference2, NCOutilLibElement* outil);
    // The relative frame back to the identity (an assembly has no mounting placement here).
    void MetAJourRepereOutil();
    // Sets the active flag of the carriers from this head's up to the first mounting
    // element, when one carries the head; nothing otherwise.
    void SetActifChaine(bool actif);

    NCListeD<NCObjetGraphique*>* GetListeObjets() override;
    // Not drawn when it is a master head or has no tool: the assembly's display objects.
    void Dessiner(NCGL* scene) override;
    // Counts only as a master head with a tool: the assembly's box.
    bool GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global) override;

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
    NCObjetRevol* GetObjetRevol() const { return m_pObjetRevol; }
    void SetObjetRevol(NCObjetRevol* objet) { m_pObjetRevol = objet; }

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
