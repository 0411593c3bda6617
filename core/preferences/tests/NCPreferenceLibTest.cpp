/*
 * Tests the preference file from both sides: the text written for default values, and the values
 * obtained from files, whether saved by the test or composed by hand. Saving goes through
 * PreferencesSauvees because the plain class refuses to write; loading uses the plain class.
 * Hand-made files start with one of two headers that select version 0.1 or 0.2. Two globals are
 * involved, the shared texture list, which a load empties, and PreferencesCourantes, which the
 * last test must put back.
 */
#include "core/preferences/NCPreferenceLib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/colours/NCPaletteCouleur.h"
#include "core/colours/TexRead.h"
#include "core/colours/NCTexture.h"
#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCTolDefautLib.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Preferences of a program that saves them.
class PreferencesSauvees : public NCPreferenceLib {
public:
    // Goes back to the writer of NCFile, past the override in NCPreferenceLib that returns 5. The
    // qualified name is needed: an unqualified call would call this method again without end.
    int SauveSous(const CString& nom) override { return NCFile::SauveSous(nom); }
};

// Returns the whole file as text, in binary mode so that line ends are not translated. A file that
// cannot be opened gives an empty string, which makes the searches below fail.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream t;
    t << f.rdbuf();
    return t.str();
}

// The two headers differ in the "Version" line alone; "Version ft" is 0.2 in both. That line is
// what Echange compares with "0.1" to decide on the palette reset.
const char* kEnTete02 = "[[Preference utilisateur]]\n[Version]\nVersion ft = 0.2\nVersion = 0.2\n";
const char* kEnTete01 = "[[Preference utilisateur]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n";

TEST(NCPreferenceLibTest, DefaultFileHasItsChaptersAndKeysInOrder)
{
    DossierTemporaire d;
    PreferencesSauvees p;
    const std::string chemin = d.Hote("defaut.prf");
    ASSERT_EQ(p.SauveSous(chemin.c_str()), 0);
    const std::string texte = Lit(chemin);
    // A selection of the expected lines, in file order. Colours are packed integers with the
    // lowest byte first: 8355711 is 127 in each of three bytes, and 3302450 is 50, 100, 50. The
    // entry for colour 49 checks just its presence, as the last of the 50.
    const char* attendus[] = {"[[Preference utilisateur]]",
                              "[general]",
                              "Workspace = 1",
                              "All Users = 0",
                              "Toolbars Child = 1",
                              "[couleur defaut v8.0]",
                              "couleur taille = 50",
                              "couleur 0 = 8355711,0.700000,0.500000,0.300000,50.000000,0,0,1.000000,",
                              "couleur 2 = 3302450,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,",
                              "couleur 49 = ",
                              "[tolerance defaut]",
                              "NCTolOutilEbauche = 1.000000",
                              "NCTolOutilFinition = 0.100000",
                              "NCTolAccessoireRevol = 1.000000",
                              "[affichage]",
                              "fenetre opengl image = 1",
                              "affichage simple = 1",
                              "affichage repere RGB = 1",
                              "carte opengl = 1",
                              "use opengl extensions = 0",
                              "[param rendu realiste]",
                              "ombre_v8 = 0",
                              "display list = 0",
                              "index lumiere realliste = 0",
                              "[programme]",
                              "mode passant = 0",
                              "mode batch = 0",
                              "couleur fond degrade = 1",
                              "affichage vues iso = 1",
                              "affichage traj filaire = 1",
                              "outil cao2D layer coupant = 1",
                              "outil cao2D layer non coupant = 0",
                              "outil cao2D layer ralonge = 2",
                              "outil cao2D direction = 4",
                              "Parcours Texte en ARBEL = 1",
                              "Parcours Texte en FENNIC = 0",
                              "Parcours Texte en DELLOW = 0",
                              "Parcours Texte en CORVIN = 1",
                              "[Options de grandes icones]",
                              "Grandes Icones pour les toolbars = 1",
                              "Grandes Icones pour les arbres = 1",
                              "[Filtres]",
                              "Filtre programme = *.*",
                              "Filtre modele = *.*",
                              "[Controle Vue 3D]",
                              "profil = 1",
                              "[preference debug]",
                              "affichage head table = 0",
                              "m_affichage_points_utiles = 0",
                              "m_calcul_objet_revol = 1",
                              "m_record_brut = 1",
                              "m_record_plan_incline = 1"};
    size_t position = 0;
    for (const char* a : attendus) {
        // Each search starts at the previous hit, so a line that exists but comes too early is
        // reported as missing.
        const size_t trouve = texte.find(a, position);
        // Stops at the first failure and prints the file, since later searches would have no valid
        // starting point.
        ASSERT_NE(trouve, std::string::npos) << "missing or out of order: " << a << "\n" << texte;
        position = trouve;
    }
    // The default list uses predefined profile 1, so the chapter holds the number and no binding
    // records.
    EXPECT_EQ(texte.find("Liste Evenement"), std::string::npos);
    EXPECT_EQ(texte.find("pick_mode_active"), std::string::npos);
}

TEST(NCPreferenceLibTest, FullRoundTripKeepsEveryValue)
{
    DossierTemporaire d;
    PreferencesSauvees p;
    // The values set from here on are mostly the opposite of the defaults, so a field left out of
    // the exchange would come back with its default and fail.
    p.m_bWorkspace = false;
    p.m_bAllUsers = true;
    p.m_bFenetreOpenGLImage = false;
    p.m_bExtensionsOpenGL = true;
    p.m_bOmbre = true;
    p.m_nIndexLumiereRealiste = 3;
    p.m_bModeBatch = true;
    p.m_nCoucheRallonge = 7;
    // A negative number checks that this field goes through the signed exchange, unlike the layer
    // numbers.
    p.m_nDirectionOutilCAO2D = -2;
    p.SetParcoursTexteFennic(true);
    p.SetParcoursTexteCorvin(false);
    p.SetGrandesIconesArbres(false);
    p.m_sFiltreProgramme = "*.nc;*.iso";
    p.m_sFiltreModele = "*.stl";
    // 16 is the last valid number, and 4.25 lies inside the limits, so the setter stores it
    // unchanged.
    p.GetTolDefautLib()->SetTolerance(16, 4.25f);
    // Changes the packed colour alone; the diffuse coefficient of colour 30 is expected to stay at
    // 0.7 further down.
    p.GetPalette()->SetCouleurRGB(30, 0x123456);
    p.GetPalette()->GetCouleurPtr(31)->SetBrillance(12);
    p.GetEvenements()->SetEvenement(20, true, 70, 16, 1, 0, 2);
    // Needed for the edit of binding 20 to reach the file: with the number left at 1, the list
    // would write just its profile and the edit would vanish.
    p.GetEvenements()->profil = 0;
    p.GetEvenements()->pick_mode_active = true;
    p.GetDebug()->m_bRecordRtcp = false;
    p.GetDebug()->m_bSwitch3 = true; // not stored
    const std::string chemin = d.Hote("u.prf");
    ASSERT_EQ(p.SauveSous(chemin.c_str()), 0);

    // Reading with the plain class shows that a file saved by the derived class needs nothing
    // special to load.
    NCPreferenceLib lu;
    ASSERT_EQ(lu.Charge(chemin.c_str()), 0);
    EXPECT_FALSE(lu.m_bWorkspace);
    EXPECT_TRUE(lu.m_bAllUsers);
    EXPECT_FALSE(lu.IsFenetreOpenGLImage());
    EXPECT_TRUE(lu.m_bExtensionsOpenGL);
    EXPECT_TRUE(lu.m_bOmbre);
    EXPECT_EQ(lu.m_nIndexLumiereRealiste, 3u);
    EXPECT_TRUE(lu.m_bModeBatch);
    EXPECT_EQ(lu.m_nCoucheRallonge, 7u);
    EXPECT_EQ(lu.m_nDirectionOutilCAO2D, -2);
    EXPECT_TRUE(lu.IsParcoursTexteFennic());
    EXPECT_FALSE(lu.IsParcoursTexteCorvin());
    EXPECT_TRUE(lu.IsParcoursTexteArbel());
    EXPECT_FALSE(lu.IsGrandesIconesArbres());
    EXPECT_STREQ(lu.m_sFiltreProgramme, "*.nc;*.iso");
    EXPECT_STREQ(lu.m_sFiltreModele, "*.stl");
    EXPECT_FLOAT_EQ(lu.GetTolDefautLib()->GetTolerance(16), 4.25f);
    EXPECT_EQ(lu.GetPalette()->GetCouleur(30).GetPacked(), 0x123456u);
    // The coefficient was not touched by the colour change and survives the text form with its six
    // decimals.
    EXPECT_FLOAT_EQ(lu.GetPalette()->GetCouleur(30).GetDiffus(), 0.7f);
    EXPECT_FLOAT_EQ(lu.GetPalette()->GetCouleur(31).GetBrillance(), 12);
    // Compares the palettes entry by entry, so the 48 colours that were not edited are covered as
    // well.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(lu.GetPalette()->GetCouleur(i) == p.GetPalette()->GetCouleur(i)) << i;
    EXPECT_EQ(lu.GetEvenements()->profil, 0);
    EXPECT_TRUE(lu.GetEvenements()->pick_mode_active);
    EXPECT_EQ(lu.GetEvenements()->GetNombre(), 64u);
    EXPECT_EQ(lu.GetEvenements()->GetKeyValue(20), 70);
    EXPECT_EQ(lu.GetEvenements()->GetSecondKeyValue(20), 16);
    EXPECT_TRUE(lu.GetEvenements()->IsInverse(20));
    EXPECT_EQ(lu.GetEvenements()->GetFirstControl(0), 2); // the rest of profile 1 came back
    EXPECT_FALSE(lu.GetDebug()->m_bRecordRtcp);
    // The saved object had true here, so false shows the switch never passed through the file.
    EXPECT_FALSE(lu.GetDebug()->m_bSwitch3);
    EXPECT_TRUE(lu.GetDebug()->m_bRecordBrut);
}

TEST(NCPreferenceLibTest, FilesWithoutChaptersKeepTheDefaults)
{
    DossierTemporaire d;
    const std::string vide = d.Fichier("vide.prf", "");
    const std::string entete = d.Fichier("entete.prf", kEnTete02);
    NCPreferenceLib p;
    p.m_bAllUsers = true; // a value set before the read stays
    // An empty file lacks the header and is refused with 5, the same code as for an absent file. A
    // header without chapters is accepted and loads with 0.
    EXPECT_EQ(p.Charge(vide.c_str()), 5);
    EXPECT_EQ(p.Charge(entete.c_str()), 0);
    EXPECT_TRUE(p.m_bAllUsers);
    EXPECT_TRUE(p.m_bWorkspace);
    EXPECT_STREQ(p.m_sFiltreModele, "*.*");
    EXPECT_EQ(p.m_nCoucheRallonge, 2u);
    EXPECT_EQ(p.GetPalette()->GetCouleur(9).GetPacked(), 220u);
    // Number 10 was chosen with a default of 2.0, which differs from the 0.2 used for repaired
    // values: the validation after reading did not touch it.
    EXPECT_FLOAT_EQ(p.GetTolDefautLib()->GetTolerance(10), 2.0f);
    EXPECT_EQ(p.GetEvenements()->profil, 1);
    EXPECT_EQ(p.Charge(d.Hote("absent.prf").c_str()), 5);
}

// The palette has a fixed 50 entries whatever count the file announces. A smaller count replaces
// the first entries and leaves the others, and a larger one is cut at the table's size.
TEST(NCPreferenceLibTest, PaletteCountsBelowAndAboveTheTable)
{
    DossierTemporaire d;
    std::string peu = std::string(kEnTete02) + "[couleur defaut v8.0]\ncouleur taille = 3\n";
    std::string trop = std::string(kEnTete02) + "[couleur defaut v8.0]\ncouleur taille = 60\n";
    for (int i = 0; i < 60; ++i) {
        const std::string ligne = "couleur " + std::to_string(i) + " = " + std::to_string(1000 + i) +
                                  ",0.100000,0.200000,0.300000,40.000000,0,0,1.000000,\n";
        if (i < 3) peu += ligne;
        trop += ligne;
    }
    NCPreferenceLib p;
    ASSERT_EQ(p.Charge(d.Fichier("peu.prf", peu).c_str()), 0);
    EXPECT_EQ(p.GetPalette()->GetCouleur(2).GetPacked(), 1002u);
    EXPECT_FLOAT_EQ(p.GetPalette()->GetCouleur(2).GetDiffus(), 0.1f);
    // Colour 3 is the first one the short file lacks, so it keeps its built-in value: 100 in the
    // low byte and 150 in the next two.
    EXPECT_EQ(p.GetPalette()->GetCouleur(3).GetPacked(), unsigned(100 | 150 << 8 | 150 << 16));
    NCPreferenceLib q;
    ASSERT_EQ(q.Charge(d.Fichier("trop.prf", trop).c_str()), 0);
    EXPECT_EQ(q.GetPalette()->GetCouleur(49).GetPacked(), 1049u);
    EXPECT_EQ(q.GetPalette()->GetTab().GetNombre(), 50u);
}

TEST(NCPreferenceLibTest, VersionZeroOneResetsPaletteCoefficients)
{
    DossierTemporaire d;
    // The old form of a colour line has five values, where the current form writes eight. One
    // colour is enough, because the reset runs over the whole palette.
    const std::string texte = std::string(kEnTete01) + "[couleur defaut v8.0]\ncouleur taille = 1\n"
                                                       "couleur 0 = 255,0.2,0.3,0.4,10\n"
                                                       "[programme]\nmode passant = 1\n";
    NCPreferenceLib p;
    ASSERT_EQ(p.Charge(d.Fichier("ancien.prf", texte).c_str()), 0);
    for (int i = 0; i < 50; ++i) {
        // Colour 0 was read as 0.2 and 0.3 and then forced to 1; colours 1 to 49 are not in the
        // file and are forced as well.
        EXPECT_FLOAT_EQ(p.GetPalette()->GetCouleur(i).GetDiffus(), 1.0f) << i;
        EXPECT_FLOAT_EQ(p.GetPalette()->GetCouleur(i).GetSpeculaire(), 1.0f) << i;
    }
    EXPECT_EQ(p.GetPalette()->GetCouleur(0).GetPacked(), 255u);
    // The reset covers two coefficients and no more: alpha keeps its default of 0.3.
    EXPECT_FLOAT_EQ(p.GetPalette()->GetCouleur(1).GetAlpha(), 0.3f);
    EXPECT_TRUE(p.m_bModePassant);
    EXPECT_TRUE(p.m_bWorkspace); // chapters the old file lacks keep their defaults
    EXPECT_EQ(p.GetEvenements()->profil, 1);
    // The test sets nothing by hand, so the modified mark comes from loading this file.
    EXPECT_TRUE(p.IsModifie());
}

TEST(NCPreferenceLibTest, ToleranceValuesAreRepairedOnReading)
{
    DossierTemporaire d;
    // Covers both limits and values just beyond them. 10 and 0.001 are accepted as they are, while
    // 10.5 and 0.0005 become 0.2 and are not moved to the nearest limit as SetTolerance would do.
    const std::string texte = std::string(kEnTete02) +
                              "[tolerance defaut]\nNCTolOutilEbauche = 10\nNCTolOutilSemiFinition = 10.5\n"
                              "NCTolOutilFinition = 0.001\nNCTolCompare = 0.0005\nNCTolBrut = nan\n"
                              "NCTolPiece = 0.0001\nNCTolMachine = 3.5\n";
    NCPreferenceLib p;
    ASSERT_EQ(p.Charge(d.Fichier("tol.prf", texte).c_str()), 0);
    const NCTolDefautLib& t = *p.GetTolDefautLib();
    EXPECT_FLOAT_EQ(t.GetTolerance(0), 10);
    EXPECT_FLOAT_EQ(t.GetTolerance(1), 0.2f);
    EXPECT_FLOAT_EQ(t.GetTolerance(2), 0.001f);
    EXPECT_FLOAT_EQ(t.GetTolerance(3), 0.2f);
    // The file gives "nan" for this tolerance. The result is 0.2 and not its default of 0.5, so
    // the value was replaced after reading.
    EXPECT_FLOAT_EQ(t.GetTolerance(7), 0.2f);
    EXPECT_FLOAT_EQ(t.GetTolerance(11), 0.2f);
    EXPECT_FLOAT_EQ(t.GetTolerance(13), 3.5f);
    // This key is not in the file, so the default remains and passes the validation unchanged.
    EXPECT_FLOAT_EQ(t.GetTolerance(16), 1.0f);
}

TEST(NCPreferenceLibTest, LargeIconValueAndBindingProfileOnReading)
{
    DossierTemporaire d;
    const std::string texte = std::string(kEnTete02) +
                              "[Options de grandes icones]\nGrandes Icones pour les arbres = 5\n"
                              "[Controle Vue 3D]\nprofil = 5\npick_mode_active = 1\n";
    NCPreferenceLib p;
    ASSERT_EQ(p.Charge(d.Fichier("icones.prf", texte).c_str()), 0);
    // The member keeps the number as read and is not reduced to 1; the getter below turns it into
    // a yes or no.
    EXPECT_EQ(p.m_nGrandesIconesArbres, 5);
    EXPECT_TRUE(p.IsGrandesIconesArbres());
    EXPECT_EQ(p.GetEvenements()->profil, 5);
    // In profile 5, binding 36 has first control 3, so the number read from the file also loaded
    // the matching bindings.
    EXPECT_EQ(p.GetEvenements()->GetFirstControl(36), 3); // profile 5 loaded
    EXPECT_FALSE(p.GetEvenements()->pick_mode_active);    // not read for a predefined profile
}

TEST(NCPreferenceLibTest, ReadingEmptiesTheSharedTextureList)
{
    DossierTemporaire d;
    // The list is global to the process, so the entry is added here to give the load something to
    // remove.
    TexRead* entree = ListeTexturesPartagees.AjouteElement();
    entree->m_sNom = "x.bmp";
    entree->m_pImage = new NCTexture;
    // Taken after the entry is added, so a different number at the end can come from the load
    // alone.
    const unsigned int generation = ListeTexturesPartagees.GetGeneration();
    NCPreferenceLib p;
    // A file with no chapters is enough: the list is emptied on each read, even if no filter or
    // colour was found.
    ASSERT_EQ(p.Charge(d.Fichier("t.prf", kEnTete02).c_str()), 0);
    EXPECT_EQ(ListeTexturesPartagees.GetNombre(), 0u);
    EXPECT_NE(ListeTexturesPartagees.GetGeneration(), generation);
}

TEST(NCPreferenceLibTest, BaseClassNeverWritesAFile)
{
    DossierTemporaire d;
    NCPreferenceLib p;
    // The return code alone could hide a file created before the refusal, so the folder is checked
    // too.
    EXPECT_EQ(p.SauveSous(d.Hote("non.prf").c_str()), 5);
    EXPECT_FALSE(std::filesystem::exists(d.Hote("non.prf")));
}

TEST(NCPreferenceLibTest, SetCourantesReplacesTheCurrentObject)
{
    // The object made before main is set aside here and put back at the end, because the rest of
    // the process goes on using it.
    NCPreferenceLib* avant = PreferencesCourantes;
    ASSERT_NE(avant, nullptr);
    NCPreferenceLib* nouvelles = new PreferencesSauvees;
    // This object exists to be replaced: it is made current by hand, and SetCourantes then becomes
    // responsible for deleting it.
    NCPreferenceLib* remplacee = new NCPreferenceLib;
    // Keep the process's object: swap it out without deleting it.
    PreferencesCourantes = remplacee;
    NCPreferenceLib::SetCourantes(nouvelles); // deletes remplacee
    EXPECT_EQ(PreferencesCourantes, nouvelles);
    // Had this second call deleted the object, the explicit delete below would free it twice.
    NCPreferenceLib::SetCourantes(nouvelles); // same object: nothing deleted
    EXPECT_EQ(PreferencesCourantes, nouvelles);
    // Deletes the object while it is current, without SetCourantes, to reach the branch of the
    // destructor that sets the global to null.
    delete nouvelles;
    EXPECT_EQ(PreferencesCourantes, nullptr);
    PreferencesCourantes = avant;
}

} // namespace
