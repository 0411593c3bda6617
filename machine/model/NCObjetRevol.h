#pragma once
// The revolved envelope of an object that turns with a motor-driven machine element (a part
// on a lathe spindle, a fixture on a turning table, the tool of a head): the object's facets
// brought into the frame of the rotation axis, their silhouette about the axis as a profile,
// and that profile revolved. Each envelope computed is cached with the object's and the
// axis's placement relative to the rotating element, and the cache lives in a file beside the
// object's own file ("<file>_<kind>_<index>_rev").
#include <memory>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "platform/mfc/CString.h"
#include "scene/objects/NCObjetCol.h"

class NCAttribut;
class NCEtat;
class NCMachineEntite;
class NCObjetElement;
class NCObjetGraphique;
class NCObjetSet;
class NCOutilLibElement;

// One cached envelope: the three frames of its computation and its geometry.
class NCObjetRevolElement {
public:
    NCRepere3D m_repereObjet;
    NCRepere3D m_repereElement;
    NCRepere3D m_repereAxe;
    NCObjetCol m_geometrie;
    bool m_bUtilise = false;
};

class NCObjetRevol : public NCObjetCol {
public:
    // Attribute kinds of the objects that turn.
    enum { ELEMENT = 1, BRUT = 2, BRIDE = 3, PIECE = 4, TETE = 5 };
    // Version of the cache file.
    enum { VERSION_CACHE = 2 };

    // Empty; the tolerances of parts from the preferences.
    NCObjetRevol();
    // The geometry, numbers, source, rotating element, attributes, active flag and
    // tolerances; not the cache.
    NCObjetRevol(const NCObjetRevol& autre);
    NCObjetRevol& Copie(const NCObjetRevol& autre);
    ~NCObjetRevol() override;

    // Empties the geometry and the colour table, and forgets the cache element in use.
    virtual void Vide();

    // The object of that attribute kind and index among the attributes of its kind, on that
    // running machine, whose file is nom.
    void Definit(const CString& nom, int type, int indice, int machine);
    // Finds the rotating element and computes the envelope (from the cache when it holds one
    // for the same placement); the computed flag.
    bool Prepare(NCEtat* etat);
    // The envelope at the state's placement (for active envelopes during a run).
    void MetAJour(NCEtat* etat);
    // The tool of a head (kind 5): a new tool empties the cache and the envelope.
    void SetOutil(NCOutilLibElement* outil);
    // The cache file; both do nothing and succeed for a head or an object of no file.
    bool Charge();
    bool Sauve();

    // What Definit gave: the attribute kind, its index among its kind, the machine.
    int GetTypeAttribut() const { return m_nType; }
    int GetIndiceAttribut() const { return m_nIndice; }
    int GetMachineAttribut() const { return m_nMachine; }
    bool IsCalcule() const { return m_bCalcule; }
    bool IsActif() const { return m_bActif; }
    void SetActif(bool actif) { m_bActif = actif; }
    int GetNombreCache() const { return int(m_cache.size()); }
    const CString& GetFichierCache() const { return m_fichierCache; }
    NCMachineEntite* GetElementRotatif() const { return m_pElementRotatif; }
    const NCRepere3D& GetRepereAxe() const { return m_repereAxe; }
    float GetToleranceProfil() const { return m_fToleranceProfil; }
    float GetToleranceRevolution() const { return m_fToleranceRevolution; }

private:
    bool Initialise(NCEtat* etat);
    void SetSource();
    void Calcule();
    // Position of the cache element computed for the present placement; -1 when none.
    int ChercheElement() const;
    void RevolveElement(NCObjetElement& element, const NCRepere3D& repere);
    void Revolve(NCObjetCol& objet, const NCRepere3D& repere);
    void SetCouleurs(NCObjetCol& geometrie);
    // The display objects of the head's tool assembly (tool, extension, holder).
    void ObjetsOutil(NCObjetCol* objets[3]) const;

    int m_nType = 0;
    int m_nIndice = 0;
    int m_nMachine = 0;
    int m_nIndiceElement = 0;
    void* m_pSource = nullptr;
    void* m_pSourcePrecedente = nullptr;
    NCMachineEntite* m_pElementRotatif = nullptr;
    NCRepere3D m_repereAxe;
    NCRepere3D m_repereObjet;
    NCRepere3D m_repereElement;
    std::vector<std::unique_ptr<NCObjetRevolElement>> m_cache;
    bool m_bActif = false;
    bool m_bCalcule = false;
    NCAttribut* m_pAttribut = nullptr;
    NCAttribut* m_pAttributElement = nullptr;
    CString m_nom;
    CString m_fichierCache;
    float m_fToleranceProfil = 0.0f;
    float m_fToleranceRevolution = 0.0f;
    int m_nElementUtilise = -1;
};
