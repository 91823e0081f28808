#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "common/base/paths.h"

class QWidget;

// All choosers match their filters in any case, and give nothing when they are cancelled.
namespace df {

struct FileChoice {
    QString title;
    QString filter;             // pairs of text and masks: "GOB Files (*.gob)|*.gob|All Files (*.*)|*.*"
    Path start;                 // a folder, or the file or mask to propose in it
    QString default_extension;  // without its dot; given to a typed name that has none
    bool ask_before_overwriting = true;
    int filter_index = 0;
    std::vector<Path> history;  // offered in a drop-down list
};

std::optional<Path> ChooseFileToOpen(QWidget* owner, const FileChoice& choice);
std::vector<Path> ChooseFilesToOpen(QWidget* owner, const FileChoice& choice);
std::optional<Path> ChooseFileToSave(QWidget* owner, const FileChoice& choice);
std::optional<Path> ChooseFolder(QWidget* owner, const QString& title, const Path& start);

}  // namespace df
