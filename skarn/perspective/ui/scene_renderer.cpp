/*
 * Renders scenes into a frame buffer and returns them as images. SetScene stores the scene and
 * brings the uploaded textures into line with it; Render then draws it for a given camera and
 * size, as often as needed. Everything that touches OpenGL goes through MakeCurrent first, since
 * other contexts may have become current in between. The fixed drawing state is set once in
 * SetupGLContext and lasts as long as the context.
 */
#include "skarn/perspective/ui/scene_renderer.h"

#include <GL/glu.h>

#include <QOpenGLFramebufferObject>

namespace df::skarn {
namespace {

constexpr double kFieldOfView = 40;
constexpr double kNearPlane = 0.01;
constexpr double kFarPlane = 200;

void SetProjection(const QSize& size) {
    glViewport(0, 0, size.width(), size.height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 1.0 keeps the division from being one of integers. The height is not zero, because
    // Render turns empty sizes away.
    gluPerspective(kFieldOfView, 1.0 * size.width() / size.height(), kNearPlane, kFarPlane);
}

void SetModelView(const Camera& camera, const Scene& scene) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // OpenGL applies these to a vertex in reverse order: scale, head, pitch, roll and last the
    // shift. The model therefore turns about its own origin before it is moved away from the
    // camera.
    glTranslatef(camera.m_fShiftX, camera.m_fShiftY, camera.m_fZoom);
    if (scene.facing_pitch) {
        glRotatef(*scene.facing_pitch, 0, 1, 0);
    } else {
        glRotatef(camera.m_fRoll, 1, 0, 0);
        glRotatef(camera.m_fPitch, 0, 1, 0);
        glRotatef(camera.m_fHead, 0, 0, 1);
    }
    glScaled(scene.scale, scene.scale, scene.scale);
}

// OpenGL counts rows from the bottom.
QImage ReadPixels(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    // This format packs each pixel as 0xAARRGGBB in the machine's byte order, which is the layout
    // of Format_RGB32. With four bytes a pixel the rows need no padding.
    glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.bits());
    return std::move(image).mirrored();
}

}  // namespace

SceneRenderer::SceneRenderer() {
    available_ = SetupGLContext();
}

// The textures go with the context.
SceneRenderer::~SceneRenderer() {
    // Reset here and not left to the member's destructor, so that the context is current when the
    // frame buffer goes.
    if (MakeCurrent()) frame_buffer_.reset();
}

bool SceneRenderer::SetupGLContext() {
    // The matrix stack, flat shading and alpha test used here belong to desktop OpenGL and are
    // missing from OpenGL ES.
    if (!m_hGLRC.create() || m_hGLRC.isOpenGLES()) return false;
    surface_.setFormat(m_hGLRC.format());
    surface_.create();
    if (!m_hGLRC.makeCurrent(&surface_) || !QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) return false;

    glClearColor(0, 0, 0, 1);
    glShadeModel(GL_FLAT);
    // Only fully opaque pixels pass. Holes in sprites thus write neither colour nor depth, and
    // nothing has to be sorted by distance.
    glAlphaFunc(GL_EQUAL, 1);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_ALPHA_TEST, GL_POLYGON_OFFSET_FILL}) glEnable(feature);
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}) glEnableClientState(array);
    return true;
}

bool SceneRenderer::MakeCurrent() {
    return available_ && m_hGLRC.makeCurrent(&surface_);
}

void SceneRenderer::SetScene(Scene scene) {
    // The old scene has to let go of its textures before the use counts are looked at below. It is
    // stored even without a context, so that GetScene still answers.
    scene_ = std::move(scene);
    if (!MakeCurrent()) return;

    std::erase_if(textures_, [](const auto& uploaded) {
        // A count of 1 means that only this map holds the item: neither the scene nor a texture
        // cache can ask for it again.
        const bool unused = uploaded.first.use_count() == 1;
        if (unused) glDeleteTextures(1, &uploaded.second);
        return unused;
    });
    for (const auto& [surface, triangles] : scene_.batches) Upload(surface.texture);
    for (const SceneSprite& sprite : scene_.sprites) {
        for (const TextureRef& view : sprite.views) Upload(view);
    }
}

void SceneRenderer::Upload(const TextureRef& item) {
    if (!item || textures_.contains(item)) return;
    GLuint& name = textures_[item];
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter for shrinking needs mipmaps, and only level 0 is uploaded. Taking the
    // nearest pixel also keeps alpha at exactly 0 or 1 for the alpha test.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, item->m_nGLWidth, item->m_nGLHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 item->m_pPixels.data());
    ++uploads_;
}

QImage SceneRenderer::Render(const Camera& camera, const QSize& size) {
    if (size.isEmpty() || !MakeCurrent()) return {};
    if (!frame_buffer_ || frame_buffer_->size() != size) {
        frame_buffer_ =
            std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    }
    if (!frame_buffer_->bind()) return {};

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SetProjection(size);
    SetModelView(camera, scene_);
    Draw(scene_.batches);
    // The sprites' triangles depend on the camera's pitch, so they are made anew for each picture,
    // unlike the batches.
    Draw(DrawSprites(scene_.sprites, camera.m_fPitch));
    return ReadPixels(size);
}

void SceneRenderer::Draw(const Batches& batches) {
    for (const auto& [surface, vertices] : batches) {
        if (vertices.empty()) continue;
        if (surface.texture) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, textures_[surface.texture]);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        // A higher rank pushes a surface further back in the depth test, which settles surfaces
        // that share a plane. Rank 2 gives a factor of 0.5 and 4 units.
        glPolygonOffset(0.25F * surface.rank, 2.0F * surface.rank);
        // The three pointers lead into the same array of vertices, one SceneVertex apart. OpenGL
        // reads them in glDrawArrays, so the vector must live until then.
        glVertexPointer(3, GL_FLOAT, sizeof(SceneVertex), &vertices.front().position);
        glTexCoordPointer(2, GL_FLOAT, sizeof(SceneVertex), &vertices.front().texture);
        glColorPointer(3, GL_UNSIGNED_BYTE, sizeof(SceneVertex), &vertices.front().color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
}

}  // namespace df::skarn
