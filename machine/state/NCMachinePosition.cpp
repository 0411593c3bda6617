/*
 * Holds the axis registers of a machine as a growing table of floats, with the arithmetic, masked
 * copies, comparisons and file exchange done on them. Count and capacity play different roles:
 * most loops run to the count, while some comparisons and the minimum and maximum reach into the
 * storage beyond it. Element extends the table on demand, whereas the masked writers and
 * SetValeurs stay within the count, which has to be set first. Triedre tells which registers make
 * up the X, Y and Z of a vector.
 */
#include "machine/state/NCMachinePosition.h"

#include <cmath>
#include <cstring>

#include "core/files/NCFile.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/Triedre.h"
#include "machine/state/CopieRegistres.h"
#include "machine/state/NCMachineFlag.h"

namespace {

// The count becomes n; the storage must already hold n values.
void FixeNombre(NCTab<float>& t, UINT n)
{
    // Starts from a count of 0, then touches the last value so that the count rises to n; the
    // values in between are not written.
    t.RAZ();
    if (n) t.Acces(n - 1);
}

// Two values are equal when the tolerance covers their difference; NaN never is.
bool Egaux(float x, float y, float tol) { return tol >= std::fabs(x - y); }

// Value i of a table, 0 past its storage.
float Brute(const NCTab<float>& t, UINT i) { return i < t.Capacite() ? t.GetElements()[i] : 0.0f; }

} // namespace

NCMachinePosition::NCMachinePosition() = default;

NCMachinePosition::NCMachinePosition(const NCMachinePosition& autre) : NCTab<float>(), NCObjetFile() { *this = autre; }

NCMachinePosition::NCMachinePosition(const NCTab<float>& table) { CopieValeurs(table); }

NCMachinePosition::~NCMachinePosition() = default;

NCMachinePosition& NCMachinePosition::Affecte(const NCMachinePosition& autre)
{
    // Passes the capacity where CopieValeurs passes the count, so values stored past the count are
    // included; Brute and IsEgalMasque can read those.
    if (&autre != this) CopieRegistres<float>(*this, autre, autre.Capacite());
    return *this;
}

void NCMachinePosition::CopieValeurs(const NCTab<float>& autre)
{
    if (&autre != this) CopieRegistres(*this, autre, autre.GetNombre());
}

void NCMachinePosition::Reserve(UINT i)
{
    if (GetElements() && i < Capacite()) return;
    if (!GetElements()) {
        // The first allocation takes the preset size, or i + 1 when that is too small. Later ones
        // add whole steps: capacity 10, step 100 and i = 250 give 310.
        UINT n = GetTaillePreset();
        if (n <= i) n = i + 1;
        Redimensionne(n);
        return;
    }
    const UINT pas = GetPas() ? GetPas() : 100;
    UINT capacite = Capacite();
    while (capacite <= i) capacite += pas;
    Redimensionne(capacite);
}

float* NCMachinePosition::Element(UINT i)
{
    // Has to precede Acces, which needs the storage to exist. The pointer returned holds only
    // until the table next grows, and even a read through here can lengthen the table.
    Reserve(i);
    return Acces(i);
}

void NCMachinePosition::SetNbRegistres(UINT n)
{
    if (Capacite() < n) {
        // The old values are about to be zeroed, so they are dropped before the larger storage is
        // taken.
        Vide();
        Dimensionne(n);
    }
    // Clears the whole storage, not just n values, because some readers go past the count.
    if (Capacite()) std::memset(GetElements(), 0, Capacite() * sizeof(float));
    FixeNombre(*this, n);
}

NCMachinePosition& NCMachinePosition::operator+=(const NCMachinePosition& b)
{
    // Element creates the registers that b has and this position lacks; registers past b's count
    // keep their value.
    for (UINT i = 0; i < b.GetNombre(); ++i) *Element(i) += b.GetElements()[i];
    return *this;
}

NCMachinePosition& NCMachinePosition::operator-=(const NCMachinePosition& b)
{
    for (UINT i = 0; i < b.GetNombre(); ++i) *Element(i) -= b.GetElements()[i];
    return *this;
}

void NCMachinePosition::Minimise(const NCMachinePosition& b)
{
    // Works within the present storage and never extends it; registers of b beyond it are ignored.
    const UINT n = Capacite() < b.GetNombre() ? Capacite() : b.GetNombre();
    float* v = GetElements();
    for (UINT i = 0; i < n; ++i) {
        const float x = b.GetElements()[i];
        // The negated test also takes x when either value is NaN, so a NaN bound is replaced by
        // the next value.
        if (!(x >= v[i])) v[i] = x;
    }
}

void NCMachinePosition::Maximise(const NCMachinePosition& b)
{
    const UINT n = Capacite() < b.GetNombre() ? Capacite() : b.GetNombre();
    float* v = GetElements();
    for (UINT i = 0; i < n; ++i) {
        const float x = b.GetElements()[i];
        // Unlike in Minimise, a comparison with NaN fails here and leaves the bound as it is.
        if (x > v[i]) v[i] = x;
    }
}

bool NCMachinePosition::IsEgal(const NCMachinePosition& b, float tol) const
{
    // Only this position's registers are examined, so the order matters: {1} equals {1, 5}, but
    // {1, 5} does not equal {1}, whose missing register reads as 0.
    for (UINT i = 0; i < GetNombre(); ++i)
        if (!Egaux(GetElements()[i], Brute(b, i), tol)) return false;
    return true;
}

bool NCMachinePosition::IsEgalMasque(const NCMachinePosition& b, const NCMachineFlag& flags, float tol) const
{
    // Runs to the capacity, so a flagged register past the count is compared too.
    for (UINT i = 0; i < Capacite(); ++i)
        if (flags.Get(i) && !Egaux(GetElements()[i], Brute(b, i), tol)) return false;
    return true;
}

void NCMachinePosition::CopieMasque(const NCMachineFlag& flags, const NCMachinePosition& b)
{
    // A flagged register that b has no storage for becomes 0; the count does not change.
    for (UINT i = 0; i < GetNombre(); ++i)
        if (flags.Get(i)) GetElements()[i] = Brute(b, i);
}

void NCMachinePosition::SetValeurMasque(const NCMachineFlag& flags, float v)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (flags.Get(i)) GetElements()[i] = v;
}

void NCMachinePosition::SetValeurHorsMasque(const NCMachineFlag& flags, float v)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (!flags.Get(i)) GetElements()[i] = v;
}

void NCMachinePosition::GetVecteur(NCVecteur3D& v, const NCConsult::Triedre& axes)
{
    // A negative axis means the direction has no register and its component reads as 0. Element
    // may extend the table, which is why this getter is not const.
    const int x = axes.GetAxe(0), y = axes.GetAxe(1), z = axes.GetAxe(2);
    v.x = x >= 0 ? *Element(UINT(x)) : 0.0f;
    v.y = y >= 0 ? *Element(UINT(y)) : 0.0f;
    v.z = z >= 0 ? *Element(UINT(z)) : 0.0f;
    v.Modifie();
}

void NCMachinePosition::SetVecteur(const NCVecteur3D& v, const NCConsult::Triedre& axes)
{
    const float c[3] = {v.x, v.y, v.z};
    // Directions without a register are skipped. Axes 0, -1, 2 and the vector (1, 2, 3) put 1 in
    // register 0 and 3 in register 2; the 2 goes nowhere.
    for (int k = 0; k < 3; ++k)
        if (axes.GetAxe(k) >= 0) *Element(UINT(axes.GetAxe(k))) = c[k];
}

void NCMachinePosition::AjouteVecteur(const NCVecteur3D& v, const NCConsult::Triedre& axes)
{
    const float c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k)
        if (axes.GetAxe(k) >= 0) *Element(UINT(axes.GetAxe(k))) += c[k];
}

void NCMachinePosition::SetValeurs(const double* valeurs)
{
    // Reads as many values as the count, so the count must be set beforehand and the array be at
    // least that long.
    for (UINT i = 0; i < GetNombre(); ++i) GetElements()[i] = float(valeurs[i]);
}

void NCMachinePosition::SetValeurs(const int* mots)
{
    // Copies bit patterns without converting: the word 0x3F800000 becomes 1.0, not a large number.
    // The other GetValeurs and SetValeurs pair converts.
    if (GetNombre()) std::memcpy(GetElements(), mots, GetNombre() * sizeof(float));
}

UINT NCMachinePosition::GetValeurs(double* valeurs) const
{
    for (UINT i = 0; i < GetNombre(); ++i) valeurs[i] = GetElements()[i];
    return GetNombre();
}

UINT NCMachinePosition::GetValeurs(int* mots) const
{
    // The caller's buffer must hold the full count, which is returned.
    if (GetNombre()) std::memcpy(mots, GetElements(), GetNombre() * sizeof(float));
    return GetNombre();
}

int NCMachinePosition::Echange(NCFile& fichier)
{
    fichier.EchangeChaine("nom", m_nom);
    CString cle;
    cle.Format("%s taille", "position");
    unsigned int n = GetNombre();
    if (fichier.IsLecture()) {
        // Emptied before the size is read, so a file without it leaves a position with no
        // registers.
        RAZ();
        if (fichier.EchangeNonSigne(cle, n) == 0) return 4;
        // Bounds the allocation whatever size the file gives.
        if (n > 1000000) n = 1000000;
        if (n > Capacite()) {
            Vide();
            Dimensionne(n);
        }
        // The count must be in place after the storage is sized, as the loop below writes straight
        // into the elements.
        if (n) FixeNombre(*this, n);
    } else {
        fichier.EchangeNonSigne(cle, n);
    }
    for (unsigned int i = 0; i < n; ++i) {
        cle.Format("%s %d", "position", int(i));
        fichier.EchangeReel(cle, GetElements()[i]);
    }
    return 4;
}

NCMachinePosition operator+(const NCMachinePosition& a, const NCMachinePosition& b)
{
    // The shorter operand counts as zeros at its end: {1, 2, 3} + {10} gives {11, 2, 3}.
    const NCMachinePosition& longue = a.GetNombre() >= b.GetNombre() ? a : b;
    const UINT court = a.GetNombre() < b.GetNombre() ? a.GetNombre() : b.GetNombre();
    NCMachinePosition r;
    r.SetNbRegistres(longue.GetNombre());
    for (UINT i = 0; i < longue.GetNombre(); ++i)
        r.GetElements()[i] = i < court ? a.GetElements()[i] + b.GetElements()[i] : longue.GetElements()[i];
    return r;
}

NCMachinePosition operator-(const NCMachinePosition& a, const NCMachinePosition& b)
{
    const UINT n = a.GetNombre() > b.GetNombre() ? a.GetNombre() : b.GetNombre();
    NCMachinePosition r;
    r.SetNbRegistres(n);
    // A register missing on either side counts as 0, so the sign flips where only b has one: {1} -
    // {4, 5} gives {-3, -5}.
    for (UINT i = 0; i < n; ++i) {
        if (i < a.GetNombre() && i < b.GetNombre())
            r.GetElements()[i] = a.GetElements()[i] - b.GetElements()[i];
        else if (i < b.GetNombre())
            r.GetElements()[i] = -b.GetElements()[i];
        else
            r.GetElements()[i] = a.GetElements()[i];
    }
    return r;
}

NCMachinePosition operator*(const NCMachinePosition& a, float k)
{
    NCMachinePosition r;
    r.SetNbRegistres(a.GetNombre());
    for (UINT i = 0; i < a.GetNombre(); ++i) r.GetElements()[i] = k * a.GetElements()[i];
    return r;
}

NCMachinePosition operator-(const NCMachinePosition& a)
{
    NCMachinePosition r;
    r.SetNbRegistres(a.GetNombre());
    for (UINT i = 0; i < a.GetNombre(); ++i) r.GetElements()[i] = -a.GetElements()[i];
    return r;
}
