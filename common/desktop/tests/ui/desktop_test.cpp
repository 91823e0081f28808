#include <gmock/gmock.h>

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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
    for (int i = 0; i < 2; ++i)
        script.Expect<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(MessageBoxes().Confirm("", "Delete?"));
    EXPECT_EQ(MessageBoxes().Ask("", "Save?"), Answer::kCancel);
}

TEST(MessageBoxes, WidenOnlyForACaptionWiderThanTheirText) {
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
    EXPECT_EQ(width("Caption", text), width("A longer caption than that", text));

    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    EXPECT_LE(width(std::string(400, 'W'), "Short."), screen);
}

TEST(FileChoosers, AddTheDefaultExtension) {
    const TemporaryFolder folder;
    ModalScript script;
    script.ChooseFile(folder / "new");
    EXPECT_EQ(ChooseFileToSave(nullptr, {.filter = "GOB (*.gob)|*.gob||", .default_extension = "GOB"}),
              folder / "new.GOB");
}

TEST(FileChoosers, FindATypedNameInAnyCase) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "dark.gob", "");
    ModalScript script;
    script.ChooseFile(folder / "DARK");
    EXPECT_EQ(ChooseFileToOpen(nullptr, {.default_extension = "GOB"}), folder / "dark.gob");
}

TEST(FileChoosers, OpenWideEnoughToShowTheirColumnsWhole) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "notes.txt", std::string(148, 'x'));
    ModalScript script;
    script.Expect<QFileDialog>([](QFileDialog& chooser) {
        const auto& files = Child<QTreeView>(chooser, "treeView");
        const auto clipped = [&files] {
            QStringList texts;
            const QModelIndex row = files.model()->index(0, 0, files.rootIndex());
            for (int column = 1; column < files.model()->columnCount(); ++column) {
                const QModelIndex cell = row.siblingAtColumn(column);
                const QRect area = files.visualRect(cell);
                if (!row.isValid() || files.sizeHintForIndex(cell).width() > area.width() ||
                    area.right() >= files.viewport()->width())
                    texts.append(cell.data().toString());
            }
            return texts;
        };
        EXPECT_TRUE(files.isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return clipped().isEmpty(); })) << clipped().join(", ").toStdString();
        EXPECT_TRUE(chooser.screen()->availableGeometry().contains(chooser.frameGeometry()));
        static_cast<QDialog&>(chooser).reject();
    });
    EXPECT_FALSE(ChooseFileToOpen(nullptr, {.start = folder.Location()}));
}

TEST(Help, FindsTopicsByStringAndNumber) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "walls.html", "<h1>Walls</h1>");
    ReplaceFile(folder / "index.html", "<h1>Contents</h1>");
    ReplaceFile(folder / "contexts.ini", "[Contexts]\n0x18006=walls\n");
    SetHelpFolder(folder.Location());
    QWidget owner;
    HelpViewer* viewer = ShowHelp(&owner, 0x18006);
    EXPECT_EQ(viewer->Topic(), "walls");
    Click(*viewer, "HelpContents");
    EXPECT_EQ(viewer->Topic(), "index");
    EXPECT_THROW(ShowHelp(&owner, "absent"), Error);
}

TEST(Icons, AllRender) {
    for (const Path& file : ListFiles(SourceDataFolder() / "icons", "*.svg")) {
        const QImage picture = Icon(FromPath(file.stem())).pixmap(24).toImage();
        QImage blank = picture;
        blank.fill(Qt::transparent);
        EXPECT_NE(picture, blank) << file;
    }
}

TEST(Programs, GetTheirArgumentsUntouchedOrSayThatTheyCannotStart) {
    const TemporaryFolder folder;
    StartProgram("touch", {"a b;$c"}, folder.Location());
    EXPECT_TRUE(QTest::qWaitFor([&] { return FindFile(folder / "a b;$c").has_value(); }));
    EXPECT_EQ(ErrorOf([&] { StartProgram("absent.exe", {}, folder.Location()); }), "Cannot start absent.exe");
    EXPECT_THROW(StartProgram("a b;$c", {}, folder.Location()), Error);
}

TEST(Programs, ReportHowTheyEndedWithoutBeingWaitedFor) {
    const TemporaryFolder folder;
    const struct {
        std::string end;
        std::optional<int> status;
    } cases[] = {{"exit 2", 2}, {"exit 0", 0}, {"kill -SEGV $$", std::nullopt}};
    for (const auto& [end, expected] : cases) {
        ReplaceFile(folder / "late", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.02; done\nrm go\n" + end + "\n");
        std::filesystem::permissions(folder / "late", std::filesystem::perms::owner_all);
        int calls = 0;
        std::optional<int> status = -1;
        StartProgram("late", {}, folder.Location(), [&](std::optional<int> ended) {
            ++calls;
            status = ended;
        });
        QTest::qWait(100);
        EXPECT_EQ(calls, 0);
        ReplaceFile(folder / "go", "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls != 0; })) << end;
        EXPECT_EQ(status, expected) << end;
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
    const auto shown = [&] { return owner.findChild<TextFileWindow*>(); };
    {
        const DesktopOpener desktop(folder / "desktop", 0);
        OpenWithDesktop(&owner, folder / "WORK.LOG", "Caption");
        EXPECT_TRUE(QTest::qWaitFor([&] { return FindFile(desktop.Record()).has_value(); }));
        QTest::qWait(200);
        EXPECT_EQ(shown(), nullptr);
    }

    const DesktopOpener desktop(folder / "no desktop", 3);
    OpenWithDesktop(&owner, folder / "WORK.LOG", "Caption");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown() != nullptr && shown()->isVisible(); }));
    EXPECT_EQ(shown()->windowTitle(), FromPath(folder / "WORK.LOG"));
    const auto& text = Child<QPlainTextEdit>(*shown());
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_EQ(text.toPlainText(), "first\n\u00E9 second");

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
    ReplaceFile(UserConfigFolder() / "mimeapps.list", "[Default Applications]\ntext/plain=mine.desktop\n");
    InstallMenuEntry(
        {.id = "x", .name = "X", .command = {"/a b/$x%"}, .icon = "save", .mime_types = {"application/x-x"}});
    AssociateFileType({"application/x-x", "X file", "X"}, "x");
    EXPECT_THAT(ReadTextFile(UserDataFolder() / "applications/x.desktop"), HasSubstr(R"(Exec="/a b/\\$x%%" %f)"));
    EXPECT_EQ(ReadTextFile(UserConfigFolder() / "mimeapps.list"),
              "[Default Applications]\ntext/plain=mine.desktop\napplication/x-x=x.desktop\n");
}

}  // namespace
}  // namespace df
