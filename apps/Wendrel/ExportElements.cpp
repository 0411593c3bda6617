// Export of the captured components: part, fixture and stock files filled from the add-in's
// templates with each element's placement, stock boxes of machined parts, STL models.
#include <algorithm>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "platform/cadhost/InterfaceHoteCao.h"

namespace {

// The format takes the name, then the index: "%s_%i" with "Etau" and 2 gives Etau_2. The index
// keeps components of the same name apart. WriteJob builds its section keys with the same
// patterns, so a change here must be made there too.
CString Cle(const char* format, const CString& nom, int index)
{
    CString cle;
    cle.Format(format, nom.c_str(), index);
    return cle;
}

// Takes metres: unit 0 gives millimetres, 1 inches, and any other value leaves metres. For
// instance, 0.1 becomes 100 or about 3.937.
CVector3 EnUnite(const CVector3& v, int unite)
{
    if (unite == 0) return v * 1000.0;
    if (unite == 1) return v * 39.37007874;
    return v;
}

} // namespace

CTransfert::CTransfert(HoteApplication* hote, const CString& dossierAddin, CAddinSettings& reglages)
    : m_hote(hote), m_dossierAddin(dossierAddin), m_reglages(reglages)
{
}

CString CTransfert::DossierModeles() const
{
    CString d;
    // Nothing separates the folder from "data", so m_dossierAddin must end with a backslash.
    d.Format("%sdata\\Wendrel\\foldersAccess\\fichier_ovn", m_dossierAddin.c_str());
    return d;
}

void CTransfert::Statut(const CString& texte)
{
    // Without a progress window the export runs silently.
    if (m_pProgression) m_pProgression->SetStatus(texte);
}

// Gives the rotation and origin written to an element's file. Until WriteJob has set
// m_pSimulation, or when no machine frame was captured, the element's own placement is used. A
// measured 90 degrees comes out as about -1.5708; subtracting from 0.0 also keeps a zero angle
// from becoming negative zero.
void CTransfert::Placement(const SC_PartElement& e, int unite, double angles[3], CVector3& origine) const
{
    double degres[3] = {0, 0, 0};
    if (!m_pSimulation || !m_pSimulation->m_bMachineFrame) {
        FrameToAngles(e.m_placement.frame, degres);
        origine = e.m_placement.OriginInUnit(unite);
    } else {
        const CPlacement& machine = m_pSimulation->m_machineFrame;
        CFrame3 r = e.m_placement.frame;
        r.Compose(machine.frame);
        FrameToAngles(r, degres);
        // The origin is turned by the machine frame, then shifted, both in metres, and converted
        // last. With an unturned machine frame at x = 0.1 and an element at x = 0.05, the result
        // is 150 in unit 0.
        origine = EnUnite(ApplyMatrix(machine.frame.Matrix(), e.m_placement.origin) + machine.origin, unite);
    }
    // The simulator's files keep rotations in radians, and it turns a model by the angles
    // about X, then Y, then Z (row vectors): that frame is the one whose angles, measured as
    // above, are the opposites.
    for (int i = 0; i < 3; ++i) angles[i] = 0.0 - DegreesToRadians(degres[i]);
}

// The arguments fill the template by position, so each caller's list has to follow the order of
// its own template.
bool CTransfert::EcritElement(const CString& modele, const std::vector<ArgumentModele>& arguments,
                              const CString& fichier)
{
    CString texte;
    FormateModele(LitModele(DossierModeles() + "\\" + modele), arguments, texte);
    return EcritTexte(fichier, texte, true);
}

bool CTransfert::ExportPart(const SC_PartElement& e, int index, const CString& nom, const CString& dossier, int unite)
{
    double a[3];
    CVector3 o;
    Placement(e, unite, a, o);
    const CString fichier = dossier + "\\Parts\\" + Cle("%s_%i", nom, index) + ".prt";
    Statut(fichier);
    return EcritElement("Fichier_prt.txt", {nom, a[0], a[1], a[2], o.x, o.y, o.z, e.m_placement.unit}, fichier);
}

bool CTransfert::ExportFixture(const SC_PartElement& e, int index, const CString& nom, const CString& dossier,
                               int unite)
{
    double a[3];
    CVector3 o;
    Placement(e, unite, a, o);
    const CString cle = Cle("%s_%i", nom, index);
    const CString fichier = dossier + "\\Clamps\\" + cle + ".clp";
    Statut(fichier);
    // Unlike the part's list, this one starts with the index and the key before the name.
    return EcritElement("Fichier_clp.txt", {index, cle, nom, a[0], a[1], a[2], o.x, o.y, o.z, e.m_placement.unit},
                        fichier);
}

bool CTransfert::ExportStock(const SC_PartElement& e, int index, const CString& nom, const CString& dossier, int unite)
{
    double a[3];
    CVector3 o;
    Placement(e, unite, a, o);
    const CString cle = Cle("Brut_%s_%i", nom, index);
    const CString fichier = dossier + "\\Rough\\" + cle + ".rgh";
    Statut(fichier);
    return EcritElement("Fichier_rgh.txt", {cle, nom, a[0], a[1], a[2], o.x, o.y, o.z, e.m_placement.unit}, fichier);
}

bool CTransfert::ExportStockBox(const SC_PartElement& e, int index, const CString& nom, const CString& dossier)
{
    // The box of the eight corners, carried into the machine frame when there is one, so
    // that a turned frame still gives a box whose minimum lies below its maximum.
    CVector3 mn(1e300, 1e300, 1e300), mx(-1e300, -1e300, -1e300);
    // Each bit of c picks the maximum or minimum on one axis: c = 5 takes maximum X, minimum Y and
    // maximum Z. The first corner replaces both starting values.
    for (int c = 0; c < 8; ++c) {
        CVector3 p((c & 1) ? e.m_dMax[0] : e.m_dMin[0], (c & 2) ? e.m_dMax[1] : e.m_dMin[1],
                   (c & 4) ? e.m_dMax[2] : e.m_dMin[2]);
        if (m_pSimulation && m_pSimulation->m_bMachineFrame) {
            const CPlacement& machine = m_pSimulation->m_machineFrame;
            p = ApplyMatrix(machine.frame.Matrix(), p) + machine.origin;
        }
        // The box is written in millimetres whatever unit the export uses, hence no unit
        // parameter: 0.025 becomes 25.
        p = p * 1000.0;
        mn = CVector3(std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z));
        mx = CVector3(std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z));
    }
    const CString cle = Cle("Brut_%s_%i", nom, index);
    const CString fichier = dossier + "\\Rough\\" + cle + ".rgh";
    Statut(fichier);
    return EcritElement("Fichier2_rgh.txt", {cle, mn.x, mn.y, mn.z, mx.x, mx.y, mx.z, 0}, fichier);
}

bool CTransfert::AddStockForPart(const SC_Simulation& simulation, const SC_PartElement& e, int index,
                                 const CString& dossier, const CString& dossierModeles, CString& job)
{
    // One captured stock component is enough to stop boxes for all the parts. True means nothing
    // was needed, so the caller does not count it as a failure.
    if (!simulation.m_stock.empty()) return true;
    const CString nom = e.GetElementName();
    CString section;
    FormateModele(LitModele(dossierModeles + "\\5_Brut.txt"), {Cle("Brut_%s_%i", nom, index)}, section);
    // WriteJob passes its main text here and collects the part sections separately, so the stock
    // comes before the parts in the job.
    job += section;
    return ExportStockBox(e, index, nom, dossier);
}

bool CTransfert::ExportModel(const CString& cheminComposant, const CString& cheminStl)
{
    if (!m_hote) return false;
    Statut(cheminStl);
    HoteDocument* actif = m_hote->GetDocumentActif();
    // Noted before the component is opened and activated, which changes the active document; empty
    // when none was active.
    const CString titre = actif ? actif->GetTitre() : CString();
    long erreurs = 0;
    HoteDocument* piece = m_hote->OuvreDocument(cheminComposant, 1, 0, "", &erreurs);
    bool ecrit = false;
    if (piece) {
        m_hote->ActiveDocument(piece->GetTitre(), true, &erreurs);
        ecrit = piece->EnregistreSous(cheminStl, 0);
    }
    // Runs whether or not the component opened, so a failed export also returns to the earlier
    // document. Only EnregistreSous decides the result.
    m_hote->ActiveDocument(titre, true, &erreurs);
    return ecrit;
}

// These are set on the host application, not on a document, and ExportModel passes no options of
// its own when it saves. Without a host nothing happens.
void CTransfert::SetStlOptions()
{
    if (!m_hote) return;
    m_hote->SetPreference(69, false);
    m_hote->SetPreference(71, true);
}
