/*
 * Tests the reader of 3DO text and what is computed from its model. One sample with two objects
 * serves the first two tests: one checks the values read, the other the faces and bounds derived
 * from them. The last test feeds short texts to the reader and counts the vertices of each object
 * it returns.
 */
#include "skarn/preview/model_3do.h"

#include <gmock/gmock.h>

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Vertex 4 belongs to no face, and the second triangle names a vertex 5 that does not exist. The
// header counts 8 vertices where the tables hold 6, and the tests expect the tables to be read all
// the same. The closing control character needs an ordinary literal, since a raw string does not
// process escapes.
constexpr std::string_view kTwoObjects = R"(3do 1.30
3DONAME	crate
OBJECTS 00002
VERTICES 00008
POLYGONS 00003
PALETTE METAL.PAL

TEXTURES 2
# the lid
	TEXTURE:	LID.BM	# 0

	TEXTURE:	SIDE.BM
OBJECT "left side"
TEXTURE 1	# SIDE.BM
VERTICES 5
# <num>  <x>  <y>  <z>
	0:	-1.5	0	2
	1:	1	-3.25	2
   
	2:	1	0	-4
	3:	0	0.5	0
	4:	99	99	99
QUADS 1
	0:	0	1	2	3	34	GOURAUD
TRIANGLES 2
	0:	3	2	1	7	flat
	1:	0	1	5	8	flat
TEXTURE VERTICES 3
	0:	0.25	1
	1:	0.5	0
	2:	1	0.75
TEXTURE TRIANGLES 1
	0:	2	1	0
OBJECT bare name
VERTICES 1
	0:	0	0	0
)"
                                         "\x1A";

TEST(Model3do, ReadsEveryTableBetweenCommentsTabsAndEmptyLines) {
    const C3doModel model = Read3do(kTwoObjects);
    EXPECT_EQ(model.m_strVersion + model.m_strName + model.m_strPalette, "1.30crateMETAL.PAL");
    ASSERT_THAT(model.m_pObjects, SizeIs(2));

    const C3doObject& side = model.m_pObjects[0];
    EXPECT_EQ(side.m_strName, "left side");
    EXPECT_EQ(model.GetTextureName(side.m_nTexture), "SIDE.BM");
    EXPECT_EQ(side.m_pVertices.at(2), (C3doVertex{1, 0, -4}));
    EXPECT_THAT(side.m_pQuads.at(0).Corners(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(side.m_pQuads.at(0).m_nColor, 34);
    EXPECT_EQ(side.m_pQuads.at(0).m_strFill, "GOURAUD");

    EXPECT_EQ(model.m_pObjects[1].m_strName, "bare name");
    // This object has no TEXTURE line, and its texture name comes back empty.
    EXPECT_EQ(model.GetTextureName(model.m_pObjects[1].m_nTexture), "");
}

TEST(Model3do, FacesAndBoundsLeaveOutWhatNamesAMissingVertex) {
    const C3doModel model = Read3do(kTwoObjects);
    // The reader keeps the bad corner; it is FacesOf that drops the triangle, leaving the quad and
    // the first triangle.
    EXPECT_EQ(model.m_pObjects[0].m_pTriangles.at(1).m_nC, 5);

    const std::vector<ModelFace> faces = FacesOf(model.m_pObjects[0]);
    ASSERT_THAT(faces, SizeIs(2));
    EXPECT_THAT(faces[0].texture_corners, IsEmpty());
    EXPECT_EQ(faces[1].color, 7);
    // The first texture corner is number 2, the pair 1 and 0.75.
    EXPECT_EQ(faces[1].texture_corners.at(0).m_dV, 0.75);

    // The unused vertex at 99 does not widen the box. Vertices 0, 1 and 2 give the three minima.
    EXPECT_EQ(model.GetBounds().min, (C3doVertex{-1.5, -3.25, -4}));
    EXPECT_EQ(model.GetBounds().max, (C3doVertex{1, 0.5, 2}));
    // With nothing to measure, the minimum keeps its huge starting value.
    EXPECT_EQ(C3doModel().GetBounds().min.m_dX, 1e11);
}

TEST(Model3do, WhereTheReadingEnds) {
    // The first three cases yield no object: the count is 0, the TEXTURES line is absent, or a
    // table stands where OBJECT is due. In the fourth, a count of 2000000000 is followed by two
    // rows and gives 2 vertices, the short row included. In the last, stray lines are passed over,
    // and object c is beyond the count of 2.
    const struct {
        const char* text;
        std::vector<std::size_t> vertices_of_objects;
    } kCases[] = {
        {"OBJECTS 0\nTEXTURES 0\nOBJECT a\nVERTICES 1\n0: 1 2 3", {}},
        {"OBJECTS 1\nOBJECT a\nVERTICES 1\n0: 1 2 3", {}},
        {"OBJECTS 1\nTEXTURES 0\nVERTICES 1\n0: 1 2 3\nOBJECT a", {}},
        {"OBJECTS 1\nTEXTURES 0\nOBJECT a\nVERTICES 2000000000\n0: 1 2 3\n1: 4", {2}},
        {"OBJECTS 1\nTEXTURES 0\nOBJECT a\nVERTICES 3\n0: 1 2 3\nQUADS 1\n0: 0 0 0 0 1 FLAT\nOBJECT b", {1}},
        {"OBJECTS 2\nTEXTURES 0\nOBJECT a\nstray\nOBJECT b\nstray\nOBJECT c", {0, 0}},
    };
    for (const auto& [text, expected] : kCases) {
        std::vector<std::size_t> vertices;
        for (const C3doObject& object : Read3do(text).m_pObjects) vertices.push_back(object.m_pVertices.size());
        EXPECT_EQ(vertices, expected) << text;
    }
}

}  // namespace
}  // namespace df::skarn
