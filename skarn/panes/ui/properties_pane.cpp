/*
 * Runs the form that the panes share: fields filled from a draft and read back on an apply. On a
 * refresh LoadDraft copies the selected item, each field shows its value and m_bPending is
 * cleared. On an apply the draft is loaded afresh, the modified fields are read over it, and
 * StoreDraft writes it back before the views and the pane are refreshed. An apply can come from
 * the document, Enter, a picked file or the loss of the keyboard. A derived pane adds its rows in
 * its constructor and then calls OnInitDialog.
 */
#include "skarn/panes/ui/properties_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/ui/fields.h"
#include "skarn/panes/level_edits.h"
#include "skarn/panes/ui/flag_dialogs.h"
#include "skarn/preview/ui/preview_widget.h"
#include "skarn/resources/ui/select_texture_dlg.h"

namespace df::skarn {
namespace {

constexpr int kMargin = 4;
constexpr int kPreviewHeight = 150;
// Enough for each of the panes, so that the map stays where it is when the mode changes.
constexpr int kWidthInLines = 15;

// Leaving one field refreshes them all, and must not disturb the cursor in the next.
void Refill(QLineEdit* field, const QString& text) {
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(0);
        if (field->hasFocus()) field->selectAll();
    }
    // A refilled field shows the stored value, so the next apply must not read it.
    field->setModified(false);
}

// The widget itself, or the buttons that it holds side by side.
QWidgetList TabStopsOf(QWidget* widget) {
    // A label takes no focus and holds no widgets, and so gives no stops.
    if (widget->focusPolicy() != Qt::NoFocus) return {widget};
    return widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

PropertiesPane::PropertiesPane(CSkarnDoc& document, QString idle_title, QWidget* parent)
    : QScrollArea(parent),
      m_pDoc(document),
      idle_title_(std::move(idle_title)),
      title_(Named<QLabel>("title", this)),
      form_(new QWidget(this)),
      rows_(new QGridLayout(form_)) {
    setFrameShape(QFrame::NoFrame);
    // The fields take the keyboard, not the area around them. Keys they do not use still come up
    // to keyPressEvent.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    title_->setWordWrap(true);
    rows_->setContentsMargins({});
    rows_->setHorizontalSpacing(kMargin);
    rows_->setVerticalSpacing(1);
    rows_->setColumnStretch(1, 1);

    connect(&document, &CSkarnDoc::PaneApply, this, &PropertiesPane::OnPaneApply);
    connect(&document, &CSkarnDoc::PaneRefresh, this, Command(this, &PropertiesPane::OnPaneRefresh));
}

// The focus moves while the controls are deleted, and that can make the document signal.
PropertiesPane::~PropertiesPane() {
    m_pDoc.disconnect(this);
}

QSize PropertiesPane::minimumSizeHint() const {
    const int needed = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    // The height of 0 lets the pane shrink and scroll. Room for the scroll bar is included, so
    // that its appearance covers nothing.
    return {std::max(needed, kWidthInLines * fontMetrics().height()), 0};
}

void PropertiesPane::AddRow(const Place& place, QWidget* control, const std::function<void()>& action) {
    const QString name = place.name;
    rows_->addWidget(action ? MakeButton(name + "_button", place.label, action) : new QLabel(place.label), place.row,
                     0);
    // EditFlags finds its field by this name.
    control->setObjectName(name);
    // Ignored keeps a long text or list item from widening the pane.
    control->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    control->setMinimumWidth(fontMetrics().horizontalAdvance("commando.wax  "));
    rows_->addWidget(control, place.row, 1);
    Watch(control);
}

void PropertiesPane::AddWideRow(int row, QWidget* control) {
    // Spans both columns. The caller has to watch the control itself if losing the keyboard should
    // apply it.
    rows_->addWidget(control, row, 0, 1, 2);
}

QWidget* PropertiesPane::MakeButton(const QString& name, const QString& text, const std::function<void()>& action) {
    auto* button = Named<QToolButton>(name);
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The pane must have the keyboard afterwards, so that Enter applies what the button changed.
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, this, Command(this, action));
    Watch(button);
    return button;
}

void PropertiesPane::Watch(QWidget* control) {
    control->installEventFilter(this);
}

QLineEdit* PropertiesPane::AddField(const Place& place, std::function<std::string()> text,
                                    std::function<void(QLineEdit*)> read, const std::function<void()>& action) {
    auto* edit = new QLineEdit;
    AddRow(place, edit, action);
    // textEdited comes from typing only. Code that changes a field goes through Enter, which sets
    // the flag itself.
    connect(edit, &QLineEdit::textEdited, this, [this] { m_bPending = true; });
    fields_.push_back({edit, std::move(text), std::move(read)});
    return edit;
}

QLineEdit* PropertiesPane::AddInt(const Place& place, int& value, IntRange range, const std::function<void()>& action) {
    // Refers to the value and copies the range, so the value must outlive the field.
    const auto read = [&value, range](QLineEdit* field) { value = ReadInt(field, range.lowest, range.highest); };
    return AddField(
        place, [&value] { return Decimal(value); }, read, action);
}

void PropertiesPane::AddReal(const Place& place, double& value, Sign sign) {
    const double factor = static_cast<int>(sign);
    // Adding zero takes the sign from a negative zero.
    const auto text = [&value, factor] { return General(factor * value + 0.0); };
    // Rounds what is stored, not just what is shown: 12.346 typed with the opposite sign becomes
    // -12.35, and the refresh shows 12.35.
    AddField(place, text, [&value, factor](QLineEdit* field) { value = RoundToHundredth(factor * ReadReal(field)); });
    // Marks the field that AddField has just put at the end of the list.
    fields_.back().applies_on_leaving = true;
}

void PropertiesPane::OnInitDialog(PreviewWidget* preview) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kMargin);
    column->addWidget(title_);
    column->addWidget(form_);
    m_pPreview = preview;
    if (preview != nullptr) {
        preview->setObjectName("m_pPreview");
        preview->setFixedHeight(kPreviewHeight);
        column->addWidget(preview);
    }
    column->addStretch(1);
    // Only now, since the scroll area measures its content at once.
    setWidget(content);

    QWidgetList stops;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        for (const int column : {0, 1}) {
            // An empty cell gives null, so the rows must be filled from 0 without a gap.
            const QLayoutItem* cell = rows_->itemAtPosition(row, column);
            for (QWidget* stop : TabStopsOf(cell->widget())) {
                // A control across both columns turns up twice, and must have only one place in
                // the order.
                if (!stops.contains(stop)) stops << stop;
            }
        }
    }
    for (int i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
    ReportErrors(this, [this] { OnPaneRefresh(); });
}

void PropertiesPane::OnPaneRefresh() {
    // Must come before the texts, which are read from the draft it fills.
    const std::optional<QString> title = LoadDraft();
    // Typed text that was not applied is given up here, which is how Escape works.
    m_bPending = false;
    title_->setText(title.value_or(idle_title_));
    // Disabling the control that has the keyboard would hand it to whichever comes next.
    if (!title && form_->isAncestorOf(QApplication::focusWidget())) parentWidget()->setFocus();
    form_->setEnabled(title.has_value());
    if (title) {
        for (const Field& field : fields_) Refill(field.edit, FromLatin1(field.text()));
    }
    // Runs without an item too, so that a pane can clear what it showed.
    OnRefreshed();
}

void PropertiesPane::OnPaneApply() {
    // LoadDraft stands last, so that an apply arriving during another cannot overwrite the draft
    // in use.
    if (!m_bPending || applying_ || !LoadDraft()) return;
    // The box of a refusal runs the event loop, where the next apply may be waiting.
    const QScopedValueRollback busy(applying_, true);
    ReportErrors(this, [this] {
        for (const Field& field : fields_) {
            // Only changed fields are read, so a stored value outside the allowed range stays
            // until someone edits it: an ambient of 99 survives an edit of the flags.
            if (field.edit->isModified()) field.read(field.edit);
        }
        ReadRest();
        // A refusal in the steps above leaves before this line, so nothing is half stored. The
        // text stays in its field and m_bPending stays set.
        StoreDraft();
        m_pDoc.SetModifiedFlag();
        m_pDoc.UpdateAllViews();
        // Shows the values as stored, rounded for instance, and clears the modified marks.
        emit m_pDoc.PaneRefresh();
    });
}

bool PropertiesPane::HasItem() const {
    // OnPaneRefresh enables the form only when there is an item, so its state serves as the
    // record.
    return form_->isEnabled();
}

void PropertiesPane::Enter(QLineEdit* field, std::string_view text) {
    ShowText(field, text);
    // Text set by code counts as unmodified, and the next apply would pass over it.
    field->setModified(true);
    m_bPending = true;
}

std::string PropertiesPane::NameIn(const QLineEdit* field) {
    return std::string(Trim(ReadText(field)));
}

// An empty name can come back from here. Whether that will do is for the caller to decide.
std::string PropertiesPane::ReadName(QLineEdit* field, int longest) {
    std::string name(Trim(ReadText(field, longest)));
    if (!IsStorableName(name)) Refuse(field, "Please enter a name without blanks, colons or comment marks.");
    return name;
}

void PropertiesPane::Pick(const PickRequest& request) {
    // One picker serves the document, and is pointed at the new request if it is open.
    if (CSelectTextureDlg* open = CSelectTextureDlg::Of(m_pDoc)) return open->Retarget(request);
    auto* picker = new CSelectTextureDlg(m_pDoc, request, this);
    connect(picker, &CSelectTextureDlg::Picked, this, [this](PickSlot slot, const QString& name) {
        // The picker stays open while the user goes on working, so the selection may be gone when
        // the answer comes.
        if (!HasItem()) return;
        ReportErrors(this, [&] { OnPicked({.slot = slot, .name = ToLower(ToLatin1(name))}); });
        // Applies the picked name at once, together with other values still waiting in the fields.
        OnPaneApply();
    });
    picker->show();
}

void PropertiesPane::EditFlags(FlagDialog&& dialog, const QString& field_name, int stored) {
    auto* field = findChild<QLineEdit*>(field_name);
    // Starts from what is typed, applied or not, and from the stored number if the text is no
    // number.
    dialog.m_nFlags = ParseInt(NameIn(field)).value_or(stored);
    if (dialog.exec() == QDialog::Accepted) Enter(field, Decimal(dialog.m_nFlags));
}

// A menu or another window only borrows the keyboard, and each command that needs the values asks for them.
void PropertiesPane::OnKillFocus(const QObject* control, Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) {
        return;
    }
    // While a refusal is shown the keyboard moves too, and that must not queue another apply.
    if (!m_bPending || applying_) return;
    const auto field = std::ranges::find(fields_, control, &Field::edit);
    // A real number is applied on leaving its field. Other controls wait until the keyboard leaves
    // the pane, so going from the name to the flags applies nothing yet.
    if ((field != fields_.end() && field->applies_on_leaving) || !isAncestorOf(QApplication::focusWidget())) {
        // A refusal takes the focus back, which cannot be done while it is on its way.
        QTimer::singleShot(0, this, &PropertiesPane::OnPaneApply);
    }
}

bool PropertiesPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        OnKillFocus(watched, static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus given by code, as after a refusal, may land on a control that is scrolled out of
        // sight.
        if (reason == Qt::OtherFocusReason) ensureWidgetVisible(static_cast<QWidget*>(watched));
        const auto handler = on_focus_.find(watched);
        // Coming back to the window is no new arrival in the field, so the handler does not run
        // again.
        if (handler != on_focus_.end() && reason != Qt::ActiveWindowFocusReason) ReportErrors(this, handler->second);
    } else if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr) {
        // The wheel scrolls the pane, and must not change what passes under the pointer.
        event->ignore();
        // The combo box does not get the event, and as it is ignored it goes on to the parent.
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void PropertiesPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter arrives here because a line edit passes it on. A multi-line box keeps it.
        OnPaneApply();
    } else if (event->key() == Qt::Key_Escape) {
        // The refresh goes first and clears m_bPending, so that giving the keyboard away queues no
        // apply of the dropped text.
        ReportErrors(this, [this] { OnPaneRefresh(); });
        parentWidget()->setFocus();
    } else {
        QScrollArea::keyPressEvent(event);
    }
}

}  // namespace df::skarn
