/*
 * Shows the user, in one modal dialog after another, each line that was replaced while INF text
 * was read or written, with the old and the new form in read-only fields. The dialogs only inform:
 * their result is not used, and closing one leads to the next.
 */
#include "kelvor/editors/ui/inf/inf_warning.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

TINFWarning::TINFWarning(QWidget* owner, const DubiousLine& line) : QDialog(owner) {
    setWindowTitle("INF Editor Warning");
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* texts = new QVBoxLayout;
    const auto add_line = [&](const QString& label, const QString& name, const std::string& text) {
        auto* field = Named<QLineEdit>(name, FromLatin1(text), this);
        field->setReadOnly(true);
        field->setFont(FixedFont());
        // Sets room for about 56 characters, whatever the size of the fixed font.
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 56);
        texts->addWidget(new QLabel(label, this));
        texts->addWidget(field);
    };
    add_line("Dubious construction :", "EDDubious", line.as_read);
    add_line("Replaced by :", "EDReplaced", line.replacement);

    auto* banner = new QLabel("Verify this construction before Saving !", this);
    banner->setAlignment(Qt::AlignCenter);
    banner->setStyleSheet("background: #d1453b; color: white; font-weight: bold; padding: 4px");
    texts->addWidget(banner);
    // Without a name for Cancel there is only the OK button.
    texts->addWidget(OkAndCancel(this, "OKBtn"));

    auto* sign = new QLabel("!", this);
    sign->setStyleSheet("color: #d1453b; font-size: 56pt; font-weight: bold");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(sign);
    layout->addLayout(texts);
}

void WarnOfDubiousLines(QWidget* owner, const std::vector<DubiousLine>& lines) {
    // Callers may be under a wait cursor, as when a file is parsed or saved, and the user has to
    // click here.
    const ScopedCursor arrow(Qt::ArrowCursor);
    for (const DubiousLine& line : lines) TINFWarning(owner, line).exec();
}

}  // namespace df::kelvor
