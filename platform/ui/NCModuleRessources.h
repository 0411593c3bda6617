#pragma once
// The resources of a program, read from its one resource description (a text file compiled
// into the program, see scripts of CMake orvanix_ressources): string tables, menus,
// accelerator tables, toolbars with their button lists and bitmaps, and dialog templates
// whose controls carry ids, window classes, texts, styles and rectangles in dialog units.
// Ids are the numbers the program uses. The description's syntax:
//
//   # a comment (also //)                  DEFINE IDC_NOM 1001
//   STRINGTABLE                            MENU 128
//     57344 "Orvanix8"                       POPUP "&File"
//   END                                        ITEM 57600 "&New\tCtrl+N" [GRAYED] [CHECKED]
//   ACCELERATORS 128                           SEPARATOR
//     "N" 57600 VIRTKEY CONTROL                POPUP "Recent" ... END
//     VK_F5 43004 VIRTKEY                    END
//   END                                    END
//   BITMAP 130 "images/scene.bmp"          TOOLBAR 130 16 15
//   BITMAP 131 PLACEHOLDER 16 15 3           BUTTON 33052
//   DIALOG 100 0 0 186 95                    SEPARATOR
//     CAPTION "About"                      END
//     STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//     FONT 8 "MS Sans Serif"
//     CONTROL IDOK "Button" "OK" 129 7 50 14 BS_DEFPUSHBUTTON | WS_TABSTOP
//   END
//
// Texts take the escapes \n, \t, \r, \0, \" and \xHH (a Windows-1252 byte).
// Controls get WS_CHILD | WS_VISIBLE unless their style says NOT WS_VISIBLE; ids and styles
// take the standard names (IDOK, ID_FILE_NEW, WS_TABSTOP, ES_AUTOHSCROLL...) or numbers.
#include <cstddef>
#include <map>
#include <vector>

#include "platform/gdi/RessourcesBitmap.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

// Accelerator flags.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct NCElementMenu {
    UINT id = 0;
    CString texte;
    UINT drapeaux = 0; // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    std::vector<NCElementMenu> enfants;
};

struct NCRessourceBarreOutils {
    int largeur = 16;
    int hauteur = 15;
    std::vector<UINT> boutons; // 0 is a separator
};

struct NCControleModele {
    int id = 0;
    CString classe;
    CString texte;
    RECT rect{}; // dialog units: left, top, right, bottom
    DWORD style = 0;
    DWORD styleEtendu = 0;
};

struct NCModeleDialogue {
    RECT rect{}; // dialog units
    DWORD style = 0;
    DWORD styleEtendu = 0;
    CString titre;
    int taillePolice = 0; // points; 0 is the default font
    CString police;
    std::vector<NCControleModele> controles;
};

class NCModuleRessources {
public:
    NCModuleRessources() = default;
    NCModuleRessources(const NCModuleRessources&) = delete;
    NCModuleRessources& operator=(const NCModuleRessources&) = delete;
    NCModuleRessources(NCModuleRessources&&) = default;
    NCModuleRessources& operator=(NCModuleRessources&&) = default;

    // Reads a description (Windows-1252 text); false with "line N: reason" in erreur, the
    // module then holding what came before the error.
    bool Lit(const char* texte, size_t taille, CString& erreur);
    // Adds a bitmap (a packed DIB: header, colour table, pixels); the bytes must live as long
    // as the module.
    void AjouteBitmap(UINT id, const BYTE* dib, size_t taille);

    CString GetChaine(UINT id) const;
    bool HasChaine(UINT id) const { return m_chaines.count(id) != 0; }
    const std::vector<NCElementMenu>* GetMenu(UINT id) const;
    const std::vector<ACCEL>* GetAccelerateurs(UINT id) const;
    const NCRessourceBarreOutils* GetBarreOutils(UINT id) const;
    const NCModeleDialogue* GetDialogue(UINT id) const;
    const NCRessourceBitmap* GetBitmap(UINT id) const;
    // The bitmaps of a PLACEHOLDER line: the generator draws them; (id, width, height, count).
    struct ImageProvisoire {
        UINT id;
        int largeur;
        int hauteur;
        int nombre;
    };
    const std::vector<ImageProvisoire>& GetImagesProvisoires() const { return m_provisoires; }
    // A bitmap strip given by the names of its icons (an ICONS line): each image is the
    // icon of that name, drawn at the strip's size.
    struct BandeIcones {
        int largeur;
        int hauteur;
        std::vector<CString> noms;
    };
    const BandeIcones* GetBandeIcones(UINT id) const
    {
        const auto i = m_icones.find(id);
        return i == m_icones.end() ? nullptr : &i->second;
    }
    const std::map<UINT, BandeIcones>& GetBandesIcones() const { return m_icones; }
    void AjouteBandeIcones(UINT id, BandeIcones bande) { m_icones[id] = std::move(bande); }
    // The files named by BITMAP lines, as written.
    const std::map<UINT, CString>& GetFichiersBitmaps() const { return m_fichiers; }
    // The table of bitmaps, to register with the bitmap resources of the engine.
    const std::vector<NCRessourceBitmap>& GetTableBitmaps() const { return m_bitmaps; }

    // The value of a standard name (IDOK, WS_TABSTOP, VK_F5...); false when unknown.
    static bool ValeurNom(const char* nom, long& valeur);

    // Filled by the reader.
    void AjouteChaine(UINT id, const CString& texte) { m_chaines[id] = texte; }
    void AjouteMenu(UINT id, std::vector<NCElementMenu> elements) { m_menus[id] = std::move(elements); }
    void AjouteAccelerateurs(UINT id, std::vector<ACCEL> table) { m_accelerateurs[id] = std::move(table); }
    void AjouteBarreOutils(UINT id, NCRessourceBarreOutils barre) { m_barres[id] = std::move(barre); }
    void AjouteDialogue(UINT id, NCModeleDialogue modele) { m_dialogues[id] = std::move(modele); }
    void AjouteFichierBitmap(UINT id, const CString& fichier) { m_fichiers[id] = fichier; }
    void AjouteImageProvisoire(UINT id, int largeur, int hauteur, int nombre)
    {
        m_provisoires.push_back(ImageProvisoire{id, largeur, hauteur, nombre});
    }

private:
    std::map<UINT, CString> m_chaines;
    std::map<UINT, std::vector<NCElementMenu>> m_menus;
    std::map<UINT, std::vector<ACCEL>> m_accelerateurs;
    std::map<UINT, NCRessourceBarreOutils> m_barres;
    std::map<UINT, NCModeleDialogue> m_dialogues;
    std::vector<NCRessourceBitmap> m_bitmaps;
    std::vector<ImageProvisoire> m_provisoires;
    std::map<UINT, CString> m_fichiers;
    std::map<UINT, BandeIcones> m_icones;
};
