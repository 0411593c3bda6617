#pragma once
// One line of a chapter file: the raw text (the string itself), its kind, its key (lower
// case once analysed) and its value, with the converters between the value and typed data.
#include <string>
#include <utility>

#include "platform/mfc/CString.h"

class NCVecteur3D;
class NCVecteur2D;
class NCUIntV;
class NCCouleur;

class NCFileString : public CString {
public:
    // Kinds of line.
    enum {
        TYPE_NonAnalyse = 0,
        TYPE_EnTete = 1,
        TYPE_Chapitre = 2,
        TYPE_Cle = 4,
    };

    NCFileString() = default;
    NCFileString(const NCFileString&) = default;
    NCFileString(NCFileString&&) noexcept = default;
    NCFileString& operator=(const NCFileString&) = default;
    NCFileString& operator=(NCFileString&&) noexcept = default;
    virtual ~NCFileString();

    // The raw text; the analysis sets kind, key and value from it.
    void SetBrut(CString texte) { CString::operator=(std::move(texte)); }
    void Analyse();
    // Empty raw text, kind 0, empty key and value.
    void Efface();

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    CString GetCle() const { return m_sCle; }
    void SetCle(const CString& cle) { m_sCle = cle; }
    // True when the text equals the key exactly, case included.
    bool IsCle(const char* texte) const { return m_sCle == texte; }
    const CString& Cle() const { return m_sCle; }
    CString GetTexte() const { return m_sValeur; }
    const CString& Valeur() const { return m_sValeur; }
    // The line of the file the text was read from (from 1), 0 when not read from a file.
    int GetNumeroLigne() const { return m_nLigne; }
    void SetNumeroLigne(int ligne) { m_nLigne = ligne; }

    // Readers of the value; each is true when the value parsed.
    bool LitEntier(int& valeur) const;
    bool LitNonSigne(unsigned int& valeur) const;
    bool LitReel(float& valeur) const;
    bool LitDouble(double& valeur) const;
    bool LitBooleen(bool& valeur) const;
    bool LitAngle(float& radians) const;
    bool LitVecteur3D(NCVecteur3D& v) const;
    bool LitVecteur2D(NCVecteur2D& v) const;
    bool LitUIntV(NCUIntV& v) const;
    // The colour line form "%d %s"; false (colour unchanged) when it does not parse.
    bool LitCouleur(NCCouleur& c) const;
    bool LitPlages(int n, int* plages) const;
    bool LitTabReels(float* valeurs, int n) const;
    bool LitTabEntiers(int* valeurs, int n) const;
    bool LitTabDoubles(double* valeurs, int n) const;
    bool LitTabAngles(float* radians, int n) const;
    bool LitTexte(CString& texte) const;
    // For lines "keyword value" without '=': what follows the keyword and one separator.
    bool GetEntierApres(const char* motCle, int& valeur) const;
    bool GetTexteApres(const char* motCle, CString& texte) const;

    // Writers: each replaces the value.
    void SetEntier(int valeur);
    void SetNonSigne(unsigned int valeur);
    void SetReel(float valeur);
    void SetDouble(double valeur);
    void SetAngle(float radians);
    void SetVecteur3D(const NCVecteur3D& v);
    void SetVecteur2D(const NCVecteur2D& v);
    void SetUIntV(const NCUIntV& v);
    void SetCouleur(NCCouleur& c);
    void SetPlages(int n, const int* plages);
    void SetTabReels(const float* valeurs, int n);
    void SetTabEntiers(const int* valeurs, int n);
    void SetTabDoubles(const double* valeurs, int n);
    void SetTabAngles(const float* radians, int n);
    void SetTexte(const CString& texte) { m_sValeur = texte; }

private:
    int m_nType = TYPE_NonAnalyse;
    int m_nLigne = 0;
    CString m_sCle;
    CString m_sValeur;
};
