#pragma once

#include <functional>
#include <span>
#include <vector>

#include "skarn/inf/item_lines.h"
#include "skarn/inf/ui/inf_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace df::skarn {

using ItemChange = std::function<void(CInfItem&)>;

// A page for the class line and the lines that go with it. Whatever the user changes is written to the current item
// at once, and nothing else is.
class CInfClassPage : public CInfPage {
public:
    // Writes a text that was typed into a field which still has the focus.
    void CommitTyping();

    void SetSectorNames(const Lines& names) override;
    void OnSetActive(const CInfItem& item) override;
    bool CanSelectFromMap(const Document& document) const override;
    void SelectFromMap(Document& document) override;

protected:
    // The page has its changes made to the current item by the editor. The keyword is that of its list of sectors.
    CInfClassPage(std::function<void(const ItemChange&)> change_item, std::string_view sectors_keyword);

    // Each control is named after its keyword, without the colon.
    QComboBox* MakeClassCombo(const QStringList& classes);
    QLineEdit* MakeField(std::string_view keyword);
    QComboBox* MakeCombo(std::string_view keyword, const QStringList& entries);
    QListWidget* MakeMaskList(std::string_view keyword, std::span<const MaskBit> bits);
    QCheckBox* MakeEventMaskSwitch();

    QListWidget* sectors_;

private:
    void BindField(QLineEdit* field, std::string_view keyword);
    void Change(const ItemChange& change);
    void SelectSectors(const Lines& names);
    void OnSelChangeSectors();

    std::function<void(const ItemChange&)> change_item_;
    std::string_view sectors_keyword_;
    Lines sector_names_;
    std::vector<std::function<void(const CInfItem&)>> loaders_;
    std::vector<std::function<void()>> committers_;
    bool loading_ = false;
};

class CInfElevatorPage : public CInfClassPage {
public:
    explicit CInfElevatorPage(std::function<void(const ItemChange&)> change_item);
};

class CInfTriggerPage : public CInfClassPage {
public:
    explicit CInfTriggerPage(std::function<void(const ItemChange&)> change_item);
};

}  // namespace df::skarn
