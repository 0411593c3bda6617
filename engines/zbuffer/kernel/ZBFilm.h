#pragma once
// The picture film of a Z-buffer run (".pic"): a colour table and frames, each frame a
// rectangle of the 8-bit screen picture coded row by row in runs (a literal of c bytes after
// the count c > 0, or one byte repeated -c times). Several films may follow one another in a
// file; a file written in the other byte order is read with every 32- and 16-bit field
// reversed. The readers check every length and count against the file: a truncated or lying
// film is refused (kernel message 183) and nothing is read past the file or a picture.
#include <cstdint>
#include <vector>

struct ZBEtatNoyau;
struct ZBImage;

// Record kinds.
enum {
    ZB_FILM_COULEURS = 0,
    ZB_FILM_PREMIERE = 1,
    ZB_FILM_CHANGEMENT_OUTIL = 4,
    ZB_FILM_ENTIERE = 255,
    ZB_FILM_PARTIELLE = 256,
    ZB_FILM_DERNIERE = 512
};
constexpr int32_t ZB_FILM_MAGIQUE = 2196;

// Writer. Creates the film named by the kernel's film name, with its magic and colour table
// (the shaded colours and ten more); 0, or 1 on failure. With ajoute, the film begins after
// those already in the file.
int ZBFilmCree(ZBEtatNoyau& k, bool ajoute = false);
// Appends a frame of that rectangle of the picture to the open film; 0 or 1.
int ZBEcritImageCompressee(ZBEtatNoyau& k, int genre, int numero, int x0, int y0, int largeur, int hauteur,
                           const ZBImage* image);
// The whole screen picture as the last frame, and the film closed; 0 or 1.
int ZBFilmFerme(ZBEtatNoyau& k, int numero);

// Readers of the film named by the kernel's film name; each opens, reads and closes it.
// The colour table installed in the display palette: 0; 1 no film; -2 a table of no or too
// many colours; -1 an unreadable or damaged file.
int ZBFilmLitEntete(ZBEtatNoyau& k);
// The first frame numbered above `apres` of that kind (or the last frame), alone on the
// cleared picture: its number; -1 when none or on failure; 1 when the file is no film.
int ZBFilmPremiere(ZBEtatNoyau& k, int apres, ZBImage* image, int genre);
// The film as it stands at frame `numero` on the picture; the number of the frame shown, -1.
int ZBFilmVa(ZBEtatNoyau& k, int numero, ZBImage* image, int drapeau);
// The frames of the next number after `apres` applied onto the picture; their number, -1 at
// the end or on failure.
int ZBFilmSuivante(ZBEtatNoyau& k, int apres, ZBImage* image);
// The numbers of the film's frames in file order, each once; false when it cannot be read.
bool ZBFilmNumeros(ZBEtatNoyau& k, std::vector<int>& numeros);
// The size of the film's pictures, its first frame's; false when it cannot be read.
bool ZBFilmTaille(ZBEtatNoyau& k, int& largeur, int& hauteur);
// Rebuilds the film index of every display entry from the palette index.
void ZBFilmIndexInverse(ZBEtatNoyau& k);
