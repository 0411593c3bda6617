#pragma once
// Test helper: writes small Windows shortcut files (shell-link binary format) so the
// reader and the shortcut-following opener can be tested on files made here.
#include <cstdint>
#include <cstdio>
#include <string>

struct RaccourciTest {
    std::string cheminLocal;   // LocalBasePath of the link information
    std::string reseau;        // net name of the network link
    std::string suffixe;       // CommonPathSuffix
    std::string cheminRelatif; // relative path of the string data
    std::string nom;           // description of the string data
    bool idList = false;       // a LinkTargetIDList to skip
    bool unicode = false;      // string data in UTF-16LE
    bool sansLinkInfo = false; // ForceNoLinkInfo
};

namespace raccourci_test {

inline void U16(std::string& s, uint32_t v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

inline void U32(std::string& s, uint32_t v)
{
    U16(s, v & 0xFFFF);
    U16(s, v >> 16);
}

inline void PutU32(std::string& s, size_t pos, uint32_t v)
{
    std::string t;
    U32(t, v);
    s.replace(pos, 4, t);
}

inline void Chaine(std::string& s, const std::string& texte, bool unicode)
{
    U16(s, uint32_t(texte.size()));
    for (char c : texte) {
        s += c;
        if (unicode) s += '\0';
    }
}

} // namespace raccourci_test

inline std::string OctetsRaccourci(const RaccourciTest& r)
{
    using namespace raccourci_test;
    bool avecInfo = !r.cheminLocal.empty() || !r.reseau.empty();
    uint32_t drapeaux = 0;
    if (r.idList) drapeaux |= 0x1;
    if (avecInfo) drapeaux |= 0x2;
    if (!r.nom.empty()) drapeaux |= 0x4;
    if (!r.cheminRelatif.empty()) drapeaux |= 0x8;
    if (r.unicode) drapeaux |= 0x80;
    if (r.sansLinkInfo) drapeaux |= 0x100;

    std::string s;
    U32(s, 0x4C);
    const unsigned char clsid[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    s.append(reinterpret_cast<const char*>(clsid), 16);
    U32(s, drapeaux);
    s.append(0x4C - s.size(), '\0');

    if (r.idList) {
        std::string ids = "\x0A\x00"
                          "ABCDEFGH"
                          "\x00\x00";
        U16(s, uint32_t(ids.size()));
        s += ids;
    }
    if (avecInfo) {
        std::string li(0x1C, '\0');
        uint32_t infoDrapeaux = 0;
        if (!r.cheminLocal.empty()) {
            infoDrapeaux |= 1;
            PutU32(li, 12, uint32_t(li.size()));
            std::string volume;
            U32(volume, 0x11);
            U32(volume, 3);
            U32(volume, 0x1234);
            U32(volume, 0x10);
            volume += '\0';
            li += volume;
            PutU32(li, 16, uint32_t(li.size()));
            li += r.cheminLocal + '\0';
        }
        if (!r.reseau.empty()) {
            infoDrapeaux |= 2;
            PutU32(li, 20, uint32_t(li.size()));
            std::string cnrl;
            U32(cnrl, uint32_t(0x14 + r.reseau.size() + 1));
            U32(cnrl, 0);
            U32(cnrl, 0x14);
            U32(cnrl, 0);
            U32(cnrl, 0);
            cnrl += r.reseau + '\0';
            li += cnrl;
        }
        PutU32(li, 24, uint32_t(li.size()));
        li += r.suffixe + '\0';
        PutU32(li, 0, uint32_t(li.size()));
        PutU32(li, 4, 0x1C);
        PutU32(li, 8, infoDrapeaux);
        s += li;
    }
    if (!r.nom.empty()) Chaine(s, r.nom, r.unicode);
    if (!r.cheminRelatif.empty()) Chaine(s, r.cheminRelatif, r.unicode);
    U32(s, 0); // terminal block
    return s;
}

// Writes the bytes to a host path; true when written.
inline bool EcritFichierHote(const std::string& chemin, const std::string& octets)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    return std::fclose(f) == 0 && ok;
}
