#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/views/map_editor.h"

class QListWidget;

namespace df::skarn {

class CStatisticsDlg : public Dialog {
public:
    CStatisticsDlg(const Document& document, QWidget* parent);
};

// Lists the named sectors; OK selects the chosen one and brings it into view.
class CFindSectorDlg : public Dialog {
public:
    CFindSectorDlg(const CDataLevel& level, CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    QListWidget* sectors_;
};

}  // namespace df::skarn
