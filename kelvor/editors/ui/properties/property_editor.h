#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "kelvor/editors/properties/property_sheet.h"
#include "kelvor/workspace/ui/placement.h"

class QLabel;
class QMenu;
class QVBoxLayout;

namespace df::kelvor {

class ButtonBar;
class InfClassBoxes;
class PropertyGrid;

// A label of the information panel, and the name of the panel that shows its value.
struct FactPanel {
    const char* label;
    const char* name;
};

struct EditorForm {
    const char* caption;  // while there is no item to show
    const char* grid_name;
    std::string_view help_context;
    Placement placement;
    std::span<const FactPanel> facts;
    const char* slaves_caption = nullptr;  // given for the editors that list INF classes
};

// The window of a property sheet. It stays beside the main window, and what is typed into it changes nothing before
// Commit.
class PropertyEditor : public QWidget {
    Q_OBJECT

public:
    // Shows the current item, and forgets what was typed.
    void Fill();
    void SetRowLabels();

    // Without taking the keyboard.
    void ShowBesideOwner();
    void FocusFirstRow();

signals:
    void MapChanged();
    // The keyboard is to go back to the main window.
    void Finished();
    void StatusText(const QString& text);

protected:
    PropertyEditor(Workspace& workspace, std::unique_ptr<PropertySheet> sheet, const EditorForm& form, QWidget* owner);

    virtual Lines TypedTexts() const;
    virtual void ShowTexts(const Lines& texts);
    virtual void Committed() {}
    // False for a row that has no picker.
    virtual bool RunPicker(int row);

    // A text button in the bar, with its twin in the popup menu.
    struct ExtraCommand {
        const char* button_name;
        const char* button_caption;
        const char* hint;
        const char* item_name;
        const char* item_caption;
        std::function<void()> run;
    };
    void AddCommands(const std::vector<ExtraCommand>& commands);
    void AddBelowGrid(QWidget* widget);

    void changeEvent(QEvent* event) override;

    Workspace& workspace_;
    std::unique_ptr<PropertySheet> sheet_;
    PropertyGrid* grid_;

private:
    void BuildBar();
    void BuildInformationPanel();
    void BuildMenu();
    void BindKeys();
    QAction* MenuItem(const QString& name, const QString& caption, std::function<void()> run);

    void SBCommitClick();
    void SBRollbackClick();
    void SBHelpClick();
    void ForceCurrentFieldClick();
    void StayOnTopClick();
    bool PickCurrentRow();
    bool ShowDoomMeaning(int row);

    const EditorForm form_;
    QVBoxLayout* body_;
    ButtonBar* bar_;
    QLabel* ShapeMulti = nullptr;
    QMenu* menu_;
    QAction* after_commands_ = nullptr;
    QAction* ForceCurrentField = nullptr;
    QAction* StayOnTop = nullptr;
    std::vector<QLabel*> facts_;
    InfClassBoxes* inf_classes_ = nullptr;
    bool placed_ = false;
};

}  // namespace df::kelvor
