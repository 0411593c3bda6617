#pragma once
// The steps page of the machining parameters: when a run stops by itself (tool change, a
// code in the program text, every N blocks, every N alarms, the tool's volume limit) and
// when it records a picture or a film frame, with the film's file name and compressor.
#include "platform/ui/CPropertyPage.h"

class NCArretParam;
class NCGammeSimulation;
class NCImageParam;

class CSimulationDlgPas : public CPropertyPage {
public:
    enum {
        IDD = 107,
        IDC_GROUPE_ARRET = 2248,
        IDC_ARRET_OUTIL = 2249,
        IDC_ARRET_CODE = 2250,
        IDC_ARRET_BLOCS = 2251,
        IDC_ARRET_ALARMES = 2252,
        IDC_NOMBRE_BLOCS = 2253,
        IDC_NOMBRE_ALARMES = 2254,
        IDC_LIBELLE_BLOCS = 2255,
        IDC_LIBELLE_ALARMES = 2256,
        IDC_CODE = 2257,
        IDC_MOT_ENTIER = 2258,
        IDC_GROUPE_IMAGE = 2259,
        IDC_IMAGE_BLOCS = 2260,
        IDC_IMAGE_NOMBRE_BLOCS = 2261,
        IDC_IMAGE_ALARMES = 2262,
        IDC_IMAGE_NOMBRE_ALARMES = 2263,
        IDC_IMAGE_LIBELLE_ALARMES = 2264,
        IDC_IMAGE_OUTIL = 2265,
        IDC_FICHIER = 2266,
        IDC_LIBELLE_FICHIER = 2267,
        IDC_ARRET_VOLUME = 2268,
        IDC_IMAGE_TRAMES = 2269,
        IDC_IMAGE_NOMBRE_TRAMES = 2270,
        IDC_IMAGE_LIBELLE_TRAMES = 2271,
        IDC_LIBELLE_CODEC = 2920,
        IDC_CODEC = 2991,
        IDC_NOM_CODEC = 2992
    };

    explicit CSimulationDlgPas(NCGammeSimulation* element);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Remplit();
    // The compressor's name and whether it can be chosen.
    void AfficheCodec();

    void OnArretOutil();
    void OnArretCode();
    void OnCode();
    void OnMotEntier();
    void OnArretBlocs();
    void OnNombreBlocs();
    void OnArretAlarmes();
    void OnNombreAlarmes();
    void OnArretVolume();
    void OnImageBlocs();
    void OnImageTrames();
    void OnImageAlarmes();
    void OnImageOutil();
    void OnImageNombreBlocs();
    void OnImageNombreTrames();
    void OnImageNombreAlarmes();
    // The file name checked (letters, digits, blanks, '-' and '_'), given the engine's
    // extension and stored; a wrong one is refused with its message and the edit emptied.
    void OnFichier();
    void OnCodec();

protected:
    DECLARE_MESSAGE_MAP()

private:
    NCArretParam* Arret() const;
    NCImageParam* Image() const;
    // The edit's integer as a count: its absolute value, 0 when it keeps the stored count.
    unsigned int Compte(int id) const;

    NCGammeSimulation* m_pElement;
};
