#pragma once
// The image-capture settings of a simulation element: when a film frame is taken (tool
// changes, every N program lines, every Nth alarm, every N + 1 view refreshes), the film's
// file and compressor and how a film is played back; with the small capture state of a run.
#include "platform/mfc/CString.h"

class NCFile;

// What the capture rules look at, at the position of the run being tested: its record number
// and whether that record is a tool change, the program number and line of the reference
// channel there, and whether the views are due.
struct NCPositionImage {
    int record = 0;
    bool changementOutil = false;
    int programme = 0;
    int ligne = 0;
    bool affichageDu = false;
};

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
    void SetValeurPasBloc(unsigned int n) { m_nPasBloc = n; }
    unsigned int GetValeurPasRafraichissement() const { return m_nPasRafraichissement; }
    void SetValeurPasRafraichissement(unsigned int n) { m_nPasRafraichissement = n; }
    unsigned int GetValeurPasAlarme() const { return m_nPasAlarme; }
    void SetValeurPasAlarme(unsigned int n) { m_nPasAlarme = n; }
    CString GetNomFichier() const { return m_sNomFichier; }
    void SetNomFichier(const CString& nom) { m_sNomFichier = nom; }
    // Playback: the delay between two frames (ms), and whether only every n-th is shown.
    unsigned int GetDelai() const { return m_nDelai; }
    void SetDelai(unsigned int ms) { m_nDelai = ms; }
    bool IsPasImage() const { return m_bPasImage; }
    void SetPasImage(bool oui) { m_bPasImage = oui; }
    unsigned int GetValeurPasImage() const { return m_nPasImage; }
    void SetValeurPasImage(unsigned int n) { m_nPasImage = n; }
    // The film compressor: its rank in the compressor catalogue, quality and name.
    unsigned int GetIndiceCompresseur() const { return m_nIndiceCompresseur; }
    void SetIndiceCompresseur(unsigned int n) { m_nIndiceCompresseur = n; }
    int GetQualite() const { return m_nQualite; }
    void SetQualite(int q) { m_nQualite = q; }
    CString GetNomCodec() const { return m_sCompresseur; }
    void SetNomCodec(const CString& nom) { m_sCompresseur = nom; }
    int GetDerniereCapture() const { return m_nDerniereCapture; }
    // The loops count the journaled alarms while capture by alarms is on.
    int GetCompteurAlarme() const { return m_nCompteurAlarme; }
    void SetCompteurAlarme(int n) { m_nCompteurAlarme = n; }

    // Any capture switch is on (the document's film flag).
    bool IsCapture() const;
    // A switch that records frames during a run is on.
    bool IsEnregistrement() const;
    // Without the flag, the run's capture state is cleared.
    void Initialise(bool garde);
    // The film's full path in the current user's folder of saved results.
    CString GetCheminFilm() const;
    // Whether a frame is taken at this position; the first rule that applies decides (tool
    // change, every Nth alarm, every N program lines of the reference channel, every N + 1
    // refreshes that are due). A frame taken notes its record as the last capture.
    bool IsImage(const NCPositionImage& position);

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

// The image settings of the current plan's simulation element (the preferences' element when
// the plan has none); null without a current plan. The plan layer installs the function.
NCImageParam* GetImageParamCourant();
void SetFonctionImageParamCourant(NCImageParam* (*fonction)());
