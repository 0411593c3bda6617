#pragma once
// The user preferences: display and program options, file filters, 2-D CAD tool layers, the
// colour palette, the default tolerances, the 3-D view bindings and the debug switches, read
// from the user's preference file (header "Preference utilisateur", version "0.2"). One
// object is current for the process, through PreferencesCourantes. The base class loads a
// file but never writes one: a program that saves derives its own class.
#include "core/files/NCFile.h"
#include "platform/mfc/CString.h"
#include "core/preferences/NCEvenement.h"

class NCPaletteCouleur;
class NCTolDefautLib;
class NCPreferenceDebug;

class NCPreferenceLib : public NCFile {
public:
    NCPreferenceLib();
    ~NCPreferenceLib() override;

    int Echange(NCFile& fichier) override;
    // Writes nothing: 5.
    int SauveSous(const CString& nom) override;

    NCPaletteCouleur* GetPalette() const { return m_pPalette; }
    NCTolDefautLib* GetTolDefautLib() const { return m_pTolDefaut; }
    NCTolDefautLib* GetTolDefaut() const { return m_pTolDefaut; }
    NCListeTabFixe<NCEvenement>* GetEvenements() const { return m_pEvenements; }
    NCPreferenceDebug* GetDebug() const { return m_pDebug; }

    bool IsParcoursTexteArbel() const { return m_bParcoursTexteArbel; }
    bool IsParcoursTexteFennic() const { return m_bParcoursTexteFennic; }
    bool IsParcoursTexteDellow() const { return m_bParcoursTexteDellow; }
    bool IsParcoursTexteCorvin() const { return m_bParcoursTexteCorvin; }
    void SetParcoursTexteArbel(bool oui) { m_bParcoursTexteArbel = oui; }
    void SetParcoursTexteFennic(bool oui) { m_bParcoursTexteFennic = oui; }
    void SetParcoursTexteDellow(bool oui) { m_bParcoursTexteDellow = oui; }
    void SetParcoursTexteCorvin(bool oui) { m_bParcoursTexteCorvin = oui; }
    bool IsGrandesIconesToolbars() const { return m_nGrandesIconesToolbars != 0; }
    bool IsGrandesIconesArbres() const { return m_nGrandesIconesArbres != 0; }
    void SetGrandesIconesToolbars(bool oui) { m_nGrandesIconesToolbars = oui ? 1 : 0; }
    void SetGrandesIconesArbres(bool oui) { m_nGrandesIconesArbres = oui ? 1 : 0; }
    bool IsFenetreOpenGLImage() const { return m_bFenetreOpenGLImage; }

    // Makes preferences the current ones, deleting the object held before (unless it is the
    // same one).
    static void SetCourantes(NCPreferenceLib* preferences);

    unsigned int m_nIndexLumiereRealiste = 0;
    bool m_bOmbre = false;
    bool m_bDisplayList = false;
    bool m_bWorkspace = true;
    bool m_bAffichageSimple = true;
    bool m_bModePassant = false;
    bool m_bVuesIso = true;
    bool m_bRepereRGB = true;
    bool m_bTrajFilaire = true;
    bool m_bFenetreOpenGLImage = true;
    bool m_bAllUsers = false;
    bool m_bToolbarsChild = true;
    bool m_bModeBatch = false;
    bool m_bCouleurFondDegrade = true;
    bool m_bParcoursTexteArbel = true;
    bool m_bParcoursTexteFennic = false;
    bool m_bParcoursTexteDellow = false;
    bool m_bParcoursTexteCorvin = true;
    int m_nGrandesIconesToolbars = 1;
    int m_nGrandesIconesArbres = 1;
    NCListeTabFixe<NCEvenement>* m_pEvenements;
    NCPaletteCouleur* m_pPalette;
    bool m_bCarteOpenGL = true;
    bool m_bExtensionsOpenGL = false;
    unsigned int m_nCoucheNonCoupant = 0;
    unsigned int m_nCoucheCoupant = 1;
    unsigned int m_nCoucheRallonge = 2;
    int m_nDirectionOutilCAO2D = 4;
    NCTolDefautLib* m_pTolDefaut;
    CString m_sFiltreProgramme = "*.*";
    CString m_sFiltreModele = "*.*";
    NCPreferenceDebug* m_pDebug;

protected:
    void EchangeCouchesCAO2D(NCFile& fichier);
};

// The current preferences of the process; a default object is made before main runs.
extern NCPreferenceLib* PreferencesCourantes;
