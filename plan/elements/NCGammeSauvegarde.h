#pragma once
// Saves the machined body of the element it refers to when a simulation reaches it.
#include "plan/elements/NCGammeReference.h"

class NCObjetGraphique;

// The writes of machined bodies that the solid kit provides; the kit layer installs them. A
// write that is not installed fails.
struct NCEcrituresCorps {
    // The kit body of a displayed object as STL (forme: the kit's second STL form).
    bool (*stl)(NCObjetGraphique* objet, const char* chemin, bool forme) = nullptr;
    // The kit body of a displayed object as a body file.
    bool (*corps)(NCObjetGraphique* objet, const char* chemin) = nullptr;
    // Cut body i of the multi-cut and rapid-cut engines as STL.
    bool (*stlCourant)(int i, const char* chemin, bool forme) = nullptr;
};
void SetEcrituresCorps(const NCEcrituresCorps& ecritures);

class NCGammeSauvegarde : public NCGammeReference {
public:
    // Kinds of save: 2 STL, 3 STL (the kit's second form), 4 kit body file, 5 VRML,
    // 6 turning-stock state.
    enum { SAUVE_STL = 2, SAUVE_STL2 = 3, SAUVE_CORPS = 4, SAUVE_VRML = 5, SAUVE_TOURNAGE = 6 };

    NCGammeSauvegarde() : NCGammeReference(TYPE_SAUVEGARDE) {}

    // The reference keys, then "nom sauvegarde" and "type sauvegarde".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeSauvegarde(*this); }

    const CString& GetNomFichier() const { return m_sNomSauvegarde; }
    void SetNomFichier(const CString& nom) { m_sNomSauvegarde = nom; }
    int GetTypeSauvegarde() const { return m_nTypeSauvegarde; }
    void SetTypeSauvegarde(int type) { m_nTypeSauvegarde = type; }

    // The file the save writes for a simulation of that type: the save name in the user's
    // results folder with the extension of the kind (".stl" for the kit's cut engines).
    CString GetCheminSauvegarde(int typeSimulation) const;
    // Writes the machined body of the element referred to, as the save kind says, for a
    // simulation of that type: the solid kit (1) writes the displayed object of the
    // element's state object (objetTrouve: the element has one in the simulation state),
    // the kit's cut engines (2, 3) their first cut body; other simulations write nothing.
    // True when a body was written; nothing to write gives false, and a write that is
    // refused (outside the user's folders) or fails gives false and is reported.
    bool SauveCorps(int typeSimulation, bool objetTrouve, NCObjetGraphique* objetAffiche);

private:
    CString m_sNomSauvegarde;
    int m_nTypeSauvegarde = SAUVE_CORPS;
};
