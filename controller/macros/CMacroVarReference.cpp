// Recognition of a variable's references in program text: name, subscripts and an optional
// character subscript.
#include <cstdlib>
#include <cstring>
#include <string>

#include "controller/values/ChercheFermeture.h"
#include "controller/expressions/CExpression.h"
#include "controller/values/CFstrtok.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/files/NombresTexte.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Reports reference error n (50 to 59) through the controller, then stops the statement.
[[noreturn]] void ErreurReference(CUlvo* ulvo, int n)
{
    // Without a controller nothing is reported, but the statement is stopped all the same.
    if (ulvo) SignaleErreurUlvo(ulvo, "%s", CUlvo::TexteMessage(n).c_str());
    throw CArret{ARRET_ERREUR};
}

// A bracket must close with its own kind, so [1) is refused. An unclosed bracket fails too, since
// the character found is not its partner.
bool Partenaires(char ouvrante, char fermante)
{
    return (ouvrante == '(' && fermante == ')') || (ouvrante == '[' && fermante == ']');
}

} // namespace

// Evaluates one subscript text to an integer (errors 50 and 51).
bool CMacroVar::LitIndice(Reference& ref, const char* texte, int& valeur)
{
    CValeur v;
    const char* reste = texte;
    bool lu = false;
    // Without a controller or a language, a plain expression reader takes over. A stop raised
    // inside the subscript is caught here so that it ends as a subscript error, which the test
    // below raises.
    try {
        if (ref.ulvo && ref.ulvo->GetLangage()) {
            lu = ref.ulvo->GetLangage()->EvalueExpression(ref.macro, texte, &reste, v);
        } else {
            CExpression e;
            lu = e.Evalue(texte, &reste, v);
        }
    } catch (const CArret&) {
        lu = false;
    }
    while (reste && IsBlanc(*reste)) ++reste;
    // Text left after the value, as in 2 3, is refused like an unreadable subscript, and so is an
    // undefined value.
    if (!lu || !v.IsDefinie() || (reste && *reste)) {
        if (ref.ulvo)
            SignaleErreurUlvo(ref.ulvo, CUlvo::TexteMessage(MsgInterpreteur::INDICE_NON_EVALUE).c_str(), texte);
        throw CArret{ARRET_ERREUR};
    }
    if (!v.IsNumerique()) {
        if (ref.ulvo)
            SignaleErreurUlvo(ref.ulvo, CUlvo::TexteMessage(MsgInterpreteur::INDICE_NON_NOMBRE).c_str(), texte,
                              GetTexteNomComplet());
        throw CArret{ARRET_ERREUR};
    }
    valeur = v.GetEntier();
    return true;
}

// Matches prefix, base name, subscripts and suffix in turn, p moving on at each match. False means
// the text does not name this variable, so others may be tried; once the name is matched, a wrong
// subscript throws instead. On success ref holds the element, the end of the reference and its
// positions.
bool CMacroVar::Reconnait(Reference& ref)
{
    const char* p = ref.texte;
    if (!p) return false;
    ref.element = nullptr;
    std::memset(ref.positions, 0, sizeof ref.positions);
    if (m_prefixe.IsTexte() && !m_prefixe.Correspond(p, &p, false)) return false;
    if (!m_nomBase.IsTexte() || !m_nomBase.Correspond(p, &p, false)) return false;

    // Named without subscripts.
    if (*p != '[' && *p != '(') {
        if (m_suffixe.IsTexte() && !m_suffixe.Correspond(p, &p, false)) return false;
        // An array needs its subscripts, except a one-dimensional one with a type line, which
        // stands for its first element when named alone.
        if (m_nbDimensions > 0 && !(m_nbDimensions == 1 && m_ligneType >= 0))
            ErreurReference(ref.ulvo, MsgInterpreteur::TABLEAU_SANS_INDICE);
        ref.element = GetElement(0);
        ref.reste = p;
        return ref.element != nullptr;
    }

    CValeur* element = nullptr;
    int positions[4] = {0, 0, 0, 0};
    int nbPositions = 0;
    if (m_nbDimensions > 0) {
        const char* fermeture = ChercheFermeture(p);
        if (!Partenaires(*p, *fermeture)) ErreurReference(ref.ulvo, MsgInterpreteur::CROCHETS);
        std::string indices(p + 1, fermeture);
        if (m_ligneType >= 0 && ref.ulvo && !ref.ulvo->GetDrapeaux().IsTraductionCoupee() &&
            m_ligneType < ref.ulvo->GetDefinition().GetNombreTypes()) {
            // Subscript translation: the type's macro rewrites the subscript text.
            const CValeur& macro = ref.ulvo->GetDefinition().GetLigneType(m_ligneType).valeurs[2];
            if (macro.IsTexte() && ref.ulvo->GetLangage()) {
                CValeur arguments[2], resultat;
                arguments[0].SetValeur(m_nomComplet);
                arguments[1].SetValeur(indices.c_str());
                // If the call fails or returns no text, the subscripts are used as written.
                if (ref.ulvo->GetLangage()->AppelleMacro(macro.GetChaine(), arguments, 2, resultat) &&
                    resultat.IsTexte())
                    indices = resultat.GetChaine();
            }
        }
        // One subscript written as a plain decimal number (no leading zero) is its own value:
        // the most common reference is read without the expression reader.
        const size_t chiffres = indices.find_first_not_of("0123456789");
        // Nine digits fit an int without an overflow check. A leading zero, a sign or a name goes
        // through the full evaluation.
        if (chiffres == std::string::npos && !indices.empty() && indices.size() <= 9 &&
            (indices[0] != '0' || indices.size() == 1)) {
            // Positions count from 1 whatever the first subscript is: with m_premierIndice at 0,
            // [0] is position 1, and with 5, [7] is position 3.
            positions[nbPositions++] = int(EntierTexte(indices.c_str())) + 1 - m_premierIndice;
        } else {
            CFstrtok lecteur;
            lecteur.m_brut = true; // a quoted subscript stays a text to evaluate
            lecteur.SetChaine(indices.c_str());
            while (const char* jeton = lecteur.Suivant(",;")) {
                // Checked before storing, so that a fourth subscript raises an error instead of
                // going beyond the three dimensions.
                if (nbPositions == 3) ErreurReference(ref.ulvo, MsgInterpreteur::NOMBRE_INDICES);
                int valeur = 0;
                if (!ref.syntaxeSeule) LitIndice(ref, jeton, valeur);
                positions[nbPositions++] = valeur + 1 - m_premierIndice;
            }
        }
        // A variable with a type line may omit its last subscript. The element is then taken at 1
        // in that dimension, while the recorded position is 0 to show the omission: with two
        // dimensions counted from 1, [3] addresses (3, 1) and records 3, 0.
        const bool unDeMoins = m_ligneType >= 0 && nbPositions == m_nbDimensions - 1;
        if (nbPositions != m_nbDimensions && !unDeMoins) ErreurReference(ref.ulvo, MsgInterpreteur::NOMBRE_INDICES);
        if (unDeMoins) positions[nbPositions] = 0; // the missing last position
        if (!ref.syntaxeSeule) {
            // Each written position is checked against its own dimension before the linear index
            // is computed, because a wrong pair could still give an index inside the array.
            for (int d = 0; d < nbPositions; ++d)
                if (positions[d] < 1 || positions[d] > m_dimensions[d])
                    ErreurReference(ref.ulvo, MsgInterpreteur::INDICE_HORS_LIMITES);
            int index[3] = {positions[0], positions[1], positions[2]};
            if (unDeMoins) index[m_nbDimensions - 1] = 1;
            element = GetElement(IndexLineaire(index));
            if (!element) ErreurReference(ref.ulvo, MsgInterpreteur::INDICE_HORS_LIMITES);
        } else {
            // In syntax-only mode no subscript is checked against the limits, and element 0 is
            // returned whatever is written.
            element = GetElement(0);
        }
        nbPositions = m_nbDimensions;
        p = fermeture + 1;
        if (m_suffixe.IsTexte() && !m_suffixe.Correspond(p, &p, false)) return false;
    } else {
        element = GetElement(0);
        if (!element) return false;
        // A variable without dimensions does not take a round bracket: it is left in ref.reste. A
        // square one goes on to the character subscript below.
        if (*p == '(') {
            ref.element = element; // the bracket belongs to what follows
            ref.reste = p;
            return true;
        }
    }

    // positions[0] is the number of positions and the values follow. A character subscript adds
    // one more: T[2][3] on an array of texts counted from 1 records 2, 2, 3.
    ref.positions[0] = nbPositions;
    for (int d = 0; d < nbPositions; ++d) ref.positions[1 + d] = positions[d];
    if (*p == '[' || *p == '(') {
        // A character subscript.
        const char* fermeture = ChercheFermeture(p);
        if (!Partenaires(*p, *fermeture)) ErreurReference(ref.ulvo, MsgInterpreteur::CROCHETS);
        if (ref.syntaxeSeule) {
            ref.element = element;
            ref.reste = fermeture + 1;
            return true;
        }
        const std::string texte(p + 1, fermeture);
        int indice = 0;
        LitIndice(ref, texte.c_str(), indice);
        if (element->IsChaine()) {
            // One place past the end is allowed, so that a character can be appended: a text of
            // length 3 accepts 1 to 4.
            if (indice < 1 || indice > element->Longueur() + 1)
                ErreurReference(ref.ulvo, MsgInterpreteur::CARACTERE_HORS_TEXTE);
            element = ValeurCaractere(element, indice);
        } else if (element->IsCaractere()) {
            // A single character has just position 1, and the element itself is returned, without
            // an intermediate value.
            if (indice != 1) ErreurReference(ref.ulvo, MsgInterpreteur::INDICE_CARACTERE);
        } else {
            ErreurReference(ref.ulvo, MsgInterpreteur::CARACTERE_HORS_TEXTES);
        }
        ref.positions[0] = nbPositions + 1;
        ref.positions[1 + nbPositions] = indice;
        p = fermeture + 1;
    }
    ref.element = element;
    ref.reste = p;
    return true;
}

// Gives one character of a text a value of its own that can be read or assigned. One entry is kept
// for each element and subscript and refreshed at each request. The variable owns it, so the
// caller must not free it.
CValeur* CMacroVar::ValeurCaractere(CValeur* element, int indice)
{
    CString nom;
    nom.Format("%s[%d]", element->GetNom() ? element->GetNom() : "", indice);
    Caractere* c = nullptr;
    for (auto& existant : m_caracteres)
        if (existant->element == element && existant->indice == indice) c = existant.get();
    if (!c) {
        // Entries are allocated one by one because the hook keeps the address c, which must stay
        // valid when the vector grows.
        m_caracteres.push_back(std::make_unique<Caractere>());
        c = m_caracteres.back().get();
        c->element = element;
        c->indice = indice;
        c->valeur = std::make_unique<CValeur>(nom.c_str());
    }
    c->valeur->SetHook(1, nullptr, nullptr); // setting it is no write-back
    const char* texte = element->GetChaine();
    // At the place just past the end there is no character yet, so the value is undefined until it
    // is assigned.
    if (indice <= int(std::strlen(texte)))
        c->valeur->SetValeur(texte[indice - 1]);
    else
        c->valeur->Libere();
    // The write-back is set again only after the character is loaded; otherwise the load itself
    // would rewrite the text.
    c->valeur->SetHook(1, EcritCaractere, c);
    return c->valeur.get();
}

// Carries an assignment of the character back into its text. In ABC, X at subscript 2 gives AXC
// and D at 4 gives ABCD. The element is looked at afresh: if it is no longer a text, or has become
// too short, the assignment is ignored.
void CMacroVar::EcritCaractere(void* donnees, CValeur* valeur)
{
    Caractere* c = static_cast<Caractere*>(donnees);
    if (!c->element->IsChaine()) return;
    std::string texte = c->element->GetChaine();
    const char ch = valeur->GetCaractere();
    const size_t i = size_t(c->indice - 1);
    if (i < texte.size())
        texte[i] = ch;
    else if (i == texte.size())
        texte += ch;
    else
        return;
    c->element->SetValeur(texte.c_str());
}
