/*
 * Drives the container window as a user would, with clicks, typed paths, menus and drags, and
 * checks the labels, the lists and the files on disk. A modal dialog blocks the click that opens
 * it, so a test first queues in the dialog script what to choose or answer and then clicks. The
 * window works on the fixture's own settings and folder, where the tests read the history and the
 * results. GOB and LFD share one window class, and the kind's name is part of many widget names.
 */
#include "kelvor/toolkit/ui/containers/container_window.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>

#include "common/base/ini_file.h"
#include "common/formats/gob.h"
#include "common/formats/lfd.h"
#include "kelvor/toolkit/tests/samples.h"
#include "kelvor/toolkit/tests/ui/gestures.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;

class Manager : public ResourceFolder {
protected:
    void Start(const ContainerKind& kind) {
        // A window from an earlier call is destroyed only after the new one is built, as the
        // assignment comes last.
        window = std::make_unique<ContainerWindow>(kind, settings, folder.Location());
        ShowAndActivate(*window);
    }

    void Browse(const Path& file, const ContainerKind& kind = kGobKind) {
        // Queued first, because the click does not return until the file dialog has closed.
        dialogs.ChooseFile(file);
        Click(*window, FromLatin1(kind.name) + "Browse");
    }

    // As far as the user can narrow it.
    static void Narrow(QWidget& shown) {
        const QSize narrowest = shown.minimumSizeHint();
        shown.resize(narrowest);
        // A resize may take effect later, so the size is awaited and pending events are handled,
        // after which the panels can have laid out their text anew.
        if (!QTest::qWaitFor([&] { return shown.size() == narrowest; })) ADD_FAILURE() << "the window kept its size";
        QCoreApplication::processEvents();
    }

    // What a panel shows, which must fit it. A plain label draws its whole text, however much of it is clipped.
    static QString Shown(const QWidget& window, const QString& name) {
        const auto& panel = Child<QLabel>(window, name);
        // A CutPanel reports the text after cutting; with a plain label the full text is measured,
        // so one that is clipped fails the check below.
        const auto* cut = qobject_cast<const CutPanel*>(&panel);
        const QString shown = cut != nullptr ? cut->ShownText() : panel.text();
        EXPECT_LE(panel.fontMetrics().horizontalAdvance(shown), panel.contentsRect().width()) << shown.toStdString();
        return shown;
    }

    // Whether the target took the list's selection.
    bool Drag(const QString& list, const QString& onto) {
        // Sends the enter and drop events itself instead of moving the mouse, as a real drag runs
        // a loop of its own until the button is released. The rows have to be selected beforehand.
        const auto& source = Child<QListWidget>(*window, list);
        const std::unique_ptr<QMimeData> data(source.model()->mimeData(source.selectionModel()->selectedIndexes()));
        QWidget* target = &Child(*window, onto);
        // Scroll areas get their drag events through the viewport, not the list itself.
        if (auto* area = qobject_cast<QListWidget*>(target)) target = area->viewport();
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
        return true;
    }

    // SECBASE2.LEV is empty and shares a prefix but not the whole stem with two others, and
    // LEVEL.PAL has the name of a file in the folder with different content.
    const GobItem items[4] = {{"SECBASE.O", AsBytes("objects")},
                              {"SECBASE.LEV", AsBytes("walls")},
                              {"SECBASE2.LEV", {}},
                              {"LEVEL.PAL", AsBytes("packed")}};
    const Path gob = Put("Dark.gob", WriteGob(items));
    TemporaryFolder program;
    Settings settings{.ProgramDir = program.Location()};
    ModalScript dialogs;
    // Declared last, so it is destroyed before the settings and the dialog script it works with.
    std::unique_ptr<ContainerWindow> window;
};

TEST_F(Manager, OpensOnlyAGobAndOffersItAgainFromTheHistory) {
    settings.GOBHistory = {"other.gob", gob};
    Start(kGobKind);
    EXPECT_FALSE(Child(*window, "GOBAdd").isEnabled());
    dialogs.Expect<QFileDialog>([](QFileDialog& chooser) {
        // End picks the last entry of the history, which opening then moves to the front.
        QTest::keyClick(&Child(chooser, "History"), Qt::Key_End);
        // accept is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog&>(chooser).accept();
    });
    Click(*window, "GOBBrowse");
    EXPECT_THAT(settings.GOBHistory, ElementsAre(gob, "other.gob"));

    // The refused file leaves the container opened before in place, with its 4 entries listed by
    // name rather than in stored order.
    dialogs.ChooseFile(Put("fake.gob", "not a container"));
    dialogs.Answer("File is not a GOB file");
    Click(*window, "GOBBrowse");
    EXPECT_EQ(TextOf(*window, "PanelGOBName"), "Dark.gob");
    EXPECT_EQ(TextOf(*window, "PanelGOBEntries"), "4");
    EXPECT_THAT(Items(*window, "GOBDirList"), ElementsAre("LEVEL.PAL", "SECBASE.LEV", "SECBASE.O", "SECBASE2.LEV"));

    dialogs.Expect<QDialog>([](QDialog& details) {
        // A head of 8 bytes, 7 + 5 + 0 + 6 = 18 of data, a count of 4 bytes and 4 entries of 21
        // make 114.
        EXPECT_EQ(TextOf(details, "PanelSize"), "Size:114 bytes");
        Click(details, "SpeedButton1");
        Click(details, "SpeedButtonExit");
    });
    Click(*window, "GOBInfo");
    // The copied text is in stored order; the first data follow the head, at offset 8.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("SECBASE.O              8           7\nSECBASE.LEV"));

    Click(*window, "SpeedButtonExit");
    // The height is saved by the time the window has closed; the window object still exists, as
    // the fixture owns it.
    EXPECT_EQ(IniFile::Load(SettingsIni(settings)).ReadInteger("WINDOWS", "GOB Manager    H", 0), window->height());
}

TEST_F(Manager, ExtractsAndRemovesWhatThePopupMenuSelects) {
    Start(kGobKind);
    Browse(gob);
    ChooseFromMenu(*window, "GOBPopupMenu", "Select SECBASE.*");
    Click(*window, "GOBExtract");
    EXPECT_THAT(Items(*window, "FileListBox1"),
                ElementsAre("Dark.gob", "LEVEL.PAL", "menu.plt", "SECBASE.LEV", "SECBASE.O"));
    EXPECT_EQ(ReadTextFile(folder / "SECBASE.LEV"), "walls");

    ChooseFromMenu(*window, "GOBPopupMenu", "Select *.PAL");
    // The menu adds to the selection, so SECBASE.O and SECBASE.LEV are still selected beside
    // LEVEL.PAL, and inverting leaves SECBASE2.LEV as the one to remove.
    ChooseFromMenu(*window, "GOBPopupMenu", "Invert Selection");
    Click(*window, "GOBRemove");
    EXPECT_THAT(ContainerNames(kGobKind, gob), ElementsAre("SECBASE.O", "SECBASE.LEV", "LEVEL.PAL"));
    EXPECT_EQ(TextOf(*window, "PanelGOBEntries"), "3");
}

TEST_F(Manager, OpensAddsAndExtractsByDragging) {
    Start(kGobKind);
    ClickItem(*window, "FileListBox1", "menu.plt");
    // No container is open yet, so its list takes nothing, and a palette cannot be opened as one.
    EXPECT_FALSE(Drag("FileListBox1", "GOBDirList"));
    EXPECT_FALSE(Drag("FileListBox1", "PanelGOBName"));
    ClickItem(*window, "FileListBox1", "Dark.gob");
    EXPECT_TRUE(Drag("FileListBox1", "PanelGOBName"));
    EXPECT_TRUE(settings.GOBHistory.empty());

    ClickItem(*window, "FileListBox1", "menu.plt");
    ClickItem(*window, "FileListBox1", "LEVEL.PAL", Qt::ControlModifier);
    dialogs.Answer("Replace LEVEL.PAL", QMessageBox::No);
    EXPECT_TRUE(Drag("FileListBox1", "GOBDirList"));
    // The declined file loses its selection, and the container keeps its own LEVEL.PAL, so
    // extracting it below yields "packed".
    EXPECT_THAT(SelectedItems(*window, "FileListBox1"), ElementsAre("menu.plt"));

    ClickItem(*window, "GOBDirList", "LEVEL.PAL");
    EXPECT_FALSE(Drag("GOBDirList", "GOBDirList"));
    dialogs.Answer("Overwrite ", QMessageBox::Yes);
    EXPECT_TRUE(Drag("GOBDirList", "FileListBox1"));
    EXPECT_EQ(ReadTextFile(pal), "packed");
    EXPECT_TRUE(Items(*window, "GOBDirList").contains("MENU.PLT"));
}

TEST_F(Manager, CreatesFillsAndDeletesAnLfd) {
    Start(kLfdKind);
    dialogs.ChooseFile(folder / "new");
    Click(*window, "LFDCreate");
    const Path lfd = folder / "new.lfd";
    EXPECT_EQ(ReadFile(lfd), WriteLfd({}));
    EXPECT_THAT(settings.LFDHistory, ElementsAre(lfd));

    ChooseFromMenu(*window, "FSPopupMenu", "Select All");
    Click(*window, "LFDAdd");
    ChooseFromMenu(*window, "LFDPopupMenu", "Select PLTT*");
    EXPECT_THAT(SelectedItems(*window, "LFDDirList"), ElementsAre("PLTTmenu"));
    EXPECT_EQ(TextOf(*window, "PanelLFDEntries"), "1");

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        EXPECT_TRUE(FindFile(lfd));
        dialogs.Answer("Delete " + FromPath(lfd), answer);
        Click(*window, "LFDDelete");
    }
    EXPECT_FALSE(FindFile(lfd));
    EXPECT_TRUE(settings.LFDHistory.empty() && Items(*window, "LFDDirList").isEmpty());
    EXPECT_FALSE(Child(*window, "LFDExtract").isEnabled());
}

TEST_F(Manager, ProposesTheMaskAsTheNameOfANewContainerButCreatesOnlyATypedName) {
    const std::tuple<const ContainerKind&, const char*, const char*> kinds[] = {{kGobKind, "GOBCreate", "*.gob"},
                                                                                {kLfdKind, "LFDCreate", "*.lfd"}};
    for (const auto& [kind, button, mask] : kinds) {
        Start(kind);
        dialogs.Expect<QFileDialog>([mask](QFileDialog& chooser) {
            auto& name = Child<QLineEdit>(chooser, "fileNameEdit");
            EXPECT_EQ(name.text(), QString(mask));
            // Return on the mask must not close the dialog, so that a name can still be typed into
            // it. ADD_FAILURE gives no value, which lets it be returned from a lambda of type
            // void.
            QTest::keyClick(&name, Qt::Key_Return);
            if (!chooser.isVisible()) return ADD_FAILURE() << "the mask was taken as a name";
            Type(name, "new\r");
        });
        Click(*window, button);
        EXPECT_TRUE(FindFile(folder / ToPath(QString(mask).replace('*', "new"))));
        // Unix file systems allow a star in a file name, so a file named after the mask could have
        // been created.
        EXPECT_FALSE(FindFile(folder / mask));
    }
}

TEST_F(Manager, ProposesTheMaskAsTheNameOfAContainerToOpen) {
    Put("Menu.lfd", WriteLfd({}));
    const std::tuple<const ContainerKind&, const char*, const char*, const char*, const char*> kinds[] = {
        {kGobKind, "GOBBrowse", "*.gob", "Dark.gob", "PanelGOBName"},
        {kLfdKind, "LFDBrowse", "*.lfd", "Menu.lfd", "PanelLFDName"}};
    for (const auto& [kind, button, mask, file, panel] : kinds) {
        Start(kind);
        dialogs.Expect<QFileDialog>([mask, file](QFileDialog& chooser) {
            auto& name = Child<QLineEdit>(chooser, "fileNameEdit");
            EXPECT_EQ(name.text(), QString(mask));
            QTest::keyClick(&name, Qt::Key_Return);
            if (!chooser.isVisible()) return ADD_FAILURE() << "the mask was taken as a name";
            Type(name, QString(file) + "\r");
        });
        Click(*window, button);
        EXPECT_EQ(TextOf(*window, panel), QString(file));
    }
}

// The folder is cut at its beginning, and says so.
TEST_F(Manager, ShowsTheEndOfAFolderThatDoesNotFit) {
    const Path deep = folder / "a folder whose name is much too long to fit" / "SAMPLE";
    CreateFolder(deep);
    window = std::make_unique<ContainerWindow>(kGobKind, settings, deep);
    ShowAndActivate(*window);
    const QString shown = Shown(*window, "DirLabel");
    // The character 0x2026 is the ellipsis; it stands for the part cut away, while the last folder
    // stays readable.
    EXPECT_TRUE(shown.startsWith(QChar(0x2026)) && shown.endsWith("/SAMPLE")) << shown.toStdString();
    EXPECT_EQ(Child(*window, "DirLabel").toolTip(), FromPath(deep));

    // A path that fits must be shown without the ellipsis again.
    Type(*window, "FileNameEdit", "/\r");
    EXPECT_EQ(Shown(*window, "DirLabel"), "/");
}

// A name is cut at its end, and says so; its hint keeps the whole path.
TEST_F(Manager, EndsANameThatDoesNotFitWithAnEllipsis) {
    const std::tuple<const ContainerKind&, Bytes> kinds[] = {{kGobKind, WriteGob(items)}, {kLfdKind, WriteLfd({})}};
    for (const auto& [kind, content] : kinds) {
        const QString extension = "." + FromLatin1(kind.name);
        const QString panel = "Panel" + FromLatin1(kind.name) + "Name";
        const Path cut = Put(ToPath("WEAPONS AND SPRITES OF EVERY MISSION" + extension), content);
        const Path whole = Put(ToPath("S" + extension), content);
        Start(kind);
        Narrow(*window);

        Browse(cut, kind);
        const QString shown = Shown(*window, panel);
        // Without its last character, the ellipsis, the text must be the beginning of the real
        // name. A length above 1 rules out a lone ellipsis, for which that would hold trivially.
        EXPECT_TRUE(shown.size() > 1 && shown.endsWith(QChar(0x2026)) &&
                    FromPath(cut.filename()).startsWith(shown.chopped(1)))
            << shown.toStdString();
        EXPECT_EQ(Child(*window, panel).toolTip(), FromPath(cut));

        // The same panel then gets a short name and has to show it uncut.
        Browse(whole, kind);
        EXPECT_EQ(Shown(*window, panel), "S" + extension);
    }
}

// The details window's path is cut at its beginning, as the folder is; one that fits is shown whole.
TEST_F(Manager, ShowsTheEndOfAContainerPathThatDoesNotFitInItsDetails) {
    const std::tuple<const ContainerKind&, Bytes> kinds[] = {{kGobKind, WriteGob(items)}, {kLfdKind, WriteLfd({})}};
    for (const auto& [kind, content] : kinds) {
        const QString name = FromLatin1(kind.name);
        const Path cut =
            Put(ToPath("a folder whose name is much too long to fit beside the buttons/SPRITES." + name), content);
        const Path whole = Put(ToPath("S." + name), content);
        Start(kind);
        for (const Path& file : {cut, whole}) {
            Browse(file, kind);
            dialogs.Expect<QDialog>([&](QDialog& details) {
                // The click below waits until this dialog closes, so it has to be narrowed,
                // measured and left from inside the script.
                ShowAndActivate(details);
                Narrow(details);
                const QString shown = Shown(details, "Panel" + name + "Name");
                if (file == whole) {
                    EXPECT_EQ(shown, FromPath(whole));
                } else {
                    EXPECT_TRUE(shown.startsWith(QChar(0x2026)) && shown.endsWith("/SPRITES." + name))
                        << shown.toStdString();
                }
                EXPECT_EQ(Child(details, "Panel" + name + "Name").toolTip(), FromPath(file));
                Click(details, "SpeedButtonExit");
            });
            Click(*window, name + "Info");
        }
    }
}

TEST_F(Manager, AsksBeforeItCreatesOverAFileOfAnotherSpelling) {
    Start(kGobKind);
    dialogs.ChooseFile(folder / "dark.GOB");
    // dark.GOB is taken for the existing Dark.gob, and the question names the file as it is on
    // disk.
    dialogs.Answer("Overwrite " + FromPath(gob), QMessageBox::No);
    Click(*window, "GOBCreate");
    EXPECT_EQ(ReadFile(gob), WriteGob(items));
}

TEST_F(Manager, FollowsATypedPathAndTheDirectoryList) {
    Put("art/a.bm", "");
    Put("art/b.fme", "");
    Start(kGobKind);
    // The typed path may use backslashes and other capitals; its last part becomes the mask of the
    // list.
    Type(*window, "FileNameEdit", "ART\\*.BM\r");
    EXPECT_THAT(Items(*window, "FileListBox1"), ElementsAre("a.bm"));
    EXPECT_EQ(TextOf(*window, "DirLabel"), FromPath(folder / "art"));

    QWidget& directories = Child(*window, "DirectoryListBox1");
    // Up moves to the parent folder, and Return opens it; the next filter then shows the GOB and
    // hides the palettes there.
    QTest::keyClick(&directories, Qt::Key_Up);
    QTest::keyClick(&directories, Qt::Key_Return);
    QTest::keyClick(&Child(*window, "FilterComboBox1"), Qt::Key_Down);
    EXPECT_THAT(Items(*window, "FileListBox1"), ElementsAre("Dark.gob"));
}

}  // namespace
}  // namespace df::kelvor
