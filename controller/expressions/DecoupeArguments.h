#pragma once
// Splits the argument text of a built-in at top-level commas into values: numbers in C
// notation become numbers, every other token stays text as written (double quotes kept),
// an empty token is the integer 0. Returns the number of values filled, at most capacite.
// An undefined argument gives none; a number gives itself.
class CValeur;

int DecoupeArguments(const CValeur* argument, CValeur* valeurs, int capacite);
