#pragma once

#include <QString>

#include "kelvor/editors/object_data.h"
#include "kelvor/toolkit/ui/resource_picker.h"
#include "kelvor/workspace/workspace.h"

class QWidget;

// Each takes the text of a field, opens a modal picker over the owner, and returns the text to put back: the same
// one when the picker is cancelled or cannot show it. PickResource, of the resource picker, is one of them.
namespace df::kelvor {

// The list file lies in the data folder and names one bit a line. Throws when it cannot be opened.
QString EditFlagValue(QWidget* owner, const Settings& settings, const QString& text, const Path& list_file,
                      const QString& title);

QString PickObjectClass(QWidget* owner, const Settings& settings, const QString& text);
// The same for a caller that must tell a choice from a refusal, which is null.
const ObjectClass* ChooseObjectClass(QWidget* owner, const Settings& settings, const QString& text);

// A text that is no difficulty leaves every entry unselected.
QString PickDifficulty(QWidget* owner, const QString& text);

}  // namespace df::kelvor
