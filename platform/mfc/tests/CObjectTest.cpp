/*
 * Checks runtime class records through a base class that can be identified but not created and a
 * derived one that can be both: first the derivation chain, then creation by record and by name.
 */
#include "platform/mfc/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Registered by name but without a factory, so creating it gives null.
class CForme : public CObject {
    DECLARE_DYNAMIC(CForme)
};
IMPLEMENT_DYNAMIC(CForme, CObject)

class CCercleEssai : public CForme {
    DECLARE_DYNCREATE(CCercleEssai)

public:
    int rayon = 3;
};
IMPLEMENT_DYNCREATE(CCercleEssai, CForme)

TEST(CObjectTest, KindOfFollowsTheBaseChain)
{
    CCercleEssai cercle;
    EXPECT_TRUE(cercle.IsKindOf(RUNTIME_CLASS(CCercleEssai)));
    EXPECT_TRUE(cercle.IsKindOf(RUNTIME_CLASS(CForme)));
    EXPECT_TRUE(cercle.IsKindOf(RUNTIME_CLASS(CObject)));
    const CObject& vu = cercle;
    EXPECT_EQ(vu.GetRuntimeClass(), RUNTIME_CLASS(CCercleEssai));
    // Derivation runs one way only, and no class derives from null.
    EXPECT_FALSE(RUNTIME_CLASS(CForme)->IsDerivedFrom(RUNTIME_CLASS(CCercleEssai)));
    EXPECT_FALSE(RUNTIME_CLASS(CForme)->IsDerivedFrom(nullptr));
    EXPECT_STREQ(RUNTIME_CLASS(CCercleEssai)->m_lpszClassName, "CCercleEssai");
    EXPECT_EQ(RUNTIME_CLASS(CCercleEssai)->m_nObjectSize, int(sizeof(CCercleEssai)));
}

TEST(CObjectTest, CreatesByRecordAndByNameOnlyWhatIsCreatable)
{
    std::unique_ptr<CObject> parRecord(RUNTIME_CLASS(CCercleEssai)->CreateObject());
    ASSERT_NE(parRecord, nullptr);
    EXPECT_EQ(parRecord->GetRuntimeClass(), RUNTIME_CLASS(CCercleEssai));
    // The 3 comes from the member initializer, so the constructor really ran.
    EXPECT_EQ(static_cast<CCercleEssai*>(parRecord.get())->rayon, 3);

    std::unique_ptr<CObject> parNom(CRuntimeClass::CreateObject("CCercleEssai"));
    ASSERT_NE(parNom, nullptr);
    EXPECT_TRUE(parNom->IsKindOf(RUNTIME_CLASS(CForme)));

    EXPECT_EQ(CRuntimeClass::FromName("CForme"), RUNTIME_CLASS(CForme));
    EXPECT_EQ(RUNTIME_CLASS(CForme)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CForme"), nullptr);
    // Names must match whole: this one is only the beginning of CCercleEssai.
    EXPECT_EQ(CRuntimeClass::FromName("CCercle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

} // namespace
