#pragma once
// State of one simulated object inside a simulation state: present or not, carried by which
// other attribute, placed where (relative to its carrier and in machine coordinates), and
// the numbers that identify it. The objects it shows are referred to, never owned here.
#include "core/containers/NCListeD.h"
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCRepere3D.h"
#include "scene/objects/NCObjetGraphique.h"

class NCEtat;
class NCEtatMachine;
class NCFile;
class NCGL;
class NCMachineEntite;

class NCAttribut : public NCObjetGraphique, public NCObjetFile {
public:
    // Kinds of attributes.
    enum { OBJET = 0, ENTITE = 1, BRUT = 2, BRIDE = 3, PIECE = 4, HEAD = 5 };

    explicit NCAttribut(int type = OBJET);
    NCAttribut(const NCAttribut& autre);
    ~NCAttribut() override;

    // Kind, active flag, frames, pick number, collision partner and associated data; the
    // carrier, owner state and machine-state cache become null; the numbers stay.
    NCAttribut& operator=(const NCAttribut& autre);
    // The changing values of an attribute of another state: the carrier is re-linked to the
    // entity attribute at the same position in this attribute's own machine state.
    virtual void CopieEtat(const NCAttribut& autre);
    // Pick number = the counter, which grows by one.
    virtual void AttribueNumero(int& compteur);
    // A new list (the caller deletes it, not its members) of the objects that show the
    // attribute; null when there is none.
    virtual NCListeD<NCObjetGraphique*>* GetListeObjets();
    // Draws the attribute's object at its global frame when it is active and shown in the
    // scene's view, with its pick number as the selection name.
    void Dessiner(NCGL* scene) override;
    // Box of the shown object (own coordinates, or carried by the global frame with
    // global); false for an inactive attribute, one hidden in the view or without object.
    virtual bool GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global);
    // Queries along a ray or from a point (global coordinates) on the objects that show the
    // attribute, brought into its own coordinates by the inverse of the global frame; the
    // nearest answer wins. The distance starts at 1e8 and ends as the best one; false and the
    // outputs (but the distance) untouched when nothing answers.
    bool PointProche(const NCVecteur3D& p, NCVecteur3D& point, NCVecteur3D& normale, float& distance);
    // Surface pick: the first hit, the hit element (the piece's identifier) and value.
    bool Pique(const NCVecteur3D& origine, const NCVecteur3D& direction, NCVecteur3D& point, NCVecteur3D& normale,
               int& element, int& valeur, float& distance, bool avantSeulement);
    // Edge pick through the objects' measuring probe in the scene's view; the hit edge's two
    // ends when asked.
    bool PiqueArete(NCGL* scene, const NCVecteur3D& origine, const NCVecteur3D& direction, NCVecteur3D& point,
                    NCVecteur3D& normale, int& element, int& valeur, float& distance, bool variante,
                    NCVecteur3D* fin1 = nullptr, NCVecteur3D* fin2 = nullptr);
    // The per-view display properties as the list "affichage"; 4.
    int Echange(NCFile& fichier) override;

    int GetType() const { return m_nType; }
    bool IsActif() const { return m_bActif; }
    void SetActif(bool actif) { m_bActif = actif; }
    NCAttribut* GetSupport() const { return m_pSupport; }
    void SetSupport(NCAttribut* support) { m_pSupport = support; }
    void SetPorteur(NCAttribut* support) { m_pSupport = support; }
    const NCRepere3D& GetRepere() const { return m_repere; }
    void SetRepere(const NCRepere3D& repere) { m_repere = repere; }
    const NCRepere3D& GetRepereGlobal() const { return m_repereGlobal; }
    void SetRepereGlobal(const NCRepere3D& repere) { m_repereGlobal = repere; }
    NCAttribut* GetCollision() const { return m_pCollision; }
    void SetCollision(NCAttribut* partenaire) { m_pCollision = partenaire; }
    int GetNumero() const { return m_nNumero; }
    void SetNumero(int numero) { m_nNumero = numero; }
    int GetNumeroMachine() const { return m_nMachine; }
    void SetNumeroMachine(int machine) { m_nMachine = machine; }
    int GetNumeroTable() const { return m_nTable; }
    void SetNumeroTable(int table) { m_nTable = table; }
    int GetNumeroTete() const { return m_nTete; }
    void SetNumeroTete(int tete) { m_nTete = tete; }
    int GetNumeroBrut() const { return m_nBrut; }
    void SetNumeroBrut(int brut) { m_nBrut = brut; }
    NCEtat* GetEtat() const { return m_pEtat; }
    // The process-plan element the attribute comes from.
    void* GetDonnee() const { return m_pDonnee; }
    // The same, except while the user preference "mode passant" is set (null then).
    void* GetObjetAssocie() const;

    // Carrier, associated data and active flag.
    void Initialise(NCAttribut* support, void* ignore, void* donnee, bool actif);
    void Place(NCAttribut* support, void* ignore, const NCRepere3D& repere, const NCRepere3D& global, void* donnee,
               bool actif);
    void SetEtat(NCEtat* etat, void* = nullptr) { m_pEtat = etat; }

    // The carrier's machine element when the carrier is a machine-element attribute.
    NCMachineEntite* GetEntiteSupport() const;
    // Position of the carrier among the entity attributes of this attribute's machine state;
    // -1 without a carrier, for a carrier that is not a machine element, or when not found.
    int GetIndiceSupport() const;
    // The machine state of this attribute's machine number in its owner state (cached).
    NCEtatMachine* GetEtatMachine() const;

    // Follows the object's per-view display properties.
    virtual void AttacheProprietes(NCVueProprieteObjet* objet);
    virtual void DetacheProprietes();
    // Follows the per-view display properties of the object it stands for again (that
    // object's may have been replaced since); nothing in the base.
    virtual void MetAJourProprietes() {}

protected:
    // The object that Dessiner and GetBoiteVue use; none in the base.
    virtual NCObjetGraphique* GetObjetDessin() { return nullptr; }
    // The common frame of the drawing: the scene's frame and the matrix pushed, the global
    // frame (or the one given) applied, the pick number loaded, the object drawn, all restored.
    void DessineDans(NCGL* scene, NCObjetGraphique* objet, const NCRepere3D& repere, bool nomme);
    // The box enclosing the eight corners of (min, max) carried by the frame.
    static void PlaceBoite(NCVecteur3D& min, NCVecteur3D& max, const NCRepere3D& repere);

    int m_nType;
    bool m_bActif = false;
    NCAttribut* m_pSupport = nullptr;
    NCRepere3D m_repere;
    NCRepere3D m_repereGlobal;
    void* m_pDonnee = nullptr;
    NCAttribut* m_pCollision = nullptr;
    int m_nNumero = 0;
    int m_nMachine = 0;
    int m_nTable = 0;
    int m_nTete = 0;
    int m_nBrut = 0;
    NCEtat* m_pEtat = nullptr;
    mutable NCEtatMachine* m_pEtatMachine = nullptr;
};
