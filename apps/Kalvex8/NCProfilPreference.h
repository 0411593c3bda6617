#pragma once
// The profile editor's own preferences, one object for the program, stored per user as
// "Kalvex8.prf" in the user's folder 14: the frame and grid of the 2-D view, the drawing's
// colour table, the arc tolerances, the defaults of a new document and the decimals shown.
// The suite-wide preferences of the user are another file; two colours are copied from them.
#include <memory>

#include "core/files/NCFile.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/preferences/NCTolDefautLib.h"

namespace kalvex {

// The "Preference Repere" record: axes, grid, magnets, frame placement and angular help.
struct NCPreferenceRepere {
    int m_axeVertical = 2;   // 0 X, 1 Y, 2 Z
    int m_axeHorizontal = 0; // 0 X, 1 Y, 2 Z
    bool m_grille = false;
    float m_espacementVertical = 5.0f;
    float m_espacementHorizontal = 5.0f;
    float m_zoneAccrocheGrille = 0.2f; // a fraction of the grid step
    int m_zoneAccrochePoint = 10;      // window pixels
    bool m_aimantGrille = true;
    int m_largeurRepere = 2;
    int m_largeurGrille = 1;
    bool m_repositionnement = false;
    float m_position[2] = {-70.0f, -70.0f}; // percent of the view
    bool m_aideAngulaire = false;
    float m_toleranceAideAngulaire = 10.0f; // degrees
};

class NCProfilPreference : public NCFile {
public:
    enum { NOMBRE_COULEURS = 12 };
    static constexpr const char* kNomFichier = "Kalvex8.prf";

    NCProfilPreference();
    ~NCProfilPreference() override;

    // Back to the defaults (a new program's preferences).
    void RetablitDefauts();

    // An empty name means the current user's folder 14 followed by "Kalvex8.prf". The
    // chapter-file codes (0 done). A load keeps the values read as the base of the next save
    // of that file: the save writes the file as it stands then, with the values this program
    // changed since, so that what another program running beside this one saved in between is
    // kept. The file is written beside and renamed over the old one.
    int Charge(const CString& nom) override;
    int SauveSous(const CString& nom) override;
    // The stored values (not the file state) of another preference object.
    void CopieValeurs(const NCProfilPreference& autre);
    int Echange(NCFile& fichier) override;
    int EchangeFichier() override { return Echange(*this); }
    // The default file of the current user; empty without one.
    static CString GetFichierDefaut();

    unsigned int GetCouleur(int i) const;
    void SetCouleur(int i, unsigned int valeur);
    // Entries 0 and 1 from colours 5 and 4 of the suite palette.
    void CouleursParDefaut();

    // "X", "Y", "Z" (or lower case) for axis 0, 1, 2; empty for another number.
    CString NomAxeHorizontal(bool majuscules) const;
    CString NomAxeVertical(bool majuscules) const;
    static CString NomAxe(int axe, bool majuscules);
    NCVecteur3D DirectionVerticale() const;
    // Horizontal axis x vertical axis: the normal of the drawing plane; null for a pair that
    // is not two different axes.
    NCVecteur3D NormalePlan() const;

    NCPreferenceRepere m_repere;
    unsigned int m_couleurs[NOMBRE_COULEURS];
    float m_toleranceArc = 0.2f;
    NCTolDefautLib m_tolerances;
    float m_largeurDocument = 50.0f;
    float m_hauteurDocument = 50.0f;
    int m_largeurTrait = 2;
    float m_profondeurExtrusion = 1.0f;
    float m_toleranceAngle; // radians
    int m_decimales = 3;
    CString m_uniteLongueur = "mm";
    CString m_uniteAngle = "\xB0";
    float m_tailleSymbole = 0.1f;
    float m_tailleSymbole2 = 0.5f;

private:
    // The values the file held at the last load or save by this program, and that file.
    std::unique_ptr<NCProfilPreference> m_pBase;
    CString m_sFichierBase;
};

// The program's one preference object.
NCProfilPreference& GetPreferencesProfil();

} // namespace kalvex
