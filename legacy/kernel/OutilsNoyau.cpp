/*
 * Reads, normalises, edits and writes the tool table, answers radii and offsets from it, and
 * builds and draws a mesh for a tool. LitTableOutils cuts fixed columns into a record,
 * NettoieOutil adjusts it to its kind, and once the rows are in, CalculeJauges and LieOutils
 * derive the effective gauges and the links, which go stale if their source fields change later.
 * Meshes are built on first request and kept until RefaitGeometrieOutil drops them. Much of the
 * geometry depends on the family, 0, 30 or 60, that FamilleGenre gives for a kind.
 */
#include "legacy/kernel/OutilsNoyau.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "core/files/LignesTexte.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Accepts a row of the whole table, even one past the count, because a row is prepared and filled
// before it is counted.
OutilAncien* Outil(NoyauAncien& k, int i)
{
    return i >= 0 && i < NB_OUTILS_TABLE ? &k.outils.outils[size_t(i)] : nullptr;
}

// Accepts counted rows alone; the radius and offset queries use it and answer zeros for the rest.
const OutilAncien* OutilValide(NoyauAncien& k, int i) { return i >= 0 && i < k.outils.nombre ? Outil(k, i) : nullptr; }

// The characters of columns a to b (from 1) before the end of the line whose code, as a signed
// byte, is above 32.
std::string Champ(const std::string& ligne, int a, int b)
{
    // Blanks inside a field go too, so "END MILL 10" comes out as "ENDMILL10". Bytes from 128 up
    // are negative as signed values and are dropped as well. A line that ends before column a
    // gives an empty field.
    std::string r;
    for (int c = a; c <= b && size_t(c - 1) < ligne.size(); ++c) {
        const signed char x = static_cast<signed char>(ligne[size_t(c - 1)]);
        if (x > 32) r.push_back(char(x));
    }
    return r.substr(0, TAILLE_TEXTE_OUTIL - 1);
}

// On an empty or unreadable field v is left alone, so the record keeps the value it had from
// PrepareOutil.
bool LitFloat(const std::string& s, float& v)
{
    float f;
    if (s.empty() || std::sscanf(s.c_str(), "%f", &f) != 1) return false;
    v = f;
    return true;
}

bool LitInt(const std::string& s, int& v)
{
    int i;
    if (s.empty() || std::sscanf(s.c_str(), "%d", &i) != 1) return false;
    v = i;
    return true;
}

std::string Complete(std::string s, size_t n)
{
    // It pads and does not cut, so a text must already fit its width for the columns after it to
    // stay in place.
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

} // namespace

int GenreDeCodeExterne(int code)
{
    // Maps the file's codes to the kernel's kinds by ranges that change places: 30 to 49 become 10
    // to 29, 11 to 19 become 31 to 39, 50 to 69 become 40 to 59, and 21 to 29 become 61 to 69.
    // Code 17, for example, is kind 37.
    if (code >= 30 && code <= 49) return code - 20;
    if (code >= 11 && code <= 19) return code + 20;
    if (code >= 50 && code <= 69) return code - 10;
    if (code >= 21 && code <= 29) return code + 40;
    return code;
}

int CodeExterneDeGenre(int genre)
{
    // Undoes the ranges moved by GenreDeCodeExterne, so the two must change together: kind 37 is
    // written as 17 and kind 61 as 21.
    if (genre >= 10 && genre <= 29) return genre + 20;
    if (genre >= 31 && genre <= 39) return genre - 20;
    if (genre >= 40 && genre <= 59) return genre + 10;
    if (genre >= 61 && genre <= 69) return genre - 40;
    return genre;
}

int PrepareOutil(NoyauAncien& k, int i)
{
    OutilAncien* o = Outil(k, i);
    if (!o) return 1;
    *o = OutilAncien{};
    o->prepare = true;
    return 0;
}

void LibereOutil(NoyauAncien& k, int i)
{
    OutilAncien* o = Outil(k, i);
    if (!o) return;
    // The meshes go first, while role and lien are still those of the old tool, since they decide
    // whether a linked row is refreshed too. The numeric fields stay until PrepareOutil resets the
    // record.
    RefaitGeometrieOutil(k, i);
    o->nom.clear();
    o->designation.clear();
    o->reference.clear();
    o->reference2.clear();
    o->prepare = false;
}

void RefaitGeometrieOutil(NoyauAncien& k, int i)
{
    OutilAncien* o = Outil(k, i);
    if (!o) return;
    for (ZBMaillage& m : o->geometries) MaillageLibere(&m);
    o->geometriesFaites = false;
    // A row of role 2 also drops the meshes of the row it is linked to, so both are rebuilt at
    // their next request.
    if (o->role == 2 && o->lien >= 0)
        if (OutilAncien* l = Outil(k, o->lien)) {
            for (ZBMaillage& m : l->geometries) MaillageLibere(&m);
            l->geometriesFaites = false;
        }
}

void LieOutils(NoyauAncien& k)
{
    for (int i = 0; i < k.outils.nombre; ++i) {
        OutilAncien& o = k.outils.outils[size_t(i)];
        o.lien = -1;
        // Rows with the same numero are linked by role: 2 and above look for role 1, role 1 looks
        // for role 3, role 0 for nothing. With roles 1, 2 and 3 under number 5, the second and
        // third rows point to the first, and the first to the third. The first match in table
        // order wins. The link is a row index, so moving rows requires a new pass.
        const int cherche = o.role >= 2 ? 1 : (o.role == 1 ? 3 : -1);
        if (cherche < 0) continue;
        for (int j = 0; j < k.outils.nombre; ++j)
            if (j != i && k.outils.outils[size_t(j)].numero == o.numero && k.outils.outils[size_t(j)].role == cherche) {
                o.lien = j;
                break;
            }
    }
}

void CalculeJauges(NoyauAncien& k)
{
    for (int i = 0; i < k.outils.nombre; ++i) {
        OutilAncien& o = k.outils.outils[size_t(i)];
        // The gauge pair is rotated by the orientation in degrees; a negative orientation means no
        // rotation. Gauges 100 and 20 at 90 degrees become -20 and 100.
        if (FamilleGenre(o.genre) == 30 && o.orientation >= 0.0f) {
            const double a = o.orientation * PI / 180.0;
            o.jaugeEffective[0] = float(o.jauge1 * std::cos(a) - o.jauge2 * std::sin(a));
            o.jaugeEffective[1] = float(o.jauge1 * std::sin(a) + o.jauge2 * std::cos(a));
        } else {
            o.jaugeEffective[0] = o.jauge1;
            o.jaugeEffective[1] = o.jauge2;
        }
    }
}

void NettoieOutil(NoyauAncien& k, int i)
{
    OutilAncien* o = Outil(k, i);
    if (!o) return;
    // A value below 0.001, such as a 0 in the file, becomes 100000. Kinds 3, 4, 6 and 9 get 100000
    // further down whatever the file gave.
    if (o->champ15 < 0.001f) o->champ15 = 100000.0f;
    float& j2e = o->jaugeEffective[1];
    switch (o->genre) {
    case 1:
        // The second gauge and its effective value are cleared together, so the two agree even
        // before CalculeJauges runs.
        o->reserve = o->champ09 = o->champ13 = o->rayonCoin2 = j2e = o->jauge2 = 0;
        o->champ14 = o->rayon;
        break;
    case 2:
        o->champ13 = o->rayonCoin = o->rayonCoin2 = j2e = o->jauge2 = 0;
        o->champ14 = o->rayon;
        break;
    case 3:
        o->rayonCoin = o->rayonCoin2 = o->champ13 = j2e = o->jauge2 = 0;
        o->champ14 = o->rayon;
        o->champ15 = 100000.0f;
        break;
    case 4:
        o->rayon = o->rayonCoin = o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = o->champ14 = o->champ06 = 0;
        j2e = o->jauge2 = 0;
        o->champ15 = 100000.0f;
        break;
    case 5:
    case 10:
    case 11:
        o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = j2e = o->jauge2 = 0;
        o->champ14 = o->rayon;
        break;
    case 6:
        o->champ13 = o->rayonCoin2 = j2e = o->jauge2 = 0;
        o->champ14 = o->rayon;
        o->champ15 = 100000.0f;
        break;
    case 7: j2e = o->jauge2 = o->rayonCoin2 = 0; break;
    case 8:
        o->reserve = o->champ09 = o->champ14 = j2e = o->jauge2 = 0;
        o->champ06 = o->champ05;
        break;
    case 9:
        o->champ13 = o->rayonCoin2 = o->champ14 = j2e = o->jauge2 = 0;
        o->champ15 = 100000.0f;
        break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 38:
        o->champ14 = o->champ06 = 0;
        o->champ13 = o->rayonCoin2;
        break;
    case 39:
        o->champ06 = 0;
        o->champ13 = o->rayonCoin2;
        o->champ14 = 80;
        break;
    case 35: o->rayonCoin = o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = o->champ14 = o->champ06 = 0; break;
    case 36:
        o->rayonCoin = o->rayonCoin2 = o->champ13 = 0;
        o->champ14 = o->rayon;
        break;
    case 37: o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = o->champ14 = o->champ06 = 0; break;
    case 40:
        o->rayon = o->rayonCoin = o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = o->champ14 = o->champ06 = 0;
        break;
    case 61:
        o->rayon = o->rayonCoin = o->rayonCoin2 = o->reserve = o->champ09 = o->champ13 = o->champ14 = 0;
        o->champ05 = o->champ06 = j2e = o->jauge2 = 0;
        break;
    default: break;
    }
}

int LitTableOutils(NoyauAncien& k, const char* dossier, const char* nom)
{
    std::string chemin;
    CheminOutil(k, chemin, nom);
    FILE* f = OuvreFichier(chemin.c_str(), "rt");
    // The second try joins dossier and nom as they stand, so dossier must end with a separator. A
    // null dossier means there is no second try.
    if (!f && dossier) {
        chemin = std::string(dossier) + (nom ? nom : "");
        f = OuvreFichier(chemin.c_str(), "rt");
    }
    if (!f) {
        AfficheTexte(k, chemin.c_str(), TexteMsgMenu(k, MNU_LECTURE_IMPOSSIBLE));
        char texte[600];
        std::snprintf(texte, sizeof texte, "%s : %s", TexteMsgMenu(k, MNU_LECTURE_TABLE_OUTILS), chemin.c_str());
        EcritTrace(k, 2, texte);
        return 0;
    }
    // The old tools are released once the new file is open, so a failed opening leaves the table
    // in use as it was.
    for (int i = 0; i < k.outils.nombre; ++i) LibereOutil(k, i);
    k.outils.nombre = 0;
    std::string ligne;
    // The first two lines are headings, matching the title and blank line that EcritTableOutils
    // writes.
    LitLigneBrute(f, ligne);
    LitLigneBrute(f, ligne);
    while (LitLigneBrute(f, ligne)) {
        // A full table reports the fact and ignores the remaining lines, but the rows already read
        // are kept and finished below.
        if (k.outils.nombre >= NB_OUTILS_TABLE) {
            AfficheMsg(k, 3, TXT_TABLE_OUTILS_PLEINE);
            break;
        }
        const int i = k.outils.nombre;
        PrepareOutil(k, i);
        OutilAncien& o = k.outils.outils[size_t(i)];
        o.nom = Champ(ligne, 1, 20);
        o.designation = Champ(ligne, 21, 40);
        o.reference = Champ(ligne, 121, 140);
        LitFloat(Champ(ligne, 181, 190), o.champ17);
        int code = 0;
        if (LitInt(Champ(ligne, 41, 45), code)) {
            // The thousands are the role and the rest is the file's code: 2017 gives role 2 and
            // code 17, hence kind 37. The kind must be known before the columns below that depend
            // on it.
            o.role = code / 1000;
            o.genre = GenreDeCodeExterne(code - 1000 * (code / 1000));
        }
        const std::string r2 = Champ(ligne, 191, 210);
        if (!r2.empty()) {
            o.reference2 = r2;
        } else if (o.genre == 37) {
            o.reference2 = o.reference;
            o.reference.clear();
        } else {
            o.reference2.clear();
        }
        LitInt(Champ(ligne, 46, 53), o.numero);
        LitFloat(Champ(ligne, 54, 60), o.champ05);
        LitFloat(Champ(ligne, 61, 70), o.champ06);
        LitFloat(Champ(ligne, 71, 80), o.rayon);
        LitFloat(Champ(ligne, 81, 90), o.rayonCoin);
        LitFloat(Champ(ligne, 91, 100), o.champ09);
        LitFloat(Champ(ligne, 101, 110), o.jauge1);
        LitFloat(Champ(ligne, 111, 120), o.jauge2);
        LitInt(Champ(ligne, 171, 180), o.itn);
        LitFloat(Champ(ligne, 211, 220), o.orientation);
        LitInt(Champ(ligne, 221, 230), o.fenetre);
        LitFloat(Champ(ligne, 141, 150), o.champ13);
        LitFloat(Champ(ligne, 161, 170), o.champ15);
        float c14 = 0.0f;
        // This column has two uses: champ14 for kind 7 and rayonCoin2 for kind 8. For other kinds
        // the number is ignored, and NettoieOutil sets champ14 itself where the kind calls for it.
        if (LitFloat(Champ(ligne, 151, 160), c14)) {
            if (o.genre == 7) o.champ14 = c14;
            if (o.genre == 8) o.rayonCoin2 = c14;
        }
        // It runs after the columns are read, because it copies some fields into others, such as
        // rayon into champ14.
        NettoieOutil(k, i);
        ++k.outils.nombre;
    }
    std::fclose(f);
    // Both passes wait for the last row: a link may point to a row further down.
    CalculeJauges(k);
    LieOutils(k);
    k.outils.fenetreSansOutil = 0;
    // The windows hold row indexes of the old table, so their choices are cleared.
    for (FenetreNoyau& w : k.outils.fenetres) w.outilChoisi = w.outilRetenu = -1;
    return 1;
}

void EcritTableOutils(NoyauAncien& k, const char* chemin)
{
    FILE* f = WinFopen(chemin, "w");
    if (!f) {
        AfficheTexte(k, chemin, TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE));
        char texte[600];
        std::snprintf(texte, sizeof texte, "%s : %s", TexteMsgMenu(k, MNU_ECRITURE_TABLE_OUTILS), chemin ? chemin : "");
        MontreMessage(k, 3, texte);
        Journal(k, texte);
        return;
    }
    std::fprintf(f, " %s \n \n", TexteMsgMenu(k, MNU_TABLE_OUTILS));
    for (int i = 0; i < k.outils.nombre; ++i) {
        const OutilAncien& o = k.outils.outils[size_t(i)];
        const std::string tete = Complete(Complete(o.nom, 20) + o.designation, 40);
        // The widths must reproduce the columns LitTableOutils cuts: 40 characters of names, 5 of
        // code up to 45, 8 of number up to 53, 7 up to 60, and so on to 230. A value has to fit
        // its width, so champ05 can go up to 999.999. Kind 8 writes rayonCoin2 where the others
        // write champ14, as the reader expects.
        std::fprintf(f, "%s%5d%8d%7.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%s%10.3f%10.3f%10.3f%10d%10.3f%s%10.3f%10d\n",
                     tete.c_str(), o.role * 1000 + CodeExterneDeGenre(o.genre), o.numero, double(o.champ05),
                     double(o.champ06), double(o.rayon), double(o.rayonCoin), double(o.champ09), double(o.jauge1),
                     double(o.jauge2), Complete(o.reference, 20).c_str(), double(o.champ13),
                     double(o.genre == 8 ? o.rayonCoin2 : o.champ14), double(o.champ15), o.itn, double(o.champ17),
                     Complete(o.reference2, 20).c_str(), double(o.orientation), o.fenetre);
    }
    std::fclose(f);
}

void InitOutilDefaut(NoyauAncien& k, int i, int genre)
{
    if (PrepareOutil(k, i) != 0) return;
    OutilAncien& o = k.outils.outils[size_t(i)];
    o.genre = genre;
    // The number follows that of the row above, so after tool 12 comes 13, and the first row gets
    // 1. The row is not added to the count here.
    o.numero = i > 0 ? k.outils.outils[size_t(i - 1)].numero + 1 : 1;
    const int w = k.outils.fenetreCourante;
    // A tool of family 30 takes over the angle of the current window when that angle is not
    // negative, and remembers the window.
    if (FamilleGenre(genre) == 30 && w >= 0 && w < NB_FENETRES_NOYAU && k.outils.fenetres[w].angleTournage >= 0.0f) {
        o.orientation = k.outils.fenetres[w].angleTournage;
        o.fenetre = w;
    }
    switch (genre) {
    case 2:
    case 36: o.champ05 = 100, o.rayon = 10, o.champ09 = 60, o.champ06 = 120, o.champ14 = 10; break;
    case 6: o.champ05 = 40, o.rayon = 20, o.champ09 = 15, o.champ06 = 60, o.champ14 = 20, o.rayonCoin = 5; break;
    case 9: o.champ05 = 100, o.rayon = 20, o.champ09 = 15, o.champ06 = 120, o.champ14 = 0, o.rayonCoin = 5; break;
    case 8: o.champ05 = 10, o.rayon = 10, o.champ06 = 10, o.champ14 = 0; break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 38: o.champ05 = 12.9f, o.rayon = 4.76f, o.champ09 = 0; break;
    case 39: o.champ05 = 12.9f, o.rayon = 4.76f, o.champ09 = 0, o.champ14 = 80; break;
    case 35: o.champ05 = 2.38f, o.rayon = 10; break;
    case 37: o.rayon = 4.76f; break;
    case 4:
    case 40:
    case 61: break;
    default: o.champ05 = 100, o.rayon = 10, o.champ06 = 120, o.champ176 = 120, o.champ14 = 10; break;
    }
    // The defaults above are in millimetres. In inches the listed fields are scaled, 100 to 4 and
    // 10 to 0.4, while champ09 keeps its number.
    if (k.unitePouce)
        for (float* v :
             {&o.champ05, &o.rayon, &o.rayonCoin, &o.rayonCoin2, &o.champ14, &o.champ06, &o.champ176, &o.champ15})
            *v *= 0.04f;
}

int ChargeTableOutils(NoyauAncien& k)
{
    AfficheMsg(k, 2, TXT_CHARGE_TABLE_OUTILS);
    std::string d, choisi;
    DossierOutils(k, d);
    // A nonzero answer means no file was chosen; the table and the remembered name then stay as
    // they are.
    if (ChoisitFichier(k, TexteMsgMenu(k, MNU_CHARGE_TABLE_OUTILS), 0, d.c_str(), k.outils.nomFichier.c_str(), choisi,
                       "*.lib") != 0)
        return 0;
    Extension(choisi, ".lib", 1);
    k.outils.nomFichier = choisi;
    return LitTableOutils(k, nullptr, choisi.c_str()) ? 1 : 0;
}

void SauveTableOutils(NoyauAncien& k)
{
    AfficheMsg(k, 2, TXT_SAUVE_TABLE_OUTILS);
    std::string d, choisi;
    DossierOutils(k, d);
    if (ChoisitFichier(k, TexteMsgMenu(k, MNU_SAUVE_TABLE_OUTILS), 1, d.c_str(), k.outils.nomFichier.c_str(), choisi,
                       "*.lib") != 0)
        return;
    Extension(choisi, ".lib", 1);
    k.outils.nomFichier = choisi;
    std::string chemin;
    CheminOutil(k, chemin, choisi.c_str());
    EcritTableOutils(k, chemin.c_str());
}

int FamilleGenre(int genre)
{
    // The bounds leave out 0, 30 and 60 themselves: kind 30 answers -1, not 30.
    if (genre >= 1 && genre <= 29) return 0;
    if (genre >= 31 && genre <= 59) return 30;
    if (genre >= 61 && genre <= 69) return 60;
    return -1;
}

int FamilleOutil(NoyauAncien& k, int i)
{
    const OutilAncien* o = OutilValide(k, i);
    return o ? FamilleGenre(o->genre) : -1;
}

float RayonOutil(NoyauAncien& k, int i)
{
    const OutilAncien* o = OutilValide(k, i);
    if (!o) return 0.0f;
    const int g = o->genre;
    // Kinds 35 and 36 answer rayon although they belong to family 30; the other kinds from 31 to
    // 39 answer rayonCoin2. Kinds such as 4, 40 and 61 fall through to 0.
    if ((g >= 1 && g <= 3) || (g >= 5 && g <= 11) || g == 35 || g == 36) return o->rayon;
    if ((g >= 31 && g <= 34) || (g >= 37 && g <= 39)) return o->rayonCoin2;
    return 0.0f;
}

float RayonCoinOutil(NoyauAncien& k, int i)
{
    const OutilAncien* o = OutilValide(k, i);
    return o && (o->genre == 1 || o->genre == 7 || o->genre == 8) ? o->rayonCoin : 0.0f;
}

float RayonCalcule(NoyauAncien& k, int i) { return RayonOutil(k, i); }

float RayonAffiche(NoyauAncien& k, int i)
{
    const OutilAncien* o = OutilValide(k, i);
    if (!o) return 0.0f;
    return o->rayon >= 0.0f ? o->rayon : RayonCalcule(k, i);
}

void PointReferenceOutil(NoyauAncien& k, int i, float* out)
{
    out[0] = out[1] = 0.0f;
    const OutilAncien* o = OutilValide(k, i);
    if (!o) return;
    // The nose centre of an insert: the nose radius off the reference along both axes, turned
    // by the insert's orientation.
    const double a = (o->orientation >= 0.0f ? o->orientation : 0.0f) * PI / 180.0;
    const double r = o->rayonCoin2;
    // A radius of 0.8 gives (0.8, 0.8) without orientation and (-0.8, 0.8) at 90 degrees.
    out[0] = float(r * std::cos(a) - r * std::sin(a));
    out[1] = float(r * std::sin(a) + r * std::cos(a));
}

void VecteurDecalageOutil(NoyauAncien& k, int i, float* out)
{
    out[0] = out[1] = out[2] = 0.0f;
    const OutilAncien* o = OutilValide(k, i);
    if (!o) return;
    // The offset is the effective gauge negated. Family 30 uses x and z: effective gauges -20 and
    // 100 give (20, 0, -100). Other tools are offset along z alone, by the first gauge.
    if (FamilleGenre(o->genre) == 30) {
        out[0] = -o->jaugeEffective[0];
        out[2] = -o->jaugeEffective[1];
    } else {
        out[2] = -o->jaugeEffective[0];
    }
}

void VecteurOutilOriente(NoyauAncien& k, int i, float* out)
{
    VecteurDecalageOutil(k, i, out);
    if (FamilleOutil(k, i) == 30) {
        // The vector is copied first because out is both the source and the target of the product.
        const float v[3] = {out[0], out[1], out[2]};
        Vect3FoisMat33(v, k.machine.orientation, out);
    }
}

int NumeroOutilSlot(NoyauAncien& k, int slot, int numero)
{
    if (slot < 0 || slot >= NB_ENTREES_OUTILS) return 0;
    int& v = k.etat.numerosOutils[slot];
    // The first call with a nonzero numero fixes the slot's number; later calls get that number
    // back whatever they pass. A stored 0 means not yet set.
    if (v == 0) v = numero;
    return v;
}

const ZBMaillage* MaillageOutil(NoyauAncien& k, int i)
{
    OutilAncien* o = Outil(k, i);
    if (!o || i >= k.outils.nombre) return nullptr;
    if (o->geometriesFaites) return &o->geometries[0];
    // The flag is set even if the profile turns out empty, so such a tool is not rebuilt at each
    // call. Code that changes a dimension must call RefaitGeometrieOutil, or the old mesh is
    // returned.
    o->geometriesFaites = true;
    ZBMaillage& m = o->geometries[0];
    MaillageInit(&m);
    std::vector<ZBPointProfil> profil;
    if (FamilleGenre(o->genre) == 0) {
        // Without champ06 the height is the larger of champ05 and the diameter: champ05 15 and
        // rayon 10 give 20.
        const float H = o->champ06 > 0.0f ? o->champ06 : std::max(o->champ05, 2.0f * o->rayon);
        profil = ZBProfilFraise(k.zb, o->genre, o->rayon, o->rayonCoin, o->champ09, 0.0f, o->champ05,
                                o->champ14 > 0.0f ? o->champ14 : o->rayon, 0.0f, H, 0.05f);
    } else if (FamilleGenre(o->genre) == 30) {
        // Family 30 gets a plain square profile of side champ05, or 10 when that is not positive.
        // Family 60 gets no profile and so an empty mesh.
        const float c = o->champ05 > 0.0f ? o->champ05 : 10.0f;
        profil = {{0, 0, 0, 0, 1}, {c, 0, 0, 0, 1}, {c, c, 0, 0, 1}, {0, c, 0, 0, 1}};
    }
    // Twelve meridians and the circles at the profile's points.
    constexpr int MERIDIENS = 12;
    for (int j = 0; j < MERIDIENS; ++j) {
        const double a = 2 * PI * j / MERIDIENS;
        for (size_t p = 0; p < profil.size(); ++p)
            MaillageAjoutePoint(&m, p == 0 ? 1 : (p + 1 == profil.size() ? 3 : 2), COULEUR_OUTIL,
                                float(profil[p].r * std::cos(a)), float(profil[p].r * std::sin(a)), profil[p].z);
    }
    for (const ZBPointProfil& p : profil) {
        // A point on the axis would give a circle without size.
        if (p.r <= 0.001f) continue;
        // The 25 points are 15 degrees apart, and the last falls on the first to close the circle.
        for (int j = 0; j <= 24; ++j) {
            const double a = 2 * PI * j / 24;
            MaillageAjoutePoint(&m, j == 0 ? 1 : (j == 24 ? 3 : 2), COULEUR_OUTIL, float(p.r * std::cos(a)),
                                float(p.r * std::sin(a)), p.z);
        }
    }
    // The faces of the solid of revolution of the profile, closed to the axis at both ends:
    // the tool's collision polyhedra and its shaded display.
    if (profil.size() >= 2) {
        std::vector<float> uv;
        // The pairs are (axial, radius), z before r. A profile that starts or ends off the axis
        // gets an extra point at radius 0, which closes the solid there.
        if (profil.front().r > 0.001f) uv.insert(uv.end(), {profil.front().z, 0.0f});
        for (const ZBPointProfil& p : profil) uv.insert(uv.end(), {p.z, p.r});
        if (profil.back().r > 0.001f) uv.insert(uv.end(), {profil.back().z, 0.0f});
        ZBMaillage faces;
        // When the solid cannot be built the mesh keeps its lines and has no faces.
        if (ObjetMaillageRevolution(k, &faces, 3, int(uv.size() / 2), uv.data(), 1))
            for (ZBGroupeFaces& g : faces.patches) m.patches.push_back(std::move(g));
    }
    MaillageFinalise(&m);
    return &m;
}

void DessineOutilRaster(NoyauAncien& k, int i, const float* repere, const float* position)
{
    const ZBMaillage* m = MaillageOutil(k, i);
    if (!m) return;
    int precedent[2] = {0, 0};
    for (const PointMaillage& p : m->points) {
        const float v[3] = {p.x, p.y, p.z};
        float w[3];
        Vect3FoisMat33(v, repere, w);
        for (int j = 0; j < 3; ++j) w[j] += position[j];
        int q[2];
        ProjettePointVue(k, k.vue, w, q);
        // Code 1 starts a polyline, so it moves to the new point without drawing; otherwise a
        // stray line would join two separate polylines.
        if (p.code != 1) EcritSegment(k, precedent[0], precedent[1], q[0], q[1], p.couleur);
        precedent[0] = q[0];
        precedent[1] = q[1];
    }
}
