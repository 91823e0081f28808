#pragma once

#include <QBoxLayout>

#include <functional>

class QToolButton;

namespace df::kelvor {

// A row of speed buttons. They never take the keyboard focus.
class ButtonBar : public QHBoxLayout {
public:
    explicit ButtonBar(QWidget* window);

    QToolButton* AddIconButton(const QString& name, const QString& icon, const QString& hint,
                               std::function<void()> click);
    QToolButton* AddTextButton(const QString& name, const QString& caption, const QString& hint,
                               std::function<void()> click);

private:
    QWidget* window_;
};

}  // namespace df::kelvor
