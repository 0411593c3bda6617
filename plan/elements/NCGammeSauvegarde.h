#pragma once
// Saves the machined body of the element it refers to when a simulation reaches it.
#include "plan/elements/NCGammeReference.h"

class NCGammeSauvegarde : public NCGammeReference {
public:
    // Kinds of save: 2 STL, 3 STL (the kit's second form), 4 kit body file, 5 VRML,
    // 6 turning-stock state.
    enum { SAUVE_STL = 2, SAUVE_STL2 = 3, SAUVE_CORPS = 4, SAUVE_VRML = 5, SAUVE_TOURNAGE = 6 };

    NCGammeSauvegarde() : NCGammeReference(TYPE_SAUVEGARDE) {}

    // The reference keys, then "nom sauvegarde" and "type sauvegarde".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeSauvegarde(*this); }

    const CString& GetNomSauvegarde() const { return m_sNomSauvegarde; }
    void SetNomSauvegarde(const CString& nom) { m_sNomSauvegarde = nom; }
    int GetTypeSauvegarde() const { return m_nTypeSauvegarde; }
    void SetTypeSauvegarde(int type) { m_nTypeSauvegarde = type; }

private:
    CString m_sNomSauvegarde;
    int m_nTypeSauvegarde = SAUVE_CORPS;
};
