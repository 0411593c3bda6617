#pragma once
// A named variable of the controller language: a scalar or an array of up to three
// dimensions whose elements are CValeur. It knows how its name is written in program text
// (optional prefix and suffix around a base name, first index, subscripts) and recognises
// references to itself.
//
// Element names are always owned by the elements: a record that keeps a value keeps its own
// copy with the name, so no name has to outlive its variable.
#include <memory>
#include <vector>

#include "machine/values/CValeur.h"

class CMacro;
class CUlvo;

class CMacroVar {
public:
    typedef void (*FinVariableTracee)(CMacroVar* variable);
    enum { PORTEE_SIMPLE = 0, PORTEE_CGLOBAL = 1, PORTEE_GLOBAL = 2 };

    // What a reference recognition is given and gives back.
    struct Reference {
        CUlvo* ulvo = nullptr;       // controller: language, type rows, error reports
        CMacro* macro = nullptr;     // macro in which subscripts are evaluated
        bool syntaxeSeule = false;   // check the form only, evaluate nothing
        const char* texte = nullptr; // text that may start with a reference
        const char* reste = nullptr; // out: after the reference
        CValeur* element = nullptr;  // out: the element referred to
        int positions[5] = {};       // out: count, then up to four 1-based positions
    };

    CMacroVar();
    // A detached copy: no macro, no triggers, not bound, not traced.
    CMacroVar(const CMacroVar& modele);
    // A copy declared in a macro: elements made anew, then assigned the model's values.
    CMacroVar(CMacro* macro, const CMacroVar& modele);
    // Declaration. A count of 0 or less makes a scalar.
    CMacroVar(CMacro* macro, int premierIndice, const CValeur& prefixe, const CValeur& suffixe, bool nomsPersistants,
              const char* nom, int typeDeclare, int nbDimensions, const int* tailles, const CValeur* initiale);
    // Without macro, prefix or suffix; a count of 0 or less leaves no elements at all.
    CMacroVar(int premierIndice, const char* nom, int typeDeclare, int nbDimensions, const int* tailles,
              const CValeur* initiale);
    CMacroVar& operator=(const CMacroVar&) = delete;
    virtual ~CMacroVar();

    // Reinitialises like the copy constructor (macro and triggers cleared); elements are
    // copied only when the model has some. The caller frees the old elements first.
    void Copie(const CMacroVar& modele);

    // Elements.
    void CreeElements(int typeDeclare);
    void Redimensionne(int nbDimensions, const int* tailles);
    void LibereElements();
    CValeur* GetElement(int i) const { return m_elements && i >= 0 && i < m_nbElements ? m_elements[i] : nullptr; }
    int CopieElements(const CMacroVar& autre);
    bool MemesDimensions(const CMacroVar& autre) const;
    void CopieRecouvrement(const CMacroVar& autre);
    void SetVecteur(const float v[3]);
    void GetVecteur(float v[3]) const;
    // Row-major index of 1-based positions (0 for a scalar).
    int IndexLineaire(const int* positions) const;

    // Names and matching.
    void SetMajuscules(bool on);
    bool IsNom(const char* texte) const;
    // Recognises a reference at the start of ref.texte; false when none. Errors 50 to 59 are
    // reported through the controller, then 3 is thrown.
    bool Reconnait(Reference& ref);
    // Accessors.
    CMacro* GetMacro() const { return m_macro; }
    void SetMacro(CMacro* macro) { m_macro = macro; }
    CMacro* GetTriggerLecture() const { return m_triggerLecture; }
    CMacro* GetTriggerEcriture() const { return m_triggerEcriture; }
    void SetTriggers(CMacro* lecture, CMacro* ecriture)
    {
        m_triggerLecture = lecture;
        m_triggerEcriture = ecriture;
    }
    // The write trigger runs with the element's name and the new value (the read trigger
    // switched off meanwhile); the caller then stores nothing itself. The read trigger runs
    // with the element's name (the write trigger switched off) and its result becomes the
    // element's value. True when a trigger ran.
    bool DeclencheEcriture(const CValeur& element, const CValeur& valeur);
    bool DeclencheLecture(CValeur& element);
    int GetPortee() const { return m_portee; }
    void SetPortee(int portee) { m_portee = portee; }
    bool IsNomsPersistants() const { return m_nomsPersistants; }
    bool IsTrace() const { return m_trace; }
    void SetTrace(bool on) { m_trace = on; }
    // Traces the variable; fin is called by its destructor to record its deletion.
    void SetTrace(FinVariableTracee fin)
    {
        m_trace = true;
        m_finTrace = fin;
    }
    int GetPremierIndice() const { return m_premierIndice; }
    bool IsAutoDeclaree() const { return m_autoDeclaree; }
    void SetAutoDeclaree(bool on) { m_autoDeclaree = on; }
    const CValeur& GetPrefixe() const { return m_prefixe; }
    const CValeur& GetSuffixe() const { return m_suffixe; }
    const CValeur& GetNomBase() const { return m_nomBase; }
    const CValeur& GetNomComplet() const { return m_nomComplet; }
    const char* GetTexteNomComplet() const { return m_nomComplet.GetChaine(); }
    const CValeur& GetDefaut() const { return m_defaut; }
    int GetIndiceParametre() const { return m_indiceParametre; }
    void SetIndiceParametre(int i) { m_indiceParametre = i; }
    CValeur& GetNomReference() { return m_nomReference; }
    int GetIdBuiltin() const { return m_idBuiltin; }
    void SetIdBuiltin(int id) { m_idBuiltin = id; }
    int GetLigneType() const { return m_ligneType; }
    void SetLigneType(int ligne) { m_ligneType = ligne; }
    int GetNombreElements() const { return m_nbElements; }
    int GetNombreDimensions() const { return m_nbDimensions; }
    int GetDimension(int i) const { return (i >= 0 && i < 3) ? m_dimensions[i] : 0; }

    // The traced assignment of EQUIV propagation into a member bound to a built-in variable.
    // The macro language installs it; without it the member is assigned plainly.
    typedef void (*AffectationTracee)(CValeur& membre, const CValeur& source, const char* texte);
    static void SetAffectationTracee(AffectationTracee f) { s_affectationTracee = f; }
    static void AffecteEquiv(CValeur& membre, const CValeur& source, const char* texte);

    // Called by the destructor of every variable (recording of traced variables, the
    // debugger's variable windows); installed by those who watch variables.
    typedef void (*FinVariable)(CMacroVar* variable);
    static void SetFinVariable(FinVariable f) { s_finVariable = f; }

private:
    void InitialiseVide();
    bool LitIndice(Reference& ref, const char* texte, int& valeur);
    // The temporary value of a character subscript of a string element: writing it writes
    // the character back into the string.
    CValeur* ValeurCaractere(CValeur* element, int indice);
    static void EcritCaractere(void* donnees, CValeur* valeur);
    void CopieDescription(const CMacroVar& modele);
    void FixeNomComplet();
    CString NomElement(int i, int j, int k) const;
    CMacro* m_macro = nullptr;
    CMacro* m_triggerLecture = nullptr;
    CMacro* m_triggerEcriture = nullptr;
    int m_portee = PORTEE_SIMPLE;
    bool m_nomsPersistants = false;
    bool m_trace = false;
    FinVariableTracee m_finTrace = nullptr;
    int m_premierIndice = 0;
    bool m_autoDeclaree = false;
    CValeur m_prefixe;
    CValeur m_suffixe;
    CValeur m_nomBase;
    CValeur m_nomComplet;
    CValeur m_defaut;
    int m_indiceParametre = -1;
    CValeur m_nomReference;
    int m_idBuiltin = -1;
    int m_ligneType = -1;
    int m_nbElements = 0;
    int m_nbDimensions = 0;
    int m_dimensions[3] = {0, 0, 0};
    CValeur** m_elements = nullptr;

    struct Caractere {
        CValeur* element;
        int indice;
        std::unique_ptr<CValeur> valeur;
    };
    std::vector<std::unique_ptr<Caractere>> m_caracteres;

    static AffectationTracee s_affectationTracee;
    static FinVariable s_finVariable;
};
