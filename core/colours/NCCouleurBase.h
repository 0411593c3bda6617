#pragma once
// A displayed colour and its small material (diffuse factor, specular level, alpha,
// shininess), possibly textured by an image file. Textures are shared through
// ListeTexturesPartagees unless the colour is put in private mode (m_bTexturePartagee false),
// where it owns an image of its own for GDI previews.
#include <cstdint>

#include "core/files/NCObjetFile.h"
#include "platform/mfc/CString.h"

class NCTexture;

class NCCouleurBase : public NCObjetFile {
public:
    NCCouleurBase();
    NCCouleurBase(BYTE rouge, BYTE vert, BYTE bleu);
    NCCouleurBase(const NCCouleurBase& autre);
    ~NCCouleurBase() override;

    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    NCCouleurBase& operator=(const NCCouleurBase& autre);
    bool operator==(const NCCouleurBase& autre) const;
    bool operator!=(const NCCouleurBase& autre) const { return !(*this == autre); }

    void Set(int rouge, int vert, int bleu, float diffus, float speculaire, float alpha, float brillance);
    void Set(unsigned int packed, float diffus, float speculaire, float alpha, float brillance);
    void SetTexture(const char* nom);
    CString GetFichierTexture() const { return m_sFichierTexture; }
    void SetEchelleTexture(float echelle) { m_fEchelleTexture = echelle; }
    bool SetNomCouleur(const char* texte);
    bool ChargeTexturePropre();
    // Makes the texture live in the current OpenGL context (see the source); always true.
    bool ActiveTexture(const void* utilisateur);

    unsigned int GetPacked() const { return m_nPacked; }
    float GetRouge() const { return m_fRouge; }
    float GetVert() const { return m_fVert; }
    float GetBleu() const { return m_fBleu; }
    float GetDiffus() const { return m_fDiffus; }
    float GetSpeculaire() const { return m_fSpeculaire; }
    float GetAlpha() const { return m_fAlpha; }
    float GetBrillance() const { return m_fBrillance; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    void SetDiffus(float diffus) { m_fDiffus = diffus; }
    void SetSpeculaire(float speculaire) { m_fSpeculaire = speculaire; }
    void SetBrillance(float brillance) { m_fBrillance = brillance; }
    int GetFlagTexture() const { return m_nFlagTexture; }
    void SetFlagTexture(int flag) { m_nFlagTexture = flag; }
    int GetMappingTexture() const { return m_nMappingTexture; }
    void SetMappingTexture(int mapping) { m_nMappingTexture = mapping; }
    float GetEchelleTexture() const { return m_fEchelleTexture; }
    int GetIndexEntree() const { return m_nIndexEntree; }
    // True while the texture is live and its shared entry (if any) still exists.
    bool IsTextureActive() const;
    // The image and the OpenGL name of the texture; none once the shared entry is gone.
    NCTexture* GetImageTexture() const;
    unsigned int GetNomTextureGL() const;

    // True: the image and the OpenGL texture come from the shared list (the default).
    bool m_bTexturePartagee = true;

private:
    void InitTexture();
    // Drops the image pointer, OpenGL name and entry of an emptied shared list.
    void OublieEntreePerimee();
    bool IsEntreePerimee() const;

    unsigned int m_nPacked = 0;
    float m_fRouge = 0, m_fVert = 0, m_fBleu = 0;
    float m_fDiffus = 1.0f;
    float m_fSpeculaire = 1.0f;
    float m_fAlpha = 0.3f;
    float m_fBrillance = 50.0f;
    NCTexture* m_pTexture = nullptr;
    int m_nFlagTexture = 0;
    int m_nMappingTexture = 0;
    float m_fEchelleTexture = 1.0f;
    CString m_sFichierTexture;
    unsigned int m_nNomGL = 0;
    const void* m_pUtilisateur = nullptr;
    int m_nIndexEntree = -1;
    bool m_bTextureVivante = false;
    // Generation of the shared list the image pointer and OpenGL name were taken from.
    unsigned int m_nGeneration = 0;
};
