#pragma once
// The kit layer's rendering context: forty predefined kit materials in five groups, named as
// the kit function library's material table; the background and the lights of a kit
// rendering of the scene; the primitives it renders; the camera script.
#include <memory>
#include <string>
#include <vector>

#include "engines/kit/MWScriptVues.h"
#include "platform/kit/LiTypes.h"

class NCRepere3D;

class MWRender {
public:
    // One light of the plan's light element: colour, intensity, direction.
    struct Lumiere {
        float couleur[3];
        float intensite;
        float direction[3];
    };

    MWRender();
    ~MWRender();
    MWRender(const MWRender&) = delete;
    MWRender& operator=(const MWRender&) = delete;

    // Predefined materials (0, or the kit status; errors go through the kit's diagnostics
    // with the prefix "Predefined Materials : ").
    LtStatus InitMateriaux();
    LtStatus LibereMateriaux();
    LtStatus GetGroupes(int& nombre, const std::vector<std::string>*& noms) const;
    LtStatus GetMateriaux(int& nombre, const std::vector<std::string>*& noms) const;
    LtStatus GetMateriau(const char* nom, LtMaterial& materiau) const;
    LtStatus GetGroupe(const char* nom, std::string& groupe) const;
    LtStatus GetNomMateriau(LtMaterial materiau, std::string& nom) const;
    LtStatus GetGroupeMateriau(LtMaterial materiau, std::string& groupe) const;
    LtStatus SetShaderCouleur(LtMaterial materiau, const char* nom);
    LtStatus SetShaderDeplacement(LtMaterial materiau, const char* nom);
    LtStatus SetShaderReflectance(LtMaterial materiau, const char* nom);
    LtStatus SetShaderTransparence(LtMaterial materiau, const char* nom);
    LtStatus SetArgumentCouleur(LtMaterial materiau, const char* argument, const LtDonnee& valeur);
    LtStatus SetArgumentReflectance(LtMaterial materiau, const char* argument, const LtDonnee& valeur);
    int GetNombreMateriaux() const { return int(m_materiaux.size()); }

    // Background and lights.
    int DefinitFond(const float haut[3], const float bas[3]);
    int RestaureFond();
    void SetOmbres(int ombres) { m_nOmbres = ombres; }
    int DefinitLumieres(const std::vector<Lumiere>& lumieres);
    int RestaureLumieres();

    // A full kit rendering of the scene with the plan's lights.
    int Rend(const std::vector<Lumiere>& lumieres);
    void SetRendu(int id) { m_nRendu = id; }
    int GetRendu() const { return m_nRendu; }
    int SetPrimitives();
    void LiberePrimitives();
    void SetListePrimitives(LtReference liste) { m_listePrimitives = liste; }
    MWScriptVues& GetScriptVues() { return *m_pScript; }

private:
    struct Materiau {
        int index;
        int groupe;
        std::string nom;
        LtMaterial materiau;
    };
    LtStatus Rapporte(int severite, LtStatus statut, const std::string& texte) const;
    LtStatus Shader(LtMaterial materiau, int32_t classe, const char* nom, const char* texteClasse);
    LtStatus Argument(LtMaterial materiau, int32_t classe, const char* argument, const LtDonnee& valeur);

    LtShader m_fond = nullptr;
    LtShader m_fondPrecedent = nullptr;
    int m_nOmbres = 0;
    LtShaderList m_lumieres = nullptr;
    std::vector<LtShader> m_shadersLumieres;
    LtShaderList m_lumieresPrecedentes = nullptr;
    std::vector<std::string> m_groupes;
    std::vector<Materiau> m_materiaux;
    std::vector<std::string> m_nomsMateriaux;
    LtReference m_listePrimitives = nullptr;
    std::unique_ptr<MWScriptVues> m_pScript;
    int m_nRendu = 0x560005;
};
