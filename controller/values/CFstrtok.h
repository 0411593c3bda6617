#pragma once
// Splits a text into tokens at separator characters, like strtok, but on its own copy of
// the text, with any number of readers at once, and never inside double quotes (\" is an
// escaped quote), parentheses or square brackets. Typed readers turn the next token into
// an integer, a real, a character, a yes/no value or a CValeur.
class CValeur;

class CFstrtok {
public:
    CFstrtok();
    CFstrtok(const CFstrtok&) = delete;
    CFstrtok& operator=(const CFstrtok&) = delete;
    virtual ~CFstrtok();

    // Copies the text and reads from its start; false for a null text (no token then).
    bool SetChaine(const char* texte);
    // The next token, null when none is left. Valid until the next SetChaine.
    char* Suivant(const char* separateurs);
    char* Suivant(const char* texte, const char* separateurs);
    // The rest of the text from the read position, once.
    const char* Reste();
    bool IsFin() const { return m_fin; }
    bool SetRepetition(char c, bool on);

    // The separator that ended the last token; 0 at the end of the text.
    char m_dernierSeparateur = 0;
    // Set: a token that begins with a double quote keeps its quotes.
    bool m_brut = false;
    // Set: an empty token reads as an undefined value instead of the integer 0.
    bool m_videIndefini = false;

    // Typed readers of the next token.
    bool LitValeur(const char* separateurs, CValeur& v);
    bool LitEntier(const char* separateurs, int& n);
    bool LitNonSigne(const char* separateurs, unsigned& n);
    bool LitReel(const char* separateurs, double& x);
    bool LitCaractere(const char* separateurs, char& c);
    bool LitBooleen(const char* separateurs, bool& b);

private:
    char* m_position = nullptr;
    char* m_copie = nullptr;
    bool m_fin = true;
    unsigned char* m_repetition = nullptr;
};

// When the text begins and ends with a double quote: removes both in place and turns each
// \" inside into a double quote.
void OteGuillemets(char* texte);

// The whole text is an unsigned number in C notation (decimal, 0 octal, 0x hexadecimal).
bool LitNonSigneC(const char* texte, unsigned& n);
// The whole text is a 32-bit integer in C notation.
bool LitEntierC(const char* texte, int& n);
