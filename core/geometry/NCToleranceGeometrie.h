#pragma once

// Tolerances shared by the whole geometry kernel (single precision, read-only).
inline constexpr float NCTolNormalisation = 0.001f; // normalisation, degenerate lengths
inline constexpr float NCTolNul = 1e-4f;            // null vectors
inline constexpr float NCTolParallele = 1e-5f;      // parallelism and coincidence
inline constexpr double NCTolDeterminant = 1e-20;   // singular frames and matrices
inline constexpr float NCInfini = 1e8f;             // running minima/maxima, undefined ratios
