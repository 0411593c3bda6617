// Reading of the controller definition "control.lvo" and the files it includes: codes,
// sub-codes, formats, macros, declarations, options, conditional lines and statements.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "controller/values/ChercheFermeture.h"
#include "controller/expressions/CExpression.h"
#include "controller/programs/CProgram.h"
#include "controller/values/CFstrtok.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CLecteurDefinition.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/definition/ChargeurDefinition.h"
#include "core/files/NombresTexte.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The line begins with the keyword (case as written, or without regard to case).
bool Commence(const char* ligne, const char* mot, bool casse)
{
    // Only the keyword's own length is compared, so what follows it on the line is left for the
    // caller to check.
    const size_t n = std::strlen(mot);
    return casse ? std::strncmp(ligne, mot, n) == 0 : strncasecmp(ligne, mot, n) == 0;
}

// The folder of a path, with its final separator ('\' or '/'), empty when it has none.
CString DossierDe(const char* chemin)
{
    // The last separator of either kind wins: "a\b/c.lvo" gives "a\b/", and "control.lvo" gives an
    // empty folder.
    const char* fin = nullptr;
    for (const char* p = chemin; *p; ++p)
        if (*p == '\\' || *p == '/') fin = p;
    return fin ? CString(chemin, int(fin - chemin + 1)) : CString();
}

// The zero character keeps name and mask apart in the key: name "A1" with mask 2 and name "A" with
// mask 12 would otherwise both give "A12".
std::string CleCode(const _CODE& code) { return code.nom.str() + '\0' + std::to_string(code.masque); }

// A drive letter such as "C:" counts as absolute. The test of nom[0] comes before nom[1], so an
// empty name is not read past its end.
bool Absolu(const char* nom) { return nom[0] == '\\' || nom[0] == '/' || (nom[0] && nom[1] == ':'); }

} // namespace

void ChargeurDefinition::ErreurLigne(Chargement& c, int message)
{
    // Reports the line and marks the load as failed without stopping it: c.arret is left alone, so
    // the following lines are still read and their errors reported in the same pass.
    SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(message).c_str(), c.numeroLigne, c.ligne.c_str());
    c.erreur = true;
}

// A null argument keeps the path stored by an earlier call, so calling with two nulls reads the
// same definition again.
bool CUlvo::LitDefinition(const char* fichier, const char* second)
{
    if (fichier) m_def.cheminDefinition.SetValeur(fichier);
    if (second) m_def.secondChemin.SetValeur(second);
    return ChargeurDefinition(*this).Lit();
}

ChargeurDefinition::ChargeurDefinition(CUlvo& ulvo) : m_ulvo(ulvo), m_def(ulvo.m_def), m_langage(ulvo.m_langage.get())
{
}

// Reads physical lines, joins continued ones and hands each logical line to TraiteLigne. One error
// anywhere makes the result false, and TermineChargement is then not reached. Lines already
// treated are not undone by a later error.
bool ChargeurDefinition::Lit()
{
    // Lowered before anything can fail, so the early return on a file that does not open also
    // leaves the definition marked as not loaded. TermineChargement raises it again.
    m_ulvo.m_drapeaux.definitionChargee = false;
    m_ulvo.m_macroAppelMachine = nullptr;
    m_def.fonctionsInternes.reset(); // the built-in names are copied anew for the definition
    ResetOptionsChargement();

    const char* chemin = m_def.cheminDefinition.IsTexte() ? m_def.cheminDefinition.GetChaine() : "";
    if (!m_ulvo.m_drapeaux.muet) {
        CString info;
        info.Format(CUlvo::TexteMessage(MsgInterpreteur::LECTURE_DEFINITION).c_str(),
                    m_def.secondChemin.IsTexte() ? m_def.secondChemin.GetChaine() : "");
        m_ulvo.Signale(info, false); // informational: not counted
    }
    // Included files are named relative to the definition's folder.
    m_def.repertoireInclusion.SetValeur(DossierDe(chemin));
    m_def.repertoireMachine.SetValeur(DossierDe(chemin));

    Chargement c;
    // While the definition is read, messages name its file and line.
    struct Lecture {
        // The destructor clears the position on each way out of Lit, an exception included, so
        // later messages do not carry a stale file and line.
        explicit Lecture(CUlvo& u) : ulvo(u) { ulvo.m_positionDefinition.active = true; }
        ~Lecture() { ulvo.m_positionDefinition = CUlvo::PositionDefinition(); }
        CUlvo& ulvo;
    } lecture(m_ulvo);
    // Codes already in the table before this reading enter the key set too, so a CODE line that
    // repeats one of them is found by TraiteCode.
    for (UINT i = 0; i < m_def.codes.GetNombre(); ++i) c.codes.insert(CleCode(*m_def.codes.Element(i)));
    if (!c.lecteur.Ouvre(chemin)) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::FICHIER_NON_OUVERT).c_str(), chemin);
        return false;
    }
    CString physique;
    while (!c.arret) {
        if (!c.lecteur.LitLigne(physique)) {
            // The end of an included file only closes that file and goes back to the one that
            // includes it; the end of the file at level 0 ends the loop.
            if (c.lecteur.GetNiveau() > 0) {
                c.lecteur.Ferme();
                continue;
            }
            break;
        }
        // Trailing blanks go; a final backslash joins the next line of the same file.
        CString ligne = physique;
        ligne.TrimRight(" \t");
        // Blanks are trimmed before this test, so a backslash followed by spaces still joins.
        // "CODE,G1=a,\" followed by "3,b" becomes "CODE,G1=a,3,b". If the file ends after the
        // backslash, the text gathered so far is treated as the line.
        while (!ligne.IsEmpty() && ligne[ligne.GetLength() - 1] == '\\') {
            ligne = ligne.Left(ligne.GetLength() - 1);
            if (!c.lecteur.LitLigne(physique)) break;
            CString suite = physique;
            suite.TrimRight(" \t");
            ligne += suite;
        }
        if (*SauteBlancs(ligne.c_str()) == 0) continue;
        c.numeroLigne = c.lecteur.GetLigne();
        c.ligne = ligne;
        CString dossier;
        SepareChemin(c.lecteur.GetNom().c_str(), dossier, m_ulvo.m_positionDefinition.fichier);
        m_ulvo.m_positionDefinition.ligne = c.numeroLigne;
        try {
            TraiteLigne(c, ligne);
        } catch (const CArret&) {
            // A CArret thrown while a line is treated becomes a reported error and ends the
            // reading, instead of leaving Lit.
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::LIGNE_ILLISIBLE).c_str(), c.numeroLigne,
                              c.ligne.c_str());
            c.erreur = true;
            c.arret = true;
        }
    }
    // After a stop the closing lines may simply lie in the part that was not read, so open blocks
    // are reported only when the reading reached its natural end.
    if (!c.arret) {
        // Blocks left open at the end of the file.
        for (const Chargement::Niveau& n : c.conditions) {
            // The position is moved back to the line that opened the block, which may be in
            // another file than the last one read.
            m_ulvo.m_positionDefinition.ligne = n.ligne;
            m_ulvo.m_positionDefinition.fichier = n.fichier;
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::LIGNE_SYNTAXE).c_str(), n.ligne,
                              n.texte.c_str());
            c.erreur = true;
        }
        if (c.sousCode >= 0) {
            m_ulvo.m_positionDefinition.ligne = c.ligneSousCode;
            m_ulvo.m_positionDefinition.fichier = c.fichierSousCode;
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::LIGNE_SYNTAXE).c_str(), c.ligneSousCode,
                              "STARTSUBCODE");
            c.erreur = true;
        }
    }
    c.lecteur.FermeTout();
    if (c.erreur) {
        m_ulvo.m_drapeaux.definitionChargee = false;
        m_ulvo.m_macroAppelMachine = nullptr;
        return false;
    }
    TermineChargement();
    return true;
}

// The order of the steps matters. Conditional lines come before the test for an inactive branch,
// because the !IF and !ENDIF lines inside a skipped branch must still be counted to find its end.
// Sub-code lines come before the options and codes, because inside a block an active line is a
// list of numbers and not a statement.
void ChargeurDefinition::TraiteLigne(Chargement& c, CString& ligneTexte)
{
    const char* ligne = ligneTexte.c_str();
    const char* p = SauteBlancs(ligne);

    // 1. Includes and comments.
    if (*p == '#') {
        // The keyword is sought at the first column and in these two spellings only; an indented
        // or mixed-case form is passed over as a comment, like other lines that start with "#".
        if (c.Actif() && (Commence(ligne, "#include", true) || Commence(ligne, "#INCLUDE", true)))
            TraiteInclusion(c, ligneTexte);
        return;
    }
    // 2. Conditional lines.
    if (*p == '!') {
        const char* reste = nullptr;
        const int code = m_langage->ReconnaitMotCle(p + 1, &reste);
        // Text after "!" that is no known keyword gives 0 and goes on to the later steps, where it
        // may still be read as a statement.
        if (code) {
            if (!TraiteCondition(c, p + 1)) ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
            return;
        }
    }
    // 3. Inactive branch.
    if (!c.Actif()) return;
    // 4. Sub-code block.
    if (c.sousCode >= 0) {
        if (Commence(ligne, "ENDSUBCODE", true)) {
            c.sousCode = -1;
            return;
        }
        if (!TraiteSousCode(c, ligne)) ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
        return;
    }
    // 5. Options.
    const int option = TraiteOption(c, ligne);
    // TraiteOption answers in three ways: 0 for a refused option, a positive value for one that
    // was treated, and a negative value when the line is no option and the next steps must look at
    // it.
    if (option == 0) ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
    if (option >= 0) return;
    // 6. Macro blocks.
    if (Commence(ligne, "MACRO=", false)) {
        TraiteMacro(c, ligne + 6);
        return;
    }
    // 7. Formats.
    if (ligneTexte.GetLength() > 7 && std::strncmp(ligne + 1, "FORMAT", 6) == 0) {
        // The first character is the format's kind and the word FORMAT follows it, as in
        // "XFORMAT12=...". TraiteFormat reports its own errors, so its result is not needed here.
        TraiteFormat(c, ligne);
        return;
    }
    // 8. Declarations of the local context.
    if (Commence(ligne, "DECLARE ", true)) {
        m_langage->Declare(ligne + 8);
        return;
    }
    // 9. Sub-code blocks.
    if (Commence(ligne, "STARTSUBCODE:", false)) {
        int n = 0;
        // The number, 1 to 10, chooses the table that the block's lines fill. The offset 13 is the
        // length of "STARTSUBCODE:".
        if (!LitEntierC(SauteBlancs(ligne + 13), n) || n < 1 || n > 10) {
            ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
            return;
        }
        c.sousCode = n;
        // The opening line and file are kept for the message Lit gives if no ENDSUBCODE follows.
        c.ligneSousCode = c.numeroLigne;
        c.fichierSousCode = m_ulvo.m_positionDefinition.fichier;
        return;
    }
    // 10. Codes.
    if (Commence(ligne, "CODE,", true)) {
        // False stands for a syntax error only; a duplicate code is reported inside TraiteCode,
        // which then returns true so that the line is not reported twice.
        if (!TraiteCode(c, ligne + 5)) ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
        return;
    }
    // 11. Statements run at once by the root macro.
    ExecuteInstructions(c, ligne);
}

// Opens the named file on top of the current one and returns; its lines then come through the loop
// of Lit, so the conditional levels and an open sub-code block carry over into it.
bool ChargeurDefinition::TraiteInclusion(Chargement& c, const CString& ligne)
{
    const char* p = SauteBlancs(ligne.c_str() + 8);
    const char* fin = *p == '"' ? ChercheFermeture(p) : p;
    if (*p != '"' || *fin != '"') {
        ErreurLigne(c, MsgInterpreteur::INCLUDE_SANS_NOM);
        return false;
    }
    const CString nom(p + 1, int(fin - p - 1));
    CString chemin = nom;
    // A relative name is joined to the inclusion folder, which this method does not change on
    // entering a file. A nested include is therefore not named relative to the file that holds it.
    if (!Absolu(nom.c_str()) && m_def.repertoireInclusion.IsTexte())
        chemin = m_def.repertoireInclusion.GetChaine() + nom;
    // The limit also ends a file that includes itself, directly or through another one.
    if (c.lecteur.GetNiveau() >= CLecteurDefinition::INCLUSIONS_MAX) {
        ErreurLigne(c, MsgInterpreteur::LIGNE_ILLISIBLE); // too many nested include levels: loading stops
        c.arret = true;
        return false;
    }
    if (!c.lecteur.Ouvre(chemin.c_str())) {
        // The file's name, then the line that names it; loading stops.
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::FICHIER_NON_OUVERT).c_str(), chemin.c_str());
        ErreurLigne(c, MsgInterpreteur::LIGNE_ILLISIBLE);
        c.lecteur.FermeTout();
        c.arret = true;
        return false;
    }
    return true;
}

// Keeps one level per open IF. In a level, actif says that its lines are being treated and pris
// that no later branch may be chosen. With a false IF, a true ELSEIF and an ELSE: the IF leaves
// both false, the ELSEIF sets both true, and the ELSE gives actif = !pris, so its lines are
// skipped.
bool ChargeurDefinition::TraiteCondition(Chargement& c, const char* texte)
{
    const char* reste = nullptr;
    const int code = m_langage->ReconnaitMotCle(texte, &reste);
    CMacro* racine = m_langage->GetRacine();
    // After a condition: the THEN word and nothing else.
    auto alors = [&](const char* apres) {
        const char* fin = nullptr;
        if (m_langage->ReconnaitMotCle(apres, &fin) != CLangageUlvo::MOT_THEN) return false;
        return *SauteBlancs(fin) == 0;
    };
    switch (code) {
    case CLangageUlvo::MOT_IF: {
        if (c.conditions.size() >= DefinitionUlvo::CONDITIONS_MAX) return false;
        Chargement::Niveau n;
        n.ligne = c.numeroLigne;
        n.fichier = m_ulvo.m_positionDefinition.fichier;
        n.texte = c.ligne;
        n.actif = false;
        // With actif false and pris true, no branch of this block can become active. That is what
        // an IF inside a skipped branch needs, and also an IF whose condition is refused.
        n.pris = true;
        if (!c.Actif()) {
            c.conditions.push_back(n);
            return true; // the rest of the line is not examined
        }
        bool vrai = false;
        const char* apres = reste;
        const bool lu = m_langage->EvalueCondition(racine, reste, &apres, vrai) && alors(apres);
        if (lu) n.actif = n.pris = vrai;
        // A refused IF still opens its level, so its ENDIF is not refused as well.
        c.conditions.push_back(n);
        return lu;
    }
    case CLangageUlvo::MOT_ELSEIF: {
        if (c.conditions.empty() || c.conditions.back().elseVu) return false;
        Chargement::Niveau& n = c.conditions.back();
        const char* apres = reste;
        // When a branch was already chosen or an enclosing level is inactive, the condition is
        // passed over for its syntax and not evaluated, so it cannot fail on values that only make
        // sense in the other case.
        if (n.pris || !c.EnglobantsActifs()) {
            n.actif = false;
            if (!m_langage->SauteCondition(racine, reste, &apres)) return false;
            return alors(apres);
        }
        bool vrai = false;
        // A refused condition leaves pris and actif false, so the lines that follow stay skipped
        // and a later ELSEIF or ELSE can still be taken.
        if (!m_langage->EvalueCondition(racine, reste, &apres, vrai) || !alors(apres)) return false;
        n.actif = vrai;
        n.pris = vrai;
        return true;
    }
    case CLangageUlvo::MOT_ELSE: {
        if (c.conditions.empty() || c.conditions.back().elseVu || *SauteBlancs(reste)) return false;
        Chargement::Niveau& n = c.conditions.back();
        n.elseVu = true;
        // pris need not change here: elseVu makes any further ELSEIF or ELSE of this level an
        // error.
        n.actif = !n.pris;
        return true;
    }
    case CLangageUlvo::MOT_ENDIF:
        if (c.conditions.empty() || *SauteBlancs(reste)) return false;
        c.conditions.pop_back();
        return true;
    default: return false; // any other keyword after "!"
    }
}

// Reads a list of numbers and ranges, then ":" and the action, kept as written. "1,3-5:abc" gives
// the ranges 1-1 and 3-5, so numbers 1, 3, 4 and 5 receive "abc". The whole list is read before
// the table is touched, so a syntax error changes nothing.
bool ChargeurDefinition::TraiteSousCode(Chargement& c, const char* texte)
{
    std::vector<std::pair<long, long>> plages;
    const char* p = SauteBlancs(texte);
    for (;;) {
        const char* fin = nullptr; // the values saturate beyond the long range
        const long a = LitEntierTexte(p, &fin);
        // No number here ends the list without an error of its own; the test for ":" below decides
        // whether the line is valid. Values outside the int range end it too, because the table
        // stores an int.
        if (fin == p || a < INT_MIN || a > INT_MAX) break;
        p = SauteBlancs(fin);
        long b = a;
        if (*p == '-') {
            const char* q = SauteBlancs(p + 1);
            b = LitEntierTexte(q, &fin);
            if (fin == q || b < INT_MIN || b > INT_MAX) return false;
            p = SauteBlancs(fin);
        }
        plages.emplace_back(a, b);
        if (*p != ',') break;
        p = SauteBlancs(p + 1);
    }
    if (plages.empty() || *p != ':') return false;
    const CString action(p + 1);
    std::vector<DefinitionUlvo::SousCode>& table = m_ulvo.ChangeSousCodes(c.sousCode);
    bool plein = false;
    for (const auto& [a, b] : plages) {
        // A range written backwards, such as 5-3, runs zero times and adds nothing.
        for (long n = a; n <= b; ++n) {
            auto existant = std::find_if(table.begin(), table.end(),
                                         [&](const DefinitionUlvo::SousCode& s) { return s.numero == n; });
            if (existant != table.end()) {
                // A number given again takes the new action: the last line wins, unlike codes,
                // where the first definition stays.
                existant->texte = action;
            } else if (table.size() < size_t(DefinitionUlvo::SOUS_CODES_MAX)) {
                table.push_back(DefinitionUlvo::SousCode{int(n), action});
            } else {
                // Full: only the numbers already present can still change.
                plein = true;
                // The rest of the range is settled in one pass over the table instead of number by
                // number, so a huge range such as 1-2000000000 does not count up to its end.
                for (DefinitionUlvo::SousCode& s : table)
                    if (s.numero >= n && s.numero <= b) s.texte = action;
                break;
            }
        }
    }
    // One message per line, however many of its ranges did not fit.
    if (plein) {
        SignaleErreurUlvo(&m_ulvo, "%s", CUlvo::TexteMessage(MsgInterpreteur::TABLE_SOUS_CODES_PLEINE).c_str());
        c.erreur = true;
    }
    return true;
}

// Cuts "name,context=word,format,action" from left to right. "G1,2=abc,3,xyz" gives nom "G1",
// masque 2, mot2 "abc", format 3 and action "xyz"; the context may be left out. Nothing is added
// to the table until the whole line has been read.
bool ChargeurDefinition::TraiteCode(Chargement& c, const char* texte)
{
    const char* p = texte;
    const char* finNom = p + std::strcspn(p, ",=");
    CString nom(p, int(finNom - p));
    nom.Trim();
    if (nom.IsEmpty()) return false;
    _CODE code;
    code.nom = nom;
    p = finNom;
    if (*p == ',') {
        const char* debut = p + 1;
        const char* fin = debut + std::strcspn(debut, "=");
        CString contexte(debut, int(fin - debut));
        contexte.Trim();
        // RENUM stands in the place of the mask number, so a code has one or the other; with RENUM
        // the mask keeps its initial value.
        if (contexte == "RENUM")
            code.renumero = true;
        else if (!LitNonSigneC(contexte.c_str(), code.masque))
            return false;
        p = fin;
    }
    if (*p != '=') return false;
    ++p;
    const char* finMot = std::strchr(p, ',');
    if (!finMot) return false;
    code.mot2 = CString(p, int(finMot - p));
    p = finMot + 1;
    // The format is one item (brackets and quotes kept together) holding an integer
    // expression; the action text runs to the end of the line.
    int format = 0;
    CString action;
    {
        CFstrtok l;
        l.SetChaine(p);
        const char* item = l.Suivant(",");
        // The comma after the format is required even when the action is empty.
        if (!item || l.m_dernierSeparateur != ',' || !EvalueEntierTexte(item, format)) return false;
        const char* reste = l.Reste();
        // The action's place in the original text is found by counting from the end: with "3,xyz"
        // and a remainder "xyz", 5 - 3 = 2, so the action starts at p + 2. This holds even if the
        // tokenizer works on a copy.
        if (reste) action = p + (std::strlen(p) - std::strlen(reste));
    }
    code.format = format;
    code.action = action;
    // The key set answers at once; a key left by an ERASE line is checked in the table.
    if (!c.codes.insert(CleCode(code)).second && m_def.ChercheCode(code.nom.c_str(), code.masque) >= 0) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::CODE_DEJA_DEFINI).c_str(), code.nom.c_str(),
                          code.masque);
        c.erreur = true;
        return true;
    }
    m_ulvo.AjouteCode(code);
    return true;
}

// Reads lines up to "ENDMACRO" without keeping them.
void ChargeurDefinition::SauteCorpsMacro(Chargement& c)
{
    CString ligne;
    // Without this, the body of a refused macro would be treated as definition lines and bring a
    // string of misleading errors. Lines are taken straight from the reader, so includes and
    // conditionals in the body have no effect. The end of the current file also stops it.
    while (c.lecteur.LitLigne(ligne))
        if (Commence(ligne.c_str(), "ENDMACRO", true)) return;
}

// Reads the header "name(params),flags", finds or creates the macro, then lets the language read
// the body from the same reader. The header is checked in full before any macro is touched. Each
// refusal before ChargeMacro must call SauteCorpsMacro, or the body would be taken for definition
// lines.
void ChargeurDefinition::TraiteMacro(Chargement& c, const char* entete)
{
    const char* p = entete;
    const char* finNom = p + std::strcspn(p, "([,");
    const CString nom(p, int(finNom - p));
    p = finNom;
    std::vector<CString> parametres;
    bool crochets = false;
    if (*p == '(' || *p == '[') {
        crochets = *p == '[';
        const char* fermeture = ChercheFermeture(p);
        // The closing character must match the opening one: "(" with ")" and "[" with "]".
        if (*fermeture != (crochets ? ']' : ')')) {
            ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
            SauteCorpsMacro(c);
            return;
        }
        const CString liste(p + 1, int(fermeture - p - 1));
        CFstrtok l;
        l.SetChaine(liste.c_str());
        while (const char* param = l.Suivant(","))
            if (*param) parametres.emplace_back(param);
        p = fermeture + 1;
    }
    // Flags, one per comma.
    struct Drapeau {
        CLangageUlvo::Drapeau drapeau;
        int valeur;
    };
    std::vector<Drapeau> drapeaux;
    // An empty name makes syntaxe false from the start, so the flags are not read and the header
    // is refused.
    bool ecrase = false, ajoute = false, syntaxe = !nom.IsEmpty();
    if (*p && *p != ',') syntaxe = false;
    CFstrtok l;
    l.SetChaine(*p == ',' ? p + 1 : "");
    while (syntaxe) {
        const char* mot = l.Suivant(",");
        if (!mot) break;
        const CString m(mot);
        int n = 0;
        if (m == "RECORD")
            drapeaux.push_back({CLangageUlvo::RECORD, 1});
        else if (m == "RECORDONCE")
            drapeaux.push_back({CLangageUlvo::RECORDONCE, 1});
        else if (m == "DEBUG")
            drapeaux.push_back({CLangageUlvo::DRAPEAU_DEBUG, 1});
        else if (m == "FAST")
            drapeaux.push_back({CLangageUlvo::FAST, 1});
        else if (m == "NOSEP")
            drapeaux.push_back({CLangageUlvo::NOSEP, 1});
        else if (m == "DECODE")
            drapeaux.push_back({CLangageUlvo::DECODE, 1});
        else if (m == "OVERW")
            ecrase = true;
        else if (m == "APPEND")
            ajoute = true;
        else if (Commence(m.c_str(), "SEARCH=", true) && LitEntierC(m.c_str() + 7, n))
            drapeaux.push_back({CLangageUlvo::SEARCH, n});
        else
            syntaxe = false;
    }
    if (!syntaxe) {
        ErreurLigne(c, MsgInterpreteur::LIGNE_SYNTAXE);
        SauteCorpsMacro(c);
        return;
    }

    CMacro* macro = m_ulvo.TrouveMacroNom(nom.c_str());
    bool nouvelle = false;
    if (macro) {
        // APPEND extends a macro whose parameters are already declared, so a header that brings
        // new ones is refused.
        if (ajoute && !parametres.empty()) {
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::APPEND_PARAMETRES).c_str(), nom.c_str());
            c.erreur = true;
            SauteCorpsMacro(c);
            return;
        }
        // An existing name needs OVERW or APPEND. For a name not yet known both flags are accepted
        // and the macro is simply created.
        if (!ecrase && !ajoute) {
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::MACRO_DEJA_DEFINIE).c_str(), nom.c_str());
            c.erreur = true;
            SauteCorpsMacro(c);
            return;
        }
        // The macro is emptied in place, so its pointer and its entry in the table stay valid.
        if (ecrase) m_langage->VideMacro(macro);
    } else {
        // The limit is tested before the creation, so a full table neither gets a macro it cannot
        // hold nor is written past its end.
        macro = m_def.nbMacros < DefinitionUlvo::MACROS_MAX ? m_langage->CreeMacro(nom.c_str(), entete) : nullptr;
        if (!macro) {
            // A full macro table, or a language without macros: the block is refused.
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::CORPS_MACRO_ILLISIBLE).c_str(),
                              nom.c_str());
            c.erreur = true;
            SauteCorpsMacro(c);
            return;
        }
        nouvelle = true;
        // The new macro enters the table before its body is read, so a body that fails must take
        // it out again through RetireMacro.
        m_def.macros[m_def.nbMacros++] = macro;
        m_def.macrosTriees = false;
    }
    for (const CString& param : parametres) m_langage->DeclareParametre(macro, param.c_str());
    if (crochets) m_langage->SetDrapeau(macro, CLangageUlvo::CROCHETS, 1);
    if (!m_langage->ChargeMacro(macro, c.lecteur, !ajoute)) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::CORPS_MACRO_ILLISIBLE).c_str(), nom.c_str());
        c.erreur = true;
        // Only a macro created by this header is removed; one that existed before stays in the
        // table.
        if (nouvelle) m_ulvo.RetireMacro(macro);
        return;
    }
    for (const Drapeau& d : drapeaux) m_langage->SetDrapeau(macro, d.drapeau, d.valeur);
    // Sorted after each block and not just at the end of the load, because later lines can already
    // look macros up by name.
    m_ulvo.TrieMacros();
}

// Takes the macro out of the table, clears the controller's links to it and only then destroys it,
// so none of these pointers outlives it. Closing the gap shifts the positions, so the index by
// first letter is rebuilt by TrieMacros. A macro that is not in the table is left untouched.
void CUlvo::RetireMacro(CMacro* macro)
{
    for (int i = 0; i < m_def.nbMacros; ++i) {
        if (m_def.macros[i] != macro) continue;
        for (int k = i; k + 1 < m_def.nbMacros; ++k) m_def.macros[k] = m_def.macros[k + 1];
        m_def.macros[--m_def.nbMacros] = nullptr;
        for (CMacro** lien : {&m_macroAppelMachine, &m_macroInitBloc, &m_macroExitBloc, &m_macroPreload})
            if (*lien == macro) *lien = nullptr;
        m_langage->DetruitMacro(macro);
        TrieMacros();
        return;
    }
}

bool ChargeurDefinition::TraiteFormat(Chargement& c, const char* ligne)
{
    const char genre = ligne[0];
    // Seven characters are passed, the kind and the word FORMAT: "XFORMAT12=..." leaves "12=...".
    // The "=" must follow the number without a blank.
    const char* p = ligne + 7;
    const char* fin = nullptr;
    const long n = LitEntierTexte(p, &fin); // saturated beyond the long range
    if (fin == p || *fin != '=') {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::FORMAT_EGAL_ATTENDU).c_str(), c.numeroLigne,
                          fin && *fin ? *fin : ' ');
        c.erreur = true;
        return false;
    }
    if (n <= 0) {
        SignaleErreurUlvo(&m_ulvo, "%s", CUlvo::TexteMessage(MsgMachine::GROUPE, MsgMachine::NUMERO_FORMAT).c_str());
        c.erreur = true;
        return false;
    }
    // A number too long for a long arrives here saturated and is refused, before the conversions
    // to UINT and int below could cut it.
    if (n > DefinitionUlvo::FORMAT_MAX) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::LIGNE_FORMAT).c_str(), c.numeroLigne);
        c.erreur = true;
        return false;
    }
    CFormat* f = m_def.formats.Element(UINT(n));
    const bool lu = f->Lit(genre, SauteBlancs(fin + 1));
    f->m_numero = int(n);
    if (!lu) {
        SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::LIGNE_FORMAT).c_str(), c.numeroLigne);
        c.erreur = true;
        return false;
    }
    // Set only after a successful reading, so a refused line does not make a format count as
    // defined.
    f->m_defini = true;
    return true;
}

// A line may hold several statements; each call moves reste to the start of the next one.
void ChargeurDefinition::ExecuteInstructions(Chargement& c, const char* texte)
{
    const char* p = SauteBlancs(texte);
    while (*p) {
        const char* reste = p;
        m_langage->ExecuteSimple(p, &reste);
        // No progress means that the text is not a statement. Stopping here also keeps the loop
        // from running for ever on the same text.
        if (reste == p) {
            SignaleErreurUlvo(&m_ulvo, CUlvo::TexteMessage(MsgInterpreteur::NI_CODE_NI_INSTRUCTION).c_str(), p);
            ErreurLigne(c, MsgInterpreteur::LIGNE_TEXTE_EN_TROP);
            return;
        }
        p = SauteBlancs(reste);
    }
}

// Sorts by name, then by search level, and indexes the table by first character. With "ABC", "AX"
// and "M1", 'A' has first position 0 and count 2, and 'M' has position 2 and count 1. A change to
// the table must be followed by a new call, or these positions no longer fit.
void CUlvo::TrieMacros()
{
    std::stable_sort(m_def.macros, m_def.macros + m_def.nbMacros, [&](CMacro* a, CMacro* b) {
        const int c = CExpression::CompareSymboles(m_langage->GetNomMacro(a), m_langage->GetNomMacro(b));
        if (c != 0) return c < 0;
        return m_langage->GetNiveauRecherche(a) < m_langage->GetNiveauRecherche(b);
    });
    for (int i = 0; i < 256; ++i) {
        m_def.premiereMacro[i] = -1;
        m_def.nombreMacrosLettre[i] = 0;
    }
    for (int i = 0; i < m_def.nbMacros; ++i) {
        char premier = m_langage->GetNomMacro(m_def.macros[i])[0];
        // Without regard to case, "abc" and "ABC" must share one index entry, so a lower-case
        // first letter is counted under its capital.
        if (m_def.noCase && premier >= 'a' && premier <= 'z') premier = char(premier - 'a' + 'A');
        // Through unsigned char, a character above 127 gives an index from 128 to 255 and not a
        // negative one.
        const unsigned char k = static_cast<unsigned char>(premier);
        if (m_def.premiereMacro[k] < 0) m_def.premiereMacro[k] = i;
        ++m_def.nombreMacrosLettre[k];
    }
    m_def.macrosTriees = true;
    ++m_def.versionMacros;
}

void ChargeurDefinition::TrieCodes()
{
    m_def.codesIndexes = -1;
    const int n = int(m_def.codes.GetNombre());
    // Returns before Element(0) is taken, so an empty table is not accessed. The sort below needs
    // the codes to lie side by side in memory.
    if (n < 2) return;
    _CODE* debut = m_def.codes.Element(0);
    std::stable_sort(debut, debut + n, [](const _CODE& a, const _CODE& b) {
        const int c = CExpression::CompareSymboles(a.nom.c_str(), b.nom.c_str());
        if (c != 0) return c < 0;
        // For one name the greatest mask comes first: masks 0, 4 and 2 end up as 4, 2, 0, so a
        // search from the front meets the code with mask 0 last.
        return a.masque > b.masque;
    });
}

// Last step of a load without errors. The macros are sorted before the look-ups by name, and the
// loaded flag is raised only after the variables have been copied.
void ChargeurDefinition::TermineChargement()
{
    m_ulvo.TrieMacros();
    m_def.nbCodesFichier = int(m_def.codes.GetNombre());
    TrieCodes();
    m_ulvo.m_macroInitBloc = m_ulvo.TrouveMacroNom("INITBLOC");
    m_ulvo.m_macroExitBloc = m_ulvo.TrouveMacroNom("EXITBLOC");
    m_ulvo.m_macroPreload = m_ulvo.TrouveMacroNom("PRELOAD");
    // These settings replace what the MACRO= lines asked for: FAST is forced on for INITBLOC and
    // EXITBLOC and off for PRELOAD. A macro that is not defined leaves a null link, hence the
    // tests.
    if (m_ulvo.m_macroInitBloc) m_langage->SetDrapeau(m_ulvo.m_macroInitBloc, CLangageUlvo::FAST, 1);
    if (m_ulvo.m_macroExitBloc) m_langage->SetDrapeau(m_ulvo.m_macroExitBloc, CLangageUlvo::FAST, 1);
    if (m_ulvo.m_macroPreload) m_langage->SetDrapeau(m_ulvo.m_macroPreload, CLangageUlvo::FAST, 0);
    m_langage->FinChargement();
    std::vector<CMacroVar*> variables;
    m_langage->GetVariablesContexte(variables);
    m_def.variablesInitiales.clear();
    // Each variable is copied as it stands at the end of the load, into an object the definition
    // owns, so the list holds separate objects and not the context's own variables.
    for (CMacroVar* v : variables) m_def.variablesInitiales.push_back(std::make_unique<CMacroVar>(*v));
    m_ulvo.m_drapeaux.definitionChargee = true;
    m_ulvo.m_drapeaux.marche = false;
    m_ulvo.m_macroAppelMachine = m_ulvo.TrouveMacroNom("CALL_MU");
    // CALL_MU_LIGHT is only a fallback: when both macros exist, CALL_MU is the one used.
    if (!m_ulvo.m_macroAppelMachine) m_ulvo.m_macroAppelMachine = m_ulvo.TrouveMacroNom("CALL_MU_LIGHT");
}
