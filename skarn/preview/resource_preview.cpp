/*
 * Decodes one resource into the public fields that a viewer reads. Load, LoadBytes and Reset all
 * go through Begin, which clears the last result, and the first two then pass the bytes to Decode,
 * which branches on the extension. Pictures of each format end in AddCellFrame, which pairs them
 * with the current palette. An Error during decoding becomes m_strError, and frames added before
 * it stay.
 */
#include "skarn/preview/resource_preview.h"

#include <algorithm>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/voc.h"
#include "common/formats/wax.h"

namespace df::skarn {
namespace {

// Counts used slots wherever they stand, so a gap does not end the count: offsets 316, 0, 604 and
// then zeros give 2.
int UsedSlots(const WaxOffsets& offsets) {
    return kWaxSlots - static_cast<int>(std::ranges::count(offsets, 0));
}

}  // namespace

bool CResourcePreview::Load(std::string_view extension, std::string_view name) {
    Begin(extension, name);
    try {
        // The search is inside the try because reading the game's file can throw too. Such a
        // resource counts as found, with the reason in m_strError.
        const std::optional<Bytes> file = FindResource(project_, app_.m_catalog, m_strExt, m_strName);
        if (!file) return false;
        Decode(*file);
    } catch (const Error& error) {
        m_strError = error.what();
    }
    return true;
}

void CResourcePreview::LoadBytes(std::string_view extension, std::string_view name, ByteView file) {
    Begin(extension, name);
    try {
        Decode(file);
    } catch (const Error& error) {
        m_strError = error.what();
    }
}

void CResourcePreview::Reset(const Palette& game_palette, std::string_view extension) {
    Begin(extension, {});
    m_pPalette = game_palette;
}

void CResourcePreview::AddCellFrame(Picture picture) {
    if (picture.Empty()) return;
    // The size has to be taken before the picture is moved away.
    m_strSize = Decimal(picture.Width()) + " x " + Decimal(picture.Height());
    m_pFrames.push_back(CIndexedBitmap::Create(m_pPalette, std::move(picture)));
}

void CResourcePreview::AddCellFrame(ByteView file, std::int64_t offset) {
    Cell cell = ReadCell(file, offset, Control128::kLiteralRun);
    // Once set, the flag stays until the next Begin, so one cut cell marks the whole resource.
    m_bOverrun |= cell.overrun;
    AddCellFrame(std::move(cell.picture));
}

// The chosen action, view and frame are left alone, since they are input to the next Load. The
// palette stays as well, until Decode or Reset replaces it.
void CResourcePreview::Begin(std::string_view extension, std::string_view name) {
    m_strExt = extension;
    m_strName = name;
    m_strSize.clear();
    m_strError.clear();
    m_nActions = m_nViews = m_nFrames = m_nFrameRate = 0;
    m_pFrames.clear();
    m_bOverrun = false;
    m_p3do = {};
    m_pWav.reset();
}

void CResourcePreview::Decode(ByteView file) {
    if (m_strExt == k3doExt) {
        m_p3do = Read3do(AsText(file));
    } else if (m_strExt == kSoundExt) {
        m_pWav = ConvertVocToWav(file);
    } else {
        // The palette must be in place first, because each frame receives it on creation.
        m_pPalette = LevelPalette(project_, app_);
        if (m_strExt == kTextureExt) LoadBm(file);
        if (m_strExt == kFrameExt) LoadFme(file);
        if (m_strExt == kSpriteExt) LoadWax(file);
    }
}

void CResourcePreview::LoadBm(ByteView file) {
    for (BmImage& image : ReadBm(file).images) AddCellFrame(std::move(image.picture));
}

void CResourcePreview::LoadFme(ByteView file) {
    AddCellFrame(file, ReadFrame(file).cell_offset);
}

void CResourcePreview::LoadWax(ByteView file) {
    const WaxOffsets actions = ReadWaxHeader(file).actions;
    // Actions end at the first zero offset, unlike the slots that UsedSlots counts. The choice is
    // corrected before it serves as an index.
    m_nActions = static_cast<int>(std::ranges::find(actions, 0) - actions.begin());
    if (m_nAction < 0 || m_nAction >= m_nActions) m_nAction = 0;
    if (m_nActions == 0) return;

    const WaxAction action = ReadWaxAction(file, actions[m_nAction]);
    m_nViews = UsedSlots(action.sequences);
    m_nFrameRate = action.frame_rate;
    // A view outside the slots, or an empty one, shows no frame and leaves m_nFrames at 0. Unlike
    // the action, it is not reset.
    if (!HasIndex(action.sequences, m_nView) || action.sequences[m_nView] == 0) return;

    const WaxOffsets frames = ReadWaxSequence(file, action.sequences[m_nView]);
    m_nFrames = UsedSlots(frames);
    for (int slot = 0; slot < kWaxSlots; ++slot) {
        // m_nFrame is a slot number, not a place among the used slots.
        if (frames[slot] != 0 && (m_bAllFrames || slot == m_nFrame)) {
            AddCellFrame(file, ReadFrame(file, frames[slot]).cell_offset);
        }
    }
}

Palette LevelPalette(CDataProject& project, const Settings& settings) {
    return ReadPal(project.GetPalette(settings.m_strDFPath));
}

std::optional<Bytes> ConvertVocToWav(ByteView voc) {
    const std::optional<Sound> sound = ReadVoc(voc);
    return sound ? std::optional(WriteWav(*sound)) : std::nullopt;
}

}  // namespace df::skarn
