#pragma once

#include <QDialog>

#include <string_view>

#include "kelvor/workspace/settings.h"
#include "kelvor/workspace/ui/placement.h"

namespace df::kelvor {

// A large modal window that keeps its placement in the settings file and opens its help topic on F1.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    void done(int result) override;

signals:
    // The about box belongs to the main window, which shows it over the window named here.
    void AboutRequested(QWidget* owner);

protected:
    ToolWindow(const QString& title, Settings& settings, Placement placement, QWidget* owner);

    // For the end of a constructor, when the layout is complete.
    void TakeStoredPlacement();

    virtual std::string_view HelpTopic() const = 0;
    void SpeedButtonHelpClick();

    Settings& settings_;

private:
    Placement placement_;
};

}  // namespace df::kelvor
