#pragma once
// A turning tool drawn in a 2-D CAD system (its insert outline), or given as a ".too" point
// file or a ".ncp" profile file.
#include "core/containers/NCListeTabFixe.h"
#include "tools/model/NCOutilTournage.h"

class NCPiece;

class NCOutilTourCAO2D : public NCOutilTournage {
public:
    NCOutilTourCAO2D();
    ~NCOutilTourCAO2D() override;

    void SetTypeTolerance(int type) override;
    int Echange(NCFileListe* fichier) override;
    bool IsValide() const override { return true; }
    // By the file's extension (exactly "ncp" or "too"), else the drawing's wires chained into
    // one contour; the outline is turned by the orientation.
    bool ConstruitProfil() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    bool IsFichierExterne() const override { return true; }
    CString GetNomFichierExterne() const override { return m_sNomFichier; }
    void SetNomFichierExterne(const CString& nom) override { m_sNomFichier = nom; }
    bool IsProfilPerime() const override;
    bool IsFormeExterne() const override { return true; }
    virtual void SetPlaquette(float, float, float) {}
    virtual void GetPlaquette(float& a, float& b, float& c) const
    {
        a = 0.0f;
        b = 20.0f;
        c = 0.0f;
    }

    // Decodes the new file at once; true at once when the name is unchanged.
    bool SetNomFichier(const CString& nom);
    const CString& GetNomFichier() const { return m_sNomFichier; }
    bool IsPlan() const { return m_bPlan; }
    const NCListeTabFixe<int>& GetCouches() const { return m_couches; }

    // A chapter ".ncp" profile (true), or an older one converted, raised to height 0 and
    // turned (false).
    bool LitFichierProfil(const CString& chemin);
    bool ConstruitProfilCAO();

private:
    NCPiece* m_pPiece;
    CString m_sNomFichier;
    NCListeTabFixe<int> m_couches{100};
    NCListeTabFixe<int> m_couchesSecondes{100};
    bool m_bPlan = true;
};
