// The registration keys of classes and type libraries, and objects made from a class object
// of the process or from the library a class names.
#include "platform/com/ModulesWin.h"
#include "platform/com/RegistreCom.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/registry/RegistreFichier.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

// The class that the component library of these tests answers for. The two texts must stay equal,
// or its DllGetClassObject refuses the class.
const char* const Classe = "{00000000-0000-0000-0000-0000000000D2}";

// Gives each test its own registry: both settings name files in a temporary folder, so no key of
// the machine or of another test is seen or changed.
class RegistreCom : public testing::Test {
protected:
    std::string Valeur(const std::string& cle, const std::string& nom = "")
    {
        RegistreFichier hive;
        hive.Charge(d.Hote("HKLM.reg"));
        const RegistreFichier::Cle* c = hive.ChercheCle("SOFTWARE\\Classes\\" + cle);
        const RegistreFichier::Valeur* v = c ? RegistreFichier::ChercheValeur(*c, nom) : nullptr;
        return v ? v->donnee : "<none>";
    }

    // Must stay before the two settings: members are built in the order of their declaration, and
    // both take their path from d.
    DossierTemporaire d;
    ReglageEnvironnement hklm{"ORVANIX_HKLM", d.Hote("HKLM.reg").c_str()};
    ReglageEnvironnement hkcu{"ORVANIX_HKCU", d.Hote("HKCU.reg").c_str()};
};

TEST_F(RegistreCom, ClassKeysAreWrittenAndDeletedAsWindowsLaysThemOut)
{
    NCClasseCom c;
    c.clsid = Classe;
    c.nom = "Essai Control";
    c.serveur = "C:\\Modules\\Essai.dll";
    c.modeleThreads = "Apartment";
    c.progId = "ESSAI.EssaiCtrl.1";
    c.bibliothequeTypes = "{11111111-0000-0000-0000-000000000000}";
    c.version = "1.0";
    c.controle = true;
    c.etatDivers = 0x20091;
    c.bitmapBoiteOutils = 1;
    ASSERT_EQ(EnregistreClasse(c), S_OK);
    const std::string cle = std::string("CLSID\\") + Classe;
    EXPECT_EQ(Valeur(cle), "Essai Control");
    EXPECT_EQ(Valeur(cle + "\\InprocServer32"), "C:\\Modules\\Essai.dll");
    EXPECT_EQ(Valeur(cle + "\\InprocServer32", "ThreadingModel"), "Apartment");
    // The status is stored in decimal: 0x20091 is 2 * 65536 + 145 = 131217.
    EXPECT_EQ(Valeur(cle + "\\MiscStatus\\1"), "131217");
    EXPECT_EQ(Valeur(cle + "\\ToolboxBitmap32"), "C:\\Modules\\Essai.dll, 1");
    EXPECT_EQ(Valeur("ESSAI.EssaiCtrl.1\\CLSID"), Classe);
    EXPECT_EQ(std::string(GetServeurClasse(Classe)), "C:\\Modules\\Essai.dll");
    EXPECT_EQ(std::string(GetClsidProgId("essai.essaictrl.1")), Classe) << "names are matched without regard to case";

    ASSERT_EQ(EnregistreBibliothequeTypes("{11111111-0000-0000-0000-000000000000}", "ESSAILib", "1.0",
                                          "C:\\Modules\\Essai.dll"),
              S_OK);
    EXPECT_EQ(Valeur("TypeLib\\{11111111-0000-0000-0000-000000000000}\\1.0\\0\\win32"), "C:\\Modules\\Essai.dll");
    EXPECT_EQ(Valeur("TypeLib\\{11111111-0000-0000-0000-000000000000}\\1.0\\HELPDIR"), "C:\\Modules");

    EXPECT_EQ(DesenregistreClasse(Classe, "ESSAI.EssaiCtrl.1"), S_OK);
    EXPECT_EQ(DesenregistreBibliothequeTypes("{11111111-0000-0000-0000-000000000000}", "1.0"), S_OK);
    // The server is read from a subkey, so this also shows that the subkeys went with the class
    // key.
    EXPECT_EQ(std::string(GetServeurClasse(Classe)), "");
    EXPECT_EQ(std::string(GetClsidProgId("ESSAI.EssaiCtrl.1")), "");
    EXPECT_EQ(Valeur("TypeLib\\{11111111-0000-0000-0000-000000000000}\\1.0"), "<none>");
    EXPECT_EQ(DesenregistreClasse(Classe, "ESSAI.EssaiCtrl.1"), S_OK) << "a missing class counts as removed";
}

TEST_F(RegistreCom, AServerPathOfAnyLengthIsReadWhole)
{
    NCClasseCom c;
    c.clsid = Classe;
    c.nom = "Essai";
    // Lengths just below 1024, at 1024 and far beyond it, where a reader with a fixed buffer would
    // cut the path.
    for (const size_t longueur : {size_t(1023), size_t(1024), size_t(5000)}) {
        std::string chemin = "C:\\Modules\\";
        while (chemin.size() < longueur - 4) chemin += "dossier\\";
        // The loop above may overshoot, so the path is cut before the suffix is added. For 1024 it
        // grows to 11 + 127 * 8 = 1027 characters, is cut to 1020, and ".dll" brings it to exactly
        // 1024.
        chemin.resize(longueur - 4);
        chemin += ".dll";
        c.serveur = chemin.c_str();
        ASSERT_EQ(EnregistreClasse(c), S_OK);
        EXPECT_EQ(std::string(GetServeurClasse(Classe)), chemin) << longueur;
    }
}

TEST_F(RegistreCom, ObjectsComeFromTheProcessOrFromTheRegisteredLibrary)
{
    NCDispatch* objet = nullptr;
    // Neither a factory nor a key exists yet, which is a different answer from the one for a
    // registered library that does not load, checked at the end of this test.
    EXPECT_EQ(CoCreateInstance(Classe, &objet), REGDB_E_CLASSNOTREG);

    // The library the class names, found through the stored path of its copy.
    std::filesystem::copy_file(COMPOSANT_ESSAI, d.Hote("Essai.so"));
    NCClasseCom c;
    c.clsid = Classe;
    // The file copied is "Essai.so" but the registration says "Essai.dll": LoadLibrary changes the
    // suffix, so both name the same file.
    c.serveur = d.Win("Essai.dll");
    ASSERT_EQ(EnregistreClasse(c), S_OK);
    ASSERT_EQ(CoCreateInstance(Classe, &objet), S_OK);
    DISPID id = 0;
    ASSERT_EQ(objet->GetIDOfName("Double", &id), S_OK);
    NCVariant r;
    EXPECT_EQ(objet->Invoke(id, {NCVariant::Entier(21)}, &r), S_OK);
    EXPECT_EQ(r.lVal, 42);
    EXPECT_EQ(objet->Invoke(id, {}, &r), DISP_E_BADPARAMCOUNT);
    // The object belongs to the test. Its destructor is code of the library, which
    // CoCreateInstance has left loaded.
    delete objet;

    // A class object of the process wins over the registration.
    struct Local : NCFabriqueClasse {
        struct Objet : NCDispatch {
            HRESULT Invoke(DISPID, const std::vector<NCVariant>&, NCVariant* r) override
            {
                if (r) *r = NCVariant::Texte("local");
                return S_OK;
            }
            HRESULT GetIDOfName(const char*, DISPID*) override { return DISP_E_UNKNOWNNAME; }
        };
        NCDispatch* CreateInstance() override { return new Objet; }
    } local;
    // The class is still registered with its library, so the answer "local" below can only come
    // from the process's factory being looked up first.
    EnregistreFabriqueLocale(Classe, &local);
    ASSERT_EQ(CoCreateInstance(Classe, &objet), S_OK);
    objet->Invoke(1, {}, &r);
    EXPECT_EQ(std::string(r.bstrVal), "local");
    delete objet;
    // Only a pointer to local was registered, so it has to be withdrawn before local goes out of
    // scope. It would also hide the library case that follows.
    RetireFabriqueLocale(Classe);

    c.serveur = d.Win("Absent.dll");
    ASSERT_EQ(EnregistreClasse(c), S_OK);
    // The class has a key, so it counts as known; it is the load that fails.
    EXPECT_EQ(CoCreateInstance(Classe, &objet), CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(RegistreCom, LibrariesAreFoundByTheirWindowsName)
{
    std::filesystem::create_directories(d.Hote("modules"));
    std::filesystem::copy_file(COMPOSANT_ESSAI, d.Hote("modules/Essai.so"));
    EXPECT_EQ(LoadLibrary("Essai.dll"), nullptr);
    // Two folders, of which only the second holds the library: the search must go on after the
    // first.
    const ReglageEnvironnement modules("ORVANIX_MODULES",
                                       (std::string("T:\\ailleurs;") + std::string(d.Win("modules"))).c_str());
    HMODULE h = LoadLibrary("Essai.DLL");
    ASSERT_NE(h, nullptr);
    char chemin[512];
    ASSERT_GT(GetModuleFileName(h, chemin, sizeof chemin), 0u);
    // The path comes back in stored form and with the real ".so" name, not the ".DLL" that was
    // asked for.
    EXPECT_EQ(std::string(chemin), std::string(d.Win("modules/Essai.so")));
    EXPECT_NE(GetProcAddress(h, "DllGetClassObject"), nullptr);
    // This takes a count of its own on the same handle, hence the two FreeLibrary calls below for
    // one LoadLibrary.
    HMODULE propre = GetModuleDeLAdresse(reinterpret_cast<const void*>(GetProcAddress(h, "DllGetClassObject")));
    EXPECT_EQ(propre, h) << "a library finds its own module from one of its functions";
    char court[8];
    // A buffer of 8 holds 7 characters and the final zero. The number returned is what was
    // written, not the length of the full path.
    EXPECT_EQ(GetModuleFileName(h, court, sizeof court), 7u);
    EXPECT_EQ(std::string(court), std::string(d.Win("modules/Essai.so")).substr(0, 7));
    FreeLibrary(propre);
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_GT(GetModuleFileName(nullptr, chemin, sizeof chemin), 0u) << "the running program";
}

// An accented modules folder, set by a shell (UTF-8) or by a program of the suite (stored,
// Windows-1252): the library is found in it, its name not encoded twice.
TEST_F(RegistreCom, AnAccentedModulesFolderIsFoundInEitherForm)
{
    // The accented letter is two bytes in UTF-8 (C3 A9) and one in Windows-1252 (E9), so the two
    // settings below differ in their bytes though they name one folder.
    const std::string dossier = "Modul\u00e9s";
    std::filesystem::create_directories(d.Hote(dossier));
    // A library of its own for each form: one loaded before is found without the setting.
    const std::pair<std::string, const char*> cas[] = {{d.Hote(dossier), "Hote"},
                                                       {std::string(d.Win(dossier)), "Stocke"}};
    for (const auto& [reglage, nom] : cas) {
        std::filesystem::copy_file(COMPOSANT_ESSAI, d.Hote(dossier + "/" + nom + ".so"));
        const ReglageEnvironnement modules("ORVANIX_MODULES", reglage.c_str());
        HMODULE h = LoadLibrary((std::string(nom) + ".dll").c_str());
        ASSERT_NE(h, nullptr) << reglage;
        // Each handle is given back within its own pass, so the next form starts with nothing held
        // from this one.
        EXPECT_TRUE(FreeLibrary(h));
    }
}

} // namespace
