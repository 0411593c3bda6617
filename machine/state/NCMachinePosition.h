#pragma once
// One float per axis register of a machine: the state of all its axes at one moment, in the
// units of each axis (length for linear axes, degrees for rotary ones). Register r of a
// machine is index r of every position of that machine. A position may carry a name (the
// special positions of a machine file).
#include <cstring>

#include "core/containers/NCTab.h"
#include "core/files/NCObjetFile.h"
#include "platform/mfc/CString.h"

class NCMachineFlag;
class NCVecteur3D;
namespace NCConsult {
class Triedre;
}

class NCMachinePosition final : public NCTab<float>, public NCObjetFile {
public:
    NCMachinePosition();
    NCMachinePosition(const NCMachinePosition& autre);
    explicit NCMachinePosition(const NCTab<float>& table);
    ~NCMachinePosition() override;

    // Reuses the storage when it is large enough; takes every allocated value of autre and
    // autre's capacity as count. The name is not copied. Positions are copied at every point
    // of a run: the copy into storage large enough is inline.
    NCMachinePosition& operator=(const NCMachinePosition& autre)
    {
        const UINT n = autre.NCTab<float>::Capacite();
        float* cible = GetElements();
        if (!cible || NCTab<float>::Capacite() < n || &autre == this) [[unlikely]]
            return Affecte(autre);
        if (n) std::memcpy(cible, autre.GetElements(), n * sizeof(float));
        ImposeNombre(n);
        return *this;
    }
    // Like operator= but only autre's count values, and autre's count.
    void CopieValeurs(const NCTab<float>& autre);

    // Register i, growing the table (by its step, 100 when it has none) when i is past it.
    float* Element(UINT i) override;
    // Count n; new storage of n values when the capacity is smaller (old values dropped);
    // every allocated value 0.
    virtual void SetNbRegistres(UINT n);

    // Value of register i, read without growing; 0 past the count.
    float Get(UINT i) const { return i < GetNombre() ? GetElements()[i] : 0.0f; }
    // Writes register i, growing the table when needed.
    void Set(UINT i, float v) { Ref(i) = v; }
    // Register i, growing the table when it is past the count.
    float& Ref(UINT i) { return i < GetNombre() ? GetElements()[i] : *Element(i); }

    NCMachinePosition& operator+=(const NCMachinePosition& b);
    NCMachinePosition& operator-=(const NCMachinePosition& b);
    // this[i] = b[i] where b is smaller (or the comparison fails), for i below the capacity.
    void Minimise(const NCMachinePosition& b);
    // this[i] = b[i] where b is larger, for i below the capacity.
    void Maximise(const NCMachinePosition& b);

    // Two values are equal when tol >= |x - y| (a NaN is never equal).
    bool IsEgal(const NCMachinePosition& b, float tol) const;
    bool IsEgalMasque(const NCMachinePosition& b, const NCMachineFlag& flags, float tol) const;
    void CopieMasque(const NCMachineFlag& flags, const NCMachinePosition& b);
    void SetValeurMasque(const NCMachineFlag& flags, float v);
    void SetValeurHorsMasque(const NCMachineFlag& flags, float v);

    // The three registers of a trihedron (X, Y, Z principal axes).
    void GetVecteur(NCVecteur3D& v, const NCConsult::Triedre& axes);
    void SetVecteur(const NCVecteur3D& v, const NCConsult::Triedre& axes);
    void AjouteVecteur(const NCVecteur3D& v, const NCConsult::Triedre& axes);

    // Count values in or out of plain arrays; the count is not changed.
    void SetValeurs(const double* valeurs);
    void SetValeurs(const int* mots);
    UINT GetValeurs(double* valeurs) const;
    UINT GetValeurs(int* mots) const;

    const CString& GetNom() const { return m_nom; }
    void SetNom(const CString& nom) { m_nom = nom; }

    // Keys "nom" and the list "position" of the current chapter; 4.
    int Echange(NCFile& fichier) override;

private:
    // operator= when the storage must grow (or for the position itself).
    NCMachinePosition& Affecte(const NCMachinePosition& autre);
    // Makes room for index i without touching the count.
    void Reserve(UINT i);

    CString m_nom;
};

NCMachinePosition operator+(const NCMachinePosition& a, const NCMachinePosition& b);
NCMachinePosition operator-(const NCMachinePosition& a, const NCMachinePosition& b);
NCMachinePosition operator*(const NCMachinePosition& a, float k);
NCMachinePosition operator-(const NCMachinePosition& a);
