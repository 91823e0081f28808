#pragma once

#include <QWidget>

#include <optional>
#include <string_view>

#include "common/base/paths.h"

class QLineEdit;
class QVBoxLayout;

namespace df::kelvor {

// A tab of the toolkit that works on the file selected in the first tab.
class Lab : public QWidget {
    Q_OBJECT

public:
    struct Subject {
        std::string_view extension;
        std::string_view help_topic;
        const char* field_name;
        const char* label;
        const char* invitation;  // shown in place of a file
    };

    const Subject& About() const { return subject_; }
    void Enter(const std::optional<Path>& file);

protected:
    explicit Lab(const Subject& subject);

    // Brings the controls in line with the file.
    virtual void Prepare() = 0;

    // Empty while there is none.
    const Path& File() const { return file_; }
    // Below the file's name.
    QVBoxLayout& Column() { return *column_; }
    // A titled frame around the controls, which lie side by side.
    static QWidget* NewGroup(const QString& title, const QWidgetList& controls);

private:
    Subject subject_;
    Path file_;
    QLineEdit* name_field_;
    QVBoxLayout* column_;
};

// For the tabs and commands that the toolkit does not have.
void SayNotImplemented(QWidget* owner);

}  // namespace df::kelvor
