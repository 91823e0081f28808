#pragma once

#include <QDialog>

#include "kelvor/mapper/project/new_project.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace df::kelvor {

// Asks for the name and the source of a project.
class TNewProjectDialog : public QDialog {
public:
    explicit TNewProjectDialog(QWidget* owner);

    ProjectRequest Request() const;

private:
    QWidget* MakeSourceGroup();

    QLineEdit* EDProjectName;
    QButtonGroup* RGProjectSource;
    QComboBox* CBLevelChoice;
};

// The file dialogs that follow it.
class SourceDialogs : public SourceChooser {
public:
    explicit SourceDialogs(QWidget* owner) : owner_(owner) {}

    std::optional<Path> UserGOB() override;
    std::optional<Path> UserLEV(const Path& project_dir) override;
    std::optional<Path> UserTxt() override;
    std::optional<Path> WAD() override;

private:
    QWidget* owner_;
    Path gob_folder_;  // a distributed level has its description beside its GOB
};

}  // namespace df::kelvor
