#pragma once
// A probe, holder or fixed tool whose body comes from a 3-D CAD file. The body is cached in a
// facet file beside the CAD file ("_col"); the outline of revolution about Z is derived from
// it for the milling and probe stacks.
#include "tools/model/NCOutilStatic.h"

class NCPiece;

class NCOutilCAO3D : public NCOutilStatic {
public:
    explicit NCOutilCAO3D(int type = 12);
    ~NCOutilCAO3D() override;

    // Also chooses the CAD file's folder: 9 for a tool or probe, 3 for extensions and holders.
    void SetRole(int role) override;
    // When the faceting tolerance changes, the profile and the assembly's displays are rebuilt.
    void SetTypeTolerance(int type) override;
    NCVecteur3D GetDecalage() const override { return NCVecteur3D(0.0f, 0.0f, m_fHauteurHaut - m_fHauteurBas); }
    int Echange(NCFileListe* fichier) override;
    // The outline of revolution of the body's edges; false (heights kept) when it has no
    // radius or no height.
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    bool IsFichierExterne() const override { return true; }
    CString GetNomFichierExterne() const override;
    void SetNomFichierExterne(const CString& nom) override;
    bool IsFormeExterne() const override { return true; }
    // The body from the facet cache when it is up to date, else from the CAD file (the cache
    // then written, only when the CAD file exists); the heights follow the body's box.
    void AjouteGeometrie(NCObjetCol* objet) override;

    CString GetNomFichierCAO() const { return GetNomFichierExterne(); }
    // Decodes the new file at once; true at once when the name is unchanged.
    bool SetNomFichierCAO(const CString& nom);
    float GetHauteurBas() const { return m_fHauteurBas; }
    float GetHauteurHaut() const { return m_fHauteurHaut; }
    NCPiece& GetPiece() { return *m_pPiece; }

protected:
    // The CAD file's full path in the folder of the role.
    CString GetChemin() const;
    void PrepareTolerances();

    NCPiece* m_pPiece;
    float m_fHauteurBas = 0.0f;
    float m_fHauteurHaut = 0.0f;
};

// Turning extension from a 3-D body: the next part is fixed on top of the body, along Z.
class NCOutilTourRallongeCao3D : public NCOutilCAO3D {
public:
    NCOutilTourRallongeCao3D() : NCOutilCAO3D(52) { m_nType = 46; }
    bool ConstruitProfil() override { return true; }
    NCVecteur3D GetPointFixation() const override { return GetDecalage(); }
};

// Turning holder from a 3-D body: the next part is fixed at the body's height along Y.
class NCOutilTourAttachementCao3D : public NCOutilCAO3D {
public:
    NCOutilTourAttachementCao3D() : NCOutilCAO3D(52) { m_nType = 47; }
    bool ConstruitProfil() override { return true; }
    NCVecteur3D GetDecalage() const override { return NCVecteur3D(0.0f, 0.0f, 0.0f); }
    NCVecteur3D GetPointFixation() const override { return NCVecteur3D(0.0f, m_fHauteurHaut - m_fHauteurBas, 0.0f); }
};
