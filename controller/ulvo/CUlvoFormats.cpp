// Values of code words read from block text and written as text with numbered formats.
#include <cmath>
#include <cstring>
#include <string>

#include "controller/values/ChercheFermeture.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// A plain range test also works for negative char values, for which std::isdigit is undefined.
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// The text starts with the value's text at p.
bool CommencePar(const char* p, const CValeur& v, const char** apres)
{
    // A value that is not text never matches, whereas an empty text matches everywhere and
    // consumes nothing. `apres` is written only on a match, so a caller may pass the address of
    // its own cursor.
    if (!v.IsTexte()) return false;
    const char* t = v.GetChaine();
    if (t[0] && *p != t[0]) return false;
    const size_t n = std::strlen(t);
    if (std::strncmp(p, t, n) != 0) return false;
    if (apres) *apres = p + n;
    return true;
}

// A value of an alphanumeric format at p: its start mark, up to its longest length of
// characters it allows (bracketed groups whole with OPT_GROUPES), its end mark.
bool LitTexteFormat(const CFormat* f, const char* p, CValeur& v, const char** fin)
{
    if (f->m_debut.IsDefinie() && !CommencePar(p, f->m_debut, &p)) return false;
    if (f->m_longueurMax >= 1) {
        std::string valeur;
        // The length is checked before each step, not after it. A bracketed group is added whole
        // and can pass the limit: with a maximum of 3, "(abcd)" gives six characters.
        while (*p && int(valeur.size()) < f->m_longueurMax) {
            if ((f->m_opts & CFormat::OPT_GROUPES) && (*p == '(' || *p == '[')) {
                const char* fermeture = ChercheFermeture(p);
                // A bracket without its closing partner falls through and is treated as an
                // ordinary character.
                if (*fermeture == ')' || *fermeture == ']') {
                    valeur.append(p, fermeture + 1);
                    p = fermeture + 1;
                    continue;
                }
            }
            // The end mark is tested before the allowed characters, so it ends the value even if
            // its first character is allowed. It is only seen here and is consumed after the loop.
            if (f->m_fin.IsDefinie() && CommencePar(p, f->m_fin, nullptr)) break;
            if (f->m_inclus.IsTexte() && !f->m_inclus.Contient(*p)) break;
            if (f->m_exclus.IsTexte() && f->m_exclus.Contient(*p)) break;
            valeur += *p++;
        }
        // Only the value loses its trailing blanks; the cursor stays behind them, where the end
        // mark is expected.
        if (f->m_opts & CFormat::OPT_OTE_BLANCS_FIN)
            while (!valeur.empty() && IsBlanc(valeur.back())) valeur.pop_back();
        v.SetValeur(valeur.c_str());
    }
    if (f->m_fin.IsDefinie()) {
        const char* apres = nullptr;
        // A missing end mark is accepted only at the very end of the text and with
        // OPT_FIN_FACULTATIVE. If the loop stopped at the maximum length with characters left, the
        // read fails.
        if (CommencePar(p, f->m_fin, &apres))
            p = apres;
        else if (*p || !(f->m_opts & CFormat::OPT_FIN_FACULTATIVE)) {
            v.Libere();
            return false;
        }
    }
    // An undefined value counts as length 0. A refused read frees `v`, so no partial value reaches
    // the caller.
    if (v.IsDefinie() ? v.Longueur() < f->m_longueurMin : f->m_longueurMin >= 1) {
        v.Libere();
        return false;
    }
    *fin = p;
    return true;
}

} // namespace

// The expression fallback of numeric formats: the whole text from its start.
bool CUlvo::LitExpressionFormat(const char* debut, const char*, int format, CValeur& v, const char** fin)
{
    // The format number in force for expressions is replaced during the evaluation only. It has to
    // be restored on the exception path too, otherwise later expressions would run with this
    // format.
    const int ancien = m_def.formatExpression;
    if (m_def.formatExpressionAuto) m_def.formatExpression = format;
    bool ok = false;
    const char* reste = debut;
    try {
        // Evaluation starts at the sign, not after it: "-5+3" gives -2, where negating the value
        // of "5+3" would give -8.
        ok = m_langage->EvalueExpression(m_langage->GetMacroCourante(), debut, &reste, v);
    } catch (...) {
        m_def.formatExpression = ancien;
        throw;
    }
    m_def.formatExpression = ancien;
    // Success without a defined value counts as failure, which lets the caller go on with the
    // digits it has read.
    if (!ok || !v.IsDefinie()) {
        v.Libere();
        return false;
    }
    *fin = reste;
    return true;
}

// A value given as a bracketed expression at p, a sign before it (X-[#1 + 2]): false when
// p opens none of the EXPR= marks.
bool CUlvo::LitExpressionCrochets(const char* texte, const char* p, CValeur& v, const char** fin)
{
    const bool moins = *p == '-';
    // The comparison adds 0 or 1, which steps over a single sign.
    const char* ouverture = p + (*p == '-' || *p == '+');
    // The first undefined opening mark ends the search, so the marks must be filled from index 0
    // without gaps.
    for (int i = 0; i < 3 && m_def.exprOuvrantes[i].IsDefinie(); ++i) {
        const char* apres = nullptr;
        if (!CommencePar(ouverture, m_def.exprOuvrantes[i], &apres)) continue;
        if (m_def.bexp0 && IsBlanc(*apres)) {
            v.SetValeur(0);
            *fin = apres + 1;
            return true;
        }
        const char* reste = apres;
        // Once an opening mark has matched, no other reading is tried: a failed expression is
        // reported and stops execution by exception instead of returning false.
        if (!m_langage->EvalueExpression(m_langage->GetMacroCourante(), apres, &reste, v) || !v.IsDefinie()) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::EXPRESSION_INVALIDE).c_str(), texte);
            throw CArret{ARRET_ERREUR};
        }
        if (m_def.exprFermantes[i].IsDefinie()) {
            while (IsBlanc(*reste)) ++reste;
            if (!CommencePar(reste, m_def.exprFermantes[i], &reste)) {
                SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::PARENTHESE_FERMANTE).c_str(), texte);
                throw CArret{ARRET_ERREUR};
            }
        }
        // The sign applies to the whole bracket: "-[1+2]" is evaluated to 3 and becomes -3.
        if (moins && v.IsNumerique()) v.Negation();
        *fin = reste;
        return true;
    }
    return false;
}

// Reads one value and sets `fin` behind it. Bracketed expressions come first, then text, decimal
// or integer reading according to the format. False means the text does not fit; an undefined
// format is also reported, and a faulty bracketed expression throws.
bool CUlvo::LitValeurFormat(const char* texte, const char** fin, int numero, CValeur& v)
{
    v.Libere();
    m_modal.formatLu = numero;
    const CFormat* f = m_def.GetFormat(numero);
    if (!f || !f->m_defini) {
        SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::FORMAT_NON_DEFINI).c_str(), numero);
        return false;
    }
    // Format 0 succeeds without consuming anything and leaves `v` undefined.
    if (numero == 0) {
        *fin = texte;
        return true;
    }
    const char* p = texte;
    if (f->m_opts & CFormat::OPT_SAUTE_BLANCS)
        while (IsBlanc(*p)) ++p;

    // Once bracket marks are defined, an expression has to stand in them, and the unbracketed
    // fallback further down is switched off.
    const bool paires = m_def.exprOuvrantes[0].IsDefinie();
    if (!(f->m_opts & CFormat::OPT_SANS_EXPRESSION) && LitExpressionCrochets(texte, p, v, fin)) return true;

    if (f->m_genreA) return LitTexteFormat(f, p, v, fin);

    // Decimal and integer formats.
    const char* debutNombre = p;
    int signe = 1;
    if (*p == '-') {
        signe = -1;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    const bool expressionPossible = !paires && !(f->m_opts & CFormat::OPT_SANS_EXPRESSION);
    // Decides what a number without digits means. It captures by reference and so sees the cursor
    // and sign at the moment of the call. A variable is tried first, then the zero options; `reel`
    // keeps the zero in the number type of the format.
    auto sansChiffre = [&](bool reel) {
        if (f->m_opts & CFormat::OPT_VARIABLE) {
            CValeur* element = nullptr;
            const char* reste = nullptr;
            if (m_langage->TrouveVariable(m_langage->GetMacroCourante(), p, &reste, element) && element) {
                v.SetValeur(*element);
                // X-#1: the sign read before the variable applies to its value.
                if (signe < 0 && v.IsNumerique()) v.Negation();
                *fin = reste;
                return true;
            }
        }
        *fin = p;
        // Looks at the original text, before blanks and sign were skipped, so a blank skipped by
        // OPT_SAUTE_BLANCS still counts.
        const bool blancOuVide = !*texte || IsBlanc(*texte);
        if (((f->m_opts & CFormat::OPT_BLANC_ZERO) && blancOuVide) || (f->m_opts & CFormat::OPT_SANS_CHIFFRE_ZERO)) {
            if (reel)
                v.SetValeur(0.0);
            else
                v.SetValeur(0);
            return true;
        }
        return false;
    };

    if (f->m_genreD) {
        double entier = 0.0;
        int nbChiffres = 0;
        while (nbChiffres < f->m_chiffres && Chiffre(*p)) {
            entier = entier * 10 + (*p++ - '0');
            ++nbChiffres;
        }
        if (f->m_fixe && nbChiffres < f->m_chiffres) return false;
        double decimales = 0.0;
        int nbDecimales = 0;
        bool implicite = false, decimalesSuivent = false;
        if ((*p == '.' && (f->m_separateur & CFormat::SEP_POINT)) ||
            (*p == ',' && (f->m_separateur & CFormat::SEP_VIRGULE))) {
            ++p;
            decimalesSuivent = true;
        } else if (f->m_separateur & CFormat::SEP_IMPLICITE) {
            // With a fixed count the decimals follow directly: 3 digits and 2 decimals read
            // "12345" as 123.45. Otherwise the whole row is scaled afterwards: with 3 decimals
            // "1500" becomes 1.5. A written separator that the format allows takes precedence over
            // both.
            if (f->m_fixe && nbChiffres == f->m_chiffres)
                decimalesSuivent = true;
            else
                implicite = true;
        }
        if (implicite) {
            // The digits read and the following ones form one number whose last digits are
            // the decimals.
            int suite = 0;
            while (suite < f->m_decimales && Chiffre(*p)) {
                entier = entier * 10 + (*p++ - '0');
                ++suite;
            }
            nbChiffres += suite;
        } else if (decimalesSuivent) {
            double echelle = 0.1;
            while (nbDecimales < f->m_decimales && Chiffre(*p)) {
                decimales += (*p++ - '0') * echelle;
                echelle /= 10;
                ++nbDecimales;
            }
        }
        // Decimals alone are enough, so ".5" is a number while a lone "." is not.
        const bool lu = nbChiffres + nbDecimales > 0;
        // In "10+5" the digits stop at 10 with an operator next, so the text is evaluated again
        // from its start and gives 15. If that fails, the 10 already read is used. A value from an
        // expression returns at once and skips the decimal and limit checks below.
        if (expressionPossible && (!lu || m_langage->IsOperateurCalcul(m_langage->GetMacroCourante(), p))) {
            if (LitExpressionFormat(debutNombre, p, numero, v, fin)) return true;
        }
        if (!lu) return sansChiffre(true);
        // With 3 required decimals "1.5" is refused. Implied decimals are exempt because they come
        // from scaling.
        if (f->m_decimalesFixes && !implicite && nbDecimales < f->m_decimales) return false;
        double valeur = implicite ? entier / std::pow(10.0, f->m_decimales) : entier + decimales;
        valeur *= signe;
        // Both limits are inclusive and apply to the signed value; a limit that is not numeric
        // does not restrict anything.
        if (f->m_min.IsNumerique() && f->m_min.GetReel() > valeur) return false;
        if (f->m_max.IsNumerique() && valeur > f->m_max.GetReel()) return false;
        v.SetValeur(valeur);
        *fin = p;
        return true;
    }

    // Integer format.
    double nombre = 0.0;
    int nbChiffres = 0;
    const char* masque = f->m_masque.IsTexte() ? f->m_masque.GetChaine() : "";
    const size_t longueurMasque = std::strlen(masque);
    if (f->m_fixe) {
        while (nbChiffres < f->m_chiffres && Chiffre(*p)) {
            // A digit under '#' is consumed and counted but left out of the value: mask "#00"
            // reads "123" as 23. Digits beyond the end of the mask count normally.
            const bool compte = size_t(nbChiffres) >= longueurMasque || masque[nbChiffres] != '#';
            if (compte) nombre = nombre * 10 + (*p - '0');
            ++p;
            ++nbChiffres;
        }
        // A fixed integer needs its full number of digits, and neither the expression fallback nor
        // the zero options apply to it.
        if (nbChiffres < f->m_chiffres) return false;
    } else {
        while (nbChiffres < f->m_chiffres && Chiffre(*p)) {
            nombre = nombre * 10 + (*p++ - '0');
            ++nbChiffres;
        }
        if (expressionPossible && (nbChiffres == 0 || m_langage->IsOperateurCalcul(m_langage->GetMacroCourante(), p))) {
            if (LitExpressionFormat(debutNombre, p, numero, v, fin)) return true;
        }
        if (nbChiffres == 0) return sansChiffre(false);
    }
    // The digits were summed in a double, so a long row does not overflow an int before this
    // conversion.
    const int valeur = CValeur::Tronque(nombre * signe);
    if (f->m_min.IsNumerique() && f->m_min.GetEntier() > valeur) return false;
    if (f->m_max.IsNumerique() && f->m_max.GetEntier() < valeur) return false;
    v.SetValeur(valeur);
    *fin = p;
    return true;
}

// The counterpart of LitValeurFormat. `texte` is emptied first and stays empty on false, which
// covers an undefined format, format 0 and a value of the wrong type.
bool CUlvo::FormateValeur(const CValeur& valeur, int numero, CString& texte)
{
    texte.Empty();
    const CFormat* f = m_def.GetFormat(numero);
    if (!f || !f->m_defini) {
        SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::FORMAT_NON_DEFINI).c_str(), numero);
        return false;
    }
    if (numero == 0) return false;
    if (f->m_genreA) {
        if (!valeur.IsChaine()) return false;
        if (f->m_debut.IsTexte()) texte += f->m_debut.GetChaine();
        // Longer text is cut without a message, "ABCDEF" with maximum 4 giving "ABCD"; shorter
        // text is not padded. The lower bound 0 guards against a negative length.
        texte += CString(valeur.GetChaine()).Left(std::max(0, f->m_longueurMax));
        if (f->m_fin.IsTexte()) texte += f->m_fin.GetChaine();
        return true;
    }
    if (!valeur.IsNumerique()) return false;
    if (f->m_genreD) {
        double x = valeur.GetReel();
        // Infinity and NaN have no digits to cut, so they are refused.
        if (!std::isfinite(x)) return false;
        // The sign is written first so that padding zeros fall behind it: -1.5 with 3 fixed
        // digits, a point and 3 decimals becomes "-001.500".
        if (x < 0) {
            texte += '-';
            x = -x;
        }
        // The fraction is truncated to the decimals, not rounded; six guard digits keep
        // decimal values such as 0.29 from reading as 0.2899999.
        CString large;
        // With 2 decimals 0.29 is printed as "0.29000000" and cut to "29", while 1.999 is cut to
        // "1.99".
        large.Format("%.*f", f->m_decimales + 6, x);
        const int point = large.Find('.');
        CString entier = point >= 0 ? large.Left(point) : large;
        const CString fraction = point >= 0 ? large.Mid(point + 1, f->m_decimales) : CString();
        if (f->m_fixe)
            while (entier.GetLength() < f->m_chiffres) entier.Insert(0, '0');
        texte += entier;
        // The point wins when both separators are allowed. With neither, the digits are joined:
        // 1.5 with 3 decimals gives "1500", which implied decimals read back as 1.5.
        if (f->m_separateur & CFormat::SEP_POINT)
            texte += '.';
        else if (f->m_separateur & CFormat::SEP_VIRGULE)
            texte += ',';
        texte += fraction;
        return true;
    }
    const int n = valeur.GetEntier();
    CString chiffres;
    // Widening comes before the negation, because the smallest int has no positive counterpart in
    // an int.
    chiffres.Format("%lld", n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n));
    if (n < 0) texte += '-';
    if (f->m_fixe)
        while (chiffres.GetLength() < f->m_chiffres) chiffres.Insert(0, '0');
    texte += chiffres;
    return true;
}

// Turns a refusal by FormateValeur into a reported error and an exception, so `resultat` is
// written only on success.
void CUlvo::FormateNumero(const CValeur& valeur, int numero, CValeur& resultat)
{
    CString texte;
    if (!FormateValeur(valeur, numero, texte)) {
        SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::VALEUR_NON_ECRITE).c_str(), numero);
        throw CArret{ARRET_ERREUR};
    }
    resultat.SetValeur(texte);
}
