/*
 * Turns the text of a field into a preset for a modal picker and the picker's choice back into
 * text. A text that cannot be preset is reported in a message box or, for a difficulty, shown as
 * no selection.
 */
#include "kelvor/editors/ui/field_pickers.h"

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/pickers/class_picker.h"
#include "kelvor/editors/ui/pickers/difficulty_picker.h"
#include "kelvor/editors/ui/pickers/flag_editor.h"

namespace df::kelvor {

QString EditFlagValue(QWidget* owner, const Settings& settings, const QString& text, const Path& list_file,
                      const QString& title) {
    const std::optional<std::int32_t> value = ParseInt(ToLatin1(text));
    if (!value || *value < 0) {
        // The optional tells the two failures apart: "x" has no value at all, while "-1" has one
        // that is below zero.
        MessageBoxes(owner).Warn("Flag Editor Error", value ? "Flag must be >= 0" : "Wrong value for Flag");
        return text;
    }
    TFlagEditor editor(owner, settings, title, ReadLines(DataFile(settings, list_file)), *value);
    // An accepted value is written in decimal, whatever notation the text had.
    return editor.exec() == QDialog::Accepted ? QString::number(editor.FlagPickValue()) : text;
}

QString PickObjectClass(QWidget* owner, const Settings& settings, const QString& text) {
    const ObjectClass* picked = ChooseObjectClass(owner, settings, text);
    return picked != nullptr ? FromLatin1(picked->name) : text;
}

const ObjectClass* ChooseObjectClass(QWidget* owner, const Settings& settings, const QString& text) {
    // The lookup is made in upper case, so "sprite" finds SPRITE.
    const ObjectClass* preset = FindObjectClass(ToUpper(ToLatin1(text)));
    if (preset == nullptr) {
        MessageBoxes(owner).Inform({}, "Wrong Object Class");
        return nullptr;
    }
    TOBClassWindow picker(owner, settings, *preset);
    // The pointer is used after the picker is gone, so PickedClass() has to refer to an object
    // that outlives it.
    return picker.exec() == QDialog::Accepted ? &picker.PickedClass() : nullptr;
}

QString PickDifficulty(QWidget* owner, const QString& text) {
    TDIFFEditor picker(owner, ParseInt(ToLatin1(text)));
    const std::optional<int> picked = picker.exec() == QDialog::Accepted ? picker.PickedDiff() : std::nullopt;
    return picked ? QString::number(*picked) : text;
}

}  // namespace df::kelvor
