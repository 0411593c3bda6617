#include "platform/zip/EntreeZip.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/zip/CZipArchive.h"

namespace fs = std::filesystem;

bool EntreeEstLien(unsigned long versionAuteur, unsigned long attributsExternes)
{
    const unsigned long hote = (versionAuteur >> 8) & 0xFF;
    // Hosts 3 (Unix) and 19 (OS X) keep the file mode in the high 16 bits.
    if (hote != 3 && hote != 19) return false;
    return ((attributsExternes >> 16) & S_IFMT) == S_IFLNK;
}

RefusEntreeZip RefusEntree(const CString& nom, unsigned long versionAuteur, unsigned long attributsExternes)
{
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
        if (lus < 0 || uint64_t(lus) > maximum - total) {
            ok = false;
            break;
        }
        total += uint64_t(lus);
        for (int ecrits = 0; ok && ecrits < lus;) {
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
    if (ok) fs::rename(provisoire, cible, ec);
    if (!ok || ec) {
        fs::remove(provisoire, ec);
        return false;
    }
    if (ecrits) *ecrits = total;
    return true;
}
