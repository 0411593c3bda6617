#include "legacy/decoder/ExecutionBloc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/FonctionsM.h"
#include "legacy/decoder/FonctionsParametres.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "legacy/decoder/CodesCl.h"
#include "legacy/kernel/BilanRun.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The axis index 0 to 8 of an axis function (X Y Z A B C U V W), or -1.
int IndiceAxe(int f)
{
    if (f >= FN_XX && f <= FN_WW) return f - FN_XX;
    return -1;
}

bool Tour(NoyauAncien& k)
{
    const int g = Dec(k).lec.genreCanal;
    return g >= 2 && g <= 5;
}

// The function of the block's word i, or -1.
int Fonction(NoyauAncien& k, int i)
{
    const BlocDecode& b = Dec(k).bloc;
    if (i < 0 || i >= b.nbMots || b.mots[i].code < 0 || b.mots[i].code >= k.decodeur.nbCodes) return -1;
    return k.decodeur.codes[b.mots[i].code].fonction;
}

// The file of a written sub-program: the channel's program folder and its number.
std::string FichierSousProgramme(NoyauAncien& k, int numero)
{
    const EtatDecodeur& d = Dec(k);
    return d.cfg.canaux[d.cfg.canalCourant].texte7 + std::to_string(numero);
}

// Sub-program writing: DEBSP opens the file and writes its header, every block after it goes
// into the file until FINSP closes it; CLRSP deletes one.
int MotSousProgramme(NoyauAncien& k, int f, float v)
{
    Lecture& l = Dec(k).lec;
    const ConfigurationControleur& c = Dec(k).cfg;
    int numero = 0;
    if (f != FN_FINSP && !EntierSignale(k, v, numero)) return 0;
    if (f == FN_DEBSP) {
        if (l.fichierSousProgramme) std::fclose(l.fichierSousProgramme);
        const std::string chemin = FichierSousProgramme(k, numero);
        l.fichierSousProgramme = OuvreFichier(chemin.c_str(), "w");
        if (!l.fichierSousProgramme) {
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), chemin.c_str());
            return 0;
        }
        l.cheminSousProgramme = chemin;
        l.niveauEcriture = l.niveau - 1;
        l.ecritureSousProgramme = 1;
        // The header between the first comment pair of the syntax, or an empty line.
        const char ouvre = c.caracteresCommentaires[0], ferme = c.caracteresCommentaires[1];
        if (!ouvre || !ferme)
            std::fputc('\n', l.fichierSousProgramme);
        else
            std::fprintf(l.fichierSousProgramme, "%c ------ %d ------ %c\n", ouvre, numero, ferme);
        return 0;
    }
    if (f == FN_FINSP) {
        if (l.fichierSousProgramme) {
            const bool ecrit = !std::ferror(l.fichierSousProgramme);
            if ((std::fclose(l.fichierSousProgramme) != 0) | !ecrit)
                SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE),
                                     l.cheminSousProgramme.c_str());
            else
                RendPartageable(CheminHote(l.cheminSousProgramme.c_str()).c_str());
        }
        l.fichierSousProgramme = nullptr;
        l.ecritureSousProgramme = 0;
        return 0;
    }
    // CLRSP.
    std::remove(CheminHote(FichierSousProgramme(k, numero).c_str()).c_str());
    return 0;
}

// The loop statements beside WHILE: FOR and its ENDF, REPEAT and its UNTIL.
int MotBoucle(NoyauAncien& k, int f, float v)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    std::vector<BoucleOuverte>& l = d.lec.boucles;
    const int n = d.lec.niveau;
    switch (f) {
    case FN_COND_FOR:
        b.action.action = ACTION_BOUCLE;
        b.action.p1 = v;
        b.action.p2 = 0.0f;
        b.action.p3 = float(FN_COND_ENDF);
        return 0;
    case FN_COND_ENDF:
        d.lec.finBoucle = -1;
        d.lec.codeFinBoucle = FN_COND_ENDF;
        return 0;
    case FN_COND_REP: {
        // The loop comes back to the block after its REPEAT.
        if (n < 0 || n >= NB_NIVEAUX_BANDE || !d.lec.niveaux[n].fichier) return 0;
        const long suite = std::ftell(d.lec.niveaux[n].fichier);
        if (l.empty() || l.back().niveau != n || l.back().position != suite) l.push_back({n, suite, 0, FN_COND_UNT});
        return 0;
    }
    default: { // FN_COND_UNT: its condition (negative when false) repeats the loop
        for (size_t j = l.size(); j-- > 0;) {
            if (l[j].niveau != n || l[j].code != FN_COND_UNT) continue;
            if (v < 0.0f) {
                PositionneBande(k, n, l[j].position);
            } else {
                l.erase(l.begin() + long(j), l.end());
            }
            return 0;
        }
        SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_FIN_SANS_BOUCLE), NomCodeFonction(k, FN_COND_UNT));
        return 0;
    }
    }
}

// IF, THEN, ELSE and ENDIF over several blocks, on the IF stack of the block decoder: a false
// condition goes to the ELSE (or the ENDIF), a true one passes over the ELSE branch.
int MotBranche(NoyauAncien& k, int i, int f)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    PileSi& si = d.lec.si;
    const int haut = si.sommet;
    auto SauteA = [&](int fonction) {
        b.action.action = ACTION_SAUT_FIN_BRANCHE;
        b.action.p1 = float(fonction);
    };
    switch (f) {
    case FN_COND_THEN:
        // On one line the block decoder has already cut the branch that does not run.
        if (haut >= 0 && si.conditions[haut] == -1 && d.lec.texteAttente.empty()) SauteA(FN_COND_ELSE);
        return 0;
    case FN_COND_ELSE:
        if (haut >= 0 && (si.conditions[haut] == 1 || d.cfg.varianteSiemens840d)) SauteA(FN_COND_ENDI);
        return 0;
    case FN_COND_ENDI:
        if (haut >= 0) {
            si.etats[haut] = 0;
            si.conditions[haut] = 0;
            --si.sommet;
        }
        return 0;
    case FN_COND_IF3: {
        // The condition is the third word after it; a GOTO five words on gives the target.
        b.action.action = ACTION_SAUT;
        b.action.p1 = i + 3 < b.nbMots ? b.mots[i + 3].valeur : -1.0f;
        b.action.p2 = -1.0f;
        b.action.p3 = 1.0f;
        const int g = Fonction(k, i + 5);
        if (g == FN_COND_GOTO || g == FN_COND_JUMP) {
            d.lec.curseur = i + 6;
            b.action.p2 = std::fabs(b.mots[i + 5].valeur);
        }
        return 0;
    }
    default: { // FN_COND_IF4: the condition is the next word
        const float condition = i + 1 < b.nbMots ? b.mots[i + 1].valeur : -1.0f;
        const int g = Fonction(k, i + 2);
        if (g == FN_GOTOF || g == FN_GOTOB) {
            b.action.action = Fonction(k, i + 3) == FN_LAB ? ACTION_SAUT_TEXTE : ACTION_SAUT;
            b.action.p1 = condition;
            b.action.p2 = -1.0f;
            b.action.p3 = g == FN_GOTOF ? 1.0f : -1.0f;
        } else if (condition == -1.0f) {
            SauteA(FN_COND_ELSE);
        } else {
            b.action.action = ACTION_AUCUNE;
        }
        return 0;
    }
    }
}

// The words of 30 to 37 frames, dwells, spindle limits, tool words and the stock: -1 for a
// function that is not one of them, else 1 when the block returns after it (an event), 0
// when its words go on.
int MotDivers(NoyauAncien& k, int i, int f, float v)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    Traduction& tr = d.tr;
    Interpreteur& in = d.in;
    switch (f) {
    case FN_F_TRANS:
    case FN_F_ATRANS:
    case FN_F_ROT:
    case FN_F_AROT:
    case FN_F_SCALE:
    case FN_F_ASCALE:
    case FN_F_MIRROR:
    case FN_F_AMIRROR:
    case FN_F_TOFRAME:
        // The frame statement: the block's axis values are its values, no target.
        b.action.action = f == FN_F_TOFRAME ? ACTION_F_TRANS : ACTION_F_TRANS + (f - FN_F_TRANS);
        tr.mouvementBloc = 0;
        return 0;
    case FN_ROT:
        if (d.cfg.varianteOkuma) {
            tr.rayon = v * in.facteurUnite;
            return 0;
        } else {
            float r[9], p[9];
            Mat33Rotation(3, v, r);
            if (tr.modeIncremental) {
                Mat33Produit(tr.rotation, r, p);
                std::memcpy(tr.rotation, p, sizeof p);
            } else {
                std::memcpy(tr.rotation, r, sizeof r);
            }
            Mat33Inverse(tr.rotation, tr.rotationInverse);
            TraceEtat(k, 28);
        }
        return 0;
    case FN_DW: EmetCommande(k, CL_DELAY, {{MOT_VALEURS, v}}); return 1;
    case FN_DWS: EmetCommande(k, CL_DELAY, {{MOT_VALEURS, v}, {MOT_REV, 0.0f}}); return 1;
    case FN_DWZ:
        if (in.modeAvance == 1)
            EmetCommande(k, CL_DELAY, {{MOT_VALEURS, v}, {MOT_REV, 0.0f}});
        else
            EmetCommande(k, CL_DELAY, {{MOT_VALEURS, v}});
        return 1;
    case FN_SSMAX:
        (Tour(k) ? in.brocheTour : in.brocheFraise).maximum = v;
        b.action.action = ACTION_AUCUNE;
        return 0;
    case FN_SSRAD:
        d.lec.rayonVitesseSurface = v * in.facteurUnite;
        b.action.action = ACTION_AUCUNE;
        return 0;
    case FN_TT5:
    case FN_DD4: {
        // A tool and its corrector in one word.
        int n = 0;
        if (!EntierSignale(k, v, n)) return 0;
        tr.outilProgramme = n;
        ChangeOutil(k, n);
        ChoisitCorrecteur(k, n);
        return 0;
    }
    case FN_TTREG: {
        int n = 0;
        if (EntierSignale(k, v, n)) ChangeOutil(k, n);
        if (Type(k) != CTRL_FIDIA) d.lec.curseur = std::min(b.nbMots, d.lec.curseur + 2);
        return 0;
    }
    case FN_HH_DL:
        // A length wear added to the corrector in use.
        tr.decalagesOutil[2] += v * in.facteurUnite;
        TraceEtat(k, 14);
        return 0;
    case FN_C_RTCP: {
        int n = 0;
        if (v >= 1.0f && !EntierSignale(k, v, n)) return 0;
        d.lec.modeRtcp = n;
        TraceEtat(k, 73);
        RecalculeProgrammes(k);
        return 0;
    }
    case FN_BRUT_MIN:
    case FN_BRUT_MAX: {
        // The stock's corner: the three values that follow the word.
        float* coin = f == FN_BRUT_MIN ? d.lec.brutMin : d.lec.brutMax;
        for (int j = 0; j < 3 && i + 1 + j < b.nbMots; ++j) coin[j] = b.mots[i + 1 + j].valeur * in.facteurUnite;
        d.lec.curseur = std::min(b.nbMots, i + 4);
        return 0;
    }
    case FN_MCALL:
        // MCALL with a name switches the modal call on, alone it switches it off.
        if (d.lec.etatAppelModal != 0) {
            d.lec.etatAppelModal = 0;
            b.action.action = ACTION_AUCUNE;
            b.etiquette.clear();
            d.lec.etiquetteAppelModal.clear();
        } else {
            d.lec.etatAppelModal = 1;
        }
        return 0;
    case FN_POL_A:
    case FN_POL_R:
        // The polar angle (added to the last one in incremental mode) and radius; under
        // polar input either makes the block a move.
        if (f == FN_POL_A)
            tr.polaire[0] = (tr.modeIncremental ? tr.polaire[0] : 0.0f) + v * in.facteurUnite;
        else
            tr.polaire[1] = v * in.facteurUnite;
        if (tr.modePolaire) tr.mouvementBloc = 1;
        return 0;
    case FN_AXE_P2:
    case FN_AXE_Q2:
    case FN_AXE_R2:
    case FN_AXE_I2:
    case FN_AXE_J2:
    case FN_AXE_K2:
    case FN_AXE_U2:
    case FN_AXE_V2:
    case FN_AXE_W2: {
        // The rotary working plane: its origin and its two directions, component by component.
        const int n = f - FN_AXE_P2;
        float* cible = n < 3 ? tr.planOrigine : (n < 6 ? tr.planPremier : tr.planSecond);
        int& donnees = tr.planComposantes[n / 3];
        if (donnees >= 3) donnees = 0;
        cible[n % 3] = v * (n < 3 ? in.facteurUnite : 1.0f);
        if (++donnees == 3 && n >= 3 && Vect3Normalise(cible)) cible[0] = cible[1] = cible[2] = 0.0f;
        return 0;
    }
    case FN_APPEL: {
        // A macro call: the level's arguments start again with the value as argument 0, the
        // macro file named after the word's letters runs, and the block ends there.
        const int n = d.lec.niveau;
        if (n >= 0 && n < NB_NIVEAUX_BANDE) {
            NiveauBande& l = d.lec.niveaux[n];
            for (int& a : l.argumentDonne) a = 0;
            l.arguments[0] = v;
            l.argumentDonne[0] = 1;
        }
        const char* lettres = NomCodeFonction(k, FN_APPEL);
        const int code = b.mots[i].code;
        if (code >= 0 && code < k.decodeur.nbCodes) lettres = k.decodeur.codes[code].lettres;
        AppelMacro(k, (std::string(lettres ? lettres : "") + ".mac").c_str());
        d.lec.curseur = b.nbMots;
        return 1;
    }
    case FN_DEBSP:
    case FN_FINSP:
    case FN_CLRSP: return MotSousProgramme(k, f, v);
    case FN_COND_FOR:
    case FN_COND_ENDF:
    case FN_COND_REP:
    case FN_COND_UNT: return MotBoucle(k, f, v);
    case FN_COND_THEN:
    case FN_COND_ELSE:
    case FN_COND_ENDI:
    case FN_COND_IF3:
    case FN_COND_IF4: return MotBranche(k, i, f);
    default: return -1;
    }
}

// A number of a section call: the first bound while it is not set, else the last.
void BorneSection(ActionBloc& a, float v)
{
    if (a.p1 < 0.0f)
        a.p1 = v;
    else
        a.p2 = v;
}

} // namespace

namespace {

// The sequence number, or the target of a pending jump or the bounds of a section call.
void MotSequence(NoyauAncien& k, float v)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const int n = d.lec.niveau;
    if (b.action.action == ACTION_SAUT)
        b.action.p2 = std::fabs(v), b.action.p3 = 1.0f;
    else if (b.action.action == ACTION_APPEL_SECTION_LABELS || b.action.action == ACTION_APPEL_PROGRAMME_TEXTE)
        BorneSection(b.action, v);
    else if (int numero = 0; n >= 0 && EntierSignale(k, v, numero))
        d.lec.niveaux[n].sequenceCourante = numero;
}

// An axis word: its programmed value; false for another word.
bool MotAxe(NoyauAncien& k, const MotBloc& m, int f)
{
    const int axe = IndiceAxe(f);
    if (axe < 0) return false;
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    tr.valeursProgrammees[f] = m.valeur * tr.echellesCodes[f] * (axe < 3 || axe > 5 ? d.in.facteurUnite : 1.0f);
    tr.motsProgrammes[f] = m.signe < 0 ? -1 : 1;
    tr.mouvementBloc = 1;
    // With the rotary table, a rotary word turns the table's input point.
    if (tr.modeTableRotative && axe >= 3 && axe <= 5 && d.bloc.action.action == ACTION_AUCUNE)
        d.bloc.action.action = ACTION_MOTS_ROTATIFS;
    return true;
}

// MAHO pocket and slot cycles: their words give the pocket's and the slot's sizes; false for
// a word they do not take.
bool MotPocheMaho(NoyauAncien& k, int f, float v)
{
    Interpreteur& in = Dec(k).in;
    const int cycleMaho = Type(k) == CTRL_MAHO && in.cycle.etat != 0 ? in.cycle.entree : 0;
    if (cycleMaho < 77 || cycleMaho > 79) return false;
    EtatCycle& c = in.cycle;
    if (f == FN_C_DW && cycleMaho != 79) {
        c.longueurRainure = v * in.facteurUnite;
        return true;
    }
    if (f == FN_C_RRI && cycleMaho != 79) {
        c.largeurRainure = v * in.facteurUnite;
        return true;
    }
    if (f == FN_C_II1 && cycleMaho != 78) {
        c.pourcentage = v;
        c.pourcentageDonne = 1;
        return true;
    }
    if (f == FN_C_BC) {
        c.modeArcPoche = v == -1.0f ? 3 : 2;
        return true;
    }
    return false;
}

// The canned cycles' words: -1 for another word, else 0.
int MotCycle(NoyauAncien& k, int f, float v)
{
    Interpreteur& in = Dec(k).in;
    switch (f) {
    case FN_C_RR:
    case FN_C_DD:
    case FN_C_RRI:
        in.cycle.valeurR = v * in.facteurUnite;
        in.cycle.modeR = f == FN_C_RRI ? 1 : 2;
        break;
    case FN_C_EE:
    case FN_C_EEI:
    case FN_C_EEIR:
        in.cycle.profondeur = (f == FN_C_EEIR ? std::fabs(v) : v) * in.facteurUnite;
        in.cycle.modeProfondeur = f == FN_C_EE ? 2 : (f == FN_C_EEI ? 1 : 3);
        in.cycle.profondeurDonnee = 1;
        break;
    case FN_C_II:
    case FN_C_II1:
        if (f == FN_C_II1) in.cycle.increment2 = v * in.facteurUnite;
        if (f == FN_C_II || !in.cycle.pecks) {
            in.cycle.increment1 = v * in.facteurUnite;
            in.cycle.pecks = 1;
        }
        break;
    case FN_C_DW:
        in.cycle.tempo = v;
        in.cycle.drapeauTempo = 1;
        break;
    case FN_C_TT:
        // The return plane, as written (absolute on NUM760).
        in.cycle.retour = v * in.facteurUnite;
        in.cycle.modeRetour = Type(k) == CTRL_NUM760 ? 4 : 1;
        break;
    case FN_C_DIA:
        // A pocket diameter; MAHO writes its radius.
        in.cycle.diametre = v * in.facteurUnite * (Type(k) == CTRL_MAHO ? 2.0f : 1.0f);
        break;
    default: return -1;
    }
    return 0;
}

// Calls of sections and sub-programs: -1 for another word, else 0.
int MotAppel(NoyauAncien& k, int i, int f, float v)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    Traduction& tr = d.tr;
    switch (f) {
    case FN_PRG1:
        // The call of the section from a label to its end (HEIDEN "L n,r").
        b.action.action = ACTION_APPEL_SECTION_LABELS;
        b.action.p1 = v;
        b.action.p2 = -v;
        break;
    case FN_COP:
        b.action.action = ACTION_APPEL_SECTION_LABELS;
        b.action.p1 = b.action.p2 = -1.0f;
        if (int n = 0; d.lec.niveau >= 0 && d.lec.niveaux[d.lec.niveau].repetitions == 0 && EntierSignale(k, v, n))
            d.lec.niveaux[d.lec.niveau].repetitions = n;
        break;
    case FN_NN1:
    case FN_NN2:
        if (b.action.action == ACTION_APPEL_SECTION_LABELS || b.action.action == ACTION_APPEL_PROGRAMME_TEXTE)
            BorneSection(b.action, v);
        break;
    case FN_ORG2:
        b.action.action = ACTION_ORIGINE_NUMERO;
        b.action.p1 = v;
        break;
    case FN_PRG2: b.action.action = ACTION_APPEL_RTS; break;
    case FN_PRG3: b.action.action = ACTION_LABEL_TEXTE; break;
    case FN_PRG: {
        // A sub-program call by number; followed by two sequence numbers, a call of the
        // blocks between them. On FANUC the word only names the program: M98 calls it (P
        // words are the parameters of other calls there).
        const int n = d.lec.niveau;
        if (n >= 0)
            for (int& a : d.lec.niveaux[n].argumentDonne) a = 0;
        if (b.action.action == ACTION_ARGUMENT_NUMERIQUE) break;
        if (Type(k) != CTRL_FANUC) {
            const bool bornes = i + 2 < b.nbMots && b.mots[i + 1].code == -2 && b.mots[i + 2].code == -2;
            b.action.action = bornes ? ACTION_APPEL_PROGRAMME_TEXTE : ACTION_APPEL_NUMERO;
            b.action.p1 = b.action.p2 = -1.0f;
        }
        char nom[32];
        FormateReelCourt(nom, sizeof nom, v);
        tr.nomSousProgramme = v == 0.0f ? b.etiquette : nom;
        tr.nomEnAttente = 1;
        break;
    }
    default: return -1;
    }
    return 0;
}

// Spline points and the turning roughing's words: -1 for another word, else 0.
int MotCourbe(NoyauAncien& k, int f, float v)
{
    Traduction& tr = Dec(k).tr;
    Interpreteur& in = Dec(k).in;
    switch (f) {
    // Spline points: the order, then one control point a knot, starting where the last
    // one is, with weight 1.
    case FN_NURBS_P:
        if (int n = 0; EntierSignale(k, v, n) && n < INT_MAX) tr.spline.ordre = n + 1;
        break;
    case FN_NURBS_K: {
        SplineCollectee& sp = tr.spline;
        const size_t n = sp.points.size();
        sp.noeuds.push_back(v);
        if (n >= 4)
            sp.points.insert(sp.points.end(), {sp.points[n - 4], sp.points[n - 3], sp.points[n - 2], 1.0f});
        else
            sp.points.insert(sp.points.end(), {sp.depart[0], sp.depart[1], sp.depart[2], 1.0f});
        break;
    }
    case FN_NURBS_X:
    case FN_NURBS_Y:
    case FN_NURBS_Z:
    case FN_NURBS_R: {
        SplineCollectee& sp = tr.spline;
        if (sp.points.empty()) break;
        const int c = f - FN_NURBS_X;
        sp.points[sp.points.size() - 4 + size_t(c)] = c < 3 ? v * in.facteurUnite : v;
        break;
    }
    // The turning roughing's words: allowances on X and Z, the pass depth along Z
    // (passes along X) or along X (passes along Z).
    case FN_CTURN_I: in.tour.surepaisseur1 = v * in.facteurUnite; break;
    case FN_CTURN_K: in.tour.surepaisseur2 = v * in.facteurUnite; break;
    case FN_CTURN_R:
        in.tour.orientation = 1;
        in.tour.profondeur2 = v * in.facteurUnite;
        in.tour.profondeur1 = 0.0f;
        break;
    case FN_CTURN_P:
        in.tour.orientation = 2;
        in.tour.profondeur1 = v * in.facteurUnite;
        in.tour.profondeur2 = 0.0f;
        break;
    default: return -1;
    }
    return 0;
}

// Feed, spindle, tool and corrector words: -1 for another word, else 0.
int MotAvanceOutil(NoyauAncien& k, int f, float v)
{
    Traduction& tr = Dec(k).tr;
    Interpreteur& in = Dec(k).in;
    switch (f) {
    case FN_FF:
    case FN_FI:
    case FN_FF1:
        if (in.modeAvance == 1)
            in.avanceTour = v;
        else
            in.avanceMinute = v * in.facteurUnite;
        TraceEtat(k, 2);
        break;
    case FN_SS:
        in.brocheFraise.vitesse = v;
        TraceEtat(k, 3);
        break;
    case FN_TT:
    case FN_TT1:
        if (int n = 0; EntierSignale(k, v, n)) {
            tr.outilProgramme = n;
            ChangeOutil(k, n);
        }
        break;
    // The corrector of the tool in use.
    case FN_HH:
    case FN_HH0:
    case FN_DD:
    case FN_DD1:
        if (int n = 0; EntierSignale(k, v, n)) ChoisitCorrecteur(k, n);
        break;
    default: return -1;
    }
    return 0;
}

// WHILE, DO, END and the jumps: -1 for another word, else 0.
int MotSaut(NoyauAncien& k, int i, int f, float v)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    switch (f) {
    // WHILE [condition] DO n ... END n: the condition's value (negative when false), the
    // loop's number; END goes back to its WHILE once the block has run.
    case FN_COND_WHIL:
        b.action.action = ACTION_BOUCLE;
        b.action.p1 = v;
        b.action.p2 = 0.0f;
        b.action.p3 = float(FN_COND_END);
        break;
    case FN_COND_DO:
        if (b.action.action == ACTION_BOUCLE) b.action.p2 = v;
        break;
    case FN_COND_END: {
        int n = 0;
        if (!EntierSignale(k, v, n)) break;
        d.lec.finBoucle = n > 0 ? n : -1;
        d.lec.codeFinBoucle = FN_COND_END;
        break;
    }
    case FN_COND_GOTO:
    case FN_COND_JUMP: {
        // A jump, unless the condition before it in the block is false.
        bool saute = true;
        for (int j = 0; j < i; ++j)
            if (b.mots[j].code >= 0 && b.mots[j].code < t.nbCodes && t.codes[b.mots[j].code].fonction == FN_COND_IF &&
                b.mots[j].valeur < 0.0f)
                saute = false;
        if (saute) {
            b.action.action = ACTION_SAUT;
            b.action.p1 = 1.0f;
            b.action.p2 = std::fabs(v);
            b.action.p3 = 1.0f;
        }
        break;
    }
    default: return -1;
    }
    return 0;
}

} // namespace

int ExecuteMotsBloc(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    const TablesDecodeur& t = k.decodeur;
    if (d.lec.ecritureSousProgramme && d.lec.curseur == 0) {
        // A block between DEBSP and FINSP goes into the sub-program file, unrun.
        bool fin = false;
        for (int i = 0; i < b.nbMots; ++i) fin = fin || Fonction(k, i) == FN_FINSP;
        if (!fin) {
            if (d.lec.fichierSousProgramme) std::fprintf(d.lec.fichierSousProgramme, "%s\n", b.ligne.c_str());
            d.lec.curseur = b.nbMots;
            return 0;
        }
    }
    while (d.lec.curseur < b.nbMots) {
        const int i = d.lec.curseur++;
        const MotBloc& m = b.mots[i];
        const float v = m.valeur;
        if (m.code == -2) {
            MotSequence(k, v);
            continue;
        }
        if (m.code < 0 || m.code >= t.nbCodes) continue;
        const int f = t.codes[m.code].fonction;
        if (MotAxe(k, m, f) || MotPocheMaho(k, f, v)) continue;
        switch (f) {
        case FN_OP_NUM:
            // The numbered parameter functions: FN on HEIDEN, @ on the SINUMERIK controllers.
            if (int n = 0; (Type(k) == CTRL_HEIDEN || Type(k) == CTRL_SINUM8M || Type(k) == CTRL_SINUMERIK) &&
                           EntierSignale(k, v, n)) {
                if (Type(k) == CTRL_HEIDEN)
                    TraiteFonctionFN(k, n);
                else
                    TraiteFonctionArobase(k, n);
            }
            return 1;
        case FN_GG: TraiteCodeG(k, v); return 1;
        case FN_MM: TraiteCodeM(k, v); return 1;
        case FN_II:
        case FN_JJ:
        case FN_KK:
            d.tr.valeursProgrammees[f] = v * d.tr.echellesCodes[f] * d.in.facteurUnite;
            d.tr.motsProgrammes[f] = m.signe < 0 ? -1 : 1;
            continue;
        case FN_RAD:
            d.tr.rayon = v * d.in.facteurUnite;
            d.tr.rayonProgramme = 1;
            // FANUC: in a cycle the R word is the R plane.
            if (Type(k) == CTRL_FANUC && d.in.cycle.etat != 0)
                d.in.cycle.valeurR = v * d.in.facteurUnite, d.in.cycle.modeR = 2;
            continue;
        default: break;
        }
        if (MotCycle(k, f, v) >= 0 || MotAppel(k, i, f, v) >= 0 || MotCourbe(k, f, v) >= 0 ||
            MotAvanceOutil(k, f, v) >= 0 || MotSaut(k, i, f, v) >= 0)
            continue;
        if (MotDivers(k, i, f, v) == 1) return 1;
    }
    return 0;
}

int FinBlocExecution(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    BlocDecode& b = d.bloc;
    Traduction& tr = d.tr;
    if (tr.machineUnBloc) {
        // G53 holds for its block: the origin it left comes back.
        tr.machineUnBloc = 0;
        tr.repereLocal = 0;
        tr.origineCourante = tr.origineSauvee;
        std::memcpy(tr.offsetsOrigine, tr.offsetsSauves, sizeof tr.offsetsOrigine);
        TraceEtat(k, 11);
        TraceEtat(k, 23);
    }
    if (d.lec.finBoucle != 0) {
        // The end of a loop: back to the block of its WHILE, which tests it again, the loop kept
        // open (the loops opened inside it are done). An END that closes no loop of the level is
        // an error, and the reading goes on after it.
        const int numero = d.lec.finBoucle;
        d.lec.finBoucle = 0;
        std::vector<BoucleOuverte>& l = d.lec.boucles;
        const BoucleOuverte* ouverte = nullptr;
        const int code = d.lec.codeFinBoucle;
        for (size_t i = l.size(); i-- > 0;) {
            if (l[i].niveau != d.lec.niveau || (code && l[i].code && l[i].code != code)) continue;
            if (!ouverte) ouverte = &l[i];
            if (numero > 0 && l[i].numero != numero) continue;
            const long position = l[i].position;
            l.erase(l.begin() + long(i) + 1, l.end());
            PositionneBande(k, d.lec.niveau, position);
            return 0;
        }
        const char* mot = NomCodeFonction(k, code ? code : FN_COND_END);
        const std::string fin = std::string(mot ? mot : "END") + (numero > 0 ? std::to_string(numero) : std::string());
        if (ouverte)
            SignaleMessageFormat(k, 3, "%s %s (DO%d %s %d)", TextePp(k, PP_FIN_AUTRE_BOUCLE), fin.c_str(),
                                 ouverte->numero, TexteMsgMenu(k, MNU_LIGNE), LigneDePosition(k, ouverte->position));
        else
            SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_FIN_SANS_BOUCLE), fin.c_str());
    }
    if (b.action.action != ACTION_SAUT) return 0;
    // A jump request: taken or not, the label, the direction.
    const bool pris = b.action.p1 > 0.0f;
    const float cible = b.action.p2;
    const int direction = b.action.p3 < 0.0f ? -1 : 1;
    b.action = ActionBloc{};
    int numero = 0;
    return pris && EntierSignale(k, std::round(cible), numero) ? SautSequence(k, d.lec.niveau, numero, direction) : 0;
}

void FermeBouclesNiveau(NoyauAncien& k, int niveau)
{
    std::vector<BoucleOuverte>& l = Dec(k).lec.boucles;
    for (size_t i = 0; i < l.size();) {
        if (l[i].niveau != niveau) {
            ++i;
            continue;
        }
        SignaleMessageFormat(k, 3, "%s DO%d (%s %d)", TextePp(k, PP_BOUCLE_NON_FERMEE), l[i].numero,
                             TexteMsgMenu(k, MNU_LIGNE), LigneDePosition(k, l[i].position));
        l.erase(l.begin() + long(i));
    }
}

void RazMotsProgrammes(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    for (int& m : tr.motsProgrammes) m = 0;
    tr.mouvementBloc = 0;
    tr.retourDuBloc = -1;
    tr.rayonProgramme = 0;
}
