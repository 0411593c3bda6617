// Blocks read in one go: a block made only of pass-through words (axis letters with plain
// values and an optional sequence number), and the sequence number at the start of a text.
#include <cstring>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"

namespace {
bool Blanc(char c) { return c == ' ' || c == '\t'; }
// An empty word counts as no word at all, so the sequence number is then read without any prefix
// in front of it.
bool Defini(const CValeur& v) { return v.IsTexte() && v.Longueur() > 0; }
} // namespace

// Looks at the first element of the cycle variable, then at up to five elements of the other one.
// A null element is passed over and does not end the search.
bool CUlvo::HasCycle()
{
    const CValeur* cycle = m_def.ElementSysteme(VS_CYCLE);
    if (cycle && cycle->IsDefinie()) return true;
    CMacroVar* supcycle = m_def.VarSysteme(VS_SUPCYCLE);
    for (int i = 0; supcycle && i < 5; ++i) {
        const CValeur* s = supcycle->GetElement(i);
        if (s && s->IsDefinie()) return true;
    }
    return false;
}

// Returns false with the reading pointer where it was, so the caller can decode the block word by
// word. On true the positions are in the program and the pointer stands at the end of the text.
bool CUlvo::LitBlocPassant()
{
    if (!m_def.passantActif || m_def.nbPassants <= 0 || !m_pile.blocCourant || !m_pile.programmeCourant ||
        !m_pile.pointeur)
        return false;
    char* const sauve = m_pile.pointeur;
    char* reste = m_pile.pointeur;
    bool sequence = false;
    char codes[4 * PASSANTS_BLOC_MAX] = {};
    double valeurs[PASSANTS_BLOC_MAX];
    int n = 0;
    CValeur* lastv = m_def.ElementSysteme(VS_LASTV);
    CValeur* trycode = m_def.ElementSysteme(VS_TRYCODE);
    CValeur brouillon;
    // Values are read straight into LASTV when it exists, so the actions run for a sequence number
    // find it there.
    CValeur& valeur = lastv ? *lastv : brouillon;
    auto refuse = [&]() {
        m_pile.pointeur = sauve;
        return false;
    };
    char* p = m_pile.pointeur;
    while (*p) {
        if (Blanc(*p)) {
            ++p;
            continue;
        }
        // Tried before each word until one number has been read. If the word does not match or its
        // value cannot be read, the same character is looked up as a pass-through letter below.
        if (!sequence && m_def.seq.format >= 0) {
            // The sequence number, as block preparation reads it.
            char* q = p;
            bool mot = true;
            if (Defini(m_def.seq.mot)) {
                const char* apres = nullptr;
                mot = m_def.seq.mot.Correspond(p, &apres, false);
                if (mot) q = const_cast<char*>(apres);
            }
            if (mot) {
                if (trycode) trycode->SetValeur(m_def.seq.mot);
                const char* fin = q;
                if (LitValeurFormat(q, &fin, m_def.seq.format, valeur)) {
                    // The pointer goes past the number before its actions run, since they work
                    // from the current position; refuse() puts it back if a later word does not
                    // fit.
                    m_pile.pointeur = const_cast<char*>(fin);
                    if (!m_def.seq.texte.IsEmpty()) {
                        if (EmpileActions(m_def.seq.texte.c_str()))
                            while (ActionSuivante()) {}
                    } else {
                        m_pile.blocCourant->SetValeur(valeur);
                    }
                    sequence = true;
                    p = const_cast<char*>(fin);
                    reste = p;
                    continue;
                }
            }
        }
        int k = -1;
        for (int i = 0; i < m_def.nbPassants && k < 0; ++i)
            if (m_def.passants[i].lettre == *p && m_def.passants[i].valeur >= 0) k = i;
        // Another word, or more pass-through words than one block holds: decoded word by word.
        if (k < 0 || n >= PASSANTS_BLOC_MAX) return refuse();
        const char lettre[2] = {*p, 0};
        if (trycode) trycode->SetValeur(lettre);
        const char* fin = p + 1;
        if (!LitValeurFormat(p + 1, &fin, m_def.passants[k].valeur, valeur)) return refuse();
        // A letter with no value passes only under format 0, and is then stored as 0.0.
        if (!valeur.IsDefinie() && m_def.passants[k].valeur > 0) return refuse();
        // Each word takes four bytes: the table index goes in the first and the other three stay
        // zero. The third word, n = 2, writes codes[8].
        codes[n * 4] = char(k);
        valeurs[n] = valeur.IsNumerique() ? valeur.GetReel() : 0.0;
        ++n;
        p = const_cast<char*>(fin);
    }
    // A blank block, or one with nothing but a sequence number, has no position to add and is left
    // to ordinary decoding.
    if (n == 0) return refuse();
    m_modal.positionPassant = m_pile.programmeCourant->AjoutePositions(n, codes, valeurs);
    m_pile.blocCourant->m_courant = reste;
    m_pile.pointeur = p;
    return true;
}

// Returns an undefined value when there is no text, no format, no matching word or no readable
// number. It sets TRYCODE and LASTV as block preparation does, but does not run the actions of the
// sequence word. A CArret raised by the reading is caught here and does not reach the caller.
CValeur CUlvo::LitNumeroSequence(const char* texte)
{
    CValeur resultat;
    if (!texte || m_def.seq.format < 0) return resultat;
    // Reading a value may write into its text: a copy of its own.
    std::string copie = texte;
    try {
        const char* p = copie.c_str();
        if (Defini(m_def.seq.mot)) {
            const char* apres = nullptr;
            if (!m_def.seq.mot.Correspond(p, &apres, false)) return resultat;
            p = apres;
        }
        if (CValeur* trycode = m_def.ElementSysteme(VS_TRYCODE)) trycode->SetValeur(m_def.seq.mot);
        CValeur* lastv = m_def.ElementSysteme(VS_LASTV);
        CValeur brouillon;
        CValeur& valeur = lastv ? *lastv : brouillon;
        const char* fin = p;
        if (LitValeurFormat(p, &fin, m_def.seq.format, valeur)) resultat.SetValeur(valeur);
    } catch (const CArret&) {
        resultat.Libere();
        resultat.SetValeur("");
    }
    return resultat;
}
