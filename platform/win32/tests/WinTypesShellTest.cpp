// The document type's desktop entry and MIME type: where they go, what they say, what is
// refused, and a link standing at their place replaced rather than followed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win32/WinTypesShell.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace fs = std::filesystem;

namespace {

// Builds a valid type that each test then alters in one place. The description carries an
// ampersand and a non-ASCII byte so that both the XML escape and the conversion to UTF-8 show in
// the files. No launcher is set, so the entry runs the program itself.
TypeDocumentShell TypeEssai(const std::string& programme)
{
    TypeDocumentShell t;
    t.identifiant = "Orvanix2000.Document";
    t.extension = ".ovn";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the c
    // and e of "ce" would become part of it.
    t.description = "Gamme & pi\xE8"
                    "ce"; // Windows-1252
    t.application = "Orvanix8";
    t.programme = programme.c_str();
    t.option = "-j";
    return t;
}

} // namespace

TEST(WinTypesShell, TheDataFolderIsAnAbsoluteXdgSettingElseTheHomesOwn)
{
    // A relative XDG value is passed over as if it were unset: "relatif/xdg" with the home /h
    // gives /h/.local/share. With neither variable usable the answer is empty.
    struct Cas {
        const char* xdg;
        const char* home;
        const char* attendu;
    } cas[] = {
        {"/d/xdg", "/h", "/d/xdg"},
        {"relatif/xdg", "/h", "/h/.local/share"},
        {nullptr, "/h", "/h/.local/share"},
        {"", nullptr, ""},
    };
    for (const Cas& c : cas) {
        ReglageEnvironnement xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(DossierDonneesBureau(), c.attendu) << (c.xdg ? c.xdg : "(none)");
    }
    // With no data folder to write in, registration must fail and say why.
    ReglageEnvironnement xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
    CString erreur;
    EXPECT_FALSE(EnregistreTypeDocument(TypeEssai("/opt/orvanix/Orvanix8"), erreur));
    EXPECT_FALSE(erreur.IsEmpty());
}

TEST(WinTypesShell, TheEntryAndTheMimeTypeAreWrittenUnderTheDataFolderWithTheProgramQuoted)
{
    DossierTemporaire d;
    ReglageEnvironnement xdg("XDG_DATA_HOME", d.Hote("donnees").c_str());
    // The path holds a blank, quotes, a dollar and a percent sign, each of which an Exec line
    // would otherwise read as syntax.
    const std::string programme = d.Hote("mes \"outils\"/$bin %d/Orvanix8");
    CString erreur;
    ASSERT_TRUE(EnregistreTypeDocument(TypeEssai(programme), erreur)) << erreur.c_str();
    // The MIME type comes from the identifier in lower case with its dot turned into a hyphen:
    // Orvanix2000.Document gives application/x-orvanix2000-document. The file name keeps the
    // identifier as it is.
    EXPECT_EQ(d.Lit("donnees/mime/packages/Orvanix2000.Document.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-orvanix2000-document\">\n"
              "    <comment>Gamme &amp; pi\xC3\xA8"
              "ce</comment>\n"
              "    <glob pattern=\"*.ovn\"/>\n"
              "  </mime-type>\n"
              "</mime-info>\n");
    // The Exec quoting escapes '"', '$' and '\' with a backslash, then the string's escape
    // doubles that backslash; a percent sign is doubled.
    const std::string exec = "\"" + d.Hote("mes \\\\\"outils\\\\\"/\\\\$bin %%d/Orvanix8") + "\" \"-j\" %f";
    // The ampersand stays plain here, since a desktop entry is not XML. MimeType must repeat the
    // type declared in the XML file, as that name is what ties the two together. The %f stays
    // outside the quotes so that it is still read as the place of the opened file.
    EXPECT_EQ(d.Lit("donnees/applications/Orvanix2000.Document.desktop"),
              "[Desktop Entry]\nType=Application\nName=Orvanix8\nComment=Gamme & pi\xC3\xA8"
              "ce\nExec=" +
                  exec + "\nMimeType=application/x-orvanix2000-document;\nTerminal=false\n");
    // Nothing else is written in the data folder.
    int fichiers = 0;
    // Folders add 0 and regular files 1, so the folders made on the way do not count.
    for (const auto& e : fs::recursive_directory_iterator(d.Hote("donnees"))) fichiers += e.is_regular_file();
    EXPECT_EQ(fichiers, 2);
}

TEST(WinTypesShell, AProgramStartedByTheLauncherIsRegisteredThroughIt)
{
    DossierTemporaire d;
    ReglageEnvironnement xdg("XDG_DATA_HOME", d.Hote("donnees").c_str());
    TypeDocumentShell type = TypeEssai("/opt/orvanix/lib/orvanix/bin/Orvanix8");
    type.lanceur = "/opt/orvanix/bin/orvanix";
    CString erreur;
    ASSERT_TRUE(EnregistreTypeDocument(type, erreur)) << erreur.c_str();
    // The launcher's path comes first and the bare name Orvanix8 follows as its first argument;
    // the program's own path does not appear. The line feeds on both sides make the match cover
    // the whole line.
    EXPECT_NE(d.Lit("donnees/applications/Orvanix2000.Document.desktop")
                  .find("\nExec=\"/opt/orvanix/bin/orvanix\" \"Orvanix8\" \"-j\" %f\n"),
              std::string::npos);
    // The launcher, like the program, must be an absolute path.
    type.lanceur = "bin/orvanix";
    EXPECT_FALSE(EnregistreTypeDocument(type, erreur));
}

TEST(WinTypesShell, AMalformedTypeWritesNothing)
{
    DossierTemporaire d;
    ReglageEnvironnement xdg("XDG_DATA_HOME", d.Hote("donnees").c_str());
    const std::string programme = d.Hote("Orvanix8");
    // Each case starts from a valid type and breaks a single field, so a refusal can only come
    // from that field.
    struct Cas {
        const char* champ;
        TypeDocumentShell type;
    } cas[] = {{"identifier with a slash", TypeEssai(programme)},
               {"identifier going up", TypeEssai(programme)},
               {"extension", TypeEssai(programme)},
               {"relative program", TypeEssai(programme)},
               {"line feed", TypeEssai(programme)}};
    // The identifier becomes part of the file names, where a slash or ".." could lead to another
    // folder.
    cas[0].type.identifiant = "a/b";
    cas[1].type.identifiant = "..";
    cas[2].type.extension = "ovn";
    cas[3].type.programme = "bin/Orvanix8";
    // The entry holds one key per line, so a line feed in a value would let its text open a group
    // of its own.
    cas[4].type.description = "Gamme\n[Desktop Entry]";
    for (const Cas& c : cas) {
        CString erreur;
        EXPECT_FALSE(EnregistreTypeDocument(c.type, erreur)) << c.champ;
        EXPECT_FALSE(erreur.IsEmpty()) << c.champ;
    }
    // Not even the data folder exists: the checks come before anything is created.
    EXPECT_FALSE(fs::exists(d.Hote("donnees")));
}

TEST(WinTypesShell, ALinkAtTheEntrysPlaceIsReplacedNotFollowed)
{
    DossierTemporaire d;
    ReglageEnvironnement xdg("XDG_DATA_HOME", d.Hote("donnees").c_str());
    d.Ecrit("ailleurs.txt", "not ours\n");
    fs::create_directories(d.Hote("donnees/applications"));
    // Writing through this link would overwrite ailleurs.txt, a file outside the data folder.
    fs::create_symlink(d.Hote("ailleurs.txt"), d.Hote("donnees/applications/Orvanix2000.Document.desktop"));
    CString erreur;
    ASSERT_TRUE(EnregistreTypeDocument(TypeEssai(d.Hote("Orvanix8")), erreur)) << erreur.c_str();
    EXPECT_EQ(d.Lit("ailleurs.txt"), "not ours\n");
    EXPECT_FALSE(fs::is_symlink(d.Hote("donnees/applications/Orvanix2000.Document.desktop")));
    // The entry's place now holds a real file with the expected content, not just a gap where the
    // link stood.
    EXPECT_NE(d.Lit("donnees/applications/Orvanix2000.Document.desktop").find("MimeType="), std::string::npos);
}
