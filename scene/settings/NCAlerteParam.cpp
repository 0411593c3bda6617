/*
 * Keeps the alert switches and carries detections from the step that raises them to the copy that
 * is reported. SignaleVolume and SignaleLongueur raise a detection with its figures,
 * MemoriseDetections latches all ten into the reported copies, and RazDetectionsEtape clears the
 * step without touching those copies. Latching must therefore come before the step is cleared, or
 * the detections are lost. Detection numbers start at 1 and the arrays at 0, hence the minus one
 * on the indexes.
 */
#include "scene/settings/NCAlerteParam.h"

#include "core/files/NCFile.h"

NCAlerteParam& NCAlerteParam::operator=(const NCAlerteParam& autre)
{
    if (&autre == this) return *this;
    // The third detection and its reported copy, the third further flag and the reported
    // flag belong to the run that set them.
    const bool detection3 = m_bDetections[2], signalee3 = m_bSignalees[2], drapeauC = m_bDrapeauC;
    const bool signale = m_bSignale;
    m_bOutils = autre.m_bOutils;
    m_bRapide = autre.m_bRapide;
    m_bNonCoupant = autre.m_bNonCoupant;
    m_bBroche = autre.m_bBroche;
    m_bVolumeLimite = autre.m_bVolumeLimite;
    m_bMarqueAlerte = autre.m_bMarqueAlerte;
    m_bQueueTangente = autre.m_bQueueTangente;
    m_nRapportVolume = autre.m_nRapportVolume;
    m_bAttachement = autre.m_bAttachement;
    m_bVerifieLongueur = autre.m_bVerifieLongueur;
    m_bCalculeLongueurMin = autre.m_bCalculeLongueurMin;
    m_nDistanceGarde = autre.m_nDistanceGarde;
    m_bBrideZBuffer = autre.m_bBrideZBuffer;
    // The loop copies all ten entries, the third included, which is why index 2 is saved above and
    // put back below; a restore placed before the loop would be overwritten.
    for (int i = 0; i < NOMBRE_DETECTIONS; ++i) {
        m_bDetections[i] = autre.m_bDetections[i];
        m_bSignalees[i] = autre.m_bSignalees[i];
    }
    m_bDrapeauA = autre.m_bDrapeauA;
    m_bDrapeauB = autre.m_bDrapeauB;
    m_nDernierOutil = autre.m_nDernierOutil;
    m_fVolumeEnleve = autre.m_fVolumeEnleve;
    m_fVolumeReference = autre.m_fVolumeReference;
    m_nNumeroLongueur = autre.m_nNumeroLongueur;
    m_fValeurLongueur = autre.m_fValeurLongueur;
    m_bDetections[2] = detection3;
    m_bSignalees[2] = signalee3;
    m_bDrapeauC = drapeauC;
    m_bSignale = signale;
    return *this;
}

void NCAlerteParam::RazDetections()
{
    // With the ratio back at 0, the tool last reported can be reported again from ratio 1. The
    // last tool itself is kept.
    m_nRapportVolume = 0;
    for (int i = 0; i < NOMBRE_DETECTIONS; ++i) {
        m_bDetections[i] = false;
        m_bSignalees[i] = false;
    }
    m_bDrapeauA = m_bDrapeauB = m_bDrapeauC = false;
    m_bSignale = false;
    RazDetectionsEtape();
}

void NCAlerteParam::RazDetectionsEtape()
{
    for (bool& d : m_bDetections) d = false;
    m_bAlerte = m_bLongueurDepassee = m_bControleNonCoupant = m_bControleAttachement = false;
}

bool NCAlerteParam::IsUneSignalee() const
{
    for (bool s : m_bSignalees)
        if (s) return true;
    return false;
}

bool NCAlerteParam::MemoriseDetections()
{
    // This is a plain copy, not an accumulation: a detection that is off now also turns its
    // reported copy off.
    for (int i = 0; i < NOMBRE_DETECTIONS; ++i) m_bSignalees[i] = m_bDetections[i];
    m_bSignale = true;
    return m_bDetections[DETECTION_VOLUME - 1];
}

void NCAlerteParam::SignaleVolume(std::intptr_t outil, float volumeEnleve, float volumeReference)
{
    m_bSignalees[DETECTION_VOLUME - 1] = false;
    // Avoids dividing by zero or by a tiny reference; a negative one leaves here too.
    if (volumeReference < 0.0001f) return;
    const int rapport = int(volumeEnleve / volumeReference);
    // The same tool is reported again only when its whole-number ratio rises: with a reference of
    // 10 and a last ratio of 2, a removed volume of 29 gives 2 and returns, while 30 gives 3 and
    // is reported.
    if (outil == m_nDernierOutil && m_nRapportVolume >= rapport) return;
    m_nDernierOutil = outil;
    m_fVolumeEnleve = volumeEnleve;
    m_fVolumeReference = volumeReference;
    m_nRapportVolume = rapport;
    m_bDetections[DETECTION_VOLUME - 1] = true;
}

void NCAlerteParam::SignaleLongueur(int numero, std::intptr_t outil, float valeur)
{
    m_nNumeroLongueur = numero;
    m_nDernierOutil = outil;
    m_fValeurLongueur = valeur;
    m_bDetections[DETECTION_LONGUEUR - 1] = true;
}

int NCAlerteParam::Echange(NCFile& fichier)
{
    fichier.SautLignes(1);
    fichier.EchangeBooleen("rapide", m_bRapide);
    fichier.EchangeBooleen("non coupant", m_bNonCoupant);
    fichier.EchangeBooleen("attachement", m_bAttachement);
    fichier.EchangeBooleen("broche", m_bBroche);
    fichier.EchangeBooleen("marque is alerte", m_bMarqueAlerte);
    fichier.EchangeBooleen("queue tangente", m_bQueueTangente);
    fichier.EchangeBooleen("volume limite atteint", m_bVolumeLimite);
    fichier.EchangeBooleen("collisions outils ", m_bOutils);
    fichier.EchangeBooleen("verifie longueur sous attachement ", m_bVerifieLongueur);
    fichier.EchangeBooleen("calcule longueur sous attachement min ", m_bCalculeLongueurMin);
    unsigned int garde = unsigned(m_nDistanceGarde);
    // The exchange works on an unsigned copy, and the member takes it only when the call returns
    // 4; otherwise the present distance stays.
    if (fichier.EchangeNonSigne("distance de garde ", garde) == 4) m_nDistanceGarde = int(garde);
    return 4;
}
