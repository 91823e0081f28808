/*
 * Lists the directory of one container as fixed-pitch text in a dialog, together with its path,
 * its size and the time of its last change. The constructor does all the work: it fetches the
 * lines first, then stacks tool bar, facts, headings, memo and status bar. Nothing is read again
 * later, so the window keeps showing the container as it was when opened.
 */
#include "kelvor/toolkit/ui/containers/directory_window.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {
namespace {

QLayout* NewFileFacts(const Path& container) {
    const QFileInfo file(FromPath(container));
    const QDateTime changed = file.lastModified();
    QLabel* size = NewPanel("PanelSize");
    size->setText(QString("Size:%1 bytes").arg(file.size()));
    QLabel* date = NewPanel("PanelDate");
    date->setText("Timestamp: " + QLocale().toString(changed.date(), QLocale::ShortFormat) + "  " +
                  changed.time().toString("hh:mm:ss"));

    auto* row = new QHBoxLayout;
    row->addWidget(size, 1);
    row->addWidget(date, 2);
    return row;
}

}  // namespace

DirectoryWindow::DirectoryWindow(const ContainerKind& kind, const Path& container, QWidget* owner) : QDialog(owner) {
    // Done before any widget is made, so a container that cannot be listed leaves nothing half
    // built behind the exception.
    const QString lines = FromLatin1(ContainerDetails(kind, container)).join('\n');
    const QString name = FromLatin1(kind.name);
    setWindowTitle(name + " Directory details");

    QPlainTextEdit* memo = NewMemo(name + "DIRContents");
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(lines);
    // Columns are lined up by counting characters, which works because the memo's font is fixed in
    // pitch: 19 for the name, 7 for "Index  " and 12 for the length, 38 in all.
    auto* headings =
        new QLabel(QString(" Name").leftJustified(19) + "Index  " + QString("Length  ").rightJustified(12));
    headings->setFont(bold);
    // Starts the headings where the memo's text starts, past its frame and its document margin.
    headings->setIndent(memo->frameWidth() + qRound(memo->document()->documentMargin()));

    QLabel* path = NewPathPanel("Panel" + name + "Name", FromPath(container));
    path->setText(FromPath(container));
    auto* bar = new QHBoxLayout;
    bar->addWidget(OnClick(NewToolButton("SpeedButtonExit", "exit", "Exit"), this, &QDialog::accept));
    // The command holds its own copy of the text, since the local is gone by the time of the
    // click.
    bar->addWidget(OnClick(NewToolButton("SpeedButton1", "copy", "Copy | Copy " + name + " Directory to Clipboard"),
                           this, [lines] { QGuiApplication::clipboard()->setText(lines); }));
    bar->addWidget(path, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(NewFileFacts(container));
    layout->addWidget(headings);
    layout->addWidget(memo, 1);
    layout->addLayout(NewStatusBar(this, "SP_Text", "SP_Time"));
    // At least 440 and at most 720 each way: a hint of 300 by 900 becomes 440 by 720.
    resize(sizeHint().expandedTo({440, 440}).boundedTo({720, 720}));
}

}  // namespace df::kelvor
