#pragma once
// The alert switches of a simulation element and the alert state of the running simulation:
// which events are reported (rapid moves in the material, non-cutting edges, stopped spindle,
// volume limit, holder, length under the holder), what was detected during the current step
// and what was last reported. The setters enforce no rule between switches.
//
// The ten detections, in the order an alert's kind is read from them: 1 feed rate over the
// tool's limit, 2 cut with the spindle stopped, 3 rapid move in the material, 4 non-cutting
// part in the material, 5 holder in the material, 6 fixture touched, 7 volume limit, 8 stock
// moved, 9 fixture moved, 10 holder length report.
#include <cstdint>

class NCFile;

class NCAlerteParam {
public:
    enum {
        DETECTION_CADENCE = 1,
        DETECTION_BROCHE = 2,
        DETECTION_RAPIDE = 3,
        DETECTION_NON_COUPANT = 4,
        DETECTION_ATTACHEMENT = 5,
        DETECTION_BRIDE = 6,
        DETECTION_VOLUME = 7,
        DETECTION_BRUT_DEPLACE = 8,
        DETECTION_BRIDE_DEPLACEE = 9,
        DETECTION_LONGUEUR = 10,
        NOMBRE_DETECTIONS = 10
    };

    NCAlerteParam() = default;
    NCAlerteParam(const NCAlerteParam& autre) { *this = autre; }
    // Everything but the reported flag and the third detection's run state.
    NCAlerteParam& operator=(const NCAlerteParam& autre);

    bool IsCollisionsOutils() const { return m_bOutils; }
    void SetCollisionsOutils(bool oui) { m_bOutils = oui; }
    bool IsRapide() const { return m_bRapide; }
    void SetRapide(bool oui) { m_bRapide = oui; }
    bool IsNonCoupant() const { return m_bNonCoupant; }
    void SetNonCoupant(bool oui) { m_bNonCoupant = oui; }
    bool IsBroche() const { return m_bBroche; }
    void SetBroche(bool oui) { m_bBroche = oui; }
    bool IsVolumeLimite() const { return m_bVolumeLimite; }
    void SetVolumeLimite(bool oui) { m_bVolumeLimite = oui; }
    bool IsMarqueAlerte() const { return m_bMarqueAlerte; }
    void SetMarqueAlerte(bool oui) { m_bMarqueAlerte = oui; }
    bool IsQueueTangente() const { return m_bQueueTangente; }
    void SetQueueTangente(bool oui) { m_bQueueTangente = oui; }
    bool IsAttachement() const { return m_bAttachement; }
    void SetAttachement(bool oui) { m_bAttachement = oui; }
    bool IsVerifieLongueur() const { return m_bVerifieLongueur; }
    void SetVerifieLongueur(bool oui) { m_bVerifieLongueur = oui; }
    bool IsCalculeLongueurMin() const { return m_bCalculeLongueurMin; }
    void SetCalculeLongueurMin(bool oui) { m_bCalculeLongueurMin = oui; }
    bool IsLongueurSousAttachement() const { return m_bVerifieLongueur || m_bCalculeLongueurMin; }
    int GetDistanceGarde() const { return m_nDistanceGarde; }
    void SetDistanceGarde(int distance) { m_nDistanceGarde = distance; }
    bool IsBrideZBuffer() const { return m_bBrideZBuffer; }
    void SetBrideZBuffer(bool oui) { m_bBrideZBuffer = oui; }

    // Detection i (1 to 10) of the current step, and its reported copy.
    bool IsDetection(int i) const { return Valide(i) && m_bDetections[i - 1]; }
    void SetDetection(int i, bool oui)
    {
        if (Valide(i)) m_bDetections[i - 1] = oui;
    }
    bool IsDetectionSignalee(int i) const { return Valide(i) && m_bSignalees[i - 1]; }
    bool IsSignale() const { return m_bSignale; }

    // Reported copy i set from detection i (a step flag latched on its own).
    void MemoriseDetection(int i)
    {
        if (Valide(i)) m_bSignalees[i - 1] = m_bDetections[i - 1];
    }
    // The step flags beside the detections: something was detected, the holder needs a longer
    // stick-out than the assembly's, and the checks a step asks of the cut.
    bool IsAlerte() const { return m_bAlerte; }
    void SetAlerte(bool oui) { m_bAlerte = oui; }
    bool IsLongueurDepassee() const { return m_bLongueurDepassee; }
    void SetLongueurDepassee(bool oui) { m_bLongueurDepassee = oui; }
    bool IsControleNonCoupant() const { return m_bControleNonCoupant; }
    void SetControleNonCoupant(bool oui) { m_bControleNonCoupant = oui; }
    bool IsControleAttachement() const { return m_bControleAttachement; }
    void SetControleAttachement(bool oui) { m_bControleAttachement = oui; }
    // The step's detections and flags cleared (not the reported copies).
    void RazDetectionsEtape();
    // A reported alert is there.
    bool IsUneSignalee() const;

    void RazDetections();
    // Copies each detection into its reported copy; returns the volume-limit detection.
    bool MemoriseDetections();
    void SignaleVolume(std::intptr_t outil, float volumeEnleve, float volumeReference);
    void SignaleLongueur(int numero, std::intptr_t outil, float valeur);

    int GetRapportVolume() const { return m_nRapportVolume; }
    float GetVolumeEnleve() const { return m_fVolumeEnleve; }
    float GetVolumeReference() const { return m_fVolumeReference; }
    std::intptr_t GetDernierOutil() const { return m_nDernierOutil; }
    // The stock index of the last holder length report.
    int GetNumeroLongueur() const { return m_nNumeroLongueur; }
    float GetValeurLongueur() const { return m_fValeurLongueur; }
    bool IsVolumeSignale() const { return m_bSignalees[DETECTION_VOLUME - 1]; }
    void SetVolumeSignale(bool oui) { m_bSignalees[DETECTION_VOLUME - 1] = oui; }

    int Echange(NCFile& fichier);

private:
    static bool Valide(int i) { return i >= 1 && i <= NOMBRE_DETECTIONS; }

    bool m_bOutils = true;
    bool m_bRapide = false;
    bool m_bNonCoupant = false;
    bool m_bBroche = false;
    bool m_bVolumeLimite = false;
    bool m_bMarqueAlerte = false;
    bool m_bQueueTangente = false;
    int m_nRapportVolume = 0;
    bool m_bAttachement = false;
    bool m_bVerifieLongueur = false;
    bool m_bCalculeLongueurMin = false;
    int m_nDistanceGarde = 5;
    bool m_bBrideZBuffer = false;
    bool m_bDetections[NOMBRE_DETECTIONS] = {};
    // Indexed by detection number minus one.
    bool m_bSignalees[NOMBRE_DETECTIONS] = {};
    bool m_bAlerte = false;
    bool m_bLongueurDepassee = false;
    bool m_bControleNonCoupant = false;
    bool m_bControleAttachement = false;
    bool m_bDrapeauA = false;
    bool m_bDrapeauB = false;
    bool m_bDrapeauC = false;
    std::intptr_t m_nDernierOutil = -1;
    float m_fVolumeEnleve = 0.0f;
    float m_fVolumeReference = 0.0f;
    int m_nNumeroLongueur = 0;
    float m_fValeurLongueur = 0.0f;
    bool m_bSignale = false;
};
