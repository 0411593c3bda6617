/*
 * Holds the rules for one zip entry: how its name is decoded, whether it is a link, why it may be
 * refused, and how its bytes reach the disk. The checks work on the name and header fields alone,
 * except CheminDansDossier, which looks at the real file system to see where a path leads.
 * EcritEntreeCourante expects the caller to have opened the current entry with unzOpenCurrentFile.
 * It closes that entry on success and failure alike, and gives the target its new content only by
 * a final rename.
 */
#include "platform/zip/EntreeZip.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/win32/WinCodePage.h"
#include "platform/zip/CZipArchive.h"

namespace fs = std::filesystem;

namespace {

// The general purpose flag of an entry whose name is in UTF-8.
constexpr unsigned long kNomUtf8 = 1u << 11;

// The Windows-1252 byte of each byte 0x80 to 0xFF of the OEM code page 850 ('?' where
// Windows-1252 has no such character: box drawings and the like).
constexpr unsigned char kOemVersAnsi[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6,
    0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1,
    0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xC1, 0xC2, 0xC0, 0xA9,
    0x3F, 0x3F, 0x3F, 0x3F, 0xA2, 0xA5, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xE3, 0xC3, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0xA4, 0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x3F, 0xCD, 0xCE, 0xCF, 0x3F, 0x3F, 0x3F, 0x3F, 0xA6, 0xCC,
    0x3F, 0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4, 0xAD, 0xB1,
    0x3F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x3F, 0xA0,
};

} // namespace

std::string NomEntreeAnsi(const char* nom, unsigned long drapeaux, CodageNomZip sansMarque)
{
    if (!nom) return std::string();
    if ((drapeaux & kNomUtf8) || EstUtf8(nom)) return Utf8VersCp1252(nom);
    if (sansMarque == CodageNomZip::Cp1252) return nom;
    std::string r;
    for (const char* p = nom; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // The table starts at byte 0x80, so 0x80 reads element 0 and 0xFF element 127; ASCII bytes
        // pass unchanged.
        r += c < 0x80 ? char(c) : char(kOemVersAnsi[c - 0x80]);
    }
    return r;
}

bool EntreeEstLien(unsigned long versionAuteur, unsigned long attributsExternes)
{
    // The high byte of the version names the host system: 0x031E gives 3.
    const unsigned long hote = (versionAuteur >> 8) & 0xFF;
    // Hosts 3 (Unix) and 19 (OS X) keep the file mode in the high 16 bits.
    if (hote != 3 && hote != 19) return false;
    // For example, attributes 0xA1FF0000 give mode 0xA1FF, whose type bits 0xA000 are those of a
    // symbolic link.
    return ((attributsExternes >> 16) & S_IFMT) == S_IFLNK;
}

RefusEntreeZip RefusEntree(const CString& nom, unsigned long versionAuteur, unsigned long attributsExternes)
{
    // The order decides which reason is reported, and the empty test must precede nom[0]. "C:x"
    // would also fail NomEntreeSur, but is reported as Absolu because the colon is looked for
    // first.
    if (nom.IsEmpty()) return RefusEntreeZip::NomVide;
    if (nom.GetLength() > kLongueurNomEntree) return RefusEntreeZip::NomTropLong;
    if (nom[0] == '\\' || nom[0] == '/' || nom.Find(':') >= 0) return RefusEntreeZip::Absolu;
    if (!NomEntreeSur(nom)) return RefusEntreeZip::Remonte;
    if (EntreeEstLien(versionAuteur, attributsExternes)) return RefusEntreeZip::Lien;
    return RefusEntreeZip::Aucun;
}

bool CheminDansDossier(const fs::path& cible, const fs::path& dossier)
{
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(dossier, ec);
    if (ec) return false;
    const fs::path reel = fs::weakly_canonical(cible, ec);
    if (ec) return false;
    auto b = base.begin();
    auto r = reel.begin();
    // Whole components are compared, not text, so "/a/bc" is not taken to be inside "/a/b". Both
    // paths had the links in their existing part resolved first.
    for (; b != base.end(); ++b, ++r) {
        if (b->empty()) continue; // the trailing separator of a folder path
        if (r == reel.end() || *r != *b) return false;
    }
    return true;
}

bool EcritEntreeCourante(void* zip, const fs::path& cible, unsigned tailleTampon, uint64_t maximum, uint64_t* ecrits)
{
    if (ecrits) *ecrits = 0;
    const unzFile z = static_cast<unzFile>(zip);
    std::string provisoire;
    int fd = -1;
    for (int i = 0; fd < 0 && i < 100; ++i) {
        provisoire = cible.string() + ".partiel" + (i ? std::to_string(i) : std::string());
        // O_EXCL makes the open fail on a name already taken, so a file left there is not
        // overwritten; the next suffix is tried, from ".partiel" to ".partiel99". Any error other
        // than EEXIST ends the search.
        fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        unzCloseCurrentFile(z);
        return false;
    }
    std::vector<char> tampon(tailleTampon ? tailleTampon : 2048);
    bool ok = true;
    uint64_t total = 0;
    for (int lus; ok && (lus = unzReadCurrentFile(z, tampon.data(), unsigned(tampon.size()))) != 0;) {
        // total never exceeds maximum, so the subtraction cannot wrap. With maximum 10 and total
        // 8, a block of 3 bytes is refused before it is written.
        if (lus < 0 || uint64_t(lus) > maximum - total) {
            ok = false;
            break;
        }
        total += uint64_t(lus);
        for (int ecrits = 0; ok && ecrits < lus;) {
            // write may take fewer bytes than asked, so the rest of the block is offered again
            // until it is all gone.
            const ssize_t n = ::write(fd, tampon.data() + ecrits, size_t(lus - ecrits));
            if (n <= 0)
                ok = false;
            else
                ecrits += int(n);
        }
    }
    if (::close(fd) != 0) ok = false;
    // The close checks the entry's CRC.
    if (unzCloseCurrentFile(z) != UNZ_OK) ok = false;
    std::error_code ec;
    // The temporary file lies beside the target, so the rename stays in one folder and replaces an
    // existing file in one step; until then the old content is intact.
    if (ok) fs::rename(provisoire, cible, ec);
    if (!ok || ec) {
        fs::remove(provisoire, ec);
        return false;
    }
    if (ecrits) *ecrits = total;
    return true;
}
