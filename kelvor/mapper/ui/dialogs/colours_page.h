#pragma once

#include <QWidget>

#include <span>

#include "kelvor/workspace/settings.h"

class QFrame;
class QListWidget;

namespace df::kelvor {

// The page "Colors" of the options. It changes the settings at once, so that the map shows the result.
class ColoursPage : public QWidget {
    Q_OBJECT

public:
    ColoursPage(Settings& settings, QWidget* parent);

signals:
    void Changed();

private:
    struct Line;

    QListWidget* AddList(const char* name, std::span<const Line> lines, const char* button_name, const char* caption);
    Colour ColourOf(const QListWidget& list, std::span<const Line> lines) const;
    void Pick(const QListWidget& list, std::span<const Line> lines);
    void ShowSample();

    static const Line kPens[10];
    static const Line kBrushes[8];

    Settings& settings_;
    QListWidget* LBColors = nullptr;
    QListWidget* LBColors2 = nullptr;
    QFrame* ShapeColorBack;
    QFrame* ShapeColorFore;
};

}  // namespace df::kelvor
