#pragma once
// What the machine builder shows on a machine besides the machine: one stock on each table
// (a stock file, a box or a cylinder) and one tool in each head (a tool of a library or one
// of the two default tools). The user's choices are kept in the registry per machine, never
// in the machine file.
#include <memory>
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class NCAttributHead;
class NCBrut;
class NCOutil;
class NCOutilLib;

namespace travex {

class GestionBrut {
public:
    enum { TYPE_FICHIER = 0, TYPE_BOITE = 1, TYPE_CYLINDRE = 2 };

    GestionBrut();
    GestionBrut(const GestionBrut& autre);
    GestionBrut& operator=(const GestionBrut& autre);
    ~GestionBrut();

    // Kind 0: the stock read from the file (empty when it does not load).
    void ChargeFichier(const CString& fichier);
    void SetBoite(const NCVecteur3D& min, const NCVecteur3D& max);
    // Origin, axis, then Hmin, Hmax, Rmin, Rmax.
    void SetCylindre(const NCVecteur3D& origine, const NCVecteur3D& axe, float hMin, float hMax, float rMin,
                     float rMax);
    // The box or cylinder parameters of the stock's first element; false when it has none.
    bool GetBoite(NCVecteur3D& min, NCVecteur3D& max) const;
    bool GetCylindre(NCVecteur3D& origine, NCVecteur3D& axe, float& hMin, float& hMax, float& rMin, float& rMax) const;

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    NCBrut* GetBrut() const { return m_pBrut.get(); }

private:
    int m_nType = TYPE_BOITE;
    std::unique_ptr<NCBrut> m_pBrut;
};

class GestionOutil {
public:
    enum { TYPE_LIBRAIRIE = 0, TYPE_FRAISE = 1, TYPE_TOUR = 2 };

    GestionOutil();
    GestionOutil(const GestionOutil& autre);
    GestionOutil& operator=(const GestionOutil& autre);
    ~GestionOutil();

    // Kind 0 with a library that holds tool numero: that tool; otherwise the default tool of
    // the kind (type code 14 for kind 2, else 1, the kind becoming 1) in a library of its own.
    // The tool's geometry is computed and it is mounted on the head's attribute when there is
    // one.
    void Set(int type, const CString& librairie, int numero);
    // Loads the library file (an empty library when it does not load): false when a file
    // named did not load, with what the reader found wrong in erreurs.
    bool ChargeLibrairie(const CString& fichier, std::vector<CString>* erreurs = nullptr);
    // Takes tool n of the library (number -1 and no tool when the library has none).
    void ChoisitOutil(int n);
    // The default tool of the kind in an empty library of its own.
    void OutilParDefaut(int type);
    void VideLibrairie();
    // Mounts the tool on head numero's attribute: from then on the head carries the entry's
    // tool as the entry changes it, and none once the entry goes. A copy of the entry mounts
    // nothing.
    void Monte(int numero);

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetNumero() const { return m_nNumero; }
    void SetNumero(int n) { m_nNumero = n; }
    NCOutilLib* GetLibrairie() const { return m_pLibrairie.get(); }
    CString GetFichierLibrairie() const;
    NCOutil* GetOutil() const { return m_pOutil; }
    NCAttributHead* GetAttribut() const { return m_pAttribut; }
    // Another attribute (or none, when the state that holds it goes): nothing is mounted.
    void SetAttribut(NCAttributHead* attribut);

private:
    class Remontage;

    int m_nType = TYPE_FRAISE;
    NCAttributHead* m_pAttribut = nullptr;
    std::unique_ptr<NCOutilLib> m_pLibrairie;
    int m_nNumero = -1;
    NCOutil* m_pOutil = nullptr;
    bool m_bMonte = false;
    int m_nTete = 0;
};

} // namespace travex
