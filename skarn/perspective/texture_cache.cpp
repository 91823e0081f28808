/*
 * Turns the game's pictures and models into items for drawing and keeps them until their sources
 * change. GetTexture answers from a map, or has LoadTextureItem decode the resource and SetPixels
 * stretch its first frame to powers of two. DropIfStale compares the palette and a list of hashes
 * with those of its last call; GamePalette holds the level's colours only once it has run.
 * ViewAngle and ViewBucket work out which side of a sprite the camera sees.
 */
#include "skarn/perspective/texture_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/base/numbers.h"
#include "common/formats/wax.h"

namespace df::skarn {
namespace {

constexpr int kStandingStill = 5;
constexpr int kLongestSide = 4096;

// Rounds up: 64 stays 64, 65 becomes 128, and 0 becomes 1.
int PowerOfTwo(int size) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(size)));
}

// Pixels are repeated, not blended: a blended alpha would fail the alpha test and eat into a sprite's outline.
Bytes StretchedRgba(const CIndexedBitmap& bitmap, int width, int height, bool transparent) {
    const Picture& picture = bitmap.m_pBits;
    Bytes rgba(std::size_t{4} * width * height);
    std::uint8_t* out = rgba.data();
    for (int y = height - 1; y >= 0; --y) {
        // Samples at the middle of each target pixel, in whole numbers. Stretching 3 columns to 4
        // takes the columns 0, 1, 1 and 2, and the result stays below the source's size.
        const ByteView row = picture.Row((2 * y + 1) * picture.Height() / (2 * height));
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = row[(2 * x + 1) * picture.Width() / (2 * width)];
            const Rgb& color = bitmap.m_pPalette[index];
            *out++ = color.red;
            *out++ = color.green;
            *out++ = color.blue;
            *out++ = transparent && index == 0 ? 0 : 255;
        }
    }
    return rgba;
}

// Index 0 is a hole in sprites and frames, and in textures whose size shows that they are not meant to tile.
void SetPixels(CTextureCacheItem& item, const CIndexedBitmap& bitmap, std::string_view extension) {
    item.m_nWidth = bitmap.m_pBits.Width();
    item.m_nHeight = bitmap.m_pBits.Height();
    item.m_nGLWidth = PowerOfTwo(item.m_nWidth);
    item.m_nGLHeight = PowerOfTwo(item.m_nHeight);
    const bool tiles =
        extension == kTextureExt && item.m_nGLWidth == item.m_nWidth && item.m_nGLHeight == item.m_nHeight;
    item.m_pPixels = StretchedRgba(bitmap, item.m_nGLWidth, item.m_nGLHeight, !tiles);
}

// The folder comes first, then a name and a content hash for each entry of a known kind. The order
// counts too, so entries that change places also empty the cache.
std::vector<std::size_t> SourceHashes(const CDataProject& project, const Settings& settings) {
    const std::hash<std::string_view> hash;
    std::vector<std::size_t> hashes = {hash(settings.m_strDFPath.native())};
    for (const CDataGobEntry& entry : project.m_pEntries) {
        if (KindOfName(entry.m_szName).empty()) continue;
        hashes.push_back(hash(entry.m_szName));
        hashes.push_back(hash(AsText(entry.m_pData)));
    }
    return hashes;
}

}  // namespace

double ViewAngle(double heading, double camera_pitch) {
    // fmod keeps the sign of its first operand, hence the correction below: heading 10 and pitch
    // 200 give -10, which becomes 350.
    const double angle = std::fmod(heading - camera_pitch + 180, 360);
    return angle < 0 ? angle + 360 : angle;
}

int ViewBucket(double heading, double camera_pitch) {
    const int view = RoundClamped(std::trunc(ViewAngle(heading, camera_pitch) * kWaxSlots / 360), 0, kWaxSlots);
    // Rounds to the nearest multiple of four, then folds the far half back. With 32 slots, 300
    // degrees is slot 26, bucket 28 and so view 4; 350 degrees is slot 31, bucket 32 and so view
    // 0.
    const int bucket = (view + kViewsPerBucket / 2) / kViewsPerBucket * kViewsPerBucket;
    return bucket > kWaxSlots / 2 ? kWaxSlots - bucket : bucket;
}

void TextureCache::DropIfStale() {
    const Palette palette = LevelPalette(project_, app_);
    std::vector<std::size_t> hashes = SourceHashes(project_, app_);
    if (palette != palette_ || hashes != source_hashes_) items_.clear();
    palette_ = palette;
    source_hashes_ = std::move(hashes);
}

TextureRef TextureCache::GetTexture(std::string_view extension, std::string_view name, int view) {
    const std::tuple key(std::string(extension), ToLower(name), view);
    if (const auto found = items_.find(key); found != items_.end()) return found->second;

    TextureRef item = LoadTextureItem(extension, ToLower(name), view);
    // A null item is not stored, which is why a failed resource is tried again.
    if (item) items_.emplace(key, item);
    return item;
}

TextureRef TextureCache::LoadTextureItem(std::string_view extension, const std::string& name, int view) {
    CResourcePreview preview(project_, app_);
    preview.m_nAction = kStandingStill;
    // The preview needs a real view, so kNoView becomes 0 here, while the item keeps the -1 it was
    // asked for.
    preview.m_nView = std::max(view, 0);
    if (!preview.Load(extension, name)) return nullptr;

    CTextureCacheItem item{.m_strName = name, .m_nView = view};
    if (extension == k3doExt) {
        item.m_p3do = std::move(preview.m_p3do);
    } else {
        if (preview.m_pFrames.empty()) return nullptr;
        const CIndexedBitmap& frame = preview.m_pFrames.front();
        // Checked before stretching. The limit is itself a power of two, so no stretched side
        // exceeds 4096 and the pixels take at most 64 MiB.
        if (std::max(frame.m_pBits.Width(), frame.m_pBits.Height()) > kLongestSide) return nullptr;
        SetPixels(item, frame, extension);
    }
    return std::make_shared<const CTextureCacheItem>(std::move(item));
}

}  // namespace df::skarn
