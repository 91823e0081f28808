/*
 * Builds one row of the query window and turns it into a search criterion. The constructor puts a
 * check box, an operator list and a value control that fits the field's kind into the next row of
 * the grid. Value reads that control as text whatever its type, and ToCriterion combines field,
 * operator and text, or gives nothing while the box is unticked. For captions that begin with a
 * plus sign, eventFilter catches double clicks on the value and reports them as
 * ValueDoubleClicked.
 */
#include "kelvor/editing/ui/query_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>

#include "common/desktop/qt_text.h"
#include "common/desktop/upper_case.h"
#include "kelvor/editors/object_data.h"
#include "kelvor/editors/ui/spin_boxes.h"

namespace df::kelvor {
namespace {

QWidget* SectorNameList(const QString& name, const Level& level) {
    auto* list = Named<QComboBox>(name);
    list->setEditable(true);
    // Otherwise Return would add the typed text to the list.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn the beginning that LIKE is given into a whole name.
    list->setCompleter(nullptr);
    list->addItems(FromLatin1(SortedSectorNames(level)));
    list->setCurrentIndex(-1);
    return list;
}

QWidget* ClassList(const QString& name) {
    auto* list = Named<QComboBox>(name);
    for (const ObjectClass& object_class : kObjectClasses) list->addItem(FromLatin1(object_class.name));
    list->setCurrentIndex(-1);
    return list;
}

QWidget* ResourceField(const QString& name) {
    auto* field = Named<QLineEdit>(name);
    field->setValidator(new UpperCase(field));
    return field;
}

QWidget* LayerField(const QString& name, const Workspace& workspace) {
    const Level& level = workspace.level;
    QSpinBox* layer = SpinBox(name, {level.LayerMin, level.LayerMax, workspace.edit.CurrentLayer}, nullptr);
    layer->setEnabled(level.LayerMin < level.LayerMax);
    return layer;
}

QWidget* ValueControl(FieldKind kind, const QString& name, const Workspace& workspace) {
    switch (kind) {
        case FieldKind::kSectorName: return SectorNameList(name, workspace.level);
        case FieldKind::kObjectClass: return ClassList(name);
        case FieldKind::kTexture:
        case FieldKind::kObjectData: return ResourceField(name);
        case FieldKind::kFlags: return Named<QLineEdit>(name, "0");
        case FieldKind::kAltitude: return Named<QLineEdit>(name);
        case FieldKind::kAmbient: return SpinBox(name, {0, 31}, nullptr);
        case FieldKind::kWallLight: return SpinBox(name, {-31, 31}, nullptr);
        case FieldKind::kDifficulty: return SpinBox(name, {-3, 3}, nullptr);
        case FieldKind::kLayer:
        case FieldKind::kObjectLayer: return LayerField(name, workspace);
        // A generator gets no value control, so its row ends after the operator list and Value
        // returns an empty text.
        case FieldKind::kGenerator: break;
    }
    return nullptr;
}

}  // namespace

QueryRow::QueryRow(const QueryField& field, const Workspace& workspace, const QString& prefix, QGridLayout* grid)
    : QObject(grid), field_(field) {
    // With the prefix CB_WL and the suffix _MidTexture the three controls are CB_WL_MidTexture,
    // CB_WLO_MidTexture and CB_WLV_MidTexture.
    const QString suffix = '_' + FromLatin1(field.name).remove(' ');
    switch_ = Named<QCheckBox>(prefix + suffix, FromLatin1(field.caption));
    operators_ = Named<QComboBox>(prefix + 'O' + suffix);
    // ToCriterion uses the list index in OperatorsOf again, so the entries must keep this order.
    for (const Operator op : OperatorsOf(field.kind)) operators_->addItem(FromLatin1(Caption(op)));
    value_ = ValueControl(field.kind, prefix + 'V' + suffix, workspace);

    const int row = grid->rowCount();
    grid->addWidget(switch_, row, 0);
    grid->addWidget(operators_, row, 1);
    if (value_ == nullptr) return;
    grid->addWidget(value_, row, 2);
    // In a spin box the clicks go to the edit field inside it.
    QWidget* inner = value_->findChild<QLineEdit*>();
    if (field.caption.starts_with('+')) (inner != nullptr ? inner : value_)->installEventFilter(this);
}

QString QueryRow::Value() const {
    if (const auto* spin = qobject_cast<QSpinBox*>(value_)) return QString::number(spin->value());
    if (const auto* list = qobject_cast<QComboBox*>(value_)) return list->currentText();
    if (const auto* edit = qobject_cast<QLineEdit*>(value_)) return edit->text();
    return {};
}

void QueryRow::SetValue(const QString& value) {
    // Text that is no number becomes 0, and QSpinBox limits the value to its range. A combo box is
    // left as it is.
    if (auto* spin = qobject_cast<QSpinBox*>(value_)) spin->setValue(value.toInt());
    if (auto* edit = qobject_cast<QLineEdit*>(value_)) edit->setText(value);
}

std::optional<Criterion> QueryRow::ToCriterion() const {
    if (!switch_->isChecked()) return std::nullopt;
    // The criterion holds the address of field_, not a copy, so it must not be used after field_
    // is gone.
    return Criterion{&field_, OperatorsOf(field_.kind)[operators_->currentIndex()], ToLatin1(Value())};
}

bool QueryRow::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    emit ValueDoubleClicked();
    // Keeps the event from the edit field, which would otherwise select a word.
    return true;
}

}  // namespace df::kelvor
