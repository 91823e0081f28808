/*
 * Fills combo boxes and lists with names in case-blind order and keeps one of them chosen.
 * SetNames and Choose both rebuild the whole control through FillWith, whose result becomes the
 * selected entry.
 */
#include "skarn/inf/ui/name_controls.h"

#include <algorithm>

#include "common/desktop/qt_text.h"

namespace df::skarn {
namespace {

// Fills the control, and returns the index of the name; -1 for the empty one.
template <typename Control>
int FillWith(Control& control, const Lines& names, std::string_view name) {
    control.clear();
    control.addItems(FromLatin1(names));
    if (name.empty()) return -1;
    const auto found = std::ranges::find_if(names, [&](const std::string& each) { return EqualsNoCase(each, name); });
    if (found == names.end()) control.addItem(FromLatin1(name));
    // An added entry lands just behind the names, where found already points: with three names and
    // an unknown one, both give 3.
    return static_cast<int>(found - names.begin());
}

}  // namespace

Lines Sorted(Lines names) {
    std::ranges::sort(names, LessNoCase());
    return names;
}

NameCombo::NameCombo(bool editable) {
    setEditable(editable);
    setInsertPolicy(NoInsert);
    // Completion would make "door1" of a typed "door".
    if (editable) setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
}

void NameCombo::SetNames(Lines names) {
    names_ = Sorted(std::move(names));
    // Chosen returns a copy of the text before FillWith clears the control it came from.
    Choose(Chosen());
}

void NameCombo::Choose(std::string_view name) {
    // An empty name gives -1, which undoes the first entry that a combo box selects by itself when
    // filled.
    setCurrentIndex(FillWith(*this, names_, name));
}

std::string NameCombo::Chosen() const {
    return ToLatin1(currentText().trimmed());
}

NameList::NameList() {
    setFlow(TopToBottom);
    setWrapping(true);
    setResizeMode(Adjust);
}

void NameList::SetNames(Lines names) {
    names_ = Sorted(std::move(names));
    Choose(Chosen());
}

void NameList::Choose(std::string_view name) {
    setCurrentRow(FillWith(*this, names_, name));
}

std::string NameList::Chosen() const {
    return selectedItems().isEmpty() ? std::string() : ToLatin1(selectedItems().front()->text());
}

}  // namespace df::skarn
