// A macro's variables: declarations, the resolution of references (own table, PTR(,
// auto-declaration roots, the local context) and the tables shared between instances.
#include <algorithm>
#include <cstring>
#include <string>

#include "controller/values/ChercheFermeture.h"
#include "controller/expressions/DecoupeArguments.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/TexteMacro.h"
#include "core/files/NombresTexte.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The text begins with the name (letter case folded when majuscules).
bool CommencePar(const char* texte, const std::string& nom, bool majuscules)
{
    // Only the text is folded, so nom must already be in upper case when majuscules is set. A text
    // shorter than nom fails at its terminating zero and is not read further.
    for (size_t k = 0; k < nom.size(); ++k) {
        const char c = majuscules ? Majuscule(texte[k]) : texte[k];
        if (c != nom[k]) return false;
    }
    return true;
}

// The end of a declarator: a "," or "=", or a blank not followed by a bracket; brackets are
// passed over whole.
char* FinDeclarateur(char* p)
{
    while (*p) {
        if (*p == '(' || *p == '[') {
            char* f = ChercheFermeture(p);
            // An unclosed bracket leaves f on the terminating zero, which must not be stepped
            // over.
            p = *f ? f + 1 : f;
            continue;
        }
        if (*p == ',' || *p == '=') return p;
        if (IsBlanc(*p)) {
            char* q = SauteBlancs(p);
            // Blanks before a bracket stay inside the declarator: "A (3) = 1" ends at the blank
            // after ")", not at the one after "A".
            if (*q != '(' && *q != '[') return p;
            p = q;
            continue;
        }
        ++p;
    }
    return p;
}

// The next top-level comma (outside brackets and quotes), or the end.
char* VirguleSuivante(char* p)
{
    while (*p && *p != ',') {
        // In "F(1,2),3" the comma inside the brackets is passed over and the one before 3 is
        // returned.
        if (*p == '(' || *p == '[' || *p == '"') {
            char* f = ChercheFermeture(p);
            p = *f ? f + 1 : f;
        } else {
            ++p;
        }
    }
    return p;
}

// An attribute word at p, followed by no name character.
bool Attribut(const CValeur& mot, char* p, char** apres, bool mot_egal)
{
    if (!mot.IsTexte()) return false;
    const char* fin = nullptr;
    if (!mot.Correspond(p, &fin, false)) return false;
    // The name-character test keeps a word such as GLOBAL from matching the start of a variable
    // called GLOBALE. It is dropped for mot_egal, where the value follows the word directly.
    if (!mot_egal && (IsLettre(*fin) || IsChiffre(*fin) || *fin == '_')) return false;
    *apres = const_cast<char*>(fin);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Declarations

void CMacro::Declare(bool parametres, const char* texte)
{
    // The other overload cuts its text in place while it evaluates initial values, so a constant
    // text is copied first.
    std::string copie(texte ? texte : "");
    Declare(parametres, copie.data());
}

// Reads the attribute words, then at most one type, then the declarators separated by commas. What
// was read first applies to each declarator of the list, and DeclareUn does the work for one of
// them.
void CMacro::Declare(bool parametres, char* texte)
{
    if (m_fast) ErreurMacro(m_ulvo, MsgInterpreteur::MACRO_FAST_DECLARATION);
    char* p = SauteBlancs(texte);
    if (!*p) return;
    int portee = CMacroVar::PORTEE_SIMPLE;
    bool norec = false, vuPortee = false, vuDef = false, vuR = false, vuW = false;
    CValeur defaut;
    bool avecDefaut = false;
    CMacro* trigR = nullptr;
    CMacro* trigW = nullptr;
    std::string nomR, nomW;
    // Each pass takes one attribute, in whatever order they come. The vu flags accept each word
    // once, and GLOBAL and CGLOBAL share one flag, so they exclude each other. A repeated word
    // ends the loop and is then read as a type or a name.
    for (bool lu = true; lu;) {
        lu = false;
        char* apres = nullptr;
        if (!vuPortee && Attribut(m_mots[MOT_CGLOBAL], p, &apres, false)) {
            portee = CMacroVar::PORTEE_CGLOBAL;
            vuPortee = lu = true;
        } else if (!vuPortee && Attribut(m_mots[MOT_GLOBAL], p, &apres, false)) {
            portee = CMacroVar::PORTEE_GLOBAL;
            vuPortee = lu = true;
        } else if (!norec && Attribut(m_mots[MOT_NOREC], p, &apres, false)) {
            norec = lu = true;
        } else if (!vuDef && Attribut(m_mots[MOT_DEF], p, &apres, true)) {
            char* reste = apres;
            if (!EvalueExpression(apres, &reste, defaut))
                ErreurMacro(m_ulvo, MsgInterpreteur::EXPRESSION_NON_EVALUEE, apres);
            apres = reste;
            avecDefaut = vuDef = lu = true;
        } else if ((!vuW && Attribut(m_mots[MOT_TRIGW], p, &apres, true)) ||
                   (!vuR && Attribut(m_mots[MOT_TRIGR], p, &apres, true))) {
            // Either half of the condition may have matched, so the write word is tried again to
            // tell which. When it fails, it leaves apres where the read word set it.
            const bool ecriture = !vuW && Attribut(m_mots[MOT_TRIGW], p, &apres, true);
            char* fin = apres;
            while (*fin && !IsBlanc(*fin)) ++fin;
            const std::string nom(apres, fin);
            CMacro* m = m_ulvo ? m_ulvo->TrouveMacro(nom.c_str(), true) : nullptr;
            if (!m) throw CArret{ARRET_ERREUR};
            (ecriture ? trigW : trigR) = m;
            (ecriture ? nomW : nomR) = nom;
            (ecriture ? vuW : vuR) = true;
            apres = fin;
            lu = true;
        }
        if (lu) p = SauteBlancs(apres);
    }

    // Type: a type word or a row of the controller's type table.
    int type = VALEUR::TYPE_QUELCONQUE;
    int ligneType = -1;
    CValeur motType;
    for (int t = 0; t < 3; ++t) {
        char* apres = nullptr;
        if (Attribut(m_types[t], p, &apres, false)) {
            // The type number is the word's place plus one, so m_types must keep the order of the
            // TYPE_ constants compared below.
            type = t + 1;
            motType.SetValeur(m_types[t]);
            p = SauteBlancs(apres);
            break;
        }
    }
    if (type == VALEUR::TYPE_QUELCONQUE && m_ulvo) {
        char* apresLigne = nullptr;
        for (int i = 0; i < m_ulvo->GetDefinition().GetNombreTypes(); ++i) {
            const CValeur& nom = m_ulvo->GetDefinition().GetLigneType(i).valeurs[0];
            char* apres = nullptr;
            // There is no break, so the last matching row wins. The value type stays
            // TYPE_QUELCONQUE; the row number goes on to DeclareUn, where the row's size may add a
            // dimension.
            if (Attribut(nom, p, &apres, false)) ligneType = i, apresLigne = apres;
        }
        if (ligneType >= 0) p = SauteBlancs(apresLigne);
    }
    if (avecDefaut) {
        defaut.SetTypeDeclare(type);
        // A default of 2.7 becomes 2 for an integer type. Without a written default, integers and
        // reals start at zero and the other types get no default.
        if (type == VALEUR::TYPE_INT && defaut.IsReel()) defaut.SetValeur(CValeur::Tronque(defaut.GetReel()));
    } else if (type == VALEUR::TYPE_INT) {
        defaut.SetValeur(0);
    } else if (type == VALEUR::TYPE_REAL) {
        defaut.SetValeur(0.0);
    }

    // The words of a root's declarations.
    CValeur motsRacine;
    // These words are kept as text because ChercheAuto later puts them before an automatic name
    // and hands the whole to Declare. The default is left out, as the root holds it separately.
    motsRacine.SetValeur("");
    if (portee == CMacroVar::PORTEE_GLOBAL) motsRacine.Concatene("GLOBAL ");
    if (portee == CMacroVar::PORTEE_CGLOBAL) motsRacine.Concatene("CGLOBAL ");
    if (norec) motsRacine.Concatene("NOREC ");
    if (trigR) motsRacine.Concatene(("TRIGR=" + nomR + " ").c_str());
    if (trigW) motsRacine.Concatene(("TRIGW=" + nomW + " ").c_str());
    if (motType.IsTexte()) motsRacine.Concatene((std::string(motType.GetChaine()) + " ").c_str());

    while (*p) {
        char* fin = FinDeclarateur(p);
        // The implied zero of types 1 and 2 is passed as a default too. The separate avecDefaut
        // flag tells DeclareRacine whether a default was really written.
        DeclareUn(parametres, p, fin, portee, norec, avecDefaut || type == 1 || type == 2 ? &defaut : nullptr,
                  avecDefaut, trigR, trigW, type, ligneType, motsRacine);
        p = SauteBlancs(fin);
        if (*p == '=') {
            // One initial value an element, in element order.
            CMacroVar* v = m_vars->variables.empty() ? nullptr : m_dernierDeclare;
            const char* nom = v ? v->GetTexteNomComplet() : "";
            const int n = v ? v->GetNombreElements() : 0;
            p = SauteBlancs(p + 1);
            // The element count decides where the values stop: in "X(3)=1,2,3,Y" the loop takes
            // three values and leaves p on the comma before Y, which then starts a new declarator.
            for (int i = 0; i < n; ++i) {
                if (i > 0) {
                    if (*p != ',') ErreurMacro(m_ulvo, MsgInterpreteur::VIRGULE_VALEURS_INITIALES, nom);
                    p = SauteBlancs(p + 1);
                }
                char* virgule = VirguleSuivante(p);
                CValeur valeur;
                char* reste = p;
                bool lu;
                {
                    // The text is cut at the comma so that the expression cannot run into the next
                    // value. The cut lives only in this block, since the comma is tested again
                    // afterwards; the last value already ends at the zero and needs none.
                    CoupureTexte c(*virgule ? virgule : nullptr);
                    lu = EvalueExpression(p, &reste, valeur);
                    reste = SauteBlancs(reste);
                    // The whole piece up to the comma must be consumed; anything left after the
                    // expression makes the value an error.
                    lu = lu && *reste == 0;
                }
                if (!lu) ErreurMacro(m_ulvo, MsgInterpreteur::VALEUR_INITIALE, nom);
                v->GetElement(i)->SetValeur(valeur);
                p = SauteBlancs(virgule);
            }
        }
        if (!*p) break;
        if (*p != ',') ErreurMacro(m_ulvo, MsgInterpreteur::DECLARATION_SANS_NOM, p);
        p = SauteBlancs(p + 1);
    }
    // The name searches go through the index, so a variable is found only once it has been
    // indexed. Within a declaration block that step is not done here.
    if (!m_blocDeclaration) IndexeVariables(true);
}

// An auto-declaration root, name+: its words and default, then the formats of its
// automatic names ([f1, f2]) or the ranges of its subscripts ([a-b, c-d]).
void CMacro::DeclareRacine(const std::string& declarateur, const std::string& nom, const char* q, const CValeur* defaut,
                           bool defautExplicite, int type, const CValeur& motsRacine)
{
    NCRacine racine;
    racine.SetValeur(nom.c_str());
    racine.SetMajuscules(m_ulvo && m_ulvo->GetDefinition().IsNoCase());
    racine.m_mots.SetValeur(motsRacine);
    // Only a written default is kept. ChercheAuto takes its presence as leave to create a variable
    // on a mere read, which the implied zero of a numeric type must not give.
    if (defautExplicite && defaut && defaut->IsDefinie()) {
        racine.m_defaut = std::make_shared<CValeur>("def", type);
        racine.m_defaut->SetValeur(*defaut);
    }
    if (!racine.LitSuite(q + 1))
        ErreurMacro(m_ulvo, racine.IsAuto() ? MsgInterpreteur::AUTO_DECLARATION : MsgInterpreteur::AUTO_INDICES,
                    declarateur.c_str());
    // No variable is made here: the root waits in the list until ChercheAuto meets a name that
    // fits it.
    m_racines.push_back(racine);
}

// The subscripts after a declarator's name at q: the dimension sizes into tailles, their
// count returned; the rest of the declarator is the suffix, its trailing blanks removed.
int CMacro::LitDimensions(const std::string& declarateur, const char* q, int tailles[4], std::string& suffixe)
{
    int nbDimensions = 0;
    const char* s = q;
    while (IsBlanc(*s)) ++s;
    if (*s == '[' || *s == '(') {
        const char* ferme = ChercheFermeture(s);
        // The closing bracket must be of the same kind as the opening one, so "(3]" is refused.
        if (*ferme != (*s == '[' ? ']' : ')'))
            ErreurMacro(m_ulvo, MsgInterpreteur::CROCHETS_INDICE, declarateur.c_str());
        std::string interieur(s + 1, ferme);
        // The cuts below are made in this copy, which leaves the declarator whole for the
        // messages.
        char* t = interieur.data();
        while (true) {
            char* finPartie = t;
            // Both "," and ";" separate dimensions, but not inside nested brackets: "[MAX(2,3),4]"
            // has two parts, "MAX(2,3)" and "4".
            while (*finPartie && *finPartie != ',' && *finPartie != ';') {
                if (*finPartie == '(' || *finPartie == '[') {
                    char* f = ChercheFermeture(finPartie);
                    finPartie = *f ? f + 1 : f;
                } else {
                    ++finPartie;
                }
            }
            const bool dernier = *finPartie == 0;
            *finPartie = 0;
            const std::string partie(t);
            CValeur v;
            char* reste = t;
            if (!EvalueExpression(t, &reste, v) || *SauteBlancs(reste))
                ErreurMacro(m_ulvo, MsgInterpreteur::DIMENSION_NON_EVALUEE, partie.c_str());
            int n = 0;
            if (!EvalueEntier(v, n)) ErreurMacro(m_ulvo, MsgInterpreteur::DIMENSION_NON_ENTIERE, partie.c_str());
            // Three dimensions at most. The test comes before the store, so tailles is not overrun
            // however many parts are written.
            if (nbDimensions >= 3) ErreurMacro(m_ulvo, MsgInterpreteur::CROCHETS_INDICE, declarateur.c_str());
            tailles[nbDimensions++] = n;
            if (dernier) break;
            t = finPartie + 1;
        }
        // Text after the bracket belongs to the name: "X(3)_T" gives one dimension of 3 and the
        // suffix "_T".
        suffixe = ferme + 1;
    } else {
        suffixe = q;
    }
    while (!suffixe.empty() && IsBlanc(suffixe.back())) suffixe.pop_back();
    return nbDimensions;
}

// A variable just declared in the local context reaches the root and the calls under way:
// a global one all of them (the first local call owning it), another those called after
// this one.
void CMacro::PartageDeclaree(CMacroVar* v, int portee)
{
    // With no variable to add, AjouteVariable only rebuilds the root's index or, for a fast root
    // outside the local context, takes the shared table again.
    if (CMacro* racine = m_ulvo->GetRacine()) racine->AjouteVariable(nullptr);
    const int n = m_ulvo->GetPile().GetProfondeurAppels();
    // The last place of this macro among the calls is kept, which matters when it is there more
    // than once. If it is not there, -1 makes the loop for the calls after it start at 0 and reach
    // them all.
    int ici = -1;
    for (int i = 0; i < n; ++i)
        if (m_ulvo->GetPile().GetAppel(i) == this) ici = i;
    // Only PORTEE_GLOBAL takes this branch; PORTEE_CGLOBAL is shared like a simple variable, with
    // the later calls only.
    if (portee == CMacroVar::PORTEE_GLOBAL) {
        bool proprietaire = false;
        for (int i = 0; i < n; ++i) {
            CMacro* m = m_ulvo->GetPile().GetAppel(i);
            if (!m || m == this) continue;
            if (!proprietaire && m->m_local) {
                // The owner decides who frees the variable: LibereVariables and SupprimeLocales
                // delete only those whose GetMacro is the macro itself. If no other local call is
                // found, this macro stays the owner.
                v->SetMacro(m);
                proprietaire = true;
            }
            m->AjouteVariable(v);
        }
    } else {
        for (int i = ici + 1; i < n; ++i)
            if (CMacro* m = m_ulvo->GetPile().GetAppel(i); m && m != this) m->AjouteVariable(v);
    }
}

void CMacro::DeclareUn(bool parametres, char* debut, char* fin, int portee, bool norec, const CValeur* defaut,
                       bool defautExplicite, CMacro* trigR, CMacro* trigW, int type, int ligneType,
                       const CValeur& motsRacine)
{
    // Cleared first because a root returns early without a variable. Declare then sees null and
    // reads no initial values, so an "=" after a root ends in an error.
    m_dernierDeclare = nullptr;
    const std::string declarateur(debut, fin);
    // The definition's characters replace the default set; they are not added to it. Letters are
    // accepted in either case, and digits after the first character of the name.
    const char* extras = (m_ulvo && m_ulvo->GetDefinition().GetCaracteresNoms().IsTexte())
                             ? m_ulvo->GetDefinition().GetCaracteresNoms().GetChaine()
                             : "#$%&_";
    // The test on c comes first because strchr also finds the terminating zero, and the loop over
    // the name would then run past the end of the text.
    auto extra = [&](char c) { return c && std::strchr(extras, c) != nullptr; };
    const char* p = declarateur.c_str();
    const char* q = p;
    while (*q && !IsLettre(*q) && !extra(*q)) ++q;
    if (!*q) ErreurMacro(m_ulvo, MsgInterpreteur::DECLARATION_SANS_NOM, declarateur.c_str());
    // Whatever precedes the first name character is the prefix. With the default set, ".T(2)Z"
    // splits into prefix ".", name "T", size 2 and suffix "Z", and its full name is ".TZ".
    const std::string prefixe(p, q);
    const char* nomDebut = q;
    while (IsLettre(*q) || IsChiffre(*q) || extra(*q)) ++q;
    const std::string nom(nomDebut, q);

    if (*q == '+') {
        DeclareRacine(declarateur, nom, q, defaut, defautExplicite, type, motsRacine);
        return;
    }

    // Subscripts: the dimension sizes; the rest of the declarator is the suffix.
    int tailles[4] = {0, 0, 0, 0};
    std::string suffixe;
    int nbDimensions = LitDimensions(declarateur, q, tailles, suffixe);

    // The bare name is no call, and no full name of this table (nor of the local context).
    {
        std::string nu = nom;
        CValeur arguments;
        FonctionInterne appel;
        if (ReconnaitFonction(nu.data(), nullptr, arguments, appel))
            ErreurMacro(m_ulvo, MsgInterpreteur::NOM_RESERVE, nom.c_str());
    }
    const std::string complet = prefixe + nom + suffixe;
    CMacroVar* existant = nullptr;
    CValeur nomComplet;
    nomComplet.SetValeur(complet.c_str());
    nomComplet.SetMajuscules(m_ulvo && m_ulvo->GetDefinition().IsNoCase());
    if (ChercheParNom(nomComplet, &existant) >= 0) ErreurMacro(m_ulvo, MsgInterpreteur::DEJA_DECLAREE, complet.c_str());
    CMacro* local = m_ulvo ? m_ulvo->GetContexteLocal() : nullptr;
    // A macro outside the local context may not hide a local variable, so the local table is
    // searched as well.
    if (!m_local && local && local->GetInstanceCourante()->ChercheParNom(nomComplet, &existant) >= 0)
        ErreurMacro(m_ulvo, MsgInterpreteur::DEJA_DECLAREE, complet.c_str());

    if (ligneType >= 0) {
        const int propre = m_ulvo->GetDefinition().GetLigneType(ligneType).taille;
        // A type row with a size above 1 adds a last dimension: "X(4)" of a type of size 6 becomes
        // 4 by 6. It counts towards the limit of three.
        if (propre > 1) {
            if (nbDimensions >= 3) ErreurMacro(m_ulvo, MsgInterpreteur::CROCHETS_INDICE, declarateur.c_str());
            tailles[nbDimensions++] = propre;
        }
    }

    // Subscripts start at 0 only in a local macro whose definition has IsTab0, so "X(3)" is
    // numbered 0 to 2 there and 1 to 3 elsewhere.
    const int premierIndice = (m_local && m_ulvo && m_ulvo->GetDefinition().IsTab0()) ? 0 : 1;
    CValeur vPrefixe, vSuffixe;
    if (!prefixe.empty()) vPrefixe.SetValeur(prefixe.c_str());
    if (!suffixe.empty()) vSuffixe.SetValeur(suffixe.c_str());
    const bool persistants = m_local && m_definition && !norec;
    CMacroVar* v = new CMacroVar(this, premierIndice, vPrefixe, vSuffixe, persistants, nom.c_str(), type, nbDimensions,
                                 tailles, defaut && defaut->IsDefinie() ? defaut : nullptr);
    v->SetPortee(portee);
    v->SetLigneType(ligneType);
    v->SetTriggers(trigR, trigW);
    if (m_local && !norec) {
        if (m_ulvo)
            m_ulvo->TraceVariable(v);
        else
            v->SetTrace(true);
    }
    // Parameters are numbered from 0 in the order of declaration. SupprimeLocales keeps a variable
    // whose number is not negative, so this also protects it there.
    if (parametres) v->SetIndiceParametre(m_nbParametres++);
    v->SetMajuscules(m_ulvo && m_ulvo->GetDefinition().IsNoCase());
    m_vars->variables.push_back(v);
    m_dernierDeclare = v;

    // This comes last, since it may change the owner and adds the finished variable to other
    // tables.
    if (m_local && m_ulvo) PartageDeclaree(v, portee);
}

void CMacro::DeclareBuiltin(CValeur* arguments)
{
    CValeur valeurs[100];
    if (DecoupeArguments(arguments, valeurs, 100) != 1) {
        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "DECLARE", 1);
        throw CArret{ARRET_ERREUR};
    }
    if (!EvalueValeur(valeurs[0]) || !valeurs[0].IsTexte()) {
        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::TYPE_ARGUMENT).c_str(), "DECLARE", 1);
        throw CArret{ARRET_ERREUR};
    }
    CMacro* cible = nullptr;
    if (m_ulvo) {
        // The search goes from the latest call down and stops at the first local macro whose
        // program does not share its variables, so a DECLARE run in a program that shares them
        // lands in its caller's table. Failing that, the local context's current instance is used,
        // then this macro.
        for (int i = m_ulvo->GetPile().GetProfondeurAppels() - 1; i >= 0 && !cible; --i) {
            CMacro* m = m_ulvo->GetPile().GetAppel(i);
            if (m && m->m_local && m->m_programme && !m->m_programme->m_partageVariables) cible = m;
        }
        if (!cible && m_ulvo->GetContexteLocal()) cible = m_ulvo->GetContexteLocal()->GetInstanceCourante();
    }
    if (!cible) cible = this;
    const std::string texte = valeurs[0].Formate().c_str();
    cible->Declare(false, texte.c_str());
}

// ---------------------------------------------------------------------------------------
// Resolution of references

int CMacro::TrouveVariable(char* texte, char** reste, CValeur** element)
{
    CMacroVar* v = nullptr;
    int positions[5];
    return ResoutVariable(texte, reste, &v, element, positions);
}

// Only tells whether the text starts with a reference: in syntax mode no internal variable is read
// and no read trigger runs. ChercheAuto may still declare an automatic variable on the way.
bool CMacro::ReconnaitVariable(char* texte, char** reste)
{
    CMacroVar* v = nullptr;
    CValeur* e = nullptr;
    int positions[5];
    return ResoutVariable(texte, reste, &v, &e, positions, true) >= 0;
}

// Tries PTR( first, then the macro's table, then the automatic roots. The result is -1 when
// nothing is found, 0 for an ordinary variable and the id for an internal one, so callers test for
// >= 0. The end of the reference goes to reste only on success.
int CMacro::ResoutVariable(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions,
                           bool syntaxe)
{
    if (texte[0] == 'P' && std::strncmp(texte, "PTR(", 4) == 0) {
        char* ouvrante = texte + 3;
        char* fermante = ChercheFermeture(ouvrante);
        if (*fermante != ')') {
            SignaleErreurInterpreteur(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::PTR_NON_FERME).c_str());
            throw CArret{ARRET_ERREUR};
        }
        const std::string interieur(ouvrante + 1, fermante);
        CValeur nom;
        bool lu;
        {
            CoupureTexte c(fermante);
            char* r = ouvrante + 1;
            lu = EvalueExpression(ouvrante + 1, &r, nom) && *SauteBlancs(r) == 0;
        }
        if (!lu) {
            SignaleErreurInterpreteur(m_ulvo, TexteMessageMacro(MsgInterpreteur::PTR_NON_RESOLU).c_str(),
                                      interieur.c_str());
            throw CArret{ARRET_ERREUR};
        }
        if (!nom.IsTexte()) {
            SignaleErreurInterpreteur(m_ulvo, TexteMessageMacro(MsgInterpreteur::PTR_NON_TEXTE).c_str(),
                                      interieur.c_str());
            throw CArret{ARRET_ERREUR};
        }
        // A single-character value is turned into a string of one letter, so that both kinds can
        // be resolved alike.
        std::string cible = nom.IsCaractere() ? std::string(1, nom.GetCaractere()) : std::string(nom.GetChaine());
        char* r = nullptr;
        // The computed text goes through the full resolution again, so it may itself hold
        // subscripts or another PTR(.
        const int id = ResoutVariable(cible.data(), &r, variable, element, positions, syntaxe);
        // The text must be one reference and nothing more. id is tested first because r is set
        // only on success and is null otherwise.
        if (id < 0 || *r) {
            SignaleErreurInterpreteur(m_ulvo, TexteMessageMacro(MsgInterpreteur::PTR_NON_RESOLU).c_str(),
                                      interieur.c_str());
            throw CArret{ARRET_ERREUR};
        }
        // r points into the local string cible, so the caller is given the place after the ")" in
        // its own text instead.
        if (reste) *reste = fermante + 1;
        return id;
    }
    char* r = texte;
    int id = ChercheDansTable(texte, &r, variable, element, positions, syntaxe);
    // A digit right after the match, or an automatic variable, may mean that a longer automatic
    // name fits. With X1 in the table and a root X+, the text "X12" matches X1 with "2" left over,
    // so ChercheAuto is tried too.
    if (id >= 0 && !(*variable)->IsAutoDeclaree() && !IsChiffre(*r)) {
        if (reste) *reste = r;
        return id;
    }
    CMacroVar* va = nullptr;
    CValeur* ea = nullptr;
    int pa[5] = {};
    char* ra = texte;
    const int ida = ChercheAuto(texte, &ra, &va, &ea, pa, syntaxe);
    // The longer match wins, and at equal length the table's variable stays. The automatic search
    // writes to its own locals, so a failed or shorter match leaves the first result intact.
    if (ida >= 0 && (id < 0 || ra > r)) {
        *variable = va;
        *element = ea;
        std::memcpy(positions, pa, sizeof pa);
        if (reste) *reste = ra;
        return ida;
    }
    if (id >= 0 && reste) *reste = r;
    return id;
}

int CMacro::ChercheDansTable(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions,
                             bool syntaxe)
{
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    // The cast to unsigned char keeps characters above 127 from giving a negative index into the
    // 256 entries.
    const unsigned char c = static_cast<unsigned char>(nocase ? Majuscule(*texte) : *texte);
    const TableVariables& t = *m_vars;
    // premiere and nombre bound the run of entries in ordre for this first character; a negative
    // start means that there are none.
    const int premier = t.premiere[c];
    if (premier < 0) return -1;
    const char t1 = texte[0] ? texte[1] : 0;
    const char t1Majuscule = Majuscule(t1);
    const size_t indexes = t.secondes.size();
    for (int i = premier, fin = premier + t.nombre[c]; i < fin; ++i) {
        const size_t k = size_t(i);
        // The index of second characters and name starts only discards candidates quickly. Entries
        // beyond its length go straight to Reconnait, which makes the real decision.
        if (k < indexes) {
            const char s = t.secondes[k];
            const bool maj = t.majuscules[k] != 0;
            // A zero second character means that nothing can be ruled out at this point.
            if (s && s != (maj ? t1Majuscule : t1)) continue;
            if (!CommencePar(texte, t.debuts[k], maj)) continue;
        }
        CMacroVar* v = t.variables[size_t(t.ordre[k])];
        CMacroVar::Reference ref;
        ref.ulvo = m_ulvo;
        ref.macro = this;
        ref.syntaxeSeule = syntaxe;
        ref.texte = texte;
        // The first variable that recognizes the text wins, so the order of the index settles
        // between several that could.
        if (!v->Reconnait(ref)) continue;
        *variable = v;
        *element = ref.element;
        std::memcpy(positions, ref.positions, sizeof ref.positions);
        if (reste) *reste = const_cast<char*>(ref.reste);
        const bool affectation = m_ulvo && m_ulvo->GetDrapeaux().IsRechercheAffectation();
        // The target of an assignment is only located: its old value is not needed, so neither the
        // internal read nor the read trigger runs.
        if (!syntaxe && !affectation) {
            if (v->GetIdBuiltin() > 0)
                m_ulvo->LitVariableInterne(v->GetIdBuiltin(), positions, ref.element);
            else if (v->GetTriggerLecture())
                v->DeclencheLecture(*ref.element);
        }
        return v->GetIdBuiltin() > 0 ? v->GetIdBuiltin() : 0;
    }
    return -1;
}

// Builds a variable name from the text and each root in turn, then finds that variable or declares
// it on the spot. The list order matters, as the first root that fits is used; see
// TrieRacinesAuto.
int CMacro::ChercheAuto(char* texte, char** reste, CMacroVar** variable, CValeur** element, int* positions,
                        bool syntaxe)
{
    if (!m_ulvo || !m_ulvo->GetDrapeaux().IsAutoDeclaration()) return -1;
    const bool affectation = m_ulvo->GetDrapeaux().IsRechercheAffectation();
    for (const NCRacine& racine : m_racines) {
        std::string nom;
        char* apres = texte;
        if (!racine.IsAuto()) {
            const char* finPrefixe = nullptr;
            if (!racine.Correspond(texte, &finPrefixe, false)) continue;
            char* p = const_cast<char*>(finPrefixe);
            CValeur v;
            char* r = p;
            // The subscript may be a number or a variable: for a root X with the range 1 to 5,
            // "XI" with I = 3 gives X3, while I = 7 fits no range and the next root is tried.
            if (!LitNombreOuVariable(p, &r, v) || !v.IsNumerique()) continue;
            const int n = v.GetEntier();
            if (!racine.DansPlages(n)) continue;
            nom = std::string(racine.GetChaine()) + std::to_string(n);
            apres = r;
        } else {
            // Without a default, a read has no value to give, so such a root creates variables
            // only on assignment.
            if (!affectation && !racine.m_defaut) continue;
            const char* p = texte;
            bool tous = true;
            for (int f = 0; f < racine.m_nbFormats; ++f) {
                CValeur v;
                const char* fin = p;
                // A format that consumes nothing counts as a failure. Here the name is made of the
                // formatted values alone; the root's own name is not compared.
                if (!m_ulvo->LitValeurFormat(p, &fin, racine.m_formats[f], v) || fin == p) {
                    tous = false;
                    break;
                }
                nom += v.Formate().c_str();
                p = fin;
            }
            if (!tous || racine.m_nbFormats == 0) continue;
            apres = const_cast<char*>(p);
        }
        CValeur vnom;
        vnom.SetValeur(nom.c_str());
        CMacroVar* v = nullptr;
        // The built name can differ from the text, as X3 does from "XI", so the variable may exist
        // although the search by text missed it.
        if (ChercheParNom(vnom, &v) < 0) {
            // Only roots with ranges get here without a default, as the others were skipped above.
            if (!affectation && !racine.m_defaut) {
                SignaleErreurInterpreteur(m_ulvo, TexteMessageMacro(MsgInterpreteur::VARIABLE_NON_DECLAREE).c_str(),
                                          nom.c_str());
                throw CArret{ARRET_ERREUR};
            }
            // The declaration is put together as text, for example "GLOBAL X3=5" from the words
            // "GLOBAL ", the name X3 and the default 5, so that Declare applies the usual checks
            // and sharing.
            std::string declaration = racine.m_mots.IsTexte() ? racine.m_mots.GetChaine() : "";
            declaration += nom;
            if (racine.m_defaut) declaration += std::string("=") + racine.m_defaut->FormateLitteral().c_str();
            Declare(false, declaration.c_str());
            if (ChercheParNom(vnom, &v) < 0) {
                SignaleErreurInterpreteur(m_ulvo, TexteMessageMacro(MsgInterpreteur::VARIABLE_NON_DECLAREE).c_str(),
                                          nom.c_str());
                throw CArret{ARRET_ERREUR};
            }
            // The mark makes ResoutVariable compare this variable with the roots again the next
            // time, in case a longer name fits.
            v->SetAutoDeclaree(true);
        }
        *variable = v;
        *element = v->GetElement(0);
        std::memset(positions, 0, sizeof(int) * 5);
        if (!syntaxe && !affectation) {
            if (v->GetIdBuiltin() > 0)
                m_ulvo->LitVariableInterne(v->GetIdBuiltin(), positions, *element);
            else if (v->GetTriggerLecture())
                v->DeclencheLecture(**element);
        }
        if (reste) *reste = apres;
        return v->GetIdBuiltin() > 0 ? v->GetIdBuiltin() : 0;
    }
    CMacro* local = m_ulvo->GetContexteLocal();
    if (!m_local && local) {
        CMacro* instance = local->GetInstanceCourante();
        // The local context's roots come after the macro's own. The test against this prevents an
        // endless recursion.
        if (instance != this) return instance->ChercheAuto(texte, reste, variable, element, positions, syntaxe);
    }
    return -1;
}

// Compares whole names without reading subscripts and runs no trigger. It returns -1, 0 or the
// internal id, as ResoutVariable does.
int CMacro::ChercheParNom(const CValeur& nom, CMacroVar** variable)
{
    if (!nom.IsTexte()) return -1;
    const char* texte = nom.GetChaine();
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    const unsigned char c = static_cast<unsigned char>(nocase ? Majuscule(*texte) : *texte);
    const TableVariables& t = *m_vars;
    if (t.premiere[c] < 0) return -1;
    for (int i = t.premiere[c], fin = t.premiere[c] + t.nombre[c]; i < fin; ++i) {
        CMacroVar* v = t.variables[size_t(t.ordre[size_t(i)])];
        if (!v->IsNom(texte)) continue;
        *variable = v;
        return v->GetIdBuiltin() > 0 ? v->GetIdBuiltin() : 0;
    }
    return -1;
}

int CMacro::ChercheElement(const CValeur& nom, CMacroVar** variable, int* indice)
{
    *indice = 0;
    // A plain name is tried first and gives index 0. Otherwise the text is read as a reference
    // with subscripts, and indice receives the element's linear place.
    const int id = ChercheParNom(nom, variable);
    if (id >= 0 || !nom.IsTexte()) return id;
    const bool nocase = m_ulvo && m_ulvo->GetDefinition().IsNoCase();
    const char* texte = nom.GetChaine();
    const unsigned char c = static_cast<unsigned char>(nocase ? Majuscule(*texte) : *texte);
    const TableVariables& t = *m_vars;
    if (t.premiere[c] < 0) return -1;
    for (int i = t.premiere[c], fin = t.premiere[c] + t.nombre[c]; i < fin; ++i) {
        CMacroVar* v = t.variables[size_t(t.ordre[size_t(i)])];
        CMacroVar::Reference ref;
        ref.ulvo = m_ulvo;
        ref.macro = this;
        ref.texte = texte;
        if (!v->Reconnait(ref)) continue;
        *variable = v;
        // The subscripts are in positions 1 to 3; entry 0 is not one of them and is left out.
        int p[3] = {ref.positions[1], ref.positions[2], ref.positions[3]};
        *indice = v->IndexLineaire(p);
        return v->GetIdBuiltin() > 0 ? v->GetIdBuiltin() : 0;
    }
    return -1;
}

// Unlike ChercheElement, this goes through the full resolution, so PTR( and automatic roots are
// accepted and a read trigger may run. Text left after the reference is not reported.
int CMacro::TrouveVariableNommee(const CValeur& nom, CMacroVar** variable, CValeur** element)
{
    if (!nom.IsTexte()) return -1;
    std::string texte = nom.IsCaractere() ? std::string(1, nom.GetCaractere()) : std::string(nom.GetChaine());
    int positions[5];
    char* reste = nullptr;
    return ResoutVariable(texte.data(), &reste, variable, element, positions);
}

// ---------------------------------------------------------------------------------------
// Tables

void CMacro::AjouteVariable(CMacroVar* variable)
{
    // Such a macro works on the local context's table, so there is nothing to add to one of its
    // own; the link is just renewed.
    if (m_fast && !m_local) {
        PartageTableLocale();
        return;
    }
    if (variable) {
        // A macro can be in the call stack several times and is then offered the same variable
        // more than once. A duplicate entry would make LibereVariables delete it twice.
        if (std::find(m_vars->variables.begin(), m_vars->variables.end(), variable) == m_vars->variables.end())
            m_vars->variables.push_back(variable);
    }
    IndexeVariables(true);
}

void CMacro::PartageTableLocale()
{
    CMacro* local = m_ulvo ? m_ulvo->GetContexteLocal() : nullptr;
    // Only the pointer changes, so both macros see the same variables from then on. m_table keeps
    // what this macro had.
    if (local && local != this) m_vars = local->GetInstanceCourante()->m_vars;
}

bool CMacro::SupprimeVariable(const CValeur& nom)
{
    // Refused while a definition or instances depend on this macro's variables.
    if (!m_local || m_definition || m_nbInstances > 0) return false;
    CMacroVar* v = nullptr;
    // A variable shared from another macro is left alone, since only its owner may free it.
    if (ChercheParNom(nom, &v) < 0 || v->GetMacro() != this) return false;
    auto& t = m_vars->variables;
    t.erase(std::remove(t.begin(), t.end(), v), t.end());
    IndexeVariables(false);
    // The root's index is rebuilt as well before the delete, so that it does not lead to a freed
    // variable.
    if (CMacro* racine = m_ulvo ? m_ulvo->GetRacine() : nullptr) racine->AjouteVariable(nullptr);
    delete v;
    return true;
}

void CMacro::LibereVariables()
{
    // Works on m_table, not m_vars, so a table borrowed from the local context is not emptied
    // here. A fast macro deletes nothing and only clears its list.
    if (!m_fast) {
        // The table can also hold variables shared by PartageDeclaree, which are left to their
        // owners.
        for (CMacroVar* v : m_table.variables)
            if (v->GetMacro() == this) delete v;
    }
    m_table.variables.clear();
    // With a start of -1 for each character the searches return at once, so the rest of the old
    // index is not consulted.
    for (int i = 0; i < 256; ++i) m_table.premiere[i] = -1, m_table.nombre[i] = 0;
    m_table.version = NouvelleVersion();
    m_nbParametres = 0;
}

void CMacro::SupprimeLocales()
{
    auto& t = m_table.variables;
    // The predicate deletes as it goes, which works because remove_if calls it once for each
    // entry. The pointers left past fin are erased without being used.
    auto fin = std::remove_if(t.begin(), t.end(), [&](CMacroVar* v) {
        if (v->GetMacro() != this || v->GetIndiceParametre() >= 0) return false;
        delete v;
        return true;
    });
    t.erase(fin, t.end());
    IndexeVariables(false);
}

void CMacro::TrieRacinesAuto()
{
    // A root without ranges goes after the later roots of its prefix, so ranged roots are
    // tried first.
    std::vector<NCRacine>& r = m_racines;
    // i does not move on after a shift, as another root now stands in its place. The loop still
    // ends, because a moved root has no ranged root of its prefix after it.
    for (size_t i = 0; i < r.size();) {
        size_t dernier = i;
        if (r[i].m_nbPlages == 0 && !r[i].IsAuto())
            for (size_t j = i + 1; j < r.size(); ++j)
                if (r[j].IsTexte() && std::strcmp(r[j].GetChaine(), r[i].GetChaine()) == 0 && r[j].m_nbPlages > 0)
                    dernier = j;
        if (dernier == i) {
            ++i;
            continue;
        }
        const NCRacine deplacee(r[i]);
        r.erase(r.begin() + long(i));
        // The erase has moved the later roots down by one, so inserting at dernier lands just
        // after the last ranged root: X, X[1-5], Y, X[7-9] becomes X[1-5], Y, X[7-9], X.
        r.insert(r.begin() + long(dernier), deplacee);
    }
}
