#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <map>
#include <memory>

#include "skarn/document/view_state.h"
#include "skarn/perspective/scene.h"

class QOpenGLFramebufferObject;

namespace df::skarn {

// Draws a scene with an OpenGL context of its own. It draws off the screen, because one OpenGL widget would make Qt
// create the main window anew and compose all of it, the map included, through OpenGL from then on.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // False on a display without OpenGL, where every picture is null.
    bool IsAvailable() const { return available_; }

    // Uploads the textures that are new, and frees those that nothing holds any more.
    void SetScene(Scene scene);
    const Scene& GetScene() const { return scene_; }

    QImage Render(const Camera& camera, const QSize& size);

    // How many textures have been uploaded so far.
    int Uploads() const { return uploads_; }

private:
    bool SetupGLContext();
    bool MakeCurrent();
    void Upload(const TextureRef& item);
    void Draw(const Batches& batches);

    QOffscreenSurface surface_;
    QOpenGLContext m_hGLRC;
    bool available_ = false;
    std::unique_ptr<QOpenGLFramebufferObject> frame_buffer_;
    std::map<TextureRef, GLuint> textures_;
    int uploads_ = 0;
    Scene scene_;
};

}  // namespace df::skarn
