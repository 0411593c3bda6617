/*
 * Keeps the state of the program window and answers its commands. CommandeFenetre sends a button
 * or menu number to the variables menu, the macro commands, the colour lists, the program splitter
 * or the window's form events. Line moves, the text search and level changes work out a target
 * line and hand it to MontreLigne, which stores it and refreshes the view. The other routines work
 * on the trace: its box, the vectors of its corner records, and the check replay, which puts the
 * window back on its line.
 */
#include "legacy/decoder/FenetreProgramme.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CrochetsDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/decoder/ModesSelection.h"
#include "legacy/decoder/MacrosFichiers.h"
#include "legacy/decoder/DossiersProgrammes.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/RapportControle.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"

namespace {

EtatFenetreProgramme& F(NoyauAncien& k) { return Dec(k).fenetre; }

// The trace record just before the first record of a line, or null.
const EnregistrementTrajet* EnregistrementAvant(NoyauAncien& k, int ligne)
{
    const int i = IndiceBloc(k, ligne) - 1;
    return i >= 0 && i < k.trajet.Nombre() ? &k.trajet.enregistrements[size_t(i)] : nullptr;
}

bool Repetition(const EnregistrementTrajet* r) { return r && EstCourbe(*r); }

int LignesNiveau(NoyauAncien& k)
{
    const EtatFenetreProgramme& f = F(k);
    return f.niveauAffiche >= 0 && f.niveauAffiche < NB_NIVEAUX_FENETRE ? f.niveaux[f.niveauAffiche].nbLignes : 0;
}

int Beep(NoyauAncien& k)
{
    Bip(k);
    return 1;
}

} // namespace

void MontreLigne(NoyauAncien& k, int ligne)
{
    F(k).ligneCourante = ligne;
    CrochetRafraichit(k);
}

int AvanceLignes(NoyauAncien& k, int n)
{
    EtatFenetreProgramme& f = F(k);
    const int L = LignesNiveau(k), c = f.ligneCourante;
    int cible = L;
    if (c + n < L) {
        const EnregistrementTrajet* r = EnregistrementAvant(k, c);
        cible = c + n;
        if (Repetition(r)) {
            // A repeat keeps the line until its passes are counted, then jumps over them.
            const int compte = EntierLu(r->valeurs[1], 0);
            // With a count of 3 and n = 1, two calls leave the window on line c; the third clears
            // the counter and goes to c + 3. The jump is by the count and not by n.
            f.compteRepetitions += n;
            cible = c;
            if (f.compteRepetitions >= compte) {
                f.compteRepetitions = 0;
                cible = int(std::clamp<long long>(c + 0LL + compte, INT_MIN, INT_MAX)); // a count from the tape
            }
        }
    } else if (c >= L) {
        return Beep(k);
    }
    MontreLigne(k, cible);
    return 0;
}

int ReculeLignes(NoyauAncien& k, int n)
{
    EtatFenetreProgramme& f = F(k);
    SignaleMessageTxt(k, 2, TXT_AUCUN);
    const int c = f.ligneCourante;
    if (c - n < 2) {
        if (c < 2) return Beep(k);
        MontreLigne(k, 1);
        return 0;
    }
    int cible = c - n;
    if (Repetition(EnregistrementAvant(k, c))) {
        f.compteRepetitions -= n;
        if (f.compteRepetitions < 0)
            f.compteRepetitions = 0;
        else
            cible = c;
    }
    MontreLigne(k, cible);
    return 0;
}

int AllerALigne(NoyauAncien& k, const char* texte)
{
    if (!texte || !*texte) return -1;
    // The hook works with the line number less one, hence the 1 put back for MontreLigne. A hit on
    // the starting line counts as no find and beeps.
    const int depart = F(k).ligneCourante - 1;
    int ligne = depart;
    char tampon[256] = {};
    if (CrochetSaisie(k, 0, texte, &ligne, tampon) && ligne != depart) {
        MontreLigne(k, ligne + 1);
        return 0;
    }
    return Beep(k);
}

int EvenementAllerA(NoyauAncien& k, int, int, int evenement)
{
    EtatFenetreProgramme& f = F(k);
    if (evenement == 4) {
        AllerALigne(k, f.texteAllerA.c_str());
        return 0;
    }
    if (evenement == 3) f.formulaireEnCours = -1;
    return 1;
}

int EvenementFenetreProgramme(NoyauAncien& k, int evenement, int* reponse)
{
    EtatFenetreProgramme& f = F(k);
    switch (evenement & 0xffff) {
    case 3858: {
        // The go-to form: one field for the text to find; validated, it is searched.
        char titre[40];
        std::snprintf(titre, sizeof titre, "%s", TexteMsgMenu(k, MNU_TITRE_ALLER_A));
        ChampFormulaire champ;
        ChampCree(&champ, TexteMsgMenu(k, MNU_CHAMP_ALLER_A), "", 15);
        const int r = AfficheFormulaire(k, titre, 1, &champ, nullptr);
        // The text is copied before ChampLibere releases the field. An unset value becomes an
        // empty text, for which AllerALigne returns -1 without moving or beeping.
        f.texteAllerA = champ.valeur ? champ.valeur : "";
        ChampLibere(&champ);
        f.formulaireEnCours = r;
        EvenementAllerA(k, r, 0, r >= 0 ? 4 : 3);
        break;
    }
    case 3911:
        if (reponse) *reponse = 0;
        break;
    default: break;
    }
    return 0;
}

void ChangeNiveau(NoyauAncien& k, int n, int premiereLigne, int ligneAppel, int nbLignes)
{
    EtatFenetreProgramme& f = F(k);
    if (n < 0 || n >= NB_NIVEAUX_FENETRE || n == f.niveauAffiche) return;
    int ligne = 1;
    if (n > f.niveauAffiche) {
        f.niveaux[n].premiereLigne = premiereLigne;
        f.niveaux[n].ligneAppel = ligneAppel;
        f.niveaux[n].nbLignes = nbLignes;
        f.niveauAffiche = n;
        AfficheNiveauProgramme(k, n, nullptr, nullptr, nullptr);
    } else {
        ligne = f.niveaux[f.niveauAffiche].ligneAppel;
        f.niveauAffiche = n;
    }
    f.ligneCourante = -1;
    MontreLigne(k, ligne);
}

// An empty trace gives a box of zeros. A trace whose records are all passed over, such as one with
// only its start move, keeps the starting limits, with each minimum above its maximum.
void BoiteTrace(NoyauAncien& k, float* mini, float* maxi)
{
    for (int j = 0; j < 3; ++j) mini[j] = maxi[j] = 0.0f;
    if (k.trajet.Nombre() == 0) return;
    for (int j = 0; j < 3; ++j) mini[j] = 100000.0f, maxi[j] = -100000.0f;
    bool premier = true;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.sousGenre == 1) continue;
        if (e.genre == ENR_MOUVEMENT) {
            // The first move (the start position) is passed over.
            if (premier && e.outil >= 0) {
                premier = false;
                continue;
            }
            for (int j = 0; j < 3; ++j) {
                mini[j] = std::min(mini[j], e.valeurs[j]);
                maxi[j] = std::max(maxi[j], e.valeurs[j]);
            }
        } else if (EstCourbe(e)) {
            float a[3], b[3];
            BoiteCourbe(e, a, b);
            for (int j = 0; j < 3; ++j) {
                mini[j] = std::min(mini[j], a[j]);
                maxi[j] = std::max(maxi[j], b[j]);
            }
        }
    }
}

namespace {

// A unit direction A - B that is no null move and not along the tool axis.
bool Direction(const float* a, const float* b, const float* axe, float* d)
{
    Vect3Difference(b, a, d);
    if (Vect3Normalise(d) != 0) return false;
    float x[3];
    Vect3Vectoriel(d, axe, x);
    return Vect3Normalise(x) == 0;
}

} // namespace

// The corner point is the last move at or before j; the search then goes back past moves that
// coincide with it or lie along the axis. The result points towards the corner.
bool DirectionAvant(NoyauAncien& k, int j, const float* axe, float* d)
{
    const auto& t = k.trajet.enregistrements;
    int a = std::min(j, k.trajet.Nombre() - 1);
    while (a >= 0 && t[size_t(a)].genre != ENR_MOUVEMENT) --a;
    if (a < 0) return false;
    for (int b = a - 1; b >= 0; --b)
        if (t[size_t(b)].genre == ENR_MOUVEMENT && Direction(t[size_t(a)].valeurs, t[size_t(b)].valeurs, axe, d))
            return true;
    return false;
}

// The corner point is the last move before j, and moves from j on are tried against it.
// VecteursCoins passes i - 1 to DirectionAvant and i + 1 here; since record i is itself no move,
// both start from the same point.
bool DirectionApres(NoyauAncien& k, int j, const float* axe, float* d)
{
    const auto& t = k.trajet.enregistrements;
    int a = std::min(j, k.trajet.Nombre()) - 1;
    while (a >= 0 && t[size_t(a)].genre != ENR_MOUVEMENT) --a;
    if (a < 0) return false;
    for (int p = j; p < k.trajet.Nombre(); ++p)
        if (t[size_t(p)].genre == ENR_MOUVEMENT && Direction(t[size_t(p)].valeurs, t[size_t(a)].valeurs, axe, d))
            return true;
    return false;
}

// Half the difference of the unit directions gives the bisector, stretched so that its part along
// d2 equals the correction. For d1 = (1,0,0), d2 = (0,1,0) and a correction of 5, v is (-0.707,
// 0.707, 0), s is 0.707 and the vector is (-5, 5, 0). Equal or nearly equal directions leave it at
// zero, which also avoids dividing by a tiny s.
void VecteurCoin(NoyauAncien& k, const float* d1, const float* d2, float* vecteur)
{
    float v[3];
    for (int j = 0; j < 3; ++j) vecteur[j] = 0.0f, v[j] = (d2[j] - d1[j]) * 0.5f;
    if (d1[0] == d2[0] && d1[1] == d2[1] && d1[2] == d2[2]) return;
    if (Vect3Normalise(v) != 0) return;
    const float s = Vect3Scalaire(v, d2);
    if (std::fabs(s) < 1e-6f) return;
    const float l = Dec(k).tr.correctionLongueurValeur / s;
    for (int j = 0; j < 3; ++j) vecteur[j] = v[j] * l;
}

void VecteursCoins(NoyauAncien& k)
{
    float T[3] = {0, 0, 1};
    auto& t = k.trajet.enregistrements;
    for (int i = 0; i < k.trajet.Nombre(); ++i) {
        EnregistrementTrajet& e = t[size_t(i)];
        // The last tool-axis record met applies to the corners after it, Z before the first. A
        // corner lacking a usable direction on either side gets a zero vector.
        if (e.genre == ENR_POINTE_OUTIL) std::memcpy(T, e.valeurs, sizeof T);
        if (e.genre != ENR_DECALAGE) continue;
        float d1[3], d2[3], v[3] = {0, 0, 0};
        if (DirectionAvant(k, i - 1, T, d1) && DirectionApres(k, i + 1, T, d2)) VecteurCoin(k, d1, d2, v);
        std::memcpy(e.valeurs, v, sizeof v);
    }
}

void CommandeFenetre(NoyauAncien& k, int commande)
{
    EtatDecodeur& d = Dec(k);
    if (commande >= 8704 && commande <= 8715) return MenuVariables(k, commande);
    switch (commande) {
    case 3843:
    case 3844:
    case 3846:
    case 3847:
    case 3871: CommandeMenuMacros(k, commande); break;
    case 3911:
    case 3953:
        if (d.formesMacros.variables.numero >= 0) {
            CommandeMenuMacros(k, commande);
        } else {
            int reponse = 0;
            EvenementFenetreProgramme(k, commande, &reponse);
        }
        break;
    case 3858: {
        int reponse = 0;
        EvenementFenetreProgramme(k, commande, &reponse);
        break;
    }
    case 3892: ChoisitMode(k, 36); break;
    case 9995: DecoupeProgrammes(k); break;
    default: break;
    }
}

int FermeFormulaireEnCours(NoyauAncien& k)
{
    EtatFenetreProgramme& f = F(k);
    const int id = f.formulaireEnCours;
    // The identifier is forgotten before FermeListe runs, so code reached from the closing finds
    // no form pending and a second call closes nothing.
    f.formulaireEnCours = -1;
    return id >= 0 ? FermeListe(k, id, 0) : id;
}

int LanceControle(NoyauAncien& k)
{
    EtatFenetreProgramme& f = F(k);
    bool option = false;
    for (int o : k.collisions.options) option = option || o != 0;
    if (!option) {
        k.controle = EtatControle{};
        return 0;
    }
    const int avant = f.ligneCourante;
    k.controle.controles = k.controle.messages = 0;
    f.modeControle = 1;
    CrochetRafraichit(k);
    CurseurAttente(k);
    EnteteRapport(k);
    f.ligneCourante = -1;
    SignaleMessageFormat(k, 2, " --- %s ---\n", TexteMsgMenu(k, MNU_FIN_CONTROLE));
    CrochetTexte(k, TexteMsgMenu(k, MNU_AUCUNE_COLLISION));
    RejouerTrajet(k);
    // The count is read here because k.controle is reset below, once FinRapport has closed the
    // report.
    const int compte = k.controle.messages;
    f.ligneCourante = -1;
    SignaleMessageFormat(k, 2, "\n %s %d", TexteMsgMenu(k, MNU_LIGNES_COMPTEES), compte);
    FinRapport(k);
    f.modeControle = 2;
    CrochetRafraichit(k);
    k.controle = EtatControle{};
    CurseurAttenteFin(k);
    AfficheNiveauProgramme(k, f.niveauAffiche, nullptr, nullptr, nullptr);
    MontreLigne(k, avant);
    return compte;
}
