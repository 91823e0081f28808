/*
 * Runs the picker as a chain of refreshes: the class on view gives the categories, the category
 * gives the names, and the current name is loaded into the preview, whose state then sets the
 * sprite boxes and the buttons. A change of class, category or name enters the chain at its own
 * step and runs down to OnSelChangeList. Refill and Select block the signals of what they change,
 * so the next step has to be called outright. m_strExt and m_strName follow what is on view, while
 * slot_extension_ keeps the kind that the requesting field takes and decides about Ok.
 */
#include "skarn/resources/ui/select_texture_dlg.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/perspective/ui/gl_preview_widget.h"
#include "skarn/resources/picker_lists.h"

namespace df::skarn {
namespace {

struct ResourceClass {
    const char* title;
    std::string_view extension;
};

// The position in this table is also the index in m_classCombo, which MakeChoices fills in the
// same order. ClassOf and OnSelChangeClass translate between index and extension.
constexpr ResourceClass kClasses[] = {{"Sprites", kSpriteExt},
                                      {"Textures", kTextureExt},
                                      {"Frames", kFrameExt},
                                      {"3DOs", k3doExt},
                                      {"Sounds", kSoundExt}};

// -1 when the extension is that of none.
int ClassOf(std::string_view extension) {
    for (int index = 0; index < CountOf(kClasses); ++index) {
        if (kClasses[index].extension == extension) return index;
    }
    // As a combo index, -1 leaves nothing selected in m_classCombo.
    return -1;
}

// Without the signal that a choice by the user gives.
void Refill(QComboBox* combo, const Lines& items, int current) {
    // clear and addItems change the current index themselves. Unblocked, a refill of
    // m_sceneryCombo would run OnSelChangeScenery, which sets the frame to 0, reloads and comes
    // back here.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(FromLatin1(items));
    combo->setCurrentIndex(current);
}

Lines Numbered(int count, std::string (*name_of)(int)) {
    Lines names;
    for (int index = 0; index < count; ++index) names.push_back(name_of(index));
    return names;
}

void Select(QListWidget* list, std::string_view name, Qt::MatchFlag match) {
    // Neither of the match flags in use asks for case, so an upper-case name finds a lower-case
    // item. Without a match the current row stays as it was.
    const QList<QListWidgetItem*> found = list->findItems(FromLatin1(name), match);
    const QSignalBlocker quiet(list);
    if (!found.isEmpty()) list->setCurrentItem(found.front());
}

}  // namespace

CSelectTextureDlg::CSelectTextureDlg(CSkarnDoc& document, const PickRequest& request, QWidget* owner)
    : ToolWindow("Select Texture", "select_texture", document.App().m_nTextureLeft, document.App().m_nTextureTop,
                 owner),
      m_pDoc(document) {
    // A document has one picker at a time: the old window must go before the pointer to it is
    // overwritten. Deleting null does nothing.
    delete m_pDoc.m_pTexturePicker;
    m_pDoc.m_pTexturePicker = this;

    m_list = Named<QListWidget>("m_list", this);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setGridSize({fontMetrics().horizontalAdvance("commando.wax    "), fontMetrics().height() + 2});
    // Room for at least three columns of the grid, with the frame on both sides.
    m_list->setMinimumWidth(3 * m_list->gridSize().width() + 2 * m_list->frameWidth());
    connect(m_list, &QListWidget::currentRowChanged, this, Command(this, &CSelectTextureDlg::OnSelChangeList));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(MakeChoices(), 1, 0);
    m_pPreview = Named<GLPreviewWidget>("m_pPreview", m_pDoc.m_pProject, m_pDoc.App(), this);
    m_pPreview->setMinimumSize(258, 258);
    layout->addWidget(m_pPreview, 0, 1);
    layout->addLayout(MakePreviewButtons(), 1, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);

    // Comes after all controls are made, since the refresh reads m_strExt and touches the list,
    // the preview, the combos, save_ and ok_.
    TakeRequest(request);
    FillCategories();
    OnSelChangeCategory();
    m_list->setFocus();
}

CSelectTextureDlg* CSelectTextureDlg::Of(const CSkarnDoc& document) {
    // A closed picker lingers until the event loop deletes it.
    auto* picker = qobject_cast<CSelectTextureDlg*>(document.m_pTexturePicker);
    // A picker that is built but not yet shown is not found either.
    return picker != nullptr && picker->isVisible() ? picker : nullptr;
}

QLayout* CSelectTextureDlg::MakeChoices() {
    struct Choice {
        // Refers to the member pointer itself, so that the loop below can store the new box in it.
        QComboBox*& combo;
        const char* name;
        const char* label;
        void (CSelectTextureDlg::*handler)();
        QStringList items;
    };
    QStringList classes;
    for (const ResourceClass& resource_class : kClasses) classes << resource_class.title;
    // The position in this list is the number that OnSelChangeZoom hands to SetZoom, so the order
    // matters.
    const QStringList zooms = {"Auto Sizing", "500 %", "400 %", "300 %", "200 %", "100 %", "50 %"};
    const Choice choices[] = {
        {m_classCombo, "m_classCombo", "Class:", &CSelectTextureDlg::OnSelChangeClass, classes},
        {m_categoryCombo, "m_categoryCombo", "Selection:", &CSelectTextureDlg::OnSelChangeCategory},
        {m_zoomCombo, "m_zoomCombo", "Zoom:", &CSelectTextureDlg::OnSelChangeZoom, zooms},
        {m_sceneryCombo, "m_sceneryCombo", "Scenery:", &CSelectTextureDlg::OnSelChangeScenery},
        {m_angleCombo, "m_angleCombo", "Angle:", &CSelectTextureDlg::OnSelChangeAngle},
    };

    auto* form = new QFormLayout;
    for (const Choice& choice : choices) {
        choice.combo = Named<QComboBox>(choice.name, this);
        // Must come before the connection: the first item added to an empty box changes its index,
        // and the handler would then use m_pPreview, which is still null while the constructor
        // runs MakeChoices.
        choice.combo->addItems(choice.items);
        connect(choice.combo, &QComboBox::currentIndexChanged, this, Command(this, choice.handler));
        form->addRow(choice.label, choice.combo);
    }
    return form;
}

QLayout* CSelectTextureDlg::MakePreviewButtons() {
    auto* row = new QHBoxLayout;
    const auto add = [&](const char* name, const char* text, void (CSelectTextureDlg::*handler)()) {
        auto* button = Named<QPushButton>(name, text, this);
        // In a dialog, an auto-default button with the focus takes the Enter key.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, Command(this, handler));
        row->addWidget(button);
        return button;
    };
    prev_ = add("prev", "&Prev", &CSelectTextureDlg::OnPrev);
    next_ = add("next", "&Next", &CSelectTextureDlg::OnNext);
    play_ = add("play", "Pla&y", &CSelectTextureDlg::OnPlay);
    save_ = add("save", "&Save", &CSelectTextureDlg::OnSaveBmp);

    refusal_ = Named<QLabel>("refusal", this);
    refusal_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto* column = new QVBoxLayout;
    column->addLayout(row);
    column->addWidget(refusal_, 1);
    column->addLayout(MakeButtons(Qt::Horizontal, "&Ok"));
    // MakeButtons returns a layout, so the button is looked up by its object name. ok_ must not be
    // null, as UpdateOkButton uses it unchecked.
    ok_ = findChild<QPushButton*>("IDOK");
    return column;
}

void CSelectTextureDlg::TakeRequest(const PickRequest& request) {
    m_nReplyMsg = request.slot;
    // Both start out equal. Afterwards the class box moves m_strExt alone, and slot_extension_
    // waits for the next request.
    m_strExt = slot_extension_ = request.extension;
    m_strName = request.name;
}

// From one texture field to another the category on view stays.
void CSelectTextureDlg::Retarget(const PickRequest& request) {
    // Must be worked out before TakeRequest overwrites m_strExt. The comparison is with the kind
    // on view, not with that of the former field: if the user has turned from Textures to Frames,
    // a request for a texture refills the list.
    const bool same_list = request.slot != PickSlot::kObjectFile && request.extension == m_strExt;
    TakeRequest(request);
    if (same_list) {
        // If no item begins with the name, the current row stays, and OnSelChangeList puts that
        // row's name into m_strName.
        Select(m_list, request.name, Qt::MatchStartsWith);
        OnSelChangeList();
    } else {
        FillCategories();
        OnSelChangeCategory();
    }
}

void CSelectTextureDlg::OnOK() {
    emit Picked(m_nReplyMsg, FromLatin1(m_strName));
}

void CSelectTextureDlg::FillCategories() {
    Refill(m_categoryCombo, PickerCategories(m_strExt), 0);
    setWindowTitle(m_strExt == k3doExt ? "Select Object" : "Select Texture");
    // Otherwise the new index would run OnSelChangeClass, which calls this method again.
    const QSignalBlocker quiet(m_classCombo);
    m_classCombo->setCurrentIndex(ClassOf(m_strExt));
}

void CSelectTextureDlg::OnSelChangeClass() {
    // Without a chosen class the extension on view stays.
    if (const ResourceClass* chosen = ItemAt(kClasses, m_classCombo->currentIndex())) m_strExt = chosen->extension;
    FillCategories();
    OnSelChangeCategory();
}

void CSelectTextureDlg::OnSelChangeCategory() {
    const Lines names =
        PickerNames(m_pDoc.m_pProject, m_pDoc.App().m_catalog, m_strExt, m_categoryCombo->currentIndex());
    {
        // Without this the preview would load a name for each passing state of the list. Row 0 is
        // the fallback for when Select below does not find m_strName in the new category.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItems(FromLatin1(names));
        m_list->setCurrentRow(0);
    }
    // Compares whole names, so the name last on view stays current if the new list has it too.
    Select(m_list, m_strName, Qt::MatchFixedString);
    OnSelChangeList();
}

void CSelectTextureDlg::OnSelChangeList() {
    CResourcePreview& preview = m_pPreview->Preview();
    if (const QListWidgetItem* item = m_list->currentItem()) {
        m_strName = ToUpper(ToLatin1(item->text()));
        // A new name starts at action, view and frame 0. The same name keeps its numbers, which is
        // how OnNext, OnPrev and the sprite boxes can set one of them and then call this method to
        // reload. The comparison must come before Load.
        if (m_strName != preview.m_strName) preview.m_nAction = preview.m_nView = preview.m_nFrame = 0;
        m_pPreview->Load(m_strExt, m_strName);
        setWindowTitle("Select Texture - Size (X,Y)= " + FromLatin1(preview.m_strSize));
    } else {
        m_pPreview->Clear();
    }
    // OnSaveBmp takes the front of m_pFrames, which must not be done with an empty vector.
    save_->setEnabled(!preview.m_pFrames.empty());
    UpdateSpriteControls();
    UpdateOkButton();
}

void CSelectTextureDlg::UpdateSpriteControls() {
    const CResourcePreview& preview = m_pPreview->Preview();
    Refill(m_sceneryCombo, Numbered(preview.m_nActions, ActionName), preview.m_nAction);
    Refill(m_angleCombo, Numbered(preview.m_nViews, ViewName), preview.m_nView);
    for (QWidget* control : std::initializer_list<QWidget*>{m_sceneryCombo, m_angleCombo, play_}) {
        control->setEnabled(m_strExt == kSpriteExt);
    }
    // With 4 frames, next_ works at frames 0 to 2 and prev_ at 1 to 3. OnNext and OnPrev do not
    // check the range themselves and rely on this.
    next_->setEnabled(preview.m_nFrame < preview.m_nFrames - 1);
    prev_->setEnabled(preview.m_nFrames > 0 && preview.m_nFrame > 0);
}

// Every class can be looked at, but a field takes only its own.
void CSelectTextureDlg::UpdateOkButton() {
    // Null when the field's extension is not in the table, as for an object without a resource.
    // Any class but Textures then fits. A texture field with Frames on view gets "This field takes
    // only Textures."
    const ResourceClass* own = ItemAt(kClasses, ClassOf(slot_extension_));
    const bool fits = own != nullptr ? m_strExt == own->extension : m_strExt != kTextureExt;
    const QString wanted = own != nullptr ? QString("only ") + own->title : QString("no Textures");
    refusal_->setText(fits ? "" : "This field takes " + wanted + ".");
    // An empty list leaves the former name in m_strName, so a current item is required as well.
    ok_->setEnabled(fits && m_list->currentItem() != nullptr);
}

void CSelectTextureDlg::OnSelChangeZoom() {
    m_pPreview->SetZoom(m_zoomCombo->currentIndex());
}

void CSelectTextureDlg::OnSelChangeScenery() {
    m_pPreview->Preview().m_nAction = m_sceneryCombo->currentIndex();
    // The old frame number need not exist in the other action. The reload keeps the new action,
    // since the name is unchanged.
    m_pPreview->Preview().m_nFrame = 0;
    OnSelChangeList();
}

void CSelectTextureDlg::OnSelChangeAngle() {
    m_pPreview->Preview().m_nView = m_angleCombo->currentIndex();
    m_pPreview->Preview().m_nFrame = 0;
    OnSelChangeList();
}

void CSelectTextureDlg::OnNext() {
    ++m_pPreview->Preview().m_nFrame;
    OnSelChangeList();
}

void CSelectTextureDlg::OnPrev() {
    --m_pPreview->Preview().m_nFrame;
    OnSelChangeList();
}

void CSelectTextureDlg::OnPlay() {
    CResourcePreview& preview = m_pPreview->Preview();
    preview.m_nFrame = 0;
    // Raised for this one reload. Left on, it would also hold for the next choice in the list.
    preview.m_bAllFrames = true;
    OnSelChangeList();
    preview.m_bAllFrames = false;
}

void CSelectTextureDlg::OnSaveBmp() {
    // Encoded before the file dialog opens. If no path is chosen, nothing is written.
    const Bytes bitmap = m_pPreview->Preview().m_pFrames.front().WriteBmp();
    const FileChoice choice{.filter = "256 Color Bitmap (*.bmp)|*.bmp|All Files (*.*)|*.*",
                            .default_extension = "BMP",
                            .ask_before_overwriting = false};
    if (const std::optional<Path> path = ChooseFileToSave(this, choice)) ReplaceFile(*path, bitmap);
}

}  // namespace df::skarn
