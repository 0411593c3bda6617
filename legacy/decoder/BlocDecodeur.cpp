/*
 * Reads one line of tape text into the block's words, gives the words their final codes and
 * values, and works out variables, conditions and frames among them. DecodeBloc drives it: the
 * skip prefix or start character comes first, then LecteurMots moves a single position through the
 * text, then frame statements, code resolution, scaling and EvalueMots follow in that order. The
 * steps share Dec(k): the block in bloc, the reading state in lec, the controller's settings in
 * cfg. DecodeBloc does not empty the block, so ResetBloc has to run before a line that should
 * start from nothing. A word's code also carries state: -1 is a dropped word and -3 marks a value
 * still to be assigned.
 */
#include "legacy/decoder/BlocDecodeur.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "legacy/decoder/ChainesSymboliques.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ExpressionsBloc.h"
#include "legacy/decoder/LectureMots.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/ResolutionCodes.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

// A position outside the text gives '\0', so loops such as "while At(...) is a blank" stop at the
// end of the text without a length test of their own.
char At(const std::string& t, int p) { return p >= 0 && p < int(t.size()) ? t[size_t(p)] : '\0'; }

// The position is brought back to the text's length before the comparison, because
// std::string::compare throws when it starts past the end. A text shorter than the word simply
// does not match.
bool Commence(const std::string& t, int p, const char* mot)
{
    return p >= 0 && t.compare(size_t(std::min<int>(p, int(t.size()))), std::strlen(mot), mot) == 0;
}

// The longest block-skip prefix that begins the text.
size_t Prefixe(NoyauAncien& k, const std::string& t, int p, int* indice)
{
    // With "/" and "/1" both configured, "/1 N10" gives 2, the longer one. Between prefixes of
    // equal length the first row wins, and indice is left as it was when 0 is returned.
    size_t meilleur = 0;
    for (int i = 0; i < NB_PREFIXES_SAUT; ++i) {
        const std::string& x = Dec(k).cfg.prefixes[i].texte;
        if (!x.empty() && x.size() > meilleur && Commence(t, p, x.c_str())) {
            meilleur = x.size();
            *indice = i;
        }
    }
    return meilleur;
}

// Collects a comment from an opening character to its matching closing one, nested pairs
// counted; the position ends on the closing character.
void LitCommentaire(NoyauAncien& k, const std::string& t, int& p, char ouvre, char ferme, bool mots)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    // The text is emptied at the block's first comment only, so several comments on one line are
    // joined: "(A) X1 (B)" leaves "AB".
    if (!b.commentaire) b.texteCommentaire.clear();
    b.commentaire = 1;
    // The opening character is already passed, hence a depth of 1. For "(A(B)C)X" the depth goes
    // 1, 2, 1, 0, the text kept is "A(B)C" and the position ends on the last bracket.
    int profondeur = 1;
    int q = p + 1;
    for (; q < int(t.size()); ++q) {
        const char c = t[size_t(q)];
        int indice = -1;
        if (mots && ChercheMotComment(k, t.c_str() + q, &indice) > 0) ++profondeur;
        // When the same character opens and closes, it can only close: counted as an opening too,
        // it would keep the depth from ever reaching 0.
        if (c == ouvre && ouvre != ferme) ++profondeur;
        bool fin = c == ferme;
        if (mots && !fin)
            for (int i = 0; i < d.cfg.nbMotsCommentaires; ++i) {
                const std::string& f = d.cfg.motsCommentaires[i][1];
                if (!f.empty() && Commence(t, q, f.c_str())) {
                    fin = true;
                    // The position goes to the closing word's last character, since the loop or
                    // the caller adds the final step.
                    q += int(f.size()) - 1;
                    break;
                }
            }
        // A comment that is never closed runs to the end of the text, and the position is then the
        // text's length.
        if (fin && --profondeur == 0) break;
        if (static_cast<unsigned char>(c) >= 32) AjouteBorne(b.texteCommentaire, c, TAILLE_COMMENTAIRE);
    }
    p = q;
}

// Whether a character at a position stands outside comments (for the program start).
int ChercheDebut(NoyauAncien& k, const std::string& t, int p)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    int profondeur = 0;
    for (int q = p; q < int(t.size()); ++q) {
        const char ch = t[size_t(q)];
        // A message character ends the search, as what follows it is message text. It still counts
        // as the program start when it is itself the start character and stands outside a comment.
        if ((c.caracteresCommentaires[4] && ch == c.caracteresCommentaires[4]) ||
            (c.caracteresCommentaires[5] && ch == c.caracteresCommentaires[5])) {
            if (profondeur == 0 && ch == c.caractereDebutBande) return q;
            return -1;
        }
        if ((c.caracteresCommentaires[0] && ch == c.caracteresCommentaires[0]) ||
            (c.caracteresCommentaires[2] && ch == c.caracteresCommentaires[2])) {
            ++profondeur;
            continue;
        }
        if ((c.caracteresCommentaires[1] && ch == c.caracteresCommentaires[1]) ||
            (c.caracteresCommentaires[3] && ch == c.caracteresCommentaires[3])) {
            // A closing character with nothing open is passed over, so the depth never goes
            // negative and hides a later start character.
            if (profondeur > 0) --profondeur;
            continue;
        }
        if (profondeur == 0 && ch == c.caractereDebutBande) return q;
    }
    return -1;
}

// The value of a waiting word read from the operator (the form shows nothing here).
void ValeurOperateur(NoyauAncien& k, std::string& texte, int& p)
{
    ChampFormulaire champ;
    ChampCree(&champ, TexteMsgMenu(k, MNU_NUMERO_PROGRAMME_APPEL), "", 10);
    AfficheFormulaire(k, TexteMsgMenu(k, MNU_PROGRAMME_A_LANCER), 1, &champ, nullptr);
    std::string saisie = champ.valeur ? champ.valeur : "";
    ChampLibere(&champ);
    BlocDecode& b = Dec(k).bloc;
    MotBloc& m = b.mots[b.nbMots - 1];
    if (saisie.size() == 1 && std::isalpha(static_cast<unsigned char>(saisie[0]))) {
        m.valeur = float(std::toupper(static_cast<unsigned char>(saisie[0])) - 'A' + 1);
        m.signe = 2;
    } else if (!saisie.empty()) {
        int q = 0;
        LitValeurMot(k, saisie, q, 0, 0);
    }
    p = int(texte.size());
}

// Step 10: a declaration list of names.
void LitDeclarations(NoyauAncien& k, std::string& texte, int& p, int fonctionType, int scan)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    // Each turn reads one name with an optional bracketed part before or after it and an optional
    // value, as in "A, B[3], C=5". The bracketed part is passed over and not stored.
    while (p < int(texte.size())) {
        while (At(texte, p) == ' ' || At(texte, p) == ',') ++p;
        if (At(texte, p) == '[') {
            while (p < int(texte.size()) && texte[size_t(p)] != ']') ++p;
            ++p;
        }
        while (At(texte, p) == ' ') ++p;
        if (At(texte, p) == ';' || !At(texte, p)) break;
        // Characters beyond the name's limit are still consumed, though not kept, so that the
        // position always reaches the separator after a long name.
        std::string nom;
        while (p < int(texte.size()) && texte[size_t(p)] != ',' && texte[size_t(p)] != '=' && texte[size_t(p)] != ';' &&
               texte[size_t(p)] != ' ' && texte[size_t(p)] != '[')
            if (nom.size() < TAILLE_NOM_VARIABLE)
                nom += texte[size_t(p++)];
            else
                ++p;
        if (At(texte, p) == '[') {
            while (p < int(texte.size()) && texte[size_t(p)] != ']') ++p;
            ++p;
        }
        while (At(texte, p) == ' ') ++p;
        std::string valeur;
        bool aValeur = false;
        if (At(texte, p) == '=') {
            aValeur = true;
            ++p;
            while (At(texte, p) == ' ') ++p;
            // Between quotes a comma or a semicolon belongs to the value: in S="A,B" the value is
            // A,B. The quotes themselves are dropped.
            bool guillemets = false;
            while (p < int(texte.size())) {
                const char c = texte[size_t(p)];
                if (c == '"') {
                    guillemets = !guillemets;
                    ++p;
                    continue;
                }
                if (!guillemets && (c == ',' || c == ';')) break;
                if (valeur.size() < TAILLE_NOM_VARIABLE) valeur += c;
                ++p;
            }
        }
        if (nom.empty()) break;
        // A name already known gets a message, outside a scan, and keeps its type and value; the
        // value written after it here is read and ignored.
        int i = ChercheDeclaree(k, nom);
        const bool nouvelle = i < 0;
        if (!nouvelle) {
            if (!scan) SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_REDECLAREE), nom.c_str());
        } else {
            // An empty name marks a free entry of the table, and the first one is taken. With none
            // free the block is marked as failed, but the remaining names are still read.
            for (int j = 0; j < NB_VARIABLES_DECLAREES && i < 0; ++j)
                if (d.declarees[j].nom.empty()) i = j;
            if (i < 0) {
                if (!scan) SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_DECLAREE), nom.c_str());
                b.echec = 1;
                continue;
            }
            VariableDeclaree& v = d.declarees[i];
            // The entry is cleared first so that no field of an earlier variable shows through, as
            // each type below fills only the fields it uses.
            v = VariableDeclaree{};
            v.nom = nom;
            v.niveau = d.lec.niveau;
            // The evaluation may add words to the block while it works, so the word count is put
            // back afterwards. A variable without a value gets 0.
            auto Evalue = [&]() {
                std::string e = valeur;
                int q = 0;
                const int sauve = b.nbMots;
                const float r = e.empty() ? 0.0f : EvalueCrochets(k, e, q, 0, 2);
                b.nbMots = sauve;
                return r;
            };
            // The stored type is 0 for a real, 1 integer, 2 character, 3 text, 4 axis, 5 frame and
            // 6 boolean. An axis without a value is 'X', and a boolean is true for exactly "1",
            // "T" or "t".
            switch (fonctionType) {
            case FN_VAR_INT: v.type = 1, EntierSignale(k, Evalue(), v.entier); break;
            case FN_VAR_CHAR: v.type = 2, v.caractere = valeur.empty() ? 0 : valeur[0]; break;
            case FN_VAR_STR: v.type = 3, CopieBornee(v.texte, valeur, TAILLE_TEXTE_VARIABLE); break;
            case FN_VAR_AXIS: v.type = 4, v.caractere = valeur.empty() ? 'X' : valeur[0]; break;
            case FN_VAR_FRAME: v.type = 5; break;
            case FN_VAR_BOOL: v.type = 6, v.entier = valeur == "1" || valeur == "T" || valeur == "t"; break;
            default: v.type = 0, v.reel = aValeur ? Evalue() : 0.0f; break;
            }
        }
        TraceSymbole(k, i);
    }
    // A list that does not stop at ';' takes up the whole block: the words that opened it are
    // dropped and the reading ends. At a ';' the words stay and the position is left on it for the
    // next reader.
    if (p >= int(texte.size()) || At(texte, p) != ';') {
        for (int w = 0; w < b.nbMots && w < 2; ++w) b.mots[w].code = FonctionDefinie(k, FN_NOTHING);
        b.nbMots = 0;
        p = int(texte.size());
    }
}

// The type words that may follow a definition word. LitDeclarations treats the real type as its
// default case, so a type added here without a case there would be stored as a real.
bool FonctionType(int f)
{
    return f == FN_VAR_INT || f == FN_VAR_REAL || f == FN_VAR_CHAR || f == FN_VAR_STR || f == FN_VAR_AXIS ||
           f == FN_VAR_FRAME || f == FN_VAR_BOOL;
}

// Step 15: the evaluation of the block's words.
void EvalueMots(NoyauAncien& k, int resultatDrapeaux, int scan)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const int type = Type(k);
    const bool fanuc = type == CTRL_FANUC;
    const bool cinci = d.cfg.varianteCincinnati != 0;
    // Nothing is evaluated unless DrapeauxBloc found a starting word or a flag, decoding is on and
    // the block has words.
    if (!(resultatDrapeaux > 0 && d.decodage && b.nbMots > 0)) return;
    // MotLu places the -3 word behind a letter variable written with "=". While such a target is
    // pending, the words after it are evaluated for it and not for themselves.
    int cible = -1; // a pending assignment target (the index of the word)
    for (int i = 0; i < b.nbMots; ++i)
        if (b.mots[i].code == -3) {
            cible = i;
            break;
        }
    for (int i = 0; i < b.nbMots; ++i) {
        MotBloc& m = b.mots[i];
        const int f = FonctionMot(k, i);
        if (f == FN_NOACT) {
            m.code = -1;
            continue;
        }
        if (m.code == -1 && cible < 0) continue;
        // The marker takes over the code of the word before it, which is dropped, so that the
        // variable coming next finds its target directly in front of it.
        if (m.code == -3 && i + 1 < b.nbMots &&
            (FonctionMot(k, i + 1) == FN_VAR_1 || FonctionMot(k, i + 1) == FN_VAR_2) && i > 0) {
            m.code = b.mots[i - 1].code;
            b.mots[i - 1].code = -1;
        }
        // The evaluation stops at this word; it and the words after it keep the values they were
        // read with.
        if (f == FN_OP_NUM) break;
        if (f == FN_RAFALE) d.lec.drapeauRafale = 1;
        // The comparison behind the IF is worked out here and its result becomes the IF word's own
        // value, on which the jump is later decided.
        if (f == FN_COND_IF && (fanuc || cinci)) {
            float acc = cinci ? m.valeur : 0.0f, condition = m.valeur;
            int c = i, dt = 0;
            std::string t;
            const int r = EvalueOperateur(k, acc, c, 1.0f, condition, dt, t, 1);
            if (r == OPE_CONDITION) {
                m.valeur = condition;
                if (c != i) ConsommeMot(k, c);
            }
            // Without a GOTO or jump word further on, the condition governs the rest of the block.
            // The flag is settled when the condition's value is met: -1 empties the block, another
            // value drops the words up to the condition.
            bool suivi = false;
            for (int j = i + 1; j < b.nbMots; ++j)
                if (FonctionMot(k, j) == FN_COND_GOTO || FonctionMot(k, j) == FN_COND_JUMP) suivi = true;
            if (!suivi) b.conditionnel = 1;
            continue;
        }
        VariableControleur* v =
            (f == FN_VAR_1 || f == FN_VAR_2 || f == FN_VAR_3) ? ChercheVariable(k, i, scan ? 2 : 0) : nullptr;
        if (v) {
            // In this mode an undefined variable is left as a word of its own and not replaced by
            // a value.
            if (d.lec.modeM1 && EstIndefinie(k, v)) continue;
            float valeur = ValeurVariable(k, v);
            // The variable's value chooses the word's function: a value of 10 gives function 12.
            // The bound keeps n + 2 within an int, and a value no int holds drops the word.
            if (cinci && m.decimales == 1) {
                int n = 0;
                m.code = EntierTient(valeur, n) && n < INT_MAX - 2 ? FonctionDefinie(k, n + 2) : -1;
                m.valeur = 0.0f;
                m.signe = 0;
                continue;
            }
            // The mark -3 on the word before makes it disappear below when no operator follows: X
            // with an undefined variable behind it counts as X not written, not as X0.
            if (fanuc && EstIndefinie(k, v) && i > 0) b.mots[i - 1].signe = -3;
            // Two variable words side by side are an assignment here: the first takes the value of
            // the second, read by its number in family 4, and both are passed.
            if (type == CTRL_HEIDEN && f == FN_VAR_1 && FonctionMot(k, i + 1) == FN_VAR_2) {
                AffecteVariable(k, v, ValeurVariableLue(k, 4, b.mots[i + 1].valeur));
                ++i;
                continue;
            }
            // Variables of kind 4 whose thousands match a configured base are held in a unit a
            // thousand times larger. With a base of 6000, number 6012 matches since both divide to
            // 6. The factor is applied on the way into a calculation and taken out again on the
            // way back, so the two must stay paired.
            float unite = 1.0f;
            if (type == CTRL_NUM760 && v->genre == 4)
                for (int g : {30, 31, 32, 33, 40, 90}) {
                    const int base = d.cfg.entiers[g];
                    if (base >= 0 && v->numero / 1000 == base / 1000) unite = 1000.0f;
                }
            if (cible >= 0) valeur *= unite;
            // A sign of -1 on the word before is a lone minus waiting for its value. For "X-"
            // followed by a variable worth 5, the value turns to -5 and the sign to 0; further
            // down X receives -5 and a sign of -2.
            if ((f == FN_VAR_1 || f == FN_VAR_2) && i > 0 && b.mots[i - 1].signe == -1) {
                valeur = -valeur;
                b.mots[i - 1].signe = 0;
            }
            // EvalueOperateur works on acc and moves c over the words it uses. The kind it returns
            // tells what the variable is here: a plain value, the left side of an assignment, part
            // of a calculation or one side of a comparison.
            float acc = valeur, condition = 0.0f;
            int c = i, dt = 0;
            std::string t;
            const int r = EvalueOperateur(k, acc, c, 1.0f, condition, dt, t, 1);
            if (r == OPE_AUCUN) {
                if (i > 0) {
                    MotBloc& avant = b.mots[i - 1];
                    const int fa = FonctionMot(k, i - 1);
                    // The word before already has a number of its own. SINUMERIK 8M adds the
                    // variable to it, so 10 followed by a variable worth 2 gives 12.
                    if (avant.signe == 2 || avant.signe == -2) {
                        if (type == CTRL_SINUM8M) {
                            avant.valeur += valeur;
                        } else if (d.lec.report || type == CTRL_HEIDEN) {
                            // That word is dropped and the value goes to the nearest earlier word
                            // that still has a code, taking that word's sign. If that word is a
                            // variable it is left alone, but the search ends there all the same.
                            avant.code = -1;
                            for (int j = i - 2; j >= 0; --j)
                                if (b.mots[j].code >= 0) {
                                    if (FonctionMot(k, j) != FN_VAR_1)
                                        b.mots[j].valeur = b.mots[j].signe < 0 ? -valeur : valeur;
                                    break;
                                }
                        }
                    } else if (avant.signe == -3) {
                        if (fanuc)
                            avant.code = -1;
                        else
                            avant.valeur = valeur;
                    } else if (avant.signe == -1) {
                        avant.valeur = -valeur;
                    } else {
                        // Kind 4 values are divided down on their way into functions 2 to 10:
                        // 25000 becomes 25, or 2.5 for functions 5 to 7 under the num1060
                        // configuration.
                        if (type == CTRL_NUM760 && v->genre == 4 && fa >= 2 && fa <= 10)
                            avant.valeur = valeur * (fa >= 5 && fa <= 7 &&
                                                             d.cfg.canaux[d.cfg.canalCourant].configuration == "num1060"
                                                         ? 0.0001f
                                                         : 0.001f);
                        else
                            avant.valeur = valeur;
                        // A sign other than 0 marks the word as having its value; without it the
                        // next variable would be taken as its first one and overwrite it.
                        if (avant.signe == 0) avant.signe = valeur < 0 ? -2 : 2;
                    }
                }
                NoteVariable(k, v);
            } else if (r == OPE_AFFECTE) {
                // The rest of the calculation is folded in before the variable is stored, so the
                // right side may read the variable's old value. Setting i to c then skips the
                // words already used.
                float condition2 = 0.0f;
                while (EvalueOperateur(k, acc, c, 1.0f, condition2, dt, t, 1) == OPE_ARITHMETIQUE) {}
                AffecteVariable(k, v, acc / unite);
                NoteVariable(k, v);
                i = c;
            } else if (r == OPE_ARITHMETIQUE && (type == CTRL_NUM760 || type == CTRL_CNTEXT)) {
                float condition2 = 0.0f;
                while (EvalueOperateur(k, acc, c, 1.0f, condition2, dt, t, 1) == OPE_ARITHMETIQUE) {}
                // The result goes to the word in front, either through the pending marker or
                // because that word has no value yet. The variable word is then dropped so that it
                // is not taken for a word of the block.
                if (m.code == -3 && i > 0) {
                    b.mots[i - 1].valeur = acc / unite;
                    m.code = -1;
                }
                if (i > 0 && b.mots[i - 1].signe == 0) {
                    b.mots[i - 1].valeur = cible < 0 ? acc / unite : acc;
                    m.code = -1;
                }
                i = c;
            } else if (r == OPE_CONDITION) {
                // The truth value is handed to the word after the comparison, where a following
                // jump word finds it.
                if (c + 1 < b.nbMots) b.mots[c + 1].valeur = condition;
                if (b.conditionnel) {
                    // A false condition (-1) empties the block; otherwise the condition's own
                    // words are dropped and the rest of the block stands.
                    if (condition == -1.0f)
                        b.nbMots = 0;
                    else
                        for (int j = 0; j <= i; ++j) b.mots[j].code = -1;
                    b.conditionnel = 0;
                }
            } else if (r == OPE_INDEFINI) {
                // The link is emptied before the rest is read, so the variable takes a value again
                // only if another operator follows.
                v->lien = LIEN_NUL;
                float condition2 = 0.0f;
                if (EvalueOperateur(k, acc, c, 1.0f, condition2, dt, t, 1) != OPE_AUCUN) AffecteVariable(k, v, acc);
                NoteVariable(k, v);
            }
            continue;
        }
        // Any other word.
        int c = i;
        float valeur = m.valeur;
        // When this word only gives a sign to a variable, the signed value belongs to the word in
        // front and nothing else is evaluated here.
        if (SigneVariable(k, c, valeur, 1.0f)) {
            if (i > 0) b.mots[i - 1].valeur = valeur;
            continue;
        }
        if (cible != i && cible < 0) {
            if (b.conditionnel) {
                if (m.valeur == -1.0f)
                    b.nbMots = 0;
                else
                    for (int j = 0; j <= i; ++j) b.mots[j].code = -1;
                b.conditionnel = 0;
                continue;
            }
            // A number followed by operators is reduced to its result in the first word, 10+5
            // leaving 15, and its sign is set again from the result. The words used are skipped.
            if (i + 1 < b.nbMots && f != FN_AXISWORK) {
                float acc = m.valeur, condition = 0.0f;
                int cc = i, dt = 0, r = 0;
                std::string t;
                while ((r = EvalueOperateur(k, acc, cc, 1.0f, condition, dt, t, 1)) == OPE_AFFECTE ||
                       r == OPE_ARITHMETIQUE) {}
                if (r == OPE_CONDITION) acc = condition;
                if (cc != i) {
                    m.valeur = acc;
                    m.signe = acc < 0 ? -2 : 2;
                    i = cc;
                }
            }
            continue;
        }
        float acc = cible >= 0 ? m.valeur : 0.0f, condition = 0.0f;
        int cc = i, dt = 0, r = 0;
        std::string t;
        while ((r = EvalueOperateur(k, acc, cc, 1.0f, condition, dt, t, 1)) == OPE_AFFECTE || r == OPE_ARITHMETIQUE) {}
        // The marker's value, operators included, moves into the letter variable in front of it.
        // The marker is then dropped and no target is pending any more.
        if (m.code == -3) {
            if (i > 0) b.mots[i - 1].valeur = acc;
            m.code = -1;
            if (cible == i) cible = -1;
        } else if (cible >= 0) {
            if (i + 1 < b.nbMots) b.mots[i + 1].valeur = condition;
            cible = -1;
        } else if (i > 0) {
            if (Structure(k) && FonctionMot(k, i - 1) == FN_AXISWORK)
                m.valeur = acc;
            else
                b.mots[i - 1].valeur = acc;
        }
        i = cc;
    }
}

} // namespace

// Compares the word letter by letter, passing over blanks and control characters in the text, and
// returns how many characters of the text were used: "R E M" matches "REM" and gives 5. It gives
// -1 for no match and 0 for an empty word, which is why callers test for more than 0.
int ChercheMot(const char* texte, const char* mot, int n)
{
    int passes = 0;
    for (int i = 0; i < n; ++i) {
        while (texte[passes] >= 1 && texte[passes] <= 32) ++passes;
        if (!texte[passes] || texte[passes] != mot[i]) return -1;
        ++passes;
    }
    return passes;
}

// Tries the opening words in table order, so the first match wins even if a later one is longer.
// The index may be null and is not touched when nothing matches.
int ChercheMotComment(NoyauAncien& k, const char* texte, int* indice)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    for (int i = 0; i < c.nbMotsCommentaires; ++i) {
        const std::string& m = c.motsCommentaires[i][0];
        if (m.empty()) continue;
        const int n = ChercheMot(texte, m.c_str(), int(m.size()));
        if (n > 0) {
            if (indice) *indice = i;
            return n;
        }
    }
    return -1;
}

namespace {

// Before the tape's start character, the block is read for it (its text after it is the
// program's comment and number): 0, no words; past it, a block-skip prefix is passed over (or
// skips the block: -1); 1 when the block's words follow from p.
int DebutEtSaut(NoyauAncien& k, const std::string& texte, int& p)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    ConfigurationControleur& c = d.cfg;
    // A controller without a start character counts as always started, so its first line is
    // already read for words.
    if (d.lec.bandeCommencee || !c.caractereDebutBande) {
        int indice = -1;
        const size_t n = Prefixe(k, texte, p, &indice);
        if (n > 0) {
            // A skipping prefix drops the whole line, and DecodeBloc returns at once on the -1.
            // Any other prefix is only marked as met, a mark that ResetBloc clears, and the line
            // is read from behind it.
            if (c.prefixes[indice].saute) {
                b.nbMots = 0;
                return -1;
            }
            c.prefixes[indice].utilise = 1;
            p += int(n);
            while (At(texte, p) == ' ') ++p;
        }
        return 1;
    }
    const int q = ChercheDebut(k, texte, p);
    if (q >= 0) {
        d.lec.bandeCommencee = 1;
        std::string reste = texte.substr(size_t(q) + 1);
        if (!reste.empty()) {
            char commentaire[256];
            std::snprintf(commentaire, sizeof commentaire, "%s %s", TexteMsgMenu(k, MNU_BANDE), reste.c_str());
            CopieBornee(b.texteCommentaire, commentaire, TAILLE_COMMENTAIRE);
            b.commentaire = 1;
            // A temporary word receives the program number, with -1 standing for none. For
            // "%O1234" and a start character '%', the letter is passed over and 1234 is read.
            b.mots[0] = MotBloc{};
            b.mots[0].valeur = -1.0f;
            b.nbMots = 1;
            int r = 0;
            while (At(reste, r) && !std::isdigit(static_cast<unsigned char>(At(reste, r))) && At(reste, r) != '-' &&
                   At(reste, r) != '.')
                ++r;
            LitValeurMot(k, reste, r, 0, 0);
            const int n = d.lec.niveau;
            if (n >= 0) {
                d.lec.niveaux[n].numeroProgramme = b.mots[0].valeur;
                // The starting number is left alone during a macro cycle, while the current
                // program number follows each start character met.
                if (!d.lec.macroCycle) d.lec.niveaux[n].numeroDepart = b.mots[0].valeur;
            }
            // Without a number no word remains. With one, the word stays in the block but with
            // code -1, so it carries no function.
            if (b.mots[0].valeur == -1.0f) b.nbMots = 0;
            b.mots[0].code = -1;
        }
    }
    return 0;
}

// The tool-change rewrite of the configured controller: the tool name after M06T (or M6T)
// becomes its number in the tool table, 0 with the name kept as unread text.
void RenommeOutil(NoyauAncien& k, std::string& texte)
{
    // Both spellings are looked for, the longer first; l is the length found, so that t falls on
    // the letter T whichever it was.
    size_t q = texte.find("M06T");
    size_t l = 4;
    if (q == std::string::npos) q = texte.find("M6T"), l = 3;
    if (q != std::string::npos) {
        const size_t t = q + l - 1;
        // The T belongs to the name compared. "M06TABC123" gives "TABC123", and if that tool has
        // number 12 the six characters after T are replaced, leaving "M06T12".
        const std::string nom = texte.substr(t, 7);
        int numero = -1;
        for (int i = 0; i < k.outils.nombre; ++i)
            if (k.outils.outils[size_t(i)].nom.compare(0, 7, nom) == 0) {
                numero = k.outils.outils[size_t(i)].numero;
                break;
            }
        if (numero >= 0) {
            texte.replace(t + 1, std::min<size_t>(6, texte.size() - t - 1), std::to_string(numero));
        } else {
            // The unknown name goes into the unread text, which makes DecodeBloc report the line,
            // and the tool called becomes T0.
            for (char ch : nom) AjouteNonLu(k, ch);
            texte.replace(t + 1, std::min<size_t>(6, texte.size() - t - 1), "0");
        }
    }
}

// An operator message (or on HEIDEN a call after ".I"): its text, or the value of its
// expression after "=", becomes the block's comment and is traced; the rest of the line is
// the message's.
void MessageBloc(NoyauAncien& k, std::string& texte, int p, bool attente, int scan)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    ConfigurationControleur& c = d.cfg;
    const int type = Type(k);
    const unsigned char ch = static_cast<unsigned char>(texte[size_t(p)]);
    const bool second = c.caracteresCommentaires[5] && ch == static_cast<unsigned char>(c.caracteresCommentaires[5]);
    std::string reste = texte.substr(size_t(p) + 1);
    // Text up to and including ".I" is kept and a call by that text is requested, so "PART.I"
    // behind the character leaves "PART.I". With G71 on the line nothing is requested and the
    // block's comment is unchanged.
    if (type == CTRL_HEIDEN && second) {
        const size_t pointI = reste.find(".I");
        if (pointI != std::string::npos) {
            if (reste.find("G71") == std::string::npos) {
                CopieBornee(b.texteCommentaire, reste.substr(0, pointI + 2), TAILLE_COMMENTAIRE);
                b.action.action = ACTION_APPEL_NUMERO;
            }
            return;
        }
    }
    int q = p + 1;
    // One '0' directly behind the message character is passed over before the next character
    // decides what kind of message this is.
    if (At(texte, q) == '0') ++q;
    const char suite = At(texte, q);
    // A '+' continues the message already gathered, so the old text must survive until the new one
    // is added to it. A plain message starts again from nothing.
    if (suite != '+' && suite != '=') b.texteCommentaire.clear();
    if (d.cfg.varianteSiemens840d || !attente) {
        b.commentaire = 1;
        if (suite == '=') {
            // What stands between the first pair of comment characters is the wording, the rest is
            // the expression. "=R1(DIAM)" with R1 at 12.5 gives the number 12.500 followed by
            // DIAM.
            std::string expression = "[", textes;
            bool dedans = false;
            for (int r = q + 1; r < int(texte.size()); ++r) {
                const char x = texte[size_t(r)];
                if (x == c.caracteresCommentaires[0] && x)
                    dedans = true;
                else if (x == c.caracteresCommentaires[1] && x)
                    dedans = false;
                else
                    (dedans ? textes : expression) += x;
            }
            expression += "]";
            const int sauve = b.nbMots;
            int e = 0;
            const char ouvre = c.caracteresExpression[0];
            // When the controller has no expression brackets, the ones just added are removed and
            // the text is evaluated in the mode for bare expressions.
            if (!ouvre) expression = expression.substr(1, expression.size() - 2);
            const float v = EvalueCrochets(k, expression, e, 0, ouvre ? 0 : 2);
            b.nbMots = sauve;
            char t[200];
            std::snprintf(t, sizeof t, "%8.3f %s", v, textes.c_str());
            CopieBornee(b.texteCommentaire, t, TAILLE_COMMENTAIRE);
        } else {
            std::string t;
            for (int r = q; r < int(texte.size()) && t.size() < 79; ++r)
                if (static_cast<unsigned char>(texte[size_t(r)]) > 31 && texte[size_t(r)] != '+') t += texte[size_t(r)];
            CopieBornee(b.texteCommentaire, b.texteCommentaire + t, TAILLE_COMMENTAIRE);
        }
        if (!scan) EcritTrace(k, 2, b.texteCommentaire.c_str());
        return;
    }
    ValeurOperateur(k, texte, p);
    return;
}

// The assignment of a FOR's rewritten text, "[v=e]" ahead of its loop test (NUM760): the
// parameter v (its letter that of the L or E parameters, then its number) takes e's value at
// once. Nothing is assigned while a tape is only scanned.
void AffecteVariableFor(NoyauAncien& k, const std::string& texteNom, const std::string& expression, int scan)
{
    // A scan goes through the text without running it, so the parameter has to keep its value.
    if (scan) return;
    BlocDecode& b = Dec(k).bloc;
    // Blanks are removed before the comparison, so "L 12" and "L12" name the same parameter when L
    // is the configured letter.
    std::string nom;
    for (char ch : texteNom)
        if (ch != ' ') nom += ch;
    for (const auto& [fonction, famille] : {std::pair{FN_VAR_1, 3}, std::pair{FN_VAR_2, 4}}) {
        const char* lettres = NomCodeFonction(k, fonction);
        const size_t n = lettres ? std::strlen(lettres) : 0;
        if (n == 0 || nom.size() <= n || nom.compare(0, n, lettres) != 0) continue;
        int numero = 0;
        for (size_t i = n; i < nom.size(); ++i) {
            // Something other than a digit behind the letter means this is no plain parameter, and
            // nothing is assigned. The limit is tested before each new digit: 99999999 may still
            // grow to 999999999, which an int holds.
            if (!std::isdigit(static_cast<unsigned char>(nom[i])) || numero > 99999999) return;
            numero = numero * 10 + (nom[i] - '0');
        }
        VariableControleur* v = VariableCherche(k, 0, famille, numero);
        if (!v) return;
        // Read as the bracketed value of a word of its own, which is then dropped.
        const ConfigurationControleur& c = Dec(k).cfg;
        std::string e = c.caracteresExpression[0] + expression + c.caracteresExpression[1];
        int p = 0;
        const int sauve = b.nbMots;
        // The evaluation needs a word of its own, so with a full block nothing is assigned. The
        // count is put back afterwards and the word disappears.
        if (b.nbMots >= NB_MOTS_BLOC) return;
        b.mots[b.nbMots++] = MotBloc{};
        const float valeur = EvalueCrochets(k, e, p, GROUPE_G_CALC, 0);
        b.nbMots = sauve;
        AffecteVariable(k, v, valeur);
        NoteVariable(k, v);
        return;
    }
}

// An expression bracket: on FANUC its closing bracket is blanked (the bracket is read with
// its word); elsewhere a declared variable's name (declared in a variable section, assigned
// with "=") or an expression of the block. The position after it.
int CrochetsBloc(NoyauAncien& k, std::string& texte, int p, int scan)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const ConfigurationControleur& c = d.cfg;
    const int type = Type(k);
    const char ouvre = c.caracteresExpression[0];
    // Only the matching closing bracket is blanked, nested ones being counted, and the reading
    // resumes just inside. "[A+[B]]" is read on as "A+[B] ", whose inner bracket gets the same
    // treatment when it is reached.
    if (type == CTRL_FANUC) {
        int profondeur = 1;
        for (int q = p + 1; q < int(texte.size()); ++q) {
            if (texte[size_t(q)] == ouvre) ++profondeur;
            if (texte[size_t(q)] == c.caracteresExpression[1] && --profondeur == 0) {
                texte[size_t(q)] = ' ';
                break;
            }
        }
        return p + 1;
    }
    // Finds the matching bracket, or the end of the text, and gathers at most 79 characters of
    // what lies between. The position returned by the cases below is the one after that bracket,
    // whatever their evaluation consumed.
    int q = p;
    std::string nom;
    {
        int profondeur = 1, r = p + 1;
        for (; r < int(texte.size()); ++r) {
            const char x = texte[size_t(r)];
            if (x == ouvre) ++profondeur;
            if (x == c.caracteresExpression[1] && --profondeur == 0) break;
            if (static_cast<unsigned char>(x) >= 32 && nom.size() < 79) nom += x;
        }
        q = r;
    }
    // The part before the first '=' is looked up as a variable's name; without '=' the whole
    // content is.
    const size_t egal = nom.find('=');
    const std::string seul = egal == std::string::npos ? nom : nom.substr(0, egal);
    int i = ChercheDeclaree(k, seul);
    if (d.lec.sectionVariables) {
        if (i >= 0) {
            if (!scan) SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_REDECLAREE), seul.c_str());
        } else {
            for (int j = 0; j < NB_VARIABLES_DECLAREES && i < 0; ++j)
                if (d.declarees[j].nom.empty()) i = j;
            if (i < 0) {
                if (!scan) SignaleMessageFormat(k, 2, "%s  ->%s<-", TextePp(k, PP_VARIABLE_DECLAREE), seul.c_str());
                b.echec = 1;
            } else {
                d.declarees[i] = VariableDeclaree{};
                d.declarees[i].nom = seul;
                d.declarees[i].niveau = d.lec.niveau;
            }
        }
        // The value is read into a temporary word: result 4 is a text, copied to the variable, and
        // result 2 means that no value was found. The word's number is stored in each case and the
        // word is then dropped.
        if (i >= 0 && egal != std::string::npos) {
            std::string v = nom.substr(egal + 1);
            int r = 0;
            const int sauve = b.nbMots;
            b.mots[b.nbMots] = MotBloc{};
            ++b.nbMots;
            const int lu = LitValeurMot(k, v, r, 0, 0);
            if (lu == 4)
                CopieBornee(d.declarees[i].texte, b.mots[b.nbMots - 1].texte, TAILLE_TEXTE_VARIABLE);
            else if (lu == 2 && !scan)
                AfficheMessage(k, TextePp(k, PP_VARIABLE_SANS_VALEUR));
            d.declarees[i].reel = b.mots[b.nbMots - 1].valeur;
            b.nbMots = sauve;
        }
        if (i >= 0) TraceSymbole(k, i);
        return q + 1;
    }
    // The name belongs to no declared variable, so this is the first part of a pending FOR. It
    // must be caught before the next case, which would evaluate the whole "v=e" as an expression.
    if (i < 0 && egal != std::string::npos && type == CTRL_NUM760 && d.lec.forEnAttente) {
        AffecteVariableFor(k, seul, nom.substr(egal + 1), scan);
        return q + 1;
    }
    // An unknown name means a plain expression. Its result becomes a new word of the block, with a
    // sign of 2 or -2 to show that the value is present.
    if (i < 0) {
        b.mots[b.nbMots] = MotBloc{};
        ++b.nbMots;
        int e = p;
        const float v = EvalueCrochets(k, texte, e, 0, 0);
        MotBloc& m = b.mots[b.nbMots - 1];
        m.valeur = v;
        m.signe = v < 0 ? -2 : 2;
        return q + 1;
    }
    // Next to a G function known to the table, "name=value" is read as a word's value. Only
    // without such a G does it assign the declared variable.
    bool gConnu = false;
    for (int w = 0; w < b.nbMots; ++w)
        if (FonctionMot(k, w) == FN_GG)
            for (const FonctionG& g : k.decodeur.fonctionsG)
                if (g.numero == b.mots[w].valeur) gConnu = true;
    if (egal == std::string::npos || gConnu) {
        b.mots[b.nbMots] = MotBloc{};
        ++b.nbMots;
        int r = p;
        LitValeurMot(k, texte, r, 0, 0);
        return q + 1;
    }
    // Evaluated through a temporary word, so the assignment changes the variable and leaves no
    // word in the block.
    std::string e = nom.substr(egal + 1);
    int r = 0;
    const int sauve = b.nbMots;
    b.mots[b.nbMots] = MotBloc{};
    ++b.nbMots;
    d.declarees[i].reel = EvalueCrochets(k, e, r, 0, 2);
    b.nbMots = sauve;
    TraceSymbole(k, i);
    return q + 1;
}

// The words of a block's line read one after the other: each character is tried by the readers
// in their order (IF parts, comments, messages, brackets, call brackets, declarations, the
// parameter character, the address reader and the value it waits for).
class LecteurMots {
public:
    // The text is kept by reference because several readers rewrite it as they go: closing
    // brackets are blanked, IF parts cut off and call brackets replaced. Its length is therefore
    // read again at each turn and must not be cached.
    LecteurMots(NoyauAncien& k, std::string& texte, int p, int scan)
        : k(k), d(Dec(k)), b(d.bloc), c(d.cfg), texte(texte), p(p), scan(scan)
    {
    }

    void Lit()
    {
        while (p < int(texte.size())) {
            // A lone M word with one of the configured end values closes the line, and whatever is
            // written after it is not read.
            if (!attente && b.nbMots == 1 && FonctionMot(k, 0) == FN_MM) {
                const float v = b.mots[0].valeur;
                if (EntierEgal(v, c.mFin[0]) || EntierEgal(v, c.mFin[1]) || EntierEgal(v, c.mFin[2])) return;
            }
            // The DO that belongs to a loop already handled is passed over once, and the state is
            // cleared so that a later DO is read normally.
            if (d.lec.etatDo == 2 && Commence(texte, p, "DO")) {
                p += 2;
                d.lec.etatDo = 0;
                continue;
            }
            const unsigned char ch = static_cast<unsigned char>(texte[size_t(p)]);
            if (ch < 33) {
                ++p;
                continue;
            }
            // This comes before the readers so that they never see the part of the line the
            // condition rules out.
            CoupeSiSinon();
            const Suite s = LitCaractere(ch);
            if (s == Suite::Arret) return;
            if (s == Suite::Suivant) continue;
            // Reached when a word was read in full. The position is then on the last character
            // used, hence the step, whereas a reader that returns Suivant has placed the position
            // itself.
            NumeroSequence();
            ++p;
        }
    }

private:
    // What a reader did: nothing (the next one tries), read on from the position, or the line ends.
    enum class Suite { Rien, Suivant, Arret };

    NoyauAncien& k;
    EtatDecodeur& d;
    BlocDecode& b;
    ConfigurationControleur& c;
    std::string& texte;
    int p;
    const int scan;
    // Set when the address just read expects a value and cleared by whatever supplies it, so that
    // the word is not given a second one.
    bool attente = false;

    // A zero in the configuration means the character is not used, and it matches nothing. The
    // comparison is made unsigned so that characters above 127 match whether or not char is
    // signed.
    bool Est(unsigned char ch, char x) const { return x && ch == static_cast<unsigned char>(x); }

    Suite LitCaractere(unsigned char ch)
    {
        // The order of the tests settles what a character with several roles is: a comment first,
        // then a message, a bracket, a call bracket, a declaration, and an address last.
        if (!attente) {
            if (const Suite s = Commentaire(ch); s != Suite::Rien) return s;
        }
        if (Est(ch, c.caracteresCommentaires[4]) || Est(ch, c.caracteresCommentaires[5])) {
            MessageBloc(k, texte, p, attente, scan);
            return Suite::Arret;
        }
        // An opening bracket directly followed by a point is not read as an expression and goes on
        // to the later readers.
        if (!attente && Est(ch, c.caracteresExpression[0]) && At(texte, p + 1) != '.') {
            p = CrochetsBloc(k, texte, p, scan);
            return Suite::Suivant;
        }
        if (!attente && Est(ch, c.crochetsAppel[0])) return CrochetsAppel();
        if (!attente && Declaration()) {
            LitDeclarations(k, texte, p, FonctionMot(k, b.nbMots - 1), scan);
            return Suite::Suivant;
        }
        if (d.lec.modeM1 && attente && Est(ch, c.caracteresExpression[2])) return CaractereParametre();
        return Adresse(ch);
    }

    // IF/THEN/ELSE on one line: the part the condition leaves out is cut off.
    void CoupeSiSinon()
    {
        // The state goes from 1, waiting for THEN, to 2 at THEN and 3 at ELSE. A condition of -1
        // at THEN, or of 1 at ELSE, cuts the text just behind the keyword, which stays to be read
        // as a word. Text held over for later is cleared with it, or the excluded part would come
        // back.
        PileSi& si = d.lec.si;
        if (si.sommet < 0) return;
        if (si.etats[si.sommet] == 1 && Commence(texte, p, "THEN")) {
            si.etats[si.sommet] = 2;
            if (si.conditions[si.sommet] == -1) {
                texte.resize(size_t(p) + 4);
                d.lec.texteAttente.clear();
            }
        } else if (si.etats[si.sommet] == 2 && Commence(texte, p, "ELSE")) {
            si.etats[si.sommet] = 3;
            if (si.conditions[si.sommet] == 1) {
                texte.resize(size_t(p) + 4);
                d.lec.texteAttente.clear();
            }
        }
    }

    // A comment by either pair of comment characters or by a comment word.
    Suite Commentaire(unsigned char ch)
    {
        if (Est(ch, c.caracteresCommentaires[0])) {
            LitCommentaire(k, texte, p, c.caracteresCommentaires[0], c.caracteresCommentaires[1], true);
        } else if (Est(ch, c.caracteresCommentaires[2])) {
            LitCommentaire(k, texte, p, c.caracteresCommentaires[2], c.caracteresCommentaires[3], true);
        } else {
            int indice = -1;
            const int n = ChercheMotComment(k, texte.c_str() + p, &indice);
            if (n <= 0) return Suite::Rien;
            // The position goes to the opening word's last character, as LitCommentaire starts one
            // further on. With zeros for the characters, only a closing word or the end of the
            // line ends the comment.
            p += n - 1;
            LitCommentaire(k, texte, p, 0, 0, true);
        }
        ++p;
        return Suite::Suivant;
    }

    // Call brackets: a NUM branch statement, else a symbolic string for the generator.
    Suite CrochetsAppel()
    {
        std::string corps;
        int profondeur = 1, q = p + 1;
        for (; q < int(texte.size()); ++q) {
            const char x = texte[size_t(q)];
            if (x == c.crochetsAppel[0] && c.crochetsAppel[0] != c.crochetsAppel[1]) ++profondeur;
            if (x == c.crochetsAppel[1] && --profondeur == 0) break;
            if (static_cast<unsigned char>(x) >= 32) corps += x;
        }
        // A result of 0 means the content is no branch statement. Both 1, handled, and -1,
        // recognised but not usable, just pass over the bracket.
        const int branchement = LitBranchementNum(k, corps);
        if (branchement == 0) {
            // Behind a program word the bracket holds the program's name, so its bare content
            // replaces it and is read again from the same position. Text after the closing bracket
            // is dropped.
            if (d.cfg.varianteCincinnati && b.nbMots > 0 && FonctionMot(k, b.nbMots - 1) == FN_PRG) {
                texte = texte.substr(0, size_t(p)) + corps;
                return Suite::Suivant;
            }
            // On the Cincinnati variant the generator is not started during a jump, as the lines
            // passed over must not produce anything.
            if (!d.cfg.varianteCincinnati || !d.lec.sautEnCours) LanceGenerateur(k, corps);
        }
        p = q + 1;
        return Suite::Suivant;
    }

    // The words so far open a declaration list: a definition word and a type word.
    bool Declaration()
    {
        // The type word must be the last word read, possibly behind a sequence number, which has
        // code -2: "DEF INT" or "N10 DEF INT". Once another word follows, the same words no longer
        // open a list.
        const int n = b.nbMots;
        const int f0 = FonctionMot(k, 0), f1 = FonctionMot(k, 1), f2 = FonctionMot(k, 2);
        return (n == 2 && Structure(k) && f0 == FN_VAR_DEF && FonctionType(f1)) ||
               (n == 3 && b.mots[0].code == -2 && f1 == FN_VAR_DEF && FonctionType(f2));
    }

    // The parameter character: the text up to the next blank is the waiting word's value.
    Suite CaractereParametre()
    {
        std::string e;
        int q = p + 1;
        while (q < int(texte.size()) && texte[size_t(q)] != ' ') e += texte[size_t(q++)];
        int r = 0;
        const int sauve = b.nbMots;
        const float v = EvalueCrochets(k, e, r, 0, 2);
        b.nbMots = sauve;
        MotBloc& m = b.mots[b.nbMots - 1];
        m.valeur = v;
        m.signe = v < 0 ? -2 : 2;
        // A value no int holds has no whole part or decimals of a code.
        m.entier = m.fraction = 0;
        if (EntierTient(std::fabs(v), m.entier))
            m.fraction = int(std::round((std::fabs(v) - float(m.entier)) * 1000.0f));
        while (m.fraction && m.fraction % 10 == 0) m.fraction /= 10;
        m.decimales = m.fraction != 0;
        attente = false;
        p = q;
        return Suite::Suivant;
    }

    // The address reader, then what the word read asks for, then the value it waits for.
    Suite Adresse(unsigned char ch)
    {
        const int avant = b.nbMots;
        const int r = LitAdresseMot(k, texte, p, 0);
        // A failure with the word table full ends the line at once, as no further word could be
        // stored.
        if (b.echec && b.nbMots >= NB_MOTS_BLOC) return Suite::Arret;
        if (r == 0) {
            if (b.echec) return Suite::Arret;
            // An unknown character is kept for the report made at the end of the line and the
            // reading goes on behind it, so one bad character does not lose the other words.
            AjouteNonLu(k, char(ch));
            ++p;
            return Suite::Suivant;
        }
        if (r == 2) {
            ++p;
            return Suite::Suivant;
        }
        if (r == 4) return Suite::Arret;
        // Result 1 means that a value is expected. The count before and after tells whether a new
        // word was made, since the tests below look at the last word.
        attente = r == 1;
        const bool nouveau = b.nbMots > avant;
        const int f = nouveau ? FonctionMot(k, b.nbMots - 1) : -1;
        if (f == FN_COND_WHIL && nouveau && c.caracteresExpression[0] && ConditionTantQue()) return Suite::Suivant;
        if (r == 1 && nouveau) {
            if (const Suite s = MotLu(f); s != Suite::Rien) return s;
        }
        return attente ? ValeurAttendue() : Suite::Rien;
    }

    // WHILE [condition]: the condition's value (negative when false) is the word's.
    bool ConditionTantQue()
    {
        // Without a bracket nothing has changed and the word takes its value the ordinary way.
        // With one, the evaluation leaves q on the closing bracket, and the word count is put back
        // because the expression's words are not the block's.
        int q = p + 1;
        while (At(texte, q) == ' ') ++q;
        if (At(texte, q) != c.caracteresExpression[0]) return false;
        const int sauve = b.nbMots;
        const float v = EvalueCrochets(k, texte, q, GROUPE_G_CALC, 0);
        b.nbMots = sauve;
        b.mots[b.nbMots - 1].valeur = v;
        attente = false;
        p = q + 1;
        return true;
    }

    // A word just read that takes its value its own way (a CASE selector, an IF ... GOTO
    // condition, a label) or none at all.
    Suite MotLu(int f)
    {
        if (f == FN_CASE && d.cfg.varianteSiemens840d) return SelecteurCas();
        if (f == FN_COND_IF4 && d.cfg.varianteSiemens840d) return ConditionAller();
        const int format = b.mots[b.nbMots - 1].code >= 0 ? k.decodeur.codes[b.mots[b.nbMots - 1].code].format : -1;
        // These words stand alone: with no value expected, what follows is read as a new word. A
        // jump state of 2 covers a single word and is cleared by it.
        if (f == FN_COND_REP || (f == FN_COND_ENDF && d.cfg.varianteBosch220) || f == FN_RAP || f == FN_VAR_SYMB ||
            d.lec.sautEnCours == 2 || (f == FN_NOACT && format == 19)) {
            if (d.lec.sautEnCours == 2) d.lec.sautEnCours = 0;
            attente = false;
        }
        // A code such as "A=" names a variable to assign. The -3 word added behind it receives the
        // value, and EvalueMots later moves it into the variable's word.
        if (((f >= FN_VAR_A && f <= FN_VAR_Z) || (f >= FN_VAR_FA && f <= FN_VAR_FZ)) &&
            k.decodeur.codes[b.mots[b.nbMots - 1].code].lettres[1] == '=' && b.nbMots < NB_MOTS_BLOC) {
            b.mots[b.nbMots] = MotBloc{};
            b.mots[b.nbMots].code = -3;
            ++b.nbMots;
        }
        // What follows is a name and not a number: the text up to the next blank, within the size
        // limit, becomes the block's label.
        if (f == FN_PRG2 || f == FN_PRG3) {
            int q = p + 1;
            while (At(texte, q) == ' ') ++q;
            std::string etiquette;
            while (q < int(texte.size()) && texte[size_t(q)] != ' ' && etiquette.size() < TAILLE_ETIQUETTE)
                etiquette += texte[size_t(q++)];
            b.etiquette = etiquette;
            attente = false;
            p = q;
            return Suite::Suivant;
        }
        return Suite::Rien;
    }

    // CASE (SINUMERIK 840D): its selector, between parentheses or up to " OF ", is its value;
    // without one the whole line is unread.
    Suite SelecteurCas()
    {
        std::string selecteur;
        // In "CASE (R1) OF" the selector is R1. Parentheses anywhere behind the word take
        // precedence over the search for " OF ", and a missing closing one extends the selector to
        // the end of the text.
        const size_t ouvreP = texte.find('(', size_t(p));
        if (ouvreP != std::string::npos) {
            const size_t fermeP = texte.find(')', ouvreP);
            selecteur = texte.substr(ouvreP + 1, fermeP == std::string::npos ? std::string::npos : fermeP - ouvreP - 1);
        } else {
            const size_t of = texte.find(" OF ", size_t(p));
            if (of != std::string::npos) selecteur = texte.substr(size_t(p) + 1, of - size_t(p) - 1);
        }
        // The whole line goes into the unread text, so the report shows it in full, and the
        // reading stops.
        if (selecteur.empty()) {
            for (char x : texte) AjouteNonLu(k, x);
            return Suite::Arret;
        }
        int e = 0;
        const int sauve = b.nbMots;
        const float v = EvalueCrochets(k, selecteur, e, 0, 2);
        b.nbMots = sauve;
        b.mots[b.nbMots - 1].valeur = v;
        attente = false;
        ++p;
        return Suite::Suivant;
    }

    // IF condition GOTO (SINUMERIK 840D): the condition becomes a word of its own, the pending
    // GOTO condition, and the reading goes on at GOTO; without GOTO the line ends there.
    Suite ConditionAller()
    {
        // In "IF R1==1 GOTOF L1" the text between IF and GOTO is evaluated, and the reading
        // resumes on GOTOF so that the jump is read as usual.
        const size_t g = texte.find("GOTO", size_t(p) + 1);
        std::string e = texte.substr(size_t(p) + 1, g == std::string::npos ? std::string::npos : g - size_t(p) - 1);
        int q = 0;
        const int sauve = b.nbMots;
        const float v = EvalueCrochets(k, e, q, 0, 2);
        b.nbMots = sauve;
        b.mots[b.nbMots] = MotBloc{};
        b.mots[b.nbMots].valeur = v;
        b.mots[b.nbMots].signe = 2;
        // The index points at the condition's word in the block, so the words before it must not
        // be moved or removed while it is in use.
        d.lec.conditionGoto = b.nbMots;
        ++b.nbMots;
        b.etiquette.clear();
        attente = false;
        if (g == std::string::npos) {
            d.lec.conditionGoto = -1;
            return Suite::Arret;
        }
        p = int(g);
        return Suite::Suivant;
    }

    // The value of the word waiting for it, and what its value asks for.
    Suite ValeurAttendue()
    {
        ++p;
        LitValeurMot(k, texte, p, 0, 0);
        attente = false;
        MotBloc& m = b.mots[b.nbMots - 1];
        const int fv = FonctionMot(k, b.nbMots - 1);
        // From here on, parentheses are turned into the controller's expression brackets; left
        // alone, they could be taken for comments by the next turn of the loop.
        if (fv == FN_NN3 && d.cfg.varianteBosch220) {
            for (size_t x = size_t(p) + 1; x < texte.size(); ++x) {
                if (texte[x] == '(') texte[x] = c.caracteresExpression[0];
                if (texte[x] == ')') texte[x] = c.caracteresExpression[1];
            }
        }
        // A false condition ends the line here, so the statement behind the IF is not read at all.
        if (fv == FN_COND_IF2 && m.valeur < 0) return Suite::Arret;
        // The code is changed to the plain IF so that EvalueMots, which looks for that one, works
        // out the comparison.
        if (fv == FN_COND_IF2 && Type(k) == CTRL_FANUC) m.code = FonctionDefinie(k, FN_COND_IF);
        // Inside an open IF the condition belongs to the stack, where CoupeSiSinon reads it at
        // THEN and ELSE, and the word itself is dropped. The function is looked up again because
        // the line above may have changed the code.
        if (FonctionMot(k, b.nbMots - 1) == FN_COND_IF && d.lec.si.sommet >= 0) {
            d.lec.si.conditions[d.lec.si.sommet] = EntierLu(m.valeur, 0);
            m.code = -1;
        }
        return Suite::Rien;
    }

    // A lone sequence-number word sets the level's sequence number.
    void NumeroSequence()
    {
        // This runs after each word read, but the test for a single word means that only the first
        // one on the line can set the number.
        if (b.nbMots == 1 && (FonctionMot(k, 0) == FN_NN1 || b.mots[0].code == -2) &&
            !(Type(k) == CTRL_HEIDEN && d.lec.sautEnCours) && d.lec.niveau >= 0)
            EntierTient(b.mots[0].valeur, d.lec.niveaux[d.lec.niveau].sequenceCourante);
    }
};

// The end of a SINUMERIK 840D line: a frame statement, applied or stored into its variable.
void RepereFinLigne(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    if (!d.cfg.varianteSiemens840d) return;
    bool var1 = false;
    for (int i = 0; i < b.nbMots; ++i)
        if (FonctionMot(k, i) == FN_VAR_1) var1 = true;
    // "name = frame" only stores: the frame is computed without being applied, then copied into
    // the declared variable whose index is the first word's value. The index comes from a float,
    // so it is checked against the table first.
    if (var1 && b.nbMots > 0 && FonctionMot(k, 0) == FN_VAR_SYMB) {
        float repere[12];
        RepereBloc(k, 0, repere);
        const int i = EntierLu(b.mots[0].valeur, -1);
        b.nbMots = 0;
        if (i >= 0 && i < NB_VARIABLES_DECLAREES) {
            std::memcpy(d.declarees[i].repere, repere, sizeof repere);
            TraceSymbole(k, i);
        }
    } else if (var1) {
        // A frame statement standing alone takes effect at once. Its axis words are cut off so
        // that they are not evaluated later as moves.
        RepereBloc(k, 1, nullptr);
        b.nbMots = std::min(b.nbMots, 1);
    }
}

// The block's run flags, its words' codes resolved and their values scaled, then evaluated
// (only the codes, on HEIDENHAIN, during a jump).
void ResoutEtEvalue(NoyauAncien& k, int scan)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const bool heiden = Type(k) == CTRL_HEIDEN;
    int drapeaux = 0;
    // During a jump the words are not scaled or evaluated, so the lines passed over change no
    // variable.
    if (d.lec.sautEnCours == 1) {
        if (heiden) {
            const int r = DrapeauxBloc(k, &drapeaux);
            ResoutCodesMots(k, r > 0 ? r - 1 : 0, drapeaux);
        }
        return;
    }
    // The result is the index of the first word to resolve plus one, hence the r - 1. With 0 the
    // resolution starts at the first word.
    const int r = DrapeauxBloc(k, &drapeaux);
    ResoutCodesMots(k, r > 0 ? r - 1 : 0, drapeaux);
    DecomposeMotsComposes(k);
    for (int i = 0; i < b.nbMots; ++i) {
        MotBloc& m = b.mots[i];
        if (m.code < 0) continue;
        // The factor depends on the resolved code and on whether decimals were written, so this
        // must follow the resolution. With a factor of 1000, 12500 becomes 12.5; a factor of 0 or
        // 1 leaves the value as read.
        const float f = FacteurMot(k, m.code, m.decimales);
        if (f != 0.0f && f != 1.0f) m.valeur /= f;
    }
    // While a sub-program is being written out, its words are resolved but not evaluated, so it
    // does not act on the variables.
    if (d.lec.ecritureSousProgramme) return;
    // A multiplication sign at the end of the line without a value has nothing to multiply and is
    // removed before the evaluation.
    if (heiden && b.nbMots > 0 && FonctionMot(k, b.nbMots - 1) == FN_OP_MULT1 && b.mots[b.nbMots - 1].signe == 0)
        --b.nbMots;
    EvalueMots(k, r, scan);
}

} // namespace

void DecodeBloc(NoyauAncien& k, std::string& texte, int scan)
{
    EtatDecodeur& d = Dec(k);
    // The code table's rows by first letter, for the block's words (made by the outermost
    // reading of a block).
    struct LectureIndexee {
        IndexLettres& x;
        LectureIndexee(const TablesDecodeur& t, IndexLettres& i) : x(i)
        {
            // The counter lets a block be read from within the reading of another: the inner one
            // finds it above 0 and uses the index already made. The destructor lowers it on the
            // early return too, without which the index would never be made again.
            if (x.lectures++ == 0) IndexeLettres(t, x);
        }
        ~LectureIndexee() { --x.lectures; }
    } lecture(k.decodeur, d.lettres);
    BlocDecode& b = d.bloc;
    ConfigurationControleur& c = d.cfg;
    while (!texte.empty() &&
           (texte.back() == '\n' || texte.back() == '\r' || texte.back() == ' ' || texte.back() == '\t'))
        texte.pop_back();
    // Kept before any reader rewrites the text, so that the report of unread characters shows the
    // line as it was on the tape, less its trailing blanks.
    b.ligne = texte;
    int p = 0;
    while (At(texte, p) == ' ' || At(texte, p) == '\t') ++p;
    // A negative result leaves at once. With 0 no words are read, but the steps after the reading
    // still run.
    const int debut = DebutEtSaut(k, texte, p);
    if (debut < 0) return;
    if (debut > 0) {
        if (!c.nomRenommageOutils.empty() && c.canaux[c.canalCourant].configuration == c.nomRenommageOutils)
            RenommeOutil(k, texte);
        LecteurMots(k, texte, p, scan).Lit();
    }
    // Frame statements go first because they remove their own words, which the evaluation must not
    // see.
    RepereFinLigne(k);
    ResoutEtEvalue(k, scan);
    if (d.lec.notificationArret) d.lec.notificationArret = 0;
    if (!scan && !b.nonLu.empty()) {
        // A line counts once, however many of its characters were not read, and a scan neither
        // counts nor reports it.
        ++d.nbLignesNonLues;
        SignaleMessageFormat(k, 2, "%s '%s' : %s", TexteMsgMenu(k, MNU_LIGNE_INCONNUE), b.nonLu.c_str(),
                             b.ligne.c_str());
    }
}

int DrapeauxBloc(NoyauAncien& k, int* drapeaux)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    const int type = Type(k);
    const bool fanuc = type == CTRL_FANUC;
    int f = 0;
    bool fin = false;
    // The result combines two answers: the place of the first word that needs resolving, plus one,
    // or else 1 if only flags were raised and 0 for nothing at all.
    int debut = -1;
    for (int i = 0; i < b.nbMots; ++i) {
        const MotBloc& m = b.mots[i];
        const int fn = FonctionMot(k, i);
        if (fn == FN_MM && fanuc && EntierEgal(m.valeur, d.cfg.mFinFanuc)) fin = true;
        if (fn == FN_OP_NUM) f |= 0x20;
        if (fn == FN_GG) {
            if (fanuc && EntierEgal(m.valeur, d.cfg.gFinFanuc)) fin = true;
            // The variables are not yet replaced by their values at this stage, so a G followed by
            // a variable is looked up directly: with the variable at 1, it counts as G1.
            float g = m.valeur;
            if (fanuc && d.cfg.fanucVariables && m.signe == 0)
                g = FonctionMot(k, i + 1) == FN_VAR_1 ? ValeurVariableLue(k, 3, b.mots[i + 1].valeur) : 0.0f;
            for (int e = 0; e < NB_FONCTIONS_G; ++e)
                if (t.fonctionsG[e].numero == g) {
                    // The first row with this number gives its group flags. Rows 0 to 3 do not
                    // mark the starting word, and the same four count as movements further down.
                    f |= t.fonctionsG[e].groupesG;
                    if (e >= 4 && debut < 0) debut = i;
                    break;
                }
        }
        if (debut < 0 && m.code > 6) debut = i;
    }
    const Interpreteur& in = d.in;
    const EtatCycle& cy = in.cycle;
    const bool cycleActif = cy.etat != 0 && cy.fin == 0;
    // This has to stay ahead of the lines that add flag 1 for a running cycle: here the flag can
    // only come from a G word of the block itself.
    if (type != CTRL_MAHO && cy.entree >= 23 && cycleActif && !(f & 1)) {
        f |= 0x2000000;
        d.lec.cycleContinue = 1;
    }
    if (in.comp.etat == 1) {
        if (in.comp.cote == 3) f |= 0x1000;
        if (in.modePrecedent != MODE_ARC_HORAIRE && in.modePrecedent != MODE_ARC_ANTIHORAIRE && !(f & 0x2000))
            f |= 0x1000;
    }
    if (d.lec.drapeauAxeOutil) f |= 0x4000;
    // The flag is raised when a movement is required and none of the block's G words is one of the
    // first four in the table.
    if (d.lec.mouvementRequis) {
        bool mouvement = false;
        for (int i = 0; i < b.nbMots; ++i)
            if (FonctionMot(k, i) == FN_GG)
                for (int e = 0; e < 4; ++e)
                    if (t.fonctionsG[e].numero == b.mots[i].valeur) mouvement = true;
        if (!mouvement) f |= 0x8000000;
    }
    if (d.lec.requeteCycle == 3) f |= 1;
    // A block carrying one of the FANUC end codes does not get the running cycle's flag from this
    // test.
    if (cycleActif && !fin && type != CTRL_MAHO) f |= 1;
    if (in.modeAvance == 0) f |= 0x20000000;
    if (in.modeAvance == 1) f |= 0x40000000;
    if (drapeaux) *drapeaux = f;
    if (debut >= 0) return debut + 1;
    return f ? 1 : 0;
}

void RepereBloc(NoyauAncien& k, int applique, float* repere)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    // The frame starts as identity with no offset and is built up from the words in the order they
    // are written.
    float translation[3] = {}, matrice[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    bool cadre = false;
    for (int i = 0; i < b.nbMots; ++i) {
        const int f = FonctionMot(k, i);
        if (f == FN_F_CTRANS) {
            cadre = true;
            // Axis words are added up to the next frame function, so X10 Z5 gives the offset (10,
            // 0, 5) and a repeated axis accumulates.
            for (int j = i + 1; j < b.nbMots; ++j) {
                const int g = FonctionMot(k, j);
                if (EstFonctionRepere(g)) break;
                if (g >= FN_XX && g <= FN_ZZ) translation[g - FN_XX] += b.mots[j].valeur;
            }
        } else if (f == FN_F_CROT) {
            cadre = true;
            const int g = FonctionMot(k, i + 1);
            if (g >= FN_XX && g <= FN_ZZ) {
                float rotation[9], produit[9], t2[3];
                Mat33Rotation(g - FN_XX + 1, b.mots[i + 1].valeur, rotation);
                Mat33Produit(matrice, rotation, produit);
                std::memcpy(matrice, produit, sizeof matrice);
                // The offset gathered so far is turned as well, so the order matters: an offset
                // written before a rotation is rotated by it, one written after is not.
                Vect3FoisMat33(translation, rotation, t2);
                std::memcpy(translation, t2, sizeof t2);
            }
        }
    }
    // Without a frame function in the block, the frame in force is used again instead of the
    // identity.
    if (!cadre) {
        std::memcpy(matrice, d.lec.repere, sizeof matrice);
        std::memcpy(translation, d.lec.repere + 9, sizeof translation);
    }
    if (applique) {
        // A frame is twelve floats, the nine of the matrix and then the three of the offset. The
        // inverse is computed with it, since the transformation keeps both and they must agree.
        std::memcpy(d.lec.repere, matrice, sizeof matrice);
        std::memcpy(d.lec.repere + 9, translation, sizeof translation);
        std::memcpy(d.tr.rotation, matrice, sizeof matrice);
        Mat33Inverse(d.tr.rotation, d.tr.rotationInverse);
        std::memcpy(d.tr.translation, translation, sizeof translation);
        EtatInitial(k, 28);
    }
    // The receiver may be null; otherwise it needs room for twelve floats.
    if (repere) {
        std::memcpy(repere, matrice, sizeof matrice);
        std::memcpy(repere + 9, translation, sizeof translation);
    }
}

int LitBranchementNum(NoyauAncien& k, const std::string& texte)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    // Cuts the rest of the text at blanks and commas, with a run of them counting as one
    // separator: "BGT 5, 3 FIN" gives 5, 3 and FIN.
    auto Champs = [&](size_t debut) {
        std::vector<std::string> c;
        std::string courant;
        for (size_t i = debut; i < texte.size(); ++i) {
            const char x = texte[i];
            if (x == ' ' || x == ',') {
                if (!courant.empty()) c.push_back(courant), courant.clear();
                continue;
            }
            courant += x;
        }
        if (!courant.empty()) c.push_back(courant);
        return c;
    };
    // The label is put between quotes and cut so that both quotes still fit within the mark's
    // size.
    auto Guillemets = [](const std::string& s) { return "\"" + s.substr(0, TAILLE_MARQUE - 2) + "\""; };
    if (texte.compare(0, 3, "LBL") == 0) {
        // "LBL 10" becomes a label word of value 10. If the controller does not define that
        // function, or the block is full, -1 is returned and the block is unchanged.
        const int lab = FonctionDefinie(k, FN_LAB);
        if (lab < 0 || b.nbMots >= NB_MOTS_BLOC) return -1;
        b.mots[b.nbMots] = MotBloc{};
        b.mots[b.nbMots].code = lab;
        b.mots[b.nbMots].valeur = std::strtof(texte.c_str() + 3, nullptr);
        b.mots[b.nbMots].signe = 2;
        ++b.nbMots;
        return 1;
    }
    if (texte.compare(0, 3, "GTO") == 0) {
        // Both functions must be defined, though only the jump one is given to the word.
        if (FonctionDefinie(k, FN_COND_GOTO) < 0 || FonctionDefinie(k, FN_COND_JUMP) < 0 || b.nbMots >= NB_MOTS_BLOC)
            return -1;
        b.mots[b.nbMots] = MotBloc{};
        b.mots[b.nbMots].code = FonctionDefinie(k, FN_COND_JUMP);
        b.mots[b.nbMots].valeur = std::strtof(texte.c_str() + 3, nullptr);
        b.mots[b.nbMots].signe = 2;
        ++b.nbMots;
        return 1;
    }
    if (texte.compare(0, 3, "EPP") == 0) {
        const std::vector<std::string> c = Champs(3);
        // Two marks are needed, the start and the end of the section to run; with fewer, no action
        // is requested.
        if (c.size() < 2) return -1;
        b.etiquette = Guillemets(c[0]);
        b.marqueFin = Guillemets(c[1]);
        b.action.action = ACTION_SECTION_MARQUES;
        return 1;
    }
    if (texte.compare(0, 3, "BNC") == 0) {
        b.conditionBranche = 1.0f;
        b.drapeauBranche = 0;
        b.action.action = ACTION_SAUT_TEXTE;
        return 1;
    }
    static const struct {
        const char* mot;
        const char* operateur;
    } comparaisons[] = {{"BGT", ">"}, {"BLT", "<"}, {"BEQ", "=="}, {"BNE", "!="}, {"BGE", ">="}, {"BLE", "<="}};
    for (const auto& x : comparaisons) {
        if (texte.compare(0, 3, x.mot) != 0) continue;
        const std::vector<std::string> c = Champs(3);
        if (c.size() < 3) return -1;
        // Both sides are read as plain numbers, and a text that is not one counts as 0.
        const float a = std::strtof(c[0].c_str(), nullptr), bb = std::strtof(c[1].c_str(), nullptr);
        bool vrai = false;
        const std::string op = x.operateur;
        if (op == ">") vrai = a > bb;
        if (op == "<") vrai = a < bb;
        // Equality has a tolerance of 0.001, so 5 and 5.0004 are equal, and ">=" and "<=" accept
        // the same gap. The strict comparisons have none, so 5.0004 is also greater than 5.
        if (op == "==") vrai = std::fabs(a - bb) < 0.001f;
        if (op == "!=") vrai = std::fabs(a - bb) >= 0.001f;
        if (op == ">=") vrai = a >= bb - 0.001f;
        if (op == "<=") vrai = bb + 0.001f >= a;
        // Follows the convention of the other conditions, 1 for true and -1 for false. The jump is
        // requested in both cases, and the condition travels with it.
        b.conditionBranche = vrai ? 1.0f : -1.0f;
        if (b.nbMots < NB_MOTS_BLOC) {
            b.mots[b.nbMots] = MotBloc{};
            ++b.nbMots;
        }
        b.etiquette = Guillemets(c[2]);
        b.drapeauBranche = 0;
        b.action.action = ACTION_SAUT_TEXTE;
        return 1;
    }
    return 0;
}

void ResetBloc(NoyauAncien& k, int execute)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    // The motion mode is carried to the next block only if its row in the G table has an action;
    // otherwise it goes back to 0. Without execute, the mode already noted is not touched.
    if (execute) {
        const int mode = d.in.modeMouvement;
        const FonctionG* g = k.decodeur.fonctionsG;
        const int entree =
            mode == MODE_RAPIDE
                ? 0
                : (mode == MODE_ARC_HORAIRE || mode == MODE_ARC_ANTIHORAIRE
                       ? mode
                       : (mode == MODE_ARC_TROIS_POINTS || mode == MODE_CERCLE_TROIS_POINTS ? mode : -1));
        const bool garde = entree >= 0 && g[entree].action != 0;
        d.lec.modeSuivant = garde ? mode : 0;
        if (d.lec.modeSuivant == MODE_LINEAIRE && mode == MODE_RAPIDE && g[0].numero == -2.0f)
            d.lec.modeSuivant = MODE_RAPIDE;
    }
    // Evaluations write temporary words past the end and then put the count back, so five words
    // more than the count are cleared, within the table's size.
    const int n = b.nbMots > 44 ? b.nbMots : b.nbMots + 5;
    for (int i = 0; i < n && i < NB_MOTS_BLOC; ++i) b.mots[i] = MotBloc{};
    b.nbMots = 0;
    b.commentaire = 0;
    b.texteCommentaire.clear();
    b.nonLu.clear();
    b.etiquette.clear();
    b.marqueFin.clear();
    b.echec = 0;
    b.conditionnel = 0;
    d.lec.texteAttente.clear();
    d.lec.macrosUtilisees.clear();
    d.lec.nbMacrosInserees = 0;
    d.lec.drapeauRafale = 0;
    d.lec.conditionGoto = -1;
    d.lec.cibleAffectation = -1;
    for (PrefixeSaut& p : d.cfg.prefixes) p.utilise = 0;
    // -1 means that no sequence number has been read yet on this level for the new block.
    if (d.lec.niveau >= 0) d.lec.niveaux[d.lec.niveau].sequenceCourante = -1;
    d.lec.appelEnAttente = -1;
    d.lec.nomAppel.clear();
    // State 1 lasts only for the block that set it; this reset moves it on to 2.
    if (d.lec.etatAppelModal == 1) d.lec.etatAppelModal = 2;
}
