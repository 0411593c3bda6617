#pragma once
// How the value of a code is written in a block: text between optional delimiters (kind A),
// an integer (kind N), or a decimal number with digits before and after an implied or
// written separator (kind D), with limits. Defined by the FORMAT lines of the controller
// definition; read and written through CUlvo::LitValeurFormat and CUlvo::FormateValeur.
#include "controller/values/CValeur.h"

class CFormat {
public:
    // Separator bits.
    enum { SEP_IMPLICITE = 1, SEP_POINT = 2, SEP_VIRGULE = 4 };
    // OPTS bits.
    enum {
        OPT_SANS_CHIFFRE_ZERO = 0x01,
        OPT_SAUTE_BLANCS = 0x02,
        OPT_BLANC_ZERO = 0x04,
        OPT_FIN_FACULTATIVE = 0x08,
        OPT_OTE_BLANCS_FIN = 0x10,
        OPT_GROUPES = 0x20,
        OPT_SANS_EXPRESSION = 0x40,
        OPT_VARIABLE = 0x80,
        OPT_EXPOSANT = 0x100,
    };

    // Most integer digits and decimals a format may ask for.
    enum { CHIFFRES_MAX = 30 };

    CFormat() = default;
    CFormat(const CFormat& autre) { *this = autre; }
    CFormat& operator=(const CFormat& autre);

    // Defines the format from the text after "="; true when the text was valid. An empty
    // text leaves the format undefined and is accepted.
    bool Lit(char genre, const char* texte);
    void Raz();
    void GetPropriete(int n, CValeur& v) const;
    void SetPropriete(int n, const CValeur& v);

    char Genre() const { return m_genreA ? 'A' : (m_genreD ? 'D' : 'N'); }

    bool m_defini = false;
    int m_numero = -1;
    bool m_genreA = false;
    bool m_genreD = false;
    bool m_fixe = false;
    bool m_decimalesFixes = false;
    int m_chiffres = 0;
    int m_decimales = 0;
    unsigned m_separateur = 0;
    unsigned m_opts = 0;
    CValeur m_masque;
    CValeur m_debut;
    CValeur m_fin;
    CValeur m_inclus;
    CValeur m_exclus;
    int m_longueurMax = 0;
    int m_longueurMin = 0;
    CValeur m_min;
    CValeur m_max;
};
