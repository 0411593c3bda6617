#pragma once
// One entry of a process plan: what the plan needs to list, number, load and save any
// element. Each subclass adds the thing it stands for (a machine, a program, a stock, a
// marker); a type code names the kind and, through the type table, the element's chapter.
#include "platform/mfc/CString.h"

class NCFile;
class NCGamme;
class NCOutilLib;

class NCGammeElement {
public:
    enum {
        TYPE_UNDEF = 0,
        TYPE_PROGRAMME_ISO = 1,
        TYPE_PROGRAMME_APT = 2,
        TYPE_PIECE = 3,
        TYPE_BRIDE = 4,
        TYPE_BRUT = 5,
        TYPE_OUTIL_LIB = 6,
        TYPE_MACHINE = 7,
        TYPE_ARMOIRE = 8,
        TYPE_VARIABLE = 9,
        TYPE_SOL = 10,
        TYPE_REPERE = 11,
        TYPE_INITIALISATION = 12,
        TYPE_CHG_POSITION = 13,
        TYPE_MONTAGE = 14,
        TYPE_DEMONTAGE = 15,
        TYPE_SAUVEGARDE = 16,
        TYPE_MAIN_PROGRAMME = 27,
        TYPE_LIGHT = 28,
        TYPE_MESURE = 29,
        TYPE_SIMULATION = 30,
        TYPE_PLANS_COUPE = 31,
        TYPE_GAMME = 32,
        TYPE_COLLISION = 33,
        TYPE_DEB_SYNCHRO_MACHINE = 34,
        TYPE_FIN_SYNCHRO_MACHINE = 35,
        TYPE_DEB_SYNCHRO_CANAL = 36,
        TYPE_FIN_SYNCHRO_CANAL = 37,
        TYPE_DEB_MACHINE = 38,
        TYPE_FIN_MACHINE = 39,
        TYPE_DEB_CANAL = 40,
        TYPE_FIN_CANAL = 41,
        TYPE_SEMAPHORE = 42,
        TYPE_ACTIVATION_MACHINE = 43,
        NOMBRE_TYPES = 45,
    };
    enum {
        CATEGORIE_AUCUNE = 0,
        CATEGORIE_OBJET = 1,     // objects, files and markers
        CATEGORIE_FONCTION = 2,  // initialisation, position change, mount, unmount, save
        CATEGORIE_SIMULATION = 3 // simulation settings
    };

    // Type 0, no plan, empty name; only the use flag is set.
    NCGammeElement();
    // Every base member, the plan included.
    NCGammeElement(const NCGammeElement& autre);
    // Plan, type, category, file flag, name, loaded flag, second status and the machine and
    // channel numbers; the use flag and the nesting level stay.
    NCGammeElement& operator=(const NCGammeElement& autre);
    virtual ~NCGammeElement();

    virtual bool IsMep() const { return false; }
    virtual void SetGamme(NCGamme* gamme) { m_pGamme = gamme; }
    virtual CString GetNom() const { return m_sNom; }
    // The text shown for the element.
    virtual CString GetLibelle() const { return GetNom(); }
    virtual CString GetInfo() const { return CString(); }
    virtual NCOutilLib* GetOutilLib() { return nullptr; }
    // The element's keys in the file's current chapter: "nom" and "m_use" here; reading
    // clears the loaded flag. 4.
    virtual int Echange(NCFile& fichier);
    // Loads what the element stands for; the loaded flag carries the outcome.
    virtual bool Charge();
    // Why the last Charge failed, naming the file, when the element knows; empty otherwise.
    virtual CString GetRaisonNonCharge() const { return m_sRaisonNonCharge; }
    // Writes the element's own file again; false when a write was refused or failed.
    virtual bool SauveFichier() { return true; }
    // Told before the element at that position leaves the plan; true when this element
    // lost what it refers to.
    virtual bool ElementRetire(int /*position*/) { return false; }
    // Told before an element is inserted at that position.
    virtual void ElementInsere(int /*position*/) {}
    virtual void Initialise() {}
    // A new element of the same kind with the same keys; everything it owns is its own, so
    // no object is reachable from two elements. Objects the element cannot copy are left
    // to be loaded again, and the copy is then not loaded.
    virtual NCGammeElement* Duplique() const;

    NCGamme* GetGamme() const { return m_pGamme; }
    int GetType() const { return m_nType; }
    int GetCategorie() const { return m_nCategorie; }
    bool IsFichier() const { return m_bFichier; }
    void SetNom(const CString& nom) { m_sNom = nom; }
    const CString& GetNomPropre() const { return m_sNom; }
    bool IsCharge() const { return m_bCharge; }
    void SetCharge(bool charge) { m_bCharge = charge; }
    bool IsStatut2() const { return m_bStatut2; }
    void SetStatut2(bool statut) { m_bStatut2 = statut; }
    bool IsUtilise() const { return m_bUtilise; }
    // Also marks the owning plan modified.
    void SetUtilise(bool utilise);
    int GetNumeroCanal() const { return m_nCanal; }
    void SetNumeroCanal(int canal) { m_nCanal = canal; }
    int GetNumeroMachine() const { return m_nMachine; }
    void SetNumeroMachine(int machine) { m_nMachine = machine; }
    int GetNiveau() const { return m_nNiveau; }
    void SetNiveau(int niveau) { m_nNiveau = niveau; }
    // Position in the owning plan's main list; 0 without a plan.
    int GetNumero() const;

protected:
    NCGammeElement(int type, int categorie, bool fichier);

    NCGamme* m_pGamme = nullptr;
    int m_nType = TYPE_UNDEF;
    int m_nCategorie = CATEGORIE_AUCUNE;
    bool m_bFichier = false;
    CString m_sNom;
    bool m_bCharge = false;
    CString m_sRaisonNonCharge;
    bool m_bStatut2 = false;
    bool m_bUtilise = true;
    int m_nCanal = 0;
    int m_nMachine = 0;
    int m_nNiveau = 0;
};
