/*
 * Replays path records on the Z-buffer screens and records the resulting pictures into a film.
 * ZBSimule prepares the run, then in batch mode loops over ZBSimulePas itself; otherwise it
 * returns with enCours set and the run advances one ZBSimulePas call at a time. A motion record
 * goes through Cible, which sets the target, then Mouvement, which cuts it into steps, then Pas,
 * which sweeps the tool and decides the picture. ZBFinSimulation closes the film and gives it its
 * final name. The library calls drive the same chain without records: the start call first, then
 * moves, then the end call. All of them share k.simulation.
 */
#include "legacy/kernel/SimulationNoyau.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/EcransReference.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/SessionZB.h"
#include "legacy/decoder/TexteEtatModal.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"
#include "platform/win32/WinFile.h"

namespace {

// Turns "job\a.pic" into "job/a.pic", because std::filesystem treats a backslash as an ordinary
// character on POSIX systems.
std::string Posix(std::string p)
{
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// The error_code overload reports failure as false instead of throwing. A file already at the
// target name is replaced.
bool Renomme(const std::string& de, const std::string& vers)
{
    std::error_code e;
    std::filesystem::rename(Posix(de), Posix(vers), e);
    return !e;
}

// The index of the tool of that number in the table; -1 when none.
int IndiceOutil(NoyauAncien& k, int numero)
{
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == numero) return i;
    return -1;
}

// The tool slot of the current tool: its section prepared for the sweep at the kernel
// tolerance; the holder slot with holder checking and a milling tool.
void ChoisitSlotOutil(NoyauAncien& k, int numero)
{
    EtatSimulation& s = k.simulation;
    s.outil = numero;
    // An unknown number still becomes s.outil but gives index -1. The return below then leaves
    // both slots released, so nothing of the previous tool stays in use.
    s.indiceOutil = IndiceOutil(k, numero);
    ZBLibereSlot(&s.section);
    ZBLibereSlot(&s.porte);
    if (s.indiceOutil < 0) return;
    // A zero or negative kernel tolerance falls back to 0.01.
    const float tolerance = k.zb.ZBToleranceOutil > 0.0f ? k.zb.ZBToleranceOutil : 0.01f;
    if (SectionOutilFil(k, s.indiceOutil, tolerance, &s.section))
        BalayageOutil(k, s.indiceOutil, tolerance, &s.section, 0);
    if (s.controlePorte && FamilleOutil(k, s.indiceOutil) == 0) {
        std::vector<SectionOutil> sections;
        // The last section of the assembly is taken as the holder. An assembly of a single section
        // has none, so the slot stays released.
        if (SectionsAssemblage(k, s.indiceOutil, tolerance, sections) && sections.size() > 1) s.porte = sections.back();
    }
}

// The ranges gather what has changed since the last picture. They are emptied once a picture is
// drawn, so that the next partial frame covers later changes only.
void VidePlages(NoyauAncien& k)
{
    for (int i = 0; i < 8; ++i) {
        ZBGrilleTuiles* g = Ecran(k, i);
        if (g) ZBPlageVide(g, &k.simulation.plages[i]);
    }
}

// The whole picture drawn and recorded as a frame of that kind.
void ImageEntiere(NoyauAncien& k, int genre, int ligne)
{
    EtatSimulation& s = k.simulation;
    DessineEcransVue(k);
    // The drawing above already shows every pending change, so the ranges are emptied even when no
    // frame can be written.
    VidePlages(k);
    if (!s.filmOuvert || !k.zb.ZBImageEcran) return;
    ZBEcritImageCompressee(k.zb, genre, ligne, 0, 0, k.zb.ZBLargeurEcran, k.zb.ZBHauteurEcran, k.zb.ZBImageEcran);
}

// The changed part of the picture drawn and recorded as a frame of that kind.
void ImagePas(NoyauAncien& k, int genre, int ligne)
{
    EtatSimulation& s = k.simulation;
    // Without an existing picture there is nothing to update in part, so the whole one is drawn
    // first.
    if (!k.zb.ZBImageEcran) {
        ImageEntiere(k, genre, ligne);
        return;
    }
    // The zone is left, top, right, bottom with both ends included; left > right or top > bottom
    // means that nothing changed.
    int r[4];
    ZBMajZoneModifiee(k.zb, s.plages, r);
    VidePlages(k);
    s.pasDepuisImage = 1;
    if (!s.filmOuvert || r[0] > r[2] || r[1] > r[3]) return;
    // The far corner is held inside the picture. With a width of 640 and a zone of 10, 20, 700,
    // 40, x1 is 639 and the frame is 630 wide and 21 high.
    const int x1 = std::min(r[2], k.zb.ZBLargeurEcran - 1), y1 = std::min(r[3], k.zb.ZBHauteurEcran - 1);
    ZBEcritImageCompressee(k.zb, genre, ligne, r[0], r[1], x1 - r[0] + 1, y1 - r[1] + 1, k.zb.ZBImageEcran);
}

// Appends the line number and the text for the kind. Kinds outside 1 to 5 write nothing, so entry
// 0 of the table is only a filler. The path comes from OuvreFilm, which has to run first.
void Alerte(NoyauAncien& k, int genre, int ligne)
{
    static const int cles[6] = {MNU_AUCUN,         MNU_TRACE_GENRE_1, MNU_SIMULATION_TOURNAGE,
                                MNU_TRACE_GENRE_3, MNU_TRACE_GENRE_4, MNU_TRACE_GENRE_5};
    if (genre < 1 || genre > 5) return;
    if (FILE* f = WinFopen(k.simulation.alertes.c_str(), "a")) {
        std::fprintf(f, "%d %s\n", ligne, TexteMsgMenu(k, cles[genre]));
        std::fclose(f);
    }
}

// The film: a new one (its first frame the whole picture), or the existing one appended to.
void OuvreFilm(NoyauAncien& k, int debut)
{
    EtatSimulation& s = k.simulation;
    // Stays 0 on each early return below; the simulation then goes on without writing frames.
    s.filmOuvert = 0;
    if (!s.images) return;
    CheminImage(k, s.film, (k.nomImageDefaut + ".pic").c_str());
    // Set before the film is opened, so alerts have their path even when the film cannot be
    // created.
    CheminImage(k, s.alertes, (k.nomImageDefaut + ".alt").c_str());
    s.filmTemporaire = s.film + ".tmp";
    std::error_code e;
    if (debut != 0 && std::filesystem::exists(Posix(s.film), e)) {
        // The existing film copied to the working name and appended to.
        std::filesystem::copy_file(Posix(s.film), Posix(s.filmTemporaire),
                                   std::filesystem::copy_options::overwrite_existing, e);
        // With filmOuvert still 0, ZBFinSimulation renames nothing and the existing film stays as
        // it was.
        if (e) return;
        k.zb.ZBNomFilm = s.filmTemporaire;
        if (ZBFilmLitEntete(k.zb) != 0) return;
        s.filmOuvert = 1;
        // A whole picture comes first because the partial frames after it hold changed rectangles
        // only.
        ImageEntiere(k, ZB_FILM_PREMIERE, LigneAffichageBloc(k, debut));
        return;
    }
    k.zb.ZBNomFilm = s.filmTemporaire;
    if (ZBFilmCree(k.zb) != 0) return;
    s.filmOuvert = 1;
    ImageEntiere(k, ZB_FILM_PREMIERE, 0);
}

// One step of the tool from a to b (points and orientations), its picture decided.
void Pas(NoyauAncien& k, const float* a, const float* oa, const float* b, const float* ob, int ligne)
{
    EtatSimulation& s = k.simulation;
    // Each end of the step is packed as six floats: the point, then the orientation.
    float debut[6], fin[6];
    std::memcpy(debut, a, 3 * sizeof(float));
    std::memcpy(debut + 3, oa, 3 * sizeof(float));
    std::memcpy(fin, b, 3 * sizeof(float));
    std::memcpy(fin + 3, ob, 3 * sizeof(float));
    // While pickEnAttente is set no material is removed, but the step still counts and its picture
    // is still decided.
    if (!s.pickEnAttente) {
        if (!s.section.items.empty())
            OutilsDansEcrans(k, s.section, debut, fin, unsigned(std::max(ligne, 0)), s.plages);
        if (s.controlePorte && !s.porte.items.empty())
            OutilsDansEcrans(k, s.porte, debut, fin, unsigned(std::max(ligne, 0)), s.plages);
    }
    ++s.pasTotal;
    if (!s.images) return;
    // The periodic settings are tested first, then the marks, then the mode. In mode 0 with
    // imagesTousN = 5, pasDepuisImage starts at 1 and reaches 5 after four steps, so the fifth
    // step is recorded. Once pasTotal reaches imagesApresM, each further step is recorded. A
    // forced picture or a pending alert changes the kind to 2.
    int genre = 0;
    const bool marque = s.imageForcee || s.genreAlerte;
    if ((s.imagesTousN > 0 && s.pasDepuisImage >= s.imagesTousN) ||
        (s.imagesApresM > 0 && s.pasTotal >= s.imagesApresM))
        genre = marque ? 2 : ZB_FILM_PARTIELLE;
    else if (marque)
        genre = 2;
    else if (s.mode == 0) {
        ++s.pasDepuisImage;
        return;
    } else {
        genre = ZB_FILM_PARTIELLE;
    }
    // A forced picture serves once; a pending alert keeps marking steps until ZBSimulePas clears
    // it at a change of block.
    s.imageForcee = 0;
    if (genre == ZB_FILM_PARTIELLE) ++s.images256;
    ImagePas(k, genre, ligne);
}

// The move from the start to the target in steps.
void Mouvement(NoyauAncien& k, int ligne)
{
    EtatSimulation& s = k.simulation;
    // At least 1, so the divisions by n below are defined.
    const int n = NombrePasMouvement(s.depart, s.cible, s.orientationDepart, s.orientationCible, s.pasMax);
    float p[3], o[3];
    std::memcpy(p, s.depart, sizeof p);
    std::memcpy(o, s.orientationDepart, sizeof o);
    for (int i = 1; i <= n; ++i) {
        float q[3], r[3];
        for (int c = 0; c < 3; ++c) {
            // Each point is worked out from the start of the move, not from the previous point, so
            // rounding does not build up. A move from 0 to 2.5 with pasMax 1 gives three steps
            // ending near 0.833, 1.667 and 2.5.
            q[c] = s.depart[c] + (s.cible[c] - s.depart[c]) * float(i) / float(n);
            r[c] = s.orientationDepart[c] + (s.orientationCible[c] - s.orientationDepart[c]) * float(i) / float(n);
        }
        Pas(k, p, o, q, r, ligne);
        std::memcpy(p, q, sizeof p);
        std::memcpy(o, r, sizeof o);
    }
    // The exact target is copied rather than the last interpolated point, so the next move starts
    // from the programmed position.
    std::memcpy(s.depart, s.cible, sizeof s.depart);
    std::memcpy(s.orientationDepart, s.orientationCible, sizeof s.orientationDepart);
    s.positionConnue = 1;
}

bool Alignes(const float* a, const float* b, const float* c, float tolerance)
{
    // c's distance to the line through a and b.
    float u[3], w[3], x[3];
    for (int i = 0; i < 3; ++i) u[i] = b[i] - a[i], w[i] = c[i] - a[i];
    const float l = Vect3Norme(u);
    // When a and b coincide there is no line, so the distance from c to a is used instead.
    if (l < 1e-6f) return Vect3Norme(w) < tolerance;
    Vect3Vectoriel(u, w, x);
    // The length of the cross product over the length of u is the distance. For a = (0,0,0), b =
    // (10,0,0) and c = (5,0.002,0) it is 0.02 / 10 = 0.002, which fails a tolerance of 0.001.
    return Vect3Norme(x) / l <= tolerance;
}

// Takes the point as programmed and adds the offset in force, so callers must not add it
// themselves. The current orientation becomes that of the target. Mouvement reads both afterwards.
void Cible(NoyauAncien& k, const float* point)
{
    EtatSimulation& s = k.simulation;
    for (int i = 0; i < 3; ++i) s.cible[i] = point[i] + s.decalage[i];
    std::memcpy(s.orientationCible, s.orientation, sizeof s.orientation);
}

// Brings position, tool, offset and orientation to what they are just before record jusqua,
// without cutting. It does not reset them itself: ZBSimule does so before the call.
void RejoueSansUsiner(NoyauAncien& k, int jusqua)
{
    EtatSimulation& s = k.simulation;
    // The modal state replayed from the start of the program.
    if (s.debutRejeu) s.debutRejeu(k);
    for (int i = 0; i < jusqua && i < k.trajet.Nombre(); ++i) {
        const EnregistrementTrajet& e = k.trajet.enregistrements[size_t(i)];
        if (e.genre == ENR_MOUVEMENT) {
            // Kept without the offset here; ZBSimule adds the final offset once, after the replay.
            std::memcpy(s.depart, e.valeurs, sizeof s.depart);
            s.outil = e.outil;
            s.positionConnue = 1;
        } else if (e.genre == ENR_FONCTION || e.genre == ENR_VARIABLE) {
            if (s.appliqueFonction) s.appliqueFonction(k, e);
        } else if (e.genre == ENR_DECALAGE) {
            std::memcpy(s.decalage, e.valeurs, sizeof s.decalage);
        } else if (e.genre == ENR_ORIENTATION) {
            std::memcpy(s.orientation, e.valeurs, sizeof s.orientation);
        } else if (EstCourbe(e)) {
            PointFinEnregistrement(e, s.depart);
            s.positionConnue = 1;
        }
    }
}

} // namespace

int NombrePasMouvement(const float* a, const float* b, const float* oa, const float* ob, float pasMax)
{
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = oa[i] - ob[i];
    // A change of orientation is done in one step, however long the move.
    if (Vect3Norme(d) > 0.001f) return 1;
    for (int i = 0; i < 3; ++i) d[i] = b[i] - a[i];
    const float l = Vect3Norme(d);
    // A length of 2.5 with a step of 1 gives 3, and a length of 0 gives 1. An exact multiple gets
    // one more step than the quotient: 2 gives 3. A step of zero or less means no cutting up.
    return pasMax > 0.0f ? int(l / pasMax) + 1 : 1;
}

// Returns 1 when there is nothing to replay, 173 when the current screen cannot be activated and
// s.fin after a batch run. 0 stands both for a refused start and for an interactive run now under
// way, which has set s.enCours.
int ZBSimule(NoyauAncien& k, int dernier, int mode)
{
    if (!VerifieFilNoyau(k, "ZBSimule")) return 0;
    EtatSimulation& s = k.simulation;
    // Pictures are dropped only when the settings were loaded and also ask for no film.
    s.images = s.reglagesCharges && s.sansFilm ? 0 : 1;
    s.imagesObjets = s.reglagesCharges && s.modeObjets != 1 ? 0 : 1;
    s.mode = mode;
    // An excluded upper bound, held to the size of the record table.
    s.fin = std::min(dernier, k.trajet.Nombre());
    s.pasTotal = 0;
    s.images256 = 0;
    s.arret = s.pickEnAttente = s.genreAlerte = s.imageForcee = 0;
    s.pasDepuisImage = 1;
    s.stoppe = 0;
    if (s.fin <= 0) {
        EcritTrace(k, 3, TexteMsgMenu(k, s.debut < k.trajet.Nombre() ? MNU_AVANT_FIN_TRAJET : MNU_A_LA_FIN_TRAJET));
        EcritTrace(k, 3, TexteMsgMenu(k, MNU_FIN_RELECTURE));
        return 1;
    }
    const int slot = std::clamp(k.slots.slotCourant, 0, 7);
    ZBGrilleTuiles* g = Ecran(k, slot);
    if (k.trajet.erreur != 0 || !g || !g->tuiles) return 0;
    // The tests that can refuse the run come before enCours, the wait cursor and the film, so a
    // refusal leaves nothing to close.
    if (ActiveEcran(k, slot, nullptr, 0) != 0) {
        AfficheMsg(k, 3, TXT_ECRANS_IMPOSSIBLES);
        return 173;
    }
    // -1 makes the first record with any other block number count as a change; dernierCanal below
    // works the same way.
    s.dernierBloc = -1;
    s.outil = -1;
    std::fill(std::begin(s.decalage), std::end(s.decalage), 0.0f);
    s.orientation[0] = k.etat.pointOutil[3], s.orientation[1] = k.etat.pointOutil[4],
    s.orientation[2] = k.etat.pointOutil[5];
    // A vector shorter than 0.5 is taken as not set, and the tool is placed along Z.
    if (Vect3Norme(s.orientation) < 0.5f) s.orientation[0] = 0, s.orientation[1] = 0, s.orientation[2] = 1;
    s.dernierCanal = -1;
    s.positionConnue = 0;
    s.enCours = 1;
    s.bibliotheque = 0;
    CurseurAttente(k);
    VidePlages(k);
    OuvreFilm(k, s.debut);
    // Must follow the resets above, since it overwrites the offset, the orientation, the tool and
    // positionConnue with the state at the start record.
    RejoueSansUsiner(k, s.debut);
    s.courant = s.debut;
    // The screens of the clamps and the flagged slots take part.
    for (int i = 0; i < 8; ++i)
        if (ZBGrilleTuiles* e = Ecran(k, i); e && e->tuiles && (EtatSlot(k, i) == 4 || k.ecrans[i].actif))
            ActiveEcran(k, i, nullptr, 0);
    std::memcpy(s.orientationDepart, s.orientation, sizeof s.orientation);
    // The replay left the start point without its offset. With no motion before the start record
    // there is no position yet, and the first motion met will supply it.
    if (s.positionConnue) {
        for (int i = 0; i < 3; ++i) s.depart[i] += s.decalage[i];
        ChoisitSlotOutil(k, s.outil);
    }
    if (k.modeBatch) {
        while (s.enCours && s.courant < s.fin) ZBSimulePas(k);
        return s.fin;
    }
    return 0;
}

// Handles one record per call, or several when collinear motions are joined, and ends the run when
// it passes the last one.
void ZBSimulePas(NoyauAncien& k)
{
    if (!VerifieFilNoyau(k, "ZBSimulePas")) return;
    EtatSimulation& s = k.simulation;
    if (!s.enCours) return;
    if (s.courant >= s.fin || s.courant >= k.trajet.Nombre()) {
        ZBFinSimulation(k);
        return;
    }
    // s.arret, raised at a tool change, takes effect here on the next call, so the motion that
    // brought the new tool is still machined. Batch runs ignore both stops.
    if (!k.modeBatch && (TestSortieSaisie(k, nullptr, s.courant, 0, 0) || s.arret)) {
        // Tells ZBFinSimulation not to write the end-of-film line to the alert file.
        s.stoppe = 1;
        Journal(k, TexteMsgMenu(k, MNU_FIN_RELECTURE_TRAJET));
        ZBFinSimulation(k);
        return;
    }
    // s.courant can move ahead while motions are joined below; e stays on the record the call
    // began with.
    const EnregistrementTrajet& e = k.trajet.enregistrements[size_t(s.courant)];
    // The display follows the trace list (the channel) of the record.
    if (e.canal != s.dernierCanal) {
        k.etatTrajet.courant = CurseurTrajet{s.courant, 0};
        ChoisitListeAffichage(k);
        s.dernierCanal = e.canal;
    }
    const int ligne = LigneAffichageBloc(k, e.bloc);
    if (e.bloc != s.dernierBloc) {
        // An alert is written on the first record of another block and then cleared, so a block
        // with many marked steps gives one line.
        if (s.genreAlerte && s.images) {
            Alerte(k, s.genreAlerte, ligne);
            s.genreAlerte = 0;
        }
        s.dernierBloc = e.bloc;
    }
    if (e.genre == ENR_FONCTION || e.genre == ENR_VARIABLE) {
        // The hook's result selects the kernel's part of the work. 2 and 7 suspend cutting through
        // pickEnAttente and 3 resumes it; 5 and 6 rebuild the tool slots from s.outil, read after
        // the hook has run. Without a hook the record has no effect here.
        const int r = s.appliqueFonction ? s.appliqueFonction(k, e) : 0;
        if (r == 1 && k.affichage) {
            // The modal state at the tool change, as a line of the trace.
            std::string etat;
            DecritEtat(k, etat, s.positionConnue ? s.depart : nullptr, nullptr, nullptr, nullptr, nullptr);
            EcritTrace(k, 1, etat.c_str());
        } else if (r == 2) {
            BasculeEcran(k, e.code - 40, int(e.valeurs[0]), int(e.valeurs[1]), nullptr, 0);
            s.pickEnAttente = 1;
        } else if (r == 5 || r == 6) {
            if (r == 5 && Dec(k).lec.drapeauAxeOutil) RepereOutil(k, s.outil, s.orientation);
            ChoisitSlotOutil(k, s.outil);
        } else if (r == 3) {
            s.pickEnAttente = 0;
        } else if (r == 4) {
            k.zb.ZBParametresVues[0].sens = -k.zb.ZBParametresVues[0].sens;
            if (s.images && s.imagesApresM) ImageEntiere(k, 8, ligne);
        } else if (r == 7 && s.images) {
            s.pickEnAttente = 1;
            ZBSauveMatiere(k);
        }
    } else if (e.genre == ENR_DECALAGE) {
        // Acts on later targets through Cible; the position already reached does not move.
        std::memcpy(s.decalage, e.valeurs, sizeof s.decalage);
    } else if (e.genre == ENR_ORIENTATION) {
        std::memcpy(s.orientation, e.valeurs, sizeof s.orientation);
    } else if (e.genre == ENR_MOUVEMENT || EstCourbe(e)) {
        const bool passe = FiltreTrajet(k, k.etat.entreeOutil, e.classe) != 0;
        // With no known start there is nothing to sweep from, so the first motion only sets the
        // position, even when it is a curve, and prepares its tool.
        if (!s.positionConnue) {
            float p[3];
            PointFinEnregistrement(e, p);
            Cible(k, p);
            std::memcpy(s.depart, s.cible, sizeof s.depart);
            std::memcpy(s.orientationDepart, s.orientationCible, sizeof s.orientationDepart);
            s.positionConnue = 1;
            ChoisitSlotOutil(k, e.outil);
        } else if (passe) {
            if (e.outil != s.outil) {
                ChoisitSlotOutil(k, e.outil);
                if (Dec(k).lec.drapeauAxeOutil) RepereOutil(k, e.outil, s.orientation);
                if (s.images && s.imagesChangementOutil) {
                    // Recorded before the new tool cuts, so the frame shows the stock as the
                    // previous tool left it.
                    ImageEntiere(k, ZB_FILM_CHANGEMENT_OUTIL, ligne);
                    s.pasDepuisImage = 1;
                }
                if (s.arretChangementOutil) s.arret = 1;
                if (s.matiereChangementOutil) ZBSauveMatiere(k);
            }
            if (EstCourbe(e)) {
                // A curve is machined as chords. Mouvement leaves the start on the target it
                // reached, so each chord begins where the last one ended.
                for (int i = 0; i < NombreSousEtapes(e); ++i) {
                    float p[3];
                    PointCourbe(e, p, i);
                    Cible(k, p);
                    Mouvement(k, ligne);
                }
            } else {
                Cible(k, e.valeurs);
                // Collinear feed motions that follow are machined as one.
                if (e.code != 1)
                    for (int j = s.courant + 1, vus = 0; j < s.fin && vus < 9; ++j) {
                        // vus counts motions only, so offset records between them do not use up
                        // the limit of nine.
                        const EnregistrementTrajet& f = k.trajet.enregistrements[size_t(j)];
                        if (f.genre == ENR_DECALAGE) {
                            std::memcpy(s.decalage, f.valeurs, sizeof s.decalage);
                            continue;
                        }
                        // Another kind of record, a motion of code 1 or another tool ends the
                        // joining.
                        if (f.genre != ENR_MOUVEMENT || f.code == 1 || f.outil != e.outil) break;
                        ++vus;
                        float q[3];
                        for (int c = 0; c < 3; ++c) q[c] = f.valeurs[c] + s.decalage[c];
                        // Every end point so far stays on the line from the start to the new one.
                        bool droit = true;
                        for (int m = s.courant; m < j && droit; ++m) {
                            const EnregistrementTrajet& x = k.trajet.enregistrements[size_t(m)];
                            if (x.genre == ENR_MOUVEMENT) {
                                float y[3];
                                for (int c = 0; c < 3; ++c) y[c] = x.valeurs[c] + s.decalage[c];
                                droit = Alignes(s.depart, q, y, 0.001f);
                            }
                        }
                        if (!droit) break;
                        // q already holds the offset, so it goes straight into the target. From X
                        // = 0 with ends at 10, 20 and 30, a single move from 0 to 30 results.
                        std::memcpy(s.cible, q, sizeof q);
                        // Marks the joined record as consumed; the increment at the end of the
                        // method then goes past it.
                        s.courant = j;
                    }
                Mouvement(k, ligne);
            }
        } else {
            // A motion rejected by the filter still moves the start point, so the next machined
            // one begins from the right place. It counts no step and draws nothing.
            float p[3];
            PointFinEnregistrement(e, p);
            Cible(k, p);
            std::memcpy(s.depart, s.cible, sizeof s.depart);
        }
    }
    ++s.courant;
    // Ends the run in the same call as the last record, without waiting for another one.
    if (s.courant >= s.fin) ZBFinSimulation(k);
}

// Returns 0 once the file has its final name, 1 otherwise. Neither ZBSimule nor the library start
// resets the counter, so numbers go on from one run to the next.
int ZBSauveMatiere(NoyauAncien& k)
{
    EtatSimulation& s = k.simulation;
    if (s.nomMatiere.empty()) s.nomMatiere = "matiere";
    std::string base;
    CheminImage(k, base, s.nomMatiere.c_str());
    char n[24];
    std::snprintf(n, sizeof n, "_%03d.mat", std::min(s.compteurMatiere, 999));
    const std::string chemin = base + n;
    // Advanced before the save is tried, so a failed save uses up its number. From 999 on the
    // number stays the same and each snapshot replaces the last.
    s.compteurMatiere = std::min(s.compteurMatiere + 1, 999);
    ZBGrilleTuiles* g = Ecran(k, std::clamp(k.slots.slotCourant, 0, 7));
    if (!g || !g->tuiles) return 1;
    // Written whole under a working name, then renamed.
    const std::string travail = chemin + ".tmp";
    // A failed write touches the working name only; an earlier snapshot of the same number is
    // kept.
    if (ZBSauveTuiles(k.zb, g, travail.c_str()) != 0) return 1;
    return Renomme(travail, chemin) ? 0 : 1;
}

void ZBFinSimulation(NoyauAncien& k)
{
    EtatSimulation& s = k.simulation;
    // Makes a second call harmless, since several paths lead here.
    if (!s.enCours) return;
    // The display line of the last record handled, or 0 when there is none; it is passed on when
    // the film is closed.
    const int dernier = s.courant > 0 && s.courant - 1 < k.trajet.Nombre()
                            ? LigneAffichageBloc(k, k.trajet.enregistrements[size_t(s.courant - 1)].bloc)
                            : 0;
    ZBLibereSlot(&s.section);
    ZBLibereSlot(&s.porte);
    ZBLibereSlot(&s.reserve);
    if (s.images || s.bibliotheque) {
        // Only a picture-only run that was not stopped gets the end line.
        if (s.mode == 0 && !s.stoppe) {
            if (FILE* f = WinFopen(s.alertes.c_str(), "a")) {
                std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_FIN_FILM));
                std::fclose(f);
            }
        }
        if (s.filmOuvert) {
            DessineEcransVue(k);
            ZBFilmFerme(k.zb, dernier);
            s.filmOuvert = 0;
            // Renamed after closing. If that fails, the film stays under its working name and
            // ZBNomFilm keeps pointing to it.
            if (Renomme(s.filmTemporaire, s.film)) k.zb.ZBNomFilm = s.film;
        }
    }
    CurseurAttenteFin(k);
    s.enCours = 0;
}

// Opens a run whose moves come from the caller. Returns 1 once it is started, 0 when the current
// screen is missing or cannot be activated.
int ZBDebutSimulationBibliotheque(NoyauAncien& k, int outil, float x, float y, float z)
{
    if (!VerifieFilNoyau(k, "ZBDebutSimulationBibliotheque")) return 0;
    EtatSimulation& s = k.simulation;
    const int slot = std::clamp(k.slots.slotCourant, 0, 7);
    ZBGrilleTuiles* g = Ecran(k, slot);
    if (!g || !g->tuiles || ActiveEcran(k, slot, nullptr, 0) != 0) return 0;
    s.fin = 999999;
    // Any mode but 0 makes Pas record a picture for each step.
    s.mode = 1;
    s.images = 1;
    s.pasTotal = 0;
    s.pasDepuisImage = 1;
    s.arret = s.pickEnAttente = s.genreAlerte = s.imageForcee = 0;
    s.stoppe = 0;
    s.enCours = 1;
    s.bibliotheque = 1;
    VidePlages(k);
    // A start of 0 makes a new film, never an addition to an existing one.
    OuvreFilm(k, 0);
    s.depart[0] = x, s.depart[1] = y, s.depart[2] = z;
    s.positionConnue = 1;
    // With a zero offset, Cible passes the caller's coordinates on unchanged.
    std::fill(std::begin(s.decalage), std::end(s.decalage), 0.0f);
    s.orientation[0] = 0, s.orientation[1] = 0, s.orientation[2] = 1;
    std::memcpy(s.orientationDepart, s.orientation, sizeof s.orientation);
    ChoisitSlotOutil(k, outil);
    return 1;
}

int ZBOutilBibliotheque(NoyauAncien& k, int outil)
{
    // Gives 1 even for a number missing from the table; the slots are then left released.
    ChoisitSlotOutil(k, outil);
    return 1;
}

int ZBMouvementBibliotheque(NoyauAncien& k, int, float x, float y, float z)
{
    EtatSimulation& s = k.simulation;
    if (!s.enCours) return 0;
    const float p[3] = {x, y, z};
    Cible(k, p);
    Mouvement(k, 0);
    return 1;
}

void ZBFinSimulationBibliotheque(NoyauAncien& k)
{
    // ZBFinSimulation closes the film when either images or this flag is set.
    k.simulation.bibliotheque = 1;
    ZBFinSimulation(k);
}
