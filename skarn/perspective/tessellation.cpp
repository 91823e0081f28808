/*
 * Fills an outline with triangles by way of the GLU tessellator. Tessellate hands over the corners
 * by address together with a Job, and GLU calls back with finished corners and with new ones where
 * edges cross.
 */
#include "skarn/perspective/tessellation.h"

#include <GL/glu.h>

#include <deque>
#include <memory>

namespace df::skarn {
namespace {

struct Job {
    std::deque<CDataVertex> corners;  // GLU keeps their addresses while crossings are added
    std::vector<CDataVertex> triangles;
};

void TessVertexCallback(const CDataVertex* corner, Job* job) {
    job->triangles.push_back(*corner);
}

// The new vertex must outlive the call, as GLU passes its address on to TessVertexCallback later.
// Growing a deque at its end moves none of the existing corners.
void TessCombineCallback(const GLdouble position[3], void* [4], GLfloat[4], void** corner, Job* job) {
    *corner = &job->corners.emplace_back(CDataVertex{position[0], position[1]});
}

// Asking for edge flags makes GLU give single triangles in place of fans and strips.
void TessEdgeFlagCallback(GLboolean) {}

template <typename Callback>
void SetCallback(GLUtesselator* tessellator, GLenum event, Callback* callback) {
    // GLU takes every callback as one plain function type and calls it with the event's own
    // arguments, so a callback's signature must match its event.
    gluTessCallback(tessellator, event, reinterpret_cast<void (*)()>(callback));
}

}  // namespace

std::vector<CDataVertex> Tessellate(std::span<const CDataVertex> outline) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> tessellator(gluNewTess(), gluDeleteTess);
    if (!tessellator) return {};
    GLUtesselator* tess = tessellator.get();
    SetCallback(tess, GLU_TESS_VERTEX_DATA, TessVertexCallback);
    SetCallback(tess, GLU_TESS_COMBINE_DATA, TessCombineCallback);
    SetCallback(tess, GLU_TESS_EDGE_FLAG, TessEdgeFlagCallback);
    // The points lie flat in X and Z, so the normal is given here and GLU need not work one out.
    gluTessNormal(tess, 0, 0, 1);

    Job job{.corners = {outline.begin(), outline.end()}};
    gluTessBeginPolygon(tess, &job);
    gluTessBeginContour(tess);
    for (CDataVertex& corner : job.corners) {
        GLdouble position[3] = {corner.m_dX, corner.m_dZ, 0};
        gluTessVertex(tess, position, &corner);
    }
    // GLU's default odd winding rule fills both halves of an outline shaped like a bow tie.
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    // A member of a local is not moved by itself, so without the move the triangles would be
    // copied.
    return std::move(job.triangles);
}

}  // namespace df::skarn
