#pragma once

#include <QPrinter>

#include "skarn/document/ui/document_frame.h"

namespace df::skarn {

// The three print commands, and the choice of printer and paper that they share.
class MapPrinter {
public:
    explicit MapPrinter(QWidget& owner) : owner_(owner) {}

    void OnFilePrint(DocumentFrame& frame);
    void OnFilePrintPreview(DocumentFrame& frame);
    void OnFilePrintSetup();

private:
    void Print(DocumentFrame& frame);
    void PrintToFile(DocumentFrame& frame);

    QWidget& owner_;
    QPrinter printer_;
};

}  // namespace df::skarn
