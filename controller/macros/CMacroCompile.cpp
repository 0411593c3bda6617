// Statements and conditions kept in a compiled form. A macro's lines are read again at
// every pass of a loop, and the actions of the code table at every word; an assignment of
// plain arithmetic to a variable and a comparison of two such expressions are read once with
// the same recognition as the text reader, and their variables, constants and operator codes
// are kept for the line or the action. Variables are scalars or elements of one-dimensional
// arrays subscripted by a written number, built-in ones included (read and written through
// the controller as the text reader does). Anything else (calls, brackets, strings, computed
// subscripts, triggers, type rows, NOT, NULL) is left to the text reader, and so is every
// text once the variable table it was resolved in, or the controller's macro table, has
// changed.
#include <algorithm>
#include <cstring>
#include <string>

#include "controller/functions/FonctionsGenerales.h"
#include "controller/ulvo/CBloc.h"
#include "controller/macros/CMacro.h"
#include "controller/macros/PlacesLignes.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/TexteMacro.h"

// A variable of this macro's table that the text reader resolves at texte without running
// anything but a built-in's read: no read or write trigger, no type row, a scalar or an
// element of a one-dimensional array whose subscript is a written number in its bounds, or
// a scalar variable of the table that is no built-in (its value is taken at each run).

bool CMacro::VariableSimple(char* texte, char** reste, bool ecriture, VariableCompilee& compilee)
{
    if (std::strncmp(texte, "PTR(", 4) == 0) return false;
    CMacroVar* v = nullptr;
    CValeur* element = nullptr;
    int positions[5] = {};
    char* r = texte;
    if (ChercheDansTable(texte, &r, &v, &element, positions, true) < 0 || !v) return false;
    if (v->IsAutoDeclaree() || IsChiffre(*r) || *r == '[' || *r == '(') return false;
    if (v->GetTriggerLecture() || v->GetLigneType() >= 0) return false;
    if (ecriture && v->GetTriggerEcriture()) return false;
    int indice = 0;
    CMacroVar* indiceVariable = nullptr;
    if (v->GetNombreDimensions() == 0) {
        if (element != v->GetElement(0) || positions[0] != 0) return false;
    } else {
        if (v->GetNombreDimensions() != 1 || positions[0] != 1) return false;
        const char* ouvrante = texte;
        while (ouvrante < r && *ouvrante != '[' && *ouvrante != '(') ++ouvrante;
        if (ouvrante >= r) return false;
        const char fermante = *ouvrante == '[' ? ']' : ')';
        const char* q = ouvrante + 1;
        while (q < r && IsChiffre(*q)) ++q;
        if (q > ouvrante + 1 && q < r && *q == fermante) {
            // The subscript read as a plain number: digits only between its brackets.
            if (positions[1] < 1 || positions[1] > v->GetDimension(0)) return false;
            indice = v->IndexLineaire(positions + 1);
            if (!v->GetElement(indice)) return false;
        } else {
            // The subscript is one scalar variable, and nothing else up to the bracket that
            // ends the reference.
            VariableCompilee s;
            char* fin = nullptr;
            char* debut = const_cast<char*>(ouvrante + 1);
            if (!m_ulvo || !m_ulvo->GetLangage() || !IsLettre(*debut) || !VariableSimple(debut, &fin, false, s))
                return false;
            if (s.variable->GetNombreDimensions() != 0 || s.variable->GetIdBuiltin() > 0 || s.indiceVariable)
                return false;
            if (fin + 1 != r || *fin != fermante) return false;
            indiceVariable = s.variable;
        }
    }
    compilee.variable = v;
    compilee.indiceVariable = indiceVariable;
    compilee.indice = indice;
    std::memcpy(compilee.positions, positions, sizeof positions);
    *reste = r;
    return true;
}

CValeur* CMacro::VariableCompilee::Element() const { return variable->GetElement(indice); }

bool CMacro::ResoutElements(Compilee& c)
{
    for (VariableCompilee* v : c.variables) {
        // A subscript variable's value gives the element, as the text reader reads it; out
        // of the bounds or not a number, the text reader runs and reports it.
        if (v->indiceVariable) {
            const CValeur* e = v->indiceVariable->GetElement(0);
            if (!e || !e->IsDefinie() || !e->IsNumerique()) return false;
            const int p = e->GetEntier() + 1 - v->variable->GetPremierIndice();
            if (p < 1 || p > v->variable->GetDimension(0)) return false;
            v->positions[1] = p;
            v->indice = v->variable->IndexLineaire(v->positions + 1);
        }
        if (!v->Element()) return false;
    }
    return true;
}

void CMacro::ListeVariables(Compilee& c)
{
    c.variables.clear();
    if (c.genre == 1) c.variables.push_back(&c.cible);
    const auto ajoute = [&](ExpressionCompilee& e) {
        for (int i = 0; i < e.n; ++i)
            if (VariableCompilee& v = e.termes[size_t(i)].variable; v.variable) c.variables.push_back(&v);
    };
    ajoute(c.gauche);
    if (c.genre == 2) ajoute(c.droite);
}

// [sign] operand (operator operand)*, operands being numbers or simple variables.
bool CMacro::CompileExpression(char* texte, ExpressionCompilee& e, char** reste)
{
    e.n = 0;
    e.negatif = false;
    char* p = SauteBlancs(texte);
    if (p[0] == 'N' && p[1] == 'U' && p[2] == 'L' && p[3] == 'L') return false;
    int longueur = 0;
    if (const MacroOperateur* signe = OperateurEn(p, 1, 2, &longueur)) {
        e.negatif = signe->code == 2;
        p += longueur;
    }
    char* apres = p;
    for (;;) {
        if (e.n > 0) {
            char* q = SauteBlancs(p);
            if (IsFinTexte(*q)) break;
            const MacroOperateur* o = OperateurEn(q, 1, 9, &longueur);
            if (!o) break;
            if (o->code == 9 || e.n == OPERANDES_MAX) return false;
            e.termes[size_t(e.n - 1)].code = o->code;
            e.termes[size_t(e.n - 1)].priorite = o->priorite;
            p = q + longueur;
        }
        p = SauteBlancs(p);
        if (m_texteNot && (*p == m_texteNot[0] || m_notMajuscules) && m_not.Correspond(p, nullptr, false)) return false;
        const char c = *p;
        if (IsFinTexte(c) || c == m_ouvrante || c == '"' || c == '\'') return false;
        char* r = p;
        if (e.termes.size() <= size_t(e.n)) e.termes.resize(size_t(e.n) + 1);
        TermeCompile& terme = e.termes[size_t(e.n)];
        if (IsChiffre(c) || ((c == '+' || c == '-') && (IsChiffre(p[1]) || p[1] == '.'))) {
            terme.constante.Libere();
            if (!LitNombre(p, &r, terme.constante, false)) return false;
            terme.variable = VariableCompilee{};
        } else {
            CValeur arguments;
            FonctionInterne appel;
            if (ReconnaitFonction(p, &r, arguments, appel)) return false;
            r = p;
            if (!VariableSimple(p, &r, false, terme.variable)) return false;
        }
        ++e.n;
        p = apres = r;
    }
    if (e.n == 0) return false;
    *reste = SauteBlancs(apres);
    return true;
}

CMacro::Compilee* CMacro::Compilation(char* texte, int genre)
{
    if (m_local || m_debug || !m_ulvo) return nullptr;
    CMacro* d = GetDefinition();
    // An action of the code table keeps its address while its list lives; the list's number
    // tells it from a text of another list at the same address. An action run as a statement
    // keeps its compiled form with the list; other texts of an action have their own entry
    // here, up to a bound.
    if (ListeActions* liste = m_ulvo->GetPile().GetListeActions()) {
        if (ListeActions::Retenu* r = liste->RetenuDe(texte)) {
            if (r->proprietaire != d || !r->objet) {
                r->objet = std::make_shared<Compilee>();
                r->proprietaire = d;
            }
            return Compile(*static_cast<Compilee*>(r->objet.get()), texte, genre, nullptr, liste->GetSerie());
        }
        if (liste->Contient(texte)) {
            auto trouvee = d->m_compileesActions.find(texte);
            if (trouvee == d->m_compileesActions.end()) {
                if (d->m_compileesActions.size() >= COMPILEES_ACTIONS) return nullptr;
                trouvee = d->m_compileesActions.emplace(texte, std::make_unique<Compilee>()).first;
            }
            return Compile(*trouvee->second, texte, genre, nullptr, liste->GetSerie());
        }
    }
    const CBloc* ligne = m_ligneTexte ? m_ligneTexte : m_ligneCourante;
    if (!ligne) return nullptr;
    if (!d->m_compilees) d->m_compilees.reset(new PlaceCompilee[COMPILEES]);
    PlaceCompilee& place = EntreeLigne(d->m_compilees.get(), COMPILEES, texte, ligne);
    if (!place.compilee) place.compilee = std::make_unique<Compilee>();
    Compilee* c = Compile(*place.compilee, texte, genre, ligne, 0);
    // The key follows what the compiled form holds now.
    place.ligne = place.compilee->ligne;
    place.texte = place.compilee->texte;
    return c;
}

inline CMacro::Compilee* CMacro::Compile(Compilee& c, char* texte, int genre, const CBloc* ligne, uint64_t action)
{
    if (c.ligne == ligne && c.action == action && c.texte == texte && c.table == m_vars &&
        c.version == m_vars->version && c.versionMacros == m_ulvo->GetDefinition().GetVersionMacros() &&
        (c.genre == 0 || texte[c.fin] == c.finTexte) && (!c.efface || EvaluateurInchange(c))) {
        if (c.genre != genre) return nullptr;
        return ResoutElements(c) ? &c : nullptr;
    }
    return Recompile(c, texte, genre, ligne, action);
}

// Out of line: the check above is made at every statement, this only when a text changes.
CMacro::Compilee* CMacro::Recompile(Compilee& c, char* texte, int genre, const CBloc* ligne, uint64_t action)
{
    // Only texts of the line itself are kept: their address identifies them.
    if (ligne && (texte < ligne->m_texte || texte > ligne->m_texte + std::strlen(ligne->m_texte))) return nullptr;
    c.ligne = ligne;
    c.action = action;
    c.texte = texte;
    c.table = m_vars;
    c.version = m_vars->version;
    c.versionMacros = m_ulvo->GetDefinition().GetVersionMacros();
    c.genre = 0;
    c.efface = false;
    char* reste = nullptr;
    if (genre == 1) {
        // variable = expression, and nothing after it.
        char* p = SauteBlancs(texte);
        CValeur arguments;
        FonctionInterne appel;
        char* r = p;
        if (ReconnaitInstruction(p, nullptr)) return nullptr;
        if (const FonctionInterne* f = ReconnaitFonction(p, &r, arguments, appel)) {
            if (!CompileEfface(*f, arguments, c)) return nullptr;
            reste = SauteBlancs(r);
            if (*reste) return nullptr;
            c.efface = true;
            c.gauche.n = 0;
            c.fin = int(reste - texte);
            c.finTexte = *reste;
            c.genre = genre;
            ListeVariables(c);
            return ResoutElements(c) ? &c : nullptr;
        }
        const bool avant = m_ulvo->GetDrapeaux().IsRechercheAffectation();
        m_ulvo->GetDrapeaux().SetRechercheAffectation(true);
        const bool cible = VariableSimple(p, &r, true, c.cible);
        m_ulvo->GetDrapeaux().SetRechercheAffectation(avant);
        if (!cible) return nullptr;
        char* q = SauteBlancs(r);
        const int n = IsSymboleEgal(q);
        if (!n || !CompileExpression(q + n, c.gauche, &reste) || *reste) return nullptr;
    } else {
        // expression comparison expression, followed by no logical operator.
        char* p = SauteBlancs(texte);
        if (*p == m_ouvrante || !CompileExpression(p, c.gauche, &reste)) return nullptr;
        int longueur = 0;
        const MacroOperateur* o = OperateurEn(reste, 11, 16, &longueur);
        if (!o || !CompileExpression(reste + longueur, c.droite, &reste)) return nullptr;
        if (OperateurEn(reste, 21, 22)) return nullptr;
        c.comparaison = o->code;
        c.tolerance = o->tolerance;
    }
    c.fin = int(reste - texte);
    c.finTexte = *reste;
    c.genre = genre;
    ListeVariables(c);
    return ResoutElements(c) ? &c : nullptr;
}

const CValeur& CMacro::OperandeCompile(const ExpressionCompilee& e, int i)
{
    const TermeCompile& t = e.termes[size_t(i)];
    const VariableCompilee& v = t.variable;
    if (!v.variable) return t.constante;
    CValeur* element = v.Element();
    // A built-in is read as the text reader reads it: not while an assignment's target is
    // looked for.
    if (v.variable->GetIdBuiltin() > 0 && !m_ulvo->GetDrapeaux().IsRechercheAffectation())
        m_ulvo->LitVariableInterne(v.variable->GetIdBuiltin(), v.positions, element, v.indice);
    return *element;
}

const CValeur* CMacro::OperandeSeul(const ExpressionCompilee& e)
{
    return e.n == 1 && !e.negatif ? &OperandeCompile(e, 0) : nullptr;
}

void CMacro::EvalueCompilee(const ExpressionCompilee& e, CValeur* operandes, CValeur& resultat)
{
    // One operand: its value as it stands (a copy of it would hold the same type, value and
    // letter case).
    if (const CValeur* seul = OperandeSeul(e)) {
        resultat.Libere();
        resultat.SetValeur(*seul);
        return;
    }
    // A copy of operand i to be worked on.
    const auto copie = [&](int i, CValeur& o) {
        o.Libere();
        o.SetMajuscules(false);
        o.SetTypeDeclare(VALEUR::TYPE_QUELCONQUE);
        o.SetValeur(OperandeCompile(e, i));
        if (i == 0 && e.negatif) o.Negation();
    };
    if (e.n == 2 && e.termes[0].priorite <= 3) {
        // The left operand worked on in the result, the right one read in place.
        copie(0, resultat);
        AppliqueOperateur(e.termes[0].code, nullptr, resultat, OperandeCompile(e, 1));
        return;
    }
    for (int i = 0; i < e.n; ++i) copie(i, operandes[i]);
    resultat.Libere();
    if (e.n == 1 || e.n == 2) {
        resultat.SetValeur(operandes[0]);
        return;
    }
    Operateurs operateurs;
    for (int i = 0; i + 1 < e.n; ++i) {
        operateurs.codes[i] = e.termes[size_t(i)].code;
        operateurs.priorites[i] = e.termes[size_t(i)].priorite;
        operateurs.macros[i] = nullptr;
    }
    Reduit(operandes, e.n, operateurs, resultat);
}

// UNDEF of one plain variable, as its handler reads it: the argument text, blanks after
// it aside, is the whole reference, resolved by this macro (the one that evaluates it while
// no other runs).
bool CMacro::CompileEfface(const FonctionInterne& f, const CValeur& arguments, Compilee& c)
{
    if (f.code != 2 || GetGestionnaireFonction(2) != UNDEFVariable || !arguments.IsChaine()) return false;
    CMacro* evaluateur = m_ulvo->GetMacroCourante();
    if (!evaluateur) evaluateur = this;
    std::string texte = arguments.GetChaine();
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.pop_back();
    if (texte.empty() || !IsLettre(texte[0]) || texte.find(',') != std::string::npos) return false;
    char* r = nullptr;
    if (!evaluateur->VariableSimple(texte.data(), &r, true, c.cible) || *r || c.cible.indiceVariable) return false;
    c.tableEvaluateur = evaluateur->m_vars;
    c.versionEvaluateur = evaluateur->m_vars->version;
    return true;
}

bool CMacro::EvaluateurInchange(const Compilee& c) const
{
    const CMacro* evaluateur = m_ulvo->GetMacroCourante();
    const TableVariables* t = evaluateur ? evaluateur->m_vars : m_vars;
    return t == c.tableEvaluateur && t->version == c.versionEvaluateur;
}

void CMacro::ExecuteCompilee(const Compilee& c)
{
    if (c.efface) {
        // A built-in takes the undefined value as a write (UNDEFVariable).
        if (const int id = c.cible.variable->GetIdBuiltin(); id > 0)
            m_ulvo->EcritVariableInterne(id, c.cible.positions, c.cible.Element(), CValeur(), "UNDEF", c.cible.indice);
        else
            c.cible.Element()->Libere();
        return;
    }
    NiveauOperandes niveau(*this);
    CValeur& valeur = niveau.valeurs[OPERANDES_MAX];
    EvalueCompilee(c.gauche, niveau.valeurs, valeur);
    CValeur* element = c.cible.Element();
    if (const int id = c.cible.variable->GetIdBuiltin(); id > 0)
        m_ulvo->EcritVariableInterne(id, c.cible.positions, element, valeur, c.texte, c.cible.indice);
    else
        element->SetValeur(valeur);
}

int CMacro::MotCleLigne(char* texte, const char** reste) { return MotCleDeLigne(m_ligneCourante, texte, reste); }

int CMacro::MotCleDeLigne(const CBloc* ligne, char* texte, const char** reste)
{
    if (m_local || !ligne) return ReconnaitMotCle(texte, reste);
    CMacro* d = GetDefinition();
    if (!d->m_motsCompiles) d->m_motsCompiles.reset(new MotCompile[COMPILEES]);
    MotCompile& m = EntreeLigne(d->m_motsCompiles.get(), COMPILEES, texte, ligne);
    if (m.ligne != ligne || m.texte != texte) {
        const char* r = texte;
        m.code = ReconnaitMotCle(texte, &r);
        m.fin = m.code ? int(r - texte) : 0;
        m.ligne = ligne;
        m.texte = texte;
    }
    if (m.code && reste) *reste = texte + m.fin;
    return m.code;
}

bool CMacro::SautConnu(const CBloc* ligne, char* texte, char** fin) const
{
    const CMacro* d = const_cast<CMacro*>(this)->GetDefinition();
    if (!d->m_sautsCompiles) return false;
    const SautCompile* s = TrouveEntreeLigne(d->m_sautsCompiles.get(), COMPILEES, texte, ligne);
    if (!s || s->table != m_vars || s->version != m_vars->version ||
        s->versionMacros != m_ulvo->GetDefinition().GetVersionMacros() || texte[s->fin] != s->finTexte)
        return false;
    *fin = texte + s->fin;
    return true;
}

CBloc* CMacro::FinBranche(CBloc* ligne, int& lignes, int& profondeur, bool& inconnu)
{
    // The lines as ExecuteLigne reads them in a region that is not active: a statement is
    // not run, an IF's condition is passed over and a block IF opens an inactive block,
    // ELSEIF, ELSE and ENDIF of those blocks are checked and close them. Anything else, or
    // a line that reading would report, is left to the line-by-line reading.
    const MotCleMacro& alors = m_motsIf[1];
    const bool finIf = IsTexteDefini(m_motsIf[4].mot);
    bool elseVu[NIVEAUX_MAX + 1] = {};
    int ouverts = 0;
    lignes = profondeur = 0;
    inconnu = false;
    for (CBloc* l = ligne->m_suivant; l; l = l->m_suivant) {
        char* p = SauteBlancs(l->m_courant);
        if (!*p || *p == m_commentaire) {
            ++lignes;
            continue;
        }
        const char* r = nullptr;
        const int code = MotCleDeLigne(l, p, &r);
        switch (code) {
        case 0: break;
        case MC_IF: {
            char* apres = nullptr;
            if (!SautConnu(l, const_cast<char*>(r), &apres)) {
                // Known once it has been read one by one.
                inconnu = true;
                return nullptr;
            }
            if (IsTexteDefini(alors.mot)) {
                const char* t = nullptr;
                if (!MotSuit(alors, apres, &t)) return nullptr;
                apres = const_cast<char*>(t);
            }
            if (!*SauteBlancs(apres) && finIf) {
                if (ouverts >= NIVEAUX_MAX) return nullptr;
                elseVu[++ouverts] = false;
                profondeur = std::max(profondeur, ouverts);
            }
            break;
        }
        case MC_ELSEIF:
        case MC_ELSE:
            if (ouverts == 0) return l;
            if (elseVu[ouverts]) return nullptr;
            if (code == MC_ELSE) elseVu[ouverts] = true;
            break;
        case MC_ENDIF:
            if (ouverts == 0) return l;
            --ouverts;
            break;
        default: return nullptr;
        }
        ++lignes;
    }
    return nullptr;
}

char* CMacro::SauteConditionLigne(char* texte)
{
    char* r = texte;
    const CBloc* ligne = m_ligneTexte ? m_ligneTexte : m_ligneCourante;
    if (m_local || m_debug || !m_ulvo || !ligne) {
        SauteCondition(texte, &r);
        return r;
    }
    CMacro* d = GetDefinition();
    if (!d->m_sautsCompiles) d->m_sautsCompiles.reset(new SautCompile[COMPILEES]);
    SautCompile& s = EntreeLigne(d->m_sautsCompiles.get(), COMPILEES, texte, ligne);
    const uint64_t version = m_vars->version, versionMacros = m_ulvo->GetDefinition().GetVersionMacros();
    if (s.ligne == ligne && s.texte == texte && s.table == m_vars && s.version == version &&
        s.versionMacros == versionMacros && texte[s.fin] == s.finTexte)
        return texte + s.fin;
    const int appels = m_appelsSautes;
    SauteCondition(texte, &r);
    // Kept only for a text of the line that nothing ran in or changed the tables of.
    if (m_appelsSautes != appels || m_vars->version != version ||
        m_ulvo->GetDefinition().GetVersionMacros() != versionMacros || texte < ligne->m_texte ||
        r > ligne->m_texte + std::strlen(ligne->m_texte))
        return r;
    s.ligne = ligne;
    s.texte = texte;
    s.table = m_vars;
    s.version = version;
    s.versionMacros = versionMacros;
    s.fin = int(r - texte);
    s.finTexte = *r;
    return r;
}
