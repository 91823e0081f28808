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
        window = std::make_unique<ContainerWindow>(kind, settings, folder.Location());
        ShowAndActivate(*window);
    }

    void Browse(const Path& file) {
        dialogs.ChooseFile(file);
        Click(*window, "GOBBrowse");
    }

    // Whether the target took the list's selection.
    bool Drag(const QString& list, const QString& onto) {
        const auto& source = Child<QListWidget>(*window, list);
        const std::unique_ptr<QMimeData> data(source.model()->mimeData(source.selectionModel()->selectedIndexes()));
        QWidget* target = &Child(*window, onto);
        if (auto* area = qobject_cast<QListWidget*>(target)) target = area->viewport();
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop({5, 5}, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
        return true;
    }

    const GobItem items[4] = {{"SECBASE.O", AsBytes("objects")},
                              {"SECBASE.LEV", AsBytes("walls")},
                              {"SECBASE2.LEV", {}},
                              {"LEVEL.PAL", AsBytes("packed")}};
    const Path gob = Put("Dark.gob", WriteGob(items));
    TemporaryFolder program;
    Settings settings{.ProgramDir = program.Location()};
    ModalScript dialogs;
    std::unique_ptr<ContainerWindow> window;
};

TEST_F(Manager, OpensOnlyAGobAndOffersItAgainFromTheHistory) {
    settings.GOBHistory = {"other.gob", gob};
    Start(kGobKind);
    EXPECT_FALSE(Child(*window, "GOBAdd").isEnabled());
    dialogs.Expect<QFileDialog>([](QFileDialog& chooser) {
        QTest::keyClick(&Child(chooser, "History"), Qt::Key_End);
        static_cast<QDialog&>(chooser).accept();
    });
    Click(*window, "GOBBrowse");
    EXPECT_THAT(settings.GOBHistory, ElementsAre(gob, "other.gob"));

    dialogs.ChooseFile(Put("fake.gob", "not a container"));
    dialogs.Answer("File is not a GOB file");
    Click(*window, "GOBBrowse");
    EXPECT_EQ(TextOf(*window, "PanelGOBName"), "Dark.gob");
    EXPECT_EQ(TextOf(*window, "PanelGOBEntries"), "4");
    EXPECT_THAT(Items(*window, "GOBDirList"), ElementsAre("LEVEL.PAL", "SECBASE.LEV", "SECBASE.O", "SECBASE2.LEV"));

    dialogs.Expect<QDialog>([](QDialog& details) {
        EXPECT_EQ(TextOf(details, "PanelSize"), "Size:114 bytes");
        Click(details, "SpeedButton1");
        Click(details, "SpeedButtonExit");
    });
    Click(*window, "GOBInfo");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("SECBASE.O              8           7\nSECBASE.LEV"));

    Click(*window, "SpeedButtonExit");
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
    ChooseFromMenu(*window, "GOBPopupMenu", "Invert Selection");
    Click(*window, "GOBRemove");
    EXPECT_THAT(ContainerNames(kGobKind, gob), ElementsAre("SECBASE.O", "SECBASE.LEV", "LEVEL.PAL"));
    EXPECT_EQ(TextOf(*window, "PanelGOBEntries"), "3");
}

TEST_F(Manager, OpensAddsAndExtractsByDragging) {
    Start(kGobKind);
    ClickItem(*window, "FileListBox1", "menu.plt");
    EXPECT_FALSE(Drag("FileListBox1", "GOBDirList"));
    EXPECT_FALSE(Drag("FileListBox1", "PanelGOBName"));
    ClickItem(*window, "FileListBox1", "Dark.gob");
    EXPECT_TRUE(Drag("FileListBox1", "PanelGOBName"));
    EXPECT_TRUE(settings.GOBHistory.empty());

    ClickItem(*window, "FileListBox1", "menu.plt");
    ClickItem(*window, "FileListBox1", "LEVEL.PAL", Qt::ControlModifier);
    dialogs.Answer("Replace LEVEL.PAL", QMessageBox::No);
    EXPECT_TRUE(Drag("FileListBox1", "GOBDirList"));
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
            QTest::keyClick(&name, Qt::Key_Return);
            if (!chooser.isVisible()) return ADD_FAILURE() << "the mask was taken as a name";
            Type(name, "new\r");
        });
        Click(*window, button);
        EXPECT_TRUE(FindFile(folder / ToPath(QString(mask).replace('*', "new"))));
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
    const auto& label = Child<PathPanel>(*window, "DirLabel");
    const QString shown = label.ShownText();
    EXPECT_TRUE(shown.startsWith(QChar(0x2026)) && shown.endsWith("/SAMPLE")) << shown.toStdString();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
    EXPECT_EQ(label.toolTip(), FromPath(deep));

    Type(*window, "FileNameEdit", "/\r");
    EXPECT_EQ(label.ShownText(), "/");
}

TEST_F(Manager, AsksBeforeItCreatesOverAFileOfAnotherSpelling) {
    Start(kGobKind);
    dialogs.ChooseFile(folder / "dark.GOB");
    dialogs.Answer("Overwrite " + FromPath(gob), QMessageBox::No);
    Click(*window, "GOBCreate");
    EXPECT_EQ(ReadFile(gob), WriteGob(items));
}

TEST_F(Manager, FollowsATypedPathAndTheDirectoryList) {
    Put("art/a.bm", "");
    Put("art/b.fme", "");
    Start(kGobKind);
    Type(*window, "FileNameEdit", "ART\\*.BM\r");
    EXPECT_THAT(Items(*window, "FileListBox1"), ElementsAre("a.bm"));
    EXPECT_EQ(TextOf(*window, "DirLabel"), FromPath(folder / "art"));

    QWidget& directories = Child(*window, "DirectoryListBox1");
    QTest::keyClick(&directories, Qt::Key_Up);
    QTest::keyClick(&directories, Qt::Key_Return);
    QTest::keyClick(&Child(*window, "FilterComboBox1"), Qt::Key_Down);
    EXPECT_THAT(Items(*window, "FileListBox1"), ElementsAre("Dark.gob"));
}

}  // namespace
}  // namespace df::kelvor
