#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "skarn/preview/resource_preview.h"

namespace df::skarn {

// A sprite is shown from five sides, its views 0, 4, 8, 12 and 16; the other half are their mirror images.
inline constexpr int kViewBuckets = 5;
inline constexpr int kViewsPerBucket = 4;
inline constexpr int kNoView = -1;

// The angle from 0 up to 360 under which the camera sees an object with that heading.
double ViewAngle(double heading, double camera_pitch);
int ViewBucket(double heading, double camera_pitch);

// A picture that is ready for OpenGL, or a model.
struct CTextureCacheItem {
    std::string m_strName;  // in lower case
    int m_nView = kNoView;
    int m_nWidth = 0;  // as it was decoded
    int m_nHeight = 0;
    int m_nGLWidth = 0;  // the powers of two to which it is stretched
    int m_nGLHeight = 0;
    Bytes m_pPixels;  // red, green, blue and alpha, the bottom row first
    std::optional<C3doModel> m_p3do;
};

// A scene shares the items, so that it stays whole when the cache is emptied.
using TextureRef = std::shared_ptr<const CTextureCacheItem>;

// Decodes each resource once.
class TextureCache {
public:
    TextureCache(CDataProject& project, AppState& app) : project_(project), app_(app) {}

    // Empties the cache if the palette, the level's resources or the game's folder have changed since the last call.
    void DropIfStale();

    // Null, and tried again the next time, when the resource is missing, damaged or too large.
    TextureRef GetTexture(std::string_view extension, std::string_view name, int view = kNoView);

    // The level's, as of the last DropIfStale.
    const Palette& GamePalette() const { return palette_; }

private:
    TextureRef LoadTextureItem(std::string_view extension, const std::string& name, int view);

    CDataProject& project_;
    AppState& app_;
    Palette palette_{};
    std::vector<std::size_t> source_hashes_;
    std::map<std::tuple<std::string, std::string, int>, TextureRef> items_;  // by kind, name and view
};

}  // namespace df::skarn
