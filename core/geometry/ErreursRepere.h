#pragma once
// The integers that the frame and matrix operations throw; their callers catch the integer.
inline constexpr int ERREUR_REPERE_INDICE = 0;    // an index outside the matrix, or a frame that is not orthonormal
inline constexpr int ERREUR_REPERE_SINGULIER = 1; // a matrix without inverse
