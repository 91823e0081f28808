#pragma once

#include <span>
#include <string>

#include "skarn/document/ui/dialogs.h"

class QLineEdit;
class QListWidget;

namespace df::skarn {

// A flag word as a number and as a list of its named bits, each following the other.
class FlagDialog : public Dialog {
public:
    int exec() override;

    int m_nFlags = 0;  // set before exec, and read after OK

protected:
    FlagDialog(const QString& title, std::string help_topic, std::span<const char* const> bits, QWidget* parent);

    void OnOK() override;

private:
    void SelectBits();
    void OnChangeWord();
    void OnSelChangeBits();
    void OnReset();

    QLineEdit* word_;
    QListWidget* bits_;
};

class CSectorFlagDlg : public FlagDialog {
public:
    explicit CSectorFlagDlg(QWidget* parent);
};

class CWallFlagDlg : public FlagDialog {
public:
    explicit CWallFlagDlg(QWidget* parent);
};

class CWallFlag3Dlg : public FlagDialog {
public:
    explicit CWallFlag3Dlg(QWidget* parent);
};

}  // namespace df::skarn
