/*
 * Builds a read-only viewer for one text file and puts it on screen. The constructor reads the
 * whole file before ShowTextFile shows the window, so a failed read throws with nothing displayed.
 */
#include "common/desktop/text_file_window.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScreen>

#include "common/base/files.h"
#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

constexpr int kColumns = 100;
constexpr int kRows = 40;

}  // namespace

TextFileWindow::TextFileWindow(QWidget* owner, const Path& file) : QDialog(owner) {
    setObjectName("TextFileWindow");
    setWindowTitle(FromPath(file));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Closing deletes the object, so the pointer that ShowTextFile returns must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* text = Named<QPlainTextEdit>("Text", this);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(FixedFont());
    // Latin-1 gives every byte a character, so no byte is rejected in decoding.
    text->setPlainText(FromLatin1(ReadLines(file)).join('\n'));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);

    const QFontMetrics metrics(text->font());
    const QSize wanted(kColumns * metrics.averageCharWidth(), kRows * metrics.lineSpacing());
    // Each side is capped separately at nine tenths of the usable screen.
    resize(wanted.boundedTo(screen()->availableSize() * 9 / 10));
}

TextFileWindow* ShowTextFile(QWidget* owner, const Path& file) {
    auto* window = new TextFileWindow(owner, file);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace df
