#pragma once
// The pictures a report wants and the image file of each: the machine, each part, stock
// and fixture element, each tool of the plan's libraries, machining pictures, and ten slots
// of imported pictures. Plain data: it draws, captures and reads no image; at the end of an
// export it copies its files into the report folder.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

// One picture: the image file's full path and its leaf name (both empty while none is
// assigned), and whether the report wants it.
struct NCVariableGraphique {
    CString chemin;
    CString nom;
    bool inclus = true;

    void SetChemin(const CString& c);
    bool IsCapturee() const { return !chemin.IsEmpty(); }
};

class NCImagesRapport {
public:
    enum { NombreImports = 10 };

    NCImagesRapport();
    NCImagesRapport(const NCImagesRapport& autre) { *this = autre; }
    NCImagesRapport& operator=(const NCImagesRapport& autre);

    // Empties every picture; the erase flag keeps its value.
    void Vide();

    // n entries appended (none for n <= 0), no file, wanted.
    void AjouteModeles(int n) { Ajoute(m_modeles, n); }
    void AjouteBruts(int n) { Ajoute(m_bruts, n); }
    void AjouteBrides(int n) { Ajoute(m_brides, n); }
    void AjouteOutils(int n) { Ajoute(m_outils, n); }
    // Marks slot k (0 to 9) as shown by a chosen model; false out of range.
    bool MarqueImport(int k);

    // A full path (its leaf as the name); an empty path clears both. Out of range: no change.
    void SetImageMachine(const CString& chemin);
    void SetImageModele(int k, const CString& chemin) { Affecte(m_modeles, k, chemin); }
    void SetImageBrut(int k, const CString& chemin) { Affecte(m_bruts, k, chemin); }
    void SetImageBride(int k, const CString& chemin) { Affecte(m_brides, k, chemin); }
    void SetImageUsinage(int k, const CString& chemin) { Affecte(m_usinages, k, chemin); }
    void SetImport(int k, const CString& chemin);

    CString GetImageMachine() const { return m_cheminMachine; }
    CString GetImageModele(int k) const { return Chemin(m_modeles, k); }
    CString GetImageBrut(int k) const { return Chemin(m_bruts, k); }
    CString GetImageBride(int k) const { return Chemin(m_brides, k); }
    CString GetImageUsinage(int k) const { return Chemin(m_usinages, k); }
    CString GetImport(int k) const { return IsSlot(k) ? m_imports[k].chemin : CString(); }
    CString GetNomImport(int k) const { return IsSlot(k) ? m_imports[k].nom : CString(); }
    bool IsImageMachine() const { return !m_cheminMachine.IsEmpty(); }
    bool IsImageModele(int k) const { return IsCapturee(m_modeles, k); }
    bool IsImageBrut(int k) const { return IsCapturee(m_bruts, k); }
    bool IsImageBride(int k) const { return IsCapturee(m_brides, k); }
    bool IsImageUsinage(int k) const { return IsCapturee(m_usinages, k); }
    bool IsToutesModeles() const { return IsToutes(m_modeles); }
    bool IsToutesBruts() const { return IsToutes(m_bruts); }
    bool IsToutesBrides() const { return IsToutes(m_brides); }
    bool IsToutesUsinages() const { return IsToutes(m_usinages); }
    bool IsImportAffecte(int k) const { return IsSlot(k) && !m_imports[k].chemin.IsEmpty(); }
    bool IsImportUtilise() const { return CompteImportsUtilises() > 0; }

    // The machine picture and the captured parts, stocks, fixtures and machining pictures.
    int CompteImagesCapturees() const;
    int CompteImportsUtilises() const;
    int CompteImportsAffectes() const;
    // How many of those pictures are that file (byte-wise).
    int CompteUtilisations(const CString& chemin) const;

    // Copies every assigned file into the folder (ending with '\'), never over an existing
    // file; with the erase flag, each captured file copied is deleted (imports never are).
    void CopieImages(const CString& dossier) const;

    bool m_bEfface = false;
    CString m_cheminMachine;
    CString m_nomMachine;
    bool m_bImageMachine = false;
    NCListeTabFixe<NCVariableGraphique> m_modeles{100};
    NCListeTabFixe<NCVariableGraphique> m_bruts{100};
    NCListeTabFixe<NCVariableGraphique> m_brides{100};
    NCListeTabFixe<NCVariableGraphique> m_usinages{100};
    struct Import {
        CString chemin;
        CString nom;
        bool utilise = false;
    } m_imports[NombreImports];
    NCListeTabFixe<NCVariableGraphique> m_outils{100};

private:
    typedef NCListeTabFixe<NCVariableGraphique> Liste;
    static bool IsSlot(int k) { return k >= 0 && k < NombreImports; }
    static void Ajoute(Liste& liste, int n);
    static void Affecte(Liste& liste, int k, const CString& chemin);
    static CString Chemin(const Liste& liste, int k);
    static bool IsCapturee(const Liste& liste, int k);
    static bool IsToutes(const Liste& liste);
    static int Compte(const Liste& liste, const CString* chemin);
};
