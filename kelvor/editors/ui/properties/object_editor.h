#pragma once

#include "kelvor/editors/ui/properties/property_editor.h"

class QPlainTextEdit;

namespace df::kelvor {

// The property editor of objects. Its memo holds the object's logic, which it can fetch from the data folder.
class TObjectEditor : public PropertyEditor {
public:
    TObjectEditor(Workspace& workspace, QWidget* owner);

private:
    Lines TypedTexts() const override;
    void ShowTexts(const Lines& texts) override;
    void Committed() override { FetchObjectColor(); }
    bool RunPicker(int row) override;

    void PickClass();
    void PickName();
    void PickObjectDifficulty(int row);

    void SelectObjectByCategory();
    void RetrieveDefaultLogic();
    void BuildGeneratorLogic();
    void FetchObjectColor();

    QPlainTextEdit* OBSeq;
};

}  // namespace df::kelvor
