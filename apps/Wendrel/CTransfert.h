#pragma once
// The hand-over of one simulation to the simulator: its components become part, fixture and
// stock files (and STL models) in the current user's simulator folders, its tools a tool
// library, its NC program a copy whose work offsets go into the job, and the job itself is
// joined from the add-in's section templates; then the simulator is started on it. The
// templates and the machines and controllers copied lie in the add-in's data folder.
#include <vector>

#include "apps/Wendrel/FichiersTexte.h"
#include "apps/Wendrel/Geometrie3D.h"
#include "platform/mfc/CString.h"

class CAddinSettings;
class HoteApplication;
class SC_PartElement;
class SC_Simulation;

// What the export shows of its progress (the progress window).
class CProgressionTransfert {
public:
    virtual ~CProgressionTransfert() = default;
    virtual void SetStatus(const CString& texte) = 0;
    virtual void Close() = 0;
};

class CTransfert {
public:
    CTransfert(HoteApplication* hote, const CString& dossierAddin, CAddinSettings& reglages);

    // ---- parts, fixtures and stock ----
    // "%s\Parts\%s.prt" with the user folder and the key "name_index" from "Fichier_prt.txt".
    bool ExportPart(const SC_PartElement& element, int index, const CString& nom, const CString& dossier, int unite);
    // "%s\Clamps\%s.clp" from "Fichier_clp.txt".
    bool ExportFixture(const SC_PartElement& element, int index, const CString& nom, const CString& dossier, int unite);
    // "%s\Rough\%s.rgh" with the key "Brut_name_index" from "Fichier_rgh.txt".
    bool ExportStock(const SC_PartElement& element, int index, const CString& nom, const CString& dossier, int unite);
    // The stock box of a machined part from "Fichier2_rgh.txt", in millimetres.
    bool ExportStockBox(const SC_PartElement& element, int index, const CString& nom, const CString& dossier);
    // Without stock components: a stock section for the part appended to the job and its
    // stock box written. Each writer answers false when its file could not be written.
    bool AddStockForPart(const SC_Simulation& simulation, const SC_PartElement& element, int index,
                         const CString& dossier, const CString& dossierModeles, CString& job);
    // The component's model saved as an STL file by the host; false when the component does not
    // open or the file cannot be written.
    bool ExportModel(const CString& cheminComposant, const CString& cheminStl);
    void SetStlOptions();

    // ---- tool library ----
    bool ExportToolLibrary(const SC_Simulation& simulation, const CString& dossier, const CString& job);

    // ---- job ----
    // False when the job, its program copy or its tool library (those the export writes)
    // could not be written.
    bool WriteJob(const SC_Simulation& simulation, const CString& dossier, const CString& job, int unite);
    // The copy of the NC program with each work-offset word made a comment; the offsets of
    // G54 to G59 into points 1 to 6 (x, y, z) of the table.
    static std::vector<CString> CopyProgram(const CString& programme, double offsets[21]);

    // ---- export and start ----
    // Runs the whole hand-over; the progress window, when given, is closed at the end and
    // the caller's reference cleared. False, said in a box, when the user is refused or the
    // job could not be written: the simulator is then not started.
    bool ExportAndStart(SC_Simulation& simulation, CProgressionTransfert*& progression);
    // Adds the user to the users file (through the users service, a checked name, no
    // password) and makes the user's folder tree; true when the user is there afterwards.
    bool RegisterUser(const CString& repertoireUtilisateurs, const CString& nom);
    // The names of the users of the users file of that root, in file order (read by the
    // users service); none when the file is missing or unreadable.
    static std::vector<CString> UserNames(const CString& repertoireUtilisateurs);
    static void MakeUserFolders(const CString& dossier);
    // "document title without extension" + "@" + simulation name, blanks made "_".
    CString MakeJobName(SC_Simulation& simulation, int& unite);
    bool StartSimulator(const CString& job, const CString& preferences);

    void SetProgression(CProgressionTransfert* p) { m_pProgression = p; }
    // A user name the users file and the user's folder may take.
    static bool IsUserNameValid(const CString& nom);

private:
    CString DossierModeles() const;
    void Statut(const CString& texte);
    // Angles and origin of an element in the export unit, through the machine frame when the
    // simulation has one.
    void Placement(const SC_PartElement& element, int unite, double angles[3], CVector3& origine) const;
    bool EcritElement(const CString& modele, const std::vector<ArgumentModele>& arguments, const CString& fichier);

    HoteApplication* m_hote;
    CString m_dossierAddin;
    CAddinSettings& m_reglages;
    const SC_Simulation* m_pSimulation = nullptr;
    CProgressionTransfert* m_pProgression = nullptr;
};
