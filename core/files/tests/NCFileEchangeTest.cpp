/*
 * Checks that one exchange function serves both directions: run by SauveSous it writes the
 * variables as keys, run by Charge it fills them from the file. The tests pass such a function to
 * NCFichierEssai as a lambda that captures its variables by reference, so results and values can
 * be checked once the save or load has returned. Written files are often checked as text too, and
 * damaged or incomplete ones are composed by hand. The later tests go from single values to lists,
 * nested objects and whole persistent classes, whose sections are told apart by a prefix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/files/EchangesStricts.h"
#include "core/files/NCFile.h"
#include "core/files/NCUIntV.h"
#include "core/files/tests/NCFileTestOutils.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

using essai::NCFichierEssai;

namespace {

// A vector that counts the calls of its change hook.
class VecteurSuivi : public NCVecteur3D {
public:
    // The tests expect one call for each vector key found, even when its value does not parse, and
    // none when the key is absent.
    void Modifie() override { ++nbModifie; }
    int nbModifie = 0;
};

// An object stored as one value text "a,b".
class Couple : public NCObjetFile {
public:
    Couple(int va = 0, int vb = 0) : a(va), b(vb) {}
    // sscanf stores only what it matches: "6,7" sets both numbers, "8" would set a alone, and a
    // text without a number changes neither.
    void LitValeur(const CString& texte) override { std::sscanf(texte, "%d,%d", &a, &b); }
    void EcritValeur(CString& texte) override { texte.Format("%d,%d", a, b); }
    int a;
    int b;
};

// One field for each exchanger under test. The defaults differ from what the round trip writes, so
// a value that was not read back shows up as a failure.
struct Valeurs {
    CString chaine;
    int entier = 0;
    unsigned int nonSigne = 0;
    float reel = 0;
    double dbl = 0;
    bool booleen = false;
    float angle = 0;
    VecteurSuivi v3;
    NCVecteur2D v2;
    float tab[3] = {0, 0, 0};
    float angles[2] = {0, 0};
    int plages[6] = {0, 0, 0, 0, 0, 0};
    NCUIntV uintv;
    Couple objet;
    NCVecteur2D centre, debut, fin;
    unsigned int direction = 0;
    NCRepere3D repere;
};

// Serves for saving and loading alike, which keeps keys and types the same on both sides. The
// result is that of EchangeRepere, 4 even when its keys are absent, so it says nothing about the
// exchanges before it.
int EchangeValeurs(NCFile& f, Valeurs& v)
{
    f.EchangeSection("Valeurs");
    f.EchangeChaine("chaine", v.chaine);
    f.EchangeEntier("entier", v.entier);
    f.EchangeNonSigne("non signe", v.nonSigne);
    f.EchangeReel("reel", v.reel);
    f.EchangeDouble("double", v.dbl);
    f.EchangeBooleen("booleen", v.booleen);
    f.EchangeAngle("angle", v.angle);
    f.EchangeVecteur3D("v3", v.v3);
    f.EchangeVecteur2D("v2", v.v2);
    f.EchangeTabReels("tab", 3, v.tab);
    f.EchangeTabAngles("angles", 2, v.angles);
    f.EchangePlages("plages", 6, v.plages);
    f.EchangeUIntV("uintv", v.uintv);
    f.EchangeObjet("objet", v.objet);
    f.EchangeArc2D("arc", v.centre, v.debut, v.fin, v.direction);
    return f.EchangeRepere("repere", v.repere);
}

TEST(NCFileEchange, EveryTypedExchangerReadsBackWhatItWrote)
{
    DossierTemporaire dossier;
    Valeurs ecrites;
    ecrites.chaine = "texte libre";
    ecrites.entier = -42;
    ecrites.nonSigne = 4294967295u;
    ecrites.reel = 2.5f;
    // In fixed notation with six decimals this number would become zero; it survives because
    // doubles are written with an exponent.
    ecrites.dbl = 1.25e-30;
    ecrites.booleen = true;
    ecrites.angle = float(std::numbers::pi / 2);
    ecrites.v3.Set(1.5f, -2, 3);
    ecrites.v2.Set(4, 5);
    ecrites.tab[0] = 1;
    ecrites.tab[1] = 2;
    ecrites.tab[2] = 3;
    ecrites.angles[0] = float(std::numbers::pi);
    ecrites.angles[1] = -0.5f;
    // Flags 1, 2 and 5 are set out of six, which is written as the ranges "1..2;5;" and must come
    // back as 0 1 1 0 0 1.
    ecrites.plages[1] = ecrites.plages[2] = ecrites.plages[5] = 1;
    ecrites.uintv.SetValeur(17);
    ecrites.uintv.SetValide();
    ecrites.objet = Couple(6, 7);
    // Start and end both lie at distance 1 from the centre, a quarter turn apart, so the three
    // points describe a consistent arc.
    ecrites.centre.Set(1, 1);
    ecrites.debut.Set(2, 1);
    ecrites.fin.Set(1, 2);
    ecrites.direction = 1;
    // The origin comes first here but is stored last, as "repere 3" after the three axes 0 to 2.
    // All components are whole numbers, so six decimals lose nothing and the frame can be compared
    // below with a tolerance of 0.
    ecrites.repere =
        NCRepere3D(NCVecteur3D(10, 20, 30), NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 0, 1));
    NCFichierEssai ecrit("1.0", [&](NCFile& f) { return EchangeValeurs(f, ecrites); });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("v.chp")), 0);

    const std::string texte = essai::LitFichier(dossier.Chemin("v.chp"));
    // The text is checked apart from the reading, since a writer and a reader wrong in the same
    // way would still agree. The line feeds around each entry make the search match a whole line.
    // The largest unsigned value appears in its signed form, -1, and angles held in radians appear
    // in degrees.
    for (const char* ligne :
         {"\nnon signe = -1\n", "\nangle = 89.999998\n", "\nv3 = 1.500000 -2.000000 3.000000\n", "\nplages = 1..2;5;\n",
          "\nuintv = 1 17\n", "\nobjet = 6,7\n", "\narc center = 1.000000 1.000000\n", "\narc direction = 1\n",
          "\nrepere 3 = 10.000000;20.000000;30.000000;\n", "\nbooleen = 1\n"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne;

    Valeurs lues;
    NCFichierEssai lit("1.0", [&](NCFile& f) { return EchangeValeurs(f, lues); });
    ASSERT_EQ(lit.Charge(dossier.Chemin("v.chp")), 0);
    EXPECT_STREQ(lues.chaine, "texte libre");
    EXPECT_EQ(lues.entier, -42);
    EXPECT_EQ(lues.nonSigne, 4294967295u);
    EXPECT_EQ(lues.reel, 2.5f);
    EXPECT_DOUBLE_EQ(lues.dbl, 1.25e-30);
    EXPECT_TRUE(lues.booleen);
    // The file holds 89.999998 degrees, about 0.00000003 radian below a right angle, so the
    // comparison needs a tolerance.
    EXPECT_NEAR(lues.angle, std::numbers::pi / 2, 1e-6);
    EXPECT_EQ(lues.v3.x, 1.5f);
    EXPECT_EQ(lues.v3.y, -2.0f);
    EXPECT_EQ(lues.v3.z, 3.0f);
    // Three components are read from one key, but the hook runs once for the vector, not once for
    // each component.
    EXPECT_EQ(lues.v3.nbModifie, 1);
    EXPECT_EQ(lues.v2.x, 4.0f);
    EXPECT_EQ(lues.v2.y, 5.0f);
    EXPECT_EQ(lues.tab[2], 3.0f);
    EXPECT_NEAR(lues.angles[0], std::numbers::pi, 1e-6);
    EXPECT_NEAR(lues.angles[1], -0.5, 1e-6);
    EXPECT_EQ(std::vector<int>(lues.plages, lues.plages + 6), (std::vector<int>{0, 1, 1, 0, 0, 1}));
    EXPECT_TRUE(lues.uintv.IsValide());
    EXPECT_EQ(lues.uintv.GetValeur(), 17u);
    EXPECT_EQ(lues.objet.a, 6);
    EXPECT_EQ(lues.objet.b, 7);
    EXPECT_TRUE(lues.debut.IsEgal(NCVecteur2D(2, 1), 1e-6f));
    EXPECT_TRUE(lues.fin.IsEgal(NCVecteur2D(1, 2), 1e-6f));
    EXPECT_EQ(lues.direction, 1u);
    EXPECT_TRUE(lues.repere.IsEgal(ecrites.repere, 0));
}

TEST(NCFileEchange, MissingKeysLeaveValuesUnchangedAndReturnZero)
{
    DossierTemporaire dossier;
    // Writes the chapter without a key in it, so the load below finds the section and misses the
    // values.
    NCFichierEssai vide("1.0", [](NCFile& f) { return f.EchangeSection("Valeurs"); });
    ASSERT_EQ(vide.SauveSous(dossier.Chemin("v.chp")), 0);

    Valeurs lues;
    lues.entier = 5;
    lues.chaine = "garde";
    lues.repere = NCRepere3D(NCVecteur3D(1, 2, 3));
    // Starting at -1, a value that no exchanger returns here, shows whether the lambda ran at all.
    int resultats[3] = {-1, -1, -1};
    NCFichierEssai lit("1.0", [&](NCFile& f) {
        resultats[0] = f.EchangeSection("Valeurs");
        resultats[1] = f.EchangeEntier("entier", lues.entier);
        resultats[2] = f.EchangeChaine("chaine", lues.chaine);
        // For the frame and the arc, 4 does not prove that a key was present, so a caller cannot
        // use their result to detect missing data. The vector below does return 0 for an absent
        // key.
        EXPECT_EQ(f.EchangeRepere("repere", lues.repere), 4) << "always 4";
        EXPECT_EQ(f.EchangeArc2D("arc", lues.centre, lues.debut, lues.fin, lues.direction), 4);
        EXPECT_EQ(f.EchangeVecteur3D("v3", lues.v3), 0);
        return 4;
    });
    ASSERT_EQ(lit.Charge(dossier.Chemin("v.chp")), 0);
    // While reading, 2 is the answer of EchangeSection for a chapter that exists.
    EXPECT_EQ(resultats[0], 2);
    EXPECT_EQ(resultats[1], 0);
    EXPECT_EQ(resultats[2], 0);
    EXPECT_EQ(lues.entier, 5);
    EXPECT_STREQ(lues.chaine, "garde");
    EXPECT_TRUE(lues.repere.IsEgal(NCRepere3D(NCVecteur3D(1, 2, 3)), 0));
    EXPECT_EQ(lues.v3.nbModifie, 0);
}

// Loads a file whose "Valeurs" chapter holds the given lines and runs the exchange on it.
template <class F>
void ChargeValeurs(const DossierTemporaire& dossier, const std::string& lignes, F echange)
{
    essai::EcritFichier(dossier.Chemin("v.chp"),
                        "[[Objet Essai]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n[Valeurs]\n" + lignes);
    NCFichierEssai lit("1.0", [&](NCFile& f) {
        f.EchangeSection("Valeurs");
        echange(f);
        return 4;
    });
    ASSERT_EQ(lit.Charge(dossier.Chemin("v.chp")), 0);
}

TEST(NCFileEchange, PresentKeysThatDoNotParseReturnFourAndKeepTheValue)
{
    DossierTemporaire dossier;
    int entier = 7;
    bool oui = true;
    // Starts false so that reading "2" visibly changes it: a number other than zero counts as
    // true. The variable oui starts true and must stay so, because "peut-etre" is not a number.
    bool deux = false;
    float reel = 1.5f;
    NCVecteur2D v2(1, 1);
    int r[5] = {0, 0, 0, 0, 0};
    // A result of 4 means that the key exists, not that its value was understood. The cases are a
    // word for an integer, a word for a boolean, an empty float and one number where a 2D vector
    // needs two.
    ChargeValeurs(dossier, "entier = abc\noui = peut-etre\ndeux = 2\nreel = \nv2 = 3\n", [&](NCFile& f) {
        r[0] = f.EchangeEntier("entier", entier);
        r[1] = f.EchangeBooleen("oui", oui);
        r[2] = f.EchangeBooleen("deux", deux);
        r[3] = f.EchangeReel("reel", reel);
        r[4] = f.EchangeVecteur2D("v2", v2);
    });
    for (int resultat : r) EXPECT_EQ(resultat, 4);
    EXPECT_EQ(entier, 7);
    EXPECT_TRUE(oui);
    EXPECT_TRUE(deux);
    EXPECT_EQ(reel, 1.5f);
    EXPECT_TRUE(v2.IsEgal(NCVecteur2D(1, 1), 1e-6f)) << "both values or no change";
}

// The strict exchangers report a value that is not a finite number and keep the previous one;
// a frame keeps its good lines.
TEST(NCFileEchange, StrictExchangersReportNanAndInfAndKeepThePreviousValue)
{
    DossierTemporaire dossier;
    float bon = 1.0f, nan = 1.0f, inf = 1.0f;
    NCVecteur3D v(1, 1, 1);
    NCRepere3D repere(NCVecteur3D(7, 8, 9));
    essai::EcritFichier(dossier.Chemin("v.chp"),
                        "[[Objet Essai]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n[Valeurs]\n"
                        "bon = 2.5\nnan = nan\ninf = -inf\nv = 1 nan 3\n"
                        "r 0 = 0;1;0;\nr 1 = -1;0;0;\nr 2 = 0;0;1;\nr 3 = inf;0;0;\n");
    NCFichierEssai lit("1.0", [&](NCFile& f) {
        f.EchangeSection("Valeurs");
        EXPECT_EQ(EchangeReelStrict(f, "bon", bon), 4);
        EXPECT_EQ(EchangeReelStrict(f, "nan", nan), 4);
        EXPECT_EQ(EchangeReelStrict(f, "inf", inf), 4);
        EXPECT_EQ(EchangeVecteur3DStrict(f, "v", v), 4);
        EXPECT_EQ(EchangeRepereStrict(f, "r", repere), 4);
        // An absent key gives 0 and adds no message, and bon keeps the 2.5 read before it.
        EXPECT_EQ(EchangeReelStrict(f, "absent", bon), 0);
        return 4;
    });
    // The load succeeds in spite of the refused values; they show up only in the list that
    // GetErreursLecture returns, so a caller who cares must look there.
    ASSERT_EQ(lit.Charge(dossier.Chemin("v.chp")), 0);
    EXPECT_EQ(bon, 2.5f);
    EXPECT_EQ(nan, 1.0f);
    EXPECT_EQ(inf, 1.0f);
    // One bad component rejects the whole vector: z keeps its 1 although the 3 in "1 nan 3" was
    // readable.
    EXPECT_TRUE(v.EgalAvecTolerance(NCVecteur3D(1, 1, 1), 1e-6f));
    EXPECT_TRUE(repere.GetAxeX().EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-6f)) << "good lines are read";
    EXPECT_TRUE(repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(7, 8, 9), 1e-6f)) << "a bad line keeps its value";
    ASSERT_EQ(lit.GetErreursLecture().size(), 4u);
    const char* cles[] = {"line 7: nan = nan", "line 8: inf = -inf", "line 9: v = 1 nan 3", "line 13: r 3 = inf"};
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(lit.GetErreursLecture()[i].str().find(cles[i]), std::string::npos) << lit.GetErreursLecture()[i];

    // Written, the values go out as they are.
    NCFichierEssai ecrit("1.0", [&](NCFile& f) {
        f.EchangeSection("Valeurs");
        return EchangeReelStrict(f, "bon", bon);
    });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("w.chp")), 0);
    EXPECT_NE(essai::LitFichier(dossier.Chemin("w.chp")).find("bon = 2.5"), std::string::npos);
}

// A value text and the three components expected after reading it.
struct CasVecteur {
    const char* valeur;
    float x, y, z;
};

TEST(NCFileEchange, VectorValuesWithOneTwoOrThreeNumbers)
{
    // A single number fills all three components, so "5" gives 5, 5, 5. Two numbers, an empty
    // value or a word set the vector to zero, unlike the integer, float and 2D exchangers, which
    // keep the previous value.
    const CasVecteur cas[] = {
        {"5", 5, 5, 5},   {"1,2,3", 1, 2, 3}, {"1 2 3", 1, 2, 3}, {"1 2", 0, 0, 0},
        {"1,2", 0, 0, 0}, {"", 0, 0, 0},      {"abc", 0, 0, 0},
    };
    DossierTemporaire dossier;
    for (const CasVecteur& c : cas) {
        VecteurSuivi v;
        // Starting at 9 tells a vector that was set to zero from one that was left alone.
        v.x = v.y = v.z = 9;
        int resultat = -1;
        ChargeValeurs(dossier, std::string("v = ") + c.valeur + "\n",
                      [&](NCFile& f) { resultat = f.EchangeVecteur3D("v", v); });
        EXPECT_EQ(resultat, 4) << c.valeur;
        EXPECT_EQ(v.x, c.x) << c.valeur;
        EXPECT_EQ(v.y, c.y) << c.valeur;
        EXPECT_EQ(v.z, c.z) << c.valeur;
        EXPECT_EQ(v.nbModifie, 1) << "the hook runs whenever the key exists: " << c.valeur;
    }
}

// An element stored as a nested object, with a nested object of its own.
class Porte : public NCObjetFile {
public:
    // Opens a section named "General", like the object that contains it. The prefix in force when
    // it is called keeps them apart: inside the second tool the chapter becomes "outil
    // 1:porte:General".
    int Echange(NCFile& f) override
    {
        f.EchangeSection("General");
        return f.EchangeChaine("Nom", nom);
    }
    CString nom = "porte defaut";
};

class Outil : public NCObjetFile {
public:
    // The own keys come before the nested object, since that object opens a section of its own.
    // EntreSousSection and SortSousSection must stay paired, or the sections that follow would
    // still carry the prefix "porte".
    int Echange(NCFile& f) override
    {
        f.EchangeSection("General");
        f.EchangeChaine("Nom", nom);
        f.EchangeReel("Diametre", diametre);
        f.EntreSousSection("porte");
        porte.Echange(f);
        f.SortSousSection();
        return 4;
    }
    CString nom = "defaut";
    float diametre = -1;
    Porte porte;
};

TEST(NCFileImbrique, NestedObjectsAreWrittenAsPrefixedSectionsAndReadBack)
{
    DossierTemporaire dossier;
    NCListeTabFixe<Outil> outils(4);
    for (int i = 0; i < 2; ++i) {
        Outil* o = outils.AjouteElement();
        o->nom.Format("outil %d", i);
        o->diametre = float(10 + i);
        o->porte.nom.Format("porte %d", i);
    }
    CString titre = "atelier";
    // The placeholder proves that the lambda assigned the prefix. An empty prefix afterwards means
    // the list exchange left every level it entered.
    CString prefixeApres = "?";
    NCFichierEssai ecrit("1.0", [&](NCFile& f) {
        f.EchangeSection("General");
        f.EchangeChaine("Titre", titre);
        int r = f.EchangeListeObjets("outil", outils);
        prefixeApres = f.GetPrefixeSection();
        return r;
    });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("n.chp")), 0);
    EXPECT_STREQ(prefixeApres, "");
    const std::string texte = essai::LitFichier(dossier.Chemin("n.chp"));
    // The count goes into the chapter that is current at the call. Then each element starts with a
    // chapter "nouvelle_section" under its own prefix, ahead of the chapters its Echange opens.
    EXPECT_NE(
        texte.find("Titre = atelier\noutil taille = 2\n\n\n\n\n[outil 0:nouvelle_section]\n\n\n\n[outil 0:General]\n"),
        std::string::npos)
        << texte;
    EXPECT_NE(texte.find("\n[outil 1:porte:General]\n\nNom = porte 1\n"), std::string::npos) << texte;

    NCListeTabFixe<Outil> lus(4);
    // Places old content at index 5, past the two elements in the file, so that the count of 2
    // checked below shows the list was emptied and not merely overwritten.
    lus.Element(5)->nom = "ancien";
    int resultat = -1;
    NCFichierEssai lit("1.0", [&](NCFile& f) {
        f.EchangeSection("General");
        f.EchangeChaine("Titre", titre);
        resultat = f.EchangeListeObjets("outil", lus);
        prefixeApres = f.GetPrefixeSection();
        return resultat;
    });
    // Cleared after the save, so the "atelier" expected below can only come from the file.
    titre = "";
    ASSERT_EQ(lit.Charge(dossier.Chemin("n.chp")), 0);
    EXPECT_EQ(resultat, 4);
    EXPECT_STREQ(prefixeApres, "");
    EXPECT_STREQ(titre, "atelier");
    ASSERT_EQ(lus.GetNombre(), 2u) << "reading empties the list first";
    for (unsigned i = 0; i < 2; ++i) {
        CString attendu;
        attendu.Format("outil %u", i);
        EXPECT_STREQ(lus.Element(i)->nom, attendu);
        EXPECT_EQ(lus.Element(i)->diametre, float(10 + i));
        attendu.Format("porte %u", i);
        EXPECT_STREQ(lus.Element(i)->porte.nom, attendu);
    }
}

TEST(NCFileImbrique, ListWithoutCountKeyReturnsZero)
{
    DossierTemporaire dossier;
    NCTab<Couple> valeurs(4, 10);
    valeurs.AjouteElement()->a = 3;
    NCListeTabFixe<Outil> outils(4);
    outils.AjouteElement()->nom = "present";
    int r[2] = {-1, -1};
    // The entry "couple 0" is present but "couple taille" is not, and without the count the
    // entries are not looked at. Both forms return 0, yet they treat the old content differently:
    // the nested form has already emptied its list by then, so 0 does not mean that nothing
    // changed.
    ChargeValeurs(dossier, "couple 0 = 8,9\n", [&](NCFile& f) {
        r[0] = f.EchangeListe("couple", valeurs);
        r[1] = f.EchangeListeObjets("outil", outils);
    });
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    ASSERT_EQ(valeurs.GetNombre(), 1u) << "value form: untouched";
    EXPECT_EQ(valeurs.Element(0)->a, 3);
    EXPECT_EQ(outils.GetNombre(), 0u) << "nested form: emptied";
}

TEST(NCFileListeValeurs, CountedListOfValuesIsWrittenAsCountThenIndexedKeys)
{
    DossierTemporaire dossier;
    NCTab<Couple> ecrits(3, 10);
    // Gives the pairs 0,0 and 1,10 and 2,20, so index and content can be matched in the text.
    for (int i = 0; i < 3; ++i) *ecrits.AjouteElement() = Couple(i, 10 * i);
    NCFichierEssai ecrit("1.0", [&](NCFile& f) {
        f.EchangeSection("Palette");
        return f.EchangeListe("couleur", ecrits);
    });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("l.chp")), 0);
    EXPECT_NE(essai::LitFichier(dossier.Chemin("l.chp"))
                  .find("couleur taille = 3\ncouleur 0 = 0,0\ncouleur 1 = 1,10\ncouleur 2 = 2,20\n"),
              std::string::npos);

    // A growing list receives the elements; elements beyond the count keep their values.
    NCListeTabFixe<Couple> lus(2);
    // Five old elements meet a count of 3: elements 0 to 2 are overwritten, 3 and 4 stay at -1,
    // and the size remains 5. The value form does not shorten a list, in contrast to
    // EchangeListeObjets.
    for (int i = 0; i < 5; ++i) *lus.AjouteElement() = Couple(-1, -1);
    int resultat = -1;
    NCFichierEssai lit("1.0", [&](NCFile& f) {
        f.EchangeSection("Palette");
        resultat = f.EchangeListe("couleur", lus);
        return resultat;
    });
    ASSERT_EQ(lit.Charge(dossier.Chemin("l.chp")), 0);
    EXPECT_EQ(resultat, 4);
    ASSERT_EQ(lus.GetNombre(), 5u);
    EXPECT_EQ(lus.Element(2)->b, 20);
    EXPECT_EQ(lus.Element(3)->a, -1);

    // A table that cannot grow skips the entries past its capacity.
    NCTab<Couple> fixe(2, 0);
    // With room for two elements, the third entry of the file is dropped while the load still
    // returns 0, so the status does not tell of the loss.
    fixe.Dimensionne(2);
    NCFichierEssai litFixe("1.0", [&](NCFile& f) {
        f.EchangeSection("Palette");
        return f.EchangeListe("couleur", fixe);
    });
    ASSERT_EQ(litFixe.Charge(dossier.Chemin("l.chp")), 0);
    EXPECT_EQ(fixe.GetNombre(), 2u);
    EXPECT_EQ(fixe.Element(1)->b, 10);
}

TEST(NCFileListeValeurs, ValueTextsWithLineBreaksStayOnOneLine)
{
    DossierTemporaire dossier;
    class Texte : public NCObjetFile {
    public:
        void LitValeur(const CString& t) override { texte = t; }
        void EcritValeur(CString& t) override { t = texte; }
        CString texte;
    } ecrit, lu;
    // Mixes both kinds of line break. Both come back as carriage return plus line feed, so a text
    // with bare line feeds is not restored byte for byte.
    ecrit.texte = "a\r\nb\nc";
    NCFichierEssai fe("1.0", [&](NCFile& f) {
        f.EchangeSection("S");
        f.EchangeObjet("t", ecrit);
        // This key follows the text in the file. Reading it back as 1 shows that the breaks did
        // not spill over and disturb the next line.
        int marque = 1;
        return f.EchangeEntier("apres", marque);
    });
    ASSERT_EQ(fe.SauveSous(dossier.Chemin("t.chp")), 0);
    int apres = 0;
    NCFichierEssai fl("1.0", [&](NCFile& f) {
        f.EchangeSection("S");
        f.EchangeObjet("t", lu);
        return f.EchangeEntier("apres", apres);
    });
    ASSERT_EQ(fl.Charge(dossier.Chemin("t.chp")), 0);
    EXPECT_STREQ(lu.texte, "a\r\nb\r\nc");
    EXPECT_EQ(apres, 1);
}

// The usual shape of a persistent class: a file with its own chapter and a nested object.
class NCBroche : public NCObjetFile {
public:
    // Returns 4 whether or not the key was found, so a missing speed leaves the default in place
    // without being reported.
    int Echange(NCFile& f) override
    {
        f.EchangeSection("General");
        f.EchangeReel("Vitesse max", vitesseMax);
        return 4;
    }
    float vitesseMax = 12000;
};

class NCMachineEssai : public NCFile {
public:
    // The name becomes the header between double brackets and must match the one in a file to be
    // loaded, as the hand-written file below shows.
    NCMachineEssai() : NCFile("Machine Essai", "1.2") {}
    // Both this class and the spindle object use "General" and differ by the prefix "broche", so
    // their keys can be chosen independently.
    int Echange(NCFile& f) override
    {
        f.EchangeSection("General");
        f.EchangeChaine("Nom", nom);
        f.EchangeEntier("Nombre axes", nbAxes);
        f.EntreSousSection("broche");
        broche.Echange(f);
        f.SortSousSection();
        return 4;
    }
    // The initial values double as the defaults for keys that a file lacks, so changing one
    // changes how incomplete files load.
    CString nom = "sans nom";
    int nbAxes = 3;
    NCBroche broche;
};

TEST(NCFileExemple, PersistentClassRoundTripsAndKeepsDefaultsForKeysAnOlderFileLacks)
{
    DossierTemporaire dossier;
    NCMachineEssai ecrite;
    ecrite.nom = "fraiseuse 5 axes";
    ecrite.nbAxes = 5;
    ecrite.broche.vitesseMax = 24000;
    ASSERT_EQ(ecrite.SauveSous(dossier.Chemin("m.mch")), 0);
    NCMachineEssai lue;
    ASSERT_EQ(lue.Charge(dossier.Chemin("m.mch")), 0);
    EXPECT_STREQ(lue.nom, "fraiseuse 5 axes");
    EXPECT_EQ(lue.nbAxes, 5);
    EXPECT_EQ(lue.broche.vitesseMax, 24000.0f);

    // The file has the current version but neither "Nombre axes" nor a chapter for the nested
    // object. The name is read, while 3 axes and a speed of 12000 remain from the initial values.
    essai::EcritFichier(dossier.Chemin("ancienne.mch"),
                        "[[Machine Essai]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n[General]\nNom = tour\n");
    NCMachineEssai ancienne;
    ASSERT_EQ(ancienne.Charge(dossier.Chemin("ancienne.mch")), 0);
    EXPECT_STREQ(ancienne.nom, "tour");
    EXPECT_EQ(ancienne.nbAxes, 3);
    EXPECT_EQ(ancienne.broche.vitesseMax, 12000.0f);
}

} // namespace

TEST(NCFileListeValeurs, DamagedCountCannotGrowAListPastTheFile)
{
    DossierTemporaire dossier;
    NCListeTabFixe<Couple> valeurs(16);
    NCListeTabFixe<Outil> outils(16);
    // Both counts fit in 32 unsigned bits but exceed the largest signed value, 2147483647. Growing
    // to them would exhaust memory, so the size is bounded by what the file can hold: the chapter
    // has three lines, hence at most three values. The entry that does exist is still read.
    ChargeValeurs(dossier, "couple taille = 4000000000\ncouple 0 = 8,9\noutil taille = 3000000000\n", [&](NCFile& f) {
        f.EchangeListe("couple", valeurs);
        f.EchangeListeObjets("outil", outils);
    });
    EXPECT_LE(valeurs.GetNombre(), 3u) << "one element a line of the chapter at most";
    EXPECT_EQ(valeurs.Element(0)->b, 9);
    EXPECT_LE(outils.GetNombre(), 3u) << "one element a chapter of the file at most";
}
