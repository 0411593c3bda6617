/*
 * Checks how a shortcut's target is read from its bytes and from a file, and how a shortcut is
 * written. The byte tests describe a link in a RaccourciTest, turn it into bytes with
 * OctetsRaccourci and pass these to CibleRaccourci, with the folder a relative path starts from
 * where that matters. Bad input is a good link with a byte changed or its end cut off, and an
 * empty target is the answer when nothing can be read. The last two tests go through files in a
 * DossierTemporaire.
 */
#include "platform/win32/WinShellLink.h"

#include <gtest/gtest.h>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcrivainRaccourci.h"

TEST(WinShellLink, TargetFromLinkInformation)
{
    struct Cas {
        const char* nom;
        RaccourciTest lien;
        const char* cible;
    };
    auto local = [](const char* chemin) {
        RaccourciTest r;
        r.cheminLocal = chemin;
        return r;
    };
    RaccourciTest avecIds = local("D:\\data");
    avecIds.idList = true;
    // This path already ends in a backslash, so the suffix joins it directly; the share below has
    // none and gets one before "plans".
    RaccourciTest avecSuffixe = local("D:\\");
    avecSuffixe.suffixe = "data\\plans";
    // Both a local path and a share are given: the share wins and Z:\plans is not used.
    RaccourciTest reseau = local("Z:\\plans");
    reseau.reseau = "\\\\serveur\\partage";
    reseau.suffixe = "plans";
    RaccourciTest reseauSeul;
    reseauSeul.reseau = "\\\\serveur\\partage";
    RaccourciTest avecChaines = local("D:\\data");
    avecChaines.nom = "description";
    avecChaines.cheminRelatif = "..\\ailleurs";
    avecChaines.unicode = true;
    const Cas cas[] = {
        {"local", local("D:\\data\\p\xE9.ovn"), "D:\\data\\p\xE9.ovn"},
        {"id list skipped", avecIds, "D:\\data"},
        {"suffix appended", avecSuffixe, "D:\\data\\plans"},
        {"network first", reseau, "\\\\serveur\\partage\\plans"},
        {"network alone", reseauSeul, "\\\\serveur\\partage"},
        {"string data ignored", avecChaines, "D:\\data"},
    };
    for (const Cas& c : cas) EXPECT_EQ(CibleRaccourci(OctetsRaccourci(c.lien), "C:\\liens").str(), c.cible) << c.nom;
}

TEST(WinShellLink, RelativePathWhenNoLinkInformation)
{
    RaccourciTest relatif;
    relatif.cheminRelatif = "cibles\\dossier";
    relatif.nom = "n";
    // The relative path is joined to the folder given; with an empty folder, as below, it comes
    // back unchanged.
    EXPECT_EQ(CibleRaccourci(OctetsRaccourci(relatif), "C:\\liens").str(), "C:\\liens\\cibles\\dossier");
    relatif.unicode = true;
    EXPECT_EQ(CibleRaccourci(OctetsRaccourci(relatif), "").str(), "cibles\\dossier");

    RaccourciTest force;
    force.cheminLocal = "D:\\ignore";
    // With this set, the local path no longer counts and the relative path decides.
    force.sansLinkInfo = true;
    force.cheminRelatif = "rel";
    EXPECT_EQ(CibleRaccourci(OctetsRaccourci(force), "C:\\l").str(), "C:\\l\\rel");
}

TEST(WinShellLink, RejectsOtherBytesAndTruncatedLinks)
{
    RaccourciTest r;
    r.cheminLocal = "D:\\data";
    r.suffixe = "x";
    r.idList = true;
    std::string octets = OctetsRaccourci(r);
    EXPECT_EQ(CibleRaccourci("").str(), "");
    EXPECT_EQ(CibleRaccourci("not a shortcut at all, just some text long enough to fill a header"
                             " of seventy-six bytes")
                  .str(),
              "");
    std::string mauvaisClsid = octets;
    // Byte 5 lies in the class identifier, which follows the four-byte header size; one flipped
    // bit is enough for a refusal.
    mauvaisClsid[5] ^= 0x40;
    EXPECT_EQ(CibleRaccourci(mauvaisClsid).str(), "");
    // A cut may lose the suffix or the whole target, but must never yield a piece of a path such
    // as D:\da.
    for (size_t n = 0; n + 4 < octets.size(); ++n) {
        CString cible = CibleRaccourci(std::string_view(octets).substr(0, n));
        EXPECT_TRUE(cible.IsEmpty() || cible == "D:\\data\\x" || cible == "D:\\data") << n;
    }
}

TEST(WinShellLink, OffsetsOutsideTheLinkInformationGiveNoTarget)
{
    RaccourciTest r;
    r.cheminLocal = "D:\\data";
    std::string octets = OctetsRaccourci(r);
    // The header takes 0x4C (76) bytes, and without an id list the link information starts right
    // after it.
    const size_t li = 0x4C;
    std::string abime = octets;
    abime[li + 16] = char(0xF0); // local base path offset far past the end
    abime[li + 17] = char(0xFF);
    // The offset of the suffix gets the same treatment: its low bytes become 0xFFF0, or 65520.
    abime[li + 24] = char(0xF0);
    abime[li + 25] = char(0xFF);
    EXPECT_EQ(CibleRaccourci(abime).str(), "");
    std::string tropGrand = octets;
    tropGrand[li + 2] = char(0x7F); // LinkInfoSize past the end of the file
    EXPECT_EQ(CibleRaccourci(tropGrand).str(), "");
}

TEST(WinShellLink, ReadsShortcutFileThroughTheSeam)
{
    DossierTemporaire dossier;
    RaccourciTest r;
    r.cheminLocal = "T:\\cible";
    ASSERT_TRUE(EcritFichierHote(dossier.Hote("lien.lnk"), OctetsRaccourci(r)));
    // The file was created as lien.lnk, so this also shows that the case of the name does not
    // matter.
    EXPECT_EQ(LitCibleRaccourci("T:\\LIEN.LNK").str(), "T:\\cible");
    EXPECT_EQ(LitCibleRaccourci("T:\\absent.lnk").str(), "");
    EXPECT_EQ(LitCibleRaccourci("").str(), "");
}

TEST(WinShellLink, AWrittenShortcutReadsBackItsTarget)
{
    DossierTemporaire d;
    const CString lien = d.Win("plan.ovn.lnk");
    ASSERT_TRUE(EcritRaccourci(lien, "D:\\data\\p\xE9.ovn"));
    EXPECT_EQ(std::string(LitCibleRaccourci(lien).c_str()), "D:\\data\\p\xE9.ovn");
    // An empty target, one of 300 characters and a folder that does not exist are each refused.
    EXPECT_FALSE(EcritRaccourci(d.Win("vide.lnk"), ""));
    EXPECT_FALSE(EcritRaccourci(d.Win("long.lnk"), std::string(300, 'a').c_str()));
    EXPECT_FALSE(EcritRaccourci(d.Win("absent/x.lnk"), "D:\\data"));
}
