#pragma once
// Whole numbers out of the values the older decoder reads (tapes, CL files, controller
// configurations, variable files). A value whose whole part an int cannot hold (too large,
// not finite) is no code, function, table place or count, and converting it would be
// undefined: these give the whole part when it fits, or say it does not.
#include <cerrno>
#include <climits>
#include <cstdlib>

// True, with the whole part in n, when the value's whole part fits an int.
inline bool EntierTient(double v, int& n)
{
    if (!(v > double(INT_MIN) - 1.0 && v < double(INT_MAX) + 1.0)) return false;
    n = int(v);
    return true;
}

// The whole part, or horsPlage for a value whose whole part no int holds.
inline int EntierLu(double v, int horsPlage)
{
    int n = 0;
    return EntierTient(v, n) ? n : horsPlage;
}

// Whether the value's whole part is n (never for a value no int holds).
inline bool EntierEgal(double v, int n)
{
    int e = 0;
    return EntierTient(v, e) && e == n;
}

// The whole part held within [bas, haut] (bas for a value that is not a number): for counts
// and screen places, where the nearest one that can be drawn or counted is the one wanted.
inline int EntierBorne(double v, int bas, int haut)
{
    if (!(v > double(bas))) return bas;
    if (!(v < double(haut))) return haut;
    return int(v);
}

// A sum or a product of ints (a read number and a table offset, a count and a size): true,
// with it in n, when an int holds it; a variable or a place past an int's range is none.
inline bool SommeTient(int a, int b, int& n) { return !__builtin_add_overflow(a, b, &n); }
inline bool ProduitTient(int a, int b, int& n) { return !__builtin_mul_overflow(a, b, &n); }

// What a whole number written in a text is: none (no digit where it starts), one an int
// holds, or one past an int's range, which no configuration field can take.
enum class EntierEcrit { Absent, Lu, HorsPlage };

// Reads the whole number a text begins with (strtol's form: blanks, a sign, decimal digits)
// into n when an int holds it, n untouched otherwise; fin, when given, gets the end of what
// was read.
inline EntierEcrit LitEntierEcrit(const char* texte, int& n, const char** fin = nullptr)
{
    char* f = nullptr;
    errno = 0;
    const long long v = std::strtoll(texte, &f, 10);
    if (fin) *fin = f;
    if (f == texte) return EntierEcrit::Absent;
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return EntierEcrit::HorsPlage;
    n = int(v);
    return EntierEcrit::Lu;
}
