#pragma once
// A program file's text, read once into one buffer, and one block a line, allocated together.
// Each line's text stays in the buffer, ended by a NUL written over its line end (the line
// before it ends with one too, so a backward scan stops at its start). The programs split
// out of a file share it with the file's program: it goes when the last of them lets it go.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

class CBloc;

class CTexteProgramme {
public:
    CTexteProgramme() = default;
    CTexteProgramme(const CTexteProgramme&) = delete;
    CTexteProgramme& operator=(const CTexteProgramme&) = delete;
    ~CTexteProgramme();

    // Reads the rest of the open file and makes its blocks, chained in file order and
    // numbered from 1: one a line feed, and one for a last line without it when not empty.
    // A line's text ends at its first CR or NUL. False when the file cannot be read.
    bool Lit(FILE* f);
    CBloc* GetPremier() const;
    size_t GetNombreBlocs() const { return m_nombre; }
    // True when the block is one of these (not one made apart and deleted by itself).
    bool Contient(const CBloc* b) const;

private:
    std::vector<char> m_texte;
    std::unique_ptr<CBloc[]> m_blocs;
    size_t m_nombre = 0;
};
