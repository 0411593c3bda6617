#include "apps/CATIAOVN/EcrivainCatia.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/win32/WinFile.h"

int OutFile = -1;

namespace {

bool g_echec = false;

void Ecrit(const std::vector<unsigned char>& octets)
{
    if (OutFile < 0 || octets.empty()) return;
    size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(OutFile, octets.data() + fait, octets.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            g_echec = true;
            return;
        }
        fait += size_t(n);
    }
}

void Mot(std::vector<unsigned char>& o, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) o.push_back(static_cast<unsigned char>(v >> s));
}

void Reel(std::vector<unsigned char>& o, double d)
{
    const float f = static_cast<float>(d);
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Mot(o, v);
}

void Tete(std::initializer_list<int32_t> mots)
{
    std::vector<unsigned char> o;
    for (int32_t m : mots) Mot(o, uint32_t(m));
    Ecrit(o);
}

} // namespace

bool VarianteRecente()
{
    const char* v = std::getenv("XHMVER");
    return v && std::strcmp(v, "2000") == 0;
}

bool CreeSortie(const std::string& chemin)
{
    FermeSortie();
    g_echec = false;
    const CString hote = CheminHote(chemin.c_str());
    OutFile = hote.IsEmpty() ? -1 : ::open(hote, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0777);
    return OutFile >= 0;
}

void FermeSortie()
{
    if (OutFile >= 0 && ::close(OutFile) != 0) g_echec = true;
    OutFile = -1;
}

bool EcritureEchouee() { return g_echec; }

void EcritMots(const int32_t* mots, int nombre)
{
    std::vector<unsigned char> o;
    for (int i = 0; i < nombre; ++i) Mot(o, uint32_t(mots[i]));
    Ecrit(o);
}

void EcritReels(const double* valeurs, int nombre)
{
    std::vector<unsigned char> o;
    for (int i = 0; i < nombre; ++i) Reel(o, valeurs[i]);
    Ecrit(o);
}

void EcritEntete() { Tete({0x5600, 0x6810}); }

void write_point(int couche, const double p[3])
{
    Tete({1, couche});
    EcritReels(p, 3);
}

void write_line(int couche, const double p[6])
{
    Tete({2, couche});
    EcritReels(p, 6);
}

void write_conic(int couche, const double c[3], const double a[3], const double b[3], double t0, double t1)
{
    Tete({8, couche});
    EcritReels(c, 3);
    EcritReels(a, 3);
    EcritReels(b, 3);
    const double t[2] = {t0, t1};
    EcritReels(t, 2);
}

void write_cpole(int couche, const pole_arc& arc)
{
    if (VarianteRecente()) Tete({2});
    Tete({16, couche, arc.n});
    const double t[2] = {arc.t0, arc.t1};
    EcritReels(t, 2);
    EcritReels(&arc.poles[0][0], 3 * arc.n);
}

void write_spole(int couche, const pole_patch& patch, bool composite)
{
    if (composite)
        Tete({patch.nb, patch.na});
    else
        Tete({32, couche, patch.nb, patch.na});
    EcritReels(patch.boite, 4);
    for (int j = 0; j < patch.nb; ++j) EcritReels(&patch.poles[j][0][0], 3 * patch.na);
}

void write_plan(int couche, const double o[3], const double u[3], const double v[3])
{
    Tete({VarianteRecente() ? 0x4350 : 0x4300, couche});
    EcritReels(o, 3);
    EcritReels(u, 3);
    EcritReels(v, 3);
}

void write_ncpl(int nombre) { Tete({128, nombre}); }

void write_cpl(const axis_record& axes)
{
    std::vector<unsigned char> o;
    Mot(o, 64);
    o.resize(24);
    std::memcpy(o.data() + 4, axes.nom, 20);
    Ecrit(o);
    EcritReels(&axes.m[0][0], 12);
}

void write_cpl_defaut()
{
    axis_record a;
    std::strcpy(a.nom, "defaut");
    a.m[0][0] = a.m[1][1] = a.m[2][2] = 1.0;
    write_cpl(a);
}

void write_nspline(int couche, int premier, int nbNoeuds, const double* noeuds, int nbPoles, const double* poles,
                   const double intervalle[2])
{
    Tete({1024, couche, premier, nbNoeuds, nbPoles});
    EcritReels(intervalle, 2);
    EcritReels(noeuds, nbNoeuds);
    EcritReels(poles, 4 * nbPoles);
}

void write_nsurf(int couche, int genre, int a, int b, int nbNoeudsU, const double* noeudsU, int nbNoeudsV,
                 const double* noeudsV, int polesU, int polesV, const double* poles)
{
    const int code = genre == 1 ? 2048 : (VarianteRecente() ? 0x4850 : 0x4800);
    Tete({code, couche, a, b, nbNoeudsU, nbNoeudsV, polesU, polesV});
    EcritReels(noeudsU, nbNoeudsU);
    EcritReels(noeudsV, nbNoeudsV);
    EcritReels(poles, 4 * polesU * polesV);
}

long PositionSortie() { return OutFile < 0 ? -1 : long(::lseek(OutFile, 0, SEEK_CUR)); }

void ReecritMot(long position, int32_t mot)
{
    if (OutFile < 0 || position < 0) return;
    const off_t ici = ::lseek(OutFile, 0, SEEK_CUR);
    if (::lseek(OutFile, position, SEEK_SET) < 0) {
        g_echec = true;
        return;
    }
    Tete({mot});
    if (::lseek(OutFile, ici, SEEK_SET) < 0) g_echec = true;
}
