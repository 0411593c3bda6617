/*
 * Checks that FusionneSegments joins nearly aligned horizontal or vertical segments, drops a tiny
 * one and keeps an oblique one.
 */
#include "scene/objects/FusionneSegments.h"

#include <gtest/gtest.h>

namespace {

TEST(FusionneSegmentsTest, MergesLinesDropsTinyKeepsOthers)
{
    NCListeTabFixe<NCSegment2D> segments(100);
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(1, 3), NCVecteur2D(2, 3));
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(6, 3.005f), NCVecteur2D(5, 3.005f), 1);
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(0, 0), NCVecteur2D(0.005f, 0.005f));
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(4, 9), NCVecteur2D(4, 2));
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(4.001f, 1), NCVecteur2D(4.001f, 3));
    *segments.AjouteElement() = NCSegment2D(NCVecteur2D(0, 0), NCVecteur2D(3, 4), 1);
    NCListeTabFixe<NCSegment2D> sortie(100);
    FusionneSegments(segments, sortie);
    // Six segments go in: two pairs merge, the 0.005 one disappears and the oblique one stays.
    ASSERT_EQ(sortie.GetNombre(), 3u);
    const NCSegment2D& h = *sortie.Element(0);
    // The spans 1 to 2 and 6 to 5, at heights 3 and 3.005, become 1 to 6 despite the gap and the
    // reversed ends.
    EXPECT_EQ(h.m_p0.x, 1.0f);
    EXPECT_EQ(h.m_p1.x, 6.0f);
    const NCSegment2D& v = *sortie.Element(1);
    EXPECT_EQ(v.m_p0.y, 1.0f); // ordered by height, widened to the lowest end
    EXPECT_EQ(v.m_p1.y, 9.0f);
    EXPECT_EQ(sortie.Element(2)->m_flag, 1);
    EXPECT_EQ(sortie.Element(2)->m_p1.y, 4.0f);
}

} // namespace
