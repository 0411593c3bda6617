/*
 * Carries out the pending action of one decoded block, then its move, in small steps over repeated
 * calls. ExecuteMouvementBloc offers the action first to the frame group, then to the
 * program-structure group, then to its own tool cases, and what remains goes to the common tail,
 * which moves the tool or, without a move, writes comments and notes and counts repeats. A step
 * that did something returns 1 after clearing the flag or action it served, so the next call
 * reaches the next step; 0 means that nothing is left. The steps share the decoder state reached
 * through Dec(k), above all bloc.action, tr.mouvementBloc and the programmed words.
 */
#include "legacy/decoder/ActionsBloc.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/DefautsOutil.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/FonctionsM.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/MouvementsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The pending jump to a sequence number: carried out at the block end, after the move.
constexpr int ACTION_SAUT = 8;

// Ends an action that uses up the whole block: with the move cleared too, a later call takes the
// tail's no-move path. Cases that must still let the block's move run clear only the action.
int Fait(NoyauAncien& k)
{
    Dec(k).bloc.action.action = ACTION_AUCUNE;
    Dec(k).tr.mouvementBloc = 0;
    return 1;
}

// A command of one text (2022: a translated line, 2023: a translation note), executed.
void CommandeTexte(NoyauAncien& k, int code, const std::string& texte)
{
    // The command record is shared, so the word count is reset here to keep words of an earlier
    // command out of this one.
    CommandeCl& c = Dec(k).commande;
    c.code = code;
    c.nbMots = 0;
    CopieBornee(c.texte, texte, TAILLE_TEXTE_COMMANDE);
    ExecuteCommande(k);
}

// Writes a translation note on the section entered: numbers 10 and 20 give the menu word, 10, an
// arrow, the menu word again and 20. The text is cut at 255 characters.
void NoteSection(NoyauAncien& k, const std::string& de, const std::string& a)
{
    const char* m = TexteMsgMenu(k, MNU_SECTION);
    char t[256];
    std::snprintf(t, sizeof t, " %s %s --> %s %s", m, de.c_str(), m, a.c_str());
    CommandeTexte(k, CL_NOTE_TRADUCTION, t);
}

// True when the block gave a word for function f; the axis words are reached as FN_XX + i.
bool Programme(NoyauAncien& k, int f) { return Dec(k).tr.motsProgrammes[f] != 0; }

// Gives the stored value whether or not the word is programmed, so callers for which absence
// matters must test Programme first.
float Valeur(NoyauAncien& k, int f) { return Dec(k).tr.valeursProgrammees[f]; }

// The move of the block as a motion command, executed.
void Mouvement(NoyauAncien& k)
{
    // The motion mode of a tape is modal: the move's end (which clears it for CL moves)
    // leaves it as the block set it.
    Interpreteur& in = Dec(k).in;
    const int mode = in.modeMouvement;
    MouvementBlocVersCl(k);
    if (Dec(k).commande.code != 0)
        ExecuteCommande(k);
    else
        LibereCommande(k);
    in.modeMouvement = mode;
}

// Composes a turn onto the matrix m in place, with m as the first factor. The axis counts from 1
// and the angle is in degrees in the table's convention of use here. A caller that wants the turn
// alone must set m to identity beforehand.
void Rotation(int axe, float angle, float* m)
{
    // The product goes to a separate matrix because m is still being read while it is formed.
    float r[9], p[9];
    Mat33Rotation(axe, angle, r);
    Mat33Produit(m, r, p);
    std::memcpy(m, p, sizeof p);
}

// Rotary-table coordinates: each programmed rotary word turns the rotation input point and
// writes its two coordinates of the target.
void TableRotative(NoyauAncien& k)
{
    Traduction& tr = Dec(k).tr;
    // Each rotary word starts from this same point, not from the result of the word before; when
    // two words write the same coordinate, the later one stays.
    const float x = tr.pointRotation[0], y = tr.pointRotation[1], z = tr.pointRotation[2];
    constexpr float RAD = 0.017453292519943295f;
    for (int r = 0; r < 3; ++r) {
        if (!Programme(k, FN_AA + r)) continue;
        // The rotary scales follow the three linear ones, so a mirrored axis turns the other way:
        // 30 with a scale of -1 gives -30.
        const float angle = Valeur(k, FN_AA + r) * tr.echelles[3 + r];
        tr.anglesTable[r] = angle;
        const float c = std::cos(angle * RAD), s = std::sin(angle * RAD);
        float* v = tr.valeursProgrammees + FN_XX;
        int* m = tr.motsProgrammes + FN_XX;
        // B turns as the positioning does (a rotation about Y).
        if (r == 0) v[0] = x * c - y * s, v[1] = x * s + y * c, m[0] = m[1] = 1;
        // With x = 10, z = 0 and 90 degrees this gives X 0 and Z -10. Marking both words as
        // programmed makes the move that follows take the computed coordinates.
        if (r == 1) v[0] = z * s + x * c, v[2] = z * c - x * s, m[0] = m[2] = 1;
        if (r == 2) v[2] = z * c - y * s, v[1] = z * s + y * c, m[2] = m[1] = 1;
    }
    tr.mouvementBloc = 1;
}

// Last stage of a block. Without a move it does one thing a call, in the order comment, note,
// repeat count; with a move it goes through profile capture, then a waiting tool change, then the
// move itself.
int QueueCommune(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    Interpreteur& in = d.in;
    BlocDecode& b = d.bloc;
    const int niveau = d.lec.niveau;
    if (!tr.mouvementBloc) {
        if (b.commentaire) {
            // Cleared so that the next call gets past the comment to the note and the repeat
            // count.
            b.commentaire = 0;
            CommandeTexte(k, CL_PPRINT, b.texteCommentaire);
            if (d.defautsOutilCharges) {
                // The comment as written, between its delimiters, against the tool patterns.
                std::string t = b.texteCommentaire;
                // A zero delimiter character means that none is configured, and nothing is added
                // on that side.
                if (d.cfg.caracteresCommentaires[0]) t = d.cfg.caracteresCommentaires[0] + t;
                if (d.cfg.caracteresCommentaires[1]) t += d.cfg.caracteresCommentaires[1];
                ReconnaitOutil(k, t.c_str());
            }
            return 1;
        }
        if (tr.drapeauNote && niveau <= 18) {
            tr.drapeauNote = 0;
            char t[256];
            std::snprintf(t, sizeof t, " %s %s", TexteMsgMenu(k, MNU_SOUS_PROGRAMME_GENERE), tr.noteTraduction.c_str());
            CommandeTexte(k, CL_NOTE_TRADUCTION, t);
            return 1;
        }
        // No level is open, so there is no entry of niveaux to index.
        if (niveau < 0) return 0;
        NiveauBande& l = d.lec.niveaux[niveau];
        if (l.repetitions == 0) return 0;
        // On this control a repeat is counted only by a block that carries a repetition action; on
        // the others, reaching this point with a count left is enough.
        if (Type(k) == CTRL_HEIDEN && b.action.action != ACTION_REPETITION && b.action.action != ACTION_REPETITION_2)
            return 0;
        if (b.action.action == ACTION_REPETITION || b.action.action == ACTION_REPETITION_2)
            b.action.action = ACTION_AUCUNE;
        // A count below one (a negative one read from the tape) repeats nothing more.
        const int avant = l.repetitions;
        // A count of 3 becomes 2 and goes back, 2 becomes 1 and goes back, and 1 becomes 0 and
        // reads on: a count of n goes back n - 1 times.
        l.repetitions = avant > 1 ? avant - 1 : 0;
        if (avant > 1) {
            PositionneBande(k, niveau, l.positionRepetition);
        } else if (tr.finRepetition < 0) {
            // Only the values are zeroed at the end of the repeats; the marks that tell which
            // words were programmed stay as they are.
            for (int i = 0; i < 9; ++i) tr.valeursProgrammees[FN_XX + i] = 0.0f;
            tr.valeurLigne = 0.0f;
        }
        return 0;
    }
    if (tr.modeProfilCapture == 1 || tr.modeProfilCapture == 2) {
        // The point goes to the captured profile; the tool does not move.
        CaptureProfil& p = tr.profil;
        CycleTournage& t = in.tour;
        float programmes[27] = {}, axes[27];
        float courants[26];
        AxesVersProgramme(k, in.axes + 1, courants);
        // A missing word stands for no displacement: 0 in incremental mode, the current programme
        // coordinate in absolute mode.
        for (int i = 0; i < 9; ++i)
            programmes[i] = Programme(k, FN_XX + i) ? Valeur(k, FN_XX + i) : (tr.modeIncremental ? 0.0f : courants[i]);
        ProgrammeVersAxes(k, programmes, axes);
        // Once the table is full the point is dropped, but the axes below still advance, so later
        // incremental points keep their right start.
        if (p.nb < NB_POINTS_PROFIL) {
            t.points[p.nb][0] = axes[0];
            t.points[p.nb][1] = axes[2];
            // The motion mode serves as the kind of the element; only modes 2 and 3 store a
            // radius, without its sign.
            const int genre = in.modeMouvement;
            t.genres[p.nb] = genre;
            t.valeurs[p.nb] = (genre == 2 || genre == 3) ? std::fabs(tr.rayon) : 0.0f;
            if (tr.modeProfilCapture == 2 && p.capture1 != 0.0f) t.genres[p.nb] = 11, t.valeurs[p.nb] = p.capture1;
            // Tested last, so it replaces both the motion kind and a value from capture1 when the
            // two are given.
            if (tr.modeProfilCapture == 2 && p.capture2 != 0.0f) t.genres[p.nb] = 12, t.valeurs[p.nb] = p.capture2;
            ++p.nb;
        }
        // The axes take the point although no command was emitted, since the next captured point
        // is worked out from them.
        for (int i = 0; i < 9; ++i) in.axes[1 + i] = axes[i];
        tr.mouvementBloc = 0;
        return 1;
    }
    // A tool change waiting from an earlier action goes out before the move. The return leaves
    // mouvementBloc set, so the next call makes the move with the new tool.
    if (d.defautsOutilCharges == 1 && tr.changementOutilEnAttente) {
        tr.changementOutilEnAttente = 0;
        if (d.familleOutilReconnue > 0)
            ResoutParametresOutil(k);
        else if (tr.outilProgramme != in.outilCourant)
            ChangeOutil(k, tr.outilProgramme);
        // Emitted in every case, even when the programmed tool is already the current one and
        // ChangeOutil was not called.
        EmetCommande(k, CL_LOADTL, {{MOT_VALEURS, float(tr.outilProgramme)}});
        // The rotary action is kept because its second half, the table coordinates, is still to
        // come.
        if (b.action.action != ACTION_TABLE_ROTATIVE) b.action.action = ACTION_AUCUNE;
        return 1;
    }
    Mouvement(k);
    // A value of 2 survives the move, so the next call finds a move still to do.
    if (tr.mouvementBloc != 2) tr.mouvementBloc = 0;
    if (b.action.action != ACTION_TABLE_ROTATIVE && b.action.action != ACTION_SAUT) b.action.action = ACTION_AUCUNE;
    // A saved frame means that the current one served for a single move; rotation, inverse and
    // centre are put back together because they describe one transformation.
    if (d.cfg.varianteSiemens840d && tr.repereSauve) {
        std::memcpy(tr.rotation, tr.rotationSauvee, sizeof tr.rotation);
        std::memcpy(tr.rotationInverse, tr.inverseSauvee, sizeof tr.rotationInverse);
        std::memcpy(tr.centreRotation, tr.centreSauve, sizeof tr.centreRotation);
        tr.repereSauve = 0;
    }
    return 1;
}

// What the action groups below return besides a block's result: not one of theirs, or the
// common tail (the block's move) to run next.
constexpr int AUTRE_ACTION = -1;
constexpr int VERS_QUEUE = -2;

// The frame's actions: origins, positioning, mirrors, rotations, scales and the frame
// statements.
int ActionRepere(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    Interpreteur& in = d.in;
    BlocDecode& b = d.bloc;
    ActionBloc& a = b.action;
    switch (a.action) {
    case ACTION_PRESELECTION_ORIGINE: {
        // Origin preset: the current position becomes the programmed one.
        const bool cumule = Type(k) == CTRL_FANUC;
        // FANUC keeps the offset of an axis without a word; the other controls recompute all nine
        // from the stored values.
        for (int i = 0; i < 9; ++i) {
            if (cumule && !Programme(k, FN_XX + i)) continue;
            // With the axis at 100, X20 and a scale of 1, the offset is 80, so that programmed 20
            // again means axis 100.
            tr.decalagesOrigine[i] = in.axes[1 + i] - tr.echelles[i] * Valeur(k, FN_XX + i);
        }
        Fait(k);
        TraceEtat(k, 11);
        return 1;
    }
    case ACTION_POSITIONNEMENT: {
        // Positioning: the axes take the programmed values (added in incremental mode) and
        // the tool is there, without a move.
        for (int i = 0; i < 9; ++i) {
            if (!Programme(k, FN_XX + i)) continue;
            const float v = tr.echelles[i] * Valeur(k, FN_XX + i);
            // With the axis at 50, X-10 gives 40 in incremental mode and -10 in absolute mode.
            in.axes[1 + i] = tr.modeIncremental ? in.axes[1 + i] + v : v;
        }
        float point[3], axe[3];
        CinematiqueDirecte(k, in.axes + 1, point, axe);
        std::memcpy(in.positionOutil, point, sizeof point);
        // The previous position is set to the new one as well, so that the jump does not look like
        // a travel to whatever compares the two.
        std::memcpy(in.positionPrecedente, point, sizeof point);
        std::memcpy(in.axesPrecedents, in.axes, sizeof in.axes);
        for (int i = 0; i < 9; ++i) tr.axesPosition[i] = in.axes[1 + i];
        TraceEtat(k, 11);
        return Fait(k);
    }
    case ACTION_MIROIR_SIGNE:
        for (int i = 0; i < 9; ++i) {
            const float v = Valeur(k, FN_XX + i);
            // Only the sign of the value counts; a zero is ignored like a missing word.
            if (!Programme(k, FN_XX + i) || v == 0.0f) continue;
            const float avant = tr.echelles[i];
            tr.echelles[i] = v > 0.0f ? 1.0f : -1.0f;
            // Going from a scale of 1 to -1, an axis at 40 becomes -40, and the programmed
            // coordinate 40 still names the place where the tool stands.
            if (avant != tr.echelles[i]) in.axes[1 + i] = -in.axes[1 + i];
        }
        TraceEtat(k, 25);
        TraceEtat(k, 11);
        return Fait(k);
    case ACTION_ROTATION: {
        // Rotation of the frame about the programmed centre by the block's angle (its radius
        // word on FANUC, else programmed value 12).
        const float angle = tr.rayonProgramme ? tr.rayon : Valeur(k, FN_XX + 12);
        if (Type(k) == CTRL_FANUC && std::fabs(angle) <= 0.001f) return Fait(k);
        // Turns about Z unless the direction words point along X or Y to within the threshold; an
        // oblique direction therefore also ends as Z.
        int axe = 3;
        const float direction[3] = {Valeur(k, FN_XX + 9), Valeur(k, FN_XX + 10), Valeur(k, FN_XX + 11)};
        if (std::fabs(direction[0]) > 0.999f) axe = 1;
        if (std::fabs(direction[1]) > 0.999f) axe = 2;
        float c[3];
        for (int i = 0; i < 3; ++i) c[i] = Programme(k, FN_XX + i) ? Valeur(k, FN_XX + i) : 0.0f;
        Rotation(axe, angle, tr.rotation);
        Mat33Inverse(tr.rotation, tr.rotationInverse);
        float rc[3];
        Mat33FoisVect3(tr.rotation, c, rc);
        // This offset keeps the centre fixed. From an identity frame, 180 degrees about Z with
        // centre (10, 0, 0) turns the centre to (-10, 0, 0) and gives the offset (20, 0, 0), which
        // brings it back to 10.
        for (int i = 0; i < 3; ++i) tr.centreRotation[i] = c[i] - rc[i];
        TraceEtat(k, 28);
        return Fait(k);
    }
    case ACTION_ORIGINE_NUMERO: {
        // The origin of that number: the current one moved by the programmed values.
        int n = 0;
        // Row 0 and numbers past the table are refused; the block still ends normally, without a
        // change to the origins.
        if (EntierSignale(k, a.p1, n) && n > 0 && n < NB_ORIGINES) {
            k.decodeur.numerosOrigines[n - 1] = n;
            const float* de =
                k.decodeur.origines[tr.origineCourante % 256 < NB_ORIGINES ? tr.origineCourante % 256 : 0];
            float ligne[9];
            for (int i = 0; i < 9; ++i) ligne[i] = de[i] + Valeur(k, FN_XX + i);
            std::memcpy(k.decodeur.origines[n], ligne, sizeof ligne);
            TraceEtat(k, 53 + n);
        }
        a.action = ACTION_AUCUNE;
        tr.mouvementBloc = 0;
        return 1;
    }
    case ACTION_TRANSLATION_ROTATION: {
        // OKUMA G68: the translation moves by the programmed axes and the frame turns about
        // the plane's normal.
        for (int i = 0; i < 3; ++i)
            if (Programme(k, FN_XX + i)) tr.translation[i] += Valeur(k, FN_XX + i);
        // The plan table counts axes from 0 while Rotation counts them from 1.
        Rotation(tr.plans[0][2] + 1, Valeur(k, FN_XX + 12), tr.rotation);
        Mat33Inverse(tr.rotation, tr.rotationInverse);
        TraceEtat(k, 28);
        return Fait(k);
    }
    case ACTION_TABLE_ROTATIVE:
    case ACTION_MOTS_ROTATIFS:
        // Done over two calls: ACTION_MOTS_ROTATIFS runs the block's own move first and leaves
        // ACTION_TABLE_ROTATIVE, which then computes the table coordinates and makes a second move
        // to them.
        if (a.action == ACTION_TABLE_ROTATIVE) {
            TableRotative(k);
            a.action = ACTION_AUCUNE;
            TraceEtat(k, 11);
        } else {
            a.action = ACTION_TABLE_ROTATIVE;
        }
        return VERS_QUEUE;
    case ACTION_PLAN_MOTS:
        for (int g : {7, 82, 84}) TraceEtat(k, g);
        // mouvementBloc is left alone, so a move in the same block runs on the next call.
        a.action = ACTION_AUCUNE;
        return 1;
    case ACTION_MIROIR_POSITION:
    case ACTION_ANNULE_MIROIR:
        for (int i = 0; i < 9; ++i) {
            // Only the presence of the word matters here: X0 mirrors or unmirrors the axis as X50
            // does.
            if (!Programme(k, FN_XX + i)) continue;
            if (a.action == ACTION_MIROIR_POSITION) {
                tr.echelles[i] = -1.0f;
            } else {
                tr.echelles[i] = 1.0f;
            }
        }
        TraceEtat(k, 25);
        TraceEtat(k, 11);
        return Fait(k);
    case ACTION_F_TRANS:
    case ACTION_F_ATRANS:
        // With an X translation of 10, a word X5 gives 5 for ACTION_F_TRANS and 15 for
        // ACTION_F_ATRANS. Without a word the first returns the axis to 0 and the second leaves
        // it.
        for (int i = 0; i < 3; ++i) {
            const bool p = Programme(k, FN_XX + i);
            if (a.action == ACTION_F_TRANS)
                tr.translation[i] = p ? Valeur(k, FN_XX + i) : 0.0f;
            else if (p)
                tr.translation[i] += Valeur(k, FN_XX + i);
        }
        TraceEtat(k, 28);
        return Fait(k);
    case ACTION_F_ROT:
    case ACTION_F_AROT:
        if (a.action == ACTION_F_ROT) Mat33Identite(tr.rotation);
        // The order Z, Y, X is fixed whatever the order of the words in the block, because matrix
        // products do not commute.
        for (int axe : {3, 2, 1})
            if (Programme(k, FN_XX + axe - 1)) Rotation(axe, Valeur(k, FN_XX + axe - 1), tr.rotation);
        Mat33Inverse(tr.rotation, tr.rotationInverse);
        TraceEtat(k, 28);
        return Fait(k);
    case ACTION_F_SCALE:
    case ACTION_F_ASCALE:
    case ACTION_F_MIRROR:
    case ACTION_F_AMIRROR:
        // Scales and mirrors share one factor per axis. From -1, a value of 2 gives 2 for
        // ACTION_F_SCALE and -2 for ACTION_F_ASCALE, and ACTION_F_MIRROR without a word sets the
        // factor to 1, dropping a scale too.
        for (int i = 0; i < 3; ++i) {
            const bool p = Programme(k, FN_XX + i);
            float& e = tr.echelles[i];
            if (a.action == ACTION_F_SCALE) e = p ? Valeur(k, FN_XX + i) : 1.0f;
            if (a.action == ACTION_F_ASCALE && p) e *= Valeur(k, FN_XX + i);
            if (a.action == ACTION_F_MIRROR) e = p ? -1.0f : 1.0f;
            if (a.action == ACTION_F_AMIRROR && p) e = -e;
        }
        TraceEtat(k, 25);
        return Fait(k);
    default: return AUTRE_ACTION;
    }
}

// The program's structure: calls of sections, sub-programs and macros, jumps, loops and
// repeats.
int ActionSection(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    BlocDecode& b = d.bloc;
    ActionBloc& a = b.action;
    const int niveau = d.lec.niveau;
    // The helpers report success in opposite ways: ExtraitSection and ExtraitSousProgramme by a
    // nonzero result, ExtraitEntreMarques and AppelMacro by 0. sectionAEntrer is set only after a
    // success.
    switch (a.action) {
    case ACTION_APPEL_NUMERO: {
        if (tr.nomEnAttente && niveau < 19) {
            tr.lignesProgramme[0] = tr.lignesProgramme[1];
            tr.nomPrecedent = tr.nomSousProgramme;
            if (AppelMacro(k, tr.nomSousProgramme.c_str()) == 0) d.lec.sectionAEntrer = 1;
            char t[256];
            std::snprintf(t, sizeof t, " %s %s", TexteMsgMenu(k, MNU_SOUS_PROGRAMME_GENERE), tr.noteTraduction.c_str());
            CommandeTexte(k, CL_NOTE_TRADUCTION, t);
            tr.nomEnAttente = 0;
        } else {
            // The call written is that of the name held before; the current name takes its place
            // just after, for the next call of this action.
            CommandeTexte(k, CL_APPEL_PROGRAMME, tr.prefixeProgramme + tr.nomPrecedent + tr.suffixeProgramme);
            tr.nomPrecedent = tr.nomSousProgramme;
        }
        a.action = ACTION_AUCUNE;
        return 1;
    }
    case ACTION_APPEL_SECTION_LABELS:
    case ACTION_SECTION_LABELS_STOCKES:
        // The block's move comes before the section. The action is left in place, so the next call
        // arrives here without a move and extracts the section.
        if (tr.mouvementBloc) {
            Mouvement(k);
            tr.mouvementBloc = 0;
            return 1;
        }
        if (int n1 = 0, n2 = 0;
            EntierSignale(k, a.p1, n1) && EntierSignale(k, a.p2, n2) && ExtraitSection(k, niveau, n1, n2)) {
            d.lec.sectionAEntrer = 1;
            NoteSection(k, std::to_string(n1), std::to_string(n2));
        }
        if (a.action == ACTION_SECTION_LABELS_STOCKES) TraceEtat(k, 77);
        return Fait(k);
    case ACTION_BOUCLE: {
        // A loop's test: false, past its end; true, its start kept for its end.
        std::vector<BoucleOuverte>& l = d.lec.boucles;
        int numero = 0;
        // An unreadable loop number ends the action without opening or closing a loop.
        if (!EntierSignale(k, a.p2, numero)) return Fait(k);
        if (a.p1 < 0.0f) {
            // The loop that starts at this block ends, with the loops opened inside it; the
            // loops around it stay open (unnumbered loops share the number 0).
            if (niveau >= 0 && niveau < NB_NIVEAUX_BANDE) {
                const long position = d.lec.niveaux[niveau].positionBloc;
                // Searched from the innermost loop outwards. With loops open at 100, 200 and 300,
                // a false test at 200 removes 200 and 300 and keeps 100.
                for (size_t i = l.size(); i-- > 0;)
                    if (l[i].niveau == niveau && l[i].position == position) {
                        l.erase(l.begin() + long(i), l.end());
                        break;
                    }
            }
            SauteFinBoucle(k, niveau, numero, int(a.p3));
        } else if (niveau >= 0 && niveau < NB_NIVEAUX_BANDE) {
            const long position = d.lec.niveaux[niveau].positionBloc;
            // A loop tested again on its next pass is already on top of the list, so it is not
            // added a second time.
            if (l.empty() || l.back().niveau != niveau || l.back().position != position)
                l.push_back({niveau, position, numero, int(a.p3)});
        }
        return Fait(k);
    }
    case ACTION_APPEL_PROGRAMME_TEXTE:
    case ACTION_SOUS_PROGRAMME_LOCAL_IMMEDIAT: {
        // A section of the program's own text (between two sequence numbers, or from a
        // label to M99), entered as a called level; the call line is kept as a text.
        CommandeTexte(k, CL_APPEL_PROGRAMME, tr.lignesProgramme[0]);
        tr.lignesProgramme[0] = tr.lignesProgramme[1];
        const bool texte = a.action == ACTION_APPEL_PROGRAMME_TEXTE;
        int n1 = 0, n2 = 0;
        const bool lus = EntierSignale(k, a.p1, n1) && (!texte || EntierSignale(k, a.p2, n2));
        // The second number is read only for the form between two sequence numbers; the local form
        // needs just its start. If a number cannot be read, no extraction is tried.
        const bool fait =
            lus && (texte ? ExtraitSection(k, niveau, n1, n2) != 0 : ExtraitSousProgramme(k, niveau, n1) != 0);
        if (fait) {
            d.lec.sectionAEntrer = 1;
            if (texte)
                NoteSection(k, std::to_string(n1), std::to_string(n2));
            else
                NoteSection(k, "N" + std::to_string(n1), "M99");
        }
        a.action = ACTION_AUCUNE;
        return 1;
    }
    case ACTION_APPEL_RTS: {
        // A section that ends with "RTS", in this program or the main one, else the macro of
        // the start marker.
        b.marqueFin = "RTS";
        int message = ExtraitEntreMarques(k, niveau, 3);
        // The second search overwrites the message, so a final failure reports the result of the
        // search at level 0.
        if (message != 0) message = ExtraitEntreMarques(k, 0, 3);
        if (message == 0) {
            d.lec.sectionAEntrer = 1;
            NoteSection(k, "'" + b.etiquette + "'", "'" + b.marqueFin + "'");
        } else if (AppelMacro(k, b.etiquette.c_str()) == 0) {
            d.lec.sectionAEntrer = 1;
            tr.lignesProgramme[0] = tr.lignesProgramme[1];
            char t[256];
            std::snprintf(t, sizeof t, " %s %s", TexteMsgMenu(k, MNU_SOUS_PROGRAMME_GENERE), tr.noteTraduction.c_str());
            CommandeTexte(k, CL_NOTE_TRADUCTION, t);
            // The note has just been written; with the flag still set, the tail would write it
            // again.
            tr.drapeauNote = 0;
        } else {
            SignaleMessage(k, 2, TexteMsgMenu(k, message));
        }
        return Fait(k);
    }
    case ACTION_LABEL_TEXTE: {
        // A label text: kept in the block comment and as a translated line.
        std::string etiquette = b.etiquette;
        // Drops a three-character prefix and its colon: "abc:X1" becomes "X1". The length test
        // comes first so that the fourth character exists, and a text of exactly four characters
        // leaves an empty label.
        if (!d.cfg.varianteSiemens840d && etiquette.size() > 3 && etiquette[3] == ':') etiquette = etiquette.substr(4);
        b.texteCommentaire = etiquette;
        if (!d.cfg.varianteSiemens840d || tr.modeEtiquette == 0) {
            CommandeTexte(k, CL_APPEL_PROGRAMME, etiquette);
        } else if (tr.modeEtiquette == 1) {
            // Mode 1 holds the label back without writing it; mode 2 writes it later, once the
            // move of its own block is done.
            tr.etiquetteEnAttente = etiquette;
        } else if (tr.modeEtiquette == 2) {
            // Returns with the action still set, so that the held label is written by a later
            // call, when no move is left.
            if (tr.mouvementBloc) {
                Mouvement(k);
                if (tr.mouvementBloc != 2) tr.mouvementBloc = 0;
                return 1;
            }
            CommandeTexte(k, CL_APPEL_PROGRAMME, tr.etiquetteEnAttente);
        }
        return Fait(k);
    }
    case ACTION_SOUS_PROGRAMME_LOCAL:
        if (int n = 0; EntierSignale(k, a.p1, n) && ExtraitSousProgramme(k, niveau, n)) {
            d.lec.sectionAEntrer = 1;
            NoteSection(k, "N" + std::to_string(n), "M99");
        }
        return Fait(k);
    case ACTION_ARGUMENT_NUMERIQUE: {
        // The previous program line as a number.
        const std::string& l = tr.lignesProgramme[0];
        char* fin = nullptr;
        const float v = std::strtof(l.c_str(), &fin);
        // A line that does not start with a number counts as 0: "12.5 X" gives 12.5 and "X12"
        // gives 0.
        tr.valeurLigne = fin != l.c_str() ? v : 0.0f;
        a.action = ACTION_AUCUNE;
        return VERS_QUEUE;
    }
    case ACTION_FIN_NIVEAU:
        if (niveau >= 19) {
            SignaleMessageFormat(k, 2, "%s %d", TextePp(k, PP_TROP_DE_NIVEAUX), 20);
            // A negative status makes ExecuteMouvementBloc return 0 at once from the next call on.
            d.statutTrace = -1;
        } else {
            // The frame is rebuilt from the angles stored with the level rather than by undoing
            // turns; with no level open it stays the identity.
            Mat33Identite(tr.rotation);
            const float* r = niveau >= 0 ? d.lec.niveaux[niveau].rotations : nullptr;
            if (r)
                for (int i = 0; i < 3; ++i)
                    if (r[i] != 0.0f) Rotation(i + 1, r[i], tr.rotation);
            Mat33Inverse(tr.rotation, tr.rotationInverse);
            TraceEtat(k, 28);
        }
        a.action = ACTION_AUCUNE;
        return 1;
    case ACTION_SECTION_MARQUES:
    case ACTION_SECTION_MARQUES_ORDONNEES:
        if (ExtraitEntreMarques(k, niveau, a.action == ACTION_SECTION_MARQUES_ORDONNEES ? 1 : 0) == 0) {
            d.lec.sectionAEntrer = 1;
            NoteSection(k, b.etiquette, b.marqueFin);
        }
        return Fait(k);
    case ACTION_SAUT_TEXTE:
        // Either a positive parameter or a positive branch condition is enough; otherwise the
        // block ends and reading goes on in sequence.
        if (a.p1 > 0.0f || b.conditionBranche > 0.0f) SautEtiquette(k, niveau, int(a.p3));
        return Fait(k);
    case ACTION_SAUT_FIN_BRANCHE:
        // Over the branch that does not run, to its ELSE or its ENDIF.
        SauteVersSinon(k, niveau, int(a.p1));
        return Fait(k);
    case ACTION_REPETITION: {
        const int n = EntierLu(a.p1, 0);
        if (niveau >= 0) {
            // A label number outside the table falls back to label 0.
            const int r = n >= 0 && n < NB_LABELS ? n : 0;
            d.lec.niveaux[niveau].positionRepetition = d.labels[r].position;
        }
        // The action is deliberately still set here, because the tail looks at it to count the
        // repeat.
        return VERS_QUEUE;
    }
    default: return AUTRE_ACTION;
    }
}

} // namespace

// Runs one step for the current block and returns 1 when something was done, 0 when nothing
// remains or the trace status is negative.
int ExecuteMouvementBloc(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Traduction& tr = d.tr;
    Interpreteur& in = d.in;
    BlocDecode& b = d.bloc;
    ActionBloc& a = b.action;
    if (d.statutTrace < 0) return 0;
    int r = ActionRepere(k);
    if (r == AUTRE_ACTION) r = ActionSection(k);
    // The two negative codes are internal signals and are filtered out here, so that callers do
    // not receive them as results.
    if (r == VERS_QUEUE) return QueueCommune(k);
    if (r != AUTRE_ACTION) return r;
    switch (a.action) {
    case ACTION_CHANGEMENT_OUTIL:
        // With tool defaults loaded, the change waits for the tail, which handles it just before a
        // move; otherwise the load command goes out at once.
        if (d.defautsOutilCharges)
            tr.changementOutilEnAttente = 1;
        else
            EmetCommande(k, CL_LOADTL, {{MOT_VALEURS, float(tr.outilProgramme)}});
        a.action = ACTION_AUCUNE;
        return 1;
    // Drops the block's move along with the action.
    case ACTION_RIEN: return Fait(k);
    case ACTION_SELECTION_OUTIL:
        // Applies the current tool again, not the programmed one.
        ChangeOutil(k, in.outilCourant);
        TraceEtat(k, 5);
        a.action = ACTION_AUCUNE;
        return 1;
    default: break;
    }
    // An action that no group claims, such as ACTION_SAUT or none at all, still needs the tail for
    // the block's move, comment and repeats.
    return QueueCommune(k);
}
