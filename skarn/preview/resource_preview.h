#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/fme.h"
#include "skarn/document/app_state.h"
#include "skarn/document/project.h"
#include "skarn/preview/indexed_bitmap.h"
#include "skarn/preview/model_3do.h"
#include "skarn/preview/resource_kind.h"

namespace df::skarn {

// One decoded resource: pictures, a model or a sound. PreviewWidget shows it.
class CResourcePreview {
public:
    CResourcePreview(CDataProject& project, AppState& app) : project_(project), app_(app) {}

    // Decodes the level's own entry of that name, else the game's, in the level's palette. True when there is one,
    // even if it is damaged.
    bool Load(std::string_view extension, std::string_view name);
    // The same for bytes that the caller has found.
    void LoadBytes(std::string_view extension, std::string_view name, ByteView file);

    // Empties the preview, for pictures that the caller decodes. The extension may also be ".bmp".
    void Reset(const Palette& game_palette, std::string_view extension);
    void AddCellFrame(Picture picture);
    // The cell, plain or compressed, at that offset of an FME or WAX file. Throws DamagedData.
    void AddCellFrame(ByteView file, std::int64_t offset);

    std::string m_strName;
    std::string m_strExt;
    std::string m_strSize;   // of the last picture, as "64 x 128"
    std::string m_strError;  // why the decoding ended early, if it did

    // What the next Load takes from a sprite. An action that the sprite lacks becomes 0.
    int m_nAction = 0;
    int m_nView = 0;
    int m_nFrame = 0;
    bool m_bAllFrames = false;
    // What the last one found: the actions, the views of the chosen action, the frames of the chosen view.
    int m_nActions = 0;
    int m_nViews = 0;
    int m_nFrames = 0;
    int m_nFrameRate = 0;

    std::vector<CIndexedBitmap> m_pFrames;
    bool m_bOverrun = false;  // a run of a compressed cell had to be cut
    C3doModel m_p3do;
    std::optional<Bytes> m_pWav;

private:
    void Begin(std::string_view extension, std::string_view name);
    void Decode(ByteView file);
    void LoadBm(ByteView file);
    void LoadFme(ByteView file);
    void LoadWax(ByteView file);

    CDataProject& project_;
    AppState& app_;
    Palette m_pPalette{};
};

// With 6 bits a component. It is imported from the game when the project has none.
Palette LevelPalette(CDataProject& project, const Settings& settings);

// Nothing when the file holds no sound.
std::optional<Bytes> ConvertVocToWav(ByteView voc);

}  // namespace df::skarn
