/*
 * Checks the resource picker against a small game folder that the fixture writes anew for each
 * test: one archive, pick lists and their indexes. A test opens the picker, clicks lines or
 * presses keys, and reads the memo, panels and picture that result. Answers to modal boxes are
 * queued in dialogs before the gesture that raises them, because that gesture does not return
 * until the box is closed. Sound tests put a shell script in the converter's place, so that
 * success, failure and delay can be chosen.
 */
#include "kelvor/toolkit/ui/resource_picker.h"

#include <QRadioButton>

#include "common/formats/gob.h"
#include "common/formats/voc.h"
#include "kelvor/toolkit/tests/samples.h"
#include "kelvor/toolkit/tests/ui/gestures.h"
#include "kelvor/toolkit/ui/controls/picture_view.h"
#include "kelvor/toolkit/ui/picker/sound_preview.h"
#include "kelvor/workspace/settings_file.h"
#include "sample/setup.h"
#include "tests/support/locations.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

class Picker : public ResourceFolder {
protected:
    Picker() {
        const Bytes tall = SimpleBm(SamplePicture(64, 128));
        const Bytes wide = SimpleBm(SamplePicture(32, 8));
        const GobItem items[] = {{"TALL.BM", tall}, {"WIDE.BM", wide}, {"BEEP.VOC", voc}};
        // One archive serves as both the texture and the sound source.
        settings.TexturesGOB = settings.SoundsGOB = Put("game.gob", WriteGob(items));
        Put("KLVDATA/textures.kvl", "All\r\nOdd\r\nMissing\r\n");
        // Line n here is the list file for caption n in textures.kvl. The names are lower case
        // while the files on disk are ALL.LST and ODD.LST, so the lookup has to ignore case;
        // missing.lst is not written at all.
        Put("KLVDATA/textures.kvn", "all.lst\r\nodd.lst\r\nmissing.lst\r\n");
        Put("KLVDATA/ALL.LST", "tall.bm\r\nwide.bm\r\n");
        // One line that works, one that the archive does not hold, and one that leads out of the
        // folder.
        Put("KLVDATA/ODD.LST", "tall.bm\r\ngone.bm\r\n../out.bm\r\n");
        Put("KLVDATA/SOUNDS.KVL", "All");
        Put("KLVDATA/SOUNDS.KVN", "voc.lst");
        Put("KLVDATA/VOC.LST", "BEEP.VOC");
    }

    // Opening again replaces the window, so a reference taken from an earlier one must not be used
    // afterwards.
    TResourcePicker& Open(ResourceKind kind, std::string_view preset) {
        window = std::make_unique<TResourcePicker>(workspace, kind, preset);
        ShowAndActivate(*window);
        QCoreApplication::processEvents();
        return *window;
    }

    void SetConverter(const std::string& script) {
        // The space in the file name matters: a command line that was split at spaces would not
        // find the script.
        settings.VOC2WAVPath = Put("my converter", "#!/bin/sh\n" + script);
        // The script has to be executable before it can be started by its path.
        std::filesystem::permissions(settings.VOC2WAVPath, std::filesystem::perms::owner_all);
    }

    QSize ShownSize() const { return Child(*window, "Image").size(); }
    QString Memo() const { return TextOf(*window, "MemoRP"); }

    const Bytes voc = WriteVoc({.samples = Bytes(100, 128)});
    Workspace workspace{.edit = {.ProjectDir = folder.Location(), .LevelName = "level"},
                        .settings = {.ProgramDir = folder.Location()}};
    // Refers into workspace, so it must be declared after it. A change made through it, even
    // assigning a whole Settings, is what the picker sees.
    Settings& settings = workspace.settings;
    ModalScript dialogs;
    // Declared last and so destroyed first, while the workspace it was given still exists.
    std::unique_ptr<TResourcePicker> window;
};

TEST_F(Picker, CommitGivesTheSelectedLineEvenBeforeItsPreview) {
    // Runs the picker modally: the expected handler shows it and sends the keys, and PickResource
    // returns once the last key has closed it. No events are processed between the keys, so the
    // commit can come before the preview of the new line.
    const auto pick = [&](const QString& preset, std::initializer_list<Qt::Key> keys) {
        dialogs.Expect<TResourcePicker>([&](TResourcePicker& picker) {
            ShowAndActivate(picker);
            for (const Qt::Key key : keys) QTest::keyClick(&Child(picker, "LBResources"), key);
        });
        return PickResource(nullptr, workspace, preset, ResourceKind::kTexture);
    };
    // The preset matches the first line in spite of its case, and Down moves to "wide.bm", which
    // comes back in capitals. Escape and a preset that no line matches give the preset back as it
    // was spelled.
    EXPECT_EQ(pick("Tall.bm", {Qt::Key_Down, Qt::Key_F2}), "WIDE.BM");
    EXPECT_EQ(pick("Tall.bm", {Qt::Key_Down, Qt::Key_Escape}), "Tall.bm");
    EXPECT_EQ(pick("unlisted.bm", {Qt::Key_Return}), "unlisted.bm");
}

TEST_F(Picker, ASavedPreviewServesTheGamesTextureButNeverTheProjects) {
    Open(ResourceKind::kTexture, "TALL.BM");
    EXPECT_EQ(TextOf(*window, "PanelSelected"), "[" + FromPath(settings.TexturesGOB) + "]TALL.BM");
    const QImage drawn = Child<PictureView>(*window).Image();
    EXPECT_EQ(drawn.pixel(1, 0), qRgb(32, 0, 36));
    ChooseFromMenu(*window, "PopupMenu1", "  50 %");
    // Half of the 64 by 128 texture.
    EXPECT_EQ(ShownSize(), QSize(32, 64));
    EXPECT_EQ(TextOf(*window, "PanelPercent"), "50%");
    ChooseFromMenu(*window, "PopupMenu1", "Save");
    ClickItem(*window, "LBResources", "tall.bm");
    EXPECT_TRUE(Memo().startsWith("QuickShow... " + FromPath(folder / "KLVGRAPH/TALL.BMP")));
    // The image was taken before saving, so this shows that the bitmap gives back the same pixels
    // as the texture.
    EXPECT_EQ(Child<PictureView>(*window).Image(), drawn);

    // The bitmap saved above is still in KLVGRAPH under the same name. A size of 4 by 2 instead of
    // 64 by 128 proves that the project's file was drawn.
    const Path own = Put("Tall.bm", SimpleBm(SamplePicture(4, 2)));
    Open(ResourceKind::kTexture, "TALL.BM");
    EXPECT_TRUE(Child<QRadioButton>(*window, "RBProjectDir").isChecked());
    EXPECT_EQ(TextOf(*window, "PanelSelected"), FromPath(own));
    EXPECT_EQ(ShownSize(), QSize(4, 2));
}

TEST_F(Picker, ABadLineOfAListIsReportedAndClearsThePreview) {
    Open(ResourceKind::kTexture, "");
    // Moves from "All" to "Odd".
    QTest::keyClick(&Child(*window, "CBPickLists"), Qt::Key_Down);
    for (const auto& [name, message] : {std::pair{"gone.bm", "RES not found"}, {"../out.bm", "not a usable"}}) {
        // Each round starts from a good preview, since otherwise an empty memo and picture would
        // prove nothing.
        ClickItem(*window, "LBResources", "tall.bm");
        EXPECT_NE(Memo(), "");
        dialogs.Answer(message);
        ClickItem(*window, "LBResources", name);
        EXPECT_EQ(Memo(), "");
        EXPECT_TRUE(ShownSize().isEmpty());
    }
    // Moves on to "Missing", whose list file does not exist: the list becomes empty and no message
    // is expected.
    QTest::keyClick(&Child(*window, "CBPickLists"), Qt::Key_Down);
    EXPECT_TRUE(Items(*window, "LBResources").isEmpty());
}

TEST_F(Picker, ASoundIsConvertedOnlyUntilItsWavIsSaved) {
    Open(ResourceKind::kSound, "beep.voc");
    EXPECT_TRUE(Memo().endsWith("BEEP.VOC\n\nVOC length : " + QString::number(voc.size())));
    // No converter has been set yet, so there is nothing to play, though the length is still
    // shown.
    EXPECT_FALSE(Child(*window, "RPPlayer").isEnabled());

    SetConverter("exec sox \"$@\"");
    ClickItem(*window, "LBResources", "BEEP.VOC");
    Click(*window, "BNSaveWAV");
    // The tail of the WAV is the 100 sample bytes of the fixture's VOC, where 128 is 0x80.
    EXPECT_TRUE(ReadTextFile(folder / "KLVSOUND/BEEP.WAV").ends_with(std::string(100, '\x80')));

    // From here a conversion would fail, so the sound can come only from the saved WAV.
    SetConverter("exit 1");
    ClickItem(*window, "LBResources", "BEEP.VOC");
    EXPECT_EQ(Memo(), "[Played from WAV file in KLVSOUND]");
    EXPECT_FALSE(Child(*window, "BNSaveWAV").isEnabled());
    for (const char* button : {"Pause", "Play", "Back", "Stop"}) Click(*window, button);
}

TEST_F(Picker, PreviewsEveryResourceOfAFreshInstallation) {
    const Path home = folder / "home";
    CreateFolder(home);
    InstallData(home);
    const sample::Setup setup(home, folder / "config");
    setup.ProvideDefaults();
    setup.RefreshFromGame();
    // Replaces the fixture's settings as a whole, which is why the archive paths are set again
    // below.
    settings = ReadSettings(home);
    settings.DarkGOB = settings.DFInstalledDir / "DARK.GOB";
    settings.SpritesGOB = settings.DFInstalledDir / "SPRITES.GOB";
    settings.TexturesGOB = settings.DFInstalledDir / "TEXTURES.GOB";
    settings.SoundsGOB = settings.DFInstalledDir / "SOUNDS.GOB";

    using enum ResourceKind;
    for (const ResourceKind kind : {kTexture, k3DO, kSprite, kFrame, kSound}) {
        // The names are copied out of the list before the clicks begin.
        const QStringList names = Items(Open(kind, ""), "LBResources");
        EXPECT_FALSE(names.isEmpty()) << static_cast<int>(kind);
        for (const QString& name : names) {
            ClickItem(*window, "LBResources", name);
            // A sound has no picture, so an enabled player stands for a successful preview.
            EXPECT_TRUE(kind == kSound ? Child(*window, "RPPlayer").isEnabled() : !ShownSize().isEmpty())
                << name.toStdString();
        }
    }
}

TEST_F(Picker, TheConverterIsAwaitedButNotForEver) {
    // The second argument is the output file. It exists half written for a while, so the full text
    // shows that the end of the process is awaited and not the appearance of the file.
    SetConverter("printf half > \"$2\"; sleep 0.1; printf ' and half' >> \"$2\"");
    EXPECT_EQ(ReadTextFile(ConvertToWav(settings, voc).value()), "half and half");
    // Success without an output file, an output file with a failing exit status, and a process
    // that outlasts the limit of 200 all have to give the same error.
    for (const char* script : {"true", "printf half > \"$2\"; exit 1", "printf half > \"$2\"; exec sleep 600"}) {
        SetConverter(script);
        EXPECT_EQ(ErrorOf([&] { ConvertToWav(settings, voc, 200); }), "Problem in VOC => WAV conversion. Aborting.");
    }
}

}  // namespace
}  // namespace df::kelvor
