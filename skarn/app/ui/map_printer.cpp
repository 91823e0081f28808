#include "skarn/app/ui/map_printer.h"

#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScopeGuard>

#include "common/base/files.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {

void MapPrinter::OnFilePrint(DocumentFrame& frame) {
    printer_.setDocName(frame.GetDocument().m_strTitle);
    if (QPrintDialog(&printer_, &owner_).exec() == QDialog::Accepted) Print(frame);
}

void MapPrinter::OnFilePrintPreview(DocumentFrame& frame) {
    printer_.setDocName(frame.GetDocument().m_strTitle);
    QPrintPreviewDialog preview(&printer_, &owner_);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     Command(&preview, [&] { Print(frame); }));
    preview.exec();
}

void MapPrinter::OnFilePrintSetup() {
    QPageSetupDialog(&printer_, &owner_).exec();
}

// While it draws a preview the printer keeps the name of its file, but has another engine.
void MapPrinter::Print(DocumentFrame& frame) {
    if (printer_.outputFileName().isEmpty() || printer_.paintEngine()->type() != QPaintEngine::Pdf) {
        frame.OnPrint(printer_);
    } else {
        PrintToFile(frame);
    }
}

// Qt would empty the old file first and say nothing of a write that fails, so it is given a draft to write.
void MapPrinter::PrintToFile(DocumentFrame& frame) {
    const QString target = printer_.outputFileName();
    const auto restore = qScopeGuard([&] { printer_.setOutputFileName(target); });
    const TemporaryFolder folder;
    const Path draft = folder / "map.pdf";
    printer_.setOutputFileName(FromPath(draft));
    frame.OnPrint(printer_);

    const std::string pdf = ReadTextFile(draft);
    if (!pdf.ends_with("%%EOF\n")) throw Error("The map could not be printed to " + ToPath(target).string());
    ReplaceFile(ToPath(target), pdf);
}

}  // namespace df::skarn
