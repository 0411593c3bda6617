/*
 * Recognises CAD files by name and drives the reader hooks that fill display objects and model
 * slots. Loading a slot first empties its row and surface set, then records its placement and
 * name, and only then calls the readers, so a failed read cannot leave the previous model behind.
 * The slot number links the row in ZBModeles with its value, placement and surface set in
 * ZBEmplacements. ZBInitModeles brings these back to their start state together.
 */
#include "engines/zbuffer/kernel/ZBModeles.h"

#include <cstring>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Both tables are searched from the top and the first match wins. For the file table the order
// matters: with part.stl and part.dxf both present, "part" becomes "part.stl", code 4.
struct Suffixe {
    const char* texte;
    int code;
};

// Suffixes recognised in the name itself, case as written.
const Suffixe ZB_SUFFIXES_NOM[] = {
    {".pro", 1},   {".ide", 13},  {"_pd", 2},    {".c4x", 2},   {".c5", 2},   {".spac", 3}, {".SPAC", 3},
    {".stl", 4},   {".STL", 4},   {".dxf", 11},  {".DXF", 11},  {".bin", 7},  {".euc", 8},  {".EUC", 8},
    {".drw", 6},   {".dlv3", 9},  {".iges", 10}, {".IGES", 10}, {".igs", 10}, {".IGS", 10}, {".rev", 101},
    {".REV", 101}, {".rgh", 101}, {".RGH", 101}, {".wrl", 14},  {".WRL", 14},
};

// Suffixes tried on the file system, in this order.
const Suffixe ZB_SUFFIXES_FICHIER[] = {
    {".PRO", 1},   {".IDE", 13}, {"\\_pd", 2}, {".c4x", 2},  {".c5", 2},   {".spac", 3}, {".SPAC", 3}, {".stl", 4},
    {".STL", 4},   {".dxf", 11}, {".DXF", 11}, {".drw", 6},  {".euc", 8},  {".EUC", 8},  {".dlv3", 9}, {".iges", 10},
    {".IGES", 10}, {".igs", 10}, {".IGS", 10}, {".wrl", 14}, {".WRL", 14}, {".bin", 7},
};

bool FinitPar(const std::string& nom, const char* suffixe)
{
    const size_t n = std::strlen(suffixe);
    return nom.size() >= n && nom.compare(nom.size() - n, n, suffixe) == 0;
}

void Signale(int numero, const char* nom)
{
    const std::string texte = std::string(ZBMessageTexte(numero)) + " " + (nom ? nom : "");
    ZBSignale(2, texte.c_str());
}

} // namespace

int ZBTypeFichierCAO(std::string& nom)
{
    // "ab.stl" is recognised here, while "a.stl" has only 5 characters and goes on to the file
    // search, which tries "a.stl.PRO" and so on.
    if (nom.size() > 5)
        for (const Suffixe& s : ZB_SUFFIXES_NOM)
            if (FinitPar(nom, s.texte)) return s.code;
    for (const Suffixe& s : ZB_SUFFIXES_FICHIER) {
        const std::string essai = nom + s.texte;
        if (AccesFichier(essai.c_str(), 0) != 0) continue;
        // The name changes only when a file is found; otherwise the caller's string is left as it
        // was.
        nom = essai;
        return s.code;
    }
    return ZB_CAO_AUCUN;
}

int ZBLitFichierCAO(ZBEtatNoyau& k, const char* nom, ZBObjetAffichage* objet, int couleur1, int couleur2,
                    float tolerance)
{
    // Reset before anything can fail, so an early return leaves an initialised object and not the
    // previous contents.
    ZBInitObjetAffichage(objet);
    // The search may append a suffix, so it works on a copy; this also turns a null name into an
    // empty one.
    std::string copie(nom ? nom : "");
    const int code = ZBTypeFichierCAO(copie);
    if (code == ZB_CAO_AUCUN) return 1;
    Signale(215, nom);
    ZBEcranPompe(10);
    const ZBLecteursCAO& l = k.ZBEmplacements.lecteurs;
    // Without a reader the file is not read: an empty display would pass for the file's.
    if (!l.litCAO) return 1;
    if (l.verifieNom && l.verifieNom(l.contexte, code, nom) != 0) return 1;
    if (l.litCAO(l.contexte, code, nom, objet, couleur1, couleur2, tolerance) != 0) return 1;
    // Grouping and the bounding box need the faces the reader has just stored, so they come last
    // and only after success.
    ZBRegroupeFaces(objet, 0);
    ZBBoiteObjet(objet);
    return 0;
}

int ZBChargeModele(ZBEtatNoyau& k, int slot, int type, const char* nom, int valeur, float angle)
{
    if (slot < 0 || slot >= ZB_NB_MODELES) return 1;
    ZBTablesModeles& m = k.ZBEmplacements;
    // The table only grows here; rows beyond the nine slots are kept.
    if (k.ZBModeles.size() < size_t(ZB_NB_MODELES)) k.ZBModeles.resize(ZB_NB_MODELES);
    ZBModele& modele = k.ZBModeles[size_t(slot)];
    ZBVideModele(&modele);
    ZBVideJeuSurfaces(&m.jeux[slot]);
    modele.type = type;
    m.valeurs[slot] = valeur;

    ZBPlacementModele& p = m.placements[slot];
    p.angle = angle;
    // The first four frames alternate in sign: an angle of 30 gives +30, -30, +30, -30 degrees.
    // The fifth frame is not touched.
    for (int i = 0; i < 4; ++i) {
        Mat33Rotation(m.axeModeles, (i % 2) ? -angle : angle, p.reperes[i].R);
        VectRaz(p.reperes[i].t, 3);
    }

    const std::string n(nom ? nom : "");
    std::string chemin;
    // A name starting with a dot or a slash, or with a colon in second place as in "C:", is used
    // as it stands. Any other is put under the model folder: with the folder ".\", "bloc.stl"
    // becomes ".\bloc.stl".
    if (!n.empty() && (n[0] == '.' || n[0] == '/' || n[0] == '\\' || (n.size() > 1 && n[1] == ':'))) {
        chemin = n;
    } else {
        ZBDossierModeles(chemin);
        chemin += n;
    }
    modele.nom = n;

    Signale(298, nom);
    ZBEcranPompe(20);
    if (!m.lecteurs.litModele || m.lecteurs.litModele(m.lecteurs.contexte, &modele, type, chemin.c_str()) != 0) {
        // Entities stored before the reader failed are dropped, so that a partial read does not
        // pass for a model.
        modele.entites.clear();
        modele.nbEntites = 0;
        return 1;
    }
    ZBEcranPompe(20);
    if (m.lecteurs.verifieModele && m.lecteurs.verifieModele(m.lecteurs.contexte, &modele) != 0) return 1;
    return 0;
}

// Works depth first through the nested entities. Swapping with an empty vector gives the memory
// back, which clear() would not have to do.
void ZBLibereEntite(int, ZBEntiteModele* e)
{
    // Whatever the code, a record owns its arrays and nested entities: they go first.
    for (ZBEntiteModele& enfant : e->enfants) ZBLibereEntite(enfant.code, &enfant);
    std::vector<ZBEntiteModele>().swap(e->enfants);
    std::vector<float>().swap(e->valeurs);
}

void ZBInitModele(ZBModele* m) { *m = ZBModele(); }

// Releases the entities, then resets every other field too, including name, type, rotation and
// facets.
void ZBVideModele(ZBModele* m)
{
    for (ZBEntiteModele& e : m->entites) ZBLibereEntite(e.code, &e);
    ZBInitModele(m);
}

void ZBInitJeuSurfaces(ZBJeuSurfaces* j)
{
    // The colour must be read before the reset wipes it; it survives and also colours the first
    // group.
    const int couleur = j->couleur;
    *j = ZBJeuSurfaces();
    j->couleur = couleur;
    j->groupes.emplace_back();
    j->groupes.back().couleur = int16_t(couleur);
    j->nbGroupes = 1;
}

// Unlike ZBInitJeuSurfaces this leaves no group at all, and the colour and corners stay as they
// were.
void ZBVideJeuSurfaces(ZBJeuSurfaces* j)
{
    std::vector<uint8_t>().swap(j->elements);
    j->nbElements = j->capacite = 0;
    std::vector<ZBGroupeFaces>().swap(j->groupes);
    j->nbGroupes = 0;
}

void ZBInitPlacement(ZBPlacementModele* p) { *p = ZBPlacementModele(); }

// The corners and groups are the kernel's own, not copies, so the group pointer holds only until
// the set's groups change. A bad slot leaves the outputs unwritten; an emptied set also returns
// null, but with its count and corners filled in.
ZBGroupeFaces* ZBInfoJeuSurfaces(ZBEtatNoyau& k, int jeu, int* nombre, float** min, float** max)
{
    if (jeu < 0 || jeu >= ZB_NB_MODELES) return nullptr;
    ZBJeuSurfaces& j = k.ZBEmplacements.jeux[jeu];
    *nombre = j.nbGroupes;
    *min = j.min;
    *max = j.max;
    return j.groupes.empty() ? nullptr : j.groupes.data();
}

void ZBDossierModeles(std::string& out)
{
    out = ".";
    if (const char* p = ZBLitParametre("directories", "XHMPATH", nullptr)) out = p;
    // Read second, so XHMODEL wins over XHMPATH when both are set.
    if (const char* p = ZBLitParametre("directories", "XHMODEL", nullptr)) out = p;
    out += "\\";
}

void ZBInitModeles(ZBEtatNoyau& k)
{
    for (ZBModele& modele : k.ZBModeles) ZBVideModele(&modele);
    // Brings the table to exactly nine rows, whatever its size before.
    k.ZBModeles.assign(ZB_NB_MODELES, ZBModele());
    ZBTablesModeles& m = k.ZBEmplacements;
    for (int i = 0; i < ZB_NB_MODELES; ++i) {
        m.valeurs[i] = 0;
        ZBInitPlacement(&m.placements[i]);
        // Each set keeps its colour through this. The reader hooks are not reset either, so they
        // stay installed.
        ZBInitJeuSurfaces(&m.jeux[i]);
    }
    m.axeModeles = 0;
}
