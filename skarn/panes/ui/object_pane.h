/*
 * Declares the pane for a single object, built on the draft, refresh and apply cycle of
 * PropertiesPane.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skarn/panes/object_edits.h"
#include "skarn/panes/ui/properties_pane.h"

class QComboBox;
class QPlainTextEdit;

namespace df::skarn {

// Edits a single selected object and its logic.
class CObjectPane : public PropertiesPane {
public:
    CObjectPane(CSkarnDoc& document, QWidget* parent);

private:
    QComboBox* AddCombo(const Place& place, const Lines& items);
    // Uses three rows from first_row on: variants, buttons and text.
    void AddSequenceControls(int first_row);

    std::optional<QString> LoadDraft() override;
    void OnRefreshed() override;
    void ReadRest() override;
    void StoreDraft() override;
    void OnPicked(const PickRequest& answer) override;

    void OnSelChangeClass();
    void OnSelChangeSequence();
    void OnName();
    void OnObject();
    void OnLogic();
    void OnGenerator();
    void OnSetFocusName();

    // That of the chosen class.
    std::string_view Extension() const;
    // Empty if the dialog is cancelled.
    std::optional<std::string> AskCatalog(const QString& title);
    // Enters the file with the class that goes with it.
    void SetFile(std::string_view file);
    void FollowResource();
    void SetDefaultLogic(std::string_view file, int variant);
    // Replaces the text and leaves it pending until the next apply.
    void EnterSequence(const Sequence& sequence);
    bool IsGenerator() const;
    // The variant counts from 0. One out of range selects the first.
    void FillSequenceCombo(int variant);

    // The fields hold references to its members, so it is overwritten in place and must live as
    // long as they do.
    CDataObjectItem draft_;
    QComboBox* class_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* difficulty_ = nullptr;
    QComboBox* m_cbSequence = nullptr;
    QPlainTextEdit* m_editSequence = nullptr;
};

}  // namespace df::skarn
