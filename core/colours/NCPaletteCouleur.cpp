/*
 * Holds the 50 palette colours in one heap table, filled by the constructor and freed by the
 * destructor. GetCouleurPtr does the bounds check for the other indexed accessors, which fall back
 * on a grey or do nothing when it returns null. The pointers it returns lead into the table, so
 * they must not outlive the palette.
 */
#include "core/colours/NCPaletteCouleur.h"

namespace {

const BYTE kDefauts[48][3] = {
    {50, 100, 50},   {100, 150, 150}, {150, 200, 150}, {250, 150, 0},   {150, 150, 150}, {100, 150, 150},
    {200, 200, 100}, {220, 0, 0},     {10, 10, 200},   {20, 20, 150},   {20, 230, 20},   {100, 100, 100},
    {250, 30, 50},   {109, 166, 211}, {118, 203, 122}, {180, 141, 156}, {70, 70, 251},   {167, 190, 131},
    {193, 137, 128}, {165, 80, 241},  {201, 197, 120}, {205, 116, 163}, {188, 251, 170}, {50, 20, 210},
    {10, 216, 30},   {216, 10, 30},   {10, 10, 110},   {10, 116, 10},   {110, 16, 10},   {20, 216, 210},
    {210, 20, 210},  {210, 216, 10},  {0, 0, 100},     {200, 200, 200}, {30, 200, 30},   {30, 200, 30},
    {0, 255, 0},     {192, 220, 192}, {166, 202, 240}, {0, 0, 255},     {0, 0, 128},     {0, 255, 0},
    {255, 255, 0},   {255, 128, 0},   {255, 0, 0},     {128, 0, 0},     {150, 200, 250}, {255, 128, 0}};

} // namespace

NCPaletteCouleur::NCPaletteCouleur() : m_pTab(new NCTab<NCCouleurBase>(NOMBRE_COULEURS, 100))
{
    NCCouleurBase gris;
    gris.Set(127, 127, 127, 0.7f, 0.5f, 0.3f, 50.0f);
    for (int i = 0; i < NOMBRE_COULEURS; ++i) *m_pTab->Element(UINT(i)) = gris;
    m_pTab->SetPas(0);
    // Entries 0 and 1 keep the grey. Row i - 2 gives entry i, so the 48 rows fill entries 2 to 49,
    // and entry 2 gets (50, 100, 50).
    for (int i = 2; i < NOMBRE_COULEURS; ++i)
        m_pTab->Element(UINT(i))->Set(kDefauts[i - 2][0], kDefauts[i - 2][1], kDefauts[i - 2][2], 1.0f, 1.0f, 0.3f,
                                      50.0f);
}

NCPaletteCouleur::~NCPaletteCouleur() { delete m_pTab; }

NCCouleurBase* NCPaletteCouleur::GetCouleurPtr(int n)
{
    if (n < 0 || n >= NOMBRE_COULEURS) return nullptr;
    return m_pTab->Element(UINT(n));
}

NCCouleurBase NCPaletteCouleur::GetCouleur(int n)
{
    if (NCCouleurBase* c = GetCouleurPtr(n)) return *c;
    NCCouleurBase gris;
    gris.Set(127, 127, 127, 0.7f, 0.5f, 0.3f, 50.0f);
    return gris;
}

void NCPaletteCouleur::SetCouleur(int n, NCCouleurBase couleur)
{
    if (NCCouleurBase* c = GetCouleurPtr(n)) *c = couleur;
}

void NCPaletteCouleur::SetCouleurRGB(int n, unsigned int packed)
{
    // Replaces the material along with the colour: an entry still at its table default goes from a
    // diffuse factor of 1.0 to 0.7.
    if (NCCouleurBase* c = GetCouleurPtr(n)) c->Set(packed, 0.7f, 0.5f, 0.3f, 50.0f);
}
