/*
 * Tests the desktop layer through real Qt widgets: message boxes, file choosers, help, icons,
 * started programs and desktop entries. A call that opens a modal dialog blocks until the dialog
 * closes, so a test first queues a handler with ModalScript, which checks the dialog and closes
 * it, and then makes the call. What ends in another process or is listed late is awaited with
 * QTest::qWaitFor. ChooserFolders and the functions after it serve the chooser tests, which
 * measure the columns in the dialog's tree view.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include "common/base/files.h"
#include "common/desktop/desktop_entries.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/help.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"
#include "common/desktop/programs.h"
#include "common/desktop/text_file_window.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/locations.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df {
namespace {

using testing::HasSubstr;

TEST(Command, ShowsTheErrorOfItsHandler) {
    QPushButton button;
    // The error is thrown inside a slot, where Command has to catch it; caption and text must
    // reach the box unchanged, markup included.
    QObject::connect(&button, &QPushButton::clicked, Command(&button, [] { throw Error("<b>bad</b>", "Caption"); }));
    ShowAndActivate(button);
    ModalScript script;
    script.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Caption");
        EXPECT_EQ(box.text(), "<b>bad</b>");
        box.accept();
    });
    Click(button);
}

TEST(MessageBoxes, TakeEscapeAsTheHarmlessAnswer) {
    ModalScript script;
    // One Escape for each of the two boxes below. Confirm offers only Yes and No, so Escape has to
    // count as No; Ask has a Cancel button to take it.
    for (int i = 0; i < 2; ++i)
        script.Expect<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(MessageBoxes().Confirm("", "Delete?"));
    EXPECT_EQ(MessageBoxes().Ask("", "Save?"), Answer::kCancel);
}

TEST(MessageBoxes, WidenOnlyForACaptionWiderThanTheirText) {
    // The width is taken while the box is open, because Inform returns only after it has closed.
    const auto width = [](const std::string& caption, const std::string& text) {
        int shown = 0;
        ModalScript script;
        script.Expect<QMessageBox>([&shown](QMessageBox& box) {
            shown = box.width();
            box.accept();
        });
        MessageBoxes().Inform(caption, text);
        return shown;
    };
    const std::string text = "This text is wider than the title bar of either caption.";
    // Both captions need less room than the text, so neither may change the width.
    EXPECT_EQ(width("Caption", text), width("A longer caption than that", text));

    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    // Here the caption sets the width instead of the text, and the box must still stop at the edge
    // of the screen.
    EXPECT_LE(width(std::string(400, 'W'), "Short."), screen);
}

TEST(FileChoosers, AddTheDefaultExtension) {
    const TemporaryFolder folder;
    ModalScript script;
    script.ChooseFile(folder / "new");
    // The extension is added as the option spells it, not as the filter does: "new" becomes
    // "new.GOB".
    EXPECT_EQ(ChooseFileToSave(nullptr, {.filter = "GOB (*.gob)|*.gob||", .default_extension = "GOB"}),
              folder / "new.GOB");
}

TEST(FileChoosers, FindATypedNameInAnyCase) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "dark.gob", "");
    ModalScript script;
    // The typed name differs from the file in case and lacks the extension, so "DARK" has to gain
    // "GOB" and still match "dark.gob".
    script.ChooseFile(folder / "DARK");
    EXPECT_EQ(ChooseFileToOpen(nullptr, {.default_extension = "GOB"}), folder / "dark.gob");
}

// Folders of files that are small, middling and large, of many projects, and of a folder beside a text.
class ChooserFolders {
public:
    // The top folder holds three entries, "sizes", "mixed" and "projects"; "sizes" holds 4,
    // "projects" 30, and "mixed" 2, the folder "maps" and a text. The tests wait for these counts,
    // so a file added here changes the numbers there.
    ChooserFolders() {
        for (const char* name : {"sizes", "mixed/maps"}) std::filesystem::create_directories(folder_ / name);
        ReplaceFile(folder_ / "sizes" / "empty.txt", "");
        ReplaceFile(folder_ / "sizes" / "notes.txt", std::string(148, 'x'));
        ReplaceFile(folder_ / "sizes" / "level.lev", std::string(44'000, 'x'));
        ReplaceFile(folder_ / "sizes" / "textures.gob", std::string(1'600'000, 'x'));
        for (int project = 1; project <= 30; ++project)
            std::filesystem::create_directories(folder_ / "projects" / ("PROJECT" + std::to_string(project)));
        ReplaceFile(folder_ / "mixed" / "notes.txt", std::string(148, 'x'));
    }

    const Path& Location() const { return folder_.Location(); }
    Path operator/(const Path& name) const { return folder_ / name; }

private:
    TemporaryFolder folder_;
};

// The texts of the Size, Type and Date Modified columns that are cut, or that lie beyond the right edge of the list
// unless it may scroll sideways.
QStringList ClippedColumns(const QTreeView& files, bool scrolls_sideways = false) {
    QStringList texts;
    const QAbstractItemModel& model = *files.model();
    for (int row = 0; row < model.rowCount(files.rootIndex()); ++row) {
        // Column 0, the name, is left out because it may be cut when room is short.
        for (int column = 1; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column, files.rootIndex());
            // The right edge in the viewport's coordinates: a column that starts at 400 and is 120
            // wide ends at 520, and so lies partly outside a viewport of 500.
            const int right = files.columnViewportPosition(column) + files.columnWidth(column);
            // The size hint is the width that the whole text needs; in a narrower column it would
            // be drawn shortened.
            if (files.sizeHintForIndex(cell).width() > files.columnWidth(column) ||
                (!scrolls_sideways && right > files.viewport()->width()))
                texts.append(cell.data().toString());
        }
    }
    return texts;
}

// Waits for the chooser to list that many entries whole, then gives it time to go wrong, as a late scroll bar would.
void ExpectColumnsWhole(const QFileDialog& chooser, int entries) {
    const auto& files = Child<QTreeView>(chooser, "treeView");
    const auto whole = [&] {
        // The count comes first because a list that is still empty has no clipped columns either
        // and would pass at once.
        return files.model()->rowCount(files.rootIndex()) == entries && ClippedColumns(files).isEmpty() &&
               !files.horizontalScrollBar()->isVisible();
    };
    EXPECT_TRUE(QTest::qWaitFor(whole)) << ClippedColumns(files).join(", ").toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(whole()) << ClippedColumns(files).join(", ").toStdString();
    // The frame geometry includes the title bar and borders, so the whole window has to lie on the
    // screen, not just its contents.
    EXPECT_TRUE(chooser.screen()->availableGeometry().contains(chooser.frameGeometry()));
}

// Waits, as a person would, until the chooser has the keyboard and has listed its first folder.
void ListFolder(QFileDialog& chooser, int entries) {
    const auto& files = Child<QTreeView>(chooser, "treeView");
    // The ASSERT macros return from the function they stand in, which is why this one returns
    // nothing; its caller goes on after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.model()->rowCount(files.rootIndex()) == entries; }));
    QTest::qWait(200);
}

void EnterFolder(QFileDialog& chooser, const Path& folder) {
    auto& name = Child<QLineEdit>(chooser, "fileNameEdit");
    Type(name, FromPath(folder));
    // Return on the path of a folder makes the dialog go into that folder instead of closing with
    // it.
    QTest::keyClick(&name, Qt::Key_Return);
}

TEST(FileChoosers, OpenWideEnoughToShowTheirColumnsWhole) {
    const ChooserFolders folders;
    const auto type_folder = [&folders](QFileDialog& chooser) {
        ListFolder(chooser, 3);
        EnterFolder(chooser, folders / "sizes");
    };
    const auto browse_to_folder = [](QFileDialog& chooser) {
        ListFolder(chooser, 3);
        auto& files = Child<QTreeView>(chooser, "treeView");
        const QAbstractItemModel& model = *files.model();
        // The search begins at the first row of the folder on view. With no match value(0) gives
        // an invalid index, which the assertion below catches before it is clicked.
        const QModelIndex sizes = model.match(model.index(0, 0, files.rootIndex()), Qt::DisplayRole, "sizes").value(0);
        ASSERT_TRUE(sizes.isValid());
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualRect(sizes).center());
        QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, files.visualRect(sizes).center());
    };
    const auto show_all_files = [](QFileDialog& chooser) {
        // The first filter takes only *.gob, so "mixed" lists just its folder "maps", 1 entry. Key
        // Down moves on to All Files, which brings in notes.txt and makes 2.
        ListFolder(chooser, 1);
        auto& types = Child<QComboBox>(chooser, "fileTypeCombo");
        types.setFocus();
        QTest::keyClick(&types, Qt::Key_Down);
    };
    const struct {
        const char* listing;
        const char* start;
        QString filter;
        // Brings the open chooser from its start folder to the listing that is to be measured,
        // where it must find the given number of entries.
        std::function<void(QFileDialog&)> reach;
        int entries;
    } listings[] = {
        {"the folder it opens in", "sizes", "", [](QFileDialog&) {}, 4},
        {"a folder typed and Enter", "", "", type_folder, 4},
        {"a folder browsed to", "", "", browse_to_folder, 4},
        {"a folder that scrolls", "projects", "", [](QFileDialog&) {}, 30},
        {"another file type", "mixed", "GOB Files (*.gob)|*.gob|All Files (*.*)|*.*", show_all_files, 2},
    };
    for (const auto& listing : listings) {
        // Names the case in each failure message, since all the cases run through the same checks.
        SCOPED_TRACE(listing.listing);
        ModalScript script;
        script.Expect<QFileDialog>([&listing](QFileDialog& chooser) {
            listing.reach(chooser);
            ExpectColumnsWhole(chooser, listing.entries);
            static_cast<QDialog&>(chooser).reject();
        });
        // A rejected chooser must give no path.
        EXPECT_FALSE(
            ChooseFileToOpen(nullptr, {.filter = listing.filter, .start = folders.Location() / listing.start}));
    }
}

// The handle between two headers lies on their border.
void DragColumnBorder(QHeaderView& header, int column, int by) {
    // The last pixel of the section: one that starts at 200 and is 80 wide is gripped at 279. A
    // negative distance makes the column narrower.
    const QPoint border(header.sectionViewportPosition(column) + header.sectionSize(column) - 1, header.height() / 2);
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(header.viewport(), border + QPoint(by, 0));
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, border + QPoint(by, 0));
}

TEST(FileChoosers, KeepTheWidthsThatTheUserLeft) {
    const ChooserFolders folders;
    ModalScript script;
    script.Expect<QFileDialog>([&folders](QFileDialog& chooser) {
        ListFolder(chooser, 3);
        const int widened = chooser.width() + 100;
        chooser.resize(widened, chooser.height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.width() == widened; }));
        QHeaderView& header = *Child<QTreeView>(chooser, "treeView").header();
        // Reckoned before the drag, which changes the size that it is derived from.
        const int type = header.sectionSize(2) + 200;
        DragColumnBorder(header, 2, 200);
        // Dragging the border of the Size column left by its whole width takes it down to the
        // least width the header allows.
        DragColumnBorder(header, 1, -header.sectionSize(1));
        ASSERT_EQ(header.sectionSize(2), type);
        ASSERT_EQ(header.sectionSize(1), header.minimumSectionSize());

        EnterFolder(chooser, folders / "sizes");
        // The top folder has only folders in it, but "sizes" has files with sizes to show. The
        // Size column therefore has to grow again from its minimum, while the Type column and the
        // window keep what the user gave them.
        ExpectColumnsWhole(chooser, 4);
        EXPECT_EQ(header.sectionSize(2), type);
        EXPECT_GE(chooser.width(), widened);
        static_cast<QDialog&>(chooser).reject();
    });
    EXPECT_FALSE(ChooseFileToOpen(nullptr, {.start = folders.Location()}));
}

// The dialog grows to the width of the screen and no further. Then the name column gives way, and once it is down to a
// few letters, the list scrolls sideways.
TEST(FileChoosers, LetTheNameColumnGiveWayWhenTheScreenIsTooNarrow) {
    const ChooserFolders folders;
    // Eight average letters are the least width that the Name column may be left with. It depends
    // on the font, so it is worked out from the view each time.
    const auto letters = [](const QTreeView& files) { return 8 * files.fontMetrics().averageCharWidth(); };
    // The width of the Name column in the first chooser, kept for the checks in the two later
    // ones.
    int name = 0;
    ModalScript script;
    script.Expect<QFileDialog>([&](QFileDialog& chooser) {
        ListFolder(chooser, 3);
        const auto& files = Child<QTreeView>(chooser, "treeView");
        name = files.columnWidth(0);
        // Widens the Name column by a whole screen's width, so that the columns cannot all fit and
        // it has to give way on entering the next folder.
        DragColumnBorder(*files.header(), 0, chooser.screen()->availableGeometry().width());
        EnterFolder(chooser, folders / "sizes");
        ExpectColumnsWhole(chooser, 4);
        EXPECT_GE(files.columnWidth(0), letters(files));
        // The next choosers would open with that width.
        DragColumnBorder(*files.header(), 0, name - files.columnWidth(0));
        static_cast<QDialog&>(chooser).reject();
    });
    EXPECT_FALSE(ChooseFileToOpen(nullptr, {.start = folders.Location()}));

    const QFont font = QApplication::font();
    // Puts the font back however the test is left, so that later tests do not run with the large
    // one.
    const auto restore = qScopeGuard([&font] { QApplication::setFont(font); });
    QFont large = font;
    // Letters of a twenty-fourth of the screen's width, 80 pixels on a screen 1920 wide, make the
    // other columns too wide to fit.
    large.setPixelSize(QApplication::primaryScreen()->availableGeometry().width() / 24);
    QApplication::setFont(large);
    script.Expect<QFileDialog>([&](QFileDialog& chooser) {
        ListFolder(chooser, 4);
        const auto& files = Child<QTreeView>(chooser, "treeView");
        EXPECT_TRUE(files.horizontalScrollBar()->isVisible());
        EXPECT_TRUE(chooser.screen()->availableGeometry().contains(chooser.frameGeometry()));
        // With the sideways scroll bar a column beyond the right edge can still be reached, so
        // only texts cut by their own column count.
        EXPECT_THAT(ClippedColumns(files, true), testing::IsEmpty());
        // Eight letters of the large font may be wider than the column was to begin with, and then
        // its earlier width is enough.
        EXPECT_GE(files.columnWidth(0), std::min(letters(files), name));
        static_cast<QDialog&>(chooser).reject();
    });
    EXPECT_FALSE(ChooseFileToOpen(nullptr, {.start = folders / "sizes"}));

    // What the Name column gave way is its own again in the next chooser.
    QApplication::setFont(font);
    script.Expect<QFileDialog>([&](QFileDialog& chooser) {
        ListFolder(chooser, 4);
        EXPECT_EQ(Child<QTreeView>(chooser, "treeView").columnWidth(0), name);
        static_cast<QDialog&>(chooser).reject();
    });
    EXPECT_FALSE(ChooseFileToOpen(nullptr, {.start = folders / "sizes"}));
}

TEST(Help, FindsTopicsByStringAndNumber) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "walls.html", "<h1>Walls</h1>");
    ReplaceFile(folder / "index.html", "<h1>Contents</h1>");
    ReplaceFile(folder / "contexts.ini", "[Contexts]\n0x18006=walls\n");
    SetHelpFolder(folder.Location());
    QWidget owner;
    // The number goes through contexts.ini to "walls", and from there to walls.html.
    HelpViewer* viewer = ShowHelp(&owner, 0x18006);
    EXPECT_EQ(viewer->Topic(), "walls");
    Click(*viewer, "HelpContents");
    // The same viewer is asked again: the Contents button must change its page, not open another
    // viewer.
    EXPECT_EQ(viewer->Topic(), "index");
    EXPECT_THROW(ShowHelp(&owner, "absent"), Error);
}

TEST(Icons, AllRender) {
    for (const Path& file : ListFiles(SourceDataFolder() / "icons", "*.svg")) {
        // The stem drops the folder and ".svg", which leaves the name that Icon expects. A picture
        // that is on disk but not among the program's resources fails here too.
        const QImage picture = Icon(FromPath(file.stem())).pixmap(24).toImage();
        // The blank copy has the size and format of the picture, so the two are equal only when
        // nothing was drawn.
        QImage blank = picture;
        blank.fill(Qt::transparent);
        EXPECT_NE(picture, blank) << file;
    }
}

TEST(Programs, GetTheirArgumentsUntouchedOrSayThatTheyCannotStart) {
    const TemporaryFolder folder;
    // A shell would split this name at the blank, end the command at the semicolon and expand $c.
    // One file with exactly this name shows that it arrived as a single argument.
    StartProgram("touch", {"a b;$c"}, folder.Location());
    EXPECT_TRUE(QTest::qWaitFor([&] { return FindFile(folder / "a b;$c").has_value(); }));
    EXPECT_EQ(ErrorOf([&] { StartProgram("absent.exe", {}, folder.Location()); }), "Cannot start absent.exe");
    // The file made above is found in the folder, but it is not executable, so the failure comes
    // from the start and not from the search.
    EXPECT_THROW(StartProgram("a b;$c", {}, folder.Location()), Error);
}

TEST(Programs, ReportHowTheyEndedWithoutBeingWaitedFor) {
    const TemporaryFolder folder;
    const struct {
        std::string end;
        // In the last case the shell sends itself a signal, and a program ended by a signal has no
        // exit status to report.
        std::optional<int> status;
    } cases[] = {{"exit 2", 2}, {"exit 0", 0}, {"kill -SEGV $$", std::nullopt}};
    for (const auto& [end, expected] : cases) {
        // The script runs until a file "go" appears in its working folder, so the test decides
        // when it ends. It removes the file again, or the next round would end at once.
        ReplaceFile(folder / "late", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.02; done\nrm go\n" + end + "\n");
        std::filesystem::permissions(folder / "late", std::filesystem::perms::owner_all);
        int calls = 0;
        // None of the cases expects -1, so a status that was never set cannot pass for a reported
        // one.
        std::optional<int> status = -1;
        StartProgram("late", {}, folder.Location(), [&](std::optional<int> ended) {
            ++calls;
            status = ended;
        });
        QTest::qWait(100);
        // The program is still waiting for "go", so control is back here while it runs, and its
        // end must not have been reported yet.
        EXPECT_EQ(calls, 0);
        ReplaceFile(folder / "go", "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls != 0; })) << end;
        EXPECT_EQ(status, expected) << end;
        // Leaves time for a second call, which would be a mistake: each end is reported once.
        QTest::qWait(50);
        EXPECT_EQ(calls, 1) << end;
    }
    EXPECT_THROW(StartProgram("absent", {}, folder.Location(), [](std::optional<int>) {}), Error);
}

// What the desktop cannot open must still be seen: a text in a window of ours, anything else by its name.
TEST(OpenWithDesktop, ShowsATextItselfAndNamesOtherFilesThatTheDesktopCannotOpen) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "WORK.LOG", "first\r\n\xE9 second\r\n");
    ReplaceFile(folder / "picture.bmp", "BM");
    QWidget owner;
    ShowAndActivate(owner);
    // Looks for the window afresh at each call, because it appears only after the opener has
    // ended.
    const auto shown = [&] { return owner.findChild<TextFileWindow*>(); };
    {
        // The block ends this opener before the next one is made. Here the desktop takes the file,
        // so no text window may follow, even 200 milliseconds after the opener has left its
        // record.
        const DesktopOpener desktop(folder / "desktop", 0);
        OpenWithDesktop(&owner, folder / "WORK.LOG", "Caption");
        EXPECT_TRUE(QTest::qWaitFor([&] { return FindFile(desktop.Record()).has_value(); }));
        QTest::qWait(200);
        EXPECT_EQ(shown(), nullptr);
    }

    // This opener fails, so the text has to appear in a window of the owner's.
    const DesktopOpener desktop(folder / "no desktop", 3);
    OpenWithDesktop(&owner, folder / "WORK.LOG", "Caption");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() != nullptr && shown()->isVisible(); }));
    EXPECT_EQ(shown()->windowTitle(), FromPath(folder / "WORK.LOG"));
    const auto& text = Child<QPlainTextEdit>(*shown());
    EXPECT_TRUE(text.isReadOnly());
    // Byte E9 is read as Latin-1 and becomes U+00E9, each CR LF counts as one line break, and the
    // one at the end adds no empty line.
    EXPECT_EQ(text.toPlainText(), "first\n\u00E9 second");

    // The box comes up from the event loop after OpenWithDesktop has returned, so the test has to
    // wait until the handler has run.
    bool told = false;
    ModalScript script;
    script.Expect<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Caption");
        EXPECT_THAT(box.text().toStdString(), HasSubstr((folder / "picture.bmp").string()));
        told = true;
        box.accept();
    });
    OpenWithDesktop(&owner, folder / "picture.bmp", "Caption");
    EXPECT_TRUE(QTest::qWaitFor([&] { return told; }));
}

TEST(DesktopEntries, QuoteTheCommandAndKeepOtherAssociations) {
    CreateFolder(UserConfigFolder());
    // An association that the user already has, which must still be there unchanged at the end.
    ReplaceFile(UserConfigFolder() / "mimeapps.list", "[Default Applications]\ntext/plain=mine.desktop\n");
    InstallMenuEntry(
        {.id = "x", .name = "X", .command = {"/a b/$x%"}, .icon = "save", .mime_types = {"application/x-x"}});
    AssociateFileType({"application/x-x", "X file", "X"}, "x");
    // In a quoted Exec argument the dollar sign takes a backslash, which is itself doubled in the
    // file, and a percent sign is doubled because it begins a field code. So "/a b/$x%" becomes
    // "/a b/\\$x%%", and the single %f after it stands for the file to open.
    EXPECT_THAT(ReadTextFile(UserDataFolder() / "applications/x.desktop"), HasSubstr(R"(Exec="/a b/\\$x%%" %f)"));
    // The new association joins the existing section after the old line.
    EXPECT_EQ(ReadTextFile(UserConfigFolder() / "mimeapps.list"),
              "[Default Applications]\ntext/plain=mine.desktop\napplication/x-x=x.desktop\n");
}

}  // namespace
}  // namespace df
