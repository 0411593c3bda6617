/*
 * Writes pictures to a film file as run-length coded frames and replays such files. ZBFilmCree
 * writes the magic and a colour table, ZBEcritImageCompressee then adds frames, and ZBFilmFerme
 * ends the film with the screen picture. A reading call loads the whole file through LitFilm,
 * where Analyse checks the records; InstalleCouleurs and Decode rely on that check and must not
 * run before it. No file position is kept between reading calls, but the palette maps and the film
 * rectangle in ZBEtatNoyau carry over. ZBIndexFilm turns display pixels into film colours,
 * ZBIndexPalette turns them back.
 */
#include "engines/zbuffer/kernel/ZBFilm.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Inside a literal, a repeat costs 3 bytes plus 2 for the count of the literal that resumes after
// it: 5 bytes against the 6 pixels it replaces. A run of 5 would gain nothing.
constexpr int LONGUEUR_RUN = 6;    // a run of 6 equal pixels or more is a repeat
constexpr int MAX_LITTERAL = 4984; // the longest row
// Frame number given to the position past the last record, so that a search for a higher number
// stops there.
constexpr int TRES_GRAND = 0x7FFFFFFF;

// Both the size of the colour table written to a new film and the largest table InstalleCouleurs
// accepts.
int NombreCouleursFilm() { return ZB_NB_COULEURS_OMBREES + 10; }

// Values go out in the machine's own byte order; a reader finds that order from the magic.
bool Ecrit32(FILE* f, int32_t v) { return std::fwrite(&v, 4, 1, f) == 1; }
bool Ecrit16(FILE* f, int16_t v) { return std::fwrite(&v, 2, 1, f) == 1; }

// One item of a coded row.
struct Item {
    int debut;  // first pixel in the row
    int nombre; // pixels
    bool repetition;
};

// The items of a row of film indices.
void CodeLigne(const uint8_t* ligne, int largeur, std::vector<Item>& items)
{
    // Runs shorter than LONGUEUR_RUN join the pending literal. The row 1 2 3 3 3 3 3 3 3 gives a
    // literal of 2 pixels from 0, then a repeat of 7 from 2. The items cover the row in order
    // without gaps, which the decoder needs because the file stores no pixel positions.
    items.clear();
    int litteral = -1; // start of the pending literal
    for (int x = 0; x < largeur;) {
        int run = 1;
        while (x + run < largeur && ligne[x + run] == ligne[x]) ++run;
        if (run >= LONGUEUR_RUN) {
            if (litteral >= 0) items.push_back({litteral, x - litteral, false});
            litteral = -1;
            // A repeat's count is an int16: longer runs are split.
            for (int reste = run, debut = x; reste > 0;) {
                const int n = std::min(reste, 32767);
                items.push_back({debut, n, true});
                debut += n;
                reste -= n;
            }
            x += run;
            continue;
        }
        if (litteral < 0) litteral = x;
        x += run;
        if (x - litteral >= MAX_LITTERAL) {
            items.push_back({litteral, x - litteral, false});
            litteral = -1;
        }
    }
    if (litteral >= 0) items.push_back({litteral, largeur - litteral, false});
}

// A film file read whole. Films of either byte order may follow one another in one file, so
// each record keeps the order of its film and a reader is set to it before reading the record.
class LectureFilm {
public:
    bool Ouvre(const std::string& chemin)
    {
        FILE* f = OuvreFichier(chemin.c_str(), "rb");
        if (!f) return false;
        std::vector<uint8_t> octets;
        uint8_t bloc[65536];
        for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) octets.insert(octets.end(), bloc, bloc + n);
        std::fclose(f);
        m_octets.swap(octets);
        return true;
    }
    size_t Taille() const { return m_octets.size(); }
    // Subtracting from the size, rather than adding p and n, keeps a huge n from wrapping round
    // and passing.
    bool Lisible(size_t p, size_t n) const { return p <= m_octets.size() && n <= m_octets.size() - p; }
    int32_t I32(size_t p) const
    {
        // Copied byte by byte because literals of odd length leave later values unaligned. The
        // caller must have checked the range with Lisible or through Analyse.
        uint8_t b[4];
        std::memcpy(b, &m_octets[p], 4);
        if (m_bInverse) std::reverse(b, b + 4);
        int32_t v;
        std::memcpy(&v, b, 4);
        return v;
    }
    int16_t I16(size_t p) const
    {
        uint8_t b[2];
        std::memcpy(b, &m_octets[p], 2);
        if (m_bInverse) std::swap(b[0], b[1]);
        int16_t v;
        std::memcpy(&v, b, 2);
        return v;
    }
    uint8_t U8(size_t p) const { return m_octets[p]; }
    bool Inverse() const { return m_bInverse; }
    void Ordre(bool inverse) { m_bInverse = inverse; }
    // The magic at p, in either byte order (the order is then that of the file).
    bool Magique(size_t p)
    {
        if (!Lisible(p, 4)) return false;
        // The native order is tried first. On success the order found stays set for the reads that
        // follow; on failure it returns to native.
        m_bInverse = false;
        if (I32(p) == ZB_FILM_MAGIQUE) return true;
        m_bInverse = true;
        if (I32(p) == ZB_FILM_MAGIQUE) return true;
        m_bInverse = false;
        return false;
    }

private:
    std::vector<uint8_t> m_octets;
    bool m_bInverse = false;
};

struct Enregistrement {
    size_t donnees;   // the payload's offset
    int32_t longueur; // the payload's length
    int32_t genre;
    int32_t numero;
    bool inverse; // the byte order of its film
};

// Every record of every film of the file, each checked: a colour table's count against its
// length, a frame's rows and items against its rectangle and length. 0, 1 no film, -1 damaged.
int Analyse(LectureFilm& film, std::vector<Enregistrement>& enregistrements)
{
    enregistrements.clear();
    if (!film.Magique(0)) return 1;
    size_t p = 4;
    bool table = true; // a colour table is expected next
    while (p < film.Taille()) {
        if (!film.Lisible(p, 12)) return -1;
        const int32_t longueur = film.I32(p);
        if (longueur < 8 || !film.Lisible(p + 4, size_t(longueur))) return -1;
        // The stored length also counts the genre and the number, 8 bytes that are not payload: a
        // stored 31 leaves a payload of 23, starting 12 bytes after p.
        Enregistrement e{p + 12, longueur - 8, film.I32(p + 4), film.I32(p + 8), film.Inverse()};
        // A file that does not begin with a colour table is no film; a film that lacks one
        // further on is damaged.
        if (table != (e.genre == ZB_FILM_COULEURS)) return p == 4 ? 1 : -1;
        if (e.genre == ZB_FILM_COULEURS) {
            if (e.longueur < 4) return -1;
            const int32_t nombre = film.I32(e.donnees);
            // The product is taken in 64 bits so that a huge count cannot wrap round to a matching
            // length.
            if (nombre < 0 || int64_t(nombre) * 12 + 4 != e.longueur) return -1;
        } else {
            if (e.longueur < 16) return -1;
            const int32_t x0 = film.I32(e.donnees), y0 = film.I32(e.donnees + 4);
            const int32_t largeur = film.I32(e.donnees + 8), hauteur = film.I32(e.donnees + 12);
            // Keeps the right and lower edges within an int, since Decode adds them without
            // widening.
            if (largeur < 0 || hauteur < 0 || int64_t(x0) + largeur > INT32_MAX || int64_t(y0) + hauteur > INT32_MAX)
                return -1;
            size_t q = e.donnees + 16;
            const size_t fin = e.donnees + size_t(e.longueur);
            // An empty rectangle holds no rows, however many it claims.
            for (int32_t y = 0; largeur > 0 && y < hauteur; ++y)
                for (int32_t couvert = 0; couvert < largeur;) {
                    if (q + 2 > fin) return -1;
                    const int c = film.I16(q);
                    q += 2;
                    // A count of 0 would never advance the row. An item may not run past the row's
                    // end either: with 10 pixels wanted and 8 covered, 2 and -2 pass while 3 and
                    // -3 are refused.
                    if (c == 0 || (c > 0 && (c > MAX_LITTERAL || c > largeur - couvert)) ||
                        (c < 0 && -c > largeur - couvert))
                        return -1;
                    const size_t octets = c > 0 ? size_t(c) : 1;
                    if (q + octets > fin) return -1;
                    q += octets;
                    couvert += c > 0 ? c : -c;
                }
            // Bytes left over after the last row count as damage, just as missing ones do.
            if (q != fin) return -1;
        }
        enregistrements.push_back(e);
        p = e.donnees + size_t(e.longueur);
        table = false;
        // A further film may follow the last frame of one.
        if (e.genre == ZB_FILM_DERNIERE && p < film.Taille()) {
            // Tells whether a magic stands at p. The byte order it reveals is held by the reader
            // and copied into the records that follow.
            const bool inverse = film.Magique(p);
            if (!inverse) return -1;
            p += 4;
            table = true;
        }
    }
    // A file holding the magic alone gets here without a record and counts as damaged.
    return enregistrements.empty() || enregistrements.front().genre != ZB_FILM_COULEURS ? -1 : 0;
}

// Installs a colour table of the file: film colour i becomes the display entry after the
// palette's first free one. 0, or -2 for a table of no or too many colours.
int InstalleCouleurs(ZBEtatNoyau& k, LectureFilm& film, const Enregistrement& e)
{
    film.Ordre(e.inverse);
    const int nombre = film.I32(e.donnees);
    if (ZB_NB_COULEURS_OMBREES <= 0 || nombre <= 0 || nombre > NombreCouleursFilm()) return -2;
    const int premiere = std::clamp(k.ZBPremiereEntreeLibre, 0, 255);
    for (int i = 0; i < nombre; ++i) {
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            const int v = film.I32(e.donnees + 4 + size_t(12 * i + 4 * c));
            // A component above 255 is taken as a 16-bit value and keeps its high byte: 65280
            // becomes 255, while 200 stays 200.
            rgb[c] = (v > 255 ? v >> 8 : v) & 0xFF;
        }
        // With a first free entry of 20, film colour 3 takes entry 23. Colours that would pass 255
        // all share entry 255.
        const int entree = std::min(255, premiere + i);
        k.ZBPaletteAffichage[entree] = PALETTEENTRY{uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]), 0};
        // RGBQUAD holds blue first, PALETTEENTRY red first, hence the two orders.
        k.ZBTableCouleurs[entree] = RGBQUAD{uint8_t(rgb[2]), uint8_t(rgb[1]), uint8_t(rgb[0]), 0};
        k.ZBIndexPalette[i] = entree;
        k.ZBIndexFilm[entree] = i;
    }
    return 0;
}

void Efface(const ZBEtatNoyau& k, ZBImage* image)
{
    if (!image || !image->pixels) return;
    std::memset(image->pixels, ZBIndexCouleur(k, k.ZBCouleurFond) & 0xFF,
                size_t(image->octetsLigne) * size_t(image->hauteur));
}

// Decodes a checked frame onto the picture (the visible part of its rectangle).
void Decode(ZBEtatNoyau& k, LectureFilm& film, const Enregistrement& e, ZBImage* image)
{
    if (!image || !image->pixels) return;
    film.Ordre(e.inverse);
    const int x0 = film.I32(e.donnees), y0 = film.I32(e.donnees + 4);
    const int largeur = film.I32(e.donnees + 8), hauteur = film.I32(e.donnees + 12);
    // A frame wholly to the right of or below the picture leaves the film rectangle unchanged too.
    if (largeur == 0 || hauteur == 0 || x0 >= image->largeur || y0 >= image->hauteur) return;
    size_t q = e.donnees + 16;
    for (int y = y0; y < y0 + hauteur; ++y) {
        // Rows outside the picture are still walked with a null target, because the start of the
        // next row is known only once this row's items have been read.
        uint8_t* ligne =
            y >= 0 && y < image->hauteur ? image->pixels + size_t(y) * size_t(image->octetsLigne) : nullptr;
        for (int couvert = 0; couvert < largeur;) {
            const int c = film.I16(q);
            q += 2;
            const int n = c > 0 ? c : -c;
            for (int i = 0; i < n; ++i) {
                const int x = x0 + couvert + i;
                const uint8_t v = film.U8(c > 0 ? q + size_t(i) : q);
                if (ligne && x >= 0 && x < image->largeur) ligne[x] = uint8_t(k.ZBIndexPalette[v] & 0xFF);
            }
            q += c > 0 ? size_t(c) : 1;
            couvert += n;
        }
    }
    int* r = k.ZBRectangleFilm;
    // The rectangle grows to hold each frame drawn and is not clipped to the picture. It is never
    // reset here, so it gathers frames over several calls.
    r[0] = std::min(r[0], x0);
    r[1] = std::min(r[1], y0);
    r[2] = std::max(r[2], x0 + largeur);
    r[3] = std::max(r[3], y0 + hauteur);
}

// The film read and checked; its records, or a result for the caller.
int LitFilm(ZBEtatNoyau& k, LectureFilm& film, std::vector<Enregistrement>& enregistrements)
{
    // A file that cannot be opened or is damaged gives -1 and goes through ZBEchec; one that is no
    // film gives 1 without it.
    if (!film.Ouvre(k.ZBNomFilm)) {
        ZBEchec(k, 757, "ZBFilm");
        return -1;
    }
    const int r = Analyse(film, enregistrements);
    if (r < 0) ZBEchec(k, 183, "ZBFilm");
    return r;
}

} // namespace

int ZBFilmCree(ZBEtatNoyau& k, bool ajoute)
{
    if (k.ZBFichierImage) std::fclose(k.ZBFichierImage);
    // Appending puts a new magic and colour table behind what the file holds. Analyse accepts them
    // there only straight after a ZB_FILM_DERNIERE frame.
    k.ZBFichierImage = OuvreFichier(k.ZBNomFilm.c_str(), ajoute ? "ab" : "wb");
    if (!k.ZBFichierImage) {
        ZBEchec(k, 756, "ZBFilmCree");
        return 1;
    }
    const int nombre = NombreCouleursFilm();
    // The record length covers genre, number and count, 12 bytes, plus 12 per colour: 42 colours
    // would give 516.
    bool ok = Ecrit32(k.ZBFichierImage, ZB_FILM_MAGIQUE) && Ecrit32(k.ZBFichierImage, 12 * nombre + 12) &&
              Ecrit32(k.ZBFichierImage, ZB_FILM_COULEURS) && Ecrit32(k.ZBFichierImage, 0) &&
              Ecrit32(k.ZBFichierImage, nombre);
    for (int i = 0; ok && i < nombre; ++i) {
        const PALETTEENTRY& c = k.ZBPaletteAffichage[k.ZBIndexPalette[i] & 0xFF];
        ok = Ecrit32(k.ZBFichierImage, c.peRed) && Ecrit32(k.ZBFichierImage, c.peGreen) &&
             Ecrit32(k.ZBFichierImage, c.peBlue);
    }
    if (ok) return 0;
    ZBEchec(k, 659, "ZBFilmCree");
    return 1;
}

int ZBEcritImageCompressee(ZBEtatNoyau& k, int genre, int numero, int x0, int y0, int largeur, int hauteur,
                           const ZBImage* image)
{
    FILE* f = k.ZBFichierImage;
    if (!f) {
        ZBEchec(k, 861, "ZBEcritImageCompressee");
        return 1;
    }
    if (!image || !image->pixels) {
        ZBEchec(k, 862, "ZBEcritImageCompressee");
        return 1;
    }
    // The rectangle kept inside the picture.
    x0 = std::clamp(x0, 0, image->largeur);
    y0 = std::clamp(y0, 0, image->hauteur);
    // The origin is clamped first, so the room left is not negative. In a picture 640 wide, x0 600
    // and width 100 leave a width of 40.
    largeur = std::clamp(largeur, 0, image->largeur - x0);
    hauteur = std::clamp(hauteur, 0, image->hauteur - y0);
    std::vector<std::vector<Item>> lignes(static_cast<size_t>(hauteur));
    std::vector<uint8_t> film(static_cast<size_t>(largeur));
    std::vector<std::vector<uint8_t>> valeurs(static_cast<size_t>(hauteur));
    // The length precedes the rows in the file, so all rows are coded before anything is written.
    // It starts at 24 for genre, number and the four rectangle values. One row with a literal of 2
    // and a repeat of 8 adds 4 and 3, giving 31.
    int64_t taille = 24;
    for (int y = 0; y < hauteur; ++y) {
        const uint8_t* ligne = image->pixels + size_t(y0 + y) * size_t(image->octetsLigne) + size_t(x0);
        for (int x = 0; x < largeur; ++x) film[size_t(x)] = uint8_t(k.ZBIndexFilm[ligne[x]] & 0xFF);
        valeurs[size_t(y)] = film;
        CodeLigne(film.data(), largeur, lignes[size_t(y)]);
        for (const Item& i : lignes[size_t(y)]) taille += i.repetition ? 3 : 2 + i.nombre;
    }
    bool ok = Ecrit32(f, int32_t(taille)) && Ecrit32(f, genre) && Ecrit32(f, numero) && Ecrit32(f, x0) &&
              Ecrit32(f, y0) && Ecrit32(f, largeur) && Ecrit32(f, hauteur);
    for (int y = 0; ok && y < hauteur; ++y)
        for (const Item& i : lignes[size_t(y)]) {
            const uint8_t* v = valeurs[size_t(y)].data() + i.debut;
            // The sign of the count tells the kinds apart: negative for a repeat, followed by one
            // pixel value, positive for a literal, followed by all its pixels.
            ok = i.repetition
                     ? Ecrit16(f, int16_t(-i.nombre)) && std::fwrite(v, 1, 1, f) == 1
                     : Ecrit16(f, int16_t(i.nombre)) && std::fwrite(v, 1, size_t(i.nombre), f) == size_t(i.nombre);
            if (!ok) break;
        }
    if (ok) return 0;
    ZBEchec(k, 863, "ZBEcritImageCompressee");
    return 1;
}

int ZBFilmFerme(ZBEtatNoyau& k, int numero)
{
    if (!k.ZBFichierImage) return 1;
    int r = 0;
    if (k.ZBImageEcran)
        r = ZBEcritImageCompressee(k, ZB_FILM_DERNIERE, numero, 0, 0, k.ZBImageEcran->largeur, k.ZBImageEcran->hauteur,
                                   k.ZBImageEcran);
    // Buffered data may reach the disk only now, so a failed close counts as a failed film even
    // when the writes succeeded.
    if (std::fclose(k.ZBFichierImage) != 0) {
        ZBEchec(k, 864, "ZBFilmFerme");
        r = 1;
    }
    // The stream is gone even after a failed fclose, so the pointer is cleared in both cases.
    k.ZBFichierImage = nullptr;
    return r;
}

int ZBFilmLitEntete(ZBEtatNoyau& k)
{
    LectureFilm film;
    std::vector<Enregistrement> enregistrements;
    const int r = LitFilm(k, film, enregistrements);
    if (r != 0) return r;
    const int couleurs = InstalleCouleurs(k, film, enregistrements.front());
    // The maps are rebuilt only after a table was installed; a refused one returns -2 and leaves
    // them alone.
    if (couleurs == 0) ZBFilmIndexInverse(k);
    return couleurs;
}

// When several film colours share a display entry, the lowest one wins, whereas InstalleCouleurs
// leaves the last. Display entries that no film colour uses keep their earlier value.
void ZBFilmIndexInverse(ZBEtatNoyau& k)
{
    const int nombre = NombreCouleursFilm();
    for (int j = 0; j < 256; ++j)
        for (int i = 0; i < nombre && i < 256; ++i)
            if ((k.ZBIndexPalette[i] & 0xFF) == j) {
                k.ZBIndexFilm[j] = i;
                break;
            }
}

// Draws a single frame on a cleared picture: the first numbered above apres that has the wanted
// genre or ends a film. Frames before it are not replayed. When none fits, the picture stays as it
// was.
int ZBFilmPremiere(ZBEtatNoyau& k, int apres, ZBImage* image, int genre)
{
    LectureFilm film;
    std::vector<Enregistrement> e;
    const int r = LitFilm(k, film, e);
    if (r != 0) return r > 0 ? 1 : -1;
    InstalleCouleurs(k, film, e.front());
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i].genre == ZB_FILM_COULEURS) {
            InstalleCouleurs(k, film, e[i]);
            continue;
        }
        if (e[i].numero <= apres || (e[i].genre != genre && e[i].genre != ZB_FILM_DERNIERE)) continue;
        // With no frame asked for, the end of a film followed by another leads into that one.
        if (apres == -1 && e[i].genre == ZB_FILM_DERNIERE && i + 1 < e.size()) continue;
        Efface(k, image);
        Decode(k, film, e[i], image);
        return e[i].numero;
    }
    return -1;
}

// Rebuilds the picture at a frame number by replaying from the last whole frame before it. With
// whole frames 0 and 5 and partial frames 1, 2, 6 and 7, going to 7 draws 5, 6 and 7. If the
// number is absent, the next higher one is the target. Past the end, the frames from the starting
// one on are drawn and the result is -1.
int ZBFilmVa(ZBEtatNoyau& k, int numero, ZBImage* image, int drapeau)
{
    LectureFilm film;
    std::vector<Enregistrement> e;
    if (LitFilm(k, film, e) != 0) return -1;
    InstalleCouleurs(k, film, e.front());
    // The last whole frame before the target.
    size_t depart = 1;
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i].genre == ZB_FILM_COULEURS) {
            InstalleCouleurs(k, film, e[i]);
            continue;
        }
        // The search ends at the first number reaching the target, so frames are expected in
        // rising order.
        if (e[i].numero >= numero) break;
        if (e[i].genre != ZB_FILM_PARTIELLE) depart = i;
    }
    Efface(k, image);
    int resultat = -1;
    for (size_t i = depart; i <= e.size(); ++i) {
        const int n = i < e.size() ? e[i].numero : TRES_GRAND;
        // The first loop has already installed the tables that come before the target.
        if (i < e.size() && e[i].genre == ZB_FILM_COULEURS) continue;
        if (n < numero) {
            Decode(k, film, e[i], image);
            continue;
        }
        // A nonzero drapeau stops just short of the target, leaving the picture as it was before
        // that frame, yet the target's number is still returned. Number 0 is drawn regardless.
        if (i < e.size() && (drapeau == 0 || numero == 0)) Decode(k, film, e[i], image);
        resultat = i < e.size() ? n : -1;
        break;
    }
    return resultat;
}

bool ZBFilmNumeros(ZBEtatNoyau& k, std::vector<int>& numeros)
{
    numeros.clear();
    LectureFilm film;
    std::vector<Enregistrement> e;
    if (LitFilm(k, film, e) != 0) return false;
    // Frames in a row with the same number are listed once: 1, 2, 2, 3 gives 1, 2, 3.
    for (size_t i = 1; i < e.size(); ++i)
        if (e[i].genre != ZB_FILM_COULEURS && (numeros.empty() || numeros.back() != e[i].numero))
            numeros.push_back(e[i].numero);
    return true;
}

bool ZBFilmTaille(ZBEtatNoyau& k, int& largeur, int& hauteur)
{
    LectureFilm film;
    std::vector<Enregistrement> e;
    if (LitFilm(k, film, e) != 0) return false;
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i].genre == ZB_FILM_COULEURS) continue;
        // The size comes from the first frame's own rectangle, read in the byte order of its film.
        film.Ordre(e[i].inverse);
        largeur = film.I32(e[i].donnees + 8);
        hauteur = film.I32(e[i].donnees + 12);
        return largeur > 0 && hauteur > 0;
    }
    return false;
}

// Advances the picture by one frame number without clearing it. Frames numbered apres are drawn
// again, then all consecutive frames sharing the next number. With frames 4, 5, 5, 6 and apres 4,
// it draws 4, 5 and 5, then returns 5 on meeting 6. When nothing follows apres, the result is -1.
int ZBFilmSuivante(ZBEtatNoyau& k, int apres, ZBImage* image)
{
    LectureFilm film;
    std::vector<Enregistrement> e;
    if (LitFilm(k, film, e) != 0) return -1;
    InstalleCouleurs(k, film, e.front());
    size_t i = 1;
    for (; i < e.size(); ++i) {
        if (e[i].genre == ZB_FILM_COULEURS) {
            InstalleCouleurs(k, film, e[i]);
            continue;
        }
        if (e[i].numero >= apres) break;
    }
    int courant = apres;
    for (; i <= e.size(); ++i) {
        if (i < e.size() && e[i].genre == ZB_FILM_COULEURS) {
            InstalleCouleurs(k, film, e[i]);
            continue;
        }
        const int n = i < e.size() ? e[i].numero : TRES_GRAND;
        // Tested before decoding, so the first frame of the following number is not drawn.
        if (courant > apres && courant != n) return courant;
        if (i == e.size()) return courant > apres ? courant : -1;
        Decode(k, film, e[i], image);
        courant = n;
    }
    return courant > apres ? courant : -1;
}
