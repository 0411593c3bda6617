/*
 * Runs the Z-buffer side of a decoding session: screen flags, tool display lists, the picture film
 * and the trace list on show. The shared state is the session record that Session(k) returns, plus
 * the film name, film file and tolerance in k.zb. InitEcransZB derives the flags DebutSessionZB
 * reads, so it comes first; DebutSessionZB then empties the tool lists and has PrepareOutilZB fill
 * the current tool's. SauvePicture opens or creates the film, AffichePicture adds frames while its
 * file is open, and RafraichitPicture closes it. Their frames carry listeCourante, which
 * ChoisitListeAffichage keeps in step with the path cursor.
 */
#include "legacy/decoder/SessionZB.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/SectionsOutils.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/VuesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

SessionZB& Session(NoyauAncien& k) { return Dec(k).sessionZB; }

// The film named by the kernel's film name, when it begins with the film's magic word (in
// either byte order), opened for a further film after those it holds; 0, or 757.
int OuvrePicture(NoyauAncien& k)
{
    // The file is opened here just to check its first four bytes and closed again before
    // ZBFilmCree works on the same name.
    FILE* f = OuvreFichier(k.zb.ZBNomFilm.c_str(), "rb");
    if (!f) return MNU_LECTURE_IMPOSSIBLE;
    uint32_t mot = 0;
    const bool lu = std::fread(&mot, 4, 1, f) == 1;
    std::fclose(f);
    // Swapping turns 0x11223344 into 0x44332211, so a film written on a machine of the other byte
    // order is recognised too. A file shorter than four bytes is refused through lu.
    const uint32_t inverse = __builtin_bswap32(mot);
    if (!lu || (mot != uint32_t(ZB_FILM_MAGIQUE) && inverse != uint32_t(ZB_FILM_MAGIQUE)))
        return MNU_LECTURE_IMPOSSIBLE;
    return ZBFilmCree(k.zb, true) == 0 ? 0 : MNU_LECTURE_IMPOSSIBLE;
}

int ImageEntiere(NoyauAncien& k, int genre, int numero)
{
    // Without a screen image the size falls to 0 by 0 and the null pointer is passed on as it is.
    const ZBImage* i = k.zb.ZBImageEcran;
    return ZBEcritImageCompressee(k.zb, genre, numero, 0, 0, i ? i->largeur : 0, i ? i->hauteur : 0, i);
}

// Tool slots 0 to 1999 index their own list; index 2000 holds the milling assembly, which is why
// the vector gets 2002 entries.
constexpr int NB_LISTES_OUTILS = 2000;

void Profil(ZBMaillage& liste, const std::vector<ZBPointProfil>& profil)
{
    MaillageInit(&liste);
    // The first point has code 1 and the following ones 2, so four points give 1, 2, 2, 2: one
    // start and three continuations.
    for (size_t i = 0; i < profil.size(); ++i)
        MaillageAjoutePoint(&liste, i == 0 ? 1 : 2, COULEUR_OUTIL, profil[i].r, 0.0f, profil[i].z);
    MaillageFinalise(&liste);
}

} // namespace

void NomModeSimulation(NoyauAncien& k, std::string& out)
{
    static const int textes[] = {MNU_TRACE_GENRE_1, MNU_SIMULATION_TOURNAGE, MNU_TRACE_GENRE_3, MNU_TRACE_GENRE_4,
                                 MNU_TRACE_GENRE_5};
    // Kind 1 reads entry 0 and kind 5 entry 4; the range test also protects the array index.
    const int g = Session(k).genreSimulation;
    if (g >= 1 && g <= 5) out = TexteMsgMenu(k, textes[g - 1]);
}

int TraceDeplaceOutil(NoyauAncien& k)
{
    bool reference = false;
    float position[3] = {};
    if (k.simulation.debutRejeu) k.simulation.debutRejeu(k);
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.genre == ENR_FONCTION || e.genre == ENR_VARIABLE) {
            if (k.simulation.appliqueFonction) k.simulation.appliqueFonction(k, e);
            continue;
        }
        // The remainder drops multiples of MODE_DERNIER_PAS from the code, so a move carrying that
        // addition compares like the plain mode.
        const int mode = e.code % MODE_DERNIER_PAS;
        if (e.genre != ENR_MOUVEMENT ||
            (mode != MODE_LINEAIRE && mode != MODE_ARC_HORAIRE && mode != MODE_ARC_ANTIHORAIRE) || e.outil < 0)
            continue;
        // The first cutting move only sets the reference. Moves skipped above, such as those
        // without a tool, neither set it nor count as motion.
        if (!reference) {
            for (int i = 0; i < 3; ++i) position[i] = e.valeurs[i];
            reference = true;
        } else if (e.valeurs[0] != position[0] || e.valeurs[1] != position[1] || e.valeurs[2] != position[2]) {
            // Coordinates are compared exactly, and the first difference ends the scan, so
            // function records after it are not replayed.
            return 1;
        }
    }
    return 0;
}

const char* MessageFinRelecture(NoyauAncien& k)
{
    // With 10 records, index 8 is still before the end and index 9 is at the end.
    const bool avantFin = k.etatTrajet.courant.indice + 1 < k.trajet.Nombre();
    const char* texte = TexteMsgMenu(k, MNU_FIN_RELECTURE);
    NotifieMessage(k, MNU_FIN_RELECTURE, TexteMsgMenu(k, avantFin ? MNU_AVANT_FIN_TRAJET : MNU_A_LA_FIN_TRAJET));
    return texte;
}

void InitEcransZB(NoyauAncien& k)
{
    SessionZB& s = Session(k);
    // The multi-screen mode needs option 2 together with option 1 or object kind 9.
    s.modeEcran = (s.options[1] || s.genreObjet == 9) && s.options[2] ? 0 : 1;
    s.affichage = !s.options[1] || s.options[3] == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        if (ZBGrilleTuiles* g = Ecran(k, i)) ZBReinitTuiles(k.zb, g);
    // RafraichitPicture tests this flag and clears it, so the end text is logged once per session
    // start.
    s.imageEnAttente = 1;
    if (k.modeAffichage == 2) k.modeAffichage = 1;
    CurseurAttente(k);
}

int SauvePicture(NoyauAncien& k, int demande)
{
    SessionZB& s = Session(k);
    if (demande) {
        std::string chemin;
        CheminImage(k, chemin, (s.nomImage + ".pic").c_str());
        if (!FichierLisible(chemin.c_str())) {
            SignaleMessageTxt(k, 2, TXT_FILM_ABSENT);
            std::string dossier, choisi;
            DossierImages(k, dossier);
            const int r = ChoisitFichier(k, TexteMsgMenu(k, MNU_FICHIER_FILM), 0, dossier.c_str(),
                                         (s.nomBase + ".pic").c_str(), choisi, "*.pic");
            if (r != 0) return r;
            CheminImage(k, chemin, choisi.c_str());
            // demande now says whether the chosen file exists; 0 skips the block below and falls
            // through to creating a new film.
            demande = FichierLisible(chemin.c_str());
        }
        if (demande) {
            // The name must be set before OuvrePicture, which reads the path from there.
            k.zb.ZBNomFilm = chemin;
            if (OuvrePicture(k) != 0) return MNU_LECTURE_IMPOSSIBLE;
            return ImageEntiere(k, ZB_FILM_PREMIERE, s.listeCourante);
        }
    }
    CheminImage(k, k.zb.ZBNomFilm, (s.nomBase + ".pic").c_str());
    if (ZBFilmCree(k.zb) != 0) return MNU_ECRITURE_IMPOSSIBLE;
    return ImageEntiere(k, ZB_FILM_ENTIERE, 0);
}

int RafraichitPicture(NoyauAncien& k)
{
    SessionZB& s = Session(k);
    if (s.imageEnAttente) {
        std::string journal;
        CheminLog(k, journal);
        // A log that cannot be opened is passed over; the pending flag is cleared all the same.
        if (FILE* f = OuvreFichier(journal.c_str(), "a")) {
            std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_FIN_FILM));
            std::fclose(f);
        }
        s.imageEnAttente = 0;
    }
    return ZBFilmFerme(k.zb, s.listeCourante);
}

int ChoisitListeAffichage(NoyauAncien& k)
{
    SessionZB& s = Session(k);
    const std::vector<EnregistrementTrajet>& t = k.trajet.enregistrements;
    const int i = k.etatTrajet.courant.indice;
    // A cursor outside the path, or a channel not in numerosCanaux, leaves the list unchanged.
    // With channels {1, 3}, a record on channel 3 selects list 1.
    if (i >= 0 && i < int(t.size())) {
        const std::vector<int>& canaux = k.etatTrajet.numerosCanaux;
        const auto c = std::find(canaux.begin(), canaux.end(), int(t[size_t(i)].canal));
        if (c != canaux.end()) s.listeCourante = int(c - canaux.begin());
    }
    if (s.listeCourante != s.listeAffichee) {
        k.etatTrajet.canalCourant = s.listeCourante;
        s.listeAffichee = s.listeCourante;
    }
    return s.listeCourante;
}

int AffichePicture(NoyauAncien& k, int genre)
{
    SessionZB& s = Session(k);
    int r = 0;
    DessineEcransVue(k);
    if (genre == 4 || genre == 8) {
        if (k.zb.ZBFichierImage) r = ImageEntiere(k, genre, s.listeCourante);
        RafraichitVue(k);
    } else {
        const int canal = k.etatTrajet.canalCourant;
        // The current list is lent to canalCourant for this drawing and the previous channel is
        // put back afterwards.
        k.etatTrajet.canalCourant = s.listeCourante;
        DessineTrajet(k, 1, 1);
        k.etatTrajet.canalCourant = canal;
    }
    s.affichagesEnAttente[0] = s.affichagesEnAttente[1] = 0;
    return r;
}

int AvanceDebutSegment(NoyauAncien& k, float* premier, const float* dernier)
{
    float d[3] = {dernier[0] - premier[0], dernier[1] - premier[1], dernier[2] - premier[2]};
    const float n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // This also keeps the division by n below away from zero.
    if (n < 0.001f) return 0;
    // With a tolerance of 0.01 the step is 0.03: from (0,0,0) towards (10,0,0) the first point
    // becomes (0.03,0,0).
    const float pas = 3.0f * k.zb.ZBToleranceOutil;
    for (int i = 0; i < 3; ++i) premier[i] += pas * d[i] / n;
    return 1;
}

int DebutSessionZB(NoyauAncien& k)
{
    SessionZB& s = Session(k);
    std::vector<int> marques;
    for (int i = 1; i < NB_SLOTS_OBJETS; ++i)
        if ((k.slots.objets[i].genre == 4 && k.slots.visibles[1][i] && s.affichage) || s.ecransObjets[i])
            marques.push_back(i);
    if (!marques.empty() || s.modeEcran == 0) {
        marques.insert(marques.begin(), 0);
        for (int i : marques)
            if (CadreEcran(k, i, RequeteEcran{}) != 0) {
                SignaleMessageTxt(k, 3, TXT_ECRANS_IMPOSSIBLES);
                return 1;
            }
        if (s.modeEcran == 0) DessineEcransVue(k);
    }
    s.listesOutils.assign(NB_LISTES_OUTILS + 2, ZBMaillage{});
    s.listeOutil = -1;
    std::copy(s.position, s.position + 6, s.position + 24);
    EnregistrementTrajet courant;
    // PrepareOutilZB reads nothing but the tool of this record. Its result is ignored, so a
    // session without a usable tool still starts and returns 0.
    courant.outil = int16_t(Dec(k).in.outilCourant);
    PrepareOutilZB(k, courant);
    return 0;
}

int PrepareOutilZB(NoyauAncien& k, const EnregistrementTrajet& e)
{
    SessionZB& s = Session(k);
    const int i = e.outil;
    if (i < 0 || i >= k.outils.nombre || i >= NB_LISTES_OUTILS) return 1;
    const float tolerance = k.zb.ZBToleranceOutil;
    const std::vector<ZBPointProfil> profil = ItemsOutil(k, i, tolerance);
    if (profil.empty()) return 1;
    // Covers a call made before DebutSessionZB has sized the lists.
    if (s.listesOutils.size() < NB_LISTES_OUTILS + 2) s.listesOutils.resize(NB_LISTES_OUTILS + 2);
    Profil(s.listesOutils[size_t(i)], profil);
    s.listeOutil = i;
    if (s.secondeListe && FamilleOutil(k, i) == 0)
        Profil(s.listesOutils[NB_LISTES_OUTILS], ItemsAssemblage(k, i, tolerance));
    // Heights start from the first point, not from 0, so a profile lying wholly above 0 keeps its
    // true lowest height. Points (0,2), (5,2), (5,30) give radius 5 and heights 2 to 30.
    s.etendues[0] = 0.0f, s.etendues[1] = profil[0].z, s.etendues[2] = profil[0].z;
    for (const ZBPointProfil& p : profil) {
        s.etendues[0] = std::max(s.etendues[0], p.r);
        s.etendues[1] = std::min(s.etendues[1], p.z), s.etendues[2] = std::max(s.etendues[2], p.z);
    }
    // Two (radius, height) pairs, bottom and top at the largest radius: (5,2) and (5,30) in that
    // example.
    const float corps[4] = {s.etendues[0], s.etendues[1], s.etendues[0], s.etendues[2]};
    ConstruitCylindre(s.corpsOutil, corps, COULEUR_OUTIL, tolerance);
    return 0;
}
