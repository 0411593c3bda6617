/*
 * Checks that a located variable has no location by default, keeps its own copy of the variable
 * given to it, and copies that again when assigned to a list element.
 */
#include "controller/builtins/MacroVarLocalise.h"

#include <gtest/gtest.h>

namespace {

TEST(MacroVarLocalise, CopiesItsLocationAndOwnsItsVariable)
{
    MacroVarLocalise vide;
    EXPECT_EQ(vide.GetMachine(), -1);
    EXPECT_EQ(vide.GetCanal(), -1);

    const int tailles[1] = {2};
    CValeur initiale;
    initiale.SetValeur(1.5);
    auto* v = new CMacroVar(1, "POS", 0, 1, tailles, &initiale);
    MacroVarLocalise a(2, 1, *v);
    delete v; // the located copy does not depend on the original
    // Both elements start at 1.5, so the text of element 1 written twice is the whole value.
    const CString element = a.GetVariable().GetElement(1)->FormateLitteral();
    EXPECT_EQ(a.GetTexteValeur(), element + ", " + element);

    ListeMacroVarLocalise liste;
    *liste.AjouteElement() = a;
    const MacroVarLocalise& b = *liste.Element(0);
    EXPECT_EQ(b.GetMachine(), 2);
    EXPECT_EQ(b.GetCanal(), 1);
    EXPECT_STREQ(b.GetVariable().GetTexteNomComplet(), a.GetVariable().GetTexteNomComplet());
    EXPECT_NE(&b.GetVariable(), &a.GetVariable());
    EXPECT_EQ(b.GetTexteValeur(), a.GetTexteValeur());
}

} // namespace
