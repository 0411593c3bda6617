#pragma once
#include <vector>
// Sewing errors of a part: a closed chain of free segments around one gap, or one free
// segment that belongs to no chain, with the repairs a host may run on a chain (a planar
// patch, the removal of its segments, zipping a slit).
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCBoite3D.h"

class NCTessellationPiece;
class NCContourSegment;
class NCContour;
class NCSurface;

// One segment of a chain: +1 walked from its first boundary vertex to its last, -1 back.
class NCContourSegmentOrient {
public:
    NCContourSegment* m_pSegment = nullptr;
    int m_nOrientation = 1;
};

class NCSewErrorChaine {
public:
    NCTessellationPiece* m_pTessellation = nullptr;
    NCListeTabFixe<NCContourSegmentOrient*> m_Segments{5};
    NCSurface* m_pPiece = nullptr;
    float m_fEcart = 0.0f;
    NCContour* m_pContourEntier = nullptr;
    int m_nSolide = -1;

    explicit NCSewErrorChaine(NCTessellationPiece* tessellation) : m_pTessellation(tessellation) {}
    NCSewErrorChaine(const NCSewErrorChaine&) = delete;
    NCSewErrorChaine& operator=(const NCSewErrorChaine&) = delete;
    ~NCSewErrorChaine();

    int GetNombre() const { return int(m_Segments.GetNombre()); }
    NCContourSegmentOrient* Entree(int i) { return *m_Segments.Element(UINT(i)); }
    // The largest distance across the gap from an edge's middle in its bisecting plane.
    void MesureEcart();
    bool EcartInferieur(float limite) const { return m_fEcart < limite; }
    // A planar patch over the chain, triangulated (or the whole contour's surface again).
    void ConstruitPiece();
    // Removes every segment of the chain from its contour; the number of entries.
    int RetireSegments();
    // Zips the chain from its sharpest corner, linking facing segments.
    void Referme(float tolerance);

    void AjouteFin(NCContourSegment* segment, int orientation);
    void AjouteDebut(NCContourSegment* segment, int orientation);
    void Retire(int i);
    bool Contient(const NCContourSegment* segment) const;

private:
    // Gives back the self-links and marks the patch put on the chain's free segments, so that
    // they count as free again once the patch is gone.
    void LibereAutoLiens();

    std::vector<NCContourSegment*> m_AutoLies;
};

class NCSewError {
public:
    static constexpr int CHAINE = 0;
    static constexpr int SEGMENT = 1;

    int m_nGenre = CHAINE;
    void* m_pDonnees = nullptr;
    NCBoite3D m_Boite;

    NCSewError() = default;
    NCSewError(const NCSewError&) = delete;
    NCSewError& operator=(const NCSewError&) = delete;
    ~NCSewError();

    NCSewErrorChaine* GetChaine() const
    {
        return m_nGenre == CHAINE ? static_cast<NCSewErrorChaine*>(m_pDonnees) : nullptr;
    }
    NCContourSegment* GetSegment() const
    {
        return m_nGenre == SEGMENT ? static_cast<NCContourSegment*>(m_pDonnees) : nullptr;
    }
    // Widens the box by every boundary vertex of the segment.
    void AjouteBoite(NCContourSegment* segment);
};

// The closed chain of free segments through the start segment, following vertex identities;
// null when the gap branches or an open end finds no continuation.
NCSewErrorChaine* ConstruitChaineErreur(NCTessellationPiece* tessellation, NCContourSegment* depart,
                                        NCListeTabFixe<NCContourSegment*>& libres);
