// A macro's expressions and conditions, their syntax-only twins, and the recognition of
// calls of built-ins and macros.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controller/values/ChercheFermeture.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/ulvo/CFormat.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/TexteMacro.h"
#include "core/files/NombresTexte.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Compared with f->code in AtanDeuxTermes, so that a macro or another built-in followed by a
// division is left alone.
constexpr int kCodeAtan = 20; // the one-argument arc tangent of the built-in table

// Letters here are plain ASCII, so an accented letter or a hyphen ends a word. ReconnaitFonction
// relies on this to find where a built-in's name stops.
bool Identifiant(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

// ---------------------------------------------------------------------------------------
// Numbers

bool CMacro::LitNombre(char* texte, char** reste, CValeur& resultat, bool formatNombre)
{
    // Inside a local macro, a number that starts with a digit is read through the definition's
    // expression format. A leading sign or point does not take this path, and a failure here is
    // final: the general reading below is not tried.
    if (m_local && formatNombre && m_ulvo && m_ulvo->GetDefinition().GetFormatExpression() != -1 && IsChiffre(*texte)) {
        CFormat* f = m_ulvo->ChangeFormat(m_ulvo->GetDefinition().GetFormatExpression());
        const unsigned opts = f ? f->m_opts : 0;
        // The option is raised for this one read. The whole option word is put back on both ways
        // out, the normal one and the exception, because the format object is shared with later
        // reads.
        if (f) f->m_opts |= CFormat::OPT_SANS_EXPRESSION;
        const char* fin = texte;
        bool lu = false;
        try {
            lu = m_ulvo->LitValeurFormat(texte, &fin, m_ulvo->GetDefinition().GetFormatExpression(), resultat);
        } catch (...) {
            if (f) f->m_opts = opts;
            throw;
        }
        if (f) f->m_opts = opts;
        if (reste) *reste = const_cast<char*>(fin);
        return lu;
    }
    {
        // The common case: an integer with no decimal point after it.
        const char* q = texte;
        const bool moins = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        if (IsChiffre(*q)) {
            // Reading stops at ten digits, so n stays below 10,000,000,000 and cannot overflow a
            // long long. An eleventh digit leaves *d on a digit and sends the text to the general
            // path.
            long long n = 0;
            const char* d = q;
            while (IsChiffre(*d) && d - q < 10) n = n * 10 + (*d++ - '0');
            // A point, comma or E after the digits may belong to the number, so the general path
            // decides. The same goes for 2147483648, which becomes a real there, and for
            // -2147483648, which is refused here because n is tested before its sign but still
            // ends as an int below.
            if (!IsChiffre(*d) && *d != '.' && *d != ',' && *d != 'e' && *d != 'E' && n <= INT_MAX) {
                resultat.SetValeur(int(moins ? -n : n));
                if (reste) *reste = const_cast<char*>(d);
                return true;
            }
        }
    }
    // An exponent is accepted when the caller asks for number format and the format being read
    // allows it. Otherwise 12E5 reads as the integer 12 and leaves E5 to the caller.
    bool exposant = false;
    if (formatNombre && m_ulvo)
        if (const CFormat* f = m_ulvo->GetDefinition().GetFormat(m_ulvo->GetEtatModal().GetFormatLu()))
            exposant = (f->m_opts & CFormat::OPT_EXPOSANT) != 0;
    // The number's characters, a comma taken as the decimal point.
    char local[64];
    // Takes over from local once 63 characters are stored; copie set to null marks the switch.
    // Numbers of ordinary length therefore need no allocation, and long ones are not cut.
    std::string grand;
    char* copie = local;
    size_t n = 0;
    auto ajoute = [&](char c) {
        if (copie == local && n + 1 >= sizeof local) {
            grand.assign(local, n);
            copie = nullptr;
        }
        if (copie)
            copie[n] = c;
        else
            grand += c;
        ++n;
    };
    const char* p = texte;
    if (*p == '+' || *p == '-') ajoute(*p++);
    bool point = false;
    while (IsChiffre(*p) || *p == '.' || *p == ',') {
        point = point || *p == '.' || *p == ',';
        // One character is copied for each one read, even when a comma becomes a point. Offsets in
        // the copy are thus offsets in the text, which the two computations of *reste below depend
        // on.
        ajoute(*p == ',' ? '.' : *p);
        ++p;
    }
    if (exposant && (*p == 'E' || *p == 'e') && n > 0) {
        // The E is consumed only if a digit follows it, after an optional sign. In 12EX the E
        // stays outside the number and can begin the next word.
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (IsChiffre(*q)) {
            ajoute(*p++);
            if (*p == '+' || *p == '-') ajoute(*p++);
            while (IsChiffre(*p)) ajoute(*p++);
            point = true;
        }
    }
    ajoute(0);
    const char* debut = copie ? copie : grand.c_str();
    const char* fin = nullptr;
    const long entier = LitEntierTexte(debut, &fin); // saturated beyond the long range
    // A number without a leading digit (".25", "-.5") is a real, as NC programs write it.
    const char* chiffres = debut + (*debut == '+' || *debut == '-');
    // LitEntierTexte consumes nothing from -.5, so the point and the digit after it are checked by
    // hand. A lone sign or point fails this test and the method returns false without touching
    // *reste.
    const bool sansChiffre = fin == debut && chiffres[0] == '.' && IsChiffre(chiffres[1]);
    if (fin == debut && !sansChiffre) return false;
    // The text's form decides the type: 3,5 was copied as 3.5 and gives a real, 12 gives an int,
    // and an integer that does not fit an int is kept as a real rather than truncated.
    if (sansChiffre || *fin == '.' || *fin == 'e' || *fin == 'E' || entier < INT_MIN || entier > INT_MAX) {
        const char* finReel = nullptr;
        const double x = LitReelTexte(debut, &finReel);
        if (finReel == debut) return false;
        resultat.SetValeur(x);
        if (reste) *reste = texte + (finReel - debut);
        return true;
    }
    (void)point;
    resultat.SetValeur(int(entier));
    if (reste) *reste = texte + (fin - debut);
    return true;
}

bool CMacro::LitNombreOuVariable(char* texte, char** reste, CValeur& resultat, bool formatNombre)
{
    // The number is tried first, so a text that reads as a number is not looked up as a variable.
    // If both fail, the second stage leaves resultat and *reste as LitNombre left them.
    if (LitNombre(texte, reste, resultat, formatNombre)) return true;
    CValeur* element = nullptr;
    char* r = texte;
    if (TrouveVariable(texte, &r, &element) < 0 || !element) return false;
    resultat.SetValeur(*element);
    if (reste) *reste = r;
    return true;
}

// ---------------------------------------------------------------------------------------
// Expressions

bool CMacro::EvalueExpression(char* texte, char** reste, CValeur& resultat, bool formatNombre)
{
    return EvalueExpressionImpl(texte, reste, resultat, formatNombre, true);
}

// Walks the expression as EvalueExpression does, to find its end, but applies no operator and
// reads no variable's value. The scratch value ends up empty. Syntax errors still throw, and
// decoding macros still run.
bool CMacro::SauteExpression(char* texte, char** reste, CValeur& brouillon, bool formatNombre)
{
    return EvalueExpressionImpl(texte, reste, brouillon, formatNombre, false);
}

// Collects operands and operators in flat arrays and computes nothing until the text stops making
// sense, then lets Reduit apply priorities. Brackets recurse through LitOperande. It returns false
// when no operand was read, with *reste back at texte; text left after a valid expression is for
// the caller to judge.
bool CMacro::EvalueExpressionImpl(char* texte, char** reste, CValeur& resultat, bool formatNombre, bool evalue)
{
    // The result is cleared before the text is read, so texte must not point into resultat.
    resultat.Libere();
    char* p = SauteBlancs(texte);
    // NULL succeeds with an undefined result. It is recognized at the start of an expression and
    // ends it at once: in NULL+1, the +1 is left in *reste.
    if (p[0] == 'N' && p[1] == 'U' && p[2] == 'L' && p[3] == 'L') {
        if (reste) *reste = p + 4;
        return true;
    }
    // Each call takes its own level of operands, so a bracketed expression does not overwrite the
    // operands of the one around it. The slot at OPERANDES_MAX is kept apart for the argument text
    // of calls.
    NiveauOperandes niveau(*this);
    CValeur* operandes = niveau.valeurs;
    Operateurs operateurs;
    int nOperandes = 0, nOperateurs = 0;
    bool negatif = false;
    char* debut = p;
    int longueur = 0;
    // A sign before the first operand belongs to that operand alone and is applied before any
    // operator: -2*3 is computed as (-2)*3. Code 2 is the minus.
    if (const MacroOperateur* signe = OperateurEn(p, 1, 2, &longueur)) {
        negatif = signe->code == 2;
        p += longueur;
    }
    char* apres = debut;
    char* avantOperateur = debut;
    const MacroOperateur* enAttente = nullptr;
    for (;;) {
        if (nOperandes > 0) {
            char* q = SauteBlancs(p);
            if (IsFinTexte(*q)) break;
            // Only the calculation operators, codes 1 to 9, continue an expression. A comparison
            // or a logical operator ends it, which lets EvalueConditionImpl pick up from there.
            const MacroOperateur* o = OperateurEn(q, 1, 9, &longueur);
            if (!o) break;
            avantOperateur = q;
            enAttente = o;
            p = q + longueur;
        }
        p = SauteBlancs(p);
        bool non = false;
        // The first-character test avoids a full comparison for most operands. NOT binds to the
        // single operand that follows, so NOT a + b is (NOT a) + b.
        if (m_texteNot && (*p == m_texteNot[0] || m_notMajuscules) && m_not.Correspond(p, nullptr, false)) {
            non = true;
            p = SauteBlancs(p + m_longueurNot);
        }
        // Slot OPERANDES_MAX holds call arguments and cannot take an operand, so the check comes
        // before the slot is chosen. A longer expression stops with an error instead of being cut.
        if (nOperandes == OPERANDES_MAX) {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::EXPRESSION_NON_EVALUEE).c_str(), texte);
            throw CArret{ARRET_ERREUR};
        }
        CValeur& operande = operandes[nOperandes];
        // Clears the slot's value, capitals flag and declared type, so that nothing it held before
        // can change how the new operand is stored.
        operande.Libere();
        operande.SetMajuscules(false);
        operande.SetTypeDeclare(VALEUR::TYPE_QUELCONQUE);
        char* q = p;
        if (!LitOperande(q, operande, niveau.valeurs[OPERANDES_MAX], formatNombre, evalue)) break;
        if (evalue) {
            // The sign is applied before NOT: with both in front of the first operand, the sign
            // changes the value and NOT then gives 1 for zero and 0 for anything else.
            if (nOperandes == 0 && negatif) operande.Negation();
            if (non) operande.SetValeur(operande.GetEntier() == 0 ? 1 : 0);
        }
        // An operator is recorded only once its right operand has been read. There is thus one
        // operator fewer than operands, and operator i sits between operands i and i + 1.
        if (enAttente) {
            operateurs.codes[nOperateurs] = enAttente->code;
            operateurs.priorites[nOperateurs] = enAttente->priorite;
            operateurs.macros[nOperateurs] = enAttente->macro;
            ++nOperateurs;
        }
        enAttente = nullptr;
        ++nOperandes;
        p = apres = q;
    }
    if (enAttente) {
        // A trailing operator: reading stops before it and the result stays undefined.
        if (reste) *reste = avantOperateur;
        // True at this point, since an operator is looked for only after a first operand. Thus 5+
        // succeeds with an undefined value and *reste on the +; callers that need the whole text
        // refuse it by testing what remains.
        return nOperandes > 0;
    }
    if (reste) *reste = nOperandes ? SauteBlancs(apres) : texte;
    if (nOperandes == 0) return false;
    if (!evalue) return true;
    Reduit(operandes, nOperandes, operateurs, resultat);
    return true;
}

// Computes in place in operandes, working on copies of the operator arrays. Values are not moved:
// indices maps each remaining position to its slot. For 2+3*4, with * at a lower level than +,
// slot 1 becomes 12 and indices shrinks to {0, 1}, then slot 0 becomes 14.
void CMacro::Reduit(CValeur* operandes, int nOperandes, Operateurs& o, CValeur& resultat)
{
    const int nOperateurs0 = nOperandes - 1;
    if (nOperateurs0 <= 0) {
        resultat.SetValeur(operandes[0]);
        return;
    }
    // Reduction by priority levels: at level n every remaining operator of priority n or
    // less, left to right; an operator above 3 is never applied.
    int codes[OPERANDES_MAX], priorites[OPERANDES_MAX];
    CMacro* macros[OPERANDES_MAX];
    for (int i = 0; i < nOperateurs0; ++i)
        codes[i] = o.codes[i], priorites[i] = o.priorites[i], macros[i] = o.macros[i];
    int nOperateurs = nOperateurs0;
    int indices[OPERANDES_MAX];
    for (int i = 0; i < nOperandes; ++i) indices[i] = i;
    int nIndices = nOperandes;
    for (int lvl = 1; lvl <= 3; ++lvl) {
        int i = 0;
        while (i < nOperateurs) {
            if (priorites[i] > lvl) {
                ++i;
                continue;
            }
            // i stays where it is after an application, because the next operator shifts into its
            // place and the result has become its left operand. This gives left-to-right order:
            // 10-4-3 becomes 6-3, then 3.
            AppliqueOperateur(codes[i], macros[i], operandes[indices[i]], operandes[indices[i + 1]]);
            for (int k = i; k + 1 < nOperateurs; ++k) {
                codes[k] = codes[k + 1];
                priorites[k] = priorites[k + 1];
                macros[k] = macros[k + 1];
            }
            for (int k = i + 1; k + 1 < nIndices; ++k) indices[k] = indices[k + 1];
            --nOperateurs;
            --nIndices;
        }
    }
    // The leftmost slot holds the result. If an operator above level 3 remains, its right side is
    // simply not taken into account.
    resultat.SetValeur(operandes[indices[0]]);
}

// The result replaces gauche, and droite is left unchanged. An undefined side does not raise an
// error; each operator has its own rule for it.
void CMacro::AppliqueOperateurGeneral(int code, CMacro* macro, CValeur& gauche, const CValeur& droite)
{
    const bool g = gauche.IsDefinie(), d = droite.IsDefinie();
    switch (code) {
    case 1:
        // An undefined left side counts as zero, and an undefined right side leaves the left as it
        // is: undefined - 5 gives -5, and 7 - undefined gives 7.
        if (g && d)
            gauche += droite;
        else if (!g && d)
            gauche.SetValeur(droite);
        return;
    case 2:
        if (g && d) {
            gauche -= droite;
        } else if (!g && d) {
            gauche.SetValeur(droite);
            gauche.Negation();
        }
        return;
    case 3:
    case 4:
        // An undefined factor or divisor makes the result the integer 0, so 8 / undefined is 0 and
        // no division takes place.
        if (g && d) {
            if (code == 3)
                gauche *= droite;
            else
                gauche /= droite;
        } else {
            gauche.SetValeur(0);
        }
        return;
    case 5:
        if (g && d) gauche |= droite;
        return;
    case 6:
        if (g && d) gauche ^= droite;
        return;
    case 7:
        if (g && d) gauche &= droite;
        return;
    case 8:
        if (g && d) gauche %= droite;
        return;
    case 9: {
        if (!macro) return;
        // Two slots are needed even if the macro declares fewer parameters, since both sides are
        // stored below whatever the count. Undefined sides are passed on to the macro.
        std::vector<CValeur> arguments(size_t(std::max(2, macro->GetNombreParametres())));
        arguments[0].SetValeur(gauche);
        arguments[1].SetValeur(droite);
        macro->AppelleAvecArguments(arguments.data());
        gauche.Libere();
        gauche.SetValeur(macro->GetValeurRetour());
        return;
    }
    default: return;
    }
}

// Tries the forms in a fixed order: bracket, number, text, character, built-in or early macro,
// variable, then the macros that give way to variables. Changing the order changes which meaning a
// shared name gets. p advances only on success; false means no operand here, while an unclosed
// bracket or quote throws.
bool CMacro::LitOperande(char*& p, CValeur& operande, CValeur& arguments, bool formatNombre, bool evalue)
{
    const char c = *p;
    if (IsFinTexte(c)) return false;
    if (c == m_ouvrante) {
        char* fermeture = ChercheFermeture(p);
        if (*fermeture != m_fermante || fermeture == p) {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::PARENTHESE_EXPRESSION).c_str(), p);
            throw CArret{ARRET_ERREUR};
        }
        bool lu;
        char* r = p + 1;
        {
            // The text ends at the closing bracket while coupe exists, so the inner read cannot
            // run past it. The test for leftover text must stay in this scope, where that end
            // shows as 0: (5 6) is refused because 6 remains.
            CoupureTexte coupe(fermeture);
            lu = EvalueExpressionImpl(p + 1, &r, operande, formatNombre, evalue);
            lu = lu && *SauteBlancs(r) == 0;
        }
        if (!lu) {
            operande.Libere();
            return false;
        }
        p = fermeture + 1;
        return true;
    }
    // A sign directly before a digit or a point is part of the number, which is what lets 3*-2
    // read -2 as its second operand.
    if (IsChiffre(c) || (c == '.' && IsChiffre(p[1])) || ((c == '+' || c == '-') && (IsChiffre(p[1]) || p[1] == '.'))) {
        char* r = p;
        if (LitNombre(p, &r, operande, formatNombre)) {
            p = r;
            return true;
        }
        // A text starting with a digit cannot be a name, so the search ends here. One starting
        // with a sign or a point goes on to the other forms.
        if (IsChiffre(c)) return false;
    }
    if (c == '"') {
        char* fermeture = ChercheFermeture(p);
        if (*fermeture != '"' || fermeture == p) {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::CHAINE_NON_FERMEE).c_str(), p);
            throw CArret{ARRET_ERREUR};
        }
        if (evalue) {
            std::string texte;
            texte.reserve(size_t(fermeture - p));
            for (const char* s = p + 1; s < fermeture; ++s) {
                // Only a backslash before a quote is dropped; other backslashes stay in the text.
                // The content a\"b becomes a"b.
                if (*s == '\\' && s + 1 < fermeture && s[1] == '"') ++s;
                texte += *s;
            }
            operande.SetValeur(texte.c_str());
        }
        p = fermeture + 1;
        return true;
    }
    if (c == '\'') {
        // The literal is exactly three characters long, with no escapes. Testing p[1] first keeps
        // p[2] from being read beyond the end of the text. Three quotes in a row give the quote
        // character itself.
        if (!p[1] || p[2] != '\'') {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::CARACTERE_LITTERAL).c_str(), p);
            throw CArret{ARRET_ERREUR};
        }
        if (evalue) operande.SetValeur(p[1]);
        p += 3;
        return true;
    }
    // Filled in for a macro call, in which case f points to it. It must therefore outlive every
    // use of f below.
    FonctionInterne appel;
    {
        char* r = p;
        if (const FonctionInterne* f = ReconnaitFonction(p, &r, arguments, appel)) {
            // A call that yields no value cannot be an operand, so it stops with an error even
            // when the expression is only being skipped.
            if (!f->valeur) {
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::SANS_VALEUR).c_str(),
                                  f->code == FonctionInterne::CODE_MACRO ? f->macro->GetTexteNom() : f->nom);
                throw CArret{ARRET_ERREUR};
            }
            // Must come before execution: it can extend the arguments, change the function and
            // move r past a second bracket.
            f = AtanDeuxTermes(f, r, arguments);
            // Skipping still runs a decoding macro, because it reads its own words and only its
            // run tells where the call ends, through r. m_appelsSautes counts the calls run this
            // way.
            if (evalue || (f->code == FonctionInterne::CODE_MACRO && f->macro->IsDecode())) {
                if (!evalue) ++m_appelsSautes;
                ExecuteFonction(f, &arguments, &operande, &r);
            }
            p = r;
            return true;
        }
    }
    {
        char* r = p;
        // Evaluation needs the variable's value, whereas skipping needs only the extent of the
        // reference, so its subscripts are not evaluated for a value.
        if (evalue) {
            CValeur* element = nullptr;
            if (TrouveVariable(p, &r, &element) >= 0 && element) {
                operande.SetValeur(*element);
                p = r;
                return true;
            }
        } else if (ReconnaitVariable(p, &r)) {
            p = r;
            return true;
        }
    }
    {
        char* r = p;
        // The last chance for a name: these macros yield to a variable of the same name. No test
        // for a missing value is needed, as ReconnaitAppelMacro marks each macro call as having
        // one.
        if (const FonctionInterne* f = ReconnaitAppelMacro(p, &r, arguments, RECHERCHE_APRES_VARIABLES, appel)) {
            if (evalue || f->macro->IsDecode()) {
                if (!evalue) ++m_appelsSautes;
                ExecuteFonction(f, &arguments, &operande, &r);
            }
            p = r;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Conditions

bool CMacro::EvalueCondition(char* texte, char** reste) { return EvalueConditionImpl(texte, reste, true); }

// Moves *reste past the condition and throws on bad syntax. Each term counts as false, so the
// returned value is false whatever the text says.
bool CMacro::SauteCondition(char* texte, char** reste) { return EvalueConditionImpl(texte, reste, false); }

// When one side is undefined, an order comparison takes it as zero and tests the other side's
// GetEntier(), ignoring the tolerance: 3 >= undefined is true and undefined >= 3 is false. With
// both undefined, codes 12 and 13 hold while 15 and 16 do not. Codes 11 and 14 leave undefined
// sides to Egal.
bool CMacro::Compare(int code, double t, const CValeur& g, const CValeur& d) const
{
    const bool dg = g.IsDefinie(), dd = d.IsDefinie();
    switch (code) {
    case 11: return g.Egal(d, t);
    case 14: return !g.Egal(d, t);
    case 12:
        if (dg && dd) return g.SuperieurOuEgal(d, t);
        if (dg) return g.GetEntier() >= 0;
        if (dd) return d.GetEntier() < 1;
        return true;
    case 13:
        if (dg && dd) return d.SuperieurOuEgal(g, t);
        if (dg) return g.GetEntier() < 1;
        if (dd) return d.GetEntier() >= 0;
        return true;
    case 15:
        if (dg && dd) return g.Superieur(d, t);
        if (dg) return g.GetEntier() >= 1;
        if (dd) return d.GetEntier() < 0;
        return false;
    case 16:
        if (dg && dd) return d.Superieur(g, t);
        if (dg) return g.GetEntier() < 0;
        if (dd) return d.GetEntier() >= 1;
        return false;
    default: return false;
    }
}

bool CMacro::EvalueConditionImpl(char* texte, char** reste, bool evalue)
{
    // An already compiled condition avoids reading the text again. Its end is stored as an offset
    // from texte. When Compilation gives nothing, the text is read below.
    if (evalue)
        if (const Compilee* c = Compilation(texte, 2)) {
            if (reste) *reste = texte + c->fin;
            // Two plain operands are compared as they stand, unless the right one's read
            // could change a built-in read on the left.
            const auto seul = [](const ExpressionCompilee& e) { return e.n == 1 && !e.negatif; };
            const CMacroVar* g = c->gauche.termes[0].variable.variable;
            if (seul(c->gauche) && seul(c->droite) &&
                (!g || g->GetIdBuiltin() <= 0 || !c->droite.termes[0].variable.variable)) {
                const CValeur* gauche = OperandeSeul(c->gauche);
                return Compare(c->comparaison, c->tolerance, *gauche, *OperandeSeul(c->droite));
            }
            NiveauOperandes niveau(*this);
            CValeur* v = niveau.valeurs;
            EvalueCompilee(c->gauche, v, v[OPERANDES_MAX]);
            // Both sides are computed in the same slots, so the left result must be copied out
            // before the right side overwrites it.
            CValeur gauche(v[OPERANDES_MAX]);
            EvalueCompilee(c->droite, v, v[OPERANDES_MAX]);
            return Compare(c->comparaison, c->tolerance, gauche, v[OPERANDES_MAX]);
        }
    bool resultat = false;
    int longueur = 0;
    int logique = 0; // pending && (21) or || (22)
    char* p = texte;
    // Terms combine strictly from left to right, with no priority of && over ||: 1 || 0 && 0 is (1
    // || 0) && 0, hence false. Every term is evaluated even when the outcome is settled, so calls
    // in later terms do run.
    for (;;) {
        p = SauteBlancs(p);
        bool terme = false;
        bool sousCondition = false;
        if (*p == m_ouvrante) {
            char* fermeture = ChercheFermeture(p);
            if (*fermeture != m_fermante || fermeture == p) {
                SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::PARENTHESE_CONDITION).c_str());
                throw CArret{ARRET_ERREUR};
            }
            char* q = SauteBlancs(fermeture + 1);
            // What follows the bracket tells its nature. In (a+b)*2 > 5 or (a+b) > 5 an operator
            // follows, so the bracket belongs to an expression. Before &&, || or anything else, as
            // in (a>b) && c, it holds a condition of its own.
            if (OperateurEn(q, 21, 22) || (!OperateurEn(q, 1, 9) && !OperateurEn(q, 11, 16))) {
                sousCondition = true;
                char* r = p + 1;
                {
                    CoupureTexte coupe(fermeture);
                    terme = EvalueConditionImpl(p + 1, &r, evalue);
                    r = SauteBlancs(r);
                    // Checked while the text is still cut at the closing bracket, so anything left
                    // over is inside the brackets.
                    if (*r) {
                        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::TEXTE_DANS_CONDITION).c_str(), r);
                        throw CArret{ARRET_ERREUR};
                    }
                }
                p = fermeture + 1;
            }
        }
        if (!sousCondition) {
            NiveauOperandes niveau(*this);
            CValeur& gauche = niveau.valeurs[0];
            CValeur& droite = niveau.valeurs[1];
            char* r = p;
            if (!EvalueExpressionImpl(p, &r, gauche, false, evalue)) {
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::EXPRESSION_NON_EVALUEE).c_str(), p);
                throw CArret{ARRET_ERREUR};
            }
            p = SauteBlancs(r);
            // A lone expression at the end of the text is true when its integer value is not zero.
            // When other text follows, the last branch instead asks for a defined value equal to
            // true.
            if (IsFinTexte(*p)) {
                terme = evalue && gauche.GetEntier() != 0;
            } else if (const MacroOperateur* o = OperateurEn(p, 11, 16, &longueur)) {
                char* d = p + longueur;
                char* rd = d;
                if (!EvalueExpressionImpl(d, &rd, droite, false, evalue)) {
                    SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::EXPRESSION_NON_EVALUEE).c_str(), d);
                    throw CArret{ARRET_ERREUR};
                }
                p = rd;
                terme = evalue && Compare(o->code, o->tolerance, gauche, droite);
            } else {
                terme = evalue && gauche.IsDefinie() && gauche == true;
            }
        }
        if (logique == 21)
            resultat = resultat && terme;
        else if (logique == 22)
            resultat = resultat || terme;
        else
            resultat = terme;
        p = SauteBlancs(p);
        const MacroOperateur* l = OperateurEn(p, 21, 22, &longueur);
        // Anything but a logical operator ends the condition and is left in *reste. After && or ||
        // a term is required: if none can be read, the next pass throws.
        if (!l) break;
        logique = l->code;
        p += longueur;
    }
    if (reste) *reste = p;
    return resultat;
}

// ---------------------------------------------------------------------------------------
// Evaluation of argument values

bool CMacro::EvalueValeur(CValeur& v)
{
    // Replaces v by the value of its own text: 2+3 becomes the number 5, while "2+3" in quotes
    // only loses its quotes. A number is kept as is. When the expression cannot be read to its
    // end, the method returns false and v keeps its text.
    if (!v.IsDefinie()) return false;
    if (v.IsNumerique()) return true;
    if (v.IsChaine()) {
        const char* t = v.GetChaine();
        const size_t n = std::strlen(t);
        if (n >= 2 && t[0] == '"' && t[n - 1] == '"') return v.EnleveGuillemets();
    }
    // The text is copied because the reader needs a modifiable buffer, which it cuts at brackets,
    // and because v itself is overwritten afterwards.
    std::string texte = v.IsCaractere() ? std::string(1, v.GetCaractere()) : std::string(v.GetChaine());
    CValeur resultat;
    char* reste = texte.data();
    if (!EvalueExpression(texte.data(), &reste, resultat) || *SauteBlancs(reste)) return false;
    v.Libere();
    v.SetValeur(resultat);
    return true;
}

// v stays evaluated even when the answer is false because the result is not a text. The same holds
// for the numeric variants below.
bool CMacro::EvalueChaine(CValeur& v) { return EvalueValeur(v) && v.IsTexte(); }

// n is written only on success, so a caller may preset a default. A real goes through
// CValeur::Tronque instead of GetEntier.
bool CMacro::EvalueEntier(CValeur& v, int& n)
{
    if (!EvalueValeur(v) || !v.IsNumerique()) return false;
    n = v.IsEntier() ? v.GetEntier() : CValeur::Tronque(v.GetReel());
    return true;
}

bool CMacro::EvalueFloat(CValeur& v, float& x)
{
    if (!EvalueValeur(v) || !v.IsNumerique()) return false;
    x = v.GetFloat();
    return true;
}

bool CMacro::EvalueReel(CValeur& v, double& x)
{
    if (!EvalueValeur(v) || !v.IsNumerique()) return false;
    x = v.GetReel();
    return true;
}

// Evaluates once more when the first value is itself a text: "2+3" in quotes first gives the text
// 2+3, then 5. There is no third pass.
bool CMacro::EvalueDeuxFois(CValeur& v)
{
    if (!EvalueValeur(v)) return false;
    if (v.IsChaine()) return EvalueValeur(v);
    return true;
}

void CMacro::Affecte(char* texte, char** reste, CValeur& cible, bool formatNombre)
{
    // The target is emptied before the text is read, so it must not be a value the expression
    // still needs. It stays empty if an error is thrown.
    cible.Libere();
    CValeur valeur;
    char* r = texte;
    if (EvalueExpression(texte, &r, valeur, formatNombre)) {
        cible.SetValeur(valeur);
        if (reste) *reste = r;
        return;
    }
    // With this option, a text without any operand gives 0 instead of an error. r is then still at
    // texte, so the caller must move on by itself.
    if (m_ulvo && m_ulvo->GetDefinition().IsBexp0()) {
        cible.SetValeur(0);
        if (reste) *reste = r;
        return;
    }
    SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::EXPRESSION_NON_EVALUEE).c_str(), texte);
    throw CArret{ARRET_ERREUR};
}

// ---------------------------------------------------------------------------------------
// Call recognition

// The argument text of a call at p: between brackets (p at the opening one) or, when
// motSeul, the next word up to a blank. False when the brackets do not close.
bool CMacro::LitArgumentsFonction(char* p, char** reste, char ouvrante, CValeur& arguments, bool motSeul)
{
    // Cleared first, so a call with an empty word keeps undefined arguments, whereas empty
    // brackets store an empty text.
    arguments.Libere();
    // A round bracket is accepted whatever the controller's own bracket is; an ouvrante of 0 adds
    // no other.
    if (*p == '(' || (ouvrante && *p == ouvrante)) {
        char* fermeture = ChercheFermeture(p);
        if (fermeture == p || (*fermeture != ')' && *fermeture != m_fermante && *fermeture != ']') || !*fermeture)
            return false;
        const std::string texte(p + 1, fermeture);
        arguments.SetValeur(texte.c_str());
        *reste = fermeture + 1;
        return true;
    }
    if (!motSeul) return false;
    char* fin = p;
    while (*fin && !IsBlanc(*fin)) ++fin;
    if (fin > p) {
        const std::string texte(p, fin);
        arguments.SetValeur(texte.c_str());
    }
    *reste = fin;
    return true;
}

const FonctionInterne* CMacro::AtanDeuxTermes(const FonctionInterne* f, char*& r, CValeur& arguments)
{
    // With ATANDIV, ATAN[y]/[x] is the arc tangent of y/x in the quadrant of (x, y), as ISO
    // macro programs write it; any other ATAN stays the one-argument function.
    if (!m_ulvo || !m_ulvo->GetDefinition().IsAtanDivise() || f->code != kCodeAtan || !arguments.IsChaine()) return f;
    // r must stand just after the call's closing bracket, which r[-1] verifies. No blanks are
    // allowed around the slash, and ATAN[1]/2 stays the arc tangent of 1 divided by 2, since no
    // bracket follows the slash.
    if (r[-1] != m_fermante || r[0] != '/' || r[1] != m_ouvrante) return f;
    char* fermeture = ChercheFermeture(r + 1);
    if (*fermeture != m_fermante || fermeture == r + 1) return f;
    const FonctionInterne* atan2 = m_ulvo->GetFonctionsInternes().Cherche("ATAN2");
    if (!atan2) return f;
    // ATAN[1]/[2] becomes a call of ATAN2 with the text 1,2. r then moves past the second bracket,
    // so the slash is not read again as a division.
    const std::string deux = std::string(arguments.GetChaine()) + "," + std::string(r + 2, fermeture);
    arguments.SetValeur(deux.c_str());
    r = fermeture + 1;
    return atan2;
}

// Looks first for macros that take precedence over built-ins, then for built-ins, then for the
// remaining level of macros. The result points into the function table or to appel, which the
// caller must keep alive. A null reste demands that the call fill the whole text.
const FonctionInterne* CMacro::ReconnaitFonction(char* texte, char** reste, CValeur& arguments, FonctionInterne& appel)
{
    if (const FonctionInterne* f = ReconnaitAppelMacro(texte, reste, arguments, RECHERCHE_AVANT, appel)) return f;
    // A built-in's name is a whole word followed by a blank or an opening bracket.
    const char* finMot = texte;
    while (Identifiant(*finMot)) ++finMot;
    const bool appelPossible = IsBlanc(*finMot) || *finMot == '(' || *finMot == m_ouvrante;
    const TableFonctionsInternes& table = m_ulvo ? m_ulvo->GetFonctionsInternes() : TableFonctionsInternes::Instance();
    const unsigned char c = static_cast<unsigned char>(Majuscule(*texte));
    // The table groups names by first letter, so only that group is scanned and the comparison
    // starts at the second character. The program's text is put in capitals but the table's names
    // are not, so they must be stored in capitals.
    const int premier = appelPossible ? table.Premiere(c) : -1;
    if (premier >= 0) {
        const FonctionInterne* entrees = table.Entrees();
        for (int i = premier, fin = premier + table.Nombre(c); i < fin; ++i) {
            const FonctionInterne& f = entrees[i];
            const char* n = f.nom + 1;
            char* p = texte + 1;
            while (*n && *n == Majuscule(*p)) ++n, ++p;
            if (*n) continue;
            // The name must end where the word ends, so a short name does not match the beginning
            // of a longer one.
            if (!IsBlanc(*p) && *p != '(' && *p != m_ouvrante) continue;
            char* q = SauteBlancs(p);
            char* r = q;
            if (*q == '(' || *q == m_ouvrante) {
                if (!LitArgumentsFonction(q, &r, m_ouvrante, arguments, false)) continue;
            } else {
                // Without brackets the argument is the next word up to a blank: for a function F,
                // F 30+1 passes 30+1, but F 30 +1 passes 30.
                LitArgumentsFonction(q, &r, 0, arguments, true);
            }
            if (!reste && *SauteBlancs(r)) continue;
            if (reste) *reste = r;
            return &f;
        }
    }
    return ReconnaitAppelMacro(texte, reste, arguments, RECHERCHE_APRES_FONCTIONS, appel);
}

const FonctionInterne* CMacro::ReconnaitAppelMacro(char* texte, char** reste, CValeur& arguments, int niveau,
                                                   FonctionInterne& appel)
{
    // A cheap test on the first character, before the search by name.
    if (!m_ulvo || !m_ulvo->GetDefinition().MacroPossible(*texte)) return nullptr;
    const char* finNom = nullptr;
    CMacro* m = m_ulvo->TrouveMacroTexte(texte, &finNom, niveau);
    if (!m) return nullptr;
    char* p = const_cast<char*>(finNom);
    arguments.Libere();
    if (m->IsDecode()) {
        // A decoding macro reads the words after its name itself.
    } else if (m->IsCrochets()) {
        // For this kind of macro, blanks may stand before the bracket, and a call without brackets
        // is still valid, with an empty argument text.
        p = SauteBlancs(p);
        if (*p == '[' || *p == m_ouvrante) {
            char* fermeture = ChercheFermeture(p);
            if (*fermeture != ']' && *fermeture != m_fermante) return nullptr;
            const std::string texteArguments(p + 1, fermeture);
            arguments.SetValeur(texteArguments.c_str());
            p = fermeture + 1;
        } else {
            arguments.SetValeur("");
        }
    } else if (*p == '(' || *p == m_ouvrante) {
        if (!LitArgumentsFonction(p, &p, m_ouvrante, arguments, false)) return nullptr;
    } else if (m->GetNombreParametres() == 1) {
        // A single argument may follow without brackets and stops at a blank, an equal sign or a
        // calculation operator: from 5+2 it takes 5 and leaves +2 to the expression. With two or
        // more parameters the brackets are required, and without them this is no call.
        char* fin = p;
        while (*fin && !IsBlanc(*fin) && !IsSymboleEgal(fin) && !IsOperateurCalcul(fin)) ++fin;
        const std::string mot(p, fin);
        arguments.SetValeur(mot.c_str());
        p = fin;
    } else if (m->GetNombreParametres() >= 2) {
        return nullptr;
    }
    if (!reste && *SauteBlancs(p)) return nullptr;
    if (reste) *reste = p;
    // The macro is presented as a function entry, so callers treat it like a built-in. The entry
    // lives in the caller's appel.
    appel.longueur = 0;
    appel.nom = m->GetTexteNom();
    appel.code = FonctionInterne::CODE_MACRO;
    appel.valeur = 1;
    appel.macro = m;
    return &appel;
}
