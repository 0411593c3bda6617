#pragma once
// The one value type of the controller language: variable elements, constants, operands,
// results, code parameters and built-in arguments are all CValeur. A value has a name, a
// declared type that restricts what may be stored, and a current value whose type follows
// what is stored. Errors are thrown as a CArret carrying ERREUR_TYPE, ERREUR_INDEFINIE,
// ERREUR_DIVISION or ERREUR_NON_FINI; callers catch them and report in their own words.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/files/NCObjetFile.h"
#include "machine/values/CArret.h"
#include "platform/mfc/CString.h"

class CMacroVar;
class CValeur;

// Hook called after every write (kind 1) or at destruction (kind 2): (data, value).
typedef void (*CValeurHook)(void* donnees, CValeur* valeur);

// The naming part of a value: a name (owned or borrowed) and a declared type.
class VALEUR : public NCObjetFile {
public:
    enum { TYPE_QUELCONQUE = 0, TYPE_INT = 1, TYPE_REAL = 2, TYPE_STRING = 3 };

    VALEUR() = default;
    VALEUR(const VALEUR&) = delete;
    VALEUR& operator=(const VALEUR&) = delete;
    ~VALEUR() override;

    // Frees the old name when owned and keeps a private copy (null clears the name).
    void SetNom(const char* nom);
    const char* GetNom() const { return m_nom; }
    int GetTypeDeclare() const { return m_typeDeclare; }
    void SetTypeDeclare(int type) { m_typeDeclare = type; }

protected:
    // Stores the pointer as given (borrow) or a private copy.
    void PrendNom(char* nom, bool emprunte);

    int m_nomPossede = 1;
    char* m_nom = nullptr;
    int m_typeDeclare = TYPE_QUELCONQUE;
};

class CValeur : public VALEUR {
public:
    // Value types. 3 and 5 are never used.
    enum { INDEFINI = 0, CARACTERE = 1, CHAINE = 2, ENTIER = 4, REEL = 6 };
    // Value errors.
    // ERREUR_NON_FINI: a real result that is not a finite number (an overflow, a function
    // outside its domain), which would otherwise reach the axes.
    enum : int {
        ERREUR_TYPE = 0x10000,
        ERREUR_INDEFINIE = 0x20000,
        ERREUR_DIVISION = 0x40000,
        ERREUR_NON_FINI = 0x80000
    };
    // True for the codes above (as opposed to the controller's stop codes).
    static bool IsErreurValeur(int code)
    {
        return code == ERREUR_TYPE || code == ERREUR_INDEFINIE || code == ERREUR_DIVISION || code == ERREUR_NON_FINI;
    }

    CValeur() = default;
    CValeur(const CValeur& autre);
    explicit CValeur(const char* nom);
    CValeur(const char* nom, int typeDeclare);
    // Variable elements: the owner variable and a borrowed or copied name.
    CValeur(CMacroVar* proprietaire, bool emprunte, char* nom, int typeDeclare);
    ~CValeur() override;
    // Assignment is the language's: SetValeur (declared type, hooks and EQUIV ring apply).
    CValeur& operator=(const CValeur& autre)
    {
        SetValeur(autre);
        return *this;
    }

    void SetHook(int genre, CValeurHook fonction, void* donnees);
    void GetHook(int genre, CValeurHook& fonction, void*& donnees) const
    {
        fonction = genre == 1 ? m_hookEcriture : genre == 2 ? m_hookDestruction : nullptr;
        donnees = genre == 1 ? m_donneesEcriture : genre == 2 ? m_donneesDestruction : nullptr;
    }

    // Frees the value (undefined) and sets the name.
    void Renomme(const char* nom);

    // Queries.
    int GetType() const { return m_type; }
    bool IsDefinie() const { return m_type != INDEFINI; }
    bool IsEntier() const { return m_type == ENTIER; }
    bool IsReel() const { return m_type == REEL; }
    bool IsNumerique() const { return m_type == ENTIER || m_type == REEL; }
    bool IsTexte() const { return m_type == CARACTERE || m_type == CHAINE; }
    bool IsChaine() const { return m_type == CHAINE; }
    bool IsCaractere() const { return m_type == CARACTERE; }
    bool IsReference() const { return m_type == CHAINE && m_texte[0] == '&'; }
    static bool TypesCompatibles(const CValeur& a, const CValeur& b);
    int Longueur() const;
    bool Contient(char c) const;
    // Character i of a string; null for other types or an index past the end.
    char* GetChaineA(int i);
    bool IsMajuscules() const { return m_majuscules; }
    CMacroVar* GetProprietaire() const { return m_proprietaire; }
    void SetProprietaire(CMacroVar* v) { m_proprietaire = v; }
    CValeur* GetEquiv() const { return m_equiv; }

    // Reading.
    const char* GetChaine() const
    {
        if (!IsTexte()) Erreur(ERREUR_TYPE);
        return m_texte;
    }
    char GetCaractere() const;
    // Numbers are read most: the plain cases inline, the others (conversion, errors) not.
    int GetEntier() const { return m_type == ENTIER ? m_entier : GetEntierConverti(); }
    long GetLong() const { return GetEntier(); }
    double GetReel() const
    {
        if (m_type == REEL) return m_reel;
        return m_type == ENTIER ? double(m_entier) : GetReelConverti();
    }
    float GetFloat() const { return float(GetReel()); }
    bool GetBooleen() const;

    // Writing: each frees the previous value, stores, then notifies. A number into a value
    // that holds no text and has nothing to notify is stored here; the other cases out of line.
    void SetValeur(int n)
    {
        if (SansSuite() && m_typeDeclare != TYPE_REAL) {
            m_reel = 0.0;
            m_entier = n;
            m_type = ENTIER;
            return;
        }
        EcritEntier(n);
    }
    void SetValeur(unsigned n);
    void SetValeur(bool b);
    void SetValeur(double x)
    {
        if (SansSuite() && m_typeDeclare != TYPE_INT) {
            m_reel = x;
            m_type = REEL;
            return;
        }
        EcritReel(x);
    }
    void SetValeur(float x) { SetValeur(double(x)); }
    void SetValeur(const char* texte);
    // The text of n characters at texte (no zero among them), as SetValeur(const char*).
    void SetTexte(const char* texte, size_t n);
    // As SetTexte, except that a text value with no write hook and no EQUIV ring that
    // already holds that text is left as it is (nothing could tell the write).
    void SetTexteSiAutre(const char* texte, size_t n)
    {
        // A short text into a held or kept text buffer with nothing to notify: every such
        // buffer has at least one step of room, so it is copied without measuring the old text.
        if (n < kPasTampon && (m_type == CHAINE || m_tamponGarde) && !m_hookEcriture && !m_equiv && !m_majuscules &&
            m_typeDeclare != TYPE_INT && m_typeDeclare != TYPE_REAL) {
            for (size_t i = 0; i < n; ++i) m_texte[i] = texte[i];
            m_texte[n] = 0;
            m_type = CHAINE;
            m_tamponGarde = false;
            return;
        }
        SetTexteComparant(texte, n);
    }
    void SetValeur(const CString& texte) { SetValeur(texte.c_str()); }
    void SetValeur(char c);
    void SetValeur(const CValeur& autre)
    {
        // An undefined value makes this one undefined, with nothing to notify.
        if (autre.m_type == INDEFINI && &autre != this) {
            Libere();
            m_majuscules = autre.m_majuscules;
            return;
        }
        if (&autre != this && SansSuite()) {
            if (autre.m_type == ENTIER && m_typeDeclare != TYPE_REAL) {
                m_majuscules = autre.m_majuscules;
                m_reel = 0.0;
                m_entier = autre.m_entier;
                m_type = ENTIER;
                return;
            }
            if (autre.m_type == REEL && m_typeDeclare != TYPE_INT) {
                m_majuscules = autre.m_majuscules;
                m_reel = autre.m_reel;
                m_type = REEL;
                return;
            }
        }
        CopieValeur(autre);
    }
    // Makes the value undefined without notifying.
    void Libere()
    {
        if (IsTexte() || m_tamponGarde) {
            delete[] m_texte;
            m_tamponGarde = false;
        }
        m_type = INDEFINI;
        m_reel = 0.0;
    }
    // Undefined like Libere, but a text's buffer stays allocated for the next text written
    // (a value cleared and written again at every block).
    void LibereGardeTampon();
    void Concatene(const char* texte);
    void Concatene(char c);
    void ConvertitEnChaine();
    void Negation();
    void SetMajuscules(bool on);
    bool EnleveGuillemets();
    // Dissolves the ring this value is in and links this value to autre.
    void SetEquiv(CValeur* autre);
    // Tells the write hook and the EQUIV ring of a write.
    void NotifieModification()
    {
        if (m_hookEcriture || m_equiv) Notifie();
    }

    // Operators of the language.
    // This value + b, - b or * b (codes 1 to 3) when the two are numbers, not both
    // integers, and this value has nothing to tell of the write and is not declared INT:
    // the real the operators give; false, with nothing done, in any other case.
    bool OperationReelle(int code, const CValeur& b)
    {
        const bool numeriques = (m_type == ENTIER || m_type == REEL) && (b.m_type == ENTIER || b.m_type == REEL);
        if (!numeriques || (m_type == ENTIER && b.m_type == ENTIER) || !SansSuite() || m_typeDeclare == TYPE_INT)
            return false;
        const double a = m_type == REEL ? m_reel : double(m_entier);
        const double x = b.m_type == REEL ? b.m_reel : double(b.m_entier);
        double r;
        switch (code) {
        case 1: r = a + x; break;
        case 2: r = a - x; break;
        case 3: r = a * x; break;
        default: return false;
        }
        if (!std::isfinite(r)) Erreur(ERREUR_NON_FINI);
        m_reel = r;
        m_type = REEL;
        return true;
    }
    CValeur& operator+=(const CValeur& b);
    CValeur& operator-=(const CValeur& b);
    CValeur& operator*=(const CValeur& b);
    CValeur& operator/=(const CValeur& b);
    CValeur& operator%=(const CValeur& b);
    CValeur& operator&=(const CValeur& b);
    CValeur& operator|=(const CValeur& b);
    CValeur& operator^=(const CValeur& b);

    bool operator==(const CValeur& b) const;
    bool operator!=(const CValeur& b) const;
    bool operator>(const CValeur& b) const;
    bool operator>=(const CValeur& b) const;
    bool operator<(const CValeur& b) const { return b > *this; }
    bool operator<=(const CValeur& b) const { return b >= *this; }
    bool Egal(const CValeur& b, double tol) const;
    bool Superieur(const CValeur& b, double tol) const;
    bool SuperieurOuEgal(const CValeur& b, double tol) const;
    bool operator==(const char* texte) const;
    bool operator!=(const char* texte) const { return !(*this == texte); }
    bool operator==(char c) const;
    bool operator==(int n) const;
    bool operator!=(int n) const;
    bool operator==(bool b) const;
    bool operator!=(bool b) const;

    // Text forms.
    CString Formate() const;
    CString FormateLitteral() const;
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;
    void Lit(const char* texte) { LitValeur(CString(texte)); }
    void Ecrit(CString& texte) { EcritValeur(texte); }
    bool Correspond(const char* texte, const char** reste, bool sauteBlancs) const;
    bool CorrespondExactement(const char* texte) const;

    [[noreturn]] static void Erreur(int code) { throw CArret{code}; }

    // Integer truncation toward zero of a real, saturated to the 32-bit range (NaN gives 0).
    static int32_t Tronque(double x);

private:
    // No text (held or kept) to free, no text-only declaration, no write hook and no EQUIV
    // ring: a number is stored as it is, with nothing to tell.
    bool SansSuite() const
    {
        return m_type != CHAINE && m_type != CARACTERE && !m_tamponGarde && !m_hookEcriture && !m_equiv &&
               m_typeDeclare != TYPE_STRING;
    }
    void EcritEntier(int n);
    void EcritReel(double x);
    void CopieValeur(const CValeur& autre);
    // Text buffers are allocated by steps of this many bytes.
    static constexpr size_t kPasTampon = 16;
    void SetTexteComparant(const char* texte, size_t n);
    int GetEntierConverti() const;
    double GetReelConverti() const;
    void Notifie();
    void StockeTexte(const char* texte, int type);
    // A real into this value: truncated when declared INT.
    void StockeReel(double x)
    {
        Libere();
        if (m_typeDeclare == TYPE_INT) {
            m_entier = Tronque(x);
            m_type = ENTIER;
        } else {
            m_reel = x;
            m_type = REEL;
        }
    }
    // An integer into this value: a real when declared REAL.
    void StockeEntier(int32_t n)
    {
        Libere();
        if (m_typeDeclare == TYPE_REAL) {
            m_reel = double(n);
            m_type = REEL;
        } else {
            m_entier = n;
            m_type = ENTIER;
        }
    }
    bool CompareReels(const CValeur& b, int sens, double tol) const;

    int m_type = INDEFINI;
    union {
        double m_reel = 0.0;
        int32_t m_entier;
        char* m_texte; // types 1 and 2: owned, a character is a text of one character
    };
    bool m_majuscules = false;
    bool m_tamponGarde = false; // undefined, m_texte still holds the buffer of its last text
    CMacroVar* m_proprietaire = nullptr;
    CValeurHook m_hookEcriture = nullptr;
    void* m_donneesEcriture = nullptr;
    CValeurHook m_hookDestruction = nullptr;
    void* m_donneesDestruction = nullptr;
    CValeur* m_equiv = nullptr;
};
