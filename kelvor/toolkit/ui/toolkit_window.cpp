/*
 * Main window of the toolkit: a tool bar over a notebook whose first page views files and whose
 * other pages are labs or empty places. The view page holds the selected file and the palette, and
 * a change of tab hands both on to the lab that is entered. The labs report new folders and files
 * back to the view page by signals. accepted_page_ is the last page that could really be opened,
 * which the notebook returns to and the help refers to.
 */
#include "kelvor/toolkit/ui/toolkit_window.h"

#include <QBoxLayout>
#include <QTabWidget>

#include "common/desktop/controls.h"
#include "kelvor/toolkit/picker/resource_shelf.h"
#include "kelvor/toolkit/ui/containers/container_window.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/dialogs/convert_window.h"
#include "kelvor/toolkit/ui/dialogs/palette_options.h"
#include "kelvor/toolkit/ui/labs/header_labs.h"
#include "kelvor/toolkit/ui/labs/split_labs.h"
#include "kelvor/toolkit/ui/view_page.h"

namespace df::kelvor {

TTktWindow::TTktWindow(Settings& settings, ToolkitState& state, const Path& directory, QWidget* owner)
    : ToolWindow("TOOLKIT", settings, {"KELVOR Toolkit", {0, 72, 629, 440}}, owner),
      palette_options_(new TTktPalette(this)),
      convert_window_(new TConvertWindow(state, *palette_options_, this)),
      view_page_(new ViewPage(settings, state, FindFolder(state.ToolkitFile.parent_path()).value_or(directory))),
      TabbedNotebook(Named<QTabWidget>("TabbedNotebook")),
      accepted_page_(view_page_) {
    // The first tab added becomes the current one and emits currentChanged. The handler is
    // connected afterwards, so it does not run while the pages are still being added.
    AddPages();
    connect(TabbedNotebook, &QTabWidget::currentChanged, this, Command(this, &TTktWindow::TabbedNotebookChange));
    connect(view_page_, &ViewPage::ConvertRequested, this, &TTktWindow::Convert);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewToolBar());
    layout->addWidget(TabbedNotebook, 1);
    layout->addLayout(NewStatusBar(this, "PanelText", "TimePanel"));
    TakeStoredPlacement();

    // The toolkit itself can do without them; the picker reports it when it cannot write there.
    std::error_code ignored;
    // With the error code argument a failure is returned instead of thrown, so the window opens
    // even where the folders cannot be made.
    for (const Path& cache : {GraphicsCache(settings), SoundCache(settings)}) create_directory(cache, ignored);
}

QLayout* TTktWindow::NewToolBar() {
    auto* bar = new QHBoxLayout;
    const auto add = [&](const QString& name, const QString& icon, const QString& hint, auto handler) {
        QToolButton* button = OnClick(NewToolButton(name, icon, hint), this, handler);
        bar->addWidget(button);
        return button;
    };
    add("SpeedButtonExit", "exit", "Exit|Exit Toolkit", &QDialog::accept);
    QToolButton* gob =
        add("SpeedButtonGobFM", "gob", "GOB File Manager|Show the GOB File Manager", [this] { ShowManager(kGobKind); });
    QToolButton* lfd =
        add("SpeedButtonLfdFM", "lfd", "LFD File Manager|Show the LFD File Manager", [this] { ShowManager(kLfdKind); });
    gob->setText("GOB");
    lfd->setText("LFD");
    for (QToolButton* button : {gob, lfd}) button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addStretch();
    add("SpeedButtonStat", "map_statistics", "Statistics|Show System Statistics",
        [this] { emit StatisticsRequested(this); });
    add("SpeedButtonHelp", "help", "Help|Show the help on this tab", &TTktWindow::SpeedButtonHelpClick);
    add("SpeedButtonAbout", "about", "About...|Show the About dialog box", [this] { emit AboutRequested(this); });
    return bar;
}

void TTktWindow::AddPages() {
    // A plain QWidget marks a tab without a lab. TabbedNotebookChange knows it by its being
    // neither a Lab nor the view page.
    const std::pair<const char*, QWidget*> pages[] = {
        {"View/Convert", view_page_},
        {"ANIM Lab", new AnimLab(*palette_options_)},
        {"BM Lab", new BmLab(*palette_options_)},
        {"CMP Lab", new QWidget},
        {"DELT Lab", new DeltLab},
        {"FILM Lab", new QWidget},
        {"FME Lab", new FmeLab},
        {"PAL/PLTT Lab", new QWidget},
        {"Sound Lab", new QWidget},
        {"WAX Lab", new QWidget},
    };
    TabbedNotebook->setUsesScrollButtons(false);
    for (const auto& [caption, page] : pages) {
        TabbedNotebook->addTab(page, caption);
        // Just the labs that split and group create folders and files the view page must learn of;
        // for the others the cast gives null.
        if (auto* lab = qobject_cast<SplitLab*>(page)) {
            connect(lab, &SplitLab::DirectoryCreated, view_page_, &ViewPage::RefreshDirectories);
            connect(lab, &SplitLab::FileCreated, view_page_, &ViewPage::SelectFile);
        }
    }
}

std::string_view TTktWindow::HelpTopic() const {
    const auto* lab = qobject_cast<const Lab*>(accepted_page_);
    return lab != nullptr ? lab->About().help_topic : "klvtkt_help_viewconvert";
}

void TTktWindow::TabbedNotebookChange() {
    QWidget* page = TabbedNotebook->currentWidget();
    if (page == accepted_page_) return;
    auto* lab = qobject_cast<Lab*>(page);
    if (lab == nullptr && page != view_page_) {
        // Going back emits currentChanged again, and that nested call ends at the comparison with
        // accepted_page_ above. From the BM Lab, a click on the CMP Lab thus returns to the BM
        // Lab, which is not entered anew, and then shows the message.
        TabbedNotebook->setCurrentWidget(accepted_page_);
        return SayNotImplemented(this);
    }
    accepted_page_ = page;
    palette_options_->SetPaletteFile(view_page_->ToolkitPalette());
    // When the selected file has another extension than the lab's, SelectedFile gives nothing and
    // the lab is entered without a file.
    if (lab != nullptr) lab->Enter(view_page_->SelectedFile(lab->About().extension));
}

void TTktWindow::ShowManager(const ContainerKind& kind) {
    // Lives on the stack for the length of the modal exec. Its request for the About box is passed
    // on as one of this window.
    ContainerWindow manager(kind, settings_, view_page_->Directory(), this);
    connect(&manager, &ToolWindow::AboutRequested, this, &ToolWindow::AboutRequested);
    manager.exec();
}

void TTktWindow::Convert() {
    // Handed over at each request, because the palette on the view page may have changed since the
    // last one.
    palette_options_->SetPaletteFile(view_page_->ToolkitPalette());
    convert_window_->exec();
}

}  // namespace df::kelvor
