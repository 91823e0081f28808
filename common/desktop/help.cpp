/*
 * Shows HTML topics from one folder, whose path is kept as a property of the application object,
 * in a viewer window. A context number is looked up in contexts.ini to get a context string, the
 * string names a file, and the file goes to the viewer of the asking window, which is made on the
 * first request and reused for later ones. SetHelpFolder needs the QApplication to exist and has
 * to come before the first request.
 */
#include "common/desktop/help.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>

#include "common/base/error.h"
#include "common/base/ini_file.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

constexpr const char* kHelpFolderProperty = "helpFolder";
constexpr const char* kContentsTopic = "index";
constexpr const char* kTopicStyle =
    "h1 { color: #1f5f99; font-size: x-large; } h2 { color: #1f5f99; font-size: large; }"
    "th { background: #e4ebf2; text-align: left; } th, td { padding: 2px 8px; }";

}  // namespace

void SetHelpFolder(const Path& folder) {
    qApp->setProperty(kHelpFolderProperty, FromPath(folder));
}

Path HelpFolder() {
    return ToPath(qApp->property(kHelpFolderProperty).toString());
}

HelpViewer::HelpViewer(QWidget* owner) : QDialog(owner), browser_(Named<QTextBrowser>("HelpText", this)) {
    setWindowTitle(QApplication::applicationName() + " Help");
    browser_->document()->setDefaultStyleSheet(kTopicStyle);
    browser_->document()->setDocumentMargin(12);

    auto* buttons = new QHBoxLayout;
    const auto add_button = [&](const QString& name, const QString& text, auto handler) {
        auto* button = Named<QPushButton>(name, text, this);
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, Command(this, handler));
        buttons->addWidget(button);
        return button;
    };
    // The request is made for the viewer's parent, which leads back to this same viewer; made for
    // the viewer itself, it would open a second one below it.
    add_button("HelpContents", "&Contents", [this] { ShowHelp(parentWidget(), kContentsTopic); });
    QPushButton* back = add_button("HelpBack", "&Back", [this] { browser_->backward(); });
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    buttons->addStretch();
    add_button("HelpClose", "C&lose", [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(720, 600);
}

void HelpViewer::ShowTopic(const Path& file) {
    browser_->setSource(QUrl::fromLocalFile(FromPath(file)));
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

QString HelpViewer::Topic() const {
    return QFileInfo(browser_->source().path()).completeBaseName();
}

HelpViewer* ShowHelp(QWidget* owner, std::string_view context) {
    // The file is looked up first, so a missing topic throws before a window is made or the page
    // on view changes.
    const std::optional<Path> file = FindFile(HelpFolder() / (std::string(context) + ".html"));
    if (!file) throw Error("Cannot find the help topic " + std::string(context) + " in " + HelpFolder().string());

    QWidget* window = owner->window();
    auto* viewer = window->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (viewer == nullptr) {
        viewer = new HelpViewer(window);
        // The viewer is a window of its own, so it has to be hidden when the dialog it belongs to
        // ends.
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            QObject::connect(dialog, &QDialog::finished, viewer, &QWidget::hide);
        }
    }
    viewer->ShowTopic(*file);
    return viewer;
}

HelpViewer* ShowHelp(QWidget* owner, unsigned context_number) {
    const IniFile contexts = IniFile::Load(HelpFolder() / "contexts.ini");
    for (const std::string& key : contexts.Keys("Contexts")) {
        if (ParseInt(key) == static_cast<int>(context_number))
            return ShowHelp(owner, contexts.ReadString("Contexts", key));
    }
    // A number without an entry leads to the contents.
    return ShowHelp(owner, kContentsTopic);
}

}  // namespace df
