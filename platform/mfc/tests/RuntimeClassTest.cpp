/*
 * Checks run-time type information on a small hierarchy: a shape that is only dynamic, and a
 * circle and a square below it that can also be created. One test asks an object about its bases;
 * the other goes from a class name through its CRuntimeClass to a new object.
 */
#include <mfc/object.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
public:
    int radius = 3;
};

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)

} // namespace

namespace drawing {

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
};

IMPLEMENT_DYNCREATE(CSquare, CShape)

} // namespace drawing

namespace {

TEST(RuntimeClassTest, IsKindOfFollowsTheBaseClasses)
{
    CCircle circle;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    // A sibling shares the CShape base but is not on the circle's own chain.
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(drawing::CSquare)));
    const CObject& asObject = circle;
    EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CCircle));
    EXPECT_STREQ(RUNTIME_CLASS(CCircle)->m_lpszClassName, "CCircle");
}

TEST(RuntimeClassTest, DynamicallyCreatableClassesAreMadeByName)
{
    CRuntimeClass* square = CRuntimeClass::FromName("CSquare");
    ASSERT_EQ(square, RUNTIME_CLASS(drawing::CSquare)); // the name without its namespace
    // The caller owns what CreateObject returns.
    std::unique_ptr<CObject> made(square->CreateObject());
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(drawing::CSquare)));

    std::unique_ptr<CObject> circle(CRuntimeClass::FromName(L"CCircle")->CreateObject());
    // A radius of 3 shows that the default constructor ran.
    EXPECT_EQ(static_cast<CCircle*>(circle.get())->radius, 3);

    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr); // dynamic, not creatable
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    // Names match by case.
    EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
}

} // namespace
