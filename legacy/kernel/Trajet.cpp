/*
 * Holds the table of decoded path records and answers questions about it by record, block, step
 * and cursor. NouvelEnregistrement fills the table, then IndexeTrajet must run, because IndiceBloc
 * and BlocDeEtape read the per-channel index it builds. A cursor is a record plus a sub-step
 * inside a curve, and the drawing functions move one over the display range while the machine
 * state follows. BlocDeEtape and CurseurDeBloc leave the last sub-step in the shared path state,
 * where LigneAffichageBloc, PositionAvantBloc and DessineTrajet read it, so the order of these
 * calls changes the results.
 */
#include "legacy/kernel/Trajet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

std::vector<EnregistrementTrajet>& Enr(NoyauAncien& k) { return k.trajet.enregistrements; }

// The current channel is a place in the list that IndexeTrajet fills, not a channel number.
// Outside the list, ok is false and the result is -1.
int NumeroCanalCourant(NoyauAncien& k, bool* ok)
{
    const EtatTrajet& t = k.etatTrajet;
    *ok = t.canalCourant >= 0 && t.canalCourant < int(t.numerosCanaux.size());
    return *ok ? t.numerosCanaux[size_t(t.canalCourant)] : -1;
}

// Records of the current channel; when no channel is set every record belongs to it.
bool DuCanal(NoyauAncien& k, const EnregistrementTrajet& e)
{
    bool ok;
    const int c = NumeroCanalCourant(k, &ok);
    return !ok || e.canal == c;
}

// A curve counts one point per sub-step, any other record one.
int Points(const EnregistrementTrajet& e) { return EstCourbe(e) ? NombreSousEtapes(e) : 1; }

} // namespace

// Adds a record stamped with the current channel, block and class, and returns the new count,
// which is also its position counted from 1. The pointer given back holds until the table next
// grows.
int NouvelEnregistrement(NoyauAncien& k, EnregistrementTrajet** enregistrement)
{
    TableEnregistrements& t = k.trajet;
    try {
        if (t.enregistrements.capacity() == 0)
            t.enregistrements.reserve(t.capaciteInitiale);
        else if (t.enregistrements.size() == t.enregistrements.capacity())
            // At least half the table again, so that a long run moves its records a few times
            // rather than once every step.
            t.enregistrements.reserve(t.enregistrements.capacity() + std::max(t.pas, t.enregistrements.capacity() / 2));
        t.enregistrements.emplace_back();
    } catch (const std::bad_alloc&) {
        AfficheMsg(k, 3,
                   t.enregistrements.capacity() == 0 ? TXT_MEMOIRE_INSUFFISANTE : TXT_MEMOIRE_INSUFFISANTE_AGRANDIR);
        // The error mark stays until VideTableEnregistrements clears it. The count returned is
        // then unchanged and the pointer is null, so the caller must test one of them.
        t.erreur = -1;
        if (enregistrement) *enregistrement = nullptr;
        return t.Nombre();
    }
    EnregistrementTrajet& e = t.enregistrements.back();
    bool ok;
    const int c = NumeroCanalCourant(k, &ok);
    // Without a current channel the record goes to channel 0.
    e.canal = int16_t(ok ? c : 0);
    e.bloc = k.etatTrajet.blocCourant;
    e.classe = int16_t(k.etat.classe);
    if (enregistrement) *enregistrement = &e;
    return t.Nombre();
}

void TailleTableEnregistrements(NoyauAncien& k, size_t initiale, size_t pas)
{
    // The sizes can be chosen only while the table has no memory. Both are at least 100000, so
    // asking for 5000 gives 100000.
    if (k.trajet.enregistrements.capacity() != 0) return;
    k.trajet.capaciteInitiale = std::max<size_t>(initiale, 100000);
    k.trajet.pas = std::max<size_t>(pas, 100000);
}

void VideTableEnregistrements(NoyauAncien& k)
{
    // Swapping with an empty vector gives the memory back, which clear would not do. The capacity
    // falls to zero and TailleTableEnregistrements takes effect again.
    std::vector<EnregistrementTrajet>().swap(k.trajet.enregistrements);
    k.trajet.index.clear();
    k.trajet.erreur = 0;
}

// Rebuilds, for each channel, the first record of every block and the list of steps. It must run
// again after records are added, or the lookups describe the older table.
void IndexeTrajet(NoyauAncien& k)
{
    k.trajet.index.clear();
    // The trace lists: the channels in the order the table meets them.
    std::vector<int>& canaux = k.etatTrajet.numerosCanaux;
    canaux.clear();
    const std::vector<EnregistrementTrajet>& e = Enr(k);
    // The channel's index is looked up when the channel changes (records come in runs of one
    // channel); its step list is made once at the table's size.
    IndexCanalTrajet* index = nullptr;
    int canal = 0;
    for (int i = 0; i < int(e.size()); ++i) {
        if (!index || e[size_t(i)].canal != canal) {
            canal = e[size_t(i)].canal;
            if (std::find(canaux.begin(), canaux.end(), canal) == canaux.end()) canaux.push_back(canal);
            index = &k.trajet.index[canal];
            if (index->etapes.capacity() == 0) index->etapes.reserve(e.size());
        }
        IndexCanalTrajet& x = *index;
        const int b = e[size_t(i)].bloc;
        if (b >= 0) {
            // -1 marks a block for which no record has been met.
            if (int(x.blocs.size()) <= b) x.blocs.resize(size_t(b) + 1, -1);
            // Only the first record of a block is kept.
            if (x.blocs[size_t(b)] < 0) x.blocs[size_t(b)] = i;
        }
        // A curve enters the step list once per sub-step. A move, a curve of three sub-steps and a
        // move give 0, 1, 1, 1, 2.
        if (e[size_t(i)].genre == ENR_MOUVEMENT || EstCourbe(e[size_t(i)]))
            for (int s = 0; s < Points(e[size_t(i)]); ++s) x.etapes.push_back(i);
    }
    // A block without a record of its own takes the next one.
    for (auto& [canal, x] : k.trajet.index) {
        // Walking backwards carries the next known record down into the gaps: 0, -1, -1, 7 becomes
        // 0, 7, 7, 7.
        int suivant = int(e.size()) - 1;
        for (int b = int(x.blocs.size()) - 1; b >= 0; --b) {
            if (x.blocs[size_t(b)] < 0)
                x.blocs[size_t(b)] = suivant;
            else
                suivant = x.blocs[size_t(b)];
        }
    }
}

// Relies on the curve kinds having consecutive values between these two.
int EstCourbe(const EnregistrementTrajet& e) { return e.genre >= ENR_COURBE_XY && e.genre <= ENR_COURBE_XYZ; }

// Meaningful for curves only; in a move the same place holds a coordinate.
int NombreSousEtapes(const EnregistrementTrajet& e) { return int(e.valeurs[1]); }

// Gives point i of a curve, counted from 0. For another kind of record or an index out of range, p
// is left as the caller set it.
void PointCourbe(const EnregistrementTrajet& e, float* p, int i)
{
    if (!EstCourbe(e) || i < 0) return;
    const int largeur = e.genre == ENR_COURBE_XYZ ? 3 : 2;
    // Also stops reads of a curve whose points were released by LibereCourbes.
    if (size_t(largeur) * size_t(i + 1) > e.points.size()) return;
    const float* q = e.points.data() + size_t(largeur) * size_t(i);
    // Plane curves store two coordinates per point; the third is constant and kept here. Point 3
    // of an XZ curve reads places 6 and 7 for X and Z and takes Y from c.
    const float c = e.valeurs[2];
    switch (e.genre) {
    case ENR_COURBE_XY: p[0] = q[0], p[1] = q[1], p[2] = c; break;
    case ENR_COURBE_XZ: p[0] = q[0], p[1] = c, p[2] = q[1]; break;
    case ENR_COURBE_YZ: p[0] = c, p[1] = q[0], p[2] = q[1]; break;
    default: p[0] = q[0], p[1] = q[1], p[2] = q[2]; break;
    }
}

// Writes p for moves and curves; other records leave it alone, so the caller should give it a
// value first.
void PointFinEnregistrement(const EnregistrementTrajet& e, float* p)
{
    if (e.genre == ENR_MOUVEMENT)
        std::memcpy(p, e.valeurs, sizeof e.valeurs);
    else if (EstCourbe(e))
        PointCourbe(e, p, NombreSousEtapes(e) - 1);
}

void BoiteCourbe(const EnregistrementTrajet& e, float* min, float* max)
{
    // The box starts inside out so that the first point sets both bounds; with no sub-steps it
    // stays inverted.
    for (int a = 0; a < 3; ++a) min[a] = 100000.0f, max[a] = -100000.0f;
    for (int i = 0; i < NombreSousEtapes(e); ++i) {
        float p[3] = {};
        PointCourbe(e, p, i);
        for (int a = 0; a < 3; ++a) min[a] = std::min(min[a], p[a]), max[a] = std::max(max[a], p[a]);
    }
}

void LibereCourbes(NoyauAncien& k)
{
    // Frees the points but keeps the records and their sub-step counts, so cursors still walk the
    // curves while PointCourbe no longer writes a position.
    for (EnregistrementTrajet& e : Enr(k))
        if (EstCourbe(e)) std::vector<float>().swap(e.points);
}

int PremiereCourbe(NoyauAncien& k)
{
    // Zero stands for no curve as well as for a curve in the first record.
    if (k.etatTrajet.regroupementPoints == 0) return 0;
    for (int i = 0; i < k.trajet.Nombre(); ++i)
        if (EstCourbe(Enr(k)[size_t(i)])) return i;
    return 0;
}

int CurseurPremier(NoyauAncien& k, CurseurTrajet* c)
{
    *c = {0, 0};
    return k.trajet.Nombre() > 0 ? 1 : 0;
}

// Stands on the first sub-step of the last record. With an empty table the index is -1 and the
// result 0.
int CurseurDernier(NoyauAncien& k, CurseurTrajet* c)
{
    *c = {k.trajet.Nombre() - 1, 0};
    return k.trajet.Nombre() > 0 ? 1 : 0;
}

// Goes through the sub-steps of a curve before leaving it: a curve of three at record 4 gives
// (4,0), (4,1), (4,2), then (5,0).
int CurseurSuivant(NoyauAncien& k, CurseurTrajet* c)
{
    const int n = k.trajet.Nombre();
    if (c->indice >= 0 && c->indice < n) {
        const EnregistrementTrajet& e = Enr(k)[size_t(c->indice)];
        if (EstCourbe(e) && c->sousEtape + 1 < NombreSousEtapes(e)) {
            ++c->sousEtape;
            return 1;
        }
    }
    ++c->indice;
    c->sousEtape = 0;
    if (c->indice >= n) {
        // At the end the cursor rests one past the last record, from where CurseurPrecedent can
        // come back.
        c->indice = n;
        return 0;
    }
    return 1;
}

int CurseurSuivantBloc(NoyauAncien& k, CurseurTrajet* c)
{
    const int n = k.trajet.Nombre();
    if (c->indice < 0 || c->indice >= n) return 0;
    const EnregistrementTrajet& e = Enr(k)[size_t(c->indice)];
    // Sub-steps of a curve count as blocks of their own here, so a curve is walked one point at a
    // time.
    if (EstCourbe(e)) return CurseurSuivant(k, c);
    // Stops at the first record whose block differs, whether its number is higher or lower.
    const int bloc = e.bloc;
    int i = c->indice + 1;
    while (i < n && Enr(k)[size_t(i)].bloc == bloc) ++i;
    c->sousEtape = 0;
    if (i >= n) {
        c->indice = n;
        return 0;
    }
    c->indice = i;
    return 1;
}

namespace {

// Coming from behind, a curve is entered at its end. The cursor must be on a valid record; a curve
// with no sub-steps gives 0.
void SurDerniereSousEtape(NoyauAncien& k, CurseurTrajet* c)
{
    const EnregistrementTrajet& e = Enr(k)[size_t(c->indice)];
    c->sousEtape = EstCourbe(e) ? std::max(0, NombreSousEtapes(e) - 1) : 0;
}

} // namespace

int CurseurPrecedent(NoyauAncien& k, CurseurTrajet* c)
{
    const int n = k.trajet.Nombre();
    if (c->indice >= 0 && c->indice < n && EstCourbe(Enr(k)[size_t(c->indice)]) && c->sousEtape > 0) {
        --c->sousEtape;
        return 1;
    }
    --c->indice;
    c->sousEtape = 0;
    if (c->indice < 0) return 0;
    // Brings a cursor from beyond the end back to the last record. In an empty table that is -1,
    // hence the second test.
    if (c->indice >= n) c->indice = n - 1;
    if (c->indice < 0) return 0;
    SurDerniereSousEtape(k, c);
    return 1;
}

int CurseurPrecedentBloc(NoyauAncien& k, CurseurTrajet* c)
{
    const int n = k.trajet.Nombre();
    // A cursor outside the table has no block to skip, so it makes a plain step back.
    if (c->indice < 0 || c->indice >= n) return CurseurPrecedent(k, c);
    const EnregistrementTrajet& e = Enr(k)[size_t(c->indice)];
    if (EstCourbe(e)) return CurseurPrecedent(k, c);
    const int bloc = e.bloc;
    int i = c->indice - 1;
    while (i >= 0 && Enr(k)[size_t(i)].bloc == bloc) --i;
    // Lands on the last record of the preceding block, or on -1 when there is none.
    c->indice = i;
    c->sousEtape = 0;
    if (i < 0) return 0;
    SurDerniereSousEtape(k, c);
    return 1;
}

// Orders by record, then by sub-step. The three comparisons that follow are derived from this one,
// so a change of order belongs here.
int CurseurAvant(const CurseurTrajet& a, const CurseurTrajet& b)
{
    return a.indice < b.indice || (a.indice == b.indice && a.sousEtape < b.sousEtape) ? 1 : 0;
}
int CurseurApres(const CurseurTrajet& a, const CurseurTrajet& b) { return CurseurAvant(b, a); }
int CurseurAvantOuEgal(const CurseurTrajet& a, const CurseurTrajet& b) { return CurseurAvant(b, a) ? 0 : 1; }
int CurseurApresOuEgal(const CurseurTrajet& a, const CurseurTrajet& b) { return CurseurAvant(a, b) ? 0 : 1; }
int CurseurEgal(const CurseurTrajet& a, const CurseurTrajet& b)
{
    return a.indice == b.indice && a.sousEtape == b.sousEtape ? 1 : 0;
}

int CurseurSurMouvement(NoyauAncien& k, const CurseurTrajet& c)
{
    if (c.indice < 0 || c.indice >= k.trajet.Nombre()) return 0;
    const EnregistrementTrajet& e = Enr(k)[size_t(c.indice)];
    return e.genre == ENR_MOUVEMENT || EstCourbe(e) ? 1 : 0;
}

// Zero outside the table.
int GenreCurseur(NoyauAncien& k, const CurseurTrajet& c)
{
    return c.indice >= 0 && c.indice < k.trajet.Nombre() ? Enr(k)[size_t(c.indice)].genre : 0;
}

int BlocCurseur(NoyauAncien& k, const CurseurTrajet& c)
{
    // Sub-steps are counted as further blocks: block 12 at sub-step 3 gives 15.
    return c.indice >= 0 && c.indice < k.trajet.Nombre() ? Enr(k)[size_t(c.indice)].bloc + c.sousEtape : 0;
}

int AvanceBlocs(NoyauAncien& k, CurseurTrajet* c, int n)
{
    // The target is fixed before moving. The walk stops at the first position whose number reaches
    // it, which may be beyond it when block numbers jump.
    const int fin = BlocCurseur(k, *c) + n;
    while (c->indice < k.trajet.Nombre() && BlocCurseur(k, *c) < fin)
        if (!CurseurSuivant(k, c)) break;
    return 0;
}

void CurseurDeEtape(NoyauAncien& k, int etape, CurseurTrajet* c)
{
    // Must come before the cursor is set, since this call also writes the sub-step read below.
    const int bloc = BlocDeEtape(k, etape, 0);
    const int indice = IndiceBloc(k, bloc);
    *c = {indice - 1, std::max(0, k.etatTrajet.sousEtapeDerniere - 1)};
}

// Puts the cursor on the record before the block's first one, -1 when that is the start of the
// table, and stores the sub-step for the functions that read it later.
void CurseurDeBloc(NoyauAncien& k, int bloc, int sousEtape, CurseurTrajet* c)
{
    k.etatTrajet.sousEtapeDerniere = std::max(0, sousEtape);
    *c = {IndiceBloc(k, bloc) - 1, k.etatTrajet.sousEtapeDerniere};
}

int CurseurOutilActif(NoyauAncien& k, CurseurTrajet* p, const CurseurTrajet& fin)
{
    do {
        // The test below reads the machine state, so the state is first brought to the cursor. It
        // stays at the last position tried.
        PlaceEtatCurseur(k, *p, nullptr);
        const int e = k.etat.entreeOutil;
        if (k.etat.mode >= MODE_LINEAIRE && e >= 0 && e < NB_ENTREES_OUTILS && k.etat.numerosOutils[e] >= 0) return 1;
        // The starting position is tested even if it lies past fin; the limit is checked only
        // after a step.
        if (!CurseurSuivant(k, p)) break;
    } while (CurseurAvantOuEgal(*p, fin));
    return 0;
}

// Numbers a point in one of three ways: the record alone without grouping, record times 100 plus
// sub-step in smaller tables, or a running count. Record 12, sub-step 7 gives 1207.
// CurseurDeNumero must use the same conditions and limit to read the number back.
int NumeroPoint(NoyauAncien& k, int e, int s)
{
    if (k.etatTrajet.regroupementPoints == 0) return e;
    if (k.trajet.Nombre() < 167772) return s + 100 * e;
    int n = 0;
    for (int i = 0; i < e && i < k.trajet.Nombre(); ++i) n += Points(Enr(k)[size_t(i)]);
    return s >= 0 ? n + s : n;
}

void CurseurDeNumero(NoyauAncien& k, int numero, int* indice, int* sousEtape)
{
    // Without grouping the number is the record, and sousEtape is not written.
    if (k.etatTrajet.regroupementPoints == 0) {
        *indice = numero;
        return;
    }
    if (k.trajet.Nombre() < 167772) {
        *indice = numero / 100;
        *sousEtape = numero % 100;
        return;
    }
    // Finds the record whose range of points holds the number. With 1, 3 and 1 points, number 2 is
    // record 1, sub-step 1. A number past the end gives the last record.
    int n = 0;
    for (int i = 0; i < k.trajet.Nombre(); ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        const int p = Points(e);
        if (numero < n + p) {
            *indice = i;
            *sousEtape = EstCourbe(e) ? numero - n : 0;
            return;
        }
        n += p;
    }
    *indice = k.trajet.Nombre() - 1;
    *sousEtape = 0;
}

// Uses the running count whatever the table size, so its result matches NumeroPoint only in the
// third way of numbering. It reads the table from the start on each call.
int NumeroPointCurseur(NoyauAncien& k, const CurseurTrajet& c)
{
    int n = 0;
    for (int i = 0; i < c.indice && i < k.trajet.Nombre(); ++i) n += Points(Enr(k)[size_t(i)]);
    return c.sousEtape >= 0 ? n + c.sousEtape : n;
}

int IndiceBloc(NoyauAncien& k, int bloc)
{
    bool ok;
    const int c = NumeroCanalCourant(k, &ok);
    // Zero stands for a failed lookup as well as for the first record.
    if (!ok || k.trajet.Nombre() == 0 || c < 0 || bloc < 0) return 0;
    auto x = k.trajet.index.find(c);
    if (x == k.trajet.index.end() || x->second.blocs.empty()) return 0;
    const std::vector<int>& b = x->second.blocs;
    // A block past the last one gives the first record of the last block.
    return bloc < int(b.size()) ? b[size_t(bloc)] : b.back();
}

// Gives a position counted from 1, the last record with a lower block in the channel of the record
// just before this block. The result is 1 when there is none.
int PositionFinBlocPrecedent(NoyauAncien& k, int bloc)
{
    const int n = IndiceBloc(k, bloc);
    if (n <= 0) return 1;
    const int canal = Enr(k)[size_t(n - 1)].canal;
    for (int i = n - 1; i >= 0; --i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (e.canal == canal && e.bloc < bloc) return i + 1;
    }
    return 1;
}

int BlocDeEnregistrement(NoyauAncien& k, int indice)
{
    const int n = k.trajet.Nombre();
    if (n == 0) return 0;
    indice = std::clamp(indice, 0, n - 1);
    int i = indice;
    while (i >= 0 && !DuCanal(k, Enr(k)[size_t(i)])) --i;
    if (i < 0) i = 0;
    while (i < n && Enr(k)[size_t(i)].bloc == 0) ++i;
    return i < n ? Enr(k)[size_t(i)].bloc : 0;
}

int LigneAffichageBloc(NoyauAncien& k, int bloc)
{
    // Only the last record read in the channel decides this part: the stored sub-step for a curve,
    // zero for any other.
    int attente = bloc, repetitions = 0;
    for (const EnregistrementTrajet& e : Enr(k)) {
        if (!DuCanal(k, e)) continue;
        if (e.bloc > bloc) return attente + repetitions + bloc;
        if (e.genre == ENR_FONCTION && e.code == 13) repetitions += int(e.valeurs[0]);
        if (EstCourbe(e))
            attente = std::max(0, k.etatTrajet.sousEtapeDerniere);
        else
            attente = 0;
    }
    return attente + repetitions + bloc;
}

int BlocDeEtape(NoyauAncien& k, int etape, int decalage)
{
    // Reset first, so an early return or a plain move leaves no sub-step from an earlier call.
    k.etatTrajet.sousEtapeDerniere = 0;
    bool ok;
    const int c = NumeroCanalCourant(k, &ok);
    if (!ok || etape + decalage < 0) return 0;
    auto x = k.trajet.index.find(c);
    if (x == k.trajet.index.end() || x->second.etapes.empty()) return 0;
    const std::vector<int>& t = x->second.etapes;
    // A step past the end is brought back to the last one.
    if (etape + decalage >= int(t.size())) etape = int(t.size()) - 1 - decalage;
    if (etape < 0) etape = 0;
    const int r = t[size_t(etape + decalage)];
    const EnregistrementTrajet& e = Enr(k)[size_t(r)];
    if (EstCourbe(e)) {
        // Equal entries in the step list belong to one curve, so going back over them finds where
        // it starts.
        int debut = etape;
        while (debut > 0 && t[size_t(debut - 1)] == r) --debut;
        // The place counts from 1, except for a curve that opens the list, where it counts from 0.
        // With steps 0, 1, 1, 1, 2, step 3 is place 3.
        int place = etape - debut + 1;
        if (debut == 0) --place;
        k.etatTrajet.sousEtapeDerniere = place;
    }
    return e.bloc;
}

const float* PositionAvantBloc(NoyauAncien& k, int bloc)
{
    // The result points into a record or into a buffer shared by all calls, so it must be used or
    // copied before the next call or a change of the table. It is null when no position was met.
    const float* garde = nullptr;
    for (const EnregistrementTrajet& e : Enr(k)) {
        if (DuCanal(k, e) && e.bloc > bloc) break;
        if (e.genre == ENR_MOUVEMENT) {
            garde = e.valeurs;
        } else if (EstCourbe(e)) {
            // In the block asked for, the curve is read at the stored sub-step; an earlier curve
            // counts up to its end.
            const int s = e.bloc == bloc ? k.etatTrajet.sousEtapeDerniere : NombreSousEtapes(e) - 1;
            PointCourbe(e, k.etatTrajet.point, s);
            garde = k.etatTrajet.point;
        }
    }
    return garde;
}

const float* PositionPremierMouvement(NoyauAncien& k, int bloc)
{
    for (const EnregistrementTrajet& e : Enr(k))
        if (DuCanal(k, e) && e.genre == ENR_MOUVEMENT && e.bloc >= bloc) return e.valeurs;
    return nullptr;
}

int DecalagesAvantBloc(NoyauAncien& k, int bloc, float* sortie)
{
    float a[9] = {}, c[9] = {}, b[9], d[9];
    // The starting origins apply until the path replaces them. With first values 5 in origines1
    // and 2 in origines2 the sum begins at 7; a code 12 of 10 and a code 11 of 1 make it 11.
    std::memcpy(b, k.etatTrajet.origines2, sizeof b);
    std::memcpy(d, k.etatTrajet.origines1, sizeof d);
    for (const EnregistrementTrajet& e : Enr(k)) {
        if (DuCanal(k, e) && e.bloc > bloc) break;
        if (e.genre != ENR_FONCTION) continue;
        // An origin change replaces the translation of its pair.
        if (e.code == 11) {
            std::memcpy(a, e.valeurs, sizeof e.valeurs);
            std::fill(c, c + 9, 0.0f);
        } else if (e.code == 12) {
            std::memcpy(d, e.valeurs, sizeof e.valeurs);
            std::fill(b, b + 9, 0.0f);
        }
    }
    for (int i = 0; i < 9; ++i) sortie[i] = a[i] + b[i] + c[i] + d[i];
    return 36;
}

// The position counts from 1, so that 0 can mean no later move.
int PositionMouvementApresBloc(NoyauAncien& k, int bloc)
{
    for (int i = 0; i < k.trajet.Nombre(); ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (DuCanal(k, e) && e.genre == ENR_MOUVEMENT && e.bloc > bloc) return i + 1;
    }
    return 0;
}

int BlocMouvementAvant(NoyauAncien& k, int bloc)
{
    int r = 0;
    for (const EnregistrementTrajet& e : Enr(k)) {
        if (!DuCanal(k, e)) continue;
        if (e.bloc >= bloc) break;
        // The last move before the block wins; the result stays 0 when there is none.
        if (e.genre == ENR_MOUVEMENT) r = e.bloc;
    }
    return r;
}

// Gives three positions counted from 1, 0 meaning none: the last move before the block, the last
// record of the block, and the last record of the next block that has a move. A single index runs
// through the four loops, so block numbers must rise along the channel. Moves in blocks 1 and 2, a
// function in 2 and a move in 3 give 1, 3, 4 for block 2.
int BornesBloc(NoyauAncien& k, int bloc, int* p1, int* p2, int* p3)
{
    *p1 = *p2 = *p3 = 0;
    const int n = k.trajet.Nombre();
    int i = 0;
    for (; i < n; ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (!DuCanal(k, e)) continue;
        if (e.bloc >= bloc) break;
        if (e.genre == ENR_MOUVEMENT) *p1 = i + 1;
    }
    for (; i < n; ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (!DuCanal(k, e)) continue;
        if (e.bloc > bloc) break;
        *p2 = i + 1;
    }
    int c = -1;
    for (; i < n; ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (DuCanal(k, e) && e.genre == ENR_MOUVEMENT) {
            c = e.bloc;
            break;
        }
    }
    // No later move: p3 stays 0 and the index returned is the end of the table.
    if (c < 0) return i;
    for (; i < n; ++i) {
        const EnregistrementTrajet& e = Enr(k)[size_t(i)];
        if (!DuCanal(k, e)) continue;
        if (e.bloc > c) break;
        *p3 = i + 1;
    }
    return i;
}

int NumeroBloc(NoyauAncien& k, int indice)
{
    // TournageTraceRapide relies on this -1 to choose the form of its line.
    if (indice < 0 || indice >= k.trajet.Nombre()) return -1;
    return Enr(k)[size_t(indice)].bloc;
}

namespace {

// A machine state with its projected view position, kept together so that a point shared by two
// steps is projected once.
struct Etape {
    InstantaneMachine etat;
    int p[2];
};

// Walks the display range step by step, bringing the state to each step; the visitor gets
// the previous and the current states.
template <class Visiteur>
void ParcourtPlage(NoyauAncien& k, Visiteur visite)
{
    CurseurTrajet c = k.etatTrajet.debut;
    Etape precedente;
    // The state at the start is only a starting point; the first visit is for the step after it.
    PlaceEtatCurseur(k, c, &precedente.etat);
    ProjettePointVue(k, k.vue, precedente.etat.pointOutil, precedente.p);
    while (CurseurAvant(c, k.etatTrajet.fin)) {
        // The test precedes the advance, so the end of the range is itself visited.
        if (!CurseurSuivant(k, &c)) break;
        Etape courante;
        PlaceEtatCurseur(k, c, &courante.etat);
        ProjettePointVue(k, k.vue, courante.etat.pointOutil, courante.p);
        const EnregistrementTrajet& e = Enr(k)[size_t(c.indice)];
        visite(e, precedente, courante);
        precedente = courante;
    }
}

bool Visible(NoyauAncien& k, const InstantaneMachine& s) { return FiltreTrajet(k, s.numeroOutil, s.classe) != 0; }

} // namespace

int DessineTrajet(NoyauAncien& k, int points, int fleches)
{
    if (k.trajet.Nombre() == 0) return 0;
    const float espacement = k.etatTrajet.espacementFleches;
    float parcouru = 0.0f;
    ParcourtPlage(k, [&](const EnregistrementTrajet& e, const Etape& a, const Etape& b) {
        if (!(e.genre == ENR_MOUVEMENT || EstCourbe(e))) return;
        const bool visible = Visible(k, b.etat);
        const int couleur = k.etatTrajet.couleurDessin;
        if (fleches && espacement > 0.0f) {
            const float* p = a.etat.pointOutil;
            const float* q = b.etat.pointOutil;
            const float l = std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                                      (q[2] - p[2]) * (q[2] - p[2]));
            // The distance since the last arrow carries over from move to move. With spacing 10,
            // moves of 4 and 25 put arrows at 6 and 16 on the second and carry 9 further.
            const float avant = parcouru;
            parcouru += l;
            if (parcouru >= espacement && l > 0.0f) {
                float d = espacement - avant, derniere = 0.0f;
                for (; d < l; d += espacement) {
                    const float t = d / l;
                    const float x[3] = {p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), p[2] + t * (q[2] - p[2])};
                    int px[2];
                    ProjettePointVue(k, k.vue, x, px);
                    // Hidden steps still use up distance, so filtering tools does not shift the
                    // arrows of the visible ones.
                    if (visible) FlecheSegment(k, a.p, b.p, px, couleur);
                    derniere = d;
                }
                parcouru = l - derniere;
            }
        } else if (fleches && visible) {
            // Without a positive spacing, one arrow is asked for per step and no position is
            // given.
            FlecheSegment(k, a.p, b.p, nullptr, couleur);
        }
        if (points && visible) MarqueCroix(k, b.p, couleur, 0);
    });
    EnvoieSegments(k, 1);
    // The walk used its own cursor; the current one is set again from the current block and the
    // stored sub-step.
    k.etatTrajet.courant = {IndiceBloc(k, k.etatTrajet.blocCourant) - 1, k.etatTrajet.sousEtapeDerniere};
    return k.etatTrajet.sousEtapeDerniere;
}

void DessineArretsProgramme(NoyauAncien& k)
{
    ParcourtPlage(k, [&](const EnregistrementTrajet& e, const Etape&, const Etape& b) {
        if (e.genre != ENR_FONCTION) return;
        const bool visible = Visible(k, b.etat);
        // Codes 18 and 19 give label variants 0 and 1. Stops and marked points have separate
        // display options, and both obey the tool and class filter.
        if ((e.code == 18 || e.code == 19) && k.etatTrajet.montreArrets && visible)
            DessineLabelM(k, b.p, k.etatTrajet.couleurDessin, e.code - 18);
        else if (e.code == 78 && k.etatTrajet.montrePointsMarques && visible)
            DessinePointMarque(k, b.p, k.etatTrajet.couleurDessin);
    });
    EnvoieSegments(k, 1);
}
