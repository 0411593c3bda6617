/*
 * Reads files, models, filters, axes and elements through the CATIA V4 geometry interface and
 * leaves the results in the shared SessionCatia. The listing functions fill its tables; the
 * current file, model and filter are then taken from its file_ddcou, model_cou and filtre_adc.
 * lire_model must have loaded a model into NUM_M before the filter, axis or element functions are
 * called, since they all work on it. Interface calls report through an error argument, where
 * nonzero means failure, and most failures are passed to interceptErreur.
 */
#include "apps/CATIAOVN/AccesModele.h"

#include <cstdio>
#include <cstring>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "apps/CATIAOVN/LecteurEntites.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/InterfaceCatiaV4.h"

namespace {
const char kTypeModele[8] = "MODEL  ";
} // namespace

// Opens the list of model files just to count it, then closes it again; list_file opens its own.
// Gives 0 when the list cannot be opened.
int nbre_file(SessionCatia& s)
{
    int liste = 0, nombre = 0, erreur = 0;
    gifdyn(kTypeModele, &liste, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return 0;
    }
    gusinf(&liste, &nombre, &erreur);
    if (erreur) interceptErreur(s, erreur);
    gusend(&liste, &erreur);
    return nombre;
}

void list_file(SessionCatia& s)
{
    // The lists are sized from the count before they are filled.
    const int taille = nbre_file(s);
    s.file_nom.clear();
    s.file_ddn.clear();
    s.file_nbr = 0;
    int liste = 0, erreur = 0, fin = 0;
    gifdyn(kTypeModele, &liste, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    // Stops at the counted size or at the end of the list, whichever comes first, as the count
    // came from a separate query.
    while (s.file_nbr < taille) {
        char nom[44], ddn[8];
        guspop(&liste, nom, &fin, &erreur);
        if (erreur) {
            interceptErreur(s, erreur);
            // Leaves the loop rather than the function, so that the list is still closed by gusend
            // and the files read so far are kept.
            break;
        }
        if (fin == 1) break;
        gifddn(kTypeModele, nom, ddn, &erreur);
        if (erreur) {
            interceptErreur(s, erreur);
            break;
        }
        // Both texts are fixed-width fields, hence the explicit lengths. They are added only once
        // both calls have succeeded, which keeps the two tables and file_nbr in step.
        s.file_nom.push_back(TexteCatia(nom, 44));
        s.file_ddn.push_back(TexteCatia(ddn, 8));
        ++s.file_nbr;
    }
    gusend(&liste, &erreur);
}

void list_model(SessionCatia& s)
{
    char ddn[8];
    ChampCatia(ddn, 8, s.file_ddcou);
    int nombre = 0, erreur = 0;
    s.model_nom.clear();
    s.model_nbr = 0;
    gimnum(ddn, &nombre, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    // The limit is applied before the buffer is sized and before gimlis receives the count.
    if (nombre > kModelesMax) {
        AfficheFormat(s, " Erreur : Nombre de model > a %d \n", kModelesMax);
        nombre = kModelesMax;
    }
    // A negative count must not reach the size_t conversion below, where it would become a huge
    // size.
    if (nombre <= 0) return;
    std::vector<char> noms(size_t(nombre) * 80, ' ');
    gimlis(ddn, &nombre, noms.data(), &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    // Names lie end to end in slots of 80 characters with no separator: the third one starts at
    // 160.
    for (int i = 0; i < nombre; ++i) s.model_nom.push_back(TexteCatia(&noms[size_t(i) * 80], 80));
    s.model_nbr = nombre;
}

// Replaces the model in NUM_M by the one named in the session. A failed read or tolerance query is
// reported and also handed back in erreur, and the sets are then not walked.
void lire_model(SessionCatia& s, int& erreur)
{
    erreur = 0;
    // mnum is 1 once a first read has been tried, so the very first call has nothing to delete.
    // The result of gimdel is overwritten by gimrea below.
    if (s.mnum == 1) gimdel(&s.NUM_M, &erreur);
    s.mnum = 1;
    char ddn[8], nom[80];
    ChampCatia(ddn, 8, s.file_ddcou);
    ChampCatia(nom, 80, s.model_cou);
    gimrea(&s.NUM_M, ddn, nom, &erreur);
    // Code 205 is accepted as a successful read, and the caller sees 0.
    if (erreur == 205) erreur = 0;
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    double tolerances[5] = {};
    girtol(&s.NUM_M, tolerances, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    s.TOLIN = tolerances[2];
    int precedent = 0, ensemble = 0, fin = 0, ignore = 0;
    bool premier = true;
    for (;;) {
        // Each call takes the set found before and gives the next, starting from 0. With sets 10
        // and 20, the calls pass 0, 10 and 20, and the last one sets fin to 1.
        gisset(&s.NUM_M, &precedent, &ensemble, &fin, &erreur);
        if (erreur || fin == 1) break;
        char nomEnsemble[80];
        int longueur = 0;
        giride(&s.NUM_M, &ensemble, &longueur, nomEnsemble, &ignore);
        // The first set goes to gicset and the later ones to giclse. Their errors land in ignore
        // so that they neither end the walk nor reach the caller.
        if (premier)
            gicset(&s.NUM_M, &ensemble, &ignore);
        else
            giclse(&s.NUM_M, &ensemble, &ignore);
        premier = false;
        precedent = ensemble;
    }
    if (erreur) interceptErreur(s, erreur);
    extract_skd();
}

void list_filtre(SessionCatia& s)
{
    const int erreur = ListeFiltresModele(s.NUM_M, kFiltresMax, s.filtre_nom, s.filtre_adr);
    // Taken from the table itself, so the count matches the names listed even when an error came
    // back.
    s.filtre_nbr = int(s.filtre_nom.size());
    // A full table: the model's further filters are not listed.
    if (erreur == kFiltresTablePleine)
        AfficheFormat(s, " Erreur : Nombre de filtres > a %d \n", kFiltresMax - 1);
    else if (erreur)
        interceptErreur(s, erreur);
}

void app_filtre(SessionCatia& s)
{
    // Address 0 stands for no particular filter: tous is then 1, and there are no layers to look
    // up afterwards.
    int erreur = 0, tous = s.filtre_adc == 0 ? 1 : 0;
    gicfil(&s.NUM_M, &s.filtre_adc, &tous, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    if (s.filtre_adc == 0) return;
    int couches[255] = {};
    girfil(&s.NUM_M, &s.filtre_adc, couches, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    // Only the first layer flagged 1 is passed on, as its index from 0: with flags at 3 and 7,
    // giccla receives 3. If none is flagged, giccla is not called.
    for (int c = 0; c < 255; ++c)
        if (couches[c] == 1) {
            giccla(&s.NUM_M, &c, &erreur);
            if (erreur) interceptErreur(s, erreur);
            return;
        }
}

void lect_axis(SessionCatia& s)
{
    int longueur = 4, deux = 2, zero = 0, selection = 0, erreur = 0, nombre = 0;
    gumsel(&s.NUM_M, "*AXS", &longueur, &deux, &zero, &zero, &zero, &selection, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    gusinf(&selection, &nombre, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    s.CONT_NCPL_VAL = nombre;
    // The count is written ahead of the axis records, so it has to be known before the loop.
    write_ncpl(s, nombre);
    // Positions in a selection start at 1, here and in lect_entity.
    for (int i = 1; i <= nombre; ++i) {
        int element = 0;
        gusrea(&selection, &i, &element, &erreur);
        if (erreur) {
            interceptErreur(s, erreur);
            break;
        }
        axis_record axes;
        catia_8(s, element, axes);
        write_cpl(s, axes);
    }
    gusend(&selection, &erreur);
}

// Works in two stages: it first erases the "*DIT" elements that giwxdi accepts, then selects the
// geometry and passes it to catia_read_ent. An error in the first stage is not reported and does
// not prevent the second.
void lect_entity(SessionCatia& s)
{
    int erreur = 0, un = 1, deux = 2, selection = 0, nombre = 0;
    // The "*DIT" elements, until a round erases none.
    for (;;) {
        int longueur = 4;
        gumsel(&s.NUM_M, "*DIT", &longueur, &deux, &un, &un, &un, &selection, &erreur);
        if (erreur) break;
        gusinf(&selection, &nombre, &erreur);
        int effaces = 0;
        // If gusinf failed, the loop does not run, the selection is still closed, and the zero in
        // effaces ends the rounds.
        for (int i = 1; !erreur && i <= nombre; ++i) {
            int element = 0, liste = 0;
            gusrea(&selection, &i, &element, &erreur);
            if (erreur) break;
            int e = 0;
            giwxdi(&s.NUM_M, &element, &liste, &e);
            if (e == 0) {
                gieras(&s.NUM_M, &element, &e);
                ++effaces;
            }
        }
        gusend(&selection, &erreur);
        if (effaces == 0) break;
    }
    static const char kTypes[] = "*SOL+*VOL+*FAC+*SUR+*CCV+*CRV+*LN+*PT";
    int longueur = int(std::strlen(kTypes));
    gumsel(&s.NUM_M, kTypes, &longueur, &deux, &un, &un, &un, &selection, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    gusinf(&selection, &nombre, &erreur);
    AfficheFormat(s, " %s : %d \n\n", s.Texte(8), nombre);
    // The selection is walked three times to fix the order: type 17, then type 7, then the rest.
    // Types 3, 17, 7 are thus read as 17, 7, 3, each element in exactly one pass.
    for (int passe = 0; passe < 3; ++passe)
        for (int i = 1; i <= nombre; ++i) {
            int element = 0, type = 0, sous = 0, troisieme = 0, couche = 0;
            gusrea(&selection, &i, &element, &erreur);
            // An element that cannot be read or typed is skipped without a message, and the others
            // are still handled.
            if (erreur) continue;
            girtps(&s.NUM_M, &element, &type, &sous, &troisieme, &erreur);
            if (erreur) continue;
            const bool pris = passe == 0 ? type == 17 : passe == 1 ? type == 7 : (type != 17 && type != 7);
            if (!pris) continue;
            girlay(&s.NUM_M, &element, &couche, &erreur);
            catia_read_ent(s, element, type, sous, couche, 0);
        }
    gusend(&selection, &erreur);
    affiche(s, "\n\n");
}

void extract_skd() {}
void extract_skin() {}
