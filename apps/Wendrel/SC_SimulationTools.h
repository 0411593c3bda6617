#pragma once
// One cutting tool of a simulation, read from the CAM setup sheet: its number, its CAM type
// (a row of a fixed table of thirteen CAM tool names, with the shown name, the tool-library
// element template, the family of its four shape values and its image), its radius value and
// its four shape values.
#include "platform/mfc/CString.h"

class SC_SimulationTools {
public:
    explicit SC_SimulationTools(int sequence = 0) : m_nSequence(sequence) {}

    // The type row's texts; empty for an unknown type.
    CString GetShownName() const;
    CString GetCamName() const;
    // The element template of the row into modele; the family (0 for an unknown type).
    int GetTemplate(CString& modele) const;
    int GetKindCode() const;
    // 0: the number "%i"; 1: the CAM type name; 2: the radius "%f"; others empty.
    CString GetColumnText(int colonne) const;
    // Value i (0 to 3) with its family label when the label is not empty.
    bool GetValue(int i, CString& libelle, CString& texte) const;
    void SetValue(int i, double valeur);
    // The row of the CAM type name (exact comparison, first row) and its default values.
    void SetType();

    int m_nSequence;
    CString m_sDefinition; // CAM type name
    int m_nIndex = -1;
    int m_nId = 0;
    double m_dRadius = 0.0;
    double m_dValeurs[4] = {0, 0, 0, 0};
};
