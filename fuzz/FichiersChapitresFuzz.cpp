// Chapter files: the reading of lines into chapters, then a load whose exchange asks for
// every kind of keyed value, nested sections and counted lists.
#include "core/files/NCFileChapitre.h"
#include "core/files/NCFileListe.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeTabFixe.h"
#include "fuzz/OutilsFuzz.h"

namespace {

// Three keyed values with two uses: the item type of the counted list in EchangeFichier, and a
// temporary filled for a chapter in EchangeChapitre.
class Element : public NCObjetFile {
public:
    int entier = 0;
    float reel = 0.0f;
    CString texte;
    int Echange(NCFile& f) override
    {
        f.EchangeEntier("entier", entier);
        f.EchangeReel("reel", reel);
        f.EchangeChaine("texte", texte);
        return 4;
    }
};

class FichierEssai : public NCFileListe {
public:
    FichierEssai() : NCFileListe("Fuzz", "1.2") {}
    int EchangeFichier() override
    {
        EchangeSection("general");
        // The targets are locals, so what is read ends with the call. The plain numbers and arrays
        // start at zero, the value they keep if an exchange leaves them untouched.
        int i = 0;
        unsigned int u = 0;
        float r = 0.0f, a = 0.0f, tab[4] = {}, angles[3] = {};
        double d = 0.0;
        bool b = false;
        CString s;
        NCVecteur3D v3;
        NCVecteur2D v2, c, debut, fin;
        unsigned int sens = 0;
        NCRepere3D repere;
        NCCouleur couleur;
        int plages[6] = {};
        EchangeEntier("entier", i);
        EchangeNonSigne("non signe", u);
        EchangeReel("reel", r);
        EchangeDouble("double", d);
        EchangeBooleen("booleen", b);
        EchangeChaine("chaine", s);
        EchangeAngle("angle", a);
        EchangeVecteur3D("vecteur", v3);
        EchangeVecteur2D("point", v2);
        // The count passed with an array is its declared length: 4 for tab, then 3 for angles and
        // 6 for plages. Change both together, or the exchange may run past the array's end.
        EchangeTabReels("table", 4, tab);
        EchangeTabAngles("angles", 3, angles);
        EchangePlages("plages", 6, plages);
        EchangeCouleur("couleur", couleur);
        EchangeArc2D("arc", c, debut, fin, sens);
        EchangeRepere("repere", repere);
        NCListeTabFixe<Element> elements(4);
        EchangeListeObjets("element", elements);
        return 4;
    }
    int EchangeChapitre(NCFileChapitre* chapitre) override
    {
        // A null chapter gives the same 4 as one that was read, so the caller sees no difference.
        if (!chapitre) return 4;
        Element e;
        // The element reads through this file object, the same one that EchangeFichier uses, and
        // is then discarded.
        e.Echange(*this);
        return 4;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("chapitres", donnees, taille);
    if (chemin.empty()) return 0;
    FichierEssai lecture;
    lecture.LitChapitres(chemin.c_str(), 0);
    // A second object, so the load starts without anything the first reading left in its own.
    FichierEssai chargement;
    chargement.Charge(chemin.c_str());
    return 0;
}
