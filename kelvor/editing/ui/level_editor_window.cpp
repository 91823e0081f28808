/*
 * Shows the header values of a level in text fields and writes them back when the dialog is
 * accepted. Each field keeps a reference to its value and stores its text there on the accepted
 * signal, so cancelling changes nothing. The level must outlive the dialog.
 */
#include "kelvor/editing/ui/level_editor_window.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include "common/desktop/controls.h"
#include "kelvor/editing/ui/measure_field.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

TLevelEditorWindow::TLevelEditorWindow(Level& level, QWidget* owner) : QDialog(owner) {
    setWindowTitle("Header Editor");
    auto* layout = new QVBoxLayout(this);
    const auto add_panel = [&](const QString& caption) {
        auto* panel = new QGroupBox(caption);
        layout->addWidget(panel);
        return new QFormLayout(panel);
    };

    QFormLayout* lev = add_panel("LEV File");
    lev->addRow("LEV", TextField("ED_LEV_VERSION", level.LEV_VERSION));
    lev->addRow("LEVELNAME", TextField("ED_LEV_LEVELNAME", level.LEV_LEVELNAME));
    lev->addRow("PALETTE", TextField("ED_LEV_PALETTE", level.LEV_PALETTE));
    lev->addRow("MUSIC", TextField("ED_LEV_MUSIC", level.LEV_MUSIC));
    auto* parallax = new QHBoxLayout;
    parallax->addWidget(ParallaxField("ED_LEV_PARALLAX1", level.LEV_PARALLAX1));
    parallax->addWidget(ParallaxField("ED_LEV_PARALLAX2", level.LEV_PARALLAX2));
    lev->addRow("PARALLAX", parallax);

    QFormLayout* objects = add_panel("O File");
    objects->addRow("O", TextField("ED_O_VERSION", level.O_VERSION));
    objects->addRow("LEVELNAME", TextField("ED_O_LEVELNAME", level.O_LEVELNAME));

    layout->addWidget(OkAndCancel(this, "BNOk", "BNCancel"));
    // Connected last, and Qt calls slots in the order of connection, so the values are in place
    // when Modified is set. OK sets it even with nothing edited.
    connect(this, &QDialog::accepted, this, [&level] { level.Modified = true; });
}

QLineEdit* TLevelEditorWindow::TextField(const QString& name, std::string& value) {
    auto* field = Named<QLineEdit>(name, FromLatin1(value));
    // The capture refers to the string in the level, not to the parameter, so it stays valid after
    // the return.
    connect(this, &QDialog::accepted, field, [field, &value] { value = ToLatin1(field->text()); });
    return field;
}

// A text that is no number leaves the value as it was.
QLineEdit* TLevelEditorWindow::ParallaxField(const QString& name, Real48& value) {
    auto* field = Named<QLineEdit>(name, FromLatin1(Fixed(value, 4, 9)));
    // A text of 512.5 is stored, while an empty one stores the old value again.
    connect(this, &QDialog::accepted, field, [field, &value] { value = MeasureIn(*field).value_or(value); });
    return field;
}

}  // namespace df::kelvor
