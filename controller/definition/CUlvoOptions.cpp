// The option lines of a controller definition: switches, word lists, tables and the
// entries of the machine's menu.
#include <algorithm>
#include <cstring>

#include "controller/values/ChercheFermeture.h"
#include "controller/expressions/CExpression.h"
#include "controller/values/CFstrtok.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/definition/ChargeurDefinition.h"
#include "core/files/NombresTexte.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The items of an option value as values (quoted items unquoted, numbers as numbers).
// The items of an option line. With videIndefini an empty item is undefined rather than 0:
// lists of marks must not make "0" a mark where an item was left out.
std::vector<CValeur> Elements(const char* texte, bool videIndefini = false)
{
    // The loop stops when LitValeur finds no further item, so an empty result means that nothing
    // could be read. Callers rely on the size of the list to tell which trailing items were left
    // out.
    std::vector<CValeur> r;
    CFstrtok l;
    l.m_videIndefini = videIndefini;
    l.SetChaine(texte);
    for (;;) {
        CValeur v;
        if (!l.LitValeur(",", v)) break;
        r.push_back(v);
    }
    return r;
}

bool EstEntier(const CValeur& v) { return v.IsEntier(); }

// Gives the text form of a value: an undefined one becomes an empty string, a text is taken as it
// stands and a number is formatted. Handlers can therefore store a word that was written as a
// number, such as a message text of 12.
CString Texte(const CValeur& v)
{
    if (!v.IsDefinie()) return CString();
    return v.IsTexte() ? CString(v.GetChaine()) : v.Formate();
}

} // namespace

// Puts the option fields back to their defaults. It has to run before the option lines of a
// definition are treated, because several handlers only switch flags on or append: without it,
// words of OPTIONS=, a DEBUG= request, messages and menu entries would carry over from the
// previous load.
void ChargeurDefinition::ResetOptionsChargement()
{
    m_def.noCase = m_def.impliciteEgal = m_def.tab0 = m_def.bexp0 = m_def.passantActif = m_def.atanDivise = false;
    m_def.commentaires = true;
    m_def.modeAngle = 1;
    m_ulvo.m_outil.correcteursGlobaux = true;
    m_def.masqueCercle = 7;
    m_def.caracteresNoms.SetValeur("#$%&_");
    const char* axes[9] = {"X", "Y", "Z", "A", "B", "C", "U", "V", "W"};
    // Slots beyond the nine default axes are emptied too, so a longer NAXE= list from an earlier
    // load leaves nothing behind.
    for (int i = 0; i < DefinitionUlvo::AXES_MAX; ++i) {
        m_def.nomsAxes[i].Libere();
        m_def.registresAxes[i] = 0;
    }
    m_def.nbAxes = 9;
    for (int i = 0; i < 9; ++i) {
        m_def.nomsAxes[i].SetValeur(axes[i]);
        // Registers are numbered from 1, so X gets 1 and W gets 9; 0 marks a slot without a
        // register.
        m_def.registresAxes[i] = i + 1;
    }
    for (int i = 0; i < 3; ++i) {
        m_def.marquesSpeciales[i].Libere();
        m_def.exprOuvrantes[i].Libere();
        m_def.exprFermantes[i].Libere();
    }
    for (DefinitionUlvo::MotFormat* m : {&m_def.start, &m_def.sprog, &m_def.seq, &m_def.label}) {
        m->mot.Libere();
        // Upper-casing starts off for the four words. For seq and label it comes back through the
        // NOCASE word or through OptionMotFormat.
        m->mot.SetMajuscules(false);
        m->texte.Empty();
        // A format of -1 means that no format was given.
        m->format = -1;
    }
    m_def.nbOpSkip = 0;
    m_def.menuMachine.clear();
    m_def.messagesControleur.clear();
    m_def.infosSupplementaires.clear();
    m_def.debugDemande = false;
}

// An item that must hold an integer expression, evaluated whole by the root macro.
bool ChargeurDefinition::EvalueEntierTexte(const char* texte, int& n)
{
    const char* reste = texte;
    // On a false return n must not be used: the evaluation may have succeeded and the text been
    // refused only for what follows the expression.
    if (!m_langage->EvalueEntier(m_langage->GetRacine(), texte, &reste, n)) return false;
    // Only blanks may follow the expression, which is what makes the whole item count rather than
    // its beginning.
    return *SauteBlancs(reste) == 0;
}

// Recognises one option line by its opening keyword and passes the rest to the handler. The result
// is 1 when the line was accepted, 0 when the keyword is known but the line is not taken, and -1
// when no keyword matches, so a caller can tell a refused option from a line of another kind.
int ChargeurDefinition::TraiteOption(Chargement& c, const char* ligne)
{
    // Compares only the start of the line and ignores case. The keywords include their equals
    // sign, so PASSANT= does not catch a PASSANT_AXE= line, nor IF= an IF_LINE= line.
    auto est = [&](const char* mot) { return strncasecmp(ligne, mot, std::strlen(mot)) == 0; };
    auto apres = [&](const char* mot) { return ligne + std::strlen(mot); };
    auto langage = [&](CLangageUlvo::Option o, const char* mot) { return m_langage->Configure(o, apres(mot)) ? 1 : 0; };

    // Only five characters are skipped, so the text handed over still begins with the opening
    // parenthesis that OptionEfface needs to find its match.
    if (est("ERASE(")) return OptionEfface(ligne + 5) ? 1 : 0;
    if (est("COMMENT=")) return langage(CLangageUlvo::COMMENT, "COMMENT=");
    if (est("DATALOAD")) return 0;
    if (std::strncmp(ligne, "TESTTOL=", 8) == 0) return langage(CLangageUlvo::TESTTOL, "TESTTOL=");
    if (est("TEST=")) return langage(CLangageUlvo::TEST, "TEST=");
    if (est("CORRECTOR=GLOBAL")) {
        m_ulvo.m_outil.correcteursGlobaux = true;
        return 1;
    }
    if (est("CORRECTOR=TOOL")) {
        m_ulvo.m_outil.correcteursGlobaux = false;
        return 1;
    }
    if (est("OPS=")) return langage(CLangageUlvo::OPS, "OPS=");
    if (est("USROP=")) return langage(CLangageUlvo::USROP, "USROP=");
    if (est("EQUALS=")) return langage(CLangageUlvo::EQUALS, "EQUALS=");
    if (est("EXPFORMAT=")) return OptionExpFormat(apres("EXPFORMAT=")) ? 1 : 0;
    if (est("TYPE=")) return OptionType(apres("TYPE=")) ? 1 : 0;
    if (est("SPCHARS=")) return OptionSpchars(apres("SPCHARS=")) ? 1 : 0;
    if (est("VNALLOW=")) {
        // Exactly one item is required, and it replaces the whole default set of characters
        // instead of adding to it.
        const std::vector<CValeur> e = Elements(apres("VNALLOW="));
        if (e.size() != 1) return 0;
        m_def.caracteresNoms.SetValeur(Texte(e[0]));
        return 1;
    }
    if (est("WHILE=")) return langage(CLangageUlvo::WHILE, "WHILE=");
    if (est("FOR=")) return langage(CLangageUlvo::FOR, "FOR=");
    if (est("REPEAT=")) return langage(CLangageUlvo::REPEAT, "REPEAT=");
    if (est("IF=")) return langage(CLangageUlvo::IF, "IF=");
    if (est("IF_LINE=")) return langage(CLangageUlvo::IF_LINE, "IF_LINE=");
    if (est("GOTO=")) return langage(CLangageUlvo::GOTO, "GOTO=");
    if (est("NOCONTROL=")) return langage(CLangageUlvo::NOCONTROL, "NOCONTROL=");
    if (est("CORRNAMES=")) return OptionCorrNames(apres("CORRNAMES=")) ? 1 : 0;
    if (est("CIRCLE=")) return LitNonSigneC(SauteBlancs(apres("CIRCLE=")), m_def.masqueCercle) ? 1 : 0;
    if (est("OPTIONS=")) return OptionOptions(apres("OPTIONS=")) ? 1 : 0;
    if (est("PASSANT=")) return OptionPassant(apres("PASSANT=")) ? 1 : 0;
    if (est("PASSANT_AXE=")) return OptionPassantAxe(apres("PASSANT_AXE=")) ? 1 : 0;
    if (est("START=")) return OptionMotFormat(m_def.start, apres("START="), false) ? 1 : 0;
    if (est("SPROG=")) return OptionMotFormat(m_def.sprog, apres("SPROG="), false) ? 1 : 0;
    if (est("SEQ=")) return OptionMotFormat(m_def.seq, apres("SEQ="), true) ? 1 : 0;
    if (est("LABEL=")) return OptionMotFormat(m_def.label, apres("LABEL="), true) ? 1 : 0;
    if (est("DEBUG=")) return OptionDebug(apres("DEBUG=")) ? 1 : 0;
    if (est("SetBalise=")) return OptionSetBalise(apres("SetBalise=")) ? 1 : 0;
    if (est("AddMessage=")) return OptionAddMessage(apres("AddMessage=")) ? 1 : 0;
    if (est("MachineMenuCheckBox=")) return OptionMenu(1, apres("MachineMenuCheckBox=")) ? 1 : 0;
    if (est("MachineMenuEditBox=")) return OptionMenu(3, apres("MachineMenuEditBox=")) ? 1 : 0;
    if (est("MachineMenuComboBox=")) return OptionMenu(2, apres("MachineMenuComboBox=")) ? 1 : 0;
    if (est("MachineAddInfo=")) {
        const std::vector<CValeur> e = Elements(apres("MachineAddInfo="));
        // Only the first item counts. A line without any item still adds an empty entry, so the
        // list grows by one for each such line.
        m_def.infosSupplementaires.push_back(e.empty() ? CString() : Texte(e[0]));
        return 1;
    }
    if (est("NORG=")) return OptionNorg(apres("NORG=")) ? 1 : 0;
    if (est("EXPR=")) return OptionExpr(apres("EXPR=")) ? 1 : 0;
    if (est("NAXE=")) return OptionNaxe(c, apres("NAXE=")) ? 1 : 0;
    if (est("LIMITED_CONTEXT=")) {
        unsigned masque = 0;
        if (!LitNonSigneC(SauteBlancs(apres("LIMITED_CONTEXT=")), masque)) return 0;
        // Each set bit marks the context of the same number: a mask of 5 marks contexts 0 and 2.
        // Bits are only added, so several lines combine and none of them can clear a context.
        for (int j = 0; j < 32; ++j)
            if (masque & (1u << j)) m_def.contextesExclusifs[j] = true;
        return 1;
    }
    if (est("ORGAXES=")) return OptionOrgAxes(apres("ORGAXES=")) ? 1 : 0;
    if (est("OPSKIP=")) return OptionOpSkip(apres("OPSKIP=")) ? 1 : 0;
    return -1;
}

// Treats ERASE written as an option line, with texte starting at the opening parenthesis. The line
// is refused when the parenthesis is not closed or when anything but blanks follows it.
bool ChargeurDefinition::OptionEfface(const char* texte)
{
    const char* fermeture = ChercheFermeture(texte);
    if (*fermeture != ')' || *SauteBlancs(fermeture + 1)) return false;
    // Both parentheses are left out: for (MACRO,X) the closing one is at offset 8, so 7 characters
    // are copied from offset 1, giving MACRO,X.
    const CString interieur(texte + 1, int(fermeture - texte - 1));
    // The arguments as the built-ins split them: at most 50 values, each unquoted.
    std::vector<CValeur> arguments;
    CFstrtok l;
    l.SetChaine(interieur.c_str());
    l.m_brut = true;
    while (arguments.size() < 50) {
        CValeur v;
        if (!l.LitValeur(",", v)) break;
        if (v.IsChaine()) v.EnleveGuillemets();
        arguments.push_back(v);
    }
    // Efface throws CArret on arguments it refuses, so true is returned only after an erase that
    // ended normally.
    m_ulvo.Efface(arguments.data(), int(arguments.size()));
    return true;
}

// Carries out ERASE, where a[0] names the kind of thing to erase, in any case, and the meaning of
// the other arguments depends on it. Errors are reported and then thrown as CArret(ARRET_ERREUR),
// never returned, so a caller that must go on has to catch it.
void CUlvo::Efface(CValeur* a, int n)
{
    if (n < 1) {
        SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ARGUMENT_AU_MOINS).c_str(), "ERASE", 1);
        throw CArret{ARRET_ERREUR};
    }
    const CString genre = Texte(a[0]);
    if (genre.CompareNoCase("DECLARE") == 0) {
        if (n < 2) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ARGUMENTS_MINIMUM).c_str(), "ERASE", genre.c_str(),
                              2);
            throw CArret{ARRET_ERREUR};
        }
        // Names are erased one after the other, so when one is unknown, those before it are
        // already gone when the exception leaves.
        for (int i = 1; i < n; ++i) {
            const CString nom = Texte(a[i]);
            if (!m_langage->SupprimeVariable(nom.c_str())) {
                SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ERASE_VARIABLE).c_str(), nom.c_str());
                throw CArret{ARRET_ERREUR};
            }
        }
    } else if (genre.CompareNoCase("MACRO") == 0) {
        if (n < 2 || n > 4) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ARGUMENTS_MINIMUM).c_str(), "ERASE", genre.c_str(),
                              2);
            throw CArret{ARRET_ERREUR};
        }
        const CString nom = Texte(a[1]);
        CMacro* macro = TrouveMacroNom(nom.c_str());
        if (!macro) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ERASE_MACRO).c_str(), nom.c_str());
            throw CArret{ARRET_ERREUR};
        }
        if (n == 2)
            RetireMacro(macro);
        else if (n == 4)
            m_langage->SupprimeBloc(macro, a[2], a[3]);
    } else if (genre.CompareNoCase("SCODE") == 0) {
        // The count is tested first, since a[1] may be read only if it exists. The table number
        // must then be an integer from 0 to NB_TABLES_SOUS_CODES - 1 because it selects the table
        // below.
        if (n < 3 || !a[1].IsEntier() || a[1].GetEntier() < 0 ||
            a[1].GetEntier() >= DefinitionUlvo::NB_TABLES_SOUS_CODES) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ARGUMENTS_MINIMUM).c_str(), "ERASE", genre.c_str(),
                              3);
            throw CArret{ARRET_ERREUR};
        }
        std::vector<DefinitionUlvo::SousCode>& table = ChangeSousCodes(a[1].GetEntier());
        for (int i = 2; i < n; ++i) {
            // Items that are not numbers are passed over without an error.
            if (!a[i].IsNumerique()) continue;
            const int valeur = a[i].GetEntier();
            // Every entry with that number goes, duplicates included, and the order of the others
            // is kept. A number that is not in the table changes nothing and is not reported.
            table.erase(std::remove_if(table.begin(), table.end(),
                                       [&](const DefinitionUlvo::SousCode& s) { return s.numero == valeur; }),
                        table.end());
        }
    } else if (genre.CompareNoCase("CODE") == 0) {
        if (n != 3) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ARGUMENTS_EXACTEMENT).c_str(), "ERASE", genre.c_str(),
                              3);
            throw CArret{ARRET_ERREUR};
        }
        const CString nom = Texte(a[1]);
        // A third argument that is not a number searches with a mask of 0.
        const unsigned masque = a[2].IsNumerique() ? unsigned(a[2].GetEntier()) : 0u;
        const int i = m_def.ChercheCode(nom.c_str(), masque);
        if (i < 0) {
            SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::ERASE_CODE).c_str(), nom.c_str(), masque);
            throw CArret{ARRET_ERREUR};
        }
        m_def.codes.Supprime(UINT(i));
        // The codes counted by nbCodesFichier are the first ones of the list, so the count drops
        // only when the erased one was among them. With a count of 10, erasing position 4 leaves
        // 9, while erasing position 12 leaves 10.
        if (i < m_def.nbCodesFichier) --m_def.nbCodesFichier;
        // The removal moves every later code down by one position, so what was recorded about
        // indexing before it no longer holds.
        m_def.codesIndexes = -1;
    } else {
        SignaleErreurUlvo(this, TexteMessage(MsgInterpreteur::SORTE_INCONNUE).c_str(), "ERASE", genre.c_str());
        throw CArret{ARRET_ERREUR};
    }
}

bool ChargeurDefinition::OptionExpFormat(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    if (e.empty() || e.size() > 2 || !EstEntier(e[0])) return false;
    // The optional second item can only be AUTO; anything else refuses the line before either
    // field is changed.
    if (e.size() == 2 && !(e[1].IsChaine() && e[1] == "AUTO")) return false;
    m_def.formatExpression = e[0].GetEntier();
    m_def.formatExpressionAuto = e.size() == 2;
    return true;
}

// Adds one row to the type table, from four or five items. The row is filled in place but counts
// only once nbTypes is raised at the end, so a line refused halfway leaves no visible row and the
// next TYPE= line overwrites the slot.
bool ChargeurDefinition::OptionType(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    if (e.size() < 4 || e.size() > 5 || m_def.nbTypes >= DefinitionUlvo::TYPES_MAX) return false;
    DefinitionUlvo::LigneType& ligne = m_def.types[m_def.nbTypes];
    for (int i = 0; i < 4; ++i) ligne.valeurs[i].SetValeur(e[size_t(i)]);
    if (e.size() == 5) {
        if (!EstEntier(e[4])) return false;
        ligne.taille = e[4].GetEntier();
    } else {
        // Without the fifth item the fourth is the size.
        const CValeur& quatre = e[3];
        // For A,B,C,8 the size is 8 and the fourth value, copied by the loop above, is cleared
        // again; for A,B,C,D,8 the fourth value stays D and the size comes from the fifth item.
        ligne.taille = quatre.IsNumerique() ? quatre.GetEntier() : int(EntierTexte(Texte(quatre).c_str()));
        ligne.valeurs[3].Libere();
    }
    ++m_def.nbTypes;
    return true;
}

bool ChargeurDefinition::OptionSpchars(const char* texte)
{
    // Empty items are asked for as undefined, so with a,,b the first and third marks are set and
    // the second is cleared. Marks missing at the end of the line are cleared as well: each line
    // replaces all three.
    const std::vector<CValeur> e = Elements(texte, true);
    if (e.size() > 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (size_t(i) < e.size() && e[size_t(i)].IsDefinie())
            m_def.marquesSpeciales[i].SetValeur(Texte(e[size_t(i)]));
        else
            m_def.marquesSpeciales[i].Libere();
    }
    return true;
}

bool ChargeurDefinition::OptionCorrNames(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    // The limit must be tested before the loop, which uses the item's position directly as the
    // index in nomsCorrecteurs. Names beyond the last item given keep their former value.
    if (e.size() > 5) return false;
    for (size_t i = 0; i < e.size(); ++i) m_ulvo.m_outil.nomsCorrecteurs[i].SetValeur(Texte(e[i]));
    return true;
}

// Applies a list of option words from left to right. The words must match exactly, in upper case,
// and one that is unknown refuses the line, although the words before it have already taken
// effect.
bool ChargeurDefinition::OptionOptions(const char* texte)
{
    CFstrtok l;
    l.SetChaine(texte);
    while (const char* mot = l.Suivant(",")) {
        const CString m(mot);
        if (m == "IMPLICITEQ")
            m_def.impliciteEgal = true;
        else if (m == "PASSANT")
            m_def.passantActif = true;
        else if (m == "ANGDEC")
            m_def.modeAngle = 2;
        else if (m == "TAB0")
            m_def.tab0 = true;
        else if (m == "NOCOMMENT")
            m_def.commentaires = false;
        else if (m == "BEXP0")
            m_def.bexp0 = true;
        else if (m == "ATANDIV")
            m_def.atanDivise = true;
        else if (m == "NOCASE") {
            m_def.noCase = true;
            // The words of seq and label may have been read before this option, so they are
            // switched here; OptionMotFormat does the same for those read afterwards. The order of
            // the OPTIONS= and SEQ= or LABEL= lines therefore does not matter.
            m_def.seq.mot.SetMajuscules(true);
            m_def.label.mot.SetMajuscules(true);
        } else
            return false;
    }
    return true;
}

// Reads pairs of a letter and an integer expression: A,1,B,2 gives two entries. Reading ends
// without an error at the first item that is not a single character or has no value after it, and
// the pairs read so far are kept; only a value that cannot be evaluated refuses the line.
bool ChargeurDefinition::OptionPassant(const char* texte)
{
    CFstrtok l;
    l.SetChaine(texte);
    int k = 0;
    while (k < DefinitionUlvo::PASSANT_MAX) {
        CValeur lettre;
        if (!l.LitValeur(",", lettre)) break;
        if (!lettre.IsTexte() || lettre.Longueur() != 1) break;
        const char* item = l.Suivant(",");
        if (!item) break;
        int valeur = 0;
        if (!EvalueEntierTexte(item, valeur)) return false;
        m_def.passants[k].lettre = lettre.GetChaine()[0];
        m_def.passants[k].valeur = valeur;
        // Both axes start at -1, meaning none, so a PASSANT_AXE= line has to come after the
        // PASSANT= line it completes.
        m_def.passants[k].axe[0] = m_def.passants[k].axe[1] = -1;
        ++k;
    }
    if (k == DefinitionUlvo::PASSANT_MAX && !l.IsFin()) return false; // more pairs than the table holds
    m_def.nbPassants = k;
    return true;
}

bool ChargeurDefinition::OptionPassantAxe(const char* texte)
{
    CFstrtok l;
    l.SetChaine(texte);
    // One axis is needed for each pair already read, in the same order; a missing one refuses the
    // line and items beyond the last pair are not looked at.
    for (int k = 0; k < m_def.nbPassants; ++k) {
        const char* item = l.Suivant(",");
        int axe = 0;
        if (!item || !EvalueEntierTexte(item, axe)) return false;
        m_def.passants[k].axe[0] = axe;
    }
    return true;
}

// Reads a word, then a format number if avecFormat is set, then keeps the rest of the line as one
// text, commas included. With a format, N,5,A,B gives the word N, the format 5 and the text A,B;
// without one, the text starts right after the word.
bool ChargeurDefinition::OptionMotFormat(DefinitionUlvo::MotFormat& mot, const char* texte, bool avecFormat)
{
    CFstrtok l;
    l.SetChaine(texte);
    CValeur v;
    if (!l.LitValeur(",", v) || !v.IsDefinie()) return false;
    mot.mot.SetValeur(Texte(v));
    // The word is recognised by its address: only seq and label follow NOCASE, while start and
    // sprog keep their case.
    mot.mot.SetMajuscules(m_def.noCase && (&mot == &m_def.seq || &mot == &m_def.label));
    mot.format = -1;
    if (avecFormat) {
        const char* item = l.Suivant(",");
        int format = 0;
        if (!item || !EvalueEntierTexte(item, format)) return false;
        mot.format = format;
    }
    const char* reste = l.Reste();
    // Nothing after the last item read gives an empty text, not a null pointer.
    mot.texte = reste ? reste : "";
    return true;
}

bool ChargeurDefinition::OptionDebug(const char* texte)
{
    CFstrtok l;
    l.SetChaine(texte);
    while (const char* item = l.Suivant(",")) {
        // The channel is set again for each item, so a prefix applies to its own item only, unlike
        // in OptionOrgAxes. On channel 0, the list 0:1,1:0 asks for debugging; on channel 1 it
        // does not.
        int canal = m_ulvo.m_canal, valeur = 0;
        const char* deuxPoints = std::strchr(item, ':');
        if (deuxPoints) {
            if (!LitEntierC(CString(item, int(deuxPoints - item)).c_str(), canal)) return false;
            item = deuxPoints + 1;
        }
        if (!LitEntierC(SauteBlancs(item), valeur)) return false;
        // The request can only be switched on: a later zero for the same channel does not withdraw
        // it.
        if (canal == m_ulvo.m_canal && valeur != 0) m_def.debugDemande = true;
    }
    if (m_def.debugDemande) m_langage->Configure(CLangageUlvo::DEBUG, "1");
    return true;
}

// Sets one property of a tag, given its name, the property and its values. Each value is checked
// before AjouteBalise is called, so a line with an unreadable value is reported and leaves the
// list of tags as it was.
bool ChargeurDefinition::OptionSetBalise(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    if (e.size() < 2) return false;
    const CString nom = Texte(e[0]), propriete = Texte(e[1]);
    // Accepts a number or a text that evaluates to an integer; an item that is missing counts as
    // unreadable, which spares the callers a test on the size.
    auto entier = [&](size_t i, int& n) {
        if (i >= e.size()) return false;
        if (e[i].IsNumerique()) {
            n = e[i].GetEntier();
            return true;
        }
        return e[i].IsTexte() && EssaieEntier(e[i].GetChaine(), n);
    };
    auto illisible = [&](int position) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::TYPE_ARGUMENT).c_str(), "SetBalise", position);
        return true; // the line is ignored; loading goes on
    };
    NCBalise modele;
    modele.nom = nom;
    if (propriete == "name3d") {
        const int i = m_ulvo.AjouteBalise(modele);
        // The tag is reached through the index that AjouteBalise returns, and the property is set
        // on the stored element: changing modele after the call would have no effect on it.
        m_def.GetBalises()->Element(UINT(i))->nom3d = e.size() > 2 ? Texte(e[2]) : CString();
    } else if (propriete == "symbol") {
        int n = 0;
        if (!entier(2, n)) return illisible(2);
        m_def.GetBalises()->Element(UINT(m_ulvo.AjouteBalise(modele)))->symbole = n;
    } else if (propriete == "allhead") {
        int n = 0;
        if (!entier(2, n)) return illisible(2);
        m_def.GetBalises()->Element(UINT(m_ulvo.AjouteBalise(modele)))->toutesTetes = n != 0;
    } else if (propriete == "color") {
        int rvb[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k)
            if (!entier(size_t(2 + k), rvb[k]) || rvb[k] < 0 || rvb[k] > 255) return illisible(2 + k);
        m_def.GetBalises()
            ->Element(UINT(m_ulvo.AjouteBalise(modele)))
            ->couleur.Set(rvb[0], rvb[1], rvb[2], 0.7f, 0.5f, 0.3f, 50.0f);
    } else if (propriete == "size") {
        double x = 0;
        if (e.size() > 2 && e[2].IsNumerique())
            x = e[2].GetReel();
        else {
            CValeur v;
            const char* reste = nullptr;
            if (e.size() < 3 || !e[2].IsTexte() ||
                !m_langage->EvalueExpression(m_langage->GetMacroCourante(), e[2].GetChaine(), &reste, v) ||
                !v.IsNumerique() || *SauteBlancs(reste))
                return illisible(2);
            x = v.GetReel();
        }
        m_def.GetBalises()->Element(UINT(m_ulvo.AjouteBalise(modele)))->taille = float(x);
    } else {
        m_ulvo.AjouteBalise(modele); // any other property does nothing more
    }
    return true;
}

// A label of the machine menu: an integer item, or an item that evaluates to an integer,
// stands for the channel's message of that number and is kept as that number; any other
// item is the text itself.
CValeur ChargeurDefinition::LibelleMenu(const CValeur& element)
{
    CValeur r;
    int n = 0;
    if (element.IsNumerique())
        r.SetValeur(element.GetEntier());
    else if (element.IsTexte() && EssaieEntier(element.GetChaine(), n))
        r.SetValeur(n);
    else
        r.SetValeur(Texte(element));
    return r;
}

// An item that may be an integer expression: tried silently.
bool ChargeurDefinition::EssaieEntier(const char* texte, int& n)
{
    // The former state of the silent flag is kept and put back, not simply cleared, so a caller
    // that was already silent stays so.
    const bool muet = m_ulvo.m_drapeaux.muet;
    m_ulvo.m_drapeaux.muet = true;
    bool ok = false;
    try {
        ok = EvalueEntierTexte(texte, n);
    } catch (const CArret&) {
        ok = false;
    }
    m_ulvo.m_drapeaux.muet = muet;
    return ok;
}

bool ChargeurDefinition::OptionAddMessage(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    int numero = 0;
    // The number may be written directly or as an expression; the comma operator stores a direct
    // number and yields true in one step.
    const bool entier = e.size() > 1 && (e[1].IsNumerique() ? (numero = e[1].GetEntier(), true)
                                                            : e[1].IsTexte() && EssaieEntier(e[1].GetChaine(), numero));
    if (!entier) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::TYPE_ARGUMENT).c_str(), "AddMessage", 2);
        return true; // the line is ignored
    }
    // This test comes after the check of the number, so a faulty line is reported on every channel
    // even though only channel 0 stores messages.
    if (m_ulvo.m_canal != 0) return true; // messages are defined by the first channel
    // Every line is kept, in order: the channel settings join the texts of one number and
    // choose the language.
    m_def.messagesControleur.push_back(
        DefinitionUlvo::MessageControleur{Texte(e[0]), numero, e.size() > 2 ? Texte(e[2]) : CString()});
    return true;
}

bool ChargeurDefinition::OptionMenu(int genre, const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    const bool liste = genre == 2; // a combo box has its choices before its variable
    // The last item, a second label, is optional, which is why one item fewer is accepted: 2 or 3
    // for a check box or an edit box, 3 or 4 for a combo box.
    const size_t attendus = liste ? 4 : 3;
    if (e.size() < attendus - 1 || e.size() > attendus) return false;
    DefinitionUlvo::EntreeMenu entree;
    entree.genre = genre;
    entree.libelle = LibelleMenu(e[0]);
    size_t i = 1;
    if (liste) {
        // The item is a message when it is an integer, else it is used only after a text label.
        const CValeur element = LibelleMenu(e[1]);
        if (element.IsEntier() || entree.libelle.IsTexte()) entree.element = element;
        i = 2;
    }
    entree.variable = Texte(e[i]);
    if (i + 1 < e.size()) entree.libelle2 = LibelleMenu(e[i + 1]);
    // The variable identifies an entry: a second line for the same one replaces the first where it
    // stands, so the menu keeps its order and has no duplicates.
    for (DefinitionUlvo::EntreeMenu& existante : m_def.menuMachine)
        if (existante.variable == entree.variable) {
            existante = entree;
            return true;
        }
    m_def.menuMachine.push_back(entree);
    return true;
}

// Sets the number of origins and, optionally, their names. Both tables that depend on the count
// are resized here, so nbOrigines must not be changed elsewhere without doing the same.
bool ChargeurDefinition::OptionNorg(const char* texte)
{
    CFstrtok l;
    l.SetChaine(texte);
    int n = 0;
    if (!l.LitEntier(",", n) || n < 0 || n > DefinitionUlvo::ORIGINES_MAX) return false;
    m_def.nbOrigines = n;
    const int tailles[2] = {n, m_ulvo.m_nbRegistresCanal};
    if (m_def.varOrgs) m_def.varOrgs->Redimensionne(2, tailles);
    CMacroVar* noms = m_def.GetVariableSysteme("ORGNAMES");
    // Without the ORGNAMES variable there is nowhere to put the names; the count still stands and
    // the line is accepted.
    if (!noms) return true;
    noms->Redimensionne(1, &n);
    for (int k = 0; k < n; ++k) {
        CValeur* element = noms->GetElement(k);
        const char* nom = l.Suivant(",");
        if (!element) break;
        // A missing or empty name leaves the origin without a name.
        if (nom && *nom)
            element->SetValeur(nom);
        else
            element->Libere();
    }
    return true;
}

bool ChargeurDefinition::OptionExpr(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte, true);
    if (e.size() > 6) return false;
    for (int i = 0; i < 3; ++i) {
        // Items go in pairs, opening then closing mark: positions 0 and 1, 2 and 3, 4 and 5. Each
        // mark is set or cleared on its own, so an omitted item clears just that one and a short
        // line clears the remaining pairs.
        const size_t o = size_t(2 * i), f = o + 1;
        if (o < e.size() && e[o].IsDefinie())
            m_def.exprOuvrantes[i].SetValeur(Texte(e[o]));
        else
            m_def.exprOuvrantes[i].Libere();
        if (f < e.size() && e[f].IsDefinie())
            m_def.exprFermantes[i].SetValeur(Texte(e[f]));
        else
            m_def.exprFermantes[i].Libere();
    }
    return true;
}

// Replaces the default axes by a count followed by pairs of name and register. A count of 0 is
// accepted and leaves no axis.
bool ChargeurDefinition::OptionNaxe(Chargement& c, const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    if (e.empty() || !EstEntier(e[0]) || e[0].GetEntier() < 0) return false;
    const int n = e[0].GetEntier();
    if (n > DefinitionUlvo::AXES_MAX) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgMachine::GROUPE, MsgMachine::TROP_D_AXES).c_str(),
                          int(DefinitionUlvo::AXES_MAX));
        // Too many axes are signalled through c.erreur, while the line itself counts as treated;
        // the axis table is not changed.
        c.erreur = true;
        return true;
    }
    m_def.nbAxes = n;
    for (int k = 0; k < DefinitionUlvo::AXES_MAX; ++k) {
        m_def.nomsAxes[k].Libere();
        m_def.registresAxes[k] = 0;
    }
    for (int k = 0; k < n; ++k) {
        const size_t i = size_t(1 + 2 * k);
        // Reading stops at the first incomplete or unusable pair, but nbAxes keeps the count
        // given. With 3,X,1,Z,3 the third axis would need items 5 and 6 of a list of five, so it
        // stays without a name and with register 0.
        if (i + 1 >= e.size() || !e[i].IsDefinie() || !EstEntier(e[i + 1])) break;
        m_def.nomsAxes[k].SetValeur(Texte(e[i]));
        m_def.registresAxes[k] = e[i + 1].GetEntier();
    }
    return true;
}

bool ChargeurDefinition::OptionOrgAxes(const char* texte)
{
    m_def.axesOrigine.clear();
    CFstrtok l;
    l.SetChaine(texte);
    // The channel is kept from one item to the next, starting with the current one. In 0:1,2,1:3
    // channel 0 gets axes 1 and 2, and channel 1 gets axis 3.
    int canal = m_ulvo.m_canal;
    while (const char* item = l.Suivant(",")) {
        const char* deuxPoints = std::strchr(item, ':');
        if (deuxPoints) {
            if (!LitEntierC(CString(item, int(deuxPoints - item)).c_str(), canal)) return false;
            item = SauteBlancs(deuxPoints + 1);
            // A prefix with nothing after it only changes the channel for the items that follow.
            if (!*item) continue;
        }
        int axe = 0;
        if (!LitEntierC(item, axe)) return false;
        // Items for other channels must still be integers, but their range is not checked.
        if (canal != m_ulvo.m_canal) continue;
        if (axe < 1 || axe > DefinitionUlvo::AXES_MAX) return false;
        m_def.axesOrigine.push_back(axe);
    }
    return true;
}

// Reads the words of OPSKIP= and gives each its own bit. Empty items are skipped and do not count
// towards OPSKIP_MAX.
bool ChargeurDefinition::OptionOpSkip(const char* texte)
{
    const std::vector<CValeur> e = Elements(texte);
    int n = 0;
    for (const CValeur& v : e) {
        const CString mot = Texte(v);
        if (mot.IsEmpty()) continue;
        if (n == DefinitionUlvo::OPSKIP_MAX) return false;
        m_def.opSkip[n].mot.SetValeur(mot);
        ++n;
    }
    m_def.nbOpSkip = n;
    // The table is put in the order of CompareSymboles, so a search in it must use the same
    // comparison. Equal words are not merged: they keep their written order and each takes a bit.
    std::stable_sort(m_def.opSkip, m_def.opSkip + n,
                     [](const DefinitionUlvo::OpSkip& a, const DefinitionUlvo::OpSkip& b) {
                         return CExpression::CompareSymboles(a.mot.GetChaine(), b.mot.GetChaine()) < 0;
                     });
    // Bits are given after the sort and so follow the sorted order, not the written one: the first
    // word gets 1, the second 2, the third 4. Adding a word can therefore change the bits of the
    // others.
    for (int k = 0; k < n; ++k) m_def.opSkip[k].bit = 1 << k;
    return true;
}
