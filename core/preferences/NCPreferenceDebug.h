#pragma once
// Debug, display and recording switches of the user preferences; switches 6 to 15 choose the
// groups of the simulation state that the diagnostic dump writes.
class NCFile;

class NCPreferenceDebug {
public:
    NCPreferenceDebug() = default;
    // The thirteen stored switches in the file's current chapter.
    void Echange(NCFile& fichier);

    bool m_bAffichageHeadTable = false;
    bool m_bAffichagePointsUtiles = false;
    bool m_bSwitch3 = false; // not stored
    bool m_bCalculObjetRevol = true;
    bool m_bRegistresAxes = false; // not stored: adds axis registers 24 to 28 to the dump
    bool m_bRecordBrut = true;
    bool m_bRecordBride = true;
    bool m_bRecordVitesse = true;
    bool m_bRecordCoordProg = true;
    bool m_bRecordCorrection = true;
    bool m_bRecordRtcp = true;
    bool m_bRecordTriedre = true;
    bool m_bRecordOrigine = true;
    bool m_bRecordCoordPiece = true;
    bool m_bRecordPlanIncline = true;
};
