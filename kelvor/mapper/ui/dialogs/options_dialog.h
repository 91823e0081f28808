#pragma once

#include <QDialog>

#include <functional>
#include <span>
#include <vector>

#include "kelvor/workspace/settings.h"

class QBoxLayout;
class QLineEdit;
class QPlainTextEdit;

namespace df::kelvor {

// Edits the settings. OK applies and stores them all, or nothing while a number is bad; only the colours take effect
// before that, and Cancel takes them back.
class TOptionsDialog : public QDialog {
    Q_OBJECT

public:
    TOptionsDialog(Settings& settings, QWidget* owner);

    void accept() override;
    void reject() override;

signals:
    void MapChanged();

private:
    struct Switch;

    QWidget* MakeGamePage();
    QWidget* MakeConfirmationsPage();
    QWidget* MakeBackupsPage();
    QWidget* MakeFineTuningPage();
    QWidget* MakeProgramsPage();
    QWidget* MakeDesktopPage();

    // Each of these makes controls that show a setting, and notes how OK reads them.
    QBoxLayout* MakeSwitches(std::span<const Switch> switches);
    QLineEdit* MakeNumberField(const char* name, int Settings::*member);
    QLineEdit* MakePathField(const char* name, Path Settings::*member);
    QBoxLayout* MakeFolderField(const char* name, Path Settings::*member, const char* remark);
    QBoxLayout* MakeProgramField(const char* name, Path Settings::*member, const char* title, const QString& filter);

    Settings& settings_;
    std::vector<std::function<void(Settings&)>> readers_;
    QPlainTextEdit* MemoLabels = nullptr;
    QPlainTextEdit* MemoCommands = nullptr;
};

}  // namespace df::kelvor
