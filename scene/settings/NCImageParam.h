#pragma once
// The image-capture settings of a simulation element: when a film frame is taken (tool
// changes, every N program lines, every Nth alarm, every N + 1 view refreshes), the film's
// file and compressor and how a film is played back; with the small capture state of a run.
#include "platform/mfc/CString.h"

class NCFile;

class NCImageParam {
public:
    NCImageParam() = default;
    NCImageParam(const NCImageParam& autre) { *this = autre; }
    // Every setting and the last capture.
    NCImageParam& operator=(const NCImageParam& autre);

    bool IsChangementOutil() const { return m_bChangementOutil; }
    void SetChangementOutil(bool oui) { m_bChangementOutil = oui; }
    bool IsImageCode() const { return m_bImageCode; }
    void SetImageCode(bool oui) { m_bImageCode = oui; }
    bool IsPasBloc() const { return m_bPasBloc; }
    void SetPasBloc(bool oui) { m_bPasBloc = oui; }
    unsigned int GetValeurPasBloc() const { return m_nPasBloc; }
    bool IsPasRafraichissement() const { return m_bPasRafraichissement; }
    void SetPasRafraichissement(bool oui) { m_bPasRafraichissement = oui; }
    bool IsPasAlarme() const { return m_bPasAlarme; }
    void SetPasAlarme(bool oui) { m_bPasAlarme = oui; }
    CString GetNomFichier() const { return m_sNomFichier; }
    void SetNomFichier(const CString& nom) { m_sNomFichier = nom; }
    unsigned int GetDelai() const { return m_nDelai; }
    int GetDerniereCapture() const { return m_nDerniereCapture; }

    // Any capture switch is on (the document's film flag).
    bool IsCapture() const;
    // A switch that records frames during a run is on.
    bool IsEnregistrement() const;
    // Without the flag, the run's capture state is cleared.
    void Initialise(bool garde);
    // The film's full path in the current user's folder of saved results.
    CString GetCheminFilm() const;

    // The settings' keys; 4.
    int Echange(NCFile& fichier);

private:
    bool m_bChangementOutil = false;
    bool m_bImageCode = false;
    CString m_sCode = "M0";
    bool m_bMotEntier = false;
    bool m_bPasBloc = false;
    unsigned int m_nPasBloc = 10;
    bool m_bPasRafraichissement = false;
    unsigned int m_nPasRafraichissement = 50;
    bool m_bPasAlarme = false;
    unsigned int m_nPasAlarme = 1;
    CString m_sNomFichier = "matiere.avi";
    unsigned int m_nDelai = 100;
    bool m_bPasImage = true;
    unsigned int m_nPasImage = 1;
    unsigned int m_nIndiceCompresseur = 0;
    int m_nQualite = -1;
    CString m_sCompresseur = "No Codec Selected";
    // The run's capture state, not saved.
    int m_nDerniereCapture = 0;
    int m_nLigneBase = 0;
    int m_nDernierProgramme = 0;
    int m_nCompteurAlarme = 0;
    int m_nCompteurRafraichissement = 0;
};
