/*
 * Encodes decoded entities as big-endian words and writes them to the descriptor held in the
 * SessionCatia record. An entity writer sends its integer head through Tete and its coordinates
 * through EcritReels, and both end in Ecrit, so one record may take several writes. CreeSortie has
 * to come first: with no output open, the writers do nothing. A failed write raises echecEcriture,
 * which stays up until the next CreeSortie and makes FermeSortie drop the file.
 */
#include "apps/CATIAOVN/EcrivainCatia.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "platform/win32/RetraitSurSignal.h"
#include "platform/win32/WinFile.h"

namespace {

void Ecrit(SessionCatia& s, const std::vector<unsigned char>& octets)
{
    if (s.OutFile < 0 || octets.empty()) return;
    size_t fait = 0;
    while (fait < octets.size()) {
        // A write may take fewer bytes than asked: if 8 of 12 go out, the next turn sends the last
        // 4. An interrupted call is simply repeated.
        const ssize_t n = ::write(s.OutFile, octets.data() + fait, octets.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure as well, since retrying without progress could loop for ever.
        if (n <= 0) {
            s.echecEcriture = true;
            return;
        }
        fait += size_t(n);
    }
}

void Mot(std::vector<unsigned char>& o, uint32_t v)
{
    // Shifting from the high byte down fixes the order whatever the host's own: 0x5600 gives 00 00
    // 56 00.
    for (int s = 24; s >= 0; s -= 8) o.push_back(static_cast<unsigned char>(v >> s));
}

void Reel(std::vector<unsigned char>& o, double d)
{
    const float f = static_cast<float>(d);
    uint32_t v;
    // Copies the bits of the single rather than converting its value: 1.0 becomes 0x3F800000 and
    // goes out as 3F 80 00 00.
    std::memcpy(&v, &f, 4);
    Mot(o, v);
}

void Tete(SessionCatia& s, std::initializer_list<int32_t> mots)
{
    std::vector<unsigned char> o;
    for (int32_t m : mots) Mot(o, uint32_t(m));
    Ecrit(s, o);
}

} // namespace

bool VarianteRecente()
{
    const char* v = std::getenv("XHMVER");
    return v && std::strcmp(v, "2000") == 0;
}

bool SortieExiste(const std::string& chemin)
{
    struct stat etat;
    // A folder or a device does not count as a file to be replaced.
    return WinStat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

bool CreeSortie(SessionCatia& s, const std::string& chemin)
{
    // Has to precede the reset below: closing a previous output reads echecEcriture, and a file
    // written short would otherwise be kept as whole.
    FermeSortie(s);
    s.echecEcriture = false;
    // A model file beside the output (a device or the standard output is written where it
    // is), written through its descriptor; a stop by a signal removes it.
    RetireTemporairesSurSignal();
    if (!s.sortie.OuvreSortie(chemin.c_str())) return false;
    // Records go through the descriptor, not the stream, so the stream must hold no bytes of its
    // own.
    std::setvbuf(s.sortie.GetFlux(), nullptr, _IONBF, 0);
    s.OutFile = s.sortie.GetDescripteur();
    return s.OutFile >= 0;
}

void FermeSortie(SessionCatia& s, bool garde)
{
    if (s.OutFile < 0) return;
    // Cleared first, so that a second close does nothing.
    s.OutFile = -1;
    // Asking to keep the file is not enough: after a failed write it is dropped all the same.
    if (garde && !s.echecEcriture) {
        if (!s.sortie.Termine()) s.echecEcriture = true;
    } else {
        s.sortie.Abandonne();
    }
}

bool EcritureEchouee(SessionCatia& s) { return s.echecEcriture; }

void EcritMots(SessionCatia& s, const int32_t* mots, int nombre)
{
    std::vector<unsigned char> o;
    for (int i = 0; i < nombre; ++i) Mot(o, uint32_t(mots[i]));
    Ecrit(s, o);
}

void EcritReels(SessionCatia& s, const double* valeurs, int nombre)
{
    std::vector<unsigned char> o;
    for (int i = 0; i < nombre; ++i) Reel(o, valeurs[i]);
    Ecrit(s, o);
}

void EcritEntete(SessionCatia& s) { Tete(s, {0x5600, 0x6810}); }

void write_point(SessionCatia& s, int couche, const double p[3])
{
    Tete(s, {1, couche});
    EcritReels(s, p, 3);
}

void write_line(SessionCatia& s, int couche, const double p[6])
{
    Tete(s, {2, couche});
    EcritReels(s, p, 6);
}

void write_conic(SessionCatia& s, int couche, const double c[3], const double a[3], const double b[3], double t0,
                 double t1)
{
    Tete(s, {8, couche});
    EcritReels(s, c, 3);
    EcritReels(s, a, 3);
    EcritReels(s, b, 3);
    const double t[2] = {t0, t1};
    EcritReels(s, t, 2);
}

void write_cpole(SessionCatia& s, int couche, const pole_arc& arc)
{
    // The newer variant puts one more word in front. An arc of 4 poles takes 3 + 2 + 12 = 17
    // words, or 18 in that variant.
    if (VarianteRecente()) Tete(s, {2});
    Tete(s, {16, couche, arc.n});
    const double t[2] = {arc.t0, arc.t1};
    EcritReels(s, t, 2);
    EcritReels(s, &arc.poles[0][0], 3 * arc.n);
}

void write_spole(SessionCatia& s, int couche, const pole_patch& patch, bool composite)
{
    // A composite patch goes without its code and layer. In both forms nb comes before na.
    if (composite)
        Tete(s, {patch.nb, patch.na});
    else
        Tete(s, {32, couche, patch.nb, patch.na});
    EcritReels(s, patch.boite, 4);
    // Written row by row because a row in memory has room for kPolesMax poles, of which the first
    // na are used; one run over the array would include the unused places.
    for (int j = 0; j < patch.nb; ++j) EcritReels(s, &patch.poles[j][0][0], 3 * patch.na);
}

void write_plan(SessionCatia& s, int couche, const double o[3], const double u[3], const double v[3])
{
    Tete(s, {VarianteRecente() ? 0x4350 : 0x4300, couche});
    EcritReels(s, o, 3);
    EcritReels(s, u, 3);
    EcritReels(s, v, 3);
}

void write_ncpl(SessionCatia& s, int nombre) { Tete(s, {128, nombre}); }

void write_cpl(SessionCatia& s, const axis_record& axes)
{
    std::vector<unsigned char> o;
    Mot(o, 64);
    // Four bytes of code and a fixed field of 20 for the name. A longer name is cut to 20 bytes,
    // with no ending zero. With the 12 reals the record takes 72 bytes.
    o.resize(24);
    std::memcpy(o.data() + 4, axes.nom, 20);
    Ecrit(s, o);
    EcritReels(s, &axes.m[0][0], 12);
}

void write_cpl_defaut(SessionCatia& s)
{
    axis_record a;
    std::strcpy(a.nom, "defaut");
    // The other terms are already zero from axis_record, which leaves the identity with a zero
    // fourth column.
    a.m[0][0] = a.m[1][1] = a.m[2][2] = 1.0;
    write_cpl(s, a);
}

void write_nspline(SessionCatia& s, int couche, int premier, int nbNoeuds, const double* noeuds, int nbPoles,
                   const double* poles, const double intervalle[2])
{
    Tete(s, {1024, couche, premier, nbNoeuds, nbPoles});
    EcritReels(s, intervalle, 2);
    EcritReels(s, noeuds, nbNoeuds);
    // Four reals a pole, against three in write_cpole.
    EcritReels(s, poles, 4 * nbPoles);
}

void write_nsurf(SessionCatia& s, int couche, int genre, int a, int b, int nbNoeudsU, const double* noeudsU,
                 int nbNoeudsV, const double* noeudsV, int polesU, int polesV, const double* poles)
{
    // The variant matters only when genre is not 1.
    const int code = genre == 1 ? 2048 : (VarianteRecente() ? 0x4850 : 0x4800);
    Tete(s, {code, couche, a, b, nbNoeudsU, nbNoeudsV, polesU, polesV});
    EcritReels(s, noeudsU, nbNoeudsU);
    EcritReels(s, noeudsV, nbNoeudsV);
    EcritReels(s, poles, 4 * polesU * polesV);
}

// Gives -1 when no output is open, a position that ReecritMot ignores.
long PositionSortie(SessionCatia& s) { return s.OutFile < 0 ? -1 : long(::lseek(s.OutFile, 0, SEEK_CUR)); }

void ReecritMot(SessionCatia& s, long position, int32_t mot)
{
    if (s.OutFile < 0 || position < 0) return;
    // The current end of the writing is remembered and restored below; otherwise the next record
    // would overwrite what follows the rewritten word.
    const off_t ici = ::lseek(s.OutFile, 0, SEEK_CUR);
    if (::lseek(s.OutFile, position, SEEK_SET) < 0) {
        s.echecEcriture = true;
        return;
    }
    Tete(s, {mot});
    if (::lseek(s.OutFile, ici, SEEK_SET) < 0) s.echecEcriture = true;
}
