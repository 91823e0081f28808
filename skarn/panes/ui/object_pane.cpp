/*
 * Shows one selected object and turns the edits back into a stored object, working on a copy,
 * draft_. The base class drives it: LoadDraft copies the object, OnRefreshed fills the controls
 * that are not plain fields, and on an apply ReadRest reads them before StoreDraft writes the copy
 * back. The class decides the file extension, the file decides the number of logic variants, and a
 * chosen variant or catalogue entry fills the sequence box. Such choices only mark the pane as
 * pending.
 */
#include "skarn/panes/ui/object_pane.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/memo_lines.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/ui/fields.h"
#include "skarn/panes/default_logics.h"
#include "skarn/panes/ui/select_object_dlg.h"
#include "skarn/perspective/ui/gl_preview_widget.h"
#include "skarn/resources/ui/select_texture_dlg.h"

namespace df::skarn {
namespace {

constexpr int kSequenceLines = 11;

// Keeps the order of the table, so that an index in the list is also the row in the table.
template <typename Table>
Lines NamesOf(const Table& table) {
    Lines names;
    for (const auto& row : table) names.emplace_back(row.name);
    return names;
}

// Without the signal that a choice by the user gives.
void ShowChoice(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

}  // namespace

CObjectPane::CObjectPane(CSkarnDoc& document, QWidget* parent) : PropertiesPane(document, "Object", parent) {
    class_ = AddCombo({0, "m_strClass", "Class:"}, NamesOf(kObjectClasses));
    connect(class_, &QComboBox::currentIndexChanged, this, Command(this, &CObjectPane::OnSelChangeClass));

    const auto name = [this] { return ToLower(draft_.m_strData); };
    const auto read_name = [this](QLineEdit* field) {
        draft_.m_strData = ReadName(field);
        // An empty name will do only for a class without an extension. The extension comes from
        // the list, since the draft still has the stored class when the fields are read.
        if (draft_.m_strData.empty() && !Extension().empty()) Refuse(field, "Please enter the name of a file.");
    };
    name_ = AddField({1, "m_strName", "Name:"}, name, read_name, [this] { OnName(); });
    OnFocus(name_, [this] { OnSetFocusName(); });

    AddReal({2, "m_dX", "Xoffset:"}, draft_.m_dX);
    // A typed 2 is stored as -2.
    AddReal({3, "m_dY", "YOffset:"}, draft_.m_dY, Sign::kOpposite);
    AddReal({4, "m_dZ", "ZOffset:"}, draft_.m_dZ);
    AddReal({5, "m_dYaw", "Yaw:"}, draft_.m_dYaw);
    AddReal({6, "m_dPitch", "Pitch:"}, draft_.m_dPitch);
    AddReal({7, "m_dRoll", "Roll:"}, draft_.m_dRoll);

    difficulty_ = AddCombo({8, "m_nDifficulty", "Difficulty:"}, NamesOf(kDifficulties));
    // AddRow has set a minimum width for file names, so this must follow it.
    difficulty_->setMinimumWidth(difficulty_->sizeHint().width());
    connect(difficulty_, &QComboBox::currentIndexChanged, this, [this] { m_bPending = true; });

    AddSequenceControls(9);
    // Has to come last: it sets the tab order from the finished rows and refreshes the pane for
    // the first time, which uses the controls made above. Here the call reaches the overrides of
    // this class, as it could not from the base constructor.
    OnInitDialog(new GLPreviewWidget(m_pDoc.m_pProject, m_pDoc.App(), this));
}

QComboBox* CObjectPane::AddCombo(const Place& place, const Lines& items) {
    auto* combo = new QComboBox;
    combo->addItems(FromLatin1(items));
    // Filling the list selects its first item, which would pass for the class or difficulty of an
    // object.
    combo->setCurrentIndex(-1);
    // Leaves out the wheel, which by default gives a combo box the focus.
    combo->setFocusPolicy(Qt::StrongFocus);
    AddRow(place, combo);
    return combo;
}

void CObjectPane::AddSequenceControls(int first_row) {
    m_cbSequence = AddCombo({first_row, "m_cbSequence", "Sequence:"}, {});
    // activated comes only from the user, so refilling the list does not replace the sequence. It
    // also comes when the same variant is chosen again, which restores its logic.
    connect(m_cbSequence, &QComboBox::activated, this, Command(this, &CObjectPane::OnSelChangeSequence));

    auto* buttons = new QWidget;
    auto* side_by_side = new QHBoxLayout(buttons);
    side_by_side->setContentsMargins(0, 2, 0, 2);
    side_by_side->setSpacing(2);
    side_by_side->addWidget(MakeButton("object", "&Object", [this] { OnObject(); }));
    side_by_side->addWidget(MakeButton("logic", "&Logic", [this] { OnLogic(); }));
    side_by_side->addWidget(MakeButton("generator", "&Generator", [this] { OnGenerator(); }));
    AddWideRow(first_row + 1, buttons);

    m_editSequence = Named<QPlainTextEdit>("m_editSequence");
    m_editSequence->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editSequence->setTabChangesFocus(true);
    m_editSequence->setTabStopDistance(fontMetrics().horizontalAdvance("num_terminate: "));
    m_editSequence->setFixedHeight(kSequenceLines * fontMetrics().lineSpacing());
    connect(m_editSequence, &QPlainTextEdit::textChanged, this, [this] { m_bPending = true; });
    // AddWideRow does not watch its control, as AddRow does.
    Watch(m_editSequence);
    AddWideRow(first_row + 2, m_editSequence);
}

std::optional<QString> CObjectPane::LoadDraft() {
    const Selection& selection = m_pDoc.GetSelection();
    // Several selected objects count as none, and the pane goes idle.
    if (selection.size() != 1) return std::nullopt;
    const CDataObjectItem* object = ItemAt(m_pDoc.Objects().m_pObjects, selection.front().m_nObject);
    if (object == nullptr) return std::nullopt;
    draft_ = *object;
    return QString("Object %1").arg(object->m_nNumber);
}

void CObjectPane::OnRefreshed() {
    if (!HasItem()) {
        name_->clear();
        m_pPreview->Clear();
        return;
    }
    // A signal from here would run OnSelChangeClass, which overwrites the name and marks the pane
    // as changed.
    ShowChoice(class_, FindObjectClass(draft_.m_strClass));
    ShowChoice(difficulty_, FindDifficulty(draft_.m_nDifficulty));
    {
        // Keeps the refresh from setting m_bPending. Setting the text also clears the modified
        // mark, which ReadRest relies on.
        const QSignalBlocker quiet(m_editSequence);
        m_editSequence->setPlainText(FromLatin1(SequenceText(draft_.m_pSeq)));
    }
    // Comes after the name and the sequence are shown, because both decide how many variants there
    // are.
    FillSequenceCombo(0);
    FollowResource();
}

// A stored class or difficulty that has no item leaves its list without a choice, and stays.
void CObjectPane::ReadRest() {
    if (const auto* chosen = ItemAt(kObjectClasses, class_->currentIndex())) draft_.m_strClass = chosen->name;
    if (const auto* chosen = ItemAt(kDifficulties, difficulty_->currentIndex())) draft_.m_nDifficulty = chosen->value;
    // A sequence nobody edited is not parsed, so its stored lines stay exactly as they are.
    if (!m_editSequence->document()->isModified()) return;
    try {
        draft_.m_pSeq = ParseSequence(MemoLines(*m_editSequence));
    } catch (const Error&) {
        // ParseSequence knows no control, so the keyboard is sent to the faulty text here. The
        // error goes on, and nothing is stored.
        m_editSequence->setFocus();
        throw;
    }
}

void CObjectPane::StoreDraft() {
    // The selection has exactly one entry here, because the base class stores only after LoadDraft
    // succeeded.
    StoreObject(m_pDoc.Objects(), m_pDoc.GetSelection().front().m_nObject, draft_);
}

void CObjectPane::OnPicked(const PickRequest& answer) {
    SetFile(answer.name);
    SetDefaultLogic(answer.name, 0);
}

void CObjectPane::OnSelChangeClass() {
    // A class without an extension gets its own name as the name, as with SAFE. Another class
    // starts empty, and an apply is refused until a file is entered.
    Enter(name_, Extension().empty() ? ToUpper(ToLatin1(class_->currentText())) : "");
    FollowResource();
}

void CObjectPane::OnSelChangeSequence() {
    // The list has a single item while the text is a generator, and choosing it must not bring the
    // default logic of the file.
    if (IsGenerator()) return OnGenerator();
    SetDefaultLogic(NameIn(name_), m_cbSequence->currentIndex());
}

void CObjectPane::OnName() {
    Pick({PickSlot::kObjectFile, Extension(), NameIn(name_)});
}

void CObjectPane::OnObject() {
    if (const std::optional<std::string> file = AskCatalog("Select Object")) {
        // The file goes first, since the variants are counted by the name in the field.
        SetFile(*file);
        SetDefaultLogic(*file, m_cbSequence->currentIndex());
        FollowResource();
    }
}

void CObjectPane::OnLogic() {
    // The class and the file stay, so one object can have the logic of another.
    if (const std::optional<std::string> file = AskCatalog("Select Logic")) SetDefaultLogic(*file, 0);
}

void CObjectPane::OnGenerator() {
    EnterSequence(GeneratorLogic());
}

void CObjectPane::OnSetFocusName() {
    m_pPreview->Load(Extension(), NameIn(name_));
}

std::string_view CObjectPane::Extension() const {
    const ObjectClass* chosen = ItemAt(kObjectClasses, class_->currentIndex());
    return chosen != nullptr ? chosen->extension : "";
}

std::optional<std::string> CObjectPane::AskCatalog(const QString& title) {
    CSelectObjectDlg dialog(title, this);
    // The name goes in as the proposal and comes out as the choice.
    dialog.m_strName = ToLower(NameIn(name_));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_strName;
}

void CObjectPane::SetFile(std::string_view file) {
    // Quietly, as OnSelChangeClass would empty the name or replace it.
    ShowChoice(class_, ObjectClassOfFile(file));
    Enter(name_, file);
}

// Each click and each apply refreshes the pane, and should not play the same sound once more.
void CObjectPane::FollowResource() {
    const CResourcePreview& shown = m_pPreview->Preview();
    // Only a sound that is already shown under this name is left alone. Anything else is loaded
    // again.
    if (!shown.m_pWav || !EqualsNoCase(shown.m_strName, NameIn(name_))) OnSetFocusName();
    if (CSelectTextureDlg::Of(m_pDoc) != nullptr) OnName();
}

void CObjectPane::SetDefaultLogic(std::string_view file, int variant) {
    EnterSequence(DefaultLogic(file, variant));
}

void CObjectPane::EnterSequence(const Sequence& sequence) {
    m_editSequence->setPlainText(FromLatin1(SequenceText(sequence)));
    // Setting the text has cleared this mark, and without it ReadRest would ignore the new
    // sequence.
    m_editSequence->document()->setModified(true);
    m_bPending = true;
    // Only now, because the count of variants depends on the new text.
    FillSequenceCombo(m_cbSequence->currentIndex());
}

bool CObjectPane::IsGenerator() const {
    // Looks for the word anywhere in the text, in either case, so unfinished or faulty lines count
    // too.
    return m_editSequence->toPlainText().contains("generator", Qt::CaseInsensitive);
}

void CObjectPane::FillSequenceCombo(int variant) {
    const int variants = IsGenerator() ? 1 : CountLogicVariants(NameIn(name_));
    m_cbSequence->clear();
    for (int number = 1; number <= variants; ++number) m_cbSequence->addItem(QString::number(number));
    // Items are numbered from 1 but variants from 0: with nine variants, 8 selects item 9, while 9
    // or -1 falls back to the first.
    m_cbSequence->setCurrentIndex(variant >= 0 && variant < variants ? variant : 0);
}

}  // namespace df::skarn
