// The user-directory controls over the sample installation (its users file and system
// catalogue, a copy of its machine registry): loaded from their libraries through their
// registration, called by dispatch identifier as their clients call them, and hosted on a
// form that lists the users for the user to pick one.
#include "apps/Orvlink8/ControleUtilisateurs.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/com/ModulesWin.h"
#include "platform/com/RegistreCom.h"
#include "platform/registry/RegistreFichier.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"

namespace fs = std::filesystem;

namespace {

// Runs each test over its own temporary folder, holding a copy of the machine registry, the
// libraries it loads and the user registry the controls write, so the source tree's files stay
// unchanged.
class Controles : public testing::Test {
protected:
    void SetUp() override
    {
        // ORVANIX_HKLM already names this path when SetUp runs, since the members are constructed
        // first; the copy puts the file in place before a test touches the registry. No HKCU.reg
        // is copied, so no user has been chosen when a test starts.
        fs::copy_file(ORVANIX_SOURCE_DIR "/data/registry/HKLM.reg", d.Hote("HKLM.reg"));
        NCRegistre::OublieValeursForcees();
    }
    // A control of a build, made from its library as a client makes it.
    NCDispatch* Cree(const char* bibliotheque, const char* nom, const IdentiteControle& identite)
    {
        // The library is copied because registration writes the path it was loaded from, and the
        // tests compare that path with the one in their folder.
        fs::copy_file(bibliotheque, d.Hote(nom), fs::copy_options::overwrite_existing);
        HMODULE m = LoadLibrary(d.Win(nom));
        EXPECT_NE(m, nullptr);
        // EXPECT_NE only records the failure, and gtest's ASSERT macros cannot be used in a
        // function that returns a value. The early return avoids looking up exports in a null
        // module; callers then stop on the null object.
        if (!m) return nullptr;
        // Registration has to come before CoCreateInstance, which finds the library through the
        // class key written here.
        auto enregistre = reinterpret_cast<PFN_DllRegisterServer>(GetProcAddress(m, "DllRegisterServer"));
        EXPECT_EQ(enregistre(), S_OK);
        NCDispatch* objet = nullptr;
        EXPECT_EQ(CoCreateInstance(identite.clsid, &objet), S_OK);
        return objet;
    }
    // Calls a method that must succeed; the identifier is printed if it does not. Calls expected
    // to fail go to Invoke directly, because here they would count as test failures.
    static NCVariant Appel(NCDispatch* o, DISPID id, std::vector<NCVariant> a = {})
    {
        NCVariant r;
        EXPECT_EQ(o->Invoke(id, a, &r), S_OK) << id;
        return r;
    }
    // Calls a method taking one number and giving a text. The number is a user's index or a folder
    // slot, depending on the method that id names in the build called.
    static CString Texte(NCDispatch* o, DISPID id, long n) { return Appel(o, id, {NCVariant::Entier(n)}).bstrVal; }
    std::string Valeur(const std::string& fichier, const std::string& cle, const std::string& nom = "")
    {
        RegistreFichier hive;
        hive.Charge(d.Hote(fichier));
        const RegistreFichier::Cle* c = hive.ChercheCle(cle);
        const RegistreFichier::Valeur* v = c ? RegistreFichier::ChercheValeur(*c, nom) : nullptr;
        return v ? v->donnee : "<none>";
    }

    // Must stay declared before the settings below: members are constructed in declaration order,
    // and the two registry paths are built from this folder. Destruction runs in reverse, so the
    // folder also outlives them.
    DossierTemporaire d;
    ReglageEnvironnement home{"ORVANIX_HOME", CheminWindows(ORVANIX_SOURCE_DIR).c_str()};
    ReglageEnvironnement hklm{"ORVANIX_HKLM", d.Hote("HKLM.reg").c_str()};
    ReglageEnvironnement hkcu{"ORVANIX_HKCU", d.Hote("HKCU.reg").c_str()};
    // Records the message boxes the controls show, so a test can check how many there were and
    // read their text and title.
    NCScriptBoites boites;
};

// Follows one object of the newer build from registration to removal. In this build's table 1 is
// toto, 2 init, 3 GetUserPrec, 5 GetUser, 6 GetRepertoire, 7 GetNbUser and 8 ActiveUser.
TEST_F(Controles, Orvlink8RegistersItselfAndListsTheSampleUsers)
{
    NCDispatch* o = Cree(ORVLINK8_BIBLIOTHEQUE, "Orvlink8.so", IdentiteOrvlink8);
    ASSERT_NE(o, nullptr);
    const std::string classe = std::string("SOFTWARE\\Classes\\CLSID\\") + IdentiteOrvlink8.clsid;
    EXPECT_EQ(Valeur("HKLM.reg", classe), "Orvlink8 Control");
    EXPECT_EQ(Valeur("HKLM.reg", classe + "\\InprocServer32"), std::string(d.Win("Orvlink8.so")));
    EXPECT_EQ(Valeur("HKLM.reg", classe + "\\InprocServer32", "ThreadingModel"), "Apartment");
    // The status bits are stored as decimal text: 131217 is 0x20091. The older build's 131473 is
    // 0x20191, which has the bit 0x100 as well.
    EXPECT_EQ(Valeur("HKLM.reg", classe + "\\MiscStatus\\1"), "131217");
    EXPECT_EQ(Valeur("HKLM.reg", "SOFTWARE\\Classes\\ORVLINK8.Orvlink8PropPage.1\\CLSID"), IdentiteOrvlink8.clsidPage);
    EXPECT_EQ(Valeur("HKLM.reg", std::string("SOFTWARE\\Classes\\TypeLib\\") + IdentiteOrvlink8.libid + "\\1.0"),
              "ORVLINK8Lib");

    // Before init there is no list.
    EXPECT_EQ(Appel(o, 7).lVal, 0);
    EXPECT_EQ(Texte(o, 5, 0), CString());
    // init reads the users file; until it has run, the count is 0 and every index is out of range.
    Appel(o, 2);
    ASSERT_EQ(Appel(o, 7).lVal, 1);
    EXPECT_EQ(Texte(o, 5, 0), CString("demo"));
    // Valid indexes run from 0 to the count less one. With one user, 1 is just past the end and -1
    // just before the start, and both give an empty text instead of an error.
    EXPECT_EQ(Texte(o, 5, 1), CString());
    EXPECT_EQ(Texte(o, 5, -1), CString());
    EXPECT_EQ(Appel(o, 4).bstrVal, CString());
    EXPECT_EQ(Appel(o, 3).bstrVal, CString()) << "no user chosen yet";
    // No user is active until one is chosen; a wrong index chooses none and writes nothing.
    EXPECT_EQ(Texte(o, 6, 5), CString());
    Appel(o, 8, {NCVariant::Entier(-1)});
    EXPECT_EQ(Valeur("HKCU.reg", "SOFTWARE\\Halvorn\\Orvanix8", "LASTUSER"), "<none>");
    // Choosing index 0 stores the user's name, not the index, under the build's own key.
    // GetUserPrec then gives that name, and GetRepertoire answers for that user.
    Appel(o, 8, {NCVariant::Entier(0)});
    EXPECT_EQ(Valeur("HKCU.reg", "SOFTWARE\\Halvorn\\Orvanix8", "LASTUSER"), "demo");
    EXPECT_EQ(Appel(o, 3).bstrVal, CString("demo"));
    const CString rough = Texte(o, 6, 5);
    EXPECT_NE(rough.Find("\\demo\\"), -1) << rough;
    // The folder ends with a backslash, so a client can append a file name directly.
    EXPECT_EQ(rough.Right(1), CString("\\"));
    // A slot that names no folder gives an empty text even though a user is now active.
    EXPECT_EQ(Texte(o, 6, 19), CString());
    EXPECT_EQ(Texte(o, 6, -1), CString());

    // toto; arguments that do not fit; names without regard to case.
    Appel(o, 1);
    // ASSERT rather than EXPECT, because the next line reads element 0, which does not exist if no
    // box was shown.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte, CString("toto"));
    NCVariant r;
    // The arguments are checked before the method runs. GetUser needs one number: none at all is a
    // wrong count, and the text "0" is refused rather than converted to 0.
    EXPECT_EQ(o->Invoke(5, {}, &r), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(o->Invoke(5, {NCVariant::Texte("0")}, &r), DISP_E_TYPEMISMATCH);
    // Neither identifier is in this build's table. The about box exists only in the older build,
    // where the same identifier succeeds.
    EXPECT_EQ(o->Invoke(9, {}, &r), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(o->Invoke(DISPID_ABOUTBOX, {}, &r), DISP_E_MEMBERNOTFOUND);
    DISPID id = 0;
    EXPECT_EQ(o->GetIDOfName("getnbuser", &id), S_OK);
    EXPECT_EQ(id, 7);

    // Loads the library again to get a handle, since Cree does not return its own. The count of
    // live objects is asked through the export, as a client deciding whether to unload would do.
    HMODULE m = LoadLibrary(d.Win("Orvlink8.so"));
    auto peutDecharger = reinterpret_cast<PFN_DllCanUnloadNow>(GetProcAddress(m, "DllCanUnloadNow"));
    EXPECT_EQ(peutDecharger(), S_FALSE);
    // The object is the only one alive, so deleting it turns the answer from S_FALSE to S_OK.
    delete o;
    EXPECT_EQ(peutDecharger(), S_OK);
    auto desenregistre = reinterpret_cast<PFN_DllUnregisterServer>(GetProcAddress(m, "DllUnregisterServer"));
    EXPECT_EQ(desenregistre(), S_OK);
    // Unregistering removes the property page's class as well as the control's, so both are
    // checked.
    EXPECT_EQ(Valeur("HKLM.reg", classe), "<none>");
    EXPECT_TRUE(GetServeurClasse(IdentiteOrvlink8.clsidPage).IsEmpty());
    // Released last, because the function pointers above point into this library.
    FreeLibrary(m);
}

// A library whose path does not fit the registry's server value says so, and registers
// nothing, rather than a path cut short that names another file.
TEST_F(Controles, ALibraryWhosePathIsTooLongToRegisterSaysSo)
{
    std::string dossier;
    // Six folders of 200 letters and a slash make 1206 characters, more than the 1024-byte buffer
    // in CheminBibliotheque, which accepts at most 1022. The length is spread over several folders
    // because file systems commonly limit a single name to 255 bytes.
    for (int i = 0; i < 6; ++i) dossier += std::string(200, char('a' + i)) + "/";
    fs::create_directories(d.Hote(dossier));
    const std::string nom = dossier + "Orvlink8.so";
    fs::copy_file(ORVLINK8_BIBLIOTHEQUE, d.Hote(nom));
    HMODULE m = LoadLibrary(d.Win(nom));
    ASSERT_NE(m, nullptr);
    auto enregistre = reinterpret_cast<PFN_DllRegisterServer>(GetProcAddress(m, "DllRegisterServer"));
    EXPECT_EQ(enregistre(), SELFREG_E_CLASS);
    EXPECT_TRUE(GetServeurClasse(IdentiteOrvlink8.clsid).IsEmpty());
    FreeLibrary(m);
}

// The same class behind another table: here 1 is ActiveUser, 2 GetNbUser, 3 GetRepertoire, 4
// GetUser, 6 GetUserPrec and 7 init. A client using the other build's numbers would call a
// different method, for example the count in place of init.
TEST_F(Controles, TheOlderControlTakesItsOwnTableAndKey)
{
    NCDispatch* o = Cree(ORVLINK_BIBLIOTHEQUE, "Orvlink.so", IdentiteOrvlink);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Valeur("HKLM.reg", std::string("SOFTWARE\\Classes\\CLSID\\") + IdentiteOrvlink.clsid + "\\MiscStatus\\1"),
              "131473");
    Appel(o, 7); // init
    ASSERT_EQ(Appel(o, 2).lVal, 1);
    EXPECT_EQ(Texte(o, 4, 0), CString("demo"));
    Appel(o, 1, {NCVariant::Entier(0)}); // ActiveUser, where the newer control has toto
    // No box shows that identifier 1 did not reach toto, and the two registry checks below show
    // that the choice went to this build's key alone.
    EXPECT_TRUE(boites.GetBoites().empty());
    EXPECT_EQ(Valeur("HKCU.reg", "SOFTWARE\\Halvorn\\Orvanix2000\\2.0", "LASTUSER"), "demo");
    EXPECT_EQ(Valeur("HKCU.reg", "SOFTWARE\\Halvorn\\Orvanix8", "LASTUSER"), "<none>");
    EXPECT_EQ(Appel(o, 6).bstrVal, CString("demo"));
    EXPECT_NE(Texte(o, 3, 0).Find("\\demo\\"), -1);
    DISPID id = 0;
    // Names are looked up in the build's own table, so a method that only the newer build lists is
    // unknown here.
    EXPECT_EQ(o->GetIDOfName("toto", &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(o->GetIDOfName("GetNbUser", &id), S_OK);
    EXPECT_EQ(id, 2) << "binding by name works with both";
    Appel(o, DISPID_ABOUTBOX);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].titre, CString("About Orvlink Control"));
    delete o;
}

// The users file as it changes on disk between two inits: a user added (with accents), the
// active one removed, the file gone.
TEST_F(Controles, EachInitListsTheUsersFileAsItIsNow)
{
    std::ifstream source(ORVANIX_SOURCE_DIR "/data/users/users.lst", std::ios::binary);
    const std::string modele((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    const size_t element = modele.find("[element utilisateur]");
    ASSERT_NE(element, std::string::npos);
    // Takes the text from the user's section header to the end of the file, which can be appended
    // to the original as a second user.
    std::string autre = modele.substr(element);
    // Renames the copied user throughout. The loop ends because the new name does not contain
    // "demo". The accents are single bytes, as in Windows-1252: \xE9 is é and \xF4 is ô.
    for (size_t p; (p = autre.find("demo")) != std::string::npos;) autre.replace(p, 4, "J\xE9r\xF4me");
    const std::string fichier = d.Hote("utilisateurs.lst");
    std::string registre = d.Lit("HKLM.reg");
    const std::string ancien = "%ORVANIX_HOME%\\\\data\\\\users\\\\users.lst";
    const std::string nouveau = std::string(d.Win("utilisateurs.lst")).c_str();
    std::string nouveauDouble;
    // The new path needs the same doubling before it goes into the .reg text: a path C:\x is
    // written C:\\x.
    for (char c : nouveau) nouveauDouble += c == '\\' ? std::string("\\\\") : std::string(1, c);
    for (size_t p; (p = registre.find(ancien)) != std::string::npos;) registre.replace(p, ancien.size(), nouveauDouble);
    d.Ecrit("HKLM.reg", registre);
    // Repeated after the hive's text is rewritten, as SetUp does after copying it, and before the
    // control is created.
    NCRegistre::OublieValeursForcees();

    d.Ecrit("utilisateurs.lst", modele + "\n" + autre);
    NCDispatch* o = Cree(ORVLINK8_BIBLIOTHEQUE, "Orvlink8.so", IdentiteOrvlink8);
    ASSERT_NE(o, nullptr);
    Appel(o, 2);
    ASSERT_EQ(Appel(o, 7).lVal, 2);
    EXPECT_EQ(Texte(o, 5, 1), CString("J\xE9r\xF4me"));
    Appel(o, 8, {NCVariant::Entier(1)});
    EXPECT_NE(Texte(o, 6, 5).Find("\\J\xE9r\xF4me\\"), -1) << Texte(o, 6, 5);
    EXPECT_EQ(Appel(o, 3).bstrVal, CString("J\xE9r\xF4me"));

    // The same object is kept while the file shrinks to one user, so the second init must replace
    // the list of two rather than add to it.
    d.Ecrit("utilisateurs.lst", modele);
    Appel(o, 2);
    ASSERT_EQ(Appel(o, 7).lVal, 1);
    EXPECT_EQ(Texte(o, 6, 5), CString()) << "the user chosen is no longer listed";
    EXPECT_EQ(Appel(o, 3).bstrVal, CString("J\xE9r\xF4me")) << "the user chosen last stays the client's to check";

    // With the file gone, init still returns S_OK, and the list becomes empty instead of keeping
    // the users read before.
    fs::remove(fichier);
    Appel(o, 2);
    EXPECT_EQ(Appel(o, 7).lVal, 0);
    EXPECT_EQ(Texte(o, 5, 0), CString());
    delete o;
}

// The host's own system catalogue, in its languages, stays as the host loaded it through any
// number of inits: its texts are not freed under the host, nor its language changed.
TEST_F(Controles, InitKeepsTheHostsOwnCatalogue)
{
    fs::copy_file(ORVANIX_SOURCE_DIR "/data/messages/systeme.txt", d.Hote("systeme.txt"));
    // Both languages use the same text file, so only their number, their names and the current
    // choice can show a change.
    d.Ecrit("langues.txt", "Francais=systeme.txt\nEnglish=systeme.txt\n"); // beside the list
    ASSERT_TRUE(CatalogueSysteme.InitLangues(d.Win("langues.txt")));
    ASSERT_TRUE(CatalogueSysteme.ChoisitLangue("English"));
    const int langue = CatalogueSysteme.GetLangueCourante();
    NCDispatch* o = Cree(ORVLINK8_BIBLIOTHEQUE, "Orvlink8.so", IdentiteOrvlink8);
    ASSERT_NE(o, nullptr);
    // Two rounds, because an init that damaged the host's catalogue might do so only when
    // repeated. The user count shows that each init really listed the users.
    for (int i = 0; i < 2; ++i) {
        Appel(o, 2);
        EXPECT_EQ(Appel(o, 7).lVal, 1);
        EXPECT_EQ(CatalogueSysteme.GetNombreLangues(), 2);
        EXPECT_EQ(CatalogueSysteme.GetNomLangue(1), CString("English"));
        EXPECT_EQ(CatalogueSysteme.GetLangueCourante(), langue);
    }
    delete o;
}

// The client's form: the control placed on it, the users listed, the user chosen last
// preselected; picking a user makes it active and shows its rough-stock folder.
class FormeUtilisateurs : public CDialog {
public:
    // IDC_CONTROLE is absent from the dialog template: OnInitDialog creates that window through
    // the control itself.
    enum { IDC_LISTE = 100, IDC_DOSSIER = 101, IDC_CONTROLE = 102 };
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_controle->GetControle()->CreeFenetre(m_hWnd, RECT{380, 20, 500, 90}, IDC_CONTROLE);
        // init has to precede the count and the names read below, which would otherwise be 0 and
        // empty.
        Appelle(2, {});
        CListBox* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
        const long n = Appelle(7, {}).lVal;
        const CString precedent = Appelle(3, {}).bstrVal;
        // Rows are added in the control's order and the list box has no sorting style, so row i is
        // user i. OnChoix relies on this when it passes the selected row as the user's index; a
        // sorted list would need a mapping.
        for (long i = 0; i < n; ++i) {
            const CString nom = Appelle(5, {NCVariant::Entier(i)}).bstrVal;
            liste->AddString(nom);
            // The last user is matched by name, since an index may change when the file does. If
            // the name is empty or no longer listed, no row is selected.
            if (nom == precedent) liste->SetCurSel(int(i));
        }
        return TRUE;
    }
    void OnChoix()
    {
        const int i = static_cast<CListBox*>(GetDlgItem(IDC_LISTE))->GetCurSel();
        // ActiveUser must come before the folder is read, because GetRepertoire answers for the
        // active user. With no row selected, GetCurSel gives -1, which ActiveUser ignores.
        Appelle(8, {NCVariant::Entier(i)});
        SetDlgItemText(IDC_DOSSIER, Appelle(6, {NCVariant::Entier(5)}).bstrVal);
    }
    // Drops the call's HRESULT, unlike the fixture's Appel: a call that fails gives back whatever
    // the result holds.
    NCVariant Appelle(DISPID id, const std::vector<NCVariant>& a)
    {
        NCVariant r;
        m_controle->Invoke(id, a, &r);
        return r;
    }
    // Must be set before the dialog is created, as OnInitDialog uses it unchecked. The form does
    // not delete it, which lets the test hand the same control to a second form.
    NCDispatch* m_controle = nullptr;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FormeUtilisateurs, CDialog)
ON_LBN_SELCHANGE(IDC_LISTE, OnChoix)
END_MESSAGE_MAP()

TEST_F(Controles, AFormHostingTheControlListsTheUsersAndTheUserPicksOne)
{
    // The control from the process's own class object, placed on the form.
    NCFabriqueClasse* fabrique = nullptr;
    ASSERT_EQ(ObjetClasse(IdentiteOrvlink8, IdentiteOrvlink8.clsid, &fabrique), S_OK);
    // Makes the class known within this process, so CoCreateInstance needs no library or registry
    // entry. It is withdrawn once the object exists, so that later tests get their objects from
    // the libraries they register.
    EnregistreFabriqueLocale(IdentiteOrvlink8.clsid, fabrique);
    FormeUtilisateurs forme;
    ASSERT_EQ(CoCreateInstance(IdentiteOrvlink8.clsid, &forme.m_controle), S_OK);
    RetireFabriqueLocale(IdentiteOrvlink8.clsid);

    NCModeleDialogue modele;
    modele.rect = {0, 0, 300, 120};
    modele.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    modele.titre = "Choix de l'utilisateur";
    // LBS_NOTIFY is what makes a list box tell its parent about a selection; without it OnChoix
    // would not be called.
    modele.controles = {{FormeUtilisateurs::IDC_LISTE,
                         "ListBox",
                         "",
                         {10, 10, 200, 80},
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP,
                         0},
                        {FormeUtilisateurs::IDC_DOSSIER, "Static", "", {10, 90, 290, 110}, WS_CHILD | WS_VISIBLE, 0}};
    ASSERT_TRUE(forme.CreateIndirect(modele));
    forme.ShowWindow(SW_SHOW);
    auto* liste = qobject_cast<QListWidget*>(forme.GetDlgItem(FormeUtilisateurs::IDC_LISTE)->GetWidget());
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(AttendQue([&] { return liste->isVisible(); }));
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(TexteDeQt(liste->item(0)->text()), CString("demo"));
    auto* cliste = static_cast<CListBox*>(forme.GetDlgItem(FormeUtilisateurs::IDC_LISTE));
    EXPECT_EQ(cliste->GetCurSel(), LB_ERR) << "no user chosen before";
    CWnd* controle = forme.GetDlgItem(FormeUtilisateurs::IDC_CONTROLE);
    ASSERT_NE(controle, nullptr);
    EXPECT_TRUE(controle->IsWindowVisible());

    // Item views in Qt receive mouse events on their viewport, and visualItemRect is in the
    // viewport's coordinates. The click therefore takes the user's path: selection, notification,
    // OnChoix.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(liste->item(0)).center());
    ASSERT_TRUE(AttendQue([&] {
        CString t;
        forme.GetDlgItemText(FormeUtilisateurs::IDC_DOSSIER, t);
        return t.Find("\\demo\\") >= 0;
    }));
    EXPECT_EQ(Valeur("HKCU.reg", "SOFTWARE\\Halvorn\\Orvanix8", "LASTUSER"), "demo");
    Attend(50);
    fs::create_directories("captures");
    CaptureFenetre(forme.GetWidget()).save("captures/orvlink8-forme.png");

    // The same form opened again preselects the user chosen last.
    forme.DestroyWindow();
    FormeUtilisateurs encore;
    encore.m_controle = forme.m_controle;
    forme.m_controle = nullptr;
    ASSERT_TRUE(encore.CreateIndirect(modele));
    EXPECT_EQ(static_cast<CListBox*>(encore.GetDlgItem(FormeUtilisateurs::IDC_LISTE))->GetCurSel(), 0);
    // The form's windows go first, while the control object behind one of them still exists.
    encore.DestroyWindow();
    delete encore.m_controle;
}

// Runs the same checks on both builds, each loaded from its own library, since they share the
// class but not the identity.
TEST_F(Controles, TheControlKeepsOnlyItsVersionAndItsPageIsAnEmptyGeneralPage)
{
    struct Cas {
        const char* bibliotheque;
        const char* nom;
        const IdentiteControle& identite;
    };
    for (const Cas& c : {Cas{ORVLINK8_BIBLIOTHEQUE, "Orvlink8.so", IdentiteOrvlink8},
                         Cas{ORVLINK_BIBLIOTHEQUE, "Orvlink.so", IdentiteOrvlink}}) {
        NCDispatch* o = Cree(c.bibliotheque, c.nom, c.identite);
        ASSERT_NE(o, nullptr);
        NCControleOle* controle = o->GetControle();
        ASSERT_NE(controle, nullptr);
        // Saved: the version 1.0 and nothing else.
        std::map<std::string, DWORD> sauve;
        // The first argument gives the direction: false saves into the map, true loads from it.
        NCEchangeProprietes sauvegarde(false, sauve);
        controle->DoPropExchange(sauvegarde);
        // The whole map is compared, so any further property saved would fail the test. 0x10000 is
        // version 1.0, with the major number in the high word.
        EXPECT_EQ(sauve, (std::map<std::string, DWORD>{{"_Version", 0x10000}})) << c.nom;
        // Loaded: the version stored, or 1.0 from a form that holds none.
        auto* u = dynamic_cast<ControleUtilisateurs*>(o);
        ASSERT_NE(u, nullptr);
        // 0x10001 differs from the default, so finding it afterwards proves that it came from the
        // map.
        std::map<std::string, DWORD> ancien = {{"_Version", 0x10001}};
        NCEchangeProprietes chargement(true, ancien);
        controle->DoPropExchange(chargement);
        EXPECT_EQ(u->GetVersionChargee(), 0x10001u);
        // Loading from an empty map after 0x10001 shows that the version returns to 1.0 rather
        // than keeping the value loaded before.
        std::map<std::string, DWORD> vide;
        NCEchangeProprietes rien(true, vide);
        controle->DoPropExchange(rien);
        EXPECT_EQ(u->GetVersionChargee(), 0x10000u);
        EXPECT_TRUE(vide.empty()) << "loading writes nothing";

        // The property page in a container's frame: "General", with no field.
        NCDispatch* page = nullptr;
        ASSERT_EQ(CoCreateInstance(c.identite.clsidPage, &page), S_OK) << c.nom;
        ASSERT_NE(page->GetControle(), nullptr);
        CDialog cadre;
        NCModeleDialogue modele;
        modele.rect = {0, 0, 280, 120};
        modele.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        modele.titre = "Proprietes";
        ASSERT_TRUE(cadre.CreateIndirect(modele));
        const HWND h = page->GetControle()->CreeFenetre(cadre.m_hWnd, RECT{8, 8, 300, 160}, 300);
        ASSERT_NE(h, nullptr);
        CWnd* fenetre = CWnd::FromHandle(h);
        EXPECT_EQ(fenetre->GetParent(), &cadre);
        EXPECT_EQ(cadre.GetDlgItem(300), fenetre);
        ASSERT_TRUE(AttendQue([&] { return fenetre->IsWindowVisible(); }));
        CString titre;
        fenetre->GetWindowText(titre);
        EXPECT_EQ(titre, CString("General"));
        EXPECT_EQ(fenetre->GetWindow(GW_CHILD), nullptr) << "no field";
        RECT r;
        fenetre->GetWindowRect(&r);
        // The width follows from the rectangle passed in: 300 - 8 = 292.
        EXPECT_EQ(r.right - r.left, 292);
        // The page already has its window, so a second request gives null even under a new
        // identifier.
        EXPECT_EQ(page->GetControle()->CreeFenetre(cadre.m_hWnd, RECT{8, 8, 300, 160}, 301), nullptr)
            << "one window a page";
        delete page;
        cadre.DestroyWindow();
        delete o;
    }
    EXPECT_TRUE(boites.GetBoites().empty());
}

} // namespace
