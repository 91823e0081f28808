#pragma once

#include <QScrollArea>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "skarn/document/ui/skarn_doc.h"

class QGridLayout;
class QLabel;
class QLineEdit;

namespace df::skarn {

class FlagDialog;
class PreviewWidget;
struct PickRequest;

// What the four panes share. A pane keeps a copy of the selected item, its draft, and binds its fields to the draft's
// members. An apply takes a fresh draft, reads the fields that the user changed into it, and stores it only when none
// was refused. So a stored value that nobody touched is neither checked nor rounded.
class PropertiesPane : public QScrollArea {
public:
    ~PropertiesPane() override;

    QSize minimumSizeHint() const override;

protected:
    // The fields are read in the order in which they are added, whatever their rows.
    struct Place {
        int row;
        const char* name;
        const char* label;
    };

    struct IntRange {
        int lowest = std::numeric_limits<int>::min();
        int highest = std::numeric_limits<int>::max();
    };

    // The level's files count heights downwards, the panes upwards.
    enum class Sign { kAsStored = 1, kOpposite = -1 };

    static constexpr int kAnyLength = std::numeric_limits<int>::max();

    // The title stands above the fields while they have no item.
    PropertiesPane(CSkarnDoc& document, QString idle_title, QWidget* parent);

    // Copies the selected item into the draft and gives its title; nothing when the selection has no item for this
    // pane.
    virtual std::optional<QString> LoadDraft() = 0;
    virtual void StoreDraft() = 0;
    // After the fields were filled or disabled: the other controls, the preview and the picker.
    virtual void OnRefreshed() {}
    // The other controls, and rules between fields. Throws to refuse.
    virtual void ReadRest() {}
    virtual void OnPicked(const PickRequest& /*answer*/) {}

    // With an action, the label is a button.
    void AddRow(const Place& place, QWidget* control, const std::function<void()>& action = {});
    // Across both columns.
    void AddWideRow(int row, QWidget* control);
    QWidget* MakeButton(const QString& name, const QString& text, const std::function<void()>& action);
    // Makes a control count as part of the pane when the focus moves.
    void Watch(QWidget* control);

    QLineEdit* AddField(const Place& place, std::function<std::string()> text, std::function<void(QLineEdit*)> read,
                        const std::function<void()>& action = {});
    QLineEdit* AddInt(const Place& place, int& value, IntRange range, const std::function<void()>& action = {});
    QLineEdit* AddInt(const Place& place, int& value) { return AddInt(place, value, IntRange()); }
    void AddReal(const Place& place, double& value, Sign sign = Sign::kAsStored);
    template <typename Dialog>
    void AddFlagWord(const Place& place, int& value, IntRange range) {
        AddInt(place, value, range, [this, name = place.name, &value] { EditFlags(Dialog(this), name, value); });
    }
    void OnFocus(QWidget* control, std::function<void()> handler) { on_focus_[control] = std::move(handler); }

    // The last step of a constructor. The preview may be null.
    void OnInitDialog(PreviewWidget* preview);

    void OnPaneRefresh();
    void OnPaneApply();

    bool HasItem() const;
    // Changes a field as if the user had typed.
    void Enter(QLineEdit* field, std::string_view text);
    // Without the blanks around it.
    static std::string NameIn(const QLineEdit* field);
    // The same, but refuses a name that the level's files cannot hold.
    static std::string ReadName(QLineEdit* field, int longest = kAnyLength);

    // Opens the document's picker, or turns the open one to the request.
    void Pick(const PickRequest& request);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    CSkarnDoc& m_pDoc;
    PreviewWidget* m_pPreview = nullptr;
    bool m_bPending = false;  // the user has changed a control since the last refresh

private:
    struct Field {
        QLineEdit* edit;
        std::function<std::string()> text;
        std::function<void(QLineEdit*)> read;
        bool applies_on_leaving = false;
    };

    void EditFlags(FlagDialog&& dialog, const QString& field_name, int stored);
    void OnKillFocus(const QObject* control, Qt::FocusReason reason);

    QString idle_title_;
    QLabel* title_;
    QWidget* form_;
    QGridLayout* rows_;
    std::vector<Field> fields_;
    std::map<const QObject*, std::function<void()>> on_focus_;
    bool applying_ = false;
};

}  // namespace df::skarn
