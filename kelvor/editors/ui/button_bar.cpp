/*
 * Builds tool buttons and lines them up in a row. The buttons are children of the window, not of
 * the layout, and the window is also the context of their click connections, so these end when the
 * window goes.
 */
#include "kelvor/editors/ui/button_bar.h"

#include <QToolButton>

#include "common/desktop/controls.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"

namespace df::kelvor {

ButtonBar::ButtonBar(QWidget* window) : window_(window) {
    setSpacing(1);
}

QToolButton* ButtonBar::AddIconButton(const QString& name, const QString& icon, const QString& hint,
                                      std::function<void()> click) {
    // The empty caption leaves the icon alone on the button; name, hint and click are set up in
    // one place.
    QToolButton* button = AddTextButton(name, {}, hint, std::move(click));
    button->setIcon(Icon(icon));
    button->setIconSize({20, 20});
    return button;
}

QToolButton* ButtonBar::AddTextButton(const QString& name, const QString& caption, const QString& hint,
                                      std::function<void()> click) {
    auto* button = Named<QToolButton>(name, window_);
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint);
    connect(button, &QToolButton::clicked, window_, Command(window_, std::move(click)));
    addWidget(button);
    return button;
}

}  // namespace df::kelvor
