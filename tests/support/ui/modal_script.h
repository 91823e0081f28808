#pragma once

#include <QDialog>
#include <QMessageBox>

#include <deque>
#include <functional>

#include "common/base/paths.h"

namespace df {

// Plays the user in modal dialogs, which would otherwise block the test. Say which dialogs will come, in the order
// in which they open, then give the command. A dialog that was not expected, one that does not come, and one that
// its step leaves open each fail the test. A step may open further dialogs.
class ModalScript : public QObject {
public:
    ModalScript();
    ~ModalScript() override;

    template <typename Dialog>
    void Expect(std::function<void(Dialog&)> use) {
        steps_.push_back([use = std::move(use)](QDialog& shown) {
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            if (dialog != nullptr) use(*dialog);
            return dialog != nullptr;
        });
    }

    // A message box whose text holds those words.
    void Answer(const QString& words, QMessageBox::StandardButton button = QMessageBox::Ok);

    // A file or folder chooser; an empty path cancels it.
    void ChooseFile(const Path& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Play(QDialog& dialog);

    std::deque<std::function<bool(QDialog&)>> steps_;
};

}  // namespace df
